// Start-up: the loader's order, the screens it leaves up, the reset after the
// title, the settings file, and the backdrop at the bottom.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QWidget>

#include "app/startup.h"
#include "app/title.h"
#include "shell_test_fixture.h"
#include "state/game_state.h"
#include "ui/controls.h"
#include "ui/pointer.h"
#include "ui/screen_manager.h"
#include "ui/shapes.h"

namespace qmtest {
namespace {

// Which boxes were filled (by the form's own record and by what is drawn)
// when a holder loaded.
struct HolderLoad {
  QString holder;
  int boxesFilled = 0;
  // Counted from pixels, so a box recorded as filled but not yet painted gives a count lower than
  // boxesFilled.
  int boxesDrawnBlue = 0;
};

// Grabs Form1 and counts the boxes among Box1 to Box8 whose centre is exactly (0, 0, 255). A box's
// geometry is within the client area, so the client's position is added to reach the grab's
// coordinates.
int DrawnBlue(qm::Form1* form) {
  const QImage image = form->grab().toImage();
  int count = 0;
  for (int k = 1; k <= 8; ++k) {
    ui::Control* box = form->FindControl(QString("Box%1").arg(k));
    const QPoint centre = box->Widget()->geometry().center() + form->Client()->pos();
    if (image.pixelColor(centre) == QColor(0, 0, 255)) ++count;
  }
  return count;
}

// Stands in the registry for a real picture holder when WatchHolders is called, logging Form1's
// boxes at its own load.
class WatchingHolder : public qm::PictureHolder {
 public:
  WatchingHolder(const QString& name, std::vector<HolderLoad>* log)
      : qm::PictureHolder(name, {}), log_(log) {}
  void OnLoad() override {
    auto* form = ui::Screens().Find<qm::Form1>("Form1");
    // An ASSERT in a void function leaves only OnLoad, so a missing Form1 fails the test without a
    // log entry.
    ASSERT_NE(form, nullptr);
    int filled = 0;
    for (int k = 1; k <= 8; ++k) filled += form->BoxFilled(k) ? 1 : 0;
    log_->push_back({Name(), filled, DrawnBlue(form)});
    // A later change of the caption must not start the loader again.
    form->Find<ui::Label>("Label1")->SetCaption(" Initializing ");
  }

 private:
  // Not owned: it points at the fixture's loads_.
  std::vector<HolderLoad>* log_;
};

// What the game looked like when the title loaded.
struct TitleLoad {
  // Each default differs from what the title's load should see, so a title that never loaded fails
  // every check.
  double partyGold = -1;
  bool backdropVisible = false;
  bool goodNightOpen = true;
  bool form1Open = false;
};

// Records the game as the title loads, then runs the real OnLoad, so start-up goes on unchanged.
class WatchingTitle : public qm::Title1 {
 public:
  explicit WatchingTitle(TitleLoad* seen) : seen_(seen) {}
  void OnLoad() override {
    seen_->partyGold = qm::Game().PartyGold;
    seen_->backdropVisible = ui::Screens().IsVisible("BACKDROP");
    seen_->goodNightOpen = ui::Screens().IsOpen("GoodNight");
    seen_->form1Open = ui::Screens().IsOpen("Form1");
    qm::Title1::OnLoad();
  }

 private:
  TitleLoad* seen_;
};

class StartupTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    qm::SetStartupTrace([this](const QString& step) { trace_ << step; });
  }

  // Must be called before Start so the three holders built at start-up are the watching ones.
  void WatchHolders() {
    for (const char* name : {"CharPics", "MAZEPICS", "MonPics"}) {
      const QString holder = name;
      ui::Screens().Register(
          holder, [this, holder] { return std::make_unique<WatchingHolder>(holder, &loads_); });
    }
  }

  void WatchTitle() {
    ui::Screens().Register("TITLE1", [this] { return std::make_unique<WatchingTitle>(&title_); });
  }

  void Start() {
    qm::StartGame();
    Pump();
  }

  QStringList trace_;
  std::vector<HolderLoad> loads_;
  TitleLoad title_;
};

// The whole list must match, so a step missing, repeated or moved fails. The reset is last, after
// Form1 closes.
TEST_F(StartupTest, RunsEveryStepInOrderOnce) {
  WatchHolders();
  Start();
  const QStringList expected = {"Box1",        "events",         "CharPics",    "Box2",
                                "Box3",        "events",         "MAZEPICS",    "Box4",
                                "Box5",        "events",         "MonPics",     "Box6",
                                "Box7",        "Box8",           "events",      "show BACKDROP",
                                "show TITLE1", "show GoodNight", "close Form1", "reset"};
  EXPECT_EQ(trace_, expected);
}

// Matches the trace: CharPics loads after one box, MAZEPICS after three and MonPics after five.
// Each blue count must equal its filled count, so every box is painted before its holder loads.
TEST_F(StartupTest, EachHolderLoadsAfterItsBoxesAreDrawn) {
  WatchHolders();
  Start();
  ASSERT_EQ(loads_.size(), 3u);
  const struct {
    const char* holder;
    int filled;
  } expected[] = {{"CharPics", 1}, {"MAZEPICS", 3}, {"MonPics", 5}};
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(expected[i].holder);
    EXPECT_EQ(loads_[i].holder, expected[i].holder);
    EXPECT_EQ(loads_[i].boxesFilled, expected[i].filled);
    EXPECT_EQ(loads_[i].boxesDrawnBlue, expected[i].filled);
  }
}

TEST_F(StartupTest, LeavesBackdropTitleAndQuickExitUpWithHoldersHidden) {
  // Taken before Start: start-up must keep this folder and play INTRO.WAV from it, showing no box.
  const QString game = GamePath();
  Start();
  auto& screens = ui::Screens();
  EXPECT_FALSE(screens.IsOpen("Form1"));
  for (const char* name : {"BACKDROP", "TITLE1", "GoodNight"}) {
    EXPECT_TRUE(screens.IsVisible(name)) << name;
  }
  for (const char* name : {"CharPics", "MAZEPICS", "MonPics"}) {
    EXPECT_TRUE(screens.IsOpen(name)) << name;
    EXPECT_FALSE(screens.IsVisible(name)) << name;
  }
  EXPECT_FALSE(screens.TakesInput("BACKDROP"));
  EXPECT_TRUE(screens.TakesInput("TITLE1"));
  EXPECT_TRUE(screens.TakesInput("GoodNight"));
  EXPECT_EQ(ui::CurrentPointer(), ui::Pointer::Arrow);
  EXPECT_EQ(services.sound.played, QStringList{QDir(game).filePath("INTRO.WAV")});
  EXPECT_EQ(qm::Game().GamePath, game);
  EXPECT_TRUE(services.dialogs.Boxes().empty());
}

// The title's load still sees PartyGold 1234, the backdrop up, Form1 open and GoodNight not yet
// open. PartyGold is 0 afterwards, so the reset comes after the title, yet GamePath survives it.
TEST_F(StartupTest, ResetsTheGameStateOnlyAfterTheTitleIsUp) {
  WatchTitle();
  qm::Game().PartyGold = 1234;
  Start();
  EXPECT_EQ(title_.partyGold, 1234);
  EXPECT_TRUE(title_.backdropVisible);
  EXPECT_FALSE(title_.goodNightOpen);
  EXPECT_TRUE(title_.form1Open);
  EXPECT_EQ(qm::Game().PartyGold, 0);
  EXPECT_FALSE(qm::Game().GamePath.isEmpty());
}

// With no settings, start-up creates the game folder and QMK.INI under the home folder without
// asking anything.
TEST_F(StartupTest, FirstRunSetsUpTheGameFolderWithoutAnyBox) {
  ForgetSettings();
  Start();
  EXPECT_TRUE(services.dialogs.Boxes().empty());
  EXPECT_EQ(qm::Game().GamePath, HomeFile("data/quellmark"));
  EXPECT_TRUE(QFile::exists(HomeFile("config/quellmark/QMK.INI")));
  EXPECT_TRUE(ui::Screens().IsVisible("TITLE1"));
}

TEST_F(StartupTest, SettingsTroubleIsToldAndStartUpGoesOn) {
  // A file where the settings folder should be: nothing can be written there.
  ForgetSettings();
  QFile blocker(HomeFile("config"));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  Start();
  // Exactly one OK box with the exclamation icon, and start-up still reaches the title and the
  // quick exit.
  ASSERT_EQ(services.dialogs.Boxes().size(), 1u);
  const BoxRecord& box = services.dialogs.Boxes()[0];
  EXPECT_TRUE(box.text.contains("could not be written")) << box.text.toStdString();
  EXPECT_EQ(box.buttons, ui::Buttons::Ok);
  EXPECT_EQ(box.icon, ui::Icon::Exclamation);
  EXPECT_FALSE(qm::Game().GamePath.isEmpty());
  EXPECT_TRUE(ui::Screens().IsVisible("TITLE1"));
  EXPECT_TRUE(ui::Screens().IsVisible("GoodNight"));
}

TEST_F(StartupTest, BackdropStaysUnderEveryScreenWhenShownAgain) {
  Start();
  ui::Screens().Show("BACKDROP");
  Pump();
  QWidget* first = nullptr;
  // The first visible screen among the design area's children is taken as the bottom one; it must
  // be BACKDROP even after it is shown again.
  for (QObject* child : ui::Screens().Window()->DesignArea()->children()) {
    auto* screen = qobject_cast<ui::Screen*>(child);
    if (screen && screen->isVisible()) {
      first = screen;
      break;
    }
  }
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(static_cast<ui::Screen*>(first)->Name(), "BACKDROP");
  EXPECT_FALSE(ui::Screens().TakesInput("BACKDROP"));
  EXPECT_NE(ui::Screens().Active(), "BACKDROP");
}

// Command1 swaps the title for MainMenu while the quick-exit window stays up.
TEST_F(StartupTest, TitleBeginOpensTheMainMenu) {
  Start();
  Click("TITLE1", "Command1");
  EXPECT_TRUE(ui::Screens().IsVisible("MainMenu"));
  EXPECT_FALSE(ui::Screens().IsOpen("TITLE1"));
  EXPECT_TRUE(ui::Screens().IsVisible("GoodNight"));
}

TEST_F(StartupTest, CharPicsListsEveryPortraitInTheStore) {
  qm::PictureHolder holder("CharPics", qm::CharPicsPictures());
  // All 21 portraits listed by CharPicsPictures must be found.
  EXPECT_EQ(holder.Pictures().size(), 21);
  EXPECT_TRUE(holder.Missing().isEmpty()) << holder.Missing().join(", ").toStdString();
  // Of the two names, only the unknown one is reported as missing.
  qm::PictureHolder bogus("X", {"DwarfMale", "NoSuchPicture"});
  EXPECT_EQ(bogus.Missing(), QStringList{"NoSuchPicture"});
}

}  // namespace
}  // namespace qmtest
