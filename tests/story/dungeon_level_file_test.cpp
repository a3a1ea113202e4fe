// The level reader: the reading order, the start, the separators it takes and
// every kind of damaged file it refuses.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "dungeon_test_support.h"
#include "story/level_check.h"
#include "story/level_file.h"

namespace qmtest {
namespace {

using qm::LevelGrid;
using qm::ParseLevelFile;

// 400 numbers, number i being i mod 9 except where a start is asked for.
QByteArray Numbers(int count, const char* separator = ",", int startAt = -1) {
  QByteArray text;
  for (int i = 0; i < count; ++i) {
    if (i > 0) text += (i % 20 == 0) ? QByteArray("\n") : QByteArray(separator);
    int code = i % 9 == 2 ? 0 : i % 9;
    if (i == startAt) code = 2;
    text += QByteArray::number(code);
  }
  return text;
}

TEST(DungeonLevelFile, ReadsRowsFromTheSouthAndColumnsFromTheWest) {
  QByteArray text;
  for (int i = 0; i < 400; ++i) {
    if (i > 0) text += ',';
    // Token 0 is 3, token 20 is 4, token 399 is 5, token 19 is 6; one start.
    const int code = i == 0 ? 3 : i == 20 ? 4 : i == 399 ? 5 : i == 19 ? 6 : i == 210 ? 2 : 1;
    text += QByteArray::number(code);
  }
  const qm::LevelLoad load = ParseLevelFile(text, "X.MAP");
  ASSERT_TRUE(load) << load.error.toStdString();
  EXPECT_EQ(load.level->At(1, 1), 3);
  EXPECT_EQ(load.level->At(2, 1), 4);
  EXPECT_EQ(load.level->At(1, 20), 6);
  EXPECT_EQ(load.level->At(20, 20), 5);
  EXPECT_EQ(load.level->At(11, 11), 2);
  EXPECT_EQ(load.level->startRow, 11);
  EXPECT_EQ(load.level->startColumn, 11);
}

TEST(DungeonLevelFile, TheLastStartInReadingOrderWins) {
  QByteArray text;
  for (int i = 0; i < 400; ++i) {
    if (i > 0) text += ',';
    // Starts at the first cell, in row 5 and in the last row's middle.
    text += (i == 0 || i == 4 * 20 + 7 || i == 19 * 20 + 9) ? "2" : "0";
  }
  const qm::LevelLoad load = ParseLevelFile(text, "X.MAP");
  ASSERT_TRUE(load) << load.error.toStdString();
  EXPECT_EQ(load.level->startRow, 20);
  EXPECT_EQ(load.level->startColumn, 10);
  // The earlier starts stay start cells in the grid.
  EXPECT_EQ(load.level->At(1, 1), 2);
  EXPECT_EQ(load.level->At(5, 8), 2);
}

TEST(DungeonLevelFile, TakesCommasLineEndsAndBlanks) {
  const qm::LevelLoad plain = ParseLevelFile(Numbers(400, ",", 45), "A.MAP");
  ASSERT_TRUE(plain) << plain.error.toStdString();
  const QByteArray variants[] = {
      Numbers(400, ",", 45).replace("\n", "\r\n"),
      Numbers(400, ",", 45).replace("\n", "\r\n") + "\r\n",
      Numbers(400, " , ", 45),
      Numbers(400, ", ", 45).replace("\n", " \n\t"),
      Numbers(400, " ", 45),
      Numbers(400, "\n", 45),
      "\n" + Numbers(400, ",", 45) + "\n\n",
  };
  for (const QByteArray& text : variants) {
    const qm::LevelLoad load = ParseLevelFile(text, "A.MAP");
    ASSERT_TRUE(load) << load.error.toStdString() << "\n" << text.left(80).toStdString();
    EXPECT_EQ(*load.level, *plain.level) << text.left(80).toStdString();
  }
}

struct BadFile {
  const char* what;
  QByteArray bytes;
  const char* fault;  // a piece of the message that names the fault
};

TEST(DungeonLevelFile, RefusesDamagedFilesNamingTheFault) {
  const QByteArray good = Numbers(400, ",", 45);
  QByteArray tooBig = good;
  while (tooBig.size() <= qm::kMaxLevelFileBytes) tooBig += "\n";
  const BadFile cases[] = {
      {"empty", "", "0 numbers"},
      {"399 numbers", Numbers(399, ",", 45), "399 numbers"},
      {"401 numbers", good + ",0", "more than 400"},
      {"a double comma", QByteArray(good).replace("0,1", "0,,1"), "empty field"},
      {"a comma ending a line", QByteArray(good).replace("\n", ",\n"), "ends in a comma"},
      {"a comma ending the file", good + ",", "ends in a comma"},
      {"a comma starting a line", QByteArray(good).replace("\n", "\n,"), "empty field"},
      {"a 9", QByteArray(good).replace("8", "9"), "\"9\""},
      {"a negative number", QByteArray(good).replace(",1,", ",-1,"), "\"-1\""},
      {"a decimal", QByteArray(good).replace(",1,", ",1.0,"), "\"1.0\""},
      {"a letter", QByteArray(good).replace(",1,", ",a,"), "\"a\""},
      {"a huge number", QByteArray(good).replace(",1,", ",99999999999999999999,"), "no cell code"},
      {"no start", Numbers(400, ",", -1), "no start cell"},
      {"far too large", tooBig, "far too large"},
  };
  for (const BadFile& c : cases) {
    const qm::LevelLoad load = ParseLevelFile(c.bytes, "/games/q/WELL1.MAP");
    EXPECT_FALSE(load.level.has_value()) << c.what;
    EXPECT_TRUE(load.error.contains("\"/games/q/WELL1.MAP\"")) << c.what;
    EXPECT_TRUE(load.error.contains(c.fault)) << c.what << ": " << load.error.toStdString();
  }
}

TEST(DungeonLevelFile, AMissingOrUnreadableFileIsRefused) {
  QTemporaryDir dir;
  const qm::LevelLoad missing = qm::ReadLevelFile(dir.path() + "/WELL1.MAP");
  EXPECT_FALSE(missing.level.has_value());
  EXPECT_TRUE(missing.error.contains("WELL1.MAP\"")) << missing.error.toStdString();
  EXPECT_TRUE(missing.error.contains("missing"));
  // A folder by the level's name cannot be read as one.
  ASSERT_TRUE(QDir(dir.path()).mkdir("Heart1.MAP"));
  const qm::LevelLoad folder = qm::ReadLevelFile(dir.path() + "/Heart1.MAP");
  EXPECT_FALSE(folder.level.has_value());
  EXPECT_TRUE(folder.error.contains("Heart1.MAP\"")) << folder.error.toStdString();
}

// The level files under tests/fixtures/levels, copies of the first well
// level, each damaged one named for its fault: the reader refuses a damaged
// file, and the maze's reader (read as the first well level) also a level
// that breaks a rule of the checker; each box names the file and the fault.
TEST(DungeonLevelFile, TheFixtureLevelsAreReadOrRefusedAsTheirNamesSay) {
  using namespace qm::level_rule;
  const struct {
    const char* file;
    const char* fault;  // nullptr: a good level
    bool fileGood;      // the file itself is good; a rule refuses the level
  } cases[] = {
      {"good_lf_and_blanks.MAP", nullptr, true},
      {"short_399_numbers.MAP", "399 numbers", false},
      {"long_401_numbers.MAP", "more than 400 numbers", false},
      {"code_9.MAP", "\"9\"", false},
      {"negative_code.MAP", "\"-1\"", false},
      {"decimal_code.MAP", "\"1.0\"", false},
      {"letter_in_a_field.MAP", "\"x\"", false},
      {"empty_field.MAP", "empty field", false},
      {"comma_ending_a_line.MAP", "line 1 ends in a comma", false},
      {"no_start.MAP", "no start cell", false},
      {"nul_byte.MAP", "line 5 holds \"1<byte 0>\" where a whole number", false},
      {"no_exit.MAP", kOneExit, true},
      {"walled_exit.MAP", kExitReachable, true},
      {"no_outer_wall.MAP", kRing, true},
      {"fight_beside_a_turn.MAP", kFixedFightStraight, true},
      {"secret_way_around_the_fight.MAP", kFixedFightGuards, true},
  };
  const QString dir = qEnvironmentVariable("QM_SOURCE_DIR") + "/tests/fixtures/levels/";
  EXPECT_EQ(QDir(dir).entryList({"*.MAP"}, QDir::Files).size(), std::size(cases));
  QTemporaryDir played;
  const QString asWell = played.filePath("WELL1.MAP");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    const qm::LevelLoad file = qm::ReadLevelFile(dir + c.file);
    QFile::remove(asWell);
    ASSERT_TRUE(QFile::copy(dir + c.file, asWell));
    const qm::LevelLoad load = qm::ReadPlayableLevel(asWell);
    EXPECT_EQ(file.level.has_value(), c.fileGood);
    if (!c.fault) {
      ASSERT_TRUE(load) << load.error.toStdString();
      EXPECT_EQ(load.level->startRow, 16);
      EXPECT_EQ(load.level->startColumn, 12);
      continue;
    }
    EXPECT_FALSE(load.level.has_value());
    EXPECT_TRUE(load.error.contains("\"" + asWell + "\"")) << load.error.toStdString();
    EXPECT_TRUE(load.error.contains(c.fault)) << load.error.toStdString();
    if (!c.fileGood) {
      EXPECT_EQ(file.error, QString(load.error).replace(asWell, dir + c.file));
    }
  }
}

// A byte that is no character (a NUL above all) shows as its code, so the
// whole message can be read and read aloud; so does a byte above 127.
TEST(DungeonLevelFile, AnUnprintableByteShowsAsItsCode) {
  const QByteArray good = Numbers(400, ",", 45);
  const struct {
    QByteArray field;
    const char* shown;
  } cases[] = {
      {QByteArray("1\0", 2), "\"1<byte 0>\""},
      {QByteArray("\x01"
                  "2"),
       "\"<byte 1>2\""},
      {QByteArray("7\xe9"), "\"7<byte 233>\""},
      {QByteArray("\x7f"), "\"<byte 127>\""},
      {QByteArray("12345678\0", 9), "\"12345678<byte 0>...\""},
  };
  for (const auto& c : cases) {
    QByteArray text = good;
    text.replace(text.indexOf(",1,") + 1, 1, c.field);
    const qm::LevelLoad load = ParseLevelFile(text, "WELL1.MAP");
    EXPECT_FALSE(load);
    EXPECT_TRUE(load.error.contains(c.shown)) << load.error.toStdString();
    EXPECT_FALSE(load.error.contains(QChar(0)));
    for (const QChar ch : load.error) EXPECT_TRUE(ch.isPrint()) << int(ch.unicode());
  }
}

TEST(DungeonLevelFile, WritesTwentyLinesOfTwentyTheSouthernRowFirstAndReadsThemBack) {
  const LevelGrid level = DrawnLevel({
      "####################",
      "#S.X",
      "#.##",
      "#HErFR",
  });
  QTemporaryDir dir;
  const QString path = dir.path() + "/SLYNN.MAP";
  ASSERT_TRUE(qm::WriteLevelFile(path, level).ok);
  const QByteArray text = ReadAll(path);
  const QList<QByteArray> lines = text.split('\n');
  ASSERT_EQ(lines.size(), 21);  // 20 lines, each ended
  EXPECT_TRUE(lines[20].isEmpty());
  EXPECT_EQ(lines[0], "1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1\r");
  EXPECT_EQ(lines[16], "1,4,5,6,7,8,1,1,1,1,1,1,1,1,1,1,1,1,1,1\r");
  EXPECT_EQ(lines[18], "1,2,0,3,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1\r");
  const qm::LevelLoad back = qm::ReadLevelFile(path);
  ASSERT_TRUE(back) << back.error.toStdString();
  EXPECT_EQ(*back.level, level);
  EXPECT_EQ(back.level->startRow, 19);
  EXPECT_EQ(back.level->startColumn, 2);
}

}  // namespace
}  // namespace qmtest
