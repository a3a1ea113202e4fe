// The inventory opened from a battle: a stand-in battle screen with the
// battle's load, its panel refilled at every activation from the acting
// member's record, and its "Inventory" button.
#include <gtest/gtest.h>

#include <memory>

#include "items/items_fixture.h"
#include "state/item_catalog.h"
#include "ui/controls.h"

namespace qm {
namespace {

using qmtest::Caption;
using qmtest::Click;
using qmtest::IsShown;
using qmtest::Pump;

// It is built with a weapon label and an Inventory button. OnActivate rewrites the label each time
// the screen comes to the front.
class StandInBattle : public ui::Screen {
 public:
  StandInBattle() : ui::Screen("BattleScreen") {
    SetClientSize(9000, 6000);
    new ui::Label(this, "WEAPON", QRect(100, 100, 2000, 300));
    auto* inventory =
        new ui::CommandButton(this, "INVENTORYBUTTON", QRect(100, 500, 2000, 300), "Inventory");
    inventory->onClick = [] { ui::Screens().Show("Inventory"); };
  }
  // It loads with member 1 acting and the combat and battle-screen flags set to 1.
  void OnLoad() override {
    Game().CurrentMember = 1;
    Game().InCombat = 1;
    Game().BattleScreenOpen = 1;
  }
  // The caption is read from the acting member's own record at each activation. A weapon with no
  // slot name shows "?".
  void OnActivate() override {
    ++activations;
    const PartyMember& m = Game().Member(Game().CurrentMember);
    Find<ui::Label>("WEAPON")->SetCaption(WeaponSlotName(m.Weapon).value_or("?"));
  }
  int activations = 0;
};

class InventoryInBattleTest : public qmtest::ItemsTest {
 protected:
  void SetUp() override {
    ItemsTest::SetUp();
    ui::Screens().Register("BattleScreen", [] { return std::make_unique<StandInBattle>(); });
    ui::Screens().Show("BattleScreen");
    Pump();
    // This is set after the load, which picked member 1, so the turn now belongs to member 2. The
    // pump before it lets the load finish first.
    Game().CurrentMember = 2;  // member 2 has the turn
    Pump();
  }
};

TEST_F(InventoryInBattleTest, EquippingCostsNoTurnAndThePanelShowsTheWeapon) {
  // A shop kind is set, yet in combat the sell button must stay hidden.
  Game().ShopKind = 1;
  Game().Member(2).Item = {kLongSword, 0, 0, 0, 0};
  Click("BattleScreen", "INVENTORYBUTTON");
  EXPECT_EQ(Caption("Inventory", "NAMEPLATE"), "Bo");
  EXPECT_FALSE(IsShown("Inventory", "Command6"));  // no selling in battle
  Arm("Command3");
  Click("Inventory", "ITEM1");
  // Equipping changes the inventory's own work copy, not the shared CurWeapon.
  EXPECT_EQ(Game().CurWeapon, 0);  // the battle's own copy is not touched
  Click("Inventory", "Command5");
  Pump();
  // Leaving the inventory must not pass the turn on to another member.
  EXPECT_EQ(Game().CurrentMember, 2);
  EXPECT_EQ(ui::Screens().Active(), "BattleScreen");
  // The panel shows the new weapon because activation reads member 2's record after the
  // write-back.
  EXPECT_EQ(Caption("BattleScreen", "WEAPON"), "Long Sword");
  EXPECT_EQ(Game().Member(2).Weapon, kLongSword);
  EXPECT_EQ(Game().Member(2).Pack(1), kDagger);
}

TEST_F(InventoryInBattleTest, ALongSwordUsedInBattleStays) {
  Game().Member(2).Item = {kLongSword, 0, 0, 0, 0};
  Click("BattleScreen", "INVENTORYBUTTON");
  Arm("Command4");
  Click("Inventory", "ITEM1");
  // This weapon is refused for Use, and the refusal leaves both the slot and the write-back
  // unchanged.
  EXPECT_EQ(Texts(), QStringList{"Sorry.  You can't use that."});
  EXPECT_EQ(Slot(1), "Long Sword");
  Click("Inventory", "Command5");
  EXPECT_EQ(Game().Member(2).Pack(1), kLongSword);
}

}  // namespace
}  // namespace qm
