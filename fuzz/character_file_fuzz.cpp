// The character-file reader on any bytes: it never crashes, a file it refuses
// leaves the party slot as it was, and a character it takes is written back
// by the game's writer (to a new file, and in place over the file read, which
// keeps bytes 19 and up) and read again to the very same slot.
#include <QFile>
#include <cstddef>
#include <cstdint>

#include "files/character_file.h"
#include "fuzz_support.h"

namespace {

qm::CharacterRecord FromSlot(const qm::PartyMember& m) {
  return {m.Sex,       m.Name,         m.Race,     m.Class, m.Strength,
          m.Dexterity, m.Intelligence, m.Charisma, m.MaxHP};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace qmfuzz;
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const QString in = PutFile("IN.CHA", bytes);
  const int k = 1 + static_cast<int>(size % qm::kPartySlots);

  qm::GameState g = Baseline();
  const qm::GameState before = g;
  const qm::FileResult read = qm::CharacterFileReader(in, k, g);
  if (!read) {
    Require(g == before, "a refused character file leaves the state as it was");
    Require(!read.error.isEmpty(), "a refused character file says why");
    return 0;
  }
  const qm::CharacterRecord record = FromSlot(g.Member(k));
  const QString out = Scratch() + "/OUT.CHA";
  QFile::remove(out);
  Require(qm::WriteCharacterFile(out, record).ok, "a character that loads can be saved again");
  Require(Contents(out) == qm::EncodeCharacter(record), "a new character file has 18 bytes");
  qm::GameState again = before;
  Require(qm::CharacterFileReader(out, k, again).ok, "a character file the game wrote loads");
  Require(again == g, "a character written back reads to the same state");

  Require(qm::WriteCharacterFile(in, record).ok, "a character saves over the file it came from");
  const QByteArray now = Contents(in);
  Require(now.size() == bytes.size() &&
              now.left(qm::kCharacterFileBytes) == qm::EncodeCharacter(record),
          "an overwrite replaces bytes 1 to 18 only");
  Require(now.mid(qm::kCharacterFileBytes) == bytes.mid(qm::kCharacterFileBytes),
          "an overwrite keeps bytes 19 and up");
  return 0;
}
