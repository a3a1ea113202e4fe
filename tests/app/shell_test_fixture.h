// The fixture of the shell's tests: a fresh game in a temporary folder with
// the shell's screens registered.
#pragma once

#include "app/game.h"
#include "app/startup.h"
#include "support/fresh_game.h"
#include "ui/screen_manager.h"

namespace qmtest {

class ShellTest : public FreshGameTest {
 protected:
  void SetUp() override {
    FreshGameTest::SetUp();
    qm::RegisterShellScreens();
  }

  void TearDown() override {
    qm::SetStartupTrace(nullptr);
    FreshGameTest::TearDown();
  }

  // Shows the three screens start-up leaves up, without running start-up.
  void OpenTitleScreens() {
    for (const char* name : {"BACKDROP", "TITLE1", "GoodNight"}) ui::Screens().Show(name);
    ui::Screens().SetEnabled("BACKDROP", false);
    Pump();
  }
};

}  // namespace qmtest
