/*
 * Tests the saved-game file, a CR LF text file of 152 lines with one state field per line, as qm's
 * reader and writer handle it. The expected line order is built here from field names and matched
 * against the FieldRef accessors from AllGameStateFields, so the file layout is checked
 * independently of the code under test. The tests cover round trips, the text form of numbers
 * under any C locale, what the reader tolerates (LF lines, a missing last line end, blanks around
 * numbers, empty number lines) and what it refuses without touching the state. Failed writes, on a
 * full disk through FullDisk and in a read-only folder through WithoutRoot, must keep the old file
 * and leave no stray file behind. The remaining tests cover which names a name line may hold and
 * how a typed name becomes a save path.
 */
#include "files/saved_game.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <clocale>
#include <map>
#include <string>

#include "files/full_disk.h"
#include "state/services.h"
#include "state/state_test_fields.h"
#include "support/file_helpers.h"

namespace {

using qm::GameState;

// The field on each line of a saved game, by its game name, in file order.
std::vector<std::string> ExpectedLineNames() {
  // 16 party-wide lines come first, then 30 pack items, six blocks of 17 member fields and 4
  // trailing quest lines: 16 + 30 + 102 + 4 = 152.
  std::vector<std::string> names = {
      "TownNumber",     "StoryEvent",    "PartySize",    "WizardQuest",
      "WellQuest",      "SardonisQuest", "ReznickDeal",  "MainQuestStage",
      "SaletesVisited", "HarpQuest",     "HarpistFreed", "SlavesFreed",
      "SpareFlag",      "BreakinArmed",  "CaveRaining",  "PartyGold"};
  for (int k = 1; k <= 6; ++k) {
    for (int j = 1; j <= 5; ++j) {
      names.push_back("Member" + std::to_string(k) + "Item" + std::to_string(j));
    }
  }
  const char* block[] = {"Race",      "Sex",         "Class",        "Name",
                         "Strength",  "Dexterity",   "Intelligence", "Charisma",
                         "MaxHP",     "HP",          "Armor",        "Weapon",
                         "Trainings", "SpecialUses", "SpellPoints",  "MaxSpellPoints",
                         "Spare"};
  for (int k = 1; k <= 6; ++k) {
    for (const char* field : block) names.push_back("Member" + std::to_string(k) + field);
  }
  for (const char* tail : {"RudenessCount", "GrainQuest", "OgreQuest", "RedMageQuest"}) {
    names.push_back(tail);
  }
  return names;
}

std::map<std::string, qmtest::FieldRef> FieldsByName() {
  std::map<std::string, qmtest::FieldRef> byName;
  // Each field is keyed by its game name, so a missing name makes the later byName.at calls throw
  // and the test fail.
  for (auto& f : qmtest::AllGameStateFields()) byName[f.name] = f;
  return byName;
}

// A state whose fields all differ, with the two range-checked items valid.
GameState DistinctState(int seed) {
  // Only seed varies; the two extra arguments are derived from it so that every seed still gives a
  // state the reader accepts.
  return qmtest::LoadableDistinctState(seed, seed % 7, 10 + seed);
}

using qmtest::ReadAll;
using qmtest::WriteBytes;

// The lines of a file written by the game, CR LF checked.
QStringList SavedLines(const QString& path) {
  const QByteArray bytes = ReadAll(path);
  // The last line must end in CR LF too, which leaves an empty piece after the final split;
  // removeLast drops only that piece.
  EXPECT_TRUE(bytes.endsWith("\r\n"));
  QStringList lines = QString::fromUtf8(bytes).split("\r\n");
  lines.removeLast();
  // A bare LF left inside a piece means that line ended in LF alone rather than CR LF.
  for (const QString& line : lines) EXPECT_FALSE(line.contains('\n'));
  return lines;
}

class SavedGameTest : public testing::Test {
 protected:
  // QTemporaryDir removes its folder when the fixture is destroyed, so each test starts with an
  // empty folder.
  void SetUp() override { ASSERT_TRUE(dir.isValid()); }
  QString File(const char* name) const { return dir.filePath(name); }
  QTemporaryDir dir;
};

TEST(SavedGameLines, FollowTheFileOrder) {
  const auto expected = ExpectedLineNames();
  ASSERT_EQ(expected.size(), 152u);
  auto byName = FieldsByName();
  GameState g;
  // Each entry of SavedGameLines names one field, and exactly one of SavedText and SavedNumber
  // gives a pointer for it; the other gives nullptr.
  const auto& lines = qm::SavedGameLines();
  for (int i = 0; i < 152; ++i) {
    const auto& want = byName.at(expected[i]);
    // A FieldRef carries either a text accessor or a number accessor, and the set one decides the
    // line's kind.
    if (want.text) {
      EXPECT_EQ(qm::SavedText(g, lines[i]), want.text(g)) << "line " << i + 1;
      EXPECT_EQ(qm::SavedNumber(g, lines[i]), nullptr) << "line " << i + 1;
    } else {
      EXPECT_EQ(qm::SavedNumber(g, lines[i]), want.number(g)) << "line " << i + 1;
      EXPECT_EQ(qm::SavedText(g, lines[i]), nullptr) << "line " << i + 1;
    }
  }
}

TEST_F(SavedGameTest, WritesEveryItemOnItsLine) {
  const GameState g = DistinctState(1);
  ASSERT_TRUE(qm::WriteSavedGameFile(File("A.GAM"), g).ok);
  const QStringList lines = SavedLines(File("A.GAM"));
  ASSERT_EQ(lines.size(), 152);
  const auto expected = ExpectedLineNames();
  auto byName = FieldsByName();
  // The FieldRef accessors take a non-const GameState, so a copy is read instead of the const g.
  GameState copy = g;
  for (int i = 0; i < 152; ++i) {
    const auto& f = byName.at(expected[i]);
    // Number lines are compared with FormatSavedNumber's own text, so this test checks placement
    // while the SavedNumbers tests check the number format.
    const QString want = f.text ? *f.text(copy) : *qm::FormatSavedNumber(*f.number(copy));
    EXPECT_EQ(lines[i], want) << "line " << i + 1 << " " << expected[i];
  }
}

TEST_F(SavedGameTest, TheStartUpStateWritesZerosAndSixEmptyNames) {
  GameState g;
  qmtest::FillDistinct(g, 2);
  // Names are emptied before the reset, so the six name lines come out empty whether or not
  // ResetGameState clears names.
  for (int k = 1; k <= 6; ++k) g.Member(k).Name.clear();
  qm::ResetGameState(g);
  ASSERT_TRUE(qm::WriteSavedGameFile(File("START.GAM"), g).ok);
  const QStringList lines = SavedLines(File("START.GAM"));
  ASSERT_EQ(lines.size(), 152);
  for (int i = 1; i <= 152; ++i) {
    // These are the Name lines of the six member blocks; every other line holds a number written
    // as "0".
    const bool nameLine = i == 50 || i == 67 || i == 84 || i == 101 || i == 118 || i == 135;
    EXPECT_EQ(lines[i - 1], nameLine ? "" : "0") << "line " << i;
  }
}

TEST_F(SavedGameTest, ALoadRestoresTheSavedItemsAndNothingElse) {
  const GameState saved = DistinctState(1);
  ASSERT_TRUE(qm::WriteSavedGameFile(File("A.GAM"), saved).ok);
  // A different seed makes every field differ from the saved state, so each field shows whether it
  // came from the file or was left as it was.
  GameState g = DistinctState(2);
  const GameState before = g;
  const qm::FileResult result = qm::ReadSavedGameFile(File("A.GAM"), g);
  ASSERT_TRUE(result.ok) << result.error.toStdString();
  std::set<std::string> savedNames;
  for (const auto& n : ExpectedLineNames()) savedNames.insert(n);
  GameState s = saved;
  GameState b = before;
  int restored = 0;
  for (const auto& f : qmtest::AllGameStateFields()) {
    const bool isSaved = savedNames.count(f.name) > 0;
    restored += isSaved;
    // A field that has a line must equal the saved state; any other field must keep its value from
    // before the load.
    const GameState& source = isSaved ? s : b;
    if (f.number) {
      EXPECT_EQ(*f.number(g), *f.number(const_cast<GameState&>(source))) << f.name;
    } else {
      EXPECT_EQ(*f.text(g), *f.text(const_cast<GameState&>(source))) << f.name;
    }
  }
  // All 152 line names must match a field, or a file line would have no field to restore.
  EXPECT_EQ(restored, 152);
  // Two fields that have no line are checked directly, so they stay checked even if the field
  // tables change.
  EXPECT_EQ(g.ChickenFlight, before.ChickenFlight);
  EXPECT_EQ(g.BorckCampOutcome, before.BorckCampOutcome);
}

TEST_F(SavedGameTest, ItemCodesAndLargeNumbersSurviveExactly) {
  const double codes[] = {7.1,  7.91, 10.1, 7.94, 5.3, 3.1, 4.4, 8.1, 7.3, 6.6,
                          5.6,  90,   7.7,  6.4,  7.2, 7.6, 5.5, 6.5, 3,   0.1,
                          7.92, 7.93, 4.2,  1.9,  2.3, 9.9, 7.8, 7.4, 6.1, 0.7};
  GameState g;
  g.PartySize = 6;
  g.PartyGold = 1234567;
  int i = 0;
  for (int k = 1; k <= 6; ++k) {
    for (int j = 1; j <= 5; ++j) g.Member(k).Pack(j) = codes[i++];
    g.Member(k).Weapon = 7.91;
    g.Member(k).Armor = 5.3;
  }
  g.Member(1).Name = "Tobin Carrow";
  // A blank name and one padded with blanks must come back byte for byte; name lines are not
  // trimmed the way number lines are.
  g.Member(2).Name = "   ";
  g.Member(3).Name = " M Brask ";
  ASSERT_TRUE(qm::WriteSavedGameFile(File("C.GAM"), g).ok);
  const QStringList lines = SavedLines(File("C.GAM"));
  EXPECT_EQ(lines[15], "1234567");
  EXPECT_EQ(lines[16], "7.1");
  EXPECT_EQ(lines[17], "7.91");
  EXPECT_EQ(lines[18], "10.1");
  GameState back;
  ASSERT_TRUE(qm::ReadSavedGameFile(File("C.GAM"), back).ok);
  EXPECT_TRUE(back == g);
  // Pack(2) of member 1 is codes[1], which has no exact binary form, so the == check shows its
  // text reads back to the same double.
  EXPECT_EQ(back.Member(1).Pack(2), 7.91);
  EXPECT_EQ(back.Member(2).Name, "   ");
  EXPECT_EQ(back.Member(3).Name, " M Brask ");
}

struct NumberCase {
  double value;
  const char* text;
};

// -0.0 is written as "0" and reads back as 0, which == counts as equal to -0.0; 1e-7 and 1e6 must
// appear without an exponent, since the reader refuses "1e5".
const NumberCase kNumberCases[] = {
    {0, "0"},       {-0.0, "0"},         {55, "55"}, {1000, "1000"}, {1234567, "1234567"},
    {7.91, "7.91"}, {10.1, "10.1"},      {-3, "-3"}, {0.1, "0.1"},   {1e6, "1000000"},
    {2.5, "2.5"},   {1e-7, "0.0000001"},
};

void ExpectNumberForms() {
  for (const auto& c : kNumberCases) {
    EXPECT_EQ(qm::FormatSavedNumber(c.value), QString(c.text)) << c.text;
    const auto back = qm::ParseSavedNumber(c.text);
    ASSERT_TRUE(back.has_value()) << c.text;
    EXPECT_EQ(*back, c.value) << c.text;
  }
  EXPECT_EQ(qm::ParseSavedNumber("7.91"), 7.91);
}

TEST(SavedNumbers, ShortestPlainDecimal) {
  ExpectNumberForms();
}

TEST(SavedNumbers, SameUnderACommaDecimalLocale) {
  // setlocale returns a pointer into storage a later call may overwrite, so the old name is copied
  // into a string first.
  const std::string old = std::setlocale(LC_NUMERIC, nullptr);
  if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8")) GTEST_SKIP() << "de_DE.UTF-8 not installed";
  ExpectNumberForms();
  QTemporaryDir dir;
  GameState g;
  g.Member(4).Pack(3) = 7.91;
  g.Member(4).Weapon = 10.1;
  g.PartyGold = 2.5;
  ASSERT_TRUE(qm::WriteSavedGameFile(dir.filePath("L.GAM"), g).ok);
  GameState back;
  ASSERT_TRUE(qm::ReadSavedGameFile(dir.filePath("L.GAM"), back).ok);
  // The locale goes back to the saved one before the remaining checks.
  std::setlocale(LC_NUMERIC, old.c_str());
  EXPECT_TRUE(back == g);
  EXPECT_TRUE(ReadAll(dir.filePath("L.GAM")).contains("\r\n2.5\r\n"));
}

TEST(SavedNumbers, NonFiniteValuesHaveNoText) {
  // Infinity and NaN give an empty result, and a save of such a value fails (see
  // AFailedSaveIsReportedAndKeepsTheOldFile).
  EXPECT_FALSE(qm::FormatSavedNumber(std::numeric_limits<double>::infinity()));
  EXPECT_FALSE(qm::FormatSavedNumber(std::numeric_limits<double>::quiet_NaN()));
}

TEST(SavedNumbers, ReaderForms) {
  // Empty or blank text reads as 0, and blanks or tabs around a number are allowed; a sign of +,
  // an exponent, hex, inf, nan or a comma are refused, while "5." and ".5" are accepted.
  const std::pair<const char*, std::optional<double>> cases[] = {
      {"", 0.0},    {"   ", 0.0},  {" 55 ", 55.0}, {"\t7.91\t", 7.91}, {"-3", -3.0}, {"abc", {}},
      {"1,5", {}},  {"7.91x", {}}, {"1 2", {}},    {"inf", {}},        {"nan", {}},  {"1e5", {}},
      {"0x10", {}}, {"+5", {}},    {"5.", 5.0},    {".5", 0.5},
  };
  for (const auto& [text, want] : cases) {
    EXPECT_EQ(qm::ParseSavedNumber(text), want) << '"' << text << '"';
  }
}

// Turns the game's own file into other line forms.
TEST_F(SavedGameTest, ReadsLfLinesAndAMissingFinalLineEnd) {
  GameState g = DistinctState(3);
  ASSERT_TRUE(qm::WriteSavedGameFile(File("A.GAM"), g).ok);
  const QByteArray crlf = ReadAll(File("A.GAM"));
  QByteArray lf = crlf;
  lf.replace("\r\n", "\n");
  // LF lines, CR LF without the final line end, and LF without the final line end; chopped(1)
  // drops only the last '\n'.
  const QByteArray variants[] = {lf, crlf.chopped(2), lf.chopped(1)};
  for (const QByteArray& bytes : variants) {
    WriteBytes(File("B.GAM"), bytes);
    GameState back;
    const qm::FileResult r = qm::ReadSavedGameFile(File("B.GAM"), back);
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    // Only the saved items are compared, because back starts as a default state and the fields
    // outside the file differ from g's.
    EXPECT_TRUE(qm::CaptureSavedGame(back).numbers == qm::CaptureSavedGame(g).numbers);
    EXPECT_TRUE(qm::CaptureSavedGame(back).texts == qm::CaptureSavedGame(g).texts);
  }
}

TEST_F(SavedGameTest, BlanksAroundNumbersAndEmptyNumberLinesRead) {
  QStringList lines;
  // Every line starts empty; for number lines that must read as 0, as StoryEvent shows against
  // FillDistinct's nonzero value.
  for (int i = 1; i <= 152; ++i) lines << "";
  lines[0] = " 4 ";
  lines[2] = "2\t";
  lines[15] = "  300";
  lines[49] = "  Tobin Carrow  ";
  WriteBytes(File("A.GAM"), lines.join("\r\n").toUtf8() + "\r\n");
  GameState g;
  qmtest::FillDistinct(g, 5);
  ASSERT_TRUE(qm::ReadSavedGameFile(File("A.GAM"), g).ok);
  EXPECT_EQ(g.TownNumber, 4);
  EXPECT_EQ(g.PartySize, 2);
  EXPECT_EQ(g.PartyGold, 300);
  EXPECT_EQ(g.StoryEvent, 0);
  EXPECT_EQ(g.Member(1).Name, "  Tobin Carrow  ");
  // Member 2's name line is empty and replaces the name FillDistinct gave.
  EXPECT_EQ(g.Member(2).Name, "");
}

struct BadFile {
  const char* what;
  std::function<QByteArray(QStringList)> make;  // from the good file's lines
};

TEST_F(SavedGameTest, ABadFileChangesNothingAndSaysWhy) {
  GameState good = DistinctState(4);
  ASSERT_TRUE(qm::WriteSavedGameFile(File("GOOD.GAM"), good).ok);
  QStringList goodLines = SavedLines(File("GOOD.GAM"));
  // join adds the final CR LF, so each bad file differs from the good one only in what the case
  // changes.
  const auto join = [](const QStringList& l) { return l.join("\r\n").toUtf8() + "\r\n"; };
  const auto with = [join](int line, const char* text) {
    return [=](QStringList l) {
      l[line - 1] = text;
      return join(l);
    };
  };
  const BadFile cases[] = {
      {"151 lines",
       [join](QStringList l) {
         l.removeLast();
         return join(l);
       }},
      {"153 lines",
       [join](QStringList l) {
         l << "0";
         return join(l);
       }},
      {"153 lines with an empty last line",
       [join](QStringList l) {
         // An empty line after the last line end still counts as a line, unlike a missing final
         // line end, which the reader allows.
         l << "";
         return join(l);
       }},
      {"abc where a number belongs", with(3, "abc")},
      {"comma decimal in a pack slot", with(20, "7,91")},
      {"number then garbage", with(152, "1 x")},
      {"PartySize 9", with(3, "9")},
      {"PartySize 7", with(3, "7")},
      {"PartySize -1", with(3, "-1")},
      {"PartySize 2.5", with(3, "2.5")},
      {"TownNumber 17", with(1, "17")},
      {"TownNumber -1", with(1, "-1")},
      {"TownNumber 3.5", with(1, "3.5")},
      {"empty file", [](QStringList) { return QByteArray(); }},
      {"one empty line", [](QStringList) { return QByteArray("\r\n"); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    WriteBytes(File("BAD.GAM"), c.make(goodLines));
    GameState g = DistinctState(5);
    const GameState before = g;
    const qm::FileResult r = qm::ReadSavedGameFile(File("BAD.GAM"), g);
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.error.isEmpty());
    // A refused file must leave every field untouched, not just the ones before the faulty line.
    EXPECT_TRUE(g == before);
    // TryReadSavedGame reports the same refusal without a state to write into.
    EXPECT_FALSE(qm::TryReadSavedGame(File("BAD.GAM")).result.ok);
  }
}

TEST_F(SavedGameTest, AMissingFileChangesNothing) {
  GameState g = DistinctState(5);
  const GameState before = g;
  const qm::FileResult r = qm::ReadSavedGameFile(File("NONE.GAM"), g);
  EXPECT_FALSE(r.ok);
  EXPECT_TRUE(r.error.contains(File("NONE.GAM"))) << r.error.toStdString();
  EXPECT_TRUE(g == before);
  // A folder at the path is refused as well, and the state still keeps its values.
  EXPECT_FALSE(qm::ReadSavedGameFile(dir.path(), g).ok);  // a folder, not a file
  EXPECT_TRUE(g == before);
}

TEST_F(SavedGameTest, ErrorTextsNameTheFault) {
  QStringList lines;
  for (int i = 1; i <= 152; ++i) lines << "0";
  lines[2] = "9";
  WriteBytes(File("A.GAM"), lines.join("\r\n").toUtf8());
  EXPECT_EQ(qm::TryReadSavedGame(File("A.GAM")).result.error,
            QString("The saved game \"%1\" cannot be loaded: the party size on line 3 is 9, not "
                    "a number from 0 to 6.")
                .arg(File("A.GAM")));
  // With the last line gone the count check fails, and its message reports 151 lines against the
  // expected 152.
  lines.removeLast();
  WriteBytes(File("A.GAM"), lines.join("\r\n").toUtf8());
  EXPECT_EQ(qm::TryReadSavedGame(File("A.GAM")).result.error,
            QString("The saved game \"%1\" cannot be loaded: it has 151 lines where a saved game "
                    "has 152.")
                .arg(File("A.GAM")));
}

TEST_F(SavedGameTest, AFailedSaveIsReportedAndKeepsTheOldFile) {
  GameState g = DistinctState(1);
  ASSERT_TRUE(qm::WriteSavedGameFile(File("A.GAM"), g).ok);
  const QByteArray old = ReadAll(File("A.GAM"));

  GameState unsavable = g;
  // Infinity has no text form, so the save fails before anything replaces A.GAM.
  unsavable.PartyGold = std::numeric_limits<double>::infinity();
  qm::FileResult r = qm::WriteSavedGameFile(File("A.GAM"), unsavable);
  EXPECT_FALSE(r.ok);
  EXPECT_FALSE(r.error.isEmpty());
  EXPECT_EQ(ReadAll(File("A.GAM")), old);

  unsavable = g;
  // A CR LF inside a name would split the file into more lines, so the writer refuses it.
  unsavable.Member(2).Name = "Two\r\nLines";
  EXPECT_FALSE(qm::WriteSavedGameFile(File("A.GAM"), unsavable).ok);
  EXPECT_EQ(ReadAll(File("A.GAM")), old);

  r = qm::WriteSavedGameFile(dir.filePath("NO_SUCH_FOLDER/A.GAM"), g);
  EXPECT_FALSE(r.ok);
  EXPECT_TRUE(r.error.startsWith("The game could not be saved to")) << r.error.toStdString();
  EXPECT_FALSE(QFile::exists(dir.filePath("NO_SUCH_FOLDER/A.GAM")));

  // A folder already standing at the target path must make the save fail.
  ASSERT_TRUE(QDir(dir.path()).mkdir("ADIR.GAM"));
  EXPECT_FALSE(qm::WriteSavedGameFile(File("ADIR.GAM"), g).ok);
}

TEST_F(SavedGameTest, ASaveReplacesTheOldFile) {
  ASSERT_TRUE(qm::WriteSavedGameFile(File("A.GAM"), DistinctState(1)).ok);
  const GameState second = DistinctState(2);
  ASSERT_TRUE(qm::WriteSavedGameFile(File("A.GAM"), second).ok);
  GameState back;
  ASSERT_TRUE(qm::ReadSavedGameFile(File("A.GAM"), back).ok);
  EXPECT_EQ(back.PartyGold, second.PartyGold);
  // No temporary file may be left next to the save after a successful replacement.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"A.GAM"});
}

TEST_F(SavedGameTest, AFullDiskKeepsTheOldSaveByteForByteAndReportsTheFailure) {
  ASSERT_TRUE(qm::WriteSavedGameFile(File("A.GAM"), DistinctState(1)).ok);
  const QByteArray old = ReadAll(File("A.GAM"));
  const GameState later = DistinctState(2);
  // No room at all, room for a few lines, room for all but the last byte.
  for (const rlim_t room : {rlim_t{0}, rlim_t{100}, rlim_t(old.size() - 1)}) {
    SCOPED_TRACE(room);
    qm::FileResult result;
    bool limited = false;
    {
      qmtest::FullDisk disk(room);
      limited = disk.active();
      result = qm::WriteSavedGameFile(File("A.GAM"), later);
    }
    // A limit that could not be set would let the save succeed and make the later checks
    // meaningless.
    ASSERT_TRUE(limited);
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.error.startsWith("The game could not be saved to"))
        << result.error.toStdString();
    EXPECT_EQ(ReadAll(File("A.GAM")), old);
    // FilesIn also lists hidden files, so a leftover temporary file from the failed write would
    // show up here.
    EXPECT_EQ(qmtest::FilesIn(dir.path()), QStringList{"A.GAM"});
  }
}

TEST_F(SavedGameTest, AFullDiskLeavesNoNewSaveBehind) {
  qm::FileResult result;
  {
    // The default room is 0, so no byte of the new file can be written.
    qmtest::FullDisk disk;
    result = qm::WriteSavedGameFile(File("NEW.GAM"), DistinctState(1));
  }
  EXPECT_FALSE(result.ok);
  EXPECT_TRUE(qmtest::FilesIn(dir.path()).isEmpty())
      << qmtest::FilesIn(dir.path()).join(' ').toStdString();
}

TEST_F(SavedGameTest, AReadOnlyFolderKeepsTheOldSaveAndReportsTheFailure) {
  ASSERT_TRUE(QDir(dir.path()).mkdir("SAVE"));
  ASSERT_TRUE(qm::WriteSavedGameFile(File("SAVE/A.GAM"), DistinctState(1)).ok);
  const QByteArray old = ReadAll(File("SAVE/A.GAM"));
  // The outer folder keeps owner write access so the test can restore permissions; SAVE loses all
  // write access.
  ASSERT_TRUE(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner |
                                                    QFile::ExeOwner | QFile::ReadOther |
                                                    QFile::ExeOther));
  ASSERT_TRUE(QFile::setPermissions(
      File("SAVE"), QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther));
  const QString path = File("SAVE/A.GAM");
  const GameState later = DistinctState(2);
  // Root ignores folder permissions, so the save runs as an unprivileged child; its exit code is
  // the bool ok, and 0 means the save failed.
  const int saved = qmtest::WithoutRoot([&] { return qm::WriteSavedGameFile(path, later).ok; });
  // Write access goes back so QTemporaryDir can remove SAVE and its file.
  QFile::setPermissions(File("SAVE"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  EXPECT_EQ(saved, 0);
  EXPECT_EQ(ReadAll(path), old);
  EXPECT_EQ(qmtest::FilesIn(File("SAVE")), QStringList{"A.GAM"});
}

// Which name lines a saved game holds: the reader takes exactly the names the
// writer writes, and writes each back as it read it.
struct NameCase {
  const char* label;
  QString name;
  bool kept;
};

// gtest prints a parameter through PrintTo, so failure messages show the case label instead of the
// raw struct.
void PrintTo(const NameCase& c, std::ostream* os) {
  *os << c.label;
}

class SavedGameNames : public ::testing::TestWithParam<NameCase> {};

TEST_P(SavedGameNames, ReaderAndWriterAgree) {
  const NameCase& c = GetParam();
  QTemporaryDir dir;
  const QString good = dir.filePath("GOOD.GAM");
  ASSERT_TRUE(qm::WriteSavedGameFile(good, DistinctState(1)).ok);
  QList<QByteArray> lines = ReadAll(good).split('\n');
  lines[66] = c.name.toUtf8() + "\r";  // member 2's name
  const QByteArray file = lines.join('\n');
  WriteBytes(dir.filePath("NAME.GAM"), file);

  GameState g = DistinctState(3);
  const GameState before = g;
  const qm::FileResult read = qm::ReadSavedGameFile(dir.filePath("NAME.GAM"), g);
  EXPECT_EQ(read.ok, c.kept) << read.error.toStdString();
  if (read.ok) {
    EXPECT_EQ(g.Member(2).Name, c.name);
    ASSERT_TRUE(qm::WriteSavedGameFile(dir.filePath("BACK.GAM"), g).ok);
    // A name that is read must be written back unchanged, so the whole rewritten file equals the
    // edited one.
    EXPECT_EQ(ReadAll(dir.filePath("BACK.GAM")), file);
  } else {
    EXPECT_TRUE(g == before);
    // A line feed splits the name into two lines, and the file into 153.
    const QString where = c.name.contains('\n') ? "153 lines" : "line 67";
    EXPECT_TRUE(read.error.contains(where)) << read.error.toStdString();
  }

  // The writer must take exactly the names the reader takes, and leave no file when it refuses
  // one.
  GameState named = DistinctState(1);
  named.Member(2).Name = c.name;
  const qm::FileResult written = qm::WriteSavedGameFile(dir.filePath("W.GAM"), named);
  EXPECT_EQ(written.ok, c.kept) << written.error.toStdString();
  if (!written.ok) {
    EXPECT_FALSE(QFile::exists(dir.filePath("W.GAM")));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, SavedGameNames,
    ::testing::Values(NameCase{"Plain", "Tobin Carrow", true}, NameCase{"Empty", "", true},
                      NameCase{"Blank", "   ", true}, NameCase{"Bytes255", QString(255, 'n'), true},
                      NameCase{"Latin1", QString::fromLatin1("J\xF6rg"), true},
                      NameCase{"CR", "Ann\rBell", false}, NameCase{"EndsInCR", "Ann\r", false},
                      NameCase{"LF", "Ann\nBell", false}, NameCase{"TAB", "Ann\tBell", false},
                      NameCase{"NUL", QString("Ann") + QChar(0) + "Bell", false},
                      NameCase{"Escape", "Ann\x1b", false}, NameCase{"DEL", "Ann\x7f", false}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(SavedGameTest, ANameLineThatIsNotTextIsRefused) {
  ASSERT_TRUE(qm::WriteSavedGameFile(File("GOOD.GAM"), DistinctState(1)).ok);
  // None of these byte sequences is valid UTF-8, and each must make the load fail without touching
  // the state.
  const QByteArray bad[] = {"Ann\xFF", "\xC0\x80", "\xED\xA0\x80", "Ann\xE2\x82"};
  for (const QByteArray& name : bad) {
    QList<QByteArray> lines = ReadAll(File("GOOD.GAM")).split('\n');
    lines[49] = name + "\r";
    WriteBytes(File("BAD.GAM"), lines.join('\n'));
    GameState g = DistinctState(2);
    const GameState before = g;
    const qm::FileResult r = qm::ReadSavedGameFile(File("BAD.GAM"), g);
    EXPECT_FALSE(r.ok) << name.toHex().toStdString();
    EXPECT_TRUE(g == before);
  }
  // Nor does the writer write a name that has no exact UTF-8 form.
  GameState lone = DistinctState(1);
  lone.Member(2).Name = QString("Ann") + QChar(0xD800);
  EXPECT_FALSE(qm::WriteSavedGameFile(File("LONE.GAM"), lone).ok);
  EXPECT_FALSE(QFile::exists(File("LONE.GAM")));
}

TEST(SavedGamePath, FromTheTypedText) {
  // A fixed game folder is enough here; SavedGamePath only builds the path string.
  const QString game = "/home/p/.local/share/quellmark";
  // Empty text gives no path; text not ending in .GAM, in any letter case, becomes a file in the
  // game's SAVE folder with .GAM added; text ending in .GAM is taken as given, whether relative or
  // absolute.
  const std::pair<const char*, std::optional<QString>> cases[] = {
      {"", std::nullopt},
      {"abc", game + "/SAVE/abc.GAM"},
      {"Tobin Game", game + "/SAVE/Tobin Game.GAM"},
      {"abc.txt", game + "/SAVE/abc.txt.GAM"},
      {"x.gam", "x.gam"},
      {"X.GaM", "X.GaM"},
      {"/tmp/a.GAM", "/tmp/a.GAM"},
      {".GAM", ".GAM"},
      {"GAM", game + "/SAVE/GAM.GAM"},
      {"a\\b", game + "/SAVE/a\\b.GAM"},
  };
  for (const auto& [typed, want] : cases) {
    EXPECT_EQ(qm::SavedGamePath(typed, game), want) << typed;
  }
  // A trailing slash on the game folder does not double the separator.
  EXPECT_EQ(qm::SavedGamePath("abc", game + "/"), game + "/SAVE/abc.GAM");
}

TEST_F(SavedGameTest, GlobalFormsUseGame) {
  // The forms without a state or game folder argument use qm::Game(), so the global state is saved
  // first and restored at the end.
  GameState& g = qm::Game();
  const GameState keep = g;
  g = DistinctState(1);
  g.GamePath = dir.path();
  ASSERT_TRUE(QDir(dir.path()).mkdir("SAVE"));
  const QString path = *qm::SavedGamePath("one");
  EXPECT_EQ(path, dir.path() + "/SAVE/one.GAM");
  ASSERT_TRUE(qm::WriteSavedGameFile(path).ok);
  const double gold = g.PartyGold;
  g.PartyGold = 0;
  // Gold is zeroed after the save, so getting it back proves the global read loaded the file.
  ASSERT_TRUE(qm::ReadSavedGameFile(path).ok);
  EXPECT_EQ(g.PartyGold, gold);
  g = keep;
}

}  // namespace
