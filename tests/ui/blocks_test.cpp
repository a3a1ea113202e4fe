// Input blocks and disabling: blocks lifted in any order, owned by a screen
// (and refused when the owner has already closed); the screen that takes
// input again after a lift, or after it was disabled and enabled again, is
// the active one with the keyboard.
#include <gtest/gtest.h>

#include "support/screen_driver.h"
#include "test_screens.h"
#include "ui/services.h"

namespace qmtest {
namespace {

class BlocksTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    RegisterLogScreens({"A", "B", "C"}, &log);
    ShowMainWindow();
    for (const char* name : {"A", "B", "C"}) {
      screens[name] = dynamic_cast<LogScreen*>(ui::Screens().Show(name));
      screens[name]->onButton = [this, name] { pressed << name; };
    }
    Pump();
  }
  QStringList TakingInput() const {
    QStringList taking;
    for (const char* name : {"A", "B", "C"}) {
      if (ui::Screens().TakesInput(name)) taking << name;
    }
    return taking;
  }
  QStringList log;
  QStringList pressed;
  std::map<QString, LogScreen*> screens;
};

TEST_F(BlocksTest, LiftingTheLastBlockGivesTheTopmostScreenTheKeyboard) {
  // A block that lets only A through makes A (below) the active screen.
  const ui::BlockToken block = ui::Screens().Block({"A"});
  Pump();
  EXPECT_EQ(ui::Screens().Active(), "A");
  ui::Screens().Lift(block);
  Pump();
  EXPECT_EQ(ui::Screens().Active(), "C");
  EXPECT_TRUE(screens["C"]->isAncestorOf(Focused()));
  // Space presses the top screen's button, never the one below it.
  Type(Qt::Key_Space);
  Pump();
  EXPECT_EQ(pressed, QStringList{"C"});
}

TEST_F(BlocksTest, BlocksLiftedInAnyOrderLeaveOnlyWhatTheRestAllow) {
  const struct {
    const char* name;
    bool firstLiftedFirst;
    QStringList afterOneLift;
    const char* activeAfterOne;
  } cases[] = {
      {"the narrow block first", true, {"A", "B"}, "B"},
      {"the wide block first", false, {"A"}, "A"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ui::BlockToken narrow = ui::Screens().Block({"A"});
    const ui::BlockToken wide = ui::Screens().Block({"A", "B"});
    EXPECT_EQ(TakingInput(), QStringList{"A"});
    ui::Screens().Lift(c.firstLiftedFirst ? narrow : wide);
    Pump();
    EXPECT_EQ(TakingInput(), c.afterOneLift);
    EXPECT_EQ(ui::Screens().Active(), c.activeAfterOne);
    ui::Screens().Lift(c.firstLiftedFirst ? wide : narrow);
    Pump();
    EXPECT_EQ(TakingInput(), QStringList({"A", "B", "C"}));
    EXPECT_EQ(ui::Screens().Active(), "C");
    EXPECT_EQ(ui::Screens().BlockCount(), 0);
    // Lifting again changes nothing.
    ui::Screens().Lift(narrow);
    EXPECT_EQ(ui::Screens().Active(), "C");
  }
}

TEST_F(BlocksTest, AnOwnedBlockLiftsWithItsOwnerAndTheTopScreenIsActiveAgain) {
  ui::Screens().Block({"B"}, screens["B"]);
  Pump();
  EXPECT_EQ(TakingInput(), QStringList{"B"});
  EXPECT_EQ(ui::Screens().Active(), "B");
  ui::Screens().Close("B");
  Pump();
  EXPECT_EQ(ui::Screens().BlockCount(), 0);
  EXPECT_EQ(TakingInput(), QStringList({"A", "C"}));
  EXPECT_EQ(ui::Screens().Active(), "C");
}

// A block that leaves no screen taking input holds the active one back;
// the lift gives it the keyboard again without a new activation, as no
// other screen was active meanwhile. One that another screen followed is
// activated anew.
TEST_F(BlocksTest, TheScreenABlockHeldBackResumesWithoutANewActivation) {
  const struct {
    const char* name;
    bool otherInBetween;
    QStringList activations;
  } cases[] = {
      {"nobody in between", false, {}},
      {"A in between", true, {"activate A", "activate C"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(ui::Screens().Active(), "C");
    log.clear();
    const ui::BlockToken block = ui::Screens().Block({});
    Pump();
    EXPECT_EQ(ui::Screens().Active(), "");
    ui::BlockToken narrow = 0;
    if (c.otherInBetween) {
      ui::Screens().Lift(block);
      narrow = ui::Screens().Block({"A"});
      Pump();
      EXPECT_EQ(ui::Screens().Active(), "A");
    }
    ui::Screens().Lift(c.otherInBetween ? narrow : block);
    Pump();
    EXPECT_EQ(ui::Screens().Active(), "C");
    EXPECT_TRUE(screens["C"]->isAncestorOf(Focused()));
    EXPECT_EQ(log, c.activations);
  }
}

TEST_F(BlocksTest, ABlockOwnedByAScreenThatHasClosedIsRefused) {
  // B closes inside a handler: it lives on until the handler returns, and a
  // block it asks for then would stand with nobody to lift it.
  ui::BlockToken token = -1;
  ui::RunHandler([&] {
    ui::Screens().Close("B");
    token = ui::Screens().Block({"B"}, screens["B"]);
  });
  EXPECT_EQ(token, 0);
  EXPECT_FALSE(ui::Screens().HasBlock(token));
  EXPECT_EQ(ui::Screens().BlockCount(), 0);
  Pump();
  EXPECT_EQ(TakingInput(), QStringList({"A", "C"}));
  EXPECT_EQ(ui::Screens().Active(), "C");
}

// The world map disables itself while a walk runs (a box on the way) and
// enables itself again when the walk ends: the screen beneath it never takes
// the keyboard meanwhile, and afterwards Space presses the top screen's
// button again, with no new activation (no other screen was active).
TEST_F(BlocksTest, TheTopScreenDisabledAndEnabledAgainKeepsTheKeyboard) {
  screens["C"]->onButton = [this] {
    pressed << "C";
    ui::Screens().SetEnabled("C", false);
    ui::Say("On the road", ui::kEmptyTitle);
  };
  log.clear();
  Type(Qt::Key_Space);
  Pump();
  ASSERT_EQ(pressed, QStringList{"C"});
  EXPECT_FALSE(ui::Screens().TakesInput("C"));
  Type(Qt::Key_Space);  // the walk still runs
  Pump();
  EXPECT_EQ(pressed, QStringList{"C"});
  // The walk's last tick enables the map again.
  ui::RunHandler([] { ui::Screens().SetEnabled("C", true); });
  Pump();
  EXPECT_EQ(ui::Screens().Active(), "C");
  EXPECT_TRUE(screens["C"]->isAncestorOf(Focused()));
  screens["C"]->onButton = [this] { pressed << "C"; };
  Type(Qt::Key_Space);
  Pump();
  EXPECT_EQ(pressed, QStringList({"C", "C"}));
  EXPECT_EQ(log, QStringList{});
}

// A fight's block holds the active screen back; the screen is hidden inside
// its own handler and shown again behind a box while the block holds. Shown
// again, it is activated anew when the block lifts.
TEST_F(BlocksTest, AScreenHeldBackHiddenAndShownAgainIsActivatedAnew) {
  ui::BlockToken block = 0;
  screens["C"]->onButton = [&] {
    block = ui::Screens().Block({});
    ui::Screens().Hide("C");
    ui::Say("The fight is over", ui::kEmptyTitle);
    ui::Screens().Show("C");
  };
  Click("C", "Command1");
  Pump();
  ASSERT_TRUE(ui::Screens().HasBlock(block));
  log.clear();
  ui::Screens().Lift(block);
  Pump();
  EXPECT_EQ(ui::Screens().Active(), "C");
  EXPECT_TRUE(screens["C"]->isAncestorOf(Focused()));
  EXPECT_EQ(log, QStringList{"activate C"});
}

}  // namespace
}  // namespace qmtest
