// The character file: one character in exactly 18 bytes, no header, no
// checksum. Byte positions count from 1; every number is one unsigned byte.
//
//   1        sex (0 male, 1 female)
//   2 to 11  the name, one Latin-1 byte per character, followed by 0 bytes up
//            to byte 11 (a name of ten characters has no 0 byte)
//   12       race      13  class
//   14       strength  15  dexterity  16  intelligence  17  charisma
//   18       maximum hit points
//
// The file is named after the character: GamePath\CHARS\<name>.CHA.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

#include "files/game_folder.h"
#include "state/game_state.h"

namespace qm {

inline constexpr int kCharacterFileBytes = 18;
inline constexpr int kCharacterNameBytes = 10;

// What a character file holds. Codes are kept as they are: a file may hold
// any byte, and the code lookups give nothing for an unknown code.
struct CharacterRecord {
  double Sex = 0;
  QString Name;
  double Race = 0;
  double Class = 0;
  double Strength = 0;
  double Dexterity = 0;
  double Intelligence = 0;
  double Charisma = 0;
  double MaxHP = 0;

  bool operator==(const CharacterRecord&) const = default;
};

// The 18 bytes of a record. Every number is rounded and held within 0 to 255
// and the name is cut to ten bytes (characters Latin-1 cannot hold become
// "?"), so the result is always exactly 18 bytes.
QByteArray EncodeCharacter(const CharacterRecord& record);
// The record in the first 18 bytes. The name ends at the first 0 byte of
// bytes 2 to 11; bytes 12 to 18 are read at their own places all the same.
// Nullopt, with the reason in why when given, when fewer bytes are given or
// the name holds a control character (the writer refuses such a name too).
std::optional<CharacterRecord> DecodeCharacter(const QByteArray& bytes, QString* why = nullptr);

// Writes the record at the start of the file, creating the file when missing.
// An existing file is written over in place: bytes 1 to 18 are replaced and
// whatever follows stays. The folder is not created. A name holding a control
// character is refused. A failed write (a full disk, ...) removes a file it
// created and puts an existing file's bytes back as they were.
FileResult WriteCharacterFile(const QString& path, const CharacterRecord& record);
// Reads and checks the file (at least 18 bytes). On failure returns nullopt
// and, when error is given, puts a message for the player there.
std::optional<CharacterRecord> ReadCharacterFile(const QString& path, QString* error = nullptr);

// The record of the working copy (CurSex, CurName, CurRace, CurClass, the
// four Cur statistics and CurMaxHP).
CharacterRecord CharacterFromWorkingCopy(const GameState& g);
// Puts the record into a party slot: Sex, Name, Race, Class, the four
// statistics and MaxHP. No other field of the slot changes.
void PutCharacterIntoSlot(const CharacterRecord& record, PartyMember& slot);

// The generator's "Save Character": writes the working copy of g to path.
// A failure is reported; the caller decides whether to retry.
FileResult CharacterFileWriter(const QString& path, const GameState& g);
FileResult CharacterFileWriter(const QString& path);  // Game()

// Reads the file into slot k of g. The file is read and checked first: on
// failure the slot is left as it was and the result says why.
FileResult CharacterFileReader(const QString& path, int k, GameState& g);
FileResult CharacterFileReader(const QString& path, int k);  // Game()

// GamePath\CHARS\<name>.CHA, blanks in the name kept.
QString CharacterFilePath(const QString& name, const QString& gamePath);
QString CharacterFilePath(const QString& name);  // Game().GamePath

}  // namespace qm
