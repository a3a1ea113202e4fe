// The level reader on any bytes: it never crashes, a file it refuses gives no
// level and says why, naming the file, and a level it takes is written back
// by the game's writer and read again to the very same grid and start. The
// maze's view and the level checker run over every level it takes.
#include <cstddef>
#include <cstdint>

#include "fuzz_support.h"
#include "story/dungeon_rules.h"
#include "story/level_check.h"
#include "story/level_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace qmfuzz;
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const QString in = PutFile("IN.MAP", bytes);

  const qm::LevelLoad load = qm::ReadLevelFile(in);
  if (!load) {
    Require(!load.level.has_value(), "a refused level gives no grid");
    Require(load.error.contains(in), "a refused level is named");
    return 0;
  }
  const qm::LevelGrid& level = *load.level;
  Require(level.At(level.startRow, level.startColumn) == qm::kStartCell,
          "the start is a start cell");
  for (int code : level.cells) Require(code >= 0 && code <= qm::kHighestCellCode, "codes 0 to 8");

  const QString out = Scratch() + "/OUT.MAP";
  Require(qm::WriteLevelFile(out, level).ok, "a level that loads can be written");
  const qm::LevelLoad again = qm::ReadLevelFile(out);
  Require(again.level.has_value(), "a level the game wrote loads");
  Require(*again.level == level, "a level written back reads to the same grid and start");

  // Every view of every cell, and the checker, over whatever the level holds.
  qm::MazeView view;
  for (int row = 0; row <= 24; ++row) {
    for (int column = 0; column <= 24; ++column) {
      for (int facing = qm::kNorth; facing <= qm::kWest; ++facing) {
        view = qm::SettledView(level, {row, column, facing}, view);
        (void)qm::ChooseMazePicture(view);
      }
    }
  }
  (void)qm::CheckLevel("SLYNN3.MAP", level);
  return 0;
}
