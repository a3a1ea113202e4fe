/*
 * Checks the character file format and its file helpers. A record encodes to exactly 18 bytes: one
 * leading byte, ten name bytes in Latin-1 padded with 0, and seven value bytes, each clamped and
 * rounded into one byte. Writing replaces only the first 18 bytes of an existing file and never
 * creates a folder. On a full disk or in a read-only folder it fails with a message, leaving any
 * old file unchanged and no new one behind. The reader refuses short, missing or directory paths
 * and names holding control bytes without touching the game state, and CharacterFileReader fills
 * only the file's fields of the chosen party slot.
 */
#include "files/character_file.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "files/full_disk.h"
#include "state/game_state.h"
#include "support/qt_print.h"

namespace qm {
namespace {

// Each int is cut to one char, so values such as 0xF6 and 255 come out as single bytes.
QByteArray Bytes(std::initializer_list<int> values) {
  QByteArray bytes;
  for (int v : values) bytes.append(static_cast<char>(v));
  return bytes;
}

// EXPECT rather than ASSERT, because gtest's fatal assertions cannot be used in a function that
// returns a value. A failed open gives an empty array, so the later comparison fails as well.
QByteArray ReadAll(const QString& path) {
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
  return file.readAll();
}

// ASSERT is allowed here because the function returns void, but a failure returns only from this
// helper, not from the calling test.
void WriteBytes(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  ASSERT_EQ(file.write(bytes), bytes.size());
}

// A record, the exact 18 bytes it must encode to, and a label naming the case.
struct LayoutCase {
  const char* label;
  CharacterRecord record;
  QByteArray bytes;
};

// gtest prints a parameter through PrintTo, so failures show the label and not the raw record and
// bytes.
void PrintTo(const LayoutCase& c, std::ostream* os) {
  *os << c.label;
}

class CharacterLayout : public ::testing::TestWithParam<LayoutCase> {};

// A round trip through a real file: write the record, compare every byte, then read it back and
// compare the whole record.
TEST_P(CharacterLayout, WritesTheEighteenBytesAndReadsThemBack) {
  const LayoutCase& c = GetParam();
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath("X.CHA");
  ASSERT_TRUE(WriteCharacterFile(path, c.record).ok);
  EXPECT_EQ(ReadAll(path), c.bytes);
  QString error;
  const std::optional<CharacterRecord> back = ReadCharacterFile(path, &error);
  ASSERT_TRUE(back.has_value()) << error.toStdString();
  EXPECT_EQ(*back, c.record);
}

// The last argument names each instance after its label.
INSTANTIATE_TEST_SUITE_P(
    Table, CharacterLayout,
    ::testing::Values(
        // Three letters, a blank, two letters: six bytes of name, four 0 bytes.
        LayoutCase{"BlankInside",
                   {0, "abc de", 3, 5, 16, 12, 9, 14, 20},
                   Bytes({0, 'a', 'b', 'c', ' ', 'd', 'e', 0, 0, 0, 0, 3, 5, 16, 12, 9, 14, 20})},
        // Ten characters fill bytes 2 to 11 with no 0 byte.
        LayoutCase{"FullName",
                   {1, "Ariadne Ko", 12, 13, 22, 15, 22, 20, 50},
                   Bytes({1, 'A', 'r', 'i', 'a', 'd', 'n', 'e', ' ', 'K', 'o', 12, 13, 22, 15, 22,
                          20, 50})},
        LayoutCase{"OneLetter",
                   {0, "Z", 1, 1, 3, 3, 3, 3, 1},
                   Bytes({0, 'Z', 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 3, 3, 3, 3, 1})},
        LayoutCase{"EmptyName",
                   {1, "", 0, 0, 0, 0, 0, 0, 0},
                   Bytes({1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0})},
        // The whole byte range, and a Latin-1 letter as one byte.
        LayoutCase{
            "HighBytes",
            {255, QString::fromLatin1("J\xF6rg"), 200, 255, 128, 127, 0, 1, 255},
            Bytes({255, 'J', 0xF6, 'r', 'g', 0, 0, 0, 0, 0, 0, 200, 255, 128, 127, 0, 1, 255})}),
    [](const auto& info) { return std::string(info.param.label); });

// The file has 20 bytes before the write. Afterwards bytes 0 to 17 hold the encoding, bytes 18 and
// 19 still hold 7 and 9, and the size stays 20, so the write is done in place without truncating.
TEST(CharacterFile, OverwriteReplacesTheFirstEighteenBytesAndKeepsTheRest) {
  QTemporaryDir dir;
  const QString path = dir.filePath("Old.CHA");
  QByteArray old(20, 'x');
  old[18] = '\x07';
  old[19] = '\x09';
  WriteBytes(path, old);
  const CharacterRecord record{0, "Bo", 2, 3, 10, 11, 12, 13, 30};
  ASSERT_TRUE(WriteCharacterFile(path, record).ok);
  const QByteArray now = ReadAll(path);
  ASSERT_EQ(now.size(), 20);
  EXPECT_EQ(now.left(18), EncodeCharacter(record));
  EXPECT_EQ(now.mid(18), Bytes({7, 9}));
}

// Reading back gives exactly "Al", so no leftover letters of "Longername" run on after the shorter
// name.
TEST(CharacterFile, OverwriteOfALongerNameLeavesNoOldLetters) {
  QTemporaryDir dir;
  const QString path = dir.filePath("N.CHA");
  ASSERT_TRUE(WriteCharacterFile(path, {0, "Longername", 1, 1, 1, 1, 1, 1, 1}).ok);
  ASSERT_TRUE(WriteCharacterFile(path, {0, "Al", 1, 1, 1, 1, 1, 1, 1}).ok);
  EXPECT_EQ(ReadCharacterFile(path)->Name, "Al");
}

struct ClampCase {
  const char* label;
  CharacterRecord in;
  CharacterRecord out;
};

void PrintTo(const ClampCase& c, std::ostream* os) {
  *os << c.label;
}

class CharacterClamp : public ::testing::TestWithParam<ClampCase> {};

// Every record, however out of range, encodes to kCharacterFileBytes, and decoding shows what the
// encoder kept.
TEST_P(CharacterClamp, KeepsEveryValueInOneByteAndTheNameInTen) {
  const ClampCase& c = GetParam();
  const QByteArray bytes = EncodeCharacter(c.in);
  ASSERT_EQ(bytes.size(), kCharacterFileBytes);
  EXPECT_EQ(DecodeCharacter(bytes), c.out);
}

// Numbers are clamped to 0 to 255 and rounded to the nearest whole number, with halves going to
// even (12.5 to 12, 13.5 to 14, 254.5 to 254). NaN becomes 0, the name is cut to its first ten
// characters, and a character outside Latin-1 is written as '?'.
INSTANTIATE_TEST_SUITE_P(
    Table, CharacterClamp,
    ::testing::Values(
        ClampCase{"Above255", {0, "A", 1, 1, 1, 1, 1, 1, 9999}, {0, "A", 1, 1, 1, 1, 1, 1, 255}},
        ClampCase{"Negative", {-1, "A", 1, 1, -5, 1, 1, 1, -30}, {0, "A", 1, 1, 0, 1, 1, 1, 0}},
        ClampCase{"Fraction", {0, "A", 1, 1, 10.4, 1, 1, 1, 20.6}, {0, "A", 1, 1, 10, 1, 1, 1, 21}},
        ClampCase{"HalvesToEven",
                  {0, "A", 1, 1, 12.5, 13.5, 1, 1, 254.5},
                  {0, "A", 1, 1, 12, 14, 1, 1, 254}},
        ClampCase{
            "NotANumber", {0, "A", std::nan(""), 1, 1, 1, 1, 1, 1}, {0, "A", 0, 1, 1, 1, 1, 1, 1}},
        ClampCase{"LongName",
                  {0, "Bartholomew the Bold", 1, 1, 1, 1, 1, 1, 1},
                  {0, "Bartholome", 1, 1, 1, 1, 1, 1, 1}},
        ClampCase{"NotLatin1", {0, "Ω", 1, 1, 1, 1, 1, 1, 1}, {0, "?", 1, 1, 1, 1, 1, 1, 1}}),
    [](const auto& info) { return std::string(info.param.label); });

// Name bytes after the first 0 are ignored, while the seven values are still read from their fixed
// offsets, bytes 11 to 17.
TEST(CharacterFile, ReaderStopsTheNameAtTheFirstZeroAndReadsTheTailInPlace) {
  const QByteArray bytes =
      Bytes({1, 'A', 'b', 0, 'z', 'z', 'z', 'z', 'z', 'z', 'z', 9, 8, 7, 6, 5, 4, 3});
  const std::optional<CharacterRecord> record = DecodeCharacter(bytes);
  ASSERT_TRUE(record);
  EXPECT_EQ(*record, (CharacterRecord{1, "Ab", 9, 8, 7, 6, 5, 4, 3}));
}

// A 20-byte file is accepted and only its first 18 bytes are read, so 99 and 98 are ignored. The
// leading 7 and the value 200 are kept as they are, not checked against known codes.
TEST(CharacterFile, AnyEighteenBytesAreACharacterAndCodesAreKept) {
  QTemporaryDir dir;
  const QString path = dir.filePath("junk.bin");
  WriteBytes(path, Bytes({7, 'q', 0, 0, 0, 0, 0, 0, 0, 0, 0, 200, 0, 1, 2, 3, 4, 5, 99, 98}));
  const std::optional<CharacterRecord> record = ReadCharacterFile(path);
  ASSERT_TRUE(record);
  EXPECT_EQ(*record, (CharacterRecord{7, "q", 200, 0, 1, 2, 3, 4, 5}));
}

// A 17-byte file, a missing file and the folder itself each give no record and a message that
// begins with the path. For the short file, the message also gives both byte counts.
TEST(CharacterFile, ShortOrMissingFileIsRefusedWithAMessage) {
  QTemporaryDir dir;
  const QString shortPath = dir.filePath("Short.CHA");
  WriteBytes(shortPath, QByteArray(17, '\x01'));
  for (const QString& path : {shortPath, dir.filePath("Missing.CHA"), dir.path()}) {
    QString error;
    EXPECT_FALSE(ReadCharacterFile(path, &error).has_value()) << path.toStdString();
    EXPECT_TRUE(error.startsWith("The character file \"" + path + "\" could not be read: "))
        << error.toStdString();
  }
  QString error;
  ReadCharacterFile(shortPath, &error);
  EXPECT_TRUE(error.endsWith("it holds 17 bytes where a character file has 18."))
      << error.toStdString();
}

// Saving into a CHARS folder that does not exist fails with a message, and the folder is not
// created.
TEST(CharacterFile, WriterDoesNotCreateTheFolder) {
  QTemporaryDir dir;
  const QString path = dir.filePath("CHARS/A.CHA");
  const FileResult result = WriteCharacterFile(path, {0, "A", 1, 1, 1, 1, 1, 1, 1});
  EXPECT_FALSE(result.ok);
  EXPECT_TRUE(result.error.startsWith("The character could not be saved to \"" + path + "\""))
      << result.error.toStdString();
  EXPECT_FALSE(QDir(dir.filePath("CHARS")).exists());
}

// CharacterFilePath gives the base folder plus "/CHARS/<name>.CHA". The writer takes the Cur*
// working copy, and the reader fills only the file's nine fields of slot 3. HP, Weapon, Pack and
// Trainings keep their earlier values, and slot 2 and PartySize stay at their defaults.
TEST(CharacterFile, WriterTakesTheWorkingCopyAndReaderFillsOnlyTheNamedFieldsOfSlotK) {
  QTemporaryDir dir;
  GameState g;
  g.CurSex = 1;
  g.CurName = "Mira Vell";
  g.CurRace = 2;
  g.CurClass = 7;
  g.CurStrength = 11;
  g.CurDexterity = 17;
  g.CurIntelligence = 18;
  g.CurCharisma = 13;
  g.CurMaxHP = 24;
  g.CurHP = 5;  // not part of the file
  const QString path = CharacterFilePath(g.CurName, dir.path());
  EXPECT_EQ(path, dir.path() + "/CHARS/Mira Vell.CHA");
  // The folder has to exist first, since the writer does not create it.
  ASSERT_TRUE(QDir(dir.path()).mkdir("CHARS"));
  ASSERT_TRUE(CharacterFileWriter(path, g).ok);

  GameState h;
  PartyMember& slot = h.Member(3);
  slot.HP = 9;
  slot.Weapon = 7.7;
  slot.Pack(2) = 4.1;
  slot.Trainings = 2;
  ASSERT_TRUE(CharacterFileReader(path, 3, h).ok);
  PartyMember expected;
  expected.Sex = 1;
  expected.Name = "Mira Vell";
  expected.Race = 2;
  expected.Class = 7;
  expected.Strength = 11;
  expected.Dexterity = 17;
  expected.Intelligence = 18;
  expected.Charisma = 13;
  expected.MaxHP = 24;
  expected.HP = 9;
  expected.Weapon = 7.7;
  expected.Pack(2) = 4.1;
  expected.Trainings = 2;
  EXPECT_EQ(h.Member(3), expected);
  EXPECT_EQ(h.Member(2), PartyMember{});
  EXPECT_EQ(h.PartySize, 0);
}

// A shared record for the full-disk and read-only tests.
const CharacterRecord kBo{0, "Bo", 2, 3, 10, 11, 12, 13, 30};

// The writer on a full disk, in place over an existing file and for a new one.
struct FullDiskCase {
  const char* label;
  QByteArray old;  // empty: no file yet
  // Passed to FullDisk. The cases use 0 and 10, both below the 18 bytes a record needs.
  rlim_t room;
};

void PrintTo(const FullDiskCase& c, std::ostream* os) {
  *os << c.label;
}

class CharacterFullDisk : public ::testing::TestWithParam<FullDiskCase> {};

// Whatever was there before, a write that cannot fit fails with a message. It leaves any old file
// byte for byte, and the folder ends up holding nothing but that old file, or nothing at all.
TEST_P(CharacterFullDisk, KeepsTheOldFileByteForByteAndLeavesNoNewOne) {
  const FullDiskCase& c = GetParam();
  QTemporaryDir dir;
  const QString path = dir.filePath("Bo.CHA");
  // isNull and not isEmpty, because QByteArray() means no file while QByteArray("") is an empty
  // file that must still exist afterwards.
  if (!c.old.isNull()) WriteBytes(path, c.old);
  FileResult result;
  bool limited = false;
  {
    // The block limits the FullDisk object's lifetime to this one write.
    qmtest::FullDisk disk(c.room);
    limited = disk.active();
    result = WriteCharacterFile(path, kBo);
  }
  // The test fails if the limit never took effect, since the write could then have succeeded.
  ASSERT_TRUE(limited);
  EXPECT_FALSE(result.ok);
  EXPECT_TRUE(result.error.startsWith("The character could not be saved to"))
      << result.error.toStdString();
  if (c.old.isNull()) {
    EXPECT_TRUE(qmtest::FilesIn(dir.path()).isEmpty());
  } else {
    EXPECT_EQ(ReadAll(path), c.old);
    EXPECT_EQ(qmtest::FilesIn(dir.path()), QStringList{"Bo.CHA"});
  }
}

// Covers no file, an empty file, a file longer than 18 bytes and a shorter one, with room of 0 or
// 10.
INSTANTIATE_TEST_SUITE_P(Table, CharacterFullDisk,
                         ::testing::Values(FullDiskCase{"NewFile", QByteArray(), 0},
                                           FullDiskCase{"NewFileWithRoomForTen", QByteArray(), 10},
                                           FullDiskCase{"LongerFile", QByteArray(24, 'x'), 0},
                                           FullDiskCase{"ShortFileWithRoomForTen",
                                                        QByteArray(5, 'y'), 10},
                                           FullDiskCase{"EmptyFile", QByteArray(""), 0}),
                         [](const auto& info) { return std::string(info.param.label); });

// The parent folder stays writable but CHARS is made read-only. Neither a new file nor an
// overwrite of Old.CHA may succeed, and Old.CHA keeps its 20 bytes.
TEST(CharacterFile, AReadOnlyFolderTakesNoNewFileAndReportsTheFailure) {
  QTemporaryDir dir;
  ASSERT_TRUE(QDir(dir.path()).mkdir("CHARS"));
  const QString chars = dir.filePath("CHARS");
  WriteBytes(chars + "/Old.CHA", QByteArray(20, 'o'));
  ASSERT_TRUE(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner |
                                                    QFile::ExeOwner | QFile::ReadOther |
                                                    QFile::ExeOther));
  ASSERT_TRUE(QFile::setPermissions(
      chars, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther));
  // The two results are packed into one number, 1 for the new file and 2 for the overwrite, so a
  // value of 0 means both writes failed.
  const int saved = qmtest::WithoutRoot([&] {
    return int(WriteCharacterFile(chars + "/Bo.CHA", kBo).ok) +
           2 * int(WriteCharacterFile(chars + "/Old.CHA", kBo).ok);
  });
  // Write permission is restored so that QTemporaryDir can remove the folder's contents when the
  // test ends.
  QFile::setPermissions(chars, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  EXPECT_EQ(saved, 0);
  EXPECT_EQ(qmtest::FilesIn(chars), QStringList{"Old.CHA"});
  EXPECT_EQ(ReadAll(chars + "/Old.CHA"), QByteArray(20, 'o'));
}

// Names with a control byte are refused by the reader (with a message, the
// slot untouched) and by the writer (no file); every other name goes both ways.
struct CharacterNameCase {
  const char* label;
  QByteArray name;  // the bytes of the name field before its 0 bytes
  bool kept;
};

void PrintTo(const CharacterNameCase& c, std::ostream* os) {
  *os << c.label;
}

class CharacterNames : public ::testing::TestWithParam<CharacterNameCase> {};

// The same name goes through the reader, from a hand-made file, and through the writer, from a
// record, and both must accept it or both refuse it.
TEST_P(CharacterNames, ReaderAndWriterAgree) {
  const CharacterNameCase& c = GetParam();
  QTemporaryDir dir;
  // An 18-byte template with a blank name field, into which the case's bytes are laid from offset
  // 1.
  QByteArray bytes = Bytes({1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4, 5, 16, 12, 9, 14, 20});
  // Replacing c.name.size() bytes with c.name keeps the array at 18 bytes.
  bytes.replace(1, c.name.size(), c.name);
  const QString path = dir.filePath("N.CHA");
  WriteBytes(path, bytes);

  GameState g;
  g.Member(2).Name = "Keep";
  // A copy taken to show that a refused read leaves the whole game state unchanged.
  const GameState before = g;
  const FileResult read = CharacterFileReader(path, 2, g);
  EXPECT_EQ(read.ok, c.kept) << read.error.toStdString();
  if (read.ok) {
    // The name is compared as Latin-1, one character per byte.
    EXPECT_EQ(g.Member(2).Name, QString::fromLatin1(c.name));
  } else {
    EXPECT_TRUE(g == before);
    EXPECT_TRUE(read.error.contains("name")) << read.error.toStdString();
  }

  const CharacterRecord record{1, QString::fromLatin1(c.name), 4, 5, 16, 12, 9, 14, 20};
  const QString written = dir.filePath("W.CHA");
  const FileResult write = WriteCharacterFile(written, record);
  EXPECT_EQ(write.ok, c.kept) << write.error.toStdString();
  if (write.ok) {
    // An accepted name must encode to the same bytes as the hand-made file.
    EXPECT_EQ(ReadAll(written), bytes);
  } else {
    EXPECT_FALSE(QFile::exists(written));
  }
}

// Bytes below 0x20 and DEL (0x7f) are refused anywhere in the name, including the tenth byte,
// while spaces and high Latin-1 bytes such as 0xF6 and 0xFF are kept.
INSTANTIATE_TEST_SUITE_P(Table, CharacterNames,
                         ::testing::Values(CharacterNameCase{"Plain", "Mira Vell", true},
                                           CharacterNameCase{"Blank", "   ", true},
                                           CharacterNameCase{"TenLetters", "Abcdefghij", true},
                                           CharacterNameCase{"Latin1", "J\xF6rg\xFF", true},
                                           CharacterNameCase{"CR", "Ann\rBell", false},
                                           CharacterNameCase{"LF", "Ann\nBell", false},
                                           CharacterNameCase{"TAB", "Ann\tBell", false},
                                           CharacterNameCase{"One", "\x01", false},
                                           CharacterNameCase{"Escape", "A\x1b", false},
                                           CharacterNameCase{"DEL", "Ann\x7f", false},
                                           CharacterNameCase{"LastByte", "Abcdefghi\x1f", false}),
                         [](const auto& info) { return std::string(info.param.label); });

// A 10-byte file is refused with a message, and the game state, slot 1 included, still compares
// equal to the copy taken before.
TEST(CharacterFile, ReaderLeavesTheSlotAloneWhenTheFileIsShort) {
  QTemporaryDir dir;
  const QString path = dir.filePath("S.CHA");
  WriteBytes(path, QByteArray(10, '\x05'));
  GameState g;
  g.Member(1).Name = "Keep";
  g.Member(1).MaxHP = 33;
  const GameState before = g;
  const FileResult result = CharacterFileReader(path, 1, g);
  EXPECT_FALSE(result.ok);
  EXPECT_FALSE(result.error.isEmpty());
  EXPECT_EQ(g, before);
}

}  // namespace
}  // namespace qm
