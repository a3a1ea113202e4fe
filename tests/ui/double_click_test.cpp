// The layer keeps the second press of a double-click from a screen that the
// first click brought up, and lets both presses reach a screen that was
// there already.
#include <gtest/gtest.h>

#include "support/screen_driver.h"
#include "test_screens.h"

namespace qmtest {
namespace {

class DoubleClickTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    RegisterLogScreens({"Under", "Over"}, &log);
    ui::Screens().Window()->resize(640, 480);
    ShowMainWindow();
  }
  void TearDown() override {
    ui::Screens().Window()->hide();
    ScreenTest::TearDown();
  }
  QStringList log;
};

TEST_F(DoubleClickTest, TheSecondPressNeverReachesAScreenTheFirstShowed) {
  auto* under = static_cast<LogScreen*>(ui::Screens().Show("Under"));
  int overPresses = 0;
  under->onButton = [&] {
    // The next screen comes up exactly where the button was.
    auto* over = static_cast<LogScreen*>(ui::Screens().Show("Over"));
    over->onButton = [&] { ++overPresses; };
    ui::Screens().Close("Under");
  };
  Pump();
  DoubleClick("Under", "Command1");
  Pump();
  EXPECT_TRUE(ui::Screens().IsVisible("Over"));
  EXPECT_EQ(overPresses, 0);
  // A later click is a click again.
  ClickAt(CentreInWindow("Over", "Command1"));
  EXPECT_EQ(overPresses, 1);
}

TEST_F(DoubleClickTest, BothPressesReachAScreenThatWasThere) {
  auto* under = static_cast<LogScreen*>(ui::Screens().Show("Under"));
  int clicks = 0;
  under->label->onClick = [&] { ++clicks; };
  Pump();
  DoubleClick("Under", "Label1");
  EXPECT_EQ(clicks, 2);
}

}  // namespace
}  // namespace qmtest
