// The main menu: button states over the party size, the hand-overs, the
// chooser that disables the menu, the About box, the quit question and the
// hidden chord.
#include "app/main_menu.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>

#include "app/game.h"
#include "party/party_screens.h"
#include "state/game_state.h"
#include "state/screen_names.h"
#include "support/fresh_game.h"
#include "support/screen_driver.h"
#include "ui/menu_bar.h"
#include "ui/pointer.h"

namespace qm {
namespace {

using qmtest::Caption;
using qmtest::Click;
using qmtest::IsEnabled;
using qmtest::Pump;

// Registered name of the main menu screen. Every lookup, click, Show and Close in these tests uses
// it, so it has to match the name that RegisterMenuScreens gives the menu.
const QString kMenu = QStringLiteral("MainMenu");

// Each test starts from FreshGameTest's fresh game and has the menu screens registered. Tests that
// call Reset in a loop show the window again themselves before showing the menu.
class MainMenuTest : public qmtest::FreshGameTest {
 protected:
  // The base SetUp runs first, so the game state and the screen manager are fresh before the menu
  // screens are registered over them.
  void SetUp() override {
    FreshGameTest::SetUp();
    RegisterMenuScreens();
    ui::Screens().Window()->show();
  }
  // The party size is set before Show, so the menu's load handler reads it. Pump runs queued
  // events, so load and activation work is done before the menu is returned. Find gives nullptr if
  // no screen of that name is open.
  MainMenu* ShowMenu(double partySize) {
    Game().PartySize = partySize;
    ui::Screens().Show(kMenu);
    Pump();
    return ui::Screens().Find<MainMenu>(kMenu);
  }
  // Another screen comes over the menu and goes: the menu becomes active.
  void ReactivateMenu() {
    ui::Screens().Show(screen::kTavern);
    Pump();
    ui::Screens().Close(screen::kTavern);
    Pump();
  }
  // sendEvent delivers the key press at once, outside the event loop. Any effect of the chord is
  // therefore visible as soon as SendKey returns. The target is the Exit button's widget.
  void SendKey(MainMenu* menu, int key, Qt::KeyboardModifiers mods) {
    QKeyEvent event(QEvent::KeyPress, key, mods);
    QCoreApplication::sendEvent(menu->FindControl("Command4")->Widget(), &event);
  }
};

// One control's expected caption and font size in points, looked up by the control's name.
struct Design {
  const char* name;
  const char* caption;
  double points;
};

// The x position is fixed. The y position is only bounded: the top is at most 1650 and the bottom
// edge, y plus the outer height, is at most 7200. A menu placed anywhere in that band passes.
TEST_F(MainMenuTest, DesignOfTheMenu) {
  MainMenu* menu = ShowMenu(1);
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->Caption(), "The Quellmark I. - Vexmorrow");
  EXPECT_EQ(menu->ClientSizeTw(), QSize(7350, 5070));
  EXPECT_EQ(menu->PositionTw().x(), 1110);
  EXPECT_LE(menu->PositionTw().y(), 1650);
  EXPECT_LE(menu->PositionTw().y() + menu->OuterSizeTw().height(), 7200);
  const Design controls[] = {
      {"Label1", "Main Menu", 24},
      {"Command6", "Introduction", 13.5},
      {"Command1", "Begin Adventuring", 13.5},
      {"Command2", "Load a Saved Game", 13.5},
      {"Command3", "Create a New Character", 13.5},
      {"Command5", "Add Character to Party", 13.5},
      {"Command7", "View Characters", 13.5},
      {"Command4", "Exit", 18},
  };
  for (const Design& d : controls) {
    // Streaming the control's name into each expectation makes a failure say which control was
    // wrong.
    EXPECT_EQ(Caption(kMenu, d.name), d.caption) << d.name;
    EXPECT_EQ(qmtest::ControlOf(kMenu, d.name)->FontSize(), d.points) << d.name;
  }
  ui::MenuBar* bar = menu->Menu();
  EXPECT_EQ(bar->Find("mnuFile")->text(), "&File");
  EXPECT_EQ(bar->Find("mnuExit")->text(), "E&xit");
  EXPECT_EQ(bar->Find("mnuAbout")->text(), "&About the Game");
  EXPECT_EQ(bar->Find("mnuCheats")->text(), "&Cheats");
  const char* entries[] = {"&Quick Start",
                           "Start at &Zalbor's Cave",
                           "Start at &Harkus's Shop",
                           "Start in the &Well",
                           "Start on Quest &Two",
                           "Start at Zalbor's Cave - Quest Th&ree",
                           "Start in Guggldy&zow",
                           "Start after the Heart of Dram&ere",
                           "Start on &Kintukki"};
  const QList<QAction*> actions = bar->FindMenu("mnuCheats")->actions();
  // The count is asserted first, so the indexed loop that follows never reads past the list of
  // actions.
  ASSERT_EQ(actions.size(), 9);
  for (int i = 0; i < 9; ++i) EXPECT_EQ(actions[i]->text(), entries[i]);
}

// Expected enabled state of Begin (Command1), Add (Command5) and View (Command7) for a party size,
// checked at load.
struct ButtonStates {
  double partySize;
  bool begin, add, view;
};

// Worked cases: an empty party gets only Add. Sizes 1 to 4 get all three buttons. At 5 or 6, Add
// is off while Begin and View stay on. Introduction (Command6) is enabled at every size.
TEST_F(MainMenuTest, ButtonStatesAtLoad) {
  const ButtonStates cases[] = {
      {0, false, true, false}, {1, true, true, true},  {4, true, true, true},
      {5, true, false, true},  {6, true, false, true},
  };
  for (const ButtonStates& c : cases) {
    SCOPED_TRACE(c.partySize);
    // Reset makes each ShowMenu a fresh load of the menu rather than an activation of the one
    // already open.
    ui::Screens().Reset();
    ShowMenu(c.partySize);
    EXPECT_EQ(IsEnabled(kMenu, "Command1"), c.begin);
    EXPECT_EQ(IsEnabled(kMenu, "Command5"), c.add);
    EXPECT_EQ(IsEnabled(kMenu, "Command7"), c.view);
    EXPECT_TRUE(IsEnabled(kMenu, "Command6"));
  }
}

// The party size when the menu loads, then the size when it is activated again, and the button
// states expected after that activation.
struct ActivationCase {
  double atLoad, atActivation;
  bool begin, add, view;
};

// Activation turns Begin on and off in both directions. For example, 1 then 0 disables Begin but
// keeps View. View is only ever turned on, and Add only ever turned off, as the trailing notes on
// the cases show.
TEST_F(MainMenuTest, ButtonStatesAtActivation) {
  const ActivationCase cases[] = {
      {0, 0, false, true, false},
      {0, 1, true, true, true},
      {0, 4, true, true, true},
      {0, 5, true, false, true},
      {0, 6, true, false, true},
      {1, 0, false, true, true},  // nothing disables "View Characters" again
      {5, 1, true, false, true},  // nor enables "Add Character to Party" again
      {6, 4, true, false, true},
  };
  for (const ActivationCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.atLoad << " -> " << c.atActivation);
    ui::Screens().Reset();
    ui::Screens().Window()->show();
    ShowMenu(c.atLoad);
    // Changed after the load, so only the activation that follows can see the new size.
    Game().PartySize = c.atActivation;
    ReactivateMenu();
    EXPECT_EQ(IsEnabled(kMenu, "Command1"), c.begin);
    EXPECT_EQ(IsEnabled(kMenu, "Command5"), c.add);
    EXPECT_EQ(IsEnabled(kMenu, "Command7"), c.view);
  }
}

// GameOver is set to 1 before each step, so the test sees that both the load and the activation
// reset it to 0.
TEST_F(MainMenuTest, LoadAndActivationClearGameOver) {
  Game().GameOver = 1;
  ShowMenu(1);
  EXPECT_EQ(Game().GameOver, 0);
  Game().GameOver = 1;
  ReactivateMenu();
  EXPECT_EQ(Game().GameOver, 0);
}

// A menu button and the name of the screen that clicking it must make visible.
struct HandOver {
  const char* button;
  const char* next;
};

TEST_F(MainMenuTest, ButtonsHandOverAndCloseTheMenu) {
  // A party of two leaves every listed button enabled, since Begin and View need at least one
  // member.
  const HandOver cases[] = {
      {"Command6", "Intro"},    {"Command1", "Begin"},    {"Command2", "CHOOSEGAME"},
      {"Command3", "CHARGEN1"}, {"Command7", "VIEWCHAR"},
  };
  for (const HandOver& c : cases) {
    SCOPED_TRACE(c.button);
    ui::Screens().Reset();
    ui::Screens().Window()->show();
    ShowMenu(2);
    Click(kMenu, c.button);
    EXPECT_FALSE(ui::Screens().IsOpen(kMenu));
    EXPECT_TRUE(ui::Screens().IsVisible(c.next));
  }
}

TEST_F(MainMenuTest, IntroductionSetsTheHourglass) {
  // A page without an activation of its own (the placeholder's would put
  // the arrow back).
  ui::Screens().Register("Intro", [] { return std::make_unique<ui::Screen>("Intro"); });
  // An empty party still leaves Introduction enabled, so the click goes through.
  ShowMenu(0);
  Click(kMenu, "Command6");
  EXPECT_EQ(ui::CurrentPointer(), ui::Pointer::Hourglass);
}

// The expected numbers follow from the members set up here: member 1's HP is filled up to its
// MaxHP of 12. The gold, spell points and armour are the values Begin Adventuring gives a party
// with these classes.
TEST_F(MainMenuTest, BeginAdventuringPreparesTheParty) {
  Game().Member(1).Class = 7;
  Game().Member(1).MaxHP = 12;
  Game().Member(2).Class = 6;
  Game().Member(2).MaxHP = 8;
  ShowMenu(2);
  Click(kMenu, "Command1");
  EXPECT_EQ(Game().PartyGold, 160);
  EXPECT_EQ(Game().Member(1).HP, 12);
  EXPECT_EQ(Game().Member(2).SpellPoints, 2);
  EXPECT_EQ(Game().Member(2).Armor, 3);
  EXPECT_TRUE(ui::Screens().IsVisible("Begin"));
}

// Add keeps the menu open but not taking input while the chooser is up. When the chooser closes,
// the activation that follows gives input back and sets the buttons for the new size of 5: Add
// off, Begin on.
TEST_F(MainMenuTest, ChooserDisablesTheMenuUntilItCloses) {
  ShowMenu(3);
  Click(kMenu, "Command5");
  EXPECT_TRUE(ui::Screens().IsVisible("CHOOSECHAR"));
  EXPECT_TRUE(ui::Screens().IsOpen(kMenu));
  EXPECT_FALSE(ui::Screens().TakesInput(kMenu));
  // The chooser adds two members, then closes.
  Game().PartySize = 5;
  ui::Screens().Close("CHOOSECHAR");
  Pump();
  EXPECT_TRUE(ui::Screens().TakesInput(kMenu));
  EXPECT_FALSE(IsEnabled(kMenu, "Command5"));
  EXPECT_TRUE(IsEnabled(kMenu, "Command1"));
}

TEST_F(MainMenuTest, TheMenuIsActivatedOnceAndOnlyFromTheQueueAfterTheChooser) {
  ShowMenu(3);
  Click(kMenu, "Command5");
  ASSERT_TRUE(ui::Screens().IsVisible("CHOOSECHAR"));
  // The activation log is emptied just before the close, so only activations that the close causes
  // are recorded. GameOver works as a marker, because only the menu's activation clears it.
  ui::Screens().ClearActivationLog();
  Game().GameOver = 1;
  ui::Screens().Close("CHOOSECHAR");
  // Nothing ran inside the close: the activation waits for the event loop.
  EXPECT_EQ(Game().GameOver, 1);
  Pump();
  EXPECT_EQ(Game().GameOver, 0);
  // Exactly one entry: the menu was activated a single time after the chooser closed.
  EXPECT_EQ(ui::Screens().ActivationLog(), QStringList{kMenu});
  EXPECT_TRUE(ui::Screens().IsEnabled(kMenu));
}

// The chooser may re-enable the menu itself before closing. The activation that follows must leave
// the menu enabled and make it the active screen.
TEST_F(MainMenuTest, ChooserThatEnablesTheMenuItselfLeavesItEnabled) {
  ShowMenu(1);
  Click(kMenu, "Command5");
  ui::Screens().SetEnabled(kMenu, true);  // the chooser's own close
  ui::Screens().Close("CHOOSECHAR");
  Pump();
  EXPECT_TRUE(ui::Screens().TakesInput(kMenu));
  EXPECT_EQ(ui::Screens().Active(), kMenu);
}

// The party reaches five without an activation, so Add is still enabled when it is clicked. The
// click turns Add off and still opens the chooser.
TEST_F(MainMenuTest, AddWithFiveMembersDisablesItselfFirst) {
  MainMenu* menu = ShowMenu(4);
  Game().PartySize = 5;  // set without an activation in between
  ASSERT_TRUE(IsEnabled(kMenu, "Command5"));
  menu->FindControl("Command5")->Click();
  Pump();
  EXPECT_FALSE(IsEnabled(kMenu, "Command5"));
  EXPECT_TRUE(ui::Screens().IsVisible("CHOOSECHAR"));
}

TEST_F(MainMenuTest, AboutBox) {
  MainMenu* menu = ShowMenu(0);
  ASSERT_TRUE(menu->Menu()->Click("mnuAbout"));
  ASSERT_EQ(services.dialogs.Boxes().size(), 1u);
  const qmtest::BoxRecord& box = services.dialogs.Boxes()[0];
  // The About text uses bare carriage returns as line breaks. Splitting on them must give exactly
  // three lines, with no line feed anywhere in the text.
  const QStringList lines = box.text.split('\r');
  ASSERT_EQ(lines.size(), 3);
  EXPECT_EQ(lines[0], " The Quellmark I. -  Vexmorrow ");
  EXPECT_FALSE(lines[1].isEmpty());
  EXPECT_FALSE(lines[2].isEmpty());
  EXPECT_FALSE(box.text.contains('\n'));
  EXPECT_EQ(box.buttons, ui::Buttons::Ok);
  EXPECT_EQ(box.icon, ui::Icon::Information);
  EXPECT_EQ(box.title, ui::Title(QStringLiteral("About the Game")));
  EXPECT_TRUE(ui::Screens().IsOpen(kMenu));
}

// Both ways of quitting must ask this same Yes/No question with a critical icon.
void ExpectQuitBox(const qmtest::BoxRecord& box) {
  EXPECT_EQ(box.text, "Are You Sure You Want to Quit?");
  EXPECT_EQ(box.buttons, ui::Buttons::YesNo);
  EXPECT_EQ(box.icon, ui::Icon::Critical);
  EXPECT_EQ(box.title, ui::Title(QStringLiteral("Leaving Already?")));
}

TEST_F(MainMenuTest, ExitAnsweredNoKeepsTheMenuWithTheArrow) {
  ShowMenu(2);
  // Starts as Arrow, so the check on it passes only if the callback saw the hourglass while the
  // box was open.
  ui::Pointer during = ui::Pointer::Arrow;
  services.dialogs.whileOpen = [&](const qmtest::BoxRecord&) { during = ui::CurrentPointer(); };
  services.dialogs.QueueNo();
  Click(kMenu, "Command4");
  ASSERT_EQ(services.dialogs.Boxes().size(), 1u);
  ExpectQuitBox(services.dialogs.Boxes()[0]);
  EXPECT_EQ(during, ui::Pointer::Hourglass);
  EXPECT_EQ(ui::CurrentPointer(), ui::Pointer::Arrow);
  EXPECT_TRUE(ui::Screens().IsVisible(kMenu));
  EXPECT_FALSE(ui::Screens().IsOpen("REGSKORN"));
}

TEST_F(MainMenuTest, ExitAnsweredYesShowsTheSplash) {
  ShowMenu(2);
  // BACKDROP is loaded so the test can see that answering Yes closes it as well as the menu.
  ui::Screens().Load("BACKDROP");
  services.dialogs.QueueYes();
  Click(kMenu, "Command4");
  EXPECT_TRUE(ui::Screens().IsVisible("REGSKORN"));
  EXPECT_FALSE(ui::Screens().IsOpen(kMenu));
  EXPECT_FALSE(ui::Screens().IsOpen("BACKDROP"));
  EXPECT_EQ(ui::CurrentPointer(), ui::Pointer::Arrow);
}

TEST_F(MainMenuTest, FileExitAsksTheSameQuestionWithoutTheHourglass) {
  MainMenu* menu = ShowMenu(2);
  // Starts as Hourglass, so the check passes only if the callback saw the arrow while the box was
  // open.
  ui::Pointer during = ui::Pointer::Hourglass;
  services.dialogs.whileOpen = [&](const qmtest::BoxRecord&) { during = ui::CurrentPointer(); };
  services.dialogs.QueueYes();
  ASSERT_TRUE(menu->Menu()->Click("mnuExit"));
  // Pump lets anything the menu click queued run before the boxes and screens are checked.
  Pump();
  ASSERT_EQ(services.dialogs.Boxes().size(), 1u);
  ExpectQuitBox(services.dialogs.Boxes()[0]);
  EXPECT_EQ(during, ui::Pointer::Arrow);
  EXPECT_TRUE(ui::Screens().IsVisible("REGSKORN"));
  EXPECT_FALSE(ui::Screens().IsOpen(kMenu));
}

// Only Ctrl+Shift+F12 shows the Cheats menu. The wrong function key, a missing Shift, an extra
// Alt, or another key with the right modifiers each leave it hidden.
TEST_F(MainMenuTest, OnlyTheExactChordShowsTheCheatsMenu) {
  MainMenu* menu = ShowMenu(0);
  EXPECT_FALSE(menu->Menu()->IsVisible("mnuCheats"));
  // Click returns false for an entry of the hidden Cheats menu, so hidden entries cannot be used.
  EXPECT_FALSE(menu->Menu()->Click("mnuQuickStart"));
  SendKey(menu, Qt::Key_F12, Qt::ControlModifier);
  SendKey(menu, Qt::Key_F11, Qt::ControlModifier | Qt::ShiftModifier);
  SendKey(menu, Qt::Key_F12, Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
  SendKey(menu, Qt::Key_X, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_FALSE(menu->Menu()->IsVisible("mnuCheats"));
  SendKey(menu, Qt::Key_F12, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_TRUE(menu->Menu()->IsVisible("mnuCheats"));
  // Hidden again on the next load.
  ui::Screens().Close(kMenu);
  Pump();
  menu = ShowMenu(0);
  EXPECT_FALSE(menu->Menu()->IsVisible("mnuCheats"));
}

}  // namespace
}  // namespace qm

namespace qm {
namespace {

// With the real character file chooser: adding a pre-made character and
// going back leaves the menu enabled with its buttons set for the new party.
TEST_F(MainMenuTest, RealChooserHandsTheMenuBack) {
  // Registers the real chooser screens in place of a placeholder. Answering No to the chooser's
  // question means only one character is added before the chooser closes and hands the menu back.
  RegisterRosterScreens();
  ShowMenu(0);
  Click(kMenu, "Command5");
  ASSERT_TRUE(ui::Screens().IsVisible("CHOOSECHAR"));
  EXPECT_FALSE(ui::Screens().TakesInput(kMenu));
  services.dialogs.QueueNo();  // no other character
  Click("CHOOSECHAR", "Command3");
  EXPECT_FALSE(ui::Screens().IsOpen("CHOOSECHAR"));
  EXPECT_EQ(Game().PartySize, 1);
  EXPECT_TRUE(ui::Screens().TakesInput(kMenu));
  EXPECT_EQ(ui::Screens().Active(), kMenu);
  EXPECT_TRUE(IsEnabled(kMenu, "Command1"));
  EXPECT_TRUE(IsEnabled(kMenu, "Command7"));
  EXPECT_TRUE(IsEnabled(kMenu, "Command5"));
}

}  // namespace
}  // namespace qm
