// The saved-game chooser: its design, where it opens, picking a file, and
// what OK and Cancel do.
#include "app/saved_game_chooser.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "app/game.h"
#include "files/saved_game.h"
#include "loaded_game_check.h"
#include "state/game_state.h"
#include "state/state_test_fields.h"
#include "support/file_helpers.h"
#include "support/fresh_game.h"
#include "support/screen_driver.h"
#include "ui/controls.h"
#include "ui/file_chooser.h"
#include "ui/screen_manager.h"
#include "ui/text_box.h"

namespace {

using qmtest::Click;
using qmtest::Pump;
using ui::Screens;

using qmtest::WriteBytes;

// Same idea as DistinctState in the options tests: seeds give states with differing fields, and
// GamePath points at this test's game folder.
qm::GameState DistinctSave(int seed, const QString& gamePath) {
  qm::GameState g = qmtest::LoadableDistinctState(seed, 3, 2 + seed);
  g.GamePath = gamePath;
  return g;
}

class SavedGameChooserTest : public qmtest::FreshGameTest {
 protected:
  void SetUp() override {
    FreshGameTest::SetUp();
    // The chooser screen CHOOSEGAME is registered by RegisterOptionsScreens.
    qm::RegisterOptionsScreens();
  }

  // A saved game of the given state, written by the game itself.
  void SaveState(const qm::GameState& g, const QString& file) {
    // The file is written by the game's own saving code, so it has exactly the format the chooser
    // loads.
    ASSERT_TRUE(qm::WriteSavedGameFile(SavePath(file), g));
  }

  // The main menu closes itself and shows the chooser.
  qm::SavedGameChooser* Open() {
    // Pump runs the chooser's load before it is looked up. Find gives nullptr if the chooser did
    // not open.
    Screens().Show("CHOOSEGAME");
    Pump();
    return Screens().Find<qm::SavedGameChooser>("CHOOSEGAME");
  }

  // Gives nullptr once CHOOSEGAME is closed, so callers must not use it after OK or Cancel has
  // closed the screen.
  ui::FileChooser* Lists() {
    auto* screen = Screens().Find<qm::SavedGameChooser>("CHOOSEGAME");
    return screen ? screen->Chooser() : nullptr;
  }

  const std::vector<qmtest::BoxRecord>& Boxes() const { return services.dialogs.Boxes(); }
};

TEST_F(SavedGameChooserTest, DesignOfTheChooser) {
  qm::SavedGameChooser* w = Open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->Caption(), "Choose a Saved Game");
  EXPECT_EQ(w->BorderStyle(), ui::Border::FixedDialog);
  EXPECT_EQ(w->ClientSizeTw(), QSize(5670, 4020));
  EXPECT_EQ(w->PositionTw(), QPoint(1095, 1485));
  EXPECT_EQ(w->BackColor(), 0x00FFC0C0u);
  struct Row {
    const char* name;
    QRect place;
    const char* caption;  // nullptr: not a button
  };
  const Row rows[] = {
      {"Text1", QRect(240, 720, 2295, 375), nullptr},
      {"DRVLIST", QRect(2640, 720, 2775, 315), nullptr},
      {"DIRLIST", QRect(2640, 1200, 2775, 1605), nullptr},
      {"FILLIST", QRect(240, 1200, 2295, 1590), nullptr},
      {"Command1", QRect(240, 3120, 2535, 615), "OK"},
      {"Command2", QRect(2880, 3120, 2535, 615), "Cancel"},
  };
  for (const Row& row : rows) {
    ui::Control* c = w->FindControl(row.name);
    ASSERT_NE(c, nullptr) << row.name;
    EXPECT_EQ(c->DesignRect(), row.place) << row.name;
    // Only the buttons have a caption to check; the other controls are checked for their place
    // alone.
    if (row.caption) {
      EXPECT_EQ(c->Text(), row.caption);
    }
  }
  EXPECT_NE(w->Find<ui::TextBox>("Text1"), nullptr);
  EXPECT_EQ(w->Chooser()->Pattern(), "*.GAM");
}

TEST_F(SavedGameChooserTest, OpensInTheSaveFolderShowingSavedGamesInAnyCase) {
  // The chooser matches its *.GAM pattern without regard to case. b.gam and Mixed.Gam are listed;
  // notes.txt and X.GAMES are not, because the extension must match in full. The expected order,
  // A.GAM, b.gam, Mixed.Gam, also ignores case.
  for (const char* name : {"b.gam", "A.GAM", "Mixed.Gam", "notes.txt", "X.GAMES"}) {
    WriteBytes(SavePath(name), "");
  }
  ASSERT_NE(Open(), nullptr);
  EXPECT_EQ(Lists()->Path(), QDir(SavePath("")).absolutePath());
  EXPECT_EQ(Lists()->FileNames(), (QStringList{"A.GAM", "b.gam", "Mixed.Gam"}));
}

TEST_F(SavedGameChooserTest, MissingSaveFolderOpensTheGameFolderSilently) {
  // Without a SAVE folder, the lists open in the game folder itself and no box is shown.
  ASSERT_TRUE(QDir(SavePath("")).removeRecursively());
  WriteBytes(GamePath() + "/OLD.GAM", "");
  ASSERT_NE(Open(), nullptr);
  EXPECT_EQ(Lists()->Path(), QDir(GamePath()).absolutePath());
  EXPECT_EQ(Lists()->FileNames(), QStringList{"OLD.GAM"});
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(SavedGameChooserTest, UnreadableDriveLeavesTheListsWhereTheyWereSilently) {
  ASSERT_NE(Open(), nullptr);
  const QString noDisk = GamePath() + "/NODISK";
  // NODISK is never created, so choosing it must fail, with the path and the drive box left as
  // they were.
  Lists()->SetDrives({"/", noDisk});
  EXPECT_FALSE(Lists()->ChooseDrive(noDisk));
  EXPECT_EQ(Lists()->Path(), QDir(SavePath("")).absolutePath());
  EXPECT_EQ(Lists()->Drives()->currentText(), "/");
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(SavedGameChooserTest, ClickOnAFileShowsItsName) {
  WriteBytes(SavePath("ONE.GAM"), "");
  WriteBytes(SavePath("TWO.GAM"), "");
  ASSERT_NE(Open(), nullptr);
  ASSERT_TRUE(Lists()->ClickFile("TWO.GAM"));
  EXPECT_EQ(qmtest::Caption("CHOOSEGAME", "Text1"), "TWO.GAM");
  ASSERT_TRUE(Lists()->ClickFile("ONE.GAM"));
  EXPECT_EQ(qmtest::Caption("CHOOSEGAME", "Text1"), "ONE.GAM");
}

TEST_F(SavedGameChooserTest, OkWithoutASelectedFileDoesNothing) {
  SaveState(DistinctSave(1, GamePath()), "GOOD.GAM");
  const qm::GameState before = qm::Game();
  ASSERT_NE(Open(), nullptr);
  // A name typed into the box is not a selection.
  Screens().Find("CHOOSEGAME")->Find<ui::TextBox>("Text1")->SetText("GOOD.GAM");
  Click("CHOOSEGAME", "Command1");
  EXPECT_TRUE(Screens().IsVisible("CHOOSEGAME"));
  EXPECT_FALSE(Screens().IsOpen("MapScreen"));
  EXPECT_TRUE(Boxes().empty());
  EXPECT_EQ(qm::Game(), before);
}

TEST_F(SavedGameChooserTest, OkWithAGoodFileLoadsItAndOpensTheMap) {
  const qm::GameState saved = DistinctSave(2, GamePath());
  SaveState(saved, "GOOD.GAM");
  const qm::GameState later = DistinctSave(5, GamePath());
  qm::Game() = later;
  // The main menu is left open on purpose, so the test sees that OK closes it along with the
  // chooser.
  Screens().Show("MainMenu");  // still open: the chooser closes it as well
  ASSERT_NE(Open(), nullptr);
  ASSERT_TRUE(Lists()->ClickFile("GOOD.GAM"));
  Click("CHOOSEGAME", "Command1");
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].text, "Game Loaded Successfully!");
  EXPECT_EQ(Boxes()[0].buttons, ui::Buttons::Ok);
  EXPECT_EQ(Boxes()[0].icon, ui::Icon::None);
  EXPECT_EQ(Boxes()[0].title, ui::Title(QString("")));
  EXPECT_FALSE(Screens().IsOpen("CHOOSEGAME"));
  EXPECT_FALSE(Screens().IsOpen("MainMenu"));
  EXPECT_TRUE(Screens().IsVisible("MapScreen"));
  EXPECT_EQ(qm::Game().TownNumber, saved.TownNumber);
  ASSERT_NO_FATAL_FAILURE(qmtest::ExpectLoadedOver(qm::Game(), saved, later));
}

TEST_F(SavedGameChooserTest, CorruptFileIsRefusedAndNothingChanges) {
  // Three lines where a saved game needs 152. The failure text quotes both counts and the file's
  // absolute path.
  WriteBytes(SavePath("BROKEN.GAM"), "1\r\n2\r\nthree\r\n");
  qm::Game() = DistinctSave(3, GamePath());
  const qm::GameState before = qm::Game();
  ASSERT_NE(Open(), nullptr);
  ASSERT_TRUE(Lists()->ClickFile("BROKEN.GAM"));
  Click("CHOOSEGAME", "Command1");
  ASSERT_EQ(Boxes().size(), 1u);
  const QString path = QDir(SavePath("")).absolutePath() + "/BROKEN.GAM";
  EXPECT_EQ(Boxes()[0].text, "The saved game \"" + path +
                                 "\" cannot be loaded: it has 3 lines where a saved game has "
                                 "152.\r\n\r\nNothing has been changed.");
  EXPECT_EQ(Boxes()[0].buttons, ui::Buttons::Ok);
  EXPECT_EQ(Boxes()[0].icon, ui::Icon::Exclamation);
  EXPECT_EQ(Boxes()[0].title, ui::Title(QString("Load Game")));
  EXPECT_EQ(qm::Game(), before);
  ASSERT_TRUE(Screens().IsVisible("CHOOSEGAME"));
  EXPECT_TRUE(Screens().TakesInput("CHOOSEGAME"));
  // After the refusal the file stays selected, so the player can pick another file or cancel.
  EXPECT_EQ(Lists()->SelectedFile(), "BROKEN.GAM");
  EXPECT_FALSE(Screens().IsOpen("MapScreen"));
}

TEST_F(SavedGameChooserTest, CancelGoesBackToTheMainMenu) {
  const qm::GameState before = qm::Game();
  ASSERT_NE(Open(), nullptr);
  Click("CHOOSEGAME", "Command2");
  EXPECT_FALSE(Screens().IsOpen("CHOOSEGAME"));
  EXPECT_TRUE(Screens().IsVisible("MainMenu"));
  EXPECT_FALSE(Screens().IsOpen("MapScreen"));
  EXPECT_TRUE(Boxes().empty());
  EXPECT_EQ(qm::Game(), before);
}

TEST_F(SavedGameChooserTest, EachOpeningStartsAfresh) {
  WriteBytes(SavePath("ONE.GAM"), "");
  ASSERT_NE(Open(), nullptr);
  ASSERT_TRUE(Lists()->ClickFile("ONE.GAM"));
  // Both the selection and the folder are moved away from where the chooser starts, so the
  // reopened chooser shows whether it resets both.
  ASSERT_TRUE(Lists()->SetPath(GamePath()));
  Click("CHOOSEGAME", "Command2");
  // Pump lets the close finish before the chooser is shown again, so the next Open builds a fresh
  // chooser.
  Pump();
  ASSERT_NE(Open(), nullptr);
  EXPECT_EQ(Lists()->Path(), QDir(SavePath("")).absolutePath());
  EXPECT_EQ(Lists()->SelectedFile(), "");
  EXPECT_EQ(qmtest::Caption("CHOOSEGAME", "Text1"), "");
}

}  // namespace
