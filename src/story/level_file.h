// The maze's level files: 400 numbers, each a cell code 0 to 8, separated by
// commas, line ends or blanks, read row by row from the southern row up and
// within a row from west to east. A file is read whole and checked before
// anything uses it: a damaged one gives an error naming the file and the
// fault, and no grid.
#pragma once

#include <QByteArray>
#include <QString>
#include <array>
#include <optional>

#include "files/game_folder.h"

namespace qm {

inline constexpr int kLevelSide = 20;
inline constexpr int kLevelCells = kLevelSide * kLevelSide;
inline constexpr int kHighestCellCode = 8;
// No level file is anywhere near this size (20 lines of 20 short numbers).
inline constexpr qint64 kMaxLevelFileBytes = 64 * 1024;

// The cell codes of a level.
enum MazeCell : int {
  kFloor = 0,
  kWall = 1,
  kStartCell = 2,
  kExitDoor = 3,
  kSecretPassage = 4,
  kEntranceDoor = 5,
  kRandomFight = 6,
  kFixedFight = 7,
  kRestSpot = 8,
};

// One level: rows and columns 1 to 20, row 1 the southern edge, column 1 the
// western; the start is the cell of the last 2 in reading order.
struct LevelGrid {
  std::array<int, kLevelCells> cells{};
  int startRow = 0;
  int startColumn = 0;

  // The code of a cell, row and column 1 to 20.
  int At(int row, int column) const { return cells[Index(row, column)]; }
  void Set(int row, int column, int code) { cells[Index(row, column)] = code; }
  static int Index(int row, int column) { return (row - 1) * kLevelSide + (column - 1); }
  bool operator==(const LevelGrid&) const = default;
};

struct LevelLoad {
  std::optional<LevelGrid> level;  // set only when the whole file is good
  QString error;                   // otherwise: the file and the fault
  explicit operator bool() const { return level.has_value(); }
};

// The error for a level file that cannot be played: the file and the fault.
QString LevelFileFault(const QString& path, const QString& why);

// Checks the bytes of a level file; path only names it in the error.
LevelLoad ParseLevelFile(const QByteArray& bytes, const QString& path);
// Reads and checks the level file at path.
LevelLoad ReadLevelFile(const QString& path);

// The file's text for a grid: 20 lines of 20 comma-separated numbers, the
// first line the southern row, CR LF line ends.
QByteArray LevelFileText(const LevelGrid& level);
// Writes the grid as a level file (tests and tools).
FileResult WriteLevelFile(const QString& path, const LevelGrid& level);

}  // namespace qm
