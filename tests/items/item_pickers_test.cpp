// The trade picker characterlist and the purchase picker characterlist2.
#include "items/item_pickers.h"

#include <gtest/gtest.h>

#include "items/items_fixture.h"

namespace qm {
namespace {

using qmtest::Caption;
using qmtest::Click;
using qmtest::IsEnabled;
using qmtest::IsShown;
using qmtest::Pump;

// Adds one helper to the shared items fixture, whose Game(), OpenInventory, Arm, Click, Slot and
// Texts drive each test.
class PickerTest : public qmtest::ItemsTest {
 protected:
  // Member 2 arms Trade and clicks pack slot n.
  void TradeFromSlot(int n) {
    // The action is armed before the slot click so that the click starts a trade.
    Arm("Command1");
    Click("Inventory", QStringLiteral("ITEM%1").arg(n));
  }
};

// With three members, buttons 4 to 6 are hidden, but every button still carries its member's name,
// and only the giver's own button is disabled.
TEST_F(PickerTest, TradePickerShowsTheMembersAndDisablesTheGiver) {
  Game().PartySize = 3;
  Game().Member(2).Item = {kHoldScroll, 0, 0, 0, 0};
  OpenInventory(2);
  TradeFromSlot(1);
  ui::Screen* picker = ui::Screens().Find("characterlist");
  ASSERT_NE(picker, nullptr);
  EXPECT_EQ(picker->Caption(), "Character List");
  EXPECT_EQ(picker->ClientSizeTw(), QSize(3015, 2250));
  EXPECT_EQ(picker->PositionTw(), QPoint(1695, 3915));
  EXPECT_EQ(picker->BackColor(), 0x00FF80FFu);
  ASSERT_EQ(Texts(), QStringList{"Click on the character to trade to."});
  EXPECT_EQ(services.dialogs.Boxes()[0].title, ui::Title("Trade Item"));
  for (int k = 1; k <= 6; ++k) {
    const QString b = QStringLiteral("Command%1").arg(k);
    EXPECT_EQ(IsShown("characterlist", b), k <= 3) << k;
    EXPECT_EQ(Caption("characterlist", b), Game().Member(k).Name) << k;
  }
  EXPECT_TRUE(IsEnabled("characterlist", "Command1"));
  EXPECT_FALSE(IsEnabled("characterlist", "Command2"));
  EXPECT_TRUE(IsEnabled("characterlist", "Command3"));
}

// The receiver's pack changes at once: member 4's Maces fill slots 1 and 2, so the scroll lands in
// slot 3. The giver's loss lives only in the inventory's working copy until Exit, Command5, writes
// it back.
TEST_F(PickerTest, TradeMovesTheItemAtOnceIntoTheFirstEmptySlot) {
  Game().Member(2).Item = {kLongSword, 0, 0, kHoldScroll, kLeather};
  Game().Member(4).Item = {kMace, kMace, 0, 0, 0};
  InventoryScreen* inv = OpenInventory(2);
  TradeFromSlot(4);
  services.dialogs.Clear();
  Click("characterlist", "Command4");
  ASSERT_EQ(Texts(), QStringList{"Trade Completed"});
  EXPECT_EQ(services.dialogs.Boxes()[0].title, ui::Title(""));
  EXPECT_EQ(Game().Member(4).Pack(3), kHoldScroll);
  EXPECT_EQ(Game().Member(4).Pack(4), 0);
  EXPECT_EQ(Slot(4), "Empty");
  EXPECT_EQ(Slot(1), "Long Sword");
  EXPECT_EQ(Slot(5), "Leather");
  EXPECT_EQ(Game().ItemKind[4], 2);
  EXPECT_EQ(Game().Member(2).Pack(4), kHoldScroll);  // written back at Exit
  EXPECT_FALSE(ui::Screens().IsOpen("characterlist"));
  EXPECT_EQ(inv->Work().copy.Pack(4), 0);
  Click("Inventory", "Command5");
  EXPECT_EQ(Game().Member(2).Pack(4), 0);
  EXPECT_EQ(Game().Member(4).Pack(3), kHoldScroll);
}

// A full pack cancels the trade: the item stays in the working copy, the picker closes and the
// inventory takes input again.
TEST_F(PickerTest, TradeToAFullPackMovesNothing) {
  Game().Member(2).Item = {kLongSword, 0, 0, 0, 0};
  Game().Member(3).Item = {kMace, kMace, kMace, kMace, kMace};
  InventoryScreen* inv = OpenInventory(2);
  TradeFromSlot(1);
  services.dialogs.Clear();
  Click("characterlist", "Command3");
  ASSERT_EQ(Texts(), QStringList{"That character can carry no more items."});
  EXPECT_EQ(services.dialogs.Boxes()[0].title, ui::Title("Inventory Full"));
  EXPECT_EQ(inv->Work().copy.Pack(1), kLongSword);
  EXPECT_EQ(Slot(1), "Long Sword");
  EXPECT_FALSE(ui::Screens().IsOpen("characterlist"));
  EXPECT_TRUE(ui::Screens().TakesInput("Inventory"));
}

// Slot 5 is the only free slot, so the search for the first empty slot must reach the end of the
// pack.
TEST_F(PickerTest, TradeFillsThePacksLastFreeSlot) {
  Game().Member(2).Item = {kLongSword, 0, 0, 0, 0};
  Game().Member(3).Item = {kMace, kMace, kMace, kMace, 0};
  InventoryScreen* inv = OpenInventory(2);
  TradeFromSlot(1);
  services.dialogs.Clear();
  Click("characterlist", "Command3");
  EXPECT_EQ(Texts(), QStringList{"Trade Completed"});
  EXPECT_EQ(Game().Member(3).Pack(5), kLongSword);
  EXPECT_EQ(inv->Work().copy.Pack(1), 0);
}

// The giver is fixed when the inventory opens, so changing CurrentMember afterwards still disables
// member 2, not member 1.
TEST_F(PickerTest, TradeUsesTheInventorysMemberNotCurrentMember) {
  Game().Member(2).Item = {kLongSword, 0, 0, 0, 0};
  InventoryScreen* inv = OpenInventory(2);
  Game().CurrentMember = 1;  // moved on meanwhile by somebody else
  TradeFromSlot(1);
  EXPECT_FALSE(IsEnabled("characterlist", "Command2"));
  EXPECT_TRUE(IsEnabled("characterlist", "Command1"));
  // Even a click that reached the giver's button moves nothing to the giver.
  EXPECT_EQ(TradeItem(Game(), inv->Work(), 1, 2), TradeResult::kNotAllowed);
  EXPECT_EQ(Game().Member(2).Pack(2), 0);
  EXPECT_EQ(inv->Work().copy.Pack(1), kLongSword);
}

// The purchase picker has no giver, so all six buttons are shown and enabled, with a seventh
// button for cancelling.
TEST_F(PickerTest, PurchasePickerDesignAndPrompt) {
  Game().PartySize = 6;
  Game().ItemInHand = kPlateMail;
  ui::Screens().Show(screen::kGenericTown);
  Pump();
  // The picker is shown from within a handler while the town screen is open, and Pump lets each
  // step settle.
  ui::RunHandler([] { ui::Screens().Show("characterlist2"); });
  Pump();
  ui::Screen* picker = ui::Screens().Find("characterlist2");
  ASSERT_NE(picker, nullptr);
  EXPECT_EQ(picker->Caption(), "Character List");
  EXPECT_EQ(picker->ClientSizeTw(), QSize(3015, 2535));
  EXPECT_EQ(picker->PositionTw(), QPoint(1695, 3915));
  EXPECT_EQ(picker->BackColor(), 0x00FF8080u);
  ASSERT_EQ(Texts(), QStringList{"Click on the character to give the item to."});
  EXPECT_EQ(services.dialogs.Boxes()[0].title, ui::Title("Buy Item"));
  for (int k = 1; k <= 6; ++k) {
    EXPECT_TRUE(IsShown("characterlist2", QStringLiteral("Command%1").arg(k)));
    EXPECT_TRUE(IsEnabled("characterlist2", QStringLiteral("Command%1").arg(k)));
  }
  EXPECT_EQ(Caption("characterlist2", "Command7"), "Cancel Sale");
  EXPECT_EQ(qmtest::ControlOf("characterlist2", "Command7")->DesignRect(),
            QRect(480, 2280, 2055, 255));
}

// Unlike the trade picker, a full pack here leaves the picker open for another choice. Member 3's
// first free slot is 3, so slot 5 stays empty.
TEST_F(PickerTest, PurchaseToAFullPackThenToOneWithRoom) {
  Game().ItemInHand = kPlateMail;
  Game().Member(1).Item = {kMace, kMace, kMace, kMace, kMace};
  Game().Member(3).Item = {kMace, kMace, 0, kMace, 0};
  ui::Screens().Show("characterlist2");
  Pump();
  Game().ItemInHand = kDagger;  // scribbled on meanwhile: the picker keeps its own
  services.dialogs.Clear();
  Click("characterlist2", "Command1");
  EXPECT_EQ(Texts(), QStringList{"That character can carry no more items."});
  EXPECT_TRUE(ui::Screens().IsOpen("characterlist2"));
  services.dialogs.Clear();
  Click("characterlist2", "Command3");
  ASSERT_EQ(Texts(), QStringList{"Sale Completed"});
  EXPECT_EQ(services.dialogs.Boxes()[0].title, ui::Title(""));
  EXPECT_EQ(Game().Member(3).Pack(3), kPlateMail);
  EXPECT_EQ(Game().Member(3).Pack(5), 0);
  EXPECT_FALSE(ui::Screens().IsOpen("characterlist2"));
}

// The only free slot is the last one, so the purchase must search to the end of the pack.
TEST_F(PickerTest, APurchaseFillsThePacksLastFreeSlot) {
  Game().ItemInHand = kPlateMail;
  Game().Member(2).Item = {kMace, kMace, kMace, kMace, 0};
  ui::Screens().Show("characterlist2");
  Pump();
  services.dialogs.Clear();
  Click("characterlist2", "Command2");
  EXPECT_EQ(Texts(), QStringList{"Sale Completed"});
  EXPECT_EQ(Game().Member(2).Pack(5), kPlateMail);
  EXPECT_FALSE(ui::Screens().IsOpen("characterlist2"));
}

// No leaves the picker open. Yes closes it, refunds nothing and gives the item to nobody.
TEST_F(PickerTest, CancelSaleAsksAndKeepsTheGold) {
  Game().ItemInHand = kPlateMail;
  Game().PartyGold = 7;
  ui::Screens().Show("characterlist2");
  Pump();
  services.dialogs.Clear();
  services.dialogs.QueueNo();
  Click("characterlist2", "Command7");
  ASSERT_EQ(services.dialogs.Boxes().size(), 1u);
  const qmtest::BoxRecord& box = services.dialogs.Boxes()[0];
  EXPECT_EQ(box.text,
            "Are you sure you want to cancel the sale?  Your money will not be refunded.");
  EXPECT_EQ(box.title, ui::Title("Really Cancel Sale?"));
  EXPECT_EQ(box.buttons, ui::Buttons::YesNo);
  EXPECT_TRUE(ui::Screens().IsOpen("characterlist2"));
  services.dialogs.QueueYes();
  Click("characterlist2", "Command7");
  EXPECT_FALSE(ui::Screens().IsOpen("characterlist2"));
  EXPECT_EQ(Game().PartyGold, 7);
  for (int k = 1; k <= 6; ++k) EXPECT_EQ(Game().Member(k).Item, (std::array<double, 5>{})) << k;
}

}  // namespace
}  // namespace qm
