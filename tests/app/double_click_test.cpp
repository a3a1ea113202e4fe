// The second press of a double-click never reaches a screen that the first
// click brought up: a double-click on the title's "Begin" does not press the
// main menu's "Exit" below it, and one on "Create a New Character" does not
// pick the race under it.
#include <gtest/gtest.h>

#include "app/game.h"
#include "shell_test_fixture.h"
#include "state/game_state.h"
#include "ui/screen_manager.h"

namespace qmtest {
namespace {

class DoubleClickTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    qm::RegisterMenuScreens();
    qm::RegisterGeneratorScreens();
    ShowMainWindow();
  }
  void TearDown() override {
    ui::Screens().Window()->hide();
    ShellTest::TearDown();
  }
};

TEST_F(DoubleClickTest, BeginOnTheTitleDoesNotPressTheMenuBelow) {
  ui::Screens().Show("TITLE1");
  Pump();
  DoubleClick("TITLE1", "Command1");
  Pump();
  EXPECT_FALSE(ui::Screens().IsOpen("TITLE1"));
  EXPECT_TRUE(ui::Screens().IsVisible("MainMenu"));
  EXPECT_TRUE(services.dialogs.Boxes().empty()) << services.dialogs.Texts().join("|").toStdString();
  EXPECT_FALSE(ui::Screens().IsOpen("REGSKORN"));
}

TEST_F(DoubleClickTest, CreateANewCharacterDoesNotPickARace) {
  qm::Game().PartySize = 1;
  ui::Screens().Show("MainMenu");
  Pump();
  DoubleClick("MainMenu", "Command3");
  Pump();
  EXPECT_TRUE(ui::Screens().IsVisible("CHARGEN1"));
  EXPECT_FALSE(ui::Screens().IsOpen("CHARGEN2"));
  EXPECT_TRUE(ui::Screens().TakesInput("CHARGEN1"));
}

}  // namespace
}  // namespace qmtest
