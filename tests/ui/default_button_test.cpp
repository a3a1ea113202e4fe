/*
 * Checks where Return goes on a screen with a default button. Return on a control that does not
 * use the key presses the default button, and Return on a command button presses that button.
 * SetUp builds screen "D" with a default OK button, a second button and an option button. The two
 * command buttons count their presses in fixture fields.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>

#include "support/screen_driver.h"
#include "ui/controls.h"
#include "ui/option_button.h"

namespace qmtest {
namespace {

class DefaultButtonTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    ui::Screens().Register("D", [this] {
      auto s = std::make_unique<ui::Screen>("D");
      auto* ok = new ui::CommandButton(s.get(), "Command1", QRect(0, 0, 1200, 400), "OK");
      ok->SetDefault(true);
      // The callback captures the fixture, so okPresses counts clicks across the whole test.
      ok->onClick = [this] { ++okPresses; };
      auto* other = new ui::CommandButton(s.get(), "Command2", QRect(0, 600, 1200, 400), "Other");
      other->onClick = [this] { ++otherPresses; };
      new ui::OptionButton(s.get(), "Option1", QRect(0, 1200, 1200, 300), "Choice");
      return s;
    });
    screen = ui::Screens().Show("D");
    Pump();
  }
  void Enter(QWidget* target) {
    // sendEvent delivers synchronously, so the press counts can be checked right after Enter
    // returns.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
    QCoreApplication::sendEvent(target, &press);
  }
  ui::Screen* screen = nullptr;
  int okPresses = 0;
  int otherPresses = 0;
};

TEST_F(DefaultButtonTest, EnterOnAControlThatIgnoresItPressesTheDefaultButton) {
  Enter(screen->FindControl("Option1")->Widget());
  EXPECT_EQ(okPresses, 1);
  // The screen's client area is sent Return as well, showing the fallback is not limited to
  // controls.
  Enter(screen->Client());
  EXPECT_EQ(okPresses, 2);
  EXPECT_EQ(otherPresses, 0);
}

TEST_F(DefaultButtonTest, EnterOnAFocusedButtonPressesThatButton) {
  Enter(screen->FindControl("Command2")->Widget());
  EXPECT_EQ(otherPresses, 1);
  EXPECT_EQ(okPresses, 0);
}

}  // namespace
}  // namespace qmtest
