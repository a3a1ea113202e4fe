// The shared fresh-game fixture: what the game finds on disk is a game
// folder of its own, named by the settings file, and nothing of the user's.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include "files/settings_file.h"
#include "state/game_state.h"
#include "support/fresh_game.h"

namespace qmtest {
namespace {

// The fixture does all the work: every test here starts with the game folder, the temporary home
// and the settings file that FreshGameTest prepares.
class FreshGameFixtureTest : public FreshGameTest {};

TEST_F(FreshGameFixtureTest, TheGameReadsItsOwnFolderFromTheSettingsFile) {
  // The path is emptied first, so a passing check proves ReadSettingsFile set it from the file
  // rather than finding it left in place.
  qm::Game().GamePath.clear();
  const qm::FileResult read = qm::ReadSettingsFile();
  EXPECT_TRUE(read.ok) << read.error.toStdString();
  EXPECT_EQ(qm::Game().GamePath, GamePath());
  // An empty name gives the home folder itself, so this checks that the game folder lies inside
  // the temporary home.
  EXPECT_TRUE(GamePath().startsWith(HomeFile("")));
  for (const char* folder : {"SAVE", "CHARS"}) {
    EXPECT_TRUE(QFileInfo(GameFile(folder)).isDir()) << folder;
    EXPECT_TRUE(QDir(GameFile(folder)).isEmpty()) << folder;
  }
  EXPECT_TRUE(QFileInfo::exists(GameFile("INTRO.WAV")));
  EXPECT_EQ(SavePath("A.GAM"), GamePath() + "/SAVE/A.GAM");
  EXPECT_EQ(CharsPath("B.CHA"), GamePath() + "/CHARS/B.CHA");
}

TEST_F(FreshGameFixtureTest, TheUsersFoldersLieInsideTheTemporaryHome) {
  EXPECT_EQ(qEnvironmentVariable("XDG_CONFIG_HOME"), HomeFile("config"));
  EXPECT_EQ(qEnvironmentVariable("XDG_DATA_HOME"), HomeFile("data"));
  EXPECT_TRUE(QFileInfo::exists(SettingsFile()));
}

// PartyGold and the stray "/elsewhere" path show that ResetGame returns every field to its default
// and puts back the fixture's own GamePath.
TEST_F(FreshGameFixtureTest, ResetGameStartsOverInTheSameFolder) {
  qm::Game().PartyGold = 50;
  qm::Game().GamePath = "/elsewhere";
  ResetGame();
  qm::GameState expected;
  expected.GamePath = GamePath();
  EXPECT_EQ(qm::Game(), expected);
}

// With the config folder gone, reading settings still succeeds and falls back to a folder under
// the data home.
TEST_F(FreshGameFixtureTest, ForgetSettingsIsAFirstRun) {
  ForgetSettings();
  EXPECT_FALSE(QFileInfo::exists(HomeFile("config")));
  qm::Game().GamePath.clear();
  EXPECT_TRUE(qm::ReadSettingsFile().ok);
  EXPECT_EQ(qm::Game().GamePath, HomeFile("data/quellmark"));
}

}  // namespace
}  // namespace qmtest
