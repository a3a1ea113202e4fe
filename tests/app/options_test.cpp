// The options windows of the towns: their design, saving, loading from a
// typed name, leaving the game and going back to the town.
#include "app/options.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <cmath>
#include <limits>
#include <ostream>

#include "app/game.h"
#include "files/saved_game.h"
#include "loaded_game_check.h"
#include "state/game_state.h"
#include "state/state_test_fields.h"
#include "support/file_helpers.h"
#include "support/fresh_game.h"
#include "support/screen_driver.h"
#include "ui/controls.h"
#include "ui/pointer.h"
#include "ui/screen_manager.h"
#include "ui/shapes.h"

namespace qm {
// Test names and failures show a window by its name.
void PrintTo(const OptionsVariant& v, std::ostream* os) {
  *os << v.name;
}
}  // namespace qm

namespace {

using qmtest::Click;
using qmtest::Pump;
using ui::Screens;

using qmtest::ReadAll;
using qmtest::WriteBytes;

// The town whose Options picture opens the window (the window belongs to it).
QString TownOf(const qm::OptionsVariant& v) {
  // Options belongs to GenericTown; any other window name, here Options2, belongs to Saletes.
  return v.name == QString("Options") ? "GenericTown" : "Saletes";
}

// A game state whose fields all differ, valid as a saved game.
qm::GameState DistinctState(int seed, const QString& gamePath) {
  // Different seeds give states whose fields differ, so the result of a load can be told apart
  // from the state it replaced. GamePath is overwritten so that files go into this test's game
  // folder.
  qm::GameState g = qmtest::LoadableDistinctState(seed, 4, 6 + seed);
  g.GamePath = gamePath;
  return g;
}

// The stand-in exit splash: notes what was on screen when it appeared.
struct SplashSeen {
  // The flags start true and are set only by OnLoad, so a splash that never loads fails the checks
  // that expect false.
  bool townVisible = true;
  bool optionsVisible = true;
  int loads = 0;
};
// Global, because the splash is built by a factory lambda that the test cannot reach afterwards.
// SetUp resets it before each test.
SplashSeen g_splash;

// Registered under REGSKORN in place of the exit splash. Its load records whether the town and the
// options window were still visible at that moment.
class SplashStandIn : public ui::Screen {
 public:
  SplashStandIn(QString town, QString options)
      : ui::Screen("REGSKORN"), town_(std::move(town)), options_(std::move(options)) {}
  void OnLoad() override {
    ++g_splash.loads;
    g_splash.townVisible = Screens().IsVisible(town_);
    g_splash.optionsVisible = Screens().IsVisible(options_);
  }

 private:
  QString town_;
  QString options_;
};

// Runs every TEST_P once for each entry of kOptionsVariants, that is, once per options window.
class OptionsWindowTest : public qmtest::FreshGameTest,
                          public ::testing::WithParamInterface<qm::OptionsVariant> {
 protected:
  void SetUp() override {
    FreshGameTest::SetUp();
    qm::RegisterOptionsScreens();
    // Cleared so that a splash record from an earlier test cannot satisfy this one's checks.
    g_splash = SplashSeen{};
  }

  // The town, the active screen, shows its options window, which takes the
  // town as its owner.
  void OpenFrom(const qm::OptionsVariant& v) {
    // The town is shown first so that it is the active screen when the window opens. That makes
    // the town the window's owner.
    Screens().Show(TownOf(v));
    Screens().Show(v.name);
    Pump();
  }

  // The window is still up over its town, which it holds.
  void ExpectStillOpen(const qm::OptionsVariant& v) {
    EXPECT_TRUE(Screens().IsVisible(v.name));
    EXPECT_TRUE(Screens().IsVisible(TownOf(v)));
    EXPECT_FALSE(Screens().TakesInput(TownOf(v)));
    EXPECT_FALSE(Screens().IsOpen("MapScreen"));
  }

  const std::vector<qmtest::BoxRecord>& Boxes() const { return services.dialogs.Boxes(); }

  // An input box with this prompt and title, and an empty preset answer. The assertion stops the
  // check before indexing past the recorded boxes.
  void ExpectInputBox(size_t i, const QString& prompt, const QString& title) {
    ASSERT_LT(i, Boxes().size());
    EXPECT_TRUE(Boxes()[i].isInput);
    EXPECT_EQ(Boxes()[i].text, prompt);
    EXPECT_EQ(Boxes()[i].title, ui::Title(title));
    EXPECT_EQ(Boxes()[i].preset, "");
  }

  // A message box with only OK, no icon and an empty title, as shown for success.
  void ExpectPlainBox(size_t i, const QString& text) {
    ASSERT_LT(i, Boxes().size());
    EXPECT_FALSE(Boxes()[i].isInput);
    EXPECT_EQ(Boxes()[i].text, text);
    EXPECT_EQ(Boxes()[i].buttons, ui::Buttons::Ok);
    EXPECT_EQ(Boxes()[i].icon, ui::Icon::None);
    EXPECT_EQ(Boxes()[i].title, ui::Title(QString("")));
  }

  // A failure box: OK, exclamation, the given title, text opening with lead.
  void ExpectFailureBox(size_t i, const QString& title, const QString& lead) {
    ASSERT_LT(i, Boxes().size());
    EXPECT_FALSE(Boxes()[i].isInput);
    EXPECT_TRUE(Boxes()[i].text.startsWith(lead)) << Boxes()[i].text.toStdString();
    EXPECT_EQ(Boxes()[i].buttons, ui::Buttons::Ok);
    EXPECT_EQ(Boxes()[i].icon, ui::Icon::Exclamation);
    EXPECT_EQ(Boxes()[i].title, ui::Title(title));
  }
};

// The lambda names each instance after its window, so the test names end in Options or Options2.
INSTANTIATE_TEST_SUITE_P(BothWindows, OptionsWindowTest, ::testing::ValuesIn(qm::kOptionsVariants),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(OptionsWindowTest, DesignOfTheWindow) {
  const qm::OptionsVariant v = GetParam();
  OpenFrom(v);
  auto* w = Screens().Find<qm::Options>(v.name);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->Town(), TownOf(v));
  EXPECT_EQ(w->Caption(), "Options");
  EXPECT_EQ(w->BorderStyle(), ui::Border::FixedDialog);
  EXPECT_EQ(w->ClientSizeTw(), QSize(3240, 2715));
  EXPECT_EQ(w->PositionTw(), QPoint(5025, 4035));
  EXPECT_EQ(w->BackColor(), 0x00C0C0C0u);

  struct Row {
    const char* name;
    const char* caption;
    QRect place;
  };
  const Row rows[] = {{"Save", "Save Game", QRect(240, 120, 2775, 495)},
                      {"Load", "Load Game", QRect(240, 720, 2775, 495)},
                      {"Exit", "Exit Game", QRect(240, 1320, 2775, 495)},
                      {"Command4", "Return to Game", QRect(225, 1920, 2775, 615)}};
  for (const Row& row : rows) {
    auto* b = w->Find<ui::CommandButton>(row.name);
    ASSERT_NE(b, nullptr) << row.name;
    EXPECT_EQ(b->Caption(), row.caption);
    EXPECT_EQ(b->DesignRect(), row.place) << row.name;
    EXPECT_DOUBLE_EQ(b->FontSize(), 13.5);
    EXPECT_TRUE(b->FontBold());
  }
  auto* shape = w->Find<ui::Shape>("Shape1");
  ASSERT_NE(shape, nullptr);
  // Only the shape's left edge and width come from the variant; its top and height are the same
  // for both windows.
  EXPECT_EQ(shape->DesignRect(), QRect(v.shapeLeftTw, 0, v.shapeWidthTw, 2640));
  EXPECT_EQ(shape->Kind(), ui::ShapeKind::RoundedRectangle);
  EXPECT_EQ(shape->Fill(), ui::FillStyle::DownwardDiagonal);
  // Behind the buttons.
  const QObjectList& children = w->Client()->children();
  EXPECT_EQ(children.indexOf(shape), 0);
}

// The table's order matters: the tests that find the other window do so by index, with Options at
// 0 and Options2 at 1.
TEST(OptionsVariants, EachWindowHasItsOwnShape) {
  EXPECT_STREQ(qm::kOptionsVariants[0].name, "Options");
  EXPECT_EQ(qm::kOptionsVariants[0].shapeLeftTw, 120);
  EXPECT_EQ(qm::kOptionsVariants[0].shapeWidthTw, 3015);
  EXPECT_STREQ(qm::kOptionsVariants[1].name, "Options2");
  EXPECT_EQ(qm::kOptionsVariants[1].shapeLeftTw, 90);
  EXPECT_EQ(qm::kOptionsVariants[1].shapeWidthTw, 3075);
}

TEST_P(OptionsWindowTest, EmptyAnswerOrCancelDoesNothing) {
  const qm::OptionsVariant v = GetParam();
  OpenFrom(v);
  // Gold is changed after the window opens, so the check that the state equals before also covers
  // this field.
  qm::Game().PartyGold = 77;
  const qm::GameState before = qm::Game();
  // Cancel gives an empty answer too.
  services.dialogs.QueueInput("");
  Click(v.name, "Save");
  services.dialogs.QueueInput("");
  Click(v.name, "Load");
  // Exactly two boxes, both input boxes: an empty answer brings neither a success box nor a
  // failure box.
  ASSERT_EQ(Boxes().size(), 2u);
  ExpectInputBox(0, "Save Game As...", "Save Game");
  ExpectInputBox(1, "Load Which Game?", "Load Game");
  EXPECT_TRUE(QDir(GamePath() + "/SAVE").isEmpty());
  EXPECT_EQ(qm::Game(), before);
  ExpectStillOpen(v);
}

TEST_P(OptionsWindowTest, SaveThenLoadRestoresTheSavedItemsOnly) {
  const qm::OptionsVariant v = GetParam();
  const qm::GameState saved = DistinctState(1, GamePath());
  qm::Game() = saved;
  OpenFrom(v);
  services.dialogs.QueueInput("Tobin Carrow");
  Click(v.name, "Save");
  ASSERT_EQ(Boxes().size(), 2u);
  ExpectInputBox(0, "Save Game As...", "Save Game");
  ExpectPlainBox(1, "Game Saved Successfully!");
  EXPECT_TRUE(QFile::exists(SavePath("Tobin Carrow.GAM")));
  ExpectStillOpen(v);

  // The game goes on and every field changes; then the save is loaded.
  const qm::GameState later = DistinctState(2, GamePath());
  qm::Game() = later;
  services.dialogs.QueueInput("Tobin Carrow");
  Click(v.name, "Load");
  // Four boxes in all: an input box and a success box from the save, then the same two from the
  // load.
  ASSERT_EQ(Boxes().size(), 4u);
  ExpectInputBox(2, "Load Which Game?", "Load Game");
  ExpectPlainBox(3, "Game Loaded Successfully!");

  ASSERT_NO_FATAL_FAILURE(qmtest::ExpectLoadedOver(qm::Game(), saved, later));

  EXPECT_FALSE(Screens().IsOpen(v.name));
  EXPECT_FALSE(Screens().IsOpen(TownOf(v)));
  EXPECT_TRUE(Screens().IsVisible("MapScreen"));
}

TEST_P(OptionsWindowTest, LoadActsOnItsOwnTownOnly) {
  const qm::OptionsVariant v = GetParam();
  // Picks the other window: index 1 when this window is Options, otherwise index 0.
  const qm::OptionsVariant& other = qm::kOptionsVariants[v.name == QString("Options") ? 1 : 0];
  qm::Game() = DistinctState(3, GamePath());
  // With no state given, the save is written from the current game, the state set just above.
  ASSERT_TRUE(qm::WriteSavedGameFile(SavePath("A.GAM")));
  Screens().Show(TownOf(other));
  OpenFrom(v);
  services.dialogs.QueueInput("A");
  Click(v.name, "Load");
  EXPECT_FALSE(Screens().IsOpen(v.name));
  EXPECT_FALSE(Screens().IsOpen(TownOf(v)));
  EXPECT_TRUE(Screens().IsVisible(TownOf(other)));
  EXPECT_TRUE(Screens().IsVisible("MapScreen"));
  // Nothing is left held: the map takes input, and so does the other town.
  EXPECT_TRUE(Screens().TakesInput("MapScreen"));
  EXPECT_TRUE(Screens().TakesInput(TownOf(other)));
  // A count of zero means no screen is left disabled by the window that closed.
  EXPECT_EQ(Screens().BlockCount(), 0);
}

TEST_P(OptionsWindowTest, ReturnToGameEnablesItsOwnTownOnly) {
  const qm::OptionsVariant v = GetParam();
  const qm::OptionsVariant& other = qm::kOptionsVariants[v.name == QString("Options") ? 1 : 0];
  Screens().Show(TownOf(other));
  // The other town is disabled beforehand, so the test sees that Return to Game enables only its
  // own town.
  Screens().SetEnabled(TownOf(other), false);
  OpenFrom(v);
  Click(v.name, "Command4");
  EXPECT_FALSE(Screens().IsOpen(v.name));
  EXPECT_TRUE(Screens().IsVisible(TownOf(v)));
  EXPECT_TRUE(Screens().TakesInput(TownOf(v)));
  EXPECT_FALSE(Screens().TakesInput(TownOf(other)));
  EXPECT_TRUE(Boxes().empty());
}

TEST_P(OptionsWindowTest, ExitGameAnsweredNoChangesNothing) {
  const qm::OptionsVariant v = GetParam();
  OpenFrom(v);
  services.dialogs.QueueNo();
  Click(v.name, "Exit");
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].text, "Are You Sure You Want to Quit?");
  EXPECT_EQ(Boxes()[0].buttons, ui::Buttons::YesNo);
  EXPECT_EQ(Boxes()[0].icon, ui::Icon::Critical);
  EXPECT_EQ(Boxes()[0].title, ui::Title(QString("Leaving Already?")));
  ExpectStillOpen(v);
  EXPECT_FALSE(Screens().IsOpen("REGSKORN"));
  EXPECT_EQ(ui::CurrentPointer(), ui::Pointer::Arrow);
}

TEST_P(OptionsWindowTest, ExitGameAnsweredYesEndsThroughTheSplash) {
  const qm::OptionsVariant v = GetParam();
  const qm::OptionsVariant& other = qm::kOptionsVariants[v.name == QString("Options") ? 1 : 0];
  Screens().Register("REGSKORN",
                     [v] { return std::make_unique<SplashStandIn>(TownOf(v), v.name); });
  // The other town, without an activation of its own (a placeholder's would
  // put the arrow back when it comes to the front).
  Screens().Register(TownOf(other),
                     [name = TownOf(other)] { return std::make_unique<ui::Screen>(name); });
  Screens().Show("BACKDROP");
  Screens().Show(TownOf(other));
  OpenFrom(v);
  const qm::GameState before = qm::Game();
  services.dialogs.QueueYes();
  Click(v.name, "Exit");
  ASSERT_EQ(Boxes().size(), 1u);
  // After Yes, the hourglass stays set while the splash is up, unlike the No path, which ends on
  // the arrow.
  EXPECT_EQ(ui::CurrentPointer(), ui::Pointer::Hourglass);
  // The town and the window were off the screen before the splash came.
  EXPECT_EQ(g_splash.loads, 1);
  EXPECT_FALSE(g_splash.townVisible);
  EXPECT_FALSE(g_splash.optionsVisible);
  EXPECT_TRUE(Screens().IsVisible("REGSKORN"));
  EXPECT_FALSE(Screens().IsOpen(v.name));
  EXPECT_FALSE(Screens().IsOpen(TownOf(v)));
  EXPECT_FALSE(Screens().IsOpen("BACKDROP"));
  // The other town has nothing to do with this window and stays open through the exit.
  EXPECT_TRUE(Screens().IsOpen(TownOf(other)));
  // Nothing is saved.
  EXPECT_TRUE(QDir(GamePath() + "/SAVE").isEmpty());
  EXPECT_EQ(qm::Game(), before);
}

// The second save with the same name overwrites the file with no extra question: only four boxes,
// two input and two success. Lines are split on CRLF; the assertion guards the index, and index
// 15, the sixteenth line, holds the gold.
TEST_P(OptionsWindowTest, SavingTwiceReplacesTheFirstFileWithoutAsking) {
  const qm::OptionsVariant v = GetParam();
  OpenFrom(v);
  qm::Game().PartyGold = 10;
  services.dialogs.QueueInput("HERO");
  Click(v.name, "Save");
  qm::Game().PartyGold = 2500;
  services.dialogs.QueueInput("HERO");
  Click(v.name, "Save");
  ASSERT_EQ(Boxes().size(), 4u);
  ExpectPlainBox(3, "Game Saved Successfully!");
  const QStringList lines = QString::fromUtf8(ReadAll(SavePath("HERO.GAM"))).split("\r\n");
  ASSERT_GT(lines.size(), 16);
  EXPECT_EQ(lines[15], "2500");
}

TEST_P(OptionsWindowTest, TypedGamPathIsUsedAsTyped) {
  const qm::OptionsVariant v = GetParam();
  OpenFrom(v);
  // A typed path ending in .gam is used as it stands: the file goes there, nothing goes into SAVE,
  // and the lowercase extension is kept.
  const QString path = GamePath() + "/elsewhere.gam";
  services.dialogs.QueueInput(path);
  Click(v.name, "Save");
  EXPECT_TRUE(QFile::exists(path));
  EXPECT_TRUE(QDir(GamePath() + "/SAVE").isEmpty());
  ExpectPlainBox(1, "Game Saved Successfully!");
}

// Saves that cannot succeed: the failure box, never the success box, and the
// window stays over its disabled town.
struct FailedSave {
  const char* label;
  const char* typed;  // "%1" is the game folder
  bool saveIsAFile;   // SAVE is a regular file
};

// Each case rebuilds the game folder from nothing, with SAVE either as a plain file or as an empty
// folder. %1 in the typed text becomes the game folder. Every case must give the input box and
// then a failure box whose text starts and ends as expected.
TEST_P(OptionsWindowTest, FailedSaveIsReportedAndTheWindowStays) {
  const qm::OptionsVariant v = GetParam();
  const FailedSave cases[] = {
      {"SAVE is a file", "HERO", true},
      {"missing folder in a typed path", "%1/nowhere/HERO.GAM", false},
      {"missing folder in a typed name", "nowhere/HERO", false},
  };
  OpenFrom(v);
  for (const FailedSave& c : cases) {
    SCOPED_TRACE(c.label);
    services.dialogs.Clear();
    // Removing and recreating the folder keeps one case's files from changing the next case's
    // result.
    QDir(GamePath()).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(GamePath()));
    if (c.saveIsAFile) {
      WriteBytes(GamePath() + "/SAVE", "not a folder");
    } else {
      ASSERT_TRUE(QDir(GamePath()).mkdir("SAVE"));
    }
    services.dialogs.QueueInput(QString(c.typed).replace("%1", GamePath()));
    Click(v.name, "Save");
    ASSERT_EQ(Boxes().size(), 2u);
    ExpectFailureBox(1, "Save Game", "The game could not be saved to \"");
    EXPECT_TRUE(
        Boxes()[1].text.endsWith("\r\n\r\nAny earlier saved game of that name is kept as it was."));
    ExpectStillOpen(v);
  }
  // No failing save may create the missing folder on the way.
  EXPECT_FALSE(QFile::exists(GamePath() + "/nowhere"));
}

TEST_P(OptionsWindowTest, FailedSaveLeavesTheOldFileByteForByte) {
  const qm::OptionsVariant v = GetParam();
  const QByteArray old = "an older saved game\r\n";
  WriteBytes(SavePath("HERO.GAM"), old);
  OpenFrom(v);
  // A value that has no decimal form cannot be written.
  qm::Game().PartyGold = std::numeric_limits<double>::quiet_NaN();
  services.dialogs.QueueInput("HERO");
  Click(v.name, "Save");
  ASSERT_EQ(Boxes().size(), 2u);
  ExpectFailureBox(1, "Save Game", "The game could not be saved to \"");
  EXPECT_EQ(ReadAll(SavePath("HERO.GAM")), old);
  // Hidden files are listed too, so any leftover temporary file would make the list longer than
  // just HERO.GAM.
  EXPECT_EQ(QDir(GamePath() + "/SAVE").entryList(QDir::Files | QDir::Hidden),
            QStringList{"HERO.GAM"});
  ExpectStillOpen(v);
}

// Files that are not saved games the game can take.
struct BadFile {
  const char* label;
  const char* name;  // in SAVE; nullptr: no file at all
  QByteArray bytes;
};

TEST_P(OptionsWindowTest, FileThatCannotBeLoadedChangesNothing) {
  const qm::OptionsVariant v = GetParam();
  QByteArray tooBigParty;
  QByteArray notANumber;
  for (int line = 1; line <= 152; ++line) {
    tooBigParty += (line == 3 ? "7" : "0") + QByteArray("\r\n");
    notANumber += (line == 16 ? "lots" : "0") + QByteArray("\r\n");
  }
  const BadFile cases[] = {
      {"missing", nullptr, {}},
      {"short", "SHORT.GAM", "1\r\n2\r\n3\r\n"},
      {"party of seven", "SEVEN.GAM", tooBigParty},
      {"not a number", "WORDS.GAM", notANumber},
  };
  qm::Game() = DistinctState(4, GamePath());
  const qm::GameState before = qm::Game();
  OpenFrom(v);
  for (const BadFile& c : cases) {
    SCOPED_TRACE(c.label);
    services.dialogs.Clear();
    // The missing case uses GONE.GAM, which is never written.
    const QString name = c.name ? c.name : "GONE.GAM";
    if (c.name) WriteBytes(SavePath(name), c.bytes);
    // chopped(4) drops ".GAM". The window adds the extension and the SAVE folder back, as the
    // expected path in the failure box shows.
    services.dialogs.QueueInput(name.chopped(4));
    Click(v.name, "Load");
    ASSERT_EQ(Boxes().size(), 2u);
    ExpectFailureBox(1, "Load Game",
                     "The saved game \"" + SavePath(name) + "\" cannot be loaded: ");
    EXPECT_TRUE(Boxes()[1].text.endsWith("\r\n\r\nNothing has been changed."));
    // The state is compared with the copy taken before the first case, so a failed load that
    // changed anything, even in an earlier case, fails the test.
    EXPECT_EQ(qm::Game(), before);
    ExpectStillOpen(v);
  }
}

}  // namespace
