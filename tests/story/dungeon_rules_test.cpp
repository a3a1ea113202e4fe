// The maze's rules without a screen: the probes, the normalisation, the
// pictures, a drawing's order, Move Forward, turns, the chain and the fixed
// fights.
#include "story/dungeon_rules.h"

#include <gtest/gtest.h>

#include <map>

#include "dungeon_test_support.h"

namespace qmtest {
namespace {

using qm::LevelGrid;
using qm::MazePlace;
using qm::MazeView;

// Builds a level with every cell set to one code; the tests start from this and then Set only the
// cells under test.
LevelGrid Filled(int code) {
  LevelGrid level;
  level.cells.fill(code);
  return level;
}

// ---------------------------------------------------------------- probes

TEST(DungeonProbe, OutsideTheGridIsWallAndTheThreeRowsBeyondTheLevelAreFloor) {
  // On an all-wall level, cells with row and column both in 1 to 20 read the grid itself, so they
  // read wall here. A row or column of 21 to 23, with the other still between 1 and 23, reads
  // floor: for example (22,1), (5,21) and (20,21). Row or column 0, any negative value, and 24 or
  // more read wall.
  const LevelGrid level = Filled(qm::kWall);
  struct Case {
    int row, column, code;
  } cases[] = {
      {0, 5, 1},   {5, 0, 1},   {-1, -1, 1}, {24, 5, 1},  {5, 24, 1},    {-9999, 3, 1},
      {21, 5, 0},  {5, 21, 0},  {23, 23, 0}, {22, 1, 0},  {1, 20, 1},    {20, 20, 1},
      {24, 24, 1}, {23, 24, 1}, {0, 23, 1},  {20, 21, 0}, {99999, 1, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(qm::ProbeMazeCell(level, c.row, c.column), c.code) << c.row << "," << c.column;
  }
  // A code other than wall inside the grid comes back exactly as stored; a rest spot on a floor
  // level is used to show this.
  LevelGrid marked = Filled(qm::kFloor);
  marked.Set(3, 17, qm::kRestSpot);
  EXPECT_EQ(qm::ProbeMazeCell(marked, 3, 17), qm::kRestSpot);
}

// The 24 probes: for each facing and each of the six cells, a lone exit door
// at the cell's place is seen in that cell of the view and nowhere else.
TEST(DungeonProbe, EachFacingReadsItsSixCells) {
  // The slot order must match the order of seen[] below, because the slot value is used as an
  // index into it.
  enum Slot { Up, Up2, Left, Left2, Right, Right2 };
  struct Probe {
    int facing;
    Slot slot;
    // dr and dc are offsets from (10,10). Rows grow northward, so facing 1 (north) sees ahead at
    // row +1 and left at column -1. Facing 2 (east) sees ahead at column +1 and left at row +1,
    // which is north. Left2 and Right2 are the cells diagonally ahead on each side.
    int dr, dc;
  } probes[] = {
      {1, Up, 1, 0},      {1, Up2, 2, 0},    {1, Left, 0, -1},
      {1, Left2, 1, -1},  {1, Right, 0, 1},  {1, Right2, 1, 1},

      {2, Up, 0, 1},      {2, Up2, 0, 2},    {2, Left, 1, 0},
      {2, Left2, 1, 1},   {2, Right, -1, 0}, {2, Right2, -1, 1},

      {3, Up, -1, 0},     {3, Up2, -2, 0},   {3, Left, 0, 1},
      {3, Left2, -1, 1},  {3, Right, 0, -1}, {3, Right2, -1, -1},

      {4, Up, 0, -1},     {4, Up2, 0, -2},   {4, Left, -1, 0},
      {4, Left2, -1, -1}, {4, Right, 1, 0},  {4, Right2, 1, -1},
  };
  for (const Probe& p : probes) {
    // Each probe gets a fresh floor level, so exactly one door exists in it.
    LevelGrid level = Filled(qm::kFloor);
    level.Set(10 + p.dr, 10 + p.dc, qm::kExitDoor);
    // An empty MazeView is passed as the previous view, so no slot can carry a value over from an
    // earlier probe.
    const MazeView v = qm::ProbeView(level, {10, 10, p.facing}, MazeView{});
    const int seen[] = {v.up, v.up2, v.left, v.left2, v.right, v.right2};
    // All six slots are checked, so a door showing up in a second slot fails the test as well as a
    // missing one.
    for (int s = Up; s <= Right2; ++s) {
      EXPECT_EQ(seen[s], s == p.slot ? qm::kExitDoor : qm::kFloor)
          << "facing " << p.facing << " slot " << p.slot << " read slot " << s;
    }
  }
}

TEST(DungeonProbe, TheCellTwoAheadKeepsItsOldValueBehindAPlainWall) {
  LevelGrid level = Filled(qm::kFloor);
  level.Set(12, 10, qm::kExitDoor);  // two ahead facing north
  // Facing north from (10,10), the cell two ahead is (12,10), which holds the door.
  MazeView v = qm::ProbeView(level, {10, 10, qm::kNorth}, MazeView{});
  EXPECT_EQ(v.up2, qm::kExitDoor);
  level.Set(10, 11, qm::kWall);  // ahead facing east: a plain wall
  // Now facing east, the cell ahead (10,11) is a plain wall, so (10,12) is not read. The door from
  // the view passed in stays in up2.
  v = qm::ProbeView(level, {10, 10, qm::kEast}, v);
  EXPECT_EQ(v.up, qm::kWall);
  EXPECT_EQ(v.up2, qm::kExitDoor);
  // Anything else ahead, even a wall-like secret passage, reads it again.
  level.Set(10, 11, qm::kSecretPassage);
  // With a secret passage ahead, (10,12) is read again and gives floor, replacing the stale door.
  v = qm::ProbeView(level, {10, 10, qm::kEast}, v);
  EXPECT_EQ(v.up2, qm::kFloor);
}

// ---------------------------------------------------------------- normalising

TEST(DungeonView, NormalisesEachCellByItsPlace) {
  // raw code -> ahead, and anywhere else (two ahead and the four beside).
  const int ahead[] = {0, 1, 0, 3, 4, 5, 6, 7, 1};
  // Start (2) becomes floor and rest spot (8) becomes wall in every slot. The two fight codes, 6
  // and 7, survive only in the ahead slot; in the other five slots they become floor.
  const int elsewhere[] = {0, 1, 0, 3, 4, 5, 0, 0, 1};
  for (int raw = 0; raw <= 8; ++raw) {
    // All six cells get the same raw code, so one call checks both the ahead mapping and the
    // mapping for the other slots.
    const MazeView v = qm::NormaliseView({raw, raw, raw, raw, raw, raw});
    EXPECT_EQ(v.up, ahead[raw]) << raw;
    for (int side : {v.up2, v.left, v.left2, v.right, v.right2}) {
      EXPECT_EQ(side, elsewhere[raw]) << raw;
    }
  }
}

// ---------------------------------------------------------------- pictures

// The picture for floor ahead as the table names it: the cell two ahead
// (0, 1 or 4, or a door), then left, left ahead, right, right ahead ('o'
// open, 'c' closed).
const std::map<std::string, std::string> kFloorAhead = {
    {"0 ococ", "straight"},
    {"0 ccoc", "TURNRIGHTANDSTRAIGHT"},
    {"0 occc", "TURNLEFTANDSTRAIGHT"},
    {"0 cccc", "straight"},
    {"0 ccco", "straight"},
    {"0 cocc", "straight"},
    {"0 coco", "straight"},
    {"w cccc", "WALLAHEAD"},
    {"w ccoc", "TURNRIGHTANDSTRAIGHT"},
    {"w occc", "TURNLEFTANDSTRAIGHT"},
    {"w ccco", "farturnright"},
    {"w cocc", "farturnleft"},
    {"w coco", "TurnBothAhead"},
};

TEST(DungeonPicture, FloorAheadFollowsTheTableAndKeepsThePictureElsewhere) {
  // Each closed side is tried as every closed code, so no code is missed.
  const int closedCodes[] = {1, 3, 4, 5};
  // named counts the views the table gives a picture; kept counts the views that must return no
  // picture.
  int named = 0, kept = 0;
  // The cell two ahead is tried as floor (0), wall (1) and secret passage (4), which share the "0
  // " and "w " keys, and as the two doors (3 and 5).
  for (int up2 : {0, 1, 4, 3, 5}) {
    for (int pattern = 0; pattern < 16; ++pattern) {
      std::string key = (up2 == 0 ? "0 " : "w ");
      // Bits 3 to 0 stand for left, left ahead, right and right ahead, in that order. A set bit is
      // 'o' (open), so pattern 5 (binary 0101) gives "coco".
      for (int bit = 3; bit >= 0; --bit) key += (pattern >> bit & 1) ? 'o' : 'c';
      for (int closed : closedCodes) {
        // An open side is floor (0); a closed side is the current code from closedCodes.
        const auto side = [&](int bit) { return (pattern >> bit & 1) ? 0 : closed; };
        const MazeView v{0, up2, side(3), side(2), side(1), side(0)};
        const std::optional<QString> picture = qm::ChooseMazePicture(v);
        // A door two ahead gives DoorFar whatever the four side cells hold.
        if (up2 == 3 || up2 == 5) {
          EXPECT_EQ(picture, QString("DoorFar")) << key;
          continue;
        }
        const auto it = kFloorAhead.find(key);
        // A key the table lacks must give no picture at all, not a default one.
        if (it == kFloorAhead.end()) {
          EXPECT_FALSE(picture.has_value()) << key << " gave " << picture->toStdString();
          ++kept;
        } else {
          EXPECT_EQ(picture, QString::fromStdString(it->second)) << key;
          ++named;
        }
      }
    }
  }
  // 13 rows named, each over the 2 wall codes two ahead where 'w'... counted:
  // floor two ahead 7 patterns, wall or secret passage two ahead 6 each.
  EXPECT_EQ(named, (7 + 6 * 2) * 4);
  // Floor two ahead names 7 of the 16 patterns and keeps 9. Wall and secret passage each name 6
  // and keep 10. Each pattern runs under all 4 closed codes, so named is 19 × 4 = 76 and kept is
  // 29 × 4 = 116.
  EXPECT_EQ(kept, (9 + 10 * 2) * 4);
}

// With a wall or secret passage ahead, the picture depends only on left and right: both open gives
// turnboth, only left open gives turnleft, only right open gives turnright, and neither open gives
// noturn.
TEST(DungeonPicture, AWallOrSecretPassageAheadGoesByTheCellsBesideAlone) {
  struct Case {
    int left, right;
    const char* picture;
  } cases[] = {
      {0, 0, "turnboth"},
      {0, 1, "turnleft"},
      {4, 0, "turnright"},
      {5, 3, "noturn"},
  };
  for (int up : {qm::kWall, qm::kSecretPassage}) {
    for (const Case& c : cases) {
      // Whatever lies two ahead and diagonally.
      for (int other : {0, 1, 3}) {
        const MazeView v{up, other, c.left, other, c.right, other};
        EXPECT_EQ(qm::ChooseMazePicture(v), QString(c.picture)) << up << " " << c.picture;
      }
    }
  }
}

// An exit or entrance door directly ahead gives Door2, whatever surrounds it.
TEST(DungeonPicture, ADoorAheadIsTheNearDoor) {
  for (int up : {qm::kExitDoor, qm::kEntranceDoor}) {
    EXPECT_EQ(qm::ChooseMazePicture({up, 0, 0, 0, 0, 0}), QString("Door2"));
    EXPECT_EQ(qm::ChooseMazePicture({up, 1, 1, 0, 1, 0}), QString("Door2"));
  }
}

// ---------------------------------------------------------------- a drawing

class RecordingActions : public qm::MazeViewActions {
 public:
  // Records each maze action as a line in log, so a test can compare the full order of a drawing.
  explicit RecordingActions(TestServices& s) : services_(s) {}
  void HideRest() override { Log("hide rest"); }
  void ShowRest() override { Log("show rest"); }
  void StartFixedFight() override { Log("fixed fight"); }
  void StartRandomFight() override { Log("random fight"); }
  void ShowPicture(const QString& picture) override { Log("picture " + picture); }
  QStringList log;

 private:
  // Before each action, copies in every dialog box shown since the previous action. Each box
  // therefore appears before the first action recorded after it was shown.
  void Log(const QString& what) {
    // The boxes shown so far come first, in order.
    for (size_t k = boxes_; k < services_.dialogs.Boxes().size(); ++k) {
      log << "box " + services_.dialogs.Boxes()[k].text;
    }
    boxes_ = services_.dialogs.Boxes().size();
    log << what;
  }
  TestServices& services_;
  // Number of the service's dialog boxes already copied into log.
  size_t boxes_ = 0;
};

// A corridor running north from (10,10): the cell ahead is the one under test.
LevelGrid CorridorWithAhead(int code) {
  LevelGrid level = Filled(qm::kWall);
  for (int row = 10; row <= 13; ++row) level.Set(row, 10, qm::kFloor);
  // (11,10) is the cell ahead of a party standing at (10,10) facing north. With walls on both
  // sides and floor at (12,10), a floor cell here gives "0 cccc", which draws as straight.
  level.Set(11, 10, code);
  return level;
}

TEST(DungeonDraw, ARestSpotAheadSaysSoThenShowsTheButtonAndIsDrawnAsAWall) {
  TestServices services;
  RecordingActions actions(services);
  MazeView view;
  // view is passed by reference and left holding the normalised cells, which the checks below
  // read.
  qm::DrawMazeView(CorridorWithAhead(qm::kRestSpot), {10, 10, qm::kNorth}, view, actions);
  EXPECT_EQ(actions.log, QStringList({"hide rest", "box This appears to be a safe place to rest.",
                                      "show rest", "picture noturn"}));
  // The rest box uses the title built from an empty string.
  EXPECT_EQ(services.dialogs.Boxes()[0].title, ui::Title(QString()));
  // After the box, the rest spot counts as a wall, which with closed sides draws noturn.
  EXPECT_EQ(view.up, qm::kWall);
}

TEST(DungeonDraw, AFixedFightAheadStartsAndIsThenFloor) {
  TestServices services;
  RecordingActions actions(services);
  MazeView view;
  qm::DrawMazeView(CorridorWithAhead(qm::kFixedFight), {10, 10, qm::kNorth}, view, actions);
  // The fixed fight starts during the drawing, and the cell then draws as floor, so the picture is
  // straight.
  EXPECT_EQ(actions.log, QStringList({"hide rest", "fixed fight", "picture straight"}));
  EXPECT_EQ(view.up, qm::kFloor);
  // A fixed fight does not reseed the random source.
  EXPECT_EQ(services.random.Seeds().size(), 0u);
}

TEST(DungeonDraw, ARandomFightCellRollsOneInFiveReseededFromTheClock) {
  struct Case {
    double rnd;
    bool fight;
  } cases[] = {{0.0, true}, {0.19, true}, {0.2, false}, {0.999, false}};
  for (const Case& c : cases) {
    TestServices services;
    // The reseed value is the clock divided by 3, so 36001.5 gives 12000.5.
    services.clock.now = 36001.5f;
    services.random.Queue(c.rnd);
    RecordingActions actions(services);
    MazeView view;
    qm::DrawMazeView(CorridorWithAhead(qm::kRandomFight), {10, 10, qm::kNorth}, view, actions);
    QStringList want = {"hide rest"};
    if (c.fight) want << "random fight";
    // Whether or not a fight starts, the cell reads as floor and the corridor draws straight.
    want << "picture straight";
    EXPECT_EQ(actions.log, want) << c.rnd;
    EXPECT_EQ(view.up, qm::kFloor) << c.rnd;
    ASSERT_EQ(services.random.Seeds().size(), 1u);
    EXPECT_FLOAT_EQ(services.random.Seeds()[0], 36001.5f / 3);
    // The roll uses exactly the one queued number, with nothing left over.
    EXPECT_EQ(services.random.Remaining(), 0u);
  }
}

TEST(DungeonDraw, StandingOnASpecialCellDoesNothing) {
  TestServices services;
  RecordingActions actions(services);
  LevelGrid level = CorridorWithAhead(qm::kFloor);
  // The party's own cell is set to each fight code in turn, while the cell ahead stays floor. The
  // same recorder gathers both drawings.
  for (int code : {qm::kRandomFight, qm::kFixedFight}) {
    level.Set(10, 10, code);
    MazeView view;
    qm::DrawMazeView(level, {10, 10, qm::kNorth}, view, actions);
  }
  EXPECT_EQ(actions.log.filter("fight").size(), 0);
}

TEST(DungeonDraw, AnUnnamedViewShowsNoPicture) {
  TestServices services;
  RecordingActions actions(services);
  // Open on both sides and diagonally ahead: no rule names it.
  LevelGrid level = Filled(qm::kFloor);
  MazeView view;
  qm::DrawMazeView(level, {10, 10, qm::kNorth}, view, actions);
  EXPECT_EQ(actions.log, QStringList({"hide rest"}));
}

// ---------------------------------------------------------------- moving

TEST(DungeonMove, StepsOntoFloorAndSecretPassagesOnly) {
  struct Case {
    int facing;
    int row, column;
  } steps[] = {{1, 11, 10}, {2, 10, 11}, {3, 9, 10}, {4, 10, 9}};
  // Facings 1 to 4 move the party to row +1, column +1, row -1 and column -1 respectively, and the
  // facing itself is kept.
  for (const Case& c : steps) {
    for (int up : {qm::kFloor, qm::kSecretPassage}) {
      TestServices services;
      MazePlace at{10, 10, c.facing};
      // Only the ahead slot of the view matters to MoveForward here; the other five slots are
      // given as floor.
      EXPECT_EQ(qm::MoveForward(at, {up, 0, 0, 0, 0, 0}), qm::MoveOutcome::Stepped);
      EXPECT_EQ(at, (MazePlace{c.row, c.column, c.facing})) << c.facing;
      EXPECT_TRUE(services.dialogs.Boxes().empty());
    }
  }
}

TEST(DungeonMove, WallsDoorsAndRestSpotsKeepThePartyWhereItIs) {
  struct Case {
    int up;
    qm::MoveOutcome outcome;
    const char* box;
  } cases[] = {
      {qm::kWall, qm::MoveOutcome::Stayed, nullptr},
      {qm::kExitDoor, qm::MoveOutcome::ThroughDoor, nullptr},
      {qm::kEntranceDoor, qm::MoveOutcome::Refused,
       "This is where you started.  You do not want to go through this door."},
  };
  // In every case the place stays the same. Only the entrance door shows a box, with the untitled
  // title, and it reports Refused.
  for (const Case& c : cases) {
    TestServices services;
    MazePlace at{10, 10, qm::kSouth};
    EXPECT_EQ(qm::MoveForward(at, {c.up, 0, 0, 0, 0, 0}), c.outcome) << c.up;
    EXPECT_EQ(at, (MazePlace{10, 10, qm::kSouth}));
    if (c.box) {
      ASSERT_EQ(services.dialogs.Boxes().size(), 1u);
      EXPECT_EQ(services.dialogs.Boxes()[0].text, c.box);
      EXPECT_EQ(services.dialogs.Boxes()[0].title, ui::Title(QString()));
    } else {
      EXPECT_TRUE(services.dialogs.Boxes().empty());
    }
  }
}

TEST(DungeonMove, TurnsWrapAndTheCompassNamesTheFacing) {
  EXPECT_EQ(qm::TurnedRight(1), 2);
  EXPECT_EQ(qm::TurnedRight(3), 4);
  // Turns wrap around: right from 4 gives 1 and left from 1 gives 4.
  EXPECT_EQ(qm::TurnedRight(4), 1);
  EXPECT_EQ(qm::TurnedLeft(1), 4);
  EXPECT_EQ(qm::TurnedLeft(2), 1);
  EXPECT_EQ(qm::TurnedLeft(4), 3);
  const char* letters[] = {"N", "E", "S", "W"};
  // CompassLetter maps 1 to 4 onto N, E, S and W.
  for (int f = 1; f <= 4; ++f) EXPECT_EQ(qm::CompassLetter(f), letters[f - 1]);
}

// ---------------------------------------------------------------- the chain

TEST(DungeonChain, EachLevelIsKnownByTheExactEndOfItsPath) {
  // Matching is case-sensitive and looks only at the end of the path. So "heart1.map" and
  // "HEART1.MAP" fail, while "XWELL1.MAP" still ends in "WELL1.MAP". An empty path and a level
  // outside the seven listed give null.
  struct Case {
    const char* path;
    const char* level;  // nullptr: not in the chain
  } cases[] = {
      {"/g/WELL1.MAP", "WELL1.MAP"},   {"/g/WELL2.MAP", "WELL2.MAP"},
      {"/g/Heart1.MAP", "Heart1.MAP"}, {"/g/Heart4.MAP", "Heart4.MAP"},
      {"/g/SLYNN.MAP", "SLYNN.MAP"},   {"/g/SLYNN2.MAP", "SLYNN2.MAP"},
      {"/g/SLYNN3.MAP", "SLYNN3.MAP"}, {"/g/heart1.map", nullptr},
      {"/g/HEART1.MAP", nullptr},      {"/g/Well1.MAP", nullptr},
      {"/g/SLYNN4.MAP", nullptr},      {"", nullptr},
      {"/g/XWELL1.MAP", "WELL1.MAP"},  // the end of the path alone counts
  };
  for (const Case& c : cases) {
    const qm::LevelLink* link = qm::LevelChain(c.path);
    if (!c.level) {
      EXPECT_EQ(link, nullptr) << c.path;
    } else {
      ASSERT_NE(link, nullptr) << c.path;
      EXPECT_STREQ(link->level, c.level);
    }
  }
}

// ---------------------------------------------------------------- fixed fights

TEST(DungeonFixedFight, EachLevelsGroupBySizeAndDraw) {
  // The count in the goblin and moblin rows fits PartySize + Int(rnd × PartySize); for example, 6
  // + Int(0.5 × 6) = 9. The Slynn rows fit 2 + Int(rnd × PartySize); for example, 2 + Int(0.999 ×
  // 6) = 7. Hit points and spell points scale with the count: 11 goblins at 4 each give 44.
  struct Row {
    const char* level;
    const char* name;
    int n;
    double rnd;
    int count, hpEach, strength, defense, spellType, pointsEach;
    const char* picture;
  } rows[] = {
      {"WELL1.MAP", "Goblin", 1, 0.0, 1, 4, 4, 5, 0, 0, "Goblin"},
      {"WELL1.MAP", "Goblin", 1, 0.999, 1, 4, 4, 5, 0, 0, "Goblin"},
      {"WELL1.MAP", "Goblin", 6, 0.0, 6, 4, 4, 5, 0, 0, "Goblin"},
      {"WELL1.MAP", "Goblin", 6, 0.999, 11, 4, 4, 5, 0, 0, "Goblin"},
      {"WELL2.MAP", "Moblin", 6, 0.999, 11, 7, 5, 6, 0, 0, "Moblin"},
      {"Heart1.MAP", "Moblin", 1, 0.0, 1, 7, 5, 6, 0, 0, "Moblin"},
      {"Heart2.MAP", "Moblin", 6, 0.0, 6, 7, 5, 6, 0, 0, "Moblin"},
      {"Heart3.MAP", "Moblin", 1, 0.999, 1, 7, 5, 6, 0, 0, "Moblin"},
      {"Heart4.MAP", "Moblin", 6, 0.5, 9, 7, 5, 6, 0, 0, "Moblin"},
      {"SLYNN.MAP", "Demon Knight", 1, 0.0, 2, 15, 17, 10, 2, 5, "DemonKnight"},
      {"SLYNN.MAP", "Demon Knight", 6, 0.999, 7, 15, 17, 10, 2, 5, "DemonKnight"},
      {"SLYNN2.MAP", "Demon Knight", 1, 0.999, 2, 16, 18, 10, 2, 6, "DemonKnight"},
      {"SLYNN2.MAP", "Demon Knight", 6, 0.0, 2, 16, 18, 10, 2, 6, "DemonKnight"},
      {"SLYNN3.MAP", "Demon Knight", 6, 0.999, 7, 18, 18, 11, 2, 7, "DemonKnight"},
      {"SLYNN3.MAP", "Demon Knight", 1, 0.0, 2, 18, 18, 11, 2, 7, "DemonKnight"},
  };
  for (const Row& r : rows) {
    TestServices services;
    services.random.Queue(r.rnd);
    qm::GameState g;
    g.PartySize = r.n;
    // The "/g/" prefix shows that a full path is matched by its end alone.
    const std::optional<qm::BattleStart> fight = qm::MazeFixedFight(QString("/g/") + r.level, g);
    const std::string what =
        std::string(r.level) + " N " + std::to_string(r.n) + " Rnd " + std::to_string(r.rnd);
    ASSERT_TRUE(fight.has_value()) << what;
    EXPECT_EQ(fight->kind, 2) << what;
    EXPECT_EQ(fight->storyEvent, 0) << what;
    EXPECT_EQ(fight->picture, r.picture) << what;
    ASSERT_TRUE(fight->group.has_value());
    const qm::MonsterGroupSpec& m = *fight->group;
    EXPECT_EQ(m.name, r.name) << what;
    EXPECT_EQ(m.count, r.count) << what;
    EXPECT_EQ(m.maxHP, r.count * r.hpEach) << what;
    EXPECT_EQ(m.strength, r.strength) << what;
    EXPECT_EQ(m.defense, r.defense) << what;
    EXPECT_EQ(m.spellType, r.spellType) << what;
    EXPECT_EQ(m.spellPoints, r.count * r.pointsEach) << what;
    // Each fight draws exactly one random number and never reseeds.
    EXPECT_EQ(services.random.Remaining(), 0u) << what;
    EXPECT_TRUE(services.random.Seeds().empty()) << what;
  }
}

TEST(DungeonFixedFight, NoneOutsideTheChain) {
  TestServices services;
  qm::GameState g;
  g.PartySize = 4;
  // A lowercase name is outside the chain, so no fight is built, whatever the party size.
  EXPECT_FALSE(qm::MazeFixedFight("/g/heart1.map", g).has_value());
}

}  // namespace
}  // namespace qmtest
