// The member pickers INVECHAR and VIEWCHAR, and the statistics panel.
#include "party/member_pickers.h"

#include <gtest/gtest.h>

#include "app/game.h"
#include "state/game_state.h"
#include "state/screen_names.h"
#include "state/state_test_fields.h"
#include "support/screen_driver.h"

namespace qm {
namespace {

using qmtest::Caption;
using qmtest::Click;
using qmtest::IsShown;
using qmtest::Pump;

// The fixture resets the state, registers the menu screens and names all six slots.
class PickerTest : public qmtest::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    Game() = GameState{};
    RegisterMenuScreens();
    // Slots beyond the party size are named too, so the captions of hidden buttons can be compared
    // as well.
    const char* names[] = {"Ann", "Bo", "Cy", "Di", "Ed", "Flo"};
    for (int k = 1; k <= 6; ++k) Game().Member(k).Name = names[k - 1];
  }
  // A screen that opens the inventory picker from its own handler.
  void OpenFrom(const QString& opener) {
    ui::Screens().Show(opener);
    Pump();
    // Showing the picker inside a handler while the opener is up is what records that opener; a
    // plain Show, as in the modeless test, leaves Opener empty.
    ui::RunHandler([] { ui::Screens().Show("INVECHAR"); });
    Pump();
  }
};

// partySize is a double as the game state holds it; shown is how many member buttons should be
// visible.
struct ButtonCase {
  double partySize;
  int shown;
};

TEST_F(PickerTest, OneButtonPerMemberCaptionedWithEveryName) {
  // A party size of 7 still shows only 6 buttons and 0 shows none, while Command7 is shown in
  // every case.
  const ButtonCase cases[] = {{0, 0}, {1, 1}, {3, 3}, {5, 5}, {6, 6}, {7, 6}};
  for (const char* picker : {"INVECHAR", "VIEWCHAR"}) {
    for (const ButtonCase& c : cases) {
      SCOPED_TRACE(testing::Message() << picker << " with " << c.partySize);
      ui::Screens().Reset();
      Game().PartySize = c.partySize;
      ui::Screens().Show(picker);
      Pump();
      for (int k = 1; k <= 6; ++k) {
        const QString button = QStringLiteral("Command%1").arg(k);
        EXPECT_EQ(IsShown(picker, button), k <= c.shown) << k;
        // Captions are checked on all six buttons, hidden or not, so each button holds its
        // member's name no matter the party size.
        EXPECT_EQ(Caption(picker, button), Game().Member(k).Name) << k;
      }
      EXPECT_TRUE(IsShown(picker, "Command7"));
    }
  }
}

// Both pickers share caption, size, position, back colour and button layout; they differ only in
// Command7's caption and font size.
TEST_F(PickerTest, DesignOfBothPickers) {
  Game().PartySize = 1;
  ui::Screens().Show("INVECHAR");
  ui::Screens().Show("VIEWCHAR");
  for (const char* picker : {"INVECHAR", "VIEWCHAR"}) {
    ui::Screen* s = ui::Screens().Find(picker);
    EXPECT_EQ(s->Caption(), "Choose a Character to View");
    EXPECT_EQ(s->ClientSizeTw(), QSize(4770, 4395));
    EXPECT_EQ(s->PositionTw(), QPoint(2280, 1395));
    EXPECT_EQ(s->BackColor(), 0x00FFFF00u);
    EXPECT_EQ(qmtest::ControlOf(picker, "Command1")->DesignRect(), QRect(1200, 240, 2295, 495));
    // Command1 at 240 and Command6 at 3240 put the six buttons 600 apart, with the left edge,
    // width and height the same for each.
    EXPECT_EQ(qmtest::ControlOf(picker, "Command6")->DesignRect(), QRect(1200, 3240, 2295, 495));
  }
  EXPECT_EQ(Caption("INVECHAR", "Command7"), "Exit");
  EXPECT_EQ(qmtest::ControlOf("INVECHAR", "Command7")->FontSize(), 13.5);
  EXPECT_EQ(Caption("VIEWCHAR", "Command7"), "Return to Main Menu");
  EXPECT_EQ(qmtest::ControlOf("VIEWCHAR", "Command7")->FontSize(), 12);
}

// Command3 stores member 3, closes the picker and opens the sheet for that slot.
TEST_F(PickerTest, ViewPickerOpensTheSheetOfTheMember) {
  Game().PartySize = 3;
  ui::Screens().Show("VIEWCHAR");
  Pump();
  Click("VIEWCHAR", "Command3");
  EXPECT_EQ(Game().CurrentMember, 3);
  EXPECT_TRUE(ui::Screens().IsVisible("VIEWIT"));
  EXPECT_FALSE(ui::Screens().IsOpen("VIEWCHAR"));
  EXPECT_EQ(ui::Screens().Find("VIEWIT")->Caption(), "Character 3");
}

// The picker only names the member; the sheet takes the member into the
// working copy (its portrait goes by the copy's race and sex) and changes
// nothing else.
TEST_F(PickerTest, ViewingAMemberTakesItIntoTheWorkingCopy) {
  // FillDistinct gives each field its own value, so ChangedFields can detect any change, even one
  // that writes a field's previous value to another field.
  qmtest::FillDistinct(Game(), 3);
  Game().PartySize = 3;
  Game().CurrentMember = 1;
  Game().Member(3).Race = 2;
  Game().Member(3).Sex = 1;
  ui::Screens().Show("VIEWCHAR");
  Pump();
  // The snapshot is taken after the picker is shown, so only the click's effects are compared.
  const GameState before = Game();
  Click("VIEWCHAR", "Command3");
  ASSERT_TRUE(ui::Screens().IsVisible("VIEWIT"));
  // Only CurrentMember and the working-copy fields may differ; any other changed field fails the
  // test.
  EXPECT_EQ(qmtest::ChangedFields(before, Game()),
            qmtest::Union({{"CurrentMember"}, qmtest::WorkingCopyFields()}));
  EXPECT_TRUE(qmtest::WorkingCopyHoldsSlot(Game(), 3));
  EXPECT_EQ(Game().CurRace, 2);
  EXPECT_EQ(Game().CurSex, 1);
}

TEST_F(PickerTest, ViewPickerReturnsToTheMainMenu) {
  Game().PartySize = 2;
  ui::Screens().Show("VIEWCHAR");
  Pump();
  Click("VIEWCHAR", "Command7");
  EXPECT_TRUE(ui::Screens().IsVisible("MainMenu"));
  EXPECT_FALSE(ui::Screens().IsOpen("VIEWCHAR"));
  // After returning to the main menu, CurrentMember must read 0.
  EXPECT_EQ(Game().CurrentMember, 0);
}

// While the picker is open its opener takes no input; Command4 then stores member 4, opens
// Inventory, closes the picker and gives input back to the town screen.
TEST_F(PickerTest, InventoryPickerOpensTheInventoryOfTheMember) {
  Game().PartySize = 4;
  OpenFrom(screen::kGenericTown);
  auto* picker = ui::Screens().Find<InventoryPicker>("INVECHAR");
  ASSERT_NE(picker, nullptr);
  EXPECT_EQ(picker->Opener(), screen::kGenericTown);
  EXPECT_FALSE(ui::Screens().TakesInput(screen::kGenericTown));  // modal to its opener
  Click("INVECHAR", "Command4");
  EXPECT_EQ(Game().CurrentMember, 4);
  EXPECT_TRUE(ui::Screens().IsVisible("Inventory"));
  EXPECT_FALSE(ui::Screens().IsOpen("INVECHAR"));
  EXPECT_TRUE(ui::Screens().TakesInput(screen::kGenericTown));
}

// Exit closes the picker without opening Inventory, keeps CurrentMember at 1, and makes the inn
// both active and able to take input again.
TEST_F(PickerTest, InventoryPickerExitChangesNothing) {
  Game().PartySize = 2;
  Game().CurrentMember = 1;
  OpenFrom(screen::kLocalInn);
  Click("INVECHAR", "Command7");
  EXPECT_FALSE(ui::Screens().IsOpen("INVECHAR"));
  EXPECT_FALSE(ui::Screens().IsOpen("Inventory"));
  EXPECT_EQ(Game().CurrentMember, 1);
  EXPECT_TRUE(ui::Screens().TakesInput(screen::kLocalInn));
  EXPECT_EQ(ui::Screens().Active(), screen::kLocalInn);
}

// Closing the opener also closes the picker, and Inventory must not open as a side effect.
TEST_F(PickerTest, InventoryPickerClosesWithItsOpener) {
  Game().PartySize = 2;
  OpenFrom(screen::kRewardScreen);
  ui::Screens().Close(screen::kRewardScreen);
  Pump();
  EXPECT_FALSE(ui::Screens().IsOpen("INVECHAR"));
  EXPECT_FALSE(ui::Screens().IsOpen("Inventory"));
}

// Hiding the opener closes the picker; when the maze is shown again it must take input, so the
// opener is not left blocked.
TEST_F(PickerTest, InventoryPickerClosesWhenItsOpenerHides) {
  Game().PartySize = 2;
  OpenFrom("Maze");
  ui::Screens().Hide("Maze");
  Pump();
  EXPECT_FALSE(ui::Screens().IsOpen("INVECHAR"));
  ui::Screens().Show("Maze");
  Pump();
  EXPECT_TRUE(ui::Screens().TakesInput("Maze"));
}

// With no opener the picker blocks nothing, and showing another screen leaves it open.
TEST_F(PickerTest, InventoryPickerWithoutOpenerStaysModeless) {
  Game().PartySize = 1;
  ui::Screens().Show("INVECHAR");
  Pump();
  EXPECT_EQ(ui::Screens().Find<InventoryPicker>("INVECHAR")->Opener(), "");
  ui::Screens().Show(screen::kTavern);
  Pump();
  EXPECT_TRUE(ui::Screens().IsOpen("INVECHAR"));
}

// Current and maximum are joined by a slash with no spaces, and negative or fractional values are
// printed as they are, e.g. 2.5 and 7 give "2.5/7".
TEST(HitPointsText, NoBlanks) {
  EXPECT_EQ(HitPointsText(12, 20), "12/20");
  EXPECT_EQ(HitPointsText(0, 7), "0/7");
  EXPECT_EQ(HitPointsText(-3, 7), "-3/7");
  EXPECT_EQ(HitPointsText(2.5, 7), "2.5/7");
}

// The panel reads the working copy (the Cur fields) and ViewMaxHP for the maximum, so CurHP 12
// with ViewMaxHP 20 gives "12/20".
TEST_F(PickerTest, StatScreenShowsTheCopyAndRefreshesOnActivation) {
  Game().CurStrength = 17;
  Game().CurDexterity = 9;
  Game().CurIntelligence = 12;
  Game().CurCharisma = 4;
  Game().CurHP = 12;
  Game().ViewMaxHP = 20;
  ui::Screens().Show("StatScreen");
  Pump();
  EXPECT_EQ(ui::Screens().Find("StatScreen")->Caption(), "Statistics");
  EXPECT_EQ(Caption("StatScreen", "Label1"), "Strength");
  EXPECT_EQ(Caption("StatScreen", "Label4"), "Charisma");
  EXPECT_EQ(Caption("StatScreen", "STRE"), "17");
  EXPECT_EQ(Caption("StatScreen", "DEXT"), "9");
  EXPECT_EQ(Caption("StatScreen", "Inte"), "12");
  EXPECT_EQ(Caption("StatScreen", "Cha"), "4");
  EXPECT_EQ(Caption("StatScreen", "HitP"), "12/20");
  Game().CurStrength = 18;
  Game().CurHP = 5;
  // Opening and closing another screen makes the panel active again, which is when it rereads the
  // copy: "18" and "5/20".
  ui::Screens().Show(screen::kTavern);
  Pump();
  ui::Screens().Close(screen::kTavern);
  Pump();
  EXPECT_EQ(Caption("StatScreen", "STRE"), "18");
  EXPECT_EQ(Caption("StatScreen", "HitP"), "5/20");
  Click("StatScreen", "Command1");
  EXPECT_FALSE(ui::Screens().IsOpen("StatScreen"));
}

}  // namespace
}  // namespace qm
