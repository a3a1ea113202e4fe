// Every screen the game registers, loaded as the game loads it: its whole
// frame, caption bar included, lies inside the design area at every window
// size a player may choose; at scales 1 and 2 each control in view lies
// inside its screen and each caption (of a control in view or one shown
// later) fits its control.
#include <gtest/gtest.h>

#include <QFile>

#include "app/game.h"
#include "app/startup.h"
#include "state/game_state.h"
#include "support/battle_harness.h"
#include "support/fresh_game.h"
#include "support/text_fit.h"
#include "ui/control.h"
#include "ui/geometry.h"
#include "ui/screen_manager.h"

namespace qmtest {
namespace {

// The window sizes of the game's own choice and a player's: 640x480 is the
// design area at scale 1, 1280x960 the default window.
const QSize kWindowSizes[] = {{640, 480}, {800, 600}, {1280, 960}, {1600, 1200}};

class EveryScreenTest : public FreshGameTest {
 protected:
  void SetUp() override {
    FreshGameTest::SetUp();
    qm::RegisterScreens();
    ASSERT_TRUE(QFile::copy(qEnvironmentVariable("QM_SOURCE_DIR") + "/data/WELL1.MAP",
                            GameFile("WELL1.MAP")));
  }
  void TearDown() override {
    startup_.reset();
    ui::Screens().Window()->FixScale(1.0);
    FreshGameTest::TearDown();
  }

  // Loads the screen over a fresh game with a party of four, as the game
  // loads it; nullptr when its load sends it away at once. The start-up
  // window is built without its load, which would run the whole start-up;
  // the dungeon opens on the first level of the well.
  ui::Screen* LoadFresh(const QString& name) {
    ui::Screens().Reset();
    Pump();
    ResetGame();
    services.random.ThenSeeded(1);  // what a screen draws as it loads
    SetParty(qm::Game(), {kHero,
                          {2, 1, 20, "Bo", 12, 15, 18, 18, 3, 4},
                          {4, 0, 30, "Cal", 10, 14, 16, 16, 3, 4},
                          {1, 1, 40, "Dee", 11, 13, 15, 15, 3, 4}});
    qm::Game().MazeFile = GameFile("WELL1.MAP");
    if (name == "Form1") {
      startup_ = std::make_unique<qm::Form1>();
      startup_->setParent(ui::Screens().Window()->DesignArea());
      return startup_.get();
    }
    return ui::Screens().Load(name);
  }

  std::unique_ptr<qm::Form1> startup_;
};

::testing::AssertionResult FrameInsideDesign(const ui::Screen& screen) {
  const QRect frameTw(screen.PositionTw(), screen.OuterSizeTw());
  const QRect designTw(0, 0, ui::kDesignWidthTw, ui::kDesignHeightTw);
  const QRect designPx = screen.parentWidget()->rect();
  if (designTw.contains(frameTw) && designPx.contains(screen.geometry())) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure()
         << "the frame at " << frameTw.x() << "," << frameTw.y() << " " << frameTw.width() << "x"
         << frameTw.height() << " twips (" << screen.geometry().bottom() + 1 << " px down, "
         << screen.geometry().right() + 1 << " px across) leaves the design area of "
         << designPx.width() << "x" << designPx.height() << " px";
}

::testing::AssertionResult InsideItsScreen(const ui::Control& control, const ui::Screen& screen) {
  const QRect client(QPoint(0, 0), screen.ClientSizeTw());
  const QRect placed = control.DesignRect();
  if (client.contains(placed)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << control.Name().toStdString() << " at " << placed.x() << "," << placed.y() << " "
         << placed.width() << "x" << placed.height() << " twips leaves the client area of "
         << client.width() << "x" << client.height();
}

TEST_F(EveryScreenTest, FitsTheDesignAreaAndHoldsItsControlsAndCaptions) {
  const QStringList names = ui::Screens().RegisteredNames();
  ASSERT_GT(names.size(), 50);
  for (const QString& name : names) {
    SCOPED_TRACE(name.toStdString());
    ui::Screen* screen = LoadFresh(name);
    if (!screen) {
      ADD_FAILURE() << "closed itself as it loaded";
      continue;
    }
    for (const QSize& size : kWindowSizes) {
      const double scale = ui::FitFactor(size);
      ui::Screens().Window()->FixScale(scale);
      screen->Rescale(scale);  // the start-up window is not the manager's
      EXPECT_TRUE(FrameInsideDesign(*screen)) << "window " << size.width() << "x" << size.height();
    }
    for (const double scale : {1.0, 2.0}) {
      ui::Screens().Window()->FixScale(scale);
      screen->Rescale(scale);
      for (ui::Control* control : screen->Controls()) {
        if (!control->Widget()) continue;  // a timer
        // A control out of view may be parked anywhere.
        if (control->Visible()) {
          EXPECT_TRUE(InsideItsScreen(*control, *screen));
        }
        EXPECT_TRUE(CaptionFits(*control)) << "scale " << scale;
      }
    }
  }
}

}  // namespace
}  // namespace qmtest
