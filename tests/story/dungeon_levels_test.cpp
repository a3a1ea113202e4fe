// The nine shipped levels: the checker's rules, each shown failing on a
// broken copy of a shipped level, and every level walked by clicks on the
// real maze screen along the checker's shortest walk, into the next level or
// the scene that follows.
#include <gtest/gtest.h>

#include <QPointer>
#include <algorithm>
#include <map>
#include <optional>
#include <random>

#include "dungeon_test_support.h"
#include "story/facing.h"
#include "story/level_check.h"
#include "support/golden.h"

namespace qmtest {
namespace {

using namespace qm::level_rule;

qm::LevelGrid Shipped(const QString& name) {
  const qm::LevelLoad load = qm::ReadLevelFile(ShippedFile(name));
  EXPECT_TRUE(load) << load.error.toStdString();
  return load.level.value_or(qm::LevelGrid{});
}

std::string Faults(const qm::LevelReport& report) {
  std::string text;
  for (const qm::LevelFault& f : report.faults) {
    text += f.rule.toStdString() + " at " + std::to_string(f.row) + "," + std::to_string(f.column) +
            " " + f.detail.toStdString() + "\n";
  }
  return text;
}

constexpr const char* kShipped[] = {"WELL1.MAP",  "WELL2.MAP",  "Heart1.MAP",
                                    "Heart2.MAP", "Heart3.MAP", "Heart4.MAP",
                                    "SLYNN.MAP",  "SLYNN2.MAP", "SLYNN3.MAP"};

TEST(DungeonLevels, EveryShippedLevelKeepsEveryRule) {
  int wellWalk = 0;
  for (const char* name : kShipped) {
    const qm::LevelReport report = qm::CheckLevel(name, Shipped(name));
    EXPECT_TRUE(report.Good()) << name << "\n" << Faults(report);
    EXPECT_EQ(report.fixedFights, 1) << name;
    ASSERT_FALSE(report.walk.isEmpty()) << name;
    if (QString(name) == "WELL1.MAP") wellWalk = report.walk.size();
    // The first level of the well is the shortest; the castle's are long.
    EXPECT_GE(report.walk.size(), wellWalk) << name;
    if (QString(name).startsWith("SLYNN")) {
      EXPECT_GE(report.walk.size(), 60) << name;
    }
  }
}

// Each level as the place of the story it is: the way the party comes in,
// whether wandering fights and rest spots are there, and walks that grow
// from the well into the castle.
TEST(DungeonLevels, EachLevelIsItsPlaceOfTheStory) {
  const struct {
    const char* name;
    int entry;
    bool wandering;  // any 6
    bool rest;       // any 8
  } rows[] = {
      {"WELL1.MAP", qm::kSouth, false, false}, {"WELL2.MAP", qm::kSouth, true, true},
      {"Heart1.MAP", qm::kNorth, false, true}, {"Heart2.MAP", qm::kWest, true, false},
      {"Heart3.MAP", qm::kEast, true, false},  {"Heart4.MAP", qm::kWest, true, false},
      {"SLYNN.MAP", qm::kNorth, true, false},  {"SLYNN2.MAP", qm::kSouth, true, true},
      {"SLYNN3.MAP", qm::kNorth, false, true},
  };
  std::map<QString, int> steps;
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    const qm::LevelReport report = qm::CheckLevel(r.name, Shipped(r.name));
    EXPECT_EQ(report.entryFacing, r.entry);
    if (r.wandering) {
      EXPECT_GE(report.randomFights, 1);
    }
    if (QString(r.name) == "WELL1.MAP") {
      EXPECT_EQ(report.randomFights, 0);
    }
    if (r.rest) {
      EXPECT_GE(report.restSpots, 1);
    }
    steps[r.name] = static_cast<int>(report.walk.count('M'));
  }
  EXPECT_GE(steps["WELL1.MAP"], 15);
  EXPECT_LE(steps["WELL1.MAP"], 25);
  EXPECT_GT(steps["WELL2.MAP"], steps["WELL1.MAP"]);
  for (const char* mine : {"Heart1.MAP", "Heart3.MAP", "Heart4.MAP"}) {
    EXPECT_GT(steps["Heart2.MAP"], steps[mine]) << mine;
  }
  int castle = 0;
  for (const char* level : {"SLYNN.MAP", "SLYNN2.MAP", "SLYNN3.MAP"}) {
    castle = std::max(castle, steps[level]);
  }
  EXPECT_GE(castle, 60);
}

// A change to a copy of the first well level (north up: the start at row 16,
// column 12 facing south, the entrance behind it at row 17, the exit at row
// 12, column 12 reached from the west, the goblins at row 14, column 6).
struct Breakage {
  const char* rule;
  std::vector<std::array<int, 3>> cells;  // row, column, new code
  const char* level = "WELL1.MAP";
  // The cell the fault names (row, column), the one a level's author must
  // change; pinned for the fixed fight's rules.
  std::optional<std::array<int, 2>> at = std::nullopt;
};

TEST(DungeonLevels, EachBrokenRuleIsNamed) {
  const Breakage cases[] = {
      {kRing, {{1, 5, 0}}},
      {kRing, {{20, 20, 4}}},
      // A way out through the northern edge: the walk stays inside.
      {kRing, {{17, 6, 0}, {18, 6, 0}, {19, 6, 0}, {20, 6, 0}}},
      {kOneStart, {{16, 6, 2}}},
      {kEntrance, {{12, 6, 5}}},
      {kEntrance, {{17, 12, 1}}},
      {kOneExit, {{12, 12, 1}}},
      {kOneExit, {{16, 6, 3}}},
      {kExitReachable, {{12, 8, 4}}},
      // No goblins at all: the cell before the exit door, where a fight
      // would guard the only way in.
      {kFixedFightGuards, {{14, 6, 0}}, "WELL1.MAP", {{12, 11}}},
      // A secret passage from the corridor above the goblins into the dead
      // end below them: a hidden way around the fight, named where it passes
      // nearest the goblins (two cells east of them).
      {kFixedFightGuards, {{14, 9, 4}}, "WELL1.MAP", {{14, 8}}},
      // The goblins one cell on, where the corridor turns east after them,
      // and one cell back, below the corner before them: named at the
      // goblins' own cell.
      {kFixedFightStraight, {{14, 6, 0}, {13, 6, 7}}, "WELL1.MAP", {{13, 6}}},
      {kFixedFightStraight, {{14, 6, 0}, {15, 6, 7}}, "WELL1.MAP", {{15, 6}}},
      // In the castle's third level, one cell north of where they are: the
      // corridor turns west beside them.
      {kFixedFightStraight, {{12, 18, 0}, {13, 18, 7}}, "SLYNN3.MAP", {{13, 18}}},
      {kRestSpotFaced, {{18, 3, 8}}},
      {kAllReachable, {{18, 3, 0}}},
      {kFirstView, {{15, 12, 7}}},
      {kFirstView, {{15, 12, 6}}},
      {kPicture, {{17, 8, 0}}},
      {kDoorApproach, {{11, 11, 0}}},
      {kOneWide, {{15, 7, 0}}},
      {kRandomFights, {{14, 8, 6}}},
      {kRestSpots, {{10, 13, 1}}, "WELL2.MAP"},
      // The exit moved into the northern wall, the way to it from beyond
      // the level: the checker measures nothing from outside the level.
      {kRing, {{10, 10, 1}, {20, 12, 3}}, "WELL2.MAP"},
      {kRestSpots, {{7, 12, 1}}, "Heart1.MAP"},
  };
  for (const Breakage& b : cases) {
    qm::LevelGrid level = Shipped(b.level);
    ASSERT_TRUE(qm::CheckLevel(b.level, level).Good()) << b.level;
    for (const auto& [row, column, code] : b.cells) level.Set(row, column, code);
    const qm::LevelReport report = qm::CheckLevel(b.level, level);
    EXPECT_TRUE(report.Breaks(b.rule)) << b.rule << "\n" << Faults(report);
    if (!b.at) continue;
    for (const qm::LevelFault& f : report.faults) {
      if (f.rule != b.rule) continue;
      EXPECT_EQ((std::array<int, 2>{f.row, f.column}), *b.at) << b.rule << "\n" << Faults(report);
    }
  }
}

TEST(DungeonLevels, ALevelWithoutAStartIsRefusedByTheReader) {
  QByteArray text = qm::LevelFileText(Shipped("WELL1.MAP"));
  text.replace("2", "0");
  const qm::LevelLoad load = qm::ParseLevelFile(text, "WELL1.MAP");
  EXPECT_FALSE(load);
  EXPECT_TRUE(load.error.contains("no start cell"));
}

TEST(DungeonLevels, ANameOutsideTheChainIsNamed) {
  const qm::LevelReport report = qm::CheckLevel("well1.map", Shipped("WELL1.MAP"));
  EXPECT_TRUE(report.Breaks(kName));
}

TEST(DungeonLevels, TheWalkCountsClicksFromTheStartThroughTheDoor) {
  // The first well level by hand: two steps south, right (west), two steps,
  // right (north), two, left (west), four, left (south), four past the
  // goblins, left (east), five, and the step through the door.
  const qm::LevelReport report = qm::CheckLevel("WELL1.MAP", Shipped("WELL1.MAP"));
  EXPECT_EQ(report.walk, "MMRMMRMMLMMMMLMMMMLMMMMMM");
}

// Random numbers for the walk: 0.5 outside a fight (no random-fight roll
// comes up 1; a fixed fight has N + Int(N / 2) foes), a fixed stream inside.
class WalkRandom : public ui::Random {
 public:
  double Rnd() override {
    const bool fighting =
        ui::Screens().IsOpen("BattleScreen") || ui::Screens().IsOpen("RewardScreen");
    if (!fighting) return 0.5;
    return std::uniform_real_distribution<double>(0.0, 1.0)(stream_);
  }
  void Randomize(double) override {}

 private:
  std::mt19937 stream_{20261214};
};

struct WalkEnd {
  const char* level;
  const char* next;   // the level it leads to
  const char* scene;  // or the scene
};

class DungeonLevelWalk : public DungeonTest {
 protected:
  void SetUp() override {
    DungeonTest::SetUp();
    ui::SetInstalledDataDir(qEnvironmentVariable("QM_SOURCE_DIR") + "/data");
    for (int k = 1; k <= 2; ++k) g().Member(k).MaxHP = g().Member(k).HP = 999;
    ui::Svc().random = &random_;
  }
  void TearDown() override {
    ui::Svc().random = &services.random;
    DungeonTest::TearDown();
  }
  // One click of a walk ('M', 'L' or 'R'), and a fight it started won;
  // counts the fights.
  int Take(QChar click) {
    if (click == 'M') MoveForward();
    if (click == 'L') TurnLeft();
    if (click == 'R') TurnRight();
    Pump();
    return WinAnyFight();
  }
  WalkRandom random_;
};

TEST_F(DungeonLevelWalk, EachLevelIsWalkedAlongTheCheckersWayToWhatFollows) {
  const WalkEnd ends[] = {
      {"WELL1.MAP", "WELL2.MAP", nullptr},   {"WELL2.MAP", nullptr, "Dam"},
      {"Heart1.MAP", "Heart2.MAP", nullptr}, {"Heart2.MAP", "Heart3.MAP", nullptr},
      {"Heart3.MAP", "Heart4.MAP", nullptr}, {"Heart4.MAP", nullptr, "BorckArmy"},
      {"SLYNN.MAP", "SLYNN2.MAP", nullptr},  {"SLYNN2.MAP", "SLYNN3.MAP", nullptr},
      {"SLYNN3.MAP", nullptr, "Slynn"},
  };
  for (const WalkEnd& end : ends) {
    SCOPED_TRACE(end.level);
    ui::Screens().Reset();
    Pump();
    services.dialogs.Clear();
    const qm::LevelReport report = qm::CheckLevel(end.level, Shipped(end.level));
    ASSERT_FALSE(report.walk.isEmpty());
    ASSERT_TRUE(Enter(end.level, report.entryFacing));
    ASSERT_FALSE(ui::Screens().IsOpen("BattleScreen"));
    if (QString(end.level) == "SLYNN3.MAP") services.dialogs.QueueNo();
    int fights = 0;
    const QPointer<qm::MazeScreen> maze = Maze();
    for (int k = 0; k < report.walk.size(); ++k) {
      ASSERT_TRUE(!maze.isNull() && Maze() == maze.data())
          << "left the level before the walk's end, at click " << k;
      fights += Take(report.walk[k]);
    }
    EXPECT_EQ(fights, report.fixedFights);
    if (end.next) {
      ASSERT_NE(Maze(), nullptr);
      EXPECT_TRUE(maze.isNull());  // the level walked is closed
      EXPECT_TRUE(g().MazeFile.endsWith("/" + QString(end.next)));
      EXPECT_EQ(g().MazeFacing, qm::LevelByName(end.next)->entryFacing);
    } else {
      EXPECT_FALSE(ui::Screens().IsOpen("MazeScreen"));
      EXPECT_TRUE(ui::Screens().IsVisible(end.scene));
    }
  }
}

// Each exit door that leads to a next level, that level damaged (a fixture
// in the game folder, read first): the box names it, the party stays before
// the door with nothing changed, and once the file is mended the door leads
// on.
TEST_F(DungeonLevelWalk, ADamagedNextLevelKeepsThePartyBeforeEachDoorUntilMended) {
  int doors = 0;
  for (const qm::LevelLink& link : qm::kLevelChain) {
    if (link.handover != qm::Handover::NextLevel) continue;
    SCOPED_TRACE(link.level);
    ++doors;
    ui::Screens().Reset();
    Pump();
    const QString damaged = GameFile(link.next);
    ASSERT_TRUE(QFile::copy(FixturePath("levels/code_9.MAP"), damaged));
    const qm::LevelReport report = qm::CheckLevel(link.level, Shipped(link.level));
    ASSERT_TRUE(Enter(link.level, link.entryFacing));
    for (int k = 0; k + 1 < report.walk.size(); ++k) Take(report.walk[k]);
    ASSERT_EQ(Picture(), "Door2");
    const QPointer<qm::MazeScreen> maze = Maze();
    const qm::MazePlace at = Maze()->Place();
    const qm::GameState before = g();
    services.dialogs.Clear();
    MoveForward();
    Pump();
    ASSERT_EQ(services.dialogs.Boxes().size(), 1u);
    EXPECT_EQ(services.dialogs.Boxes()[0].icon, ui::Icon::Critical);
    EXPECT_TRUE(services.dialogs.Boxes()[0].text.contains("\"" + damaged + "\""));
    EXPECT_TRUE(services.dialogs.Boxes()[0].text.contains("holds \"9\""));
    ASSERT_FALSE(maze.isNull());
    EXPECT_EQ(Maze(), maze.data());
    EXPECT_EQ(Maze()->Place(), at);
    EXPECT_TRUE(ui::Screens().TakesInput("MazeScreen"));
    EXPECT_EQ(g(), before);
    ASSERT_TRUE(QFile::remove(damaged));
    MoveForward();
    Pump();
    EXPECT_TRUE(maze.isNull());
    EXPECT_TRUE(g().MazeFile.endsWith("/data/" + QString(link.next)));
    EXPECT_TRUE(ui::Screens().IsVisible("MazeScreen"));
  }
  EXPECT_EQ(doors, 6);
}

}  // namespace
}  // namespace qmtest
