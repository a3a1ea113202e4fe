/*
 * Tests for the game's path helpers: joining a folder with a backslash-separated game segment,
 * case-insensitive name matching against a wildcard pattern, and finding a data file first in the
 * game folder and then in the installed data folder. The last test needs the build to set the
 * QM_DATA_DIR environment variable.
 */
#include "ui/paths.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

struct JoinCase {
  const char* folder;
  const char* segment;
  const char* expected;
};

// A trailing slash on the folder and a leading backslash on the segment collapse into one
// separator, so "/home/a/q/" plus "\CHARS\Bob.CHA" gives "/home/a/q/CHARS/Bob.CHA", while
// "Heart1.MAP" with no backslash still gets one added.
TEST(JoinGamePath, TurnsBackslashSegmentsIntoNativePaths) {
  const JoinCase cases[] = {
      {"/home/a/.local/share/quellmark", "\\SAVE\\GAME1.GAM",
       "/home/a/.local/share/quellmark/SAVE/GAME1.GAM"},
      {"/home/a/q/", "\\CHARS\\Bob.CHA", "/home/a/q/CHARS/Bob.CHA"},
      {"/g", "\\Dragon.WAV", "/g/Dragon.WAV"},
      {"/g", "Heart1.MAP", "/g/Heart1.MAP"},
      {"/", "\\SAVE", "/SAVE"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ui::JoinGamePath(c.folder, c.segment), QString(c.expected)) << c.segment;
  }
}

TEST(MatchesPattern, IsCaseInsensitive) {
  EXPECT_TRUE(ui::MatchesPattern("x.gam", "*.GAM"));
  EXPECT_TRUE(ui::MatchesPattern("X.GAM", "*.GAM"));
  EXPECT_TRUE(ui::MatchesPattern("Bob.Cha", "*.CHA"));
  // The pattern must match the whole name, so a trailing ".bak" makes it fail.
  EXPECT_FALSE(ui::MatchesPattern("x.gam.bak", "*.GAM"));
  EXPECT_FALSE(ui::MatchesPattern("x.cha", "*.GAM"));
}

}  // namespace

namespace {

TEST(FindDataFile, LooksInTheGameFolderFirstThenTheInstalledData) {
  QTemporaryDir game, data;
  // Creates an empty file; an ASSERT failure inside the lambda returns only from the lambda.
  auto touch = [](const QString& path) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  };
  touch(data.path() + "/Dragon.WAV");
  EXPECT_EQ(ui::FindDataFile(game.path(), data.path(), "Dragon.WAV"), data.path() + "/Dragon.WAV");
  // A player's own copy in the game folder wins.
  touch(game.path() + "/Dragon.WAV");
  EXPECT_EQ(ui::FindDataFile(game.path(), data.path(), "Dragon.WAV"), game.path() + "/Dragon.WAV");
  // Names keep their exact case.
  EXPECT_EQ(ui::FindDataFile(game.path(), data.path(), "DRAGON.WAV"), game.path() + "/DRAGON.WAV");
  // Missing everywhere: the game folder's path, which plays as silence.
  EXPECT_EQ(ui::FindDataFile(game.path(), data.path(), "HEAL.WAV"), game.path() + "/HEAL.WAV");
}

TEST(FindDataFile, TheBuildHasItsInstalledDataFolder) {
  const QString dir = qEnvironmentVariable("QM_DATA_DIR");
  // An unset variable fails the test rather than skipping it; the empty game folder makes the
  // lookup fall through to the data folder.
  ASSERT_FALSE(dir.isEmpty());
  EXPECT_TRUE(QFileInfo(ui::FindDataFile(QString(), dir, "INTRO.WAV")).isFile());
}

}  // namespace
