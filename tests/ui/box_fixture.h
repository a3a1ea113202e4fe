// The fixture of the message-box tests: screen "A" shown in a 640 x 480
// window, its button counting presses, with the game's real message boxes.
#pragma once

#include <QStringList>

#include "support/screen_driver.h"
#include "test_screens.h"
#include "ui/message_box.h"
#include "ui/screen_manager.h"

namespace qmtest {

class BoxOverScreenTest : public ScreenTest {
 protected:
  // windowScale 0 lets the scale follow the window, as in the game.
  explicit BoxOverScreenTest(double windowScale = 1.0) : windowScale_(windowScale) {}

  void SetUp() override {
    ScreenTest::SetUp();
    RegisterLogScreens({"A"}, &log);
    ui::Svc().dialogs = &dialogs;
    ui::MainWindow* window = ui::Screens().Window();
    window->FixScale(windowScale_);
    window->resize(640, 480);
    ShowMainWindow();
    a = static_cast<LogScreen*>(ui::Screens().Show("A"));
    a->onButton = [this] { ++presses; };
    Pump();
  }
  void TearDown() override {
    ui::Screens().Window()->hide();
    ui::Screens().Window()->FixScale(1.0);
    ScreenTest::TearDown();
  }

  QStringList log;
  LogScreen* a = nullptr;
  int presses = 0;
  ui::WindowDialogs dialogs;

 private:
  double windowScale_;
};

}  // namespace qmtest
