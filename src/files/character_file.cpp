/*
 * Converts a character between CharacterRecord, its fixed 18-byte file form and the party in the
 * game state. EncodeCharacter and DecodeCharacter share one table of field pointers, so the seven
 * trailing numbers are written and read in the same order, with the name between the sex byte and
 * that tail. Writing encodes the record, overwrites the file's head in place and rolls back on
 * failure. Reading checks the bytes before anything is copied into a party slot through
 * PutCharacterIntoSlot.
 */
#include "files/character_file.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cmath>

#include "files/file_writing.h"
#include "ui/paths.h"

namespace qm {

namespace {

// The numbers of a record after the name, in file order (bytes 12 to 18).
constexpr double CharacterRecord::*kTailFields[] = {
    &CharacterRecord::Race,      &CharacterRecord::Class,        &CharacterRecord::Strength,
    &CharacterRecord::Dexterity, &CharacterRecord::Intelligence, &CharacterRecord::Charisma,
    &CharacterRecord::MaxHP,
};
constexpr int kNameStart = 1;                                 // byte 2, 0-based
constexpr int kTailStart = kNameStart + kCharacterNameBytes;  // byte 12, 0-based

constexpr const char* kControlInName =
    "the name holds a control character (a line end, a tab, ...), which no name may hold.";

char ToByte(double value) {
  // NaN and the infinities become 0 before nearbyint or clamp can see them.
  if (!std::isfinite(value)) return 0;
  // A fraction becomes the nearest whole number, halves to the even one, as
  // everywhere the game stores a fraction as a whole number.
  const double held = std::clamp(std::nearbyint(value), 0.0, 255.0);
  return static_cast<char>(static_cast<unsigned char>(held));
}

double FromByte(char byte) {
  return static_cast<unsigned char>(byte);
}

}  // namespace

QByteArray EncodeCharacter(const CharacterRecord& record) {
  QByteArray bytes(kCharacterFileBytes, '\0');
  bytes[0] = ToByte(record.Sex);
  // toLatin1 turns characters outside Latin-1 into "?", and left keeps at most ten bytes; a
  // shorter name leaves the zero fill in place as its terminator.
  const QByteArray name = record.Name.toLatin1().left(kCharacterNameBytes);
  std::copy(name.begin(), name.end(), bytes.begin() + kNameStart);
  int at = kTailStart;
  // One byte per field, in kTailFields order, filling the last seven bytes.
  for (const auto field : kTailFields) bytes[at++] = ToByte(record.*field);
  return bytes;
}

std::optional<CharacterRecord> DecodeCharacter(const QByteArray& bytes, QString* why) {
  const auto refuse = [&](const QString& reason) {
    if (why) *why = reason;
    return std::nullopt;
  };
  // Bytes after the first 18 are ignored; only a short input is refused.
  if (bytes.size() < kCharacterFileBytes) {
    return refuse(QString("it holds %1 bytes where a character file has %2.")
                      .arg(bytes.size())
                      .arg(kCharacterFileBytes));
  }
  CharacterRecord record;
  record.Sex = FromByte(bytes[0]);
  const QByteArray name = bytes.mid(kNameStart, kCharacterNameBytes);
  // A name filling all ten bytes has no 0 byte, so indexOf returns -1 and the whole slice is kept.
  const qsizetype end = name.indexOf('\0');
  record.Name = QString::fromLatin1(end < 0 ? name : name.left(end));
  // The writer applies the same check, so a name that reads here can be written back.
  if (HasControlCharacter(record.Name)) return refuse(kControlInName);
  int at = kTailStart;
  for (const auto field : kTailFields) record.*field = FromByte(bytes[at++]);
  return record;
}

FileResult WriteCharacterFile(const QString& path, const CharacterRecord& record) {
  const auto failure = [&](const QString& why) {
    return FileResult::Failure(
        QString("The character could not be saved to \"%1\": %2").arg(path, why));
  };
  if (HasControlCharacter(record.Name)) return failure(kControlInName);
  // Taken before open, because opening with ReadWrite creates a missing file and the check could
  // no longer tell.
  const bool existed = QFileInfo::exists(path);
  QFile file(path);
  // ReadWrite neither truncates an existing file nor creates its folder;
  // unbuffered, every write reports at once whether the disk took it.
  if (!file.open(QIODevice::ReadWrite | QIODevice::Unbuffered)) {
    return failure(file.errorString());
  }
  // The old size and first 18 bytes are kept so a failed write can put them back; a file shorter
  // than 18 bytes yields a shorter oldHead.
  const qint64 oldSize = file.size();
  const QByteArray oldHead = file.read(kCharacterFileBytes);
  const QByteArray bytes = EncodeCharacter(record);
  // Success needs all three: the seek to the start, all 18 bytes written and the flush.
  if (file.seek(0) && file.write(bytes) == bytes.size() && file.flush()) {
    return FileResult::Success();
  }
  const QString why = file.errorString();
  // A failed save leaves no new file behind and an old one as it was: the
  // old bytes fit where they were, and a longer file is cut back.
  if (!existed) {
    // The file was created by this open, so removing it returns the folder to how it was.
    file.remove();
  } else if (!file.seek(0) || file.write(oldHead) != oldHead.size() || !file.resize(oldSize)) {
    return failure(why + " The old file could not be restored: " + file.errorString());
  }
  return failure(why);
}

std::optional<CharacterRecord> ReadCharacterFile(const QString& path, QString* error) {
  const auto failure = [&](const QString& why) {
    if (error) *error = QString("The character file \"%1\" could not be read: %2").arg(path, why);
    return std::nullopt;
  };
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return failure(file.errorString());
  QString why;
  const std::optional<CharacterRecord> record =
      DecodeCharacter(file.read(kCharacterFileBytes), &why);
  if (!record) return failure(why);
  return record;
}

CharacterRecord CharacterFromWorkingCopy(const GameState& g) {
  return {g.CurSex,       g.CurName,         g.CurRace,     g.CurClass, g.CurStrength,
          g.CurDexterity, g.CurIntelligence, g.CurCharisma, g.CurMaxHP};
}

void PutCharacterIntoSlot(const CharacterRecord& record, PartyMember& slot) {
  slot.Sex = record.Sex;
  slot.Name = record.Name;
  slot.Race = record.Race;
  slot.Class = record.Class;
  slot.Strength = record.Strength;
  slot.Dexterity = record.Dexterity;
  slot.Intelligence = record.Intelligence;
  slot.Charisma = record.Charisma;
  slot.MaxHP = record.MaxHP;
}

FileResult CharacterFileWriter(const QString& path, const GameState& g) {
  return WriteCharacterFile(path, CharacterFromWorkingCopy(g));
}

FileResult CharacterFileWriter(const QString& path) {
  return CharacterFileWriter(path, Game());
}

FileResult CharacterFileReader(const QString& path, int k, GameState& g) {
  QString error;
  const std::optional<CharacterRecord> record = ReadCharacterFile(path, &error);
  if (!record) return FileResult::Failure(error);
  PutCharacterIntoSlot(*record, g.Member(k));
  return FileResult::Success();
}

FileResult CharacterFileReader(const QString& path, int k) {
  return CharacterFileReader(path, k, Game());
}

QString CharacterFilePath(const QString& name, const QString& gamePath) {
  // The CHARS part goes through JoinGamePath, while the file name is added after a forward slash;
  // for example, "Ann" gives the CHARS folder path followed by /Ann.CHA.
  return ui::JoinGamePath(gamePath, "\\CHARS") + '/' + name + ".CHA";
}

QString CharacterFilePath(const QString& name) {
  return CharacterFilePath(name, Game().GamePath);
}

}  // namespace qm
