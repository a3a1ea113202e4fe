// The dungeon maze under test: levels drawn north-up as text, written into a
// temporary data folder, and a fixture with the game's screens, a party and
// the maze entered through EnterMazeLevel.
#pragma once

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <initializer_list>
#include <string>

#include "state/screen_names.h"
#include "story/dungeon_maze.h"
#include "story/dungeon_rules.h"
#include "story/facing.h"
#include "story/level_file.h"
#include "support/battle_harness.h"
#include "support/file_helpers.h"
#include "ui/paths.h"

namespace qmtest {

// A level drawn north-up, the first text row the northernmost, each
// character one cell from west to east:
//   # wall 1   . floor 0   S start 2   X exit door 3   H secret passage 4
//   E entrance door 5   r random fight 6   F fixed fight 7   R rest spot 8
// The drawing is placed in the level's north-west corner; every cell it
// leaves out is wall.
inline qm::LevelGrid DrawnLevel(std::initializer_list<const char*> northFirst) {
  qm::LevelGrid level;
  level.cells.fill(qm::kWall);
  const std::string codes = ".#SXHErFR";  // each at its code
  int row = qm::kLevelSide;
  for (const char* line : northFirst) {
    for (int column = 1; line[column - 1] != '\0'; ++column) {
      const size_t code = codes.find(line[column - 1]);
      EXPECT_NE(code, std::string::npos) << "unknown cell '" << line[column - 1] << "'";
      if (code == std::string::npos || column > qm::kLevelSide) continue;
      level.Set(row, column, static_cast<int>(code));
      if (code == qm::kStartCell) {
        level.startRow = row;
        level.startColumn = column;
      }
    }
    --row;
  }
  return level;
}

// A level file as installed with the game.
inline QString ShippedFile(const QString& name) {
  return qEnvironmentVariable("QM_SOURCE_DIR") + "/data/" + name;
}

// The row of the level for a line of a drawing (line 0 the northernmost).
inline int DrawnRow(int line) {
  return qm::kLevelSide - line;
}

// A small level that keeps every rule of a level of the chain, drawn for a
// party that enters it facing south: the start with the entrance behind it,
// a step of floor, a random fight (floor in the first well level, which has
// none), the fixed fight in its straight corridor, floor with a secret
// passage beside it into a dead end, the cell before the exit door with a
// rest spot on its west side, and the door.
inline constexpr const char* kPlayableSouth[] = {
    "#######",  // row 20
    "###E###",  // row 19
    "###S###",  // row 18: the start, column 4
    "###.###",  // row 17
    "###r###",  // row 16
    "###F###",  // row 15
    "###.###",  // row 14
    "###.H.#",  // row 13: the cell seeing the door far ahead
    "##R.###",  // row 12: the cell before the door
    "###X###",  // row 11
};

// A cell of kPlayableSouth, turned with the level for a party entering
// facing `entry`; facing likewise (kSouth leaves both as drawn).
inline qm::MazePlace PlayablePlace(int entry, int row, int column, int facing = qm::kSouth) {
  const int side = qm::kLevelSide + 1;
  switch (entry) {
    case qm::kNorth:
      return {side - row, side - column, qm::TurnedLeft(qm::TurnedLeft(facing))};
    case qm::kEast:
      return {column, side - row, qm::TurnedLeft(facing)};
    case qm::kWest:
      return {side - column, row, qm::TurnedRight(facing)};
    default:
      return {row, column, facing};
  }
}

// kPlayableSouth as the level of that name: turned for its entry facing,
// and without its random fight in the first well level.
inline qm::LevelGrid PlayableLevel(const QString& name) {
  const std::string codes = ".#SXHErFR";  // each at its code
  const qm::LevelLink* link = qm::LevelByName(name);
  const int entry = link ? link->entryFacing : qm::kSouth;
  qm::LevelGrid level;
  level.cells.fill(qm::kWall);
  int row = qm::kLevelSide;
  for (const std::string line : kPlayableSouth) {
    for (int column = 1; column <= static_cast<int>(line.size()); ++column) {
      char cell = line[column - 1];
      if (cell == 'r' && name == "WELL1.MAP") cell = '.';
      const int code = static_cast<int>(codes.find(cell));
      const qm::MazePlace at = PlayablePlace(entry, row, column);
      level.Set(at.row, at.column, code);
      if (code == qm::kStartCell) {
        level.startRow = at.row;
        level.startColumn = at.column;
      }
    }
    --row;
  }
  return level;
}

// Where the party starts in PlayableLevel(name).
inline qm::MazePlace PlayableStart(const QString& name) {
  const int entry = qm::LevelByName(name)->entryFacing;
  return PlayablePlace(entry, 18, 4);
}

class DungeonTest : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    ASSERT_TRUE(game_.isValid() && data_.isValid());
    g().GamePath = game_.path();
    ui::SetInstalledDataDir(data_.path());
    SetParty(g(), {{7, 0, 10, "Tobin Carrow", 15, 12, 20, 20, 3, 4},
                   {1, 0, 10, "M Brask", 14, 11, 18, 18, 3, 4}});
  }
  void TearDown() override {
    ui::SetInstalledDataDir(QString());
    BattleTest::TearDown();
  }

  QString DataFile(const QString& name) const { return data_.path() + "/" + name; }
  QString GameFile(const QString& name) const { return game_.path() + "/" + name; }
  void PutLevel(const QString& name, const qm::LevelGrid& level) {
    ASSERT_TRUE(qm::WriteLevelFile(DataFile(name), level).ok) << name.toStdString();
  }
  void PutBytes(const QString& name, const QByteArray& bytes) { WriteBytes(DataFile(name), bytes); }

  // Enters the level and lets its activation run.
  bool Enter(const QString& name, int facing) {
    bool entered = false;
    ui::RunHandler([&] { entered = qm::EnterMazeLevel(name, facing); });
    Pump();
    return entered;
  }
  // Wins a fight the last click started, and comes back to the maze.
  int WinAnyFight() {
    if (!ui::Screens().IsVisible("BattleScreen")) return 0;
    g().MonsterGroupHP = 1;
    PlayToEnd();
    EXPECT_EQ(g().GameOver, 0);
    Click("RewardScreen", "Command1");
    Pump();
    return 1;
  }
  qm::MazeScreen* Maze() const { return ui::Screens().Find<qm::MazeScreen>("MazeScreen"); }
  QString Picture() const { return Maze() ? Maze()->Picture() : QString("(no maze)"); }
  QString Compass() const { return Caption("MazeScreen", "Compass"); }
  void MoveForward() { Click("MazeScreen", "Command2"); }
  void TurnLeft() { Click("MazeScreen", "Command3"); }
  void TurnRight() { Click("MazeScreen", "Command1"); }

 private:
  QTemporaryDir game_;
  QTemporaryDir data_;
};

}  // namespace qmtest
