// The saved-game reader on any bytes: it never crashes, a file it refuses
// leaves the state as it was, and a file it takes is written back by the
// game's writer and read again to the very same state.
#include <cstddef>
#include <cstdint>

#include "files/saved_game.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace qmfuzz;
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const QString in = PutFile("IN.GAM", bytes);

  qm::GameState g = Baseline();
  const qm::GameState before = g;
  const qm::FileResult read = qm::ReadSavedGameFile(in, g);
  if (!read) {
    Require(g == before, "a refused saved game leaves the state as it was");
    Require(!read.error.isEmpty(), "a refused saved game says why");
    return 0;
  }
  const QString out = Scratch() + "/OUT.GAM";
  const qm::FileResult written = qm::WriteSavedGameFile(out, g);
  Require(written.ok, "a saved game that loads can be saved again");
  qm::GameState again = before;
  Require(qm::ReadSavedGameFile(out, again).ok, "a saved game the game wrote loads");
  Require(again == g, "a saved game written back reads to the same state");
  // Written once more, the file is the same byte for byte.
  const QByteArray first = Contents(out);
  Require(qm::WriteSavedGameFile(out, again).ok && Contents(out) == first,
          "writing the same state twice gives the same file");
  return 0;
}
