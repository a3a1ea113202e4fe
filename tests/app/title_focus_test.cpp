// After start-up the keyboard is on the title's "Begin": Enter opens the main
// menu at once, though the quick-exit window is the active one.
#include <gtest/gtest.h>

#include <QAbstractButton>

#include "shell_test_fixture.h"
#include "support/screen_driver.h"

namespace qmtest {
namespace {

using TitleFocusTest = ShellTest;

TEST_F(TitleFocusTest, EnterAfterStartUpPressesBegin) {
  ShowMainWindow();
  qm::StartGame();
  Pump();
  auto* focused = dynamic_cast<QAbstractButton*>(Focused());
  ASSERT_NE(focused, nullptr) << "no button has the keyboard";
  EXPECT_EQ(focused->text(), "Begin");
  Type(Qt::Key_Return);
  Pump();
  EXPECT_TRUE(ui::Screens().IsVisible("MainMenu"));
  EXPECT_FALSE(ui::Screens().IsOpen("TITLE1"));
  EXPECT_TRUE(services.dialogs.Boxes().empty());  // not the quick exit's question
}

}  // namespace
}  // namespace qmtest
