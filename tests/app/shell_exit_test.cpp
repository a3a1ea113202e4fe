// The ways out: the quick exit (its window and the main window's close), the
// exit splash's timing, the ending screen and the defeat screen.
#include "app/title.h"
#include "shell_test_fixture.h"
#include "state/game_state.h"
#include "ui/pointer.h"
#include "ui/screen_manager.h"

namespace qmtest {
namespace {

// Compared whole by ExpectQuickExitQuestion, so any change of wording, including the two spaces
// after the question mark, fails every quick-exit test.
const QString kQuickExitQuestion =
    "Are you sure you want to use the quick exit?  Your game will not be saved.";

// Fixture for the ways out. It only adds the check that the program ends exactly 2000 ms after the
// splash.
class ExitTest : public ShellTest {
 protected:
  // Assumes the splash's timer started at the current fake time. At 1999 ms the terminator must
  // not have been called, and one more millisecond must call it once, so an end one millisecond
  // early or late fails.
  void ExpectEndsAfter2000Ms() {
    services.timers.Advance(1999);
    EXPECT_EQ(services.terminator.calls, 0);
    services.timers.Advance(1);
    EXPECT_EQ(services.terminator.calls, 1);
  }
};

// The title must be set but empty. A box whose title is left unset fails the ASSERT, which also
// stops the rest of this check.
void ExpectQuickExitQuestion(const BoxRecord& box) {
  EXPECT_EQ(box.text, kQuickExitQuestion);
  EXPECT_EQ(box.buttons, ui::Buttons::YesNo);
  EXPECT_EQ(box.icon, ui::Icon::None);
  ASSERT_TRUE(box.title.has_value());
  EXPECT_EQ(*box.title, QString(""));
}

TEST_F(ExitTest, QuickExitNoChangesNothing) {
  OpenTitleScreens();
  // A value that a reset of the game state would change, so a No that resets anything shows up.
  qm::Game().PartyGold = 77;
  const QStringList before = ui::Screens().StackingOrder();
  services.dialogs.QueueNo();
  Click("GoodNight", "Label1");
  // One box only: the click asks once, and No asks nothing more.
  ASSERT_EQ(services.dialogs.Boxes().size(), 1u);
  ExpectQuickExitQuestion(services.dialogs.Boxes()[0]);
  EXPECT_EQ(ui::Screens().StackingOrder(), before);
  EXPECT_FALSE(ui::Screens().IsOpen("REGSKORN"));
  EXPECT_EQ(ui::CurrentPointer(), ui::Pointer::Arrow);
  EXPECT_EQ(qm::Game().PartyGold, 77);
  // Even long after a No, the program is never ended.
  services.timers.Advance(10000);
  EXPECT_EQ(services.terminator.calls, 0);
}

// Yes puts the splash up and closes the backdrop and the quick-exit window, but the title and
// Intro stay visible until the end at 2000 ms. Sound is stopped only by then.
TEST_F(ExitTest, QuickExitYesEndsTwoSecondsAfterTheSplashWithOtherScreensOpenUntilThen) {
  OpenTitleScreens();
  ui::Screens().Show("Intro");
  Pump();
  services.dialogs.QueueYes();
  Click("GoodNight", "Label1");
  ExpectQuickExitQuestion(services.dialogs.Boxes().at(0));
  EXPECT_TRUE(ui::Screens().IsVisible("REGSKORN"));
  EXPECT_FALSE(ui::Screens().IsOpen("BACKDROP"));
  EXPECT_FALSE(ui::Screens().IsOpen("GoodNight"));
  EXPECT_EQ(ui::CurrentPointer(), ui::Pointer::Arrow);  // the splash is active
  services.timers.Advance(1999);
  EXPECT_EQ(services.terminator.calls, 0);
  EXPECT_TRUE(ui::Screens().IsVisible("TITLE1"));
  EXPECT_TRUE(ui::Screens().IsVisible("Intro"));
  services.timers.Advance(1);
  EXPECT_EQ(services.terminator.calls, 1);
  EXPECT_EQ(services.sound.stops, 1);
}

// The end is counted from the first showing of the splash. With the hide and show at 1500 ms the
// end still comes at 1500 + 499 + 1 ms, and it comes only once.
TEST_F(ExitTest, ComingBackToTheSplashDoesNotPutTheEndOff) {
  OpenTitleScreens();
  services.dialogs.QueueYes();
  Click("GoodNight", "Label1");
  services.timers.Advance(1500);
  // The splash blocks every other screen; it goes away and comes back.
  ui::Screens().Hide("REGSKORN");
  Pump();
  ui::Screens().Show("REGSKORN");
  Pump();
  // Two activations prove the splash really came back, without which the timing checks below would
  // prove nothing.
  ASSERT_EQ(ui::Screens().ActivationLog().count("REGSKORN"), 2);
  services.timers.Advance(499);
  EXPECT_EQ(services.terminator.calls, 0);
  services.timers.Advance(1);
  EXPECT_EQ(services.terminator.calls, 1);
  services.timers.Advance(10000);
  EXPECT_EQ(services.terminator.calls, 1);
}

// Closing the main window takes the quick exit's path. The first close answered No keeps
// everything, and the second, answered Yes, shows the splash.
TEST_F(ExitTest, ClosingTheMainWindowAsksTheQuickExitQuestion) {
  qm::StartGame();
  Pump();
  services.dialogs.QueueNo();
  ui::Screens().Window()->close();
  Pump();
  ASSERT_EQ(services.dialogs.Boxes().size(), 1u);
  ExpectQuickExitQuestion(services.dialogs.Boxes()[0]);
  EXPECT_TRUE(ui::Screens().IsVisible("GoodNight"));
  EXPECT_FALSE(ui::Screens().IsOpen("REGSKORN"));

  services.dialogs.QueueYes();
  ui::Screens().Window()->close();
  Pump();
  EXPECT_TRUE(ui::Screens().IsVisible("REGSKORN"));
  EXPECT_FALSE(ui::Screens().IsOpen("GoodNight"));
  EXPECT_FALSE(ui::Screens().IsOpen("BACKDROP"));
  // Once the splash is up the question is not asked again.
  ui::Screens().Window()->close();
  Pump();
  // Still two boxes, one for each earlier close: the third close asked nothing.
  EXPECT_EQ(services.dialogs.Boxes().size(), 2u);
  ExpectEndsAfter2000Ms();
}

// Runs without the title screens open: the ending's button alone closes TheEnd and gives the same
// 2000 ms splash.
TEST_F(ExitTest, TheEndLeadsToTheSplash) {
  ui::Screens().Show("TheEnd");
  Pump();
  Click("TheEnd", "Command1");
  EXPECT_FALSE(ui::Screens().IsOpen("TheEnd"));
  EXPECT_TRUE(ui::Screens().IsVisible("REGSKORN"));
  ExpectEndsAfter2000Ms();
}

// YOULOSE closes MapScreen and TownOptions but leaves the other screens open without input. Only
// YOULOSE and GoodNight take input, so the quick exit stays usable.
TEST_F(ExitTest, DefeatClosesMapAndArrivalDialogAndBlocksEveryOtherScreen) {
  OpenTitleScreens();
  for (const char* name : {"MapScreen", "TownOptions", "Maze", "Inventory"}) {
    ui::Screens().Show(name);
  }
  Pump();
  ui::Screens().Show("YOULOSE");
  Pump();
  EXPECT_FALSE(ui::Screens().IsOpen("MapScreen"));
  EXPECT_FALSE(ui::Screens().IsOpen("TownOptions"));
  for (const char* name : {"Maze", "Inventory", "TITLE1"}) {
    EXPECT_TRUE(ui::Screens().IsOpen(name)) << name;
    EXPECT_FALSE(ui::Screens().TakesInput(name)) << name;
  }
  EXPECT_TRUE(ui::Screens().TakesInput("YOULOSE"));
  EXPECT_TRUE(ui::Screens().TakesInput("GoodNight"));
  // A screen opened behind the defeat takes no input either.
  ui::Screens().Show("GenericTown");
  Pump();
  EXPECT_FALSE(ui::Screens().TakesInput("GenericTown"));
}

// Reactivating YOULOSE with neither screen open must not open MapScreen or TownOptions as a side
// effect of closing them.
TEST_F(ExitTest, DefeatNeverOpensTheScreensItCloses) {
  ui::Screens().Show("YOULOSE");
  Pump();
  ui::Screens().ClickedInto(ui::Screens().Find("YOULOSE"));
  Pump();
  EXPECT_FALSE(ui::Screens().IsOpen("MapScreen"));
  EXPECT_FALSE(ui::Screens().IsOpen("TownOptions"));
}

// A map brought up under the defeat takes no input. Once YOULOSE becomes active again (hide then
// show), it closes the map again and sets the arrow pointer.
TEST_F(ExitTest, DefeatClosesTheMapAgainWhenItBecomesActive) {
  OpenTitleScreens();
  ui::Screens().Show("YOULOSE");
  Pump();
  ui::Screens().Show("MapScreen");  // some handler brings the map up
  Pump();
  EXPECT_FALSE(ui::Screens().TakesInput("MapScreen"));
  ui::Screens().Hide("YOULOSE");
  ui::Screens().Show("YOULOSE");
  Pump();
  EXPECT_FALSE(ui::Screens().IsOpen("MapScreen"));
  EXPECT_FALSE(ui::Screens().TakesInput("TITLE1"));
  EXPECT_EQ(ui::CurrentPointer(), ui::Pointer::Arrow);
}

// Command1 empties the party (PartySize 4 to 0), closes YOULOSE and leaves the splash as the
// screen taking input. The party is checked again after the end so nothing refills it.
TEST_F(ExitTest, DefeatExitEmptiesThePartyAndEndsThroughTheSplash) {
  OpenTitleScreens();
  qm::Game().PartySize = 4;
  qm::Game().GameOver = 1;
  ui::Screens().Show("YOULOSE");
  Pump();
  Click("YOULOSE", "Command1");
  EXPECT_EQ(qm::Game().PartySize, 0);
  EXPECT_FALSE(ui::Screens().IsOpen("YOULOSE"));
  EXPECT_TRUE(ui::Screens().IsVisible("REGSKORN"));
  EXPECT_TRUE(ui::Screens().TakesInput("REGSKORN"));
  ExpectEndsAfter2000Ms();
  EXPECT_EQ(qm::Game().PartySize, 0);
}

// The defeat leaves GoodNight taking input, so the quick exit's Yes still reaches the splash.
TEST_F(ExitTest, QuickExitStillWorksAfterADefeat) {
  OpenTitleScreens();
  ui::Screens().Show("YOULOSE");
  Pump();
  services.dialogs.QueueYes();
  Click("GoodNight", "Label1");
  EXPECT_TRUE(ui::Screens().IsVisible("REGSKORN"));
  ExpectEndsAfter2000Ms();
}

// A block listing only BattleScreen makes GoodNight take no input. The splash shown under it must
// still end the program at 2000 ms.
TEST_F(ExitTest, SplashEndsTheProgramEvenUnderABlockThatForgotIt) {
  OpenTitleScreens();
  ui::Screens().Block({"BattleScreen"});
  ui::Screens().Show("REGSKORN");
  Pump();
  EXPECT_FALSE(ui::Screens().TakesInput("GoodNight"));
  ExpectEndsAfter2000Ms();
}

// Lifting another block must not lift the defeat's. TITLE1 stays without input while YOULOSE and
// GoodNight keep it.
TEST_F(ExitTest, TheDefeatBlockHoldsWhileABattleBlockComesAndGoes) {
  OpenTitleScreens();
  ui::Screens().Show("YOULOSE");
  Pump();
  const ui::BlockToken battle = ui::Screens().Block({"BattleScreen", "YOULOSE"});
  ui::Screens().Lift(battle);
  EXPECT_FALSE(ui::Screens().TakesInput("TITLE1"));
  EXPECT_TRUE(ui::Screens().TakesInput("YOULOSE"));
  EXPECT_TRUE(ui::Screens().TakesInput("GoodNight"));
}

}  // namespace
}  // namespace qmtest
