// The inventory screen: opening, arming, equipping, dropping, the write-back
// at "Exit" and the statistics panel.
#include "items/inventory_screen.h"

#include <gtest/gtest.h>

#include <QTest>

#include "combat/battle_panel.h"
#include "items/items_fixture.h"
#include "party/member_pickers.h"
#include "ui/controls.h"

namespace qm {
namespace {

using qmtest::Caption;
using qmtest::Click;
using qmtest::IsEnabled;
using qmtest::IsShown;
using qmtest::Pump;

class InventoryTest : public qmtest::ItemsTest {};

// Member 2 is filled with a race, class, weapon, armour and pack, and every caption the screen
// shows on opening is checked.
TEST_F(InventoryTest, OpeningShowsTheMemberAndItsItems) {
  PartyMember& m = Game().Member(2);
  m.Race = kRaceReptillian;
  m.Class = kClassKnight;
  m.Weapon = kLongSword;
  m.Armor = kClothing;
  m.Item = {kLeather, 0, kHoldScroll, kShortSword, kVornNunchucks};
  Game().PartyGold = 1234;
  InventoryScreen* inv = OpenInventory(2);
  ASSERT_NE(inv, nullptr);
  EXPECT_EQ(inv->Caption(), "The Inventory of");
  EXPECT_EQ(inv->ClientSizeTw(), QSize(7365, 5610));
  EXPECT_EQ(inv->BackColor(), 0x00FFFF80u);
  EXPECT_EQ(Caption("Inventory", "NAMEPLATE"), "Bo");
  EXPECT_EQ(Caption("Inventory", "Label1"), "Gold:  ");
  EXPECT_EQ(Caption("Inventory", "Label2"), "1234");
  EXPECT_EQ(Caption("Inventory", "WEAPONNAME"), "Long Sword");
  EXPECT_EQ(Caption("Inventory", "ARMORNAME"), "Clothing");
  const QString captions[] = {"Leather", "Empty", "Hold Scroll", "Short Sword", "Vorn Nunchucks"};
  for (int n = 1; n <= 5; ++n) EXPECT_EQ(Slot(n), captions[n - 1]) << n;
  // These are the ItemKind values the slots must get: 2 for the leather, 1 for both swords, and 0
  // for the empty slot and the scroll.
  const double kinds[] = {2, 0, 0, 1, 1};
  for (int n = 1; n <= 5; ++n) EXPECT_EQ(Game().ItemKind[n - 1], kinds[n - 1]) << n;
  EXPECT_EQ(Caption("Inventory", "RaceLabel"), "Reptillian");
  EXPECT_EQ(Caption("Inventory", "ClassLabel"), "Knight");
  EXPECT_EQ(Caption("Inventory", "PlayerPicture"), "REPTILLIAN");
  EXPECT_EQ(Caption("Inventory", "Picture1"), "Inventory_Picture1");
  EXPECT_EQ(Caption("Inventory", "Picture2"), "Inventory_Picture2");
  // The screen remembers which member it was opened for.
  EXPECT_EQ(inv->Work().member, 2);
}

TEST_F(InventoryTest, PortraitFollowsTheBattlePanelsRule) {
  struct Case {
    double race, sex, cls;
    const char* picture;
  } cases[] = {
      {kRaceHuman, 1, kClassMage, "HUMANFEMALE"},
      {kRaceTitan, 0, kClassStorywriter, "TOBINCARROW"},
      {kRaceTitan, 0, kClassProgrammer, "MiloBrask"},
      {kRaceVornGolem, 0, kClassBodyguard, "Magnus"},
      {kRaceElf, 0, kClassBodyguard, "Magnus"},
  };
  for (const Case& c : cases) {
    // Resetting the screens makes each OpenInventory build a new screen, so its portrait is chosen
    // again for the changed member.
    ui::Screens().Reset();
    Game().Member(1).Race = c.race;
    Game().Member(1).Sex = c.sex;
    Game().Member(1).Class = c.cls;
    OpenInventory(1);
    EXPECT_EQ(Caption("Inventory", "PlayerPicture"), c.picture) << c.picture;
  }
}

TEST_F(InventoryTest, PortraitIsTheBattlePanelsForEveryRaceSexAndClass) {
  for (int race = kRaceDwarf; race <= kRaceVornGolem; ++race) {
    for (int sex : {0, 1}) {
      for (int cls = kClassAssassin; cls <= kClassBodyguard; ++cls) {
        SCOPED_TRACE(testing::Message() << race << " " << sex << " " << cls);
        ui::Screens().Reset();
        Game().Member(1).Race = race;
        Game().Member(1).Sex = sex;
        Game().Member(1).Class = cls;
        OpenInventory(1);
        // Every race, sex and class combination must give the same portrait as the battle panel's
        // CombatantPortrait with an empty last argument.
        EXPECT_EQ(Caption("Inventory", "PlayerPicture"), CombatantPortrait(race, sex, cls, {}));
      }
    }
  }
}

TEST_F(InventoryTest, SellAndEnchantButtonsByWhereItOpens) {
  for (double shop : {0, 1, 2, 3}) {
    for (double combat : {0, 1}) {
      for (double enchantress : {0, 1}) {
        SCOPED_TRACE(testing::Message() << shop << " " << combat << " " << enchantress);
        ui::Screens().Reset();
        Game().ShopKind = shop;
        Game().InCombat = combat;
        Game().AtEnchantress = enchantress;
        OpenInventory(1);
        // Sell is shown only at a shop and outside combat. Enchant is shown only at the
        // enchantress. Trade stays enabled throughout.
        EXPECT_EQ(IsShown("Inventory", "Command6"), shop > 0 && combat == 0);
        EXPECT_EQ(IsShown("Inventory", "Command7"), enchantress == 1);
        EXPECT_TRUE(IsEnabled("Inventory", "Command1"));
      }
    }
  }
}

TEST_F(InventoryTest, TradeIsDisabledForAPartyOfOne) {
  // With one member there is no one to trade with, so Trade is disabled while Drop stays enabled.
  Game().PartySize = 1;
  OpenInventory(1);
  EXPECT_FALSE(IsEnabled("Inventory", "Command1"));
  EXPECT_TRUE(IsEnabled("Inventory", "Command2"));
}

TEST_F(InventoryTest, EachButtonArmsItsActionWithItsPrompt) {
  Game().ShopKind = 1;
  Game().AtEnchantress = 1;
  OpenInventory(1);
  struct Case {
    const char* button;
    const char* text;
    ui::Title title;
    // A pointer to the GameState flag the button is expected to set.
    double GameState::*flag;
  } cases[] = {
      {"Command1", "Click on the item you wish to trade.", QString("Trade Item"),
       &GameState::TradeMode},
      {"Command2", "Click on the item you wish to drop", std::nullopt, &GameState::DropMode},
      {"Command3", "Click on the item you wish to equip", QString("Choose an Item"),
       &GameState::EquipMode},
      {"Command4", "Click on the item you wish to use.", QString(""), &GameState::UseMode},
      {"Command6", "Click on the item you wish to sell.", QString("Sell Item"),
       &GameState::SellMode},
      {"Command7", "Click on the item you wish to enchant.", QString("Enchant Item"),
       &GameState::EnchantMode},
  };
  for (const Case& c : cases) {
    services.dialogs.Clear();
    Click("Inventory", c.button);
    ASSERT_EQ(services.dialogs.Boxes().size(), 1u) << c.button;
    const qmtest::BoxRecord& box = services.dialogs.Boxes()[0];
    EXPECT_EQ(box.text, c.text);
    EXPECT_EQ(box.title, c.title) << c.button;
    EXPECT_EQ(box.buttons, ui::Buttons::Ok);
    // After each click exactly one mode flag is 1, the clicked button's own, and every other mode
    // flag is 0.
    for (const Case& other : cases) {
      EXPECT_EQ(Game().*other.flag, other.flag == c.flag ? 1 : 0) << c.button;
    }
  }
}

// This runs for each slot with clothing and then leather worn. The chain mail is worn, and the
// slot gets the old armour, except that clothing is never put into the pack and the slot is left
// empty.
TEST_F(InventoryTest, EquippingArmourNeverPutsClothingIntoThePack) {
  for (double worn : {kClothing, kLeather}) {
    for (int n = 1; n <= 5; ++n) {
      SCOPED_TRACE(testing::Message() << worn << " slot " << n);
      ui::Screens().Reset();
      Game().Member(1).Armor = worn;
      Game().Member(1).Item = {};
      Game().Member(1).Pack(n) = kChainMail;
      InventoryScreen* inv = OpenInventory(1);
      Arm("Command3");
      Click("Inventory", QStringLiteral("ITEM%1").arg(n));
      EXPECT_EQ(inv->Work().copy.armor, kChainMail);
      EXPECT_EQ(inv->Work().copy.Pack(n), worn == kClothing ? 0 : kLeather);
      EXPECT_EQ(Caption("Inventory", "ARMORNAME"), "Chain Mail");
      EXPECT_EQ(Slot(n), worn == kClothing ? "Empty" : "Leather");
      EXPECT_TRUE(Texts().isEmpty());
    }
  }
}

TEST_F(InventoryTest, EquippingWeapons) {
  struct Case {
    double wielded;
    double slotAfter;
    const char* slotCaption;
  } cases[] = {{kHands, 0, "Empty"}, {kDagger, kDagger, "Dagger"}};
  for (const Case& c : cases) {
    ui::Screens().Reset();
    Game().Member(1).Weapon = c.wielded;
    Game().Member(1).Item = {0, 0, kLongSword, 0, 0};
    InventoryScreen* inv = OpenInventory(1);
    Arm("Command3");
    Click("Inventory", "ITEM3");
    EXPECT_EQ(inv->Work().copy.weapon, kLongSword);
    EXPECT_EQ(inv->Work().copy.Pack(3), c.slotAfter);
    EXPECT_EQ(Slot(3), c.slotCaption);
    EXPECT_EQ(Caption("Inventory", "WEAPONNAME"), "Long Sword");
    EXPECT_EQ(Game().EquipRefused, 0);
  }
}

TEST_F(InventoryTest, EquipRefusals) {
  struct Case {
    double cls;
    double code;
    const char* text;
    const char* title;
    double refused;
  } cases[] = {
      {kClassMage, 0, "That character can't use that item.", "Wrong Class Type", 1},
      {kClassMage, kHoldScroll, "That character can't use that item.", "Wrong Class Type", 1},
      {kClassMage, kLongSword, "That character can't use that item.", "Wrong Class Type", 1},
      {kClassWarrior, 0, "That slot is empty.", "No item there!", 0},
      {kClassWarrior, kHoldScroll, "You can't use the Hold Scroll as a weapon or armor.", "Sorry.",
       0},
      {kClassWarrior, kKnightsMail, "That character can't use that item.", "Wrong Class Type", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ui::Screens().Reset();
    Game().Member(1).Class = c.cls;
    Game().Member(1).Item = {0, c.code, 0, 0, 0};
    InventoryScreen* inv = OpenInventory(1);
    // The refusal must follow the member's own class, so the shared CurClass is set to a class
    // that would decide otherwise.
    Game().CurClass = kClassKnight;  // the shared copy says nothing here
    const Equipment before = inv->Work().copy;
    Arm("Command3");
    Click("Inventory", "ITEM2");
    ASSERT_EQ(services.dialogs.Boxes().size(), 1u);
    EXPECT_EQ(services.dialogs.Boxes()[0].text, c.text);
    EXPECT_EQ(services.dialogs.Boxes()[0].title, ui::Title(c.title));
    EXPECT_EQ(Game().EquipRefused, c.refused);
    EXPECT_EQ(inv->Work().copy, before);
    EXPECT_EQ(ArmedAction(Game()), InventoryAction::None);
  }
}

// Hands and clothing can't be sold, dropped or enchanted. Each attempt shows its own box, disarms,
// and leaves the weapon and armour as they were.
TEST_F(InventoryTest, HandsAndClothingRows) {
  struct Case {
    const char* arm;
    const char* label;
    const char* text;
    const char* title;
  } cases[] = {
      {"Command6", "WEAPONNAME", "You can't sell your hands.", "Nice try!"},
      {"Command2", "WEAPONNAME", "You are not wielding a weapon.", "No item there!"},
      {"Command7", "ARMORNAME", "Sorry, I can't enchant your clothing.", "Sorry..."},
      {"Command6", "ARMORNAME", "You can't sell your clothing, you'd be naked.",
       "No nudity allowed"},
      {"Command2", "ARMORNAME", "You can't drop your clothing.  You'd be naked.",
       "Not in this game!"},
  };
  Game().ShopKind = 1;
  Game().AtEnchantress = 1;
  Game().Member(1).Weapon = kHands;
  Game().Member(1).Armor = kClothing;
  // One screen serves all the cases, so each case also shows that the previous one left nothing
  // armed.
  InventoryScreen* inv = OpenInventory(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Arm(c.arm);
    Click("Inventory", c.label);
    ASSERT_EQ(services.dialogs.Boxes().size(), 1u);
    EXPECT_EQ(services.dialogs.Boxes()[0].text, c.text);
    EXPECT_EQ(services.dialogs.Boxes()[0].title, ui::Title(c.title));
    EXPECT_EQ(ArmedAction(Game()), InventoryAction::None);
    EXPECT_EQ(inv->Work().copy.weapon, kHands);
    EXPECT_EQ(inv->Work().copy.armor, kClothing);
  }
}

TEST_F(InventoryTest, DroppingAsksAndLeavesHandsOrClothing) {
  Game().Member(1).Weapon = kLongSword;
  Game().Member(1).Armor = kChainMail;
  Game().Member(1).Item = {kHoldScroll, 0, 0, 0, 0};
  InventoryScreen* inv = OpenInventory(1);
  // The first confirmation is answered No, so the scroll stays in the slot and the action is still
  // disarmed.
  services.dialogs.QueueNo();
  Arm("Command2");
  Click("Inventory", "ITEM1");
  EXPECT_EQ(inv->Work().copy.Pack(1), kHoldScroll);
  ASSERT_EQ(services.dialogs.Boxes().size(), 1u);
  EXPECT_EQ(services.dialogs.Boxes()[0].text, "Are you sure you want to drop the Hold Scroll?");
  EXPECT_EQ(services.dialogs.Boxes()[0].title, ui::Title("Are you sure?"));
  EXPECT_EQ(services.dialogs.Boxes()[0].buttons, ui::Buttons::YesNo);
  EXPECT_EQ(ArmedAction(Game()), InventoryAction::None);

  const struct {
    const char* label;
    const char* text;
  } drops[] = {{"ITEM1", "Are you sure you want to drop the Hold Scroll?"},
               {"WEAPONNAME", "Are you sure you want to drop the Long Sword?"},
               {"ARMORNAME", "Are you sure you want to drop the Chain Mail?"}};
  // Each Yes drops its item. The weapon falls back to Hands and the armour to Clothing, not to an
  // empty value.
  for (const auto& d : drops) {
    services.dialogs.QueueYes();
    Arm("Command2");
    Click("Inventory", d.label);
    EXPECT_EQ(Texts(), QStringList{d.text});
  }
  EXPECT_EQ(inv->Work().copy.Pack(1), 0);
  EXPECT_EQ(inv->Work().copy.weapon, kHands);
  EXPECT_EQ(inv->Work().copy.armor, kClothing);
  EXPECT_EQ(Caption("Inventory", "WEAPONNAME"), "Hands");
  EXPECT_EQ(Caption("Inventory", "ARMORNAME"), "Clothing");
  EXPECT_EQ(Slot(1), "Empty");
  services.dialogs.Clear();
  Arm("Command2");
  // The slot just emptied by the drop now gives the empty-slot message.
  Click("Inventory", "ITEM1");
  EXPECT_EQ(Texts(), QStringList{"That slot is empty."});
}

// Any click on an item or label ends the armed action, whether or not it did anything.
TEST_F(InventoryTest, EveryItemClickDisarms) {
  Game().Member(1).Item = {kHoldScroll, kLongSword, 0, 0, 0};
  OpenInventory(1);
  // Use armed, then the weapon label: nothing happens, and Use is disarmed.
  Arm("Command4");
  Click("Inventory", "WEAPONNAME");
  EXPECT_TRUE(Texts().isEmpty());
  EXPECT_EQ(ArmedAction(Game()), InventoryAction::None);
  // Equip done, then a second click does nothing.
  Arm("Command3");
  Click("Inventory", "ITEM2");
  // The equip already happened on ITEM2, so these clicks find nothing armed and change nothing.
  Click("Inventory", "ITEM1");
  Click("Inventory", "ARMORNAME");
  EXPECT_TRUE(Texts().isEmpty());
  EXPECT_EQ(Caption("Inventory", "WEAPONNAME"), "Long Sword");
  EXPECT_EQ(Slot(2), "Dagger");
  // Use on an empty slot: its message, and disarmed.
  Arm("Command4");
  Click("Inventory", "ITEM3");
  ASSERT_EQ(Texts(), QStringList{"That slot is empty."});
  EXPECT_EQ(services.dialogs.Boxes()[0].title, ui::Title("No item there!"));
  EXPECT_EQ(ArmedAction(Game()), InventoryAction::None);
}

TEST_F(InventoryTest, NoActionSurvivesReopening) {
  Game().ShopKind = 1;
  OpenInventory(1);
  // Sell is armed and the screen closed. Reopening elsewhere must start with nothing armed, so the
  // clicks below show nothing.
  Arm("Command6");
  Click("Inventory", "Command5");
  Pump();
  EXPECT_FALSE(ui::Screens().IsOpen("Inventory"));
  Game().ShopKind = 0;
  OpenInventory(1, screen::kLocalInn);
  EXPECT_EQ(ArmedAction(Game()), InventoryAction::None);
  Click("Inventory", "WEAPONNAME");
  Click("Inventory", "ITEM1");
  EXPECT_TRUE(Texts().isEmpty());
}

// Exit writes back only the fields the inventory changed, to the member it was opened for, and
// closes the screen.
TEST_F(InventoryTest, ExitWritesBackOnlyWhatTheInventoryChanged) {
  PartyMember& m = Game().Member(3);
  m.Weapon = kDagger;
  m.Armor = kClothing;
  m.Item = {kLongSword, 0, kHoldScroll, 0, kChainMail};
  OpenInventory(3);
  Arm("Command3");
  Click("Inventory", "ITEM1");  // Long Sword in hand, Dagger into slot 1
  Arm("Command3");
  Click("Inventory", "ITEM5");  // Chain Mail worn, slot 5 empty
  // Meanwhile loot lands in the member's record, and the shared copy is
  // scribbled on by somebody else's turn.
  m.Pack(2) = kStormScroll;
  Game().CurrentMember = 1;
  Game().CurWeapon = kMace;
  Game().CurItem = {kMace, kMace, kMace, kMace, kMace};
  Click("Inventory", "Command5");
  EXPECT_EQ(m.Weapon, kLongSword);
  EXPECT_EQ(m.Armor, kChainMail);
  // Slot 1 holds the old dagger, slot 2 the loot, slot 3 the untouched scroll. Slot 5 is empty
  // because the chain mail was worn and clothing never enters the pack.
  const std::array<double, 5> pack = {kDagger, kStormScroll, kHoldScroll, 0, 0};
  EXPECT_EQ(m.Item, pack);
  // Member 1's dagger and empty pack show the write-back ignored CurrentMember and the scribbled
  // Cur fields.
  EXPECT_EQ(Game().Member(1).Weapon, kDagger);
  EXPECT_EQ(Game().Member(1).Item, (std::array<double, 5>{}));
  EXPECT_FALSE(ui::Screens().IsOpen("Inventory"));
}

TEST_F(InventoryTest, AskingAgainBringsTheOpenInventoryToTheFrontUnchanged) {
  Game().Member(2).Item = {kHoldScroll, 0, 0, 0, 0};
  InventoryScreen* inv = OpenInventory(2);
  Arm("Command2");
  services.dialogs.QueueYes();
  Click("Inventory", "ITEM1");
  Game().CurrentMember = 4;
  // Asking for the inventory again while it is open brings the same screen forward. It keeps
  // member 2 and the earlier drop, not the new CurrentMember.
  ui::Screens().Show("Inventory");
  Pump();
  ASSERT_EQ(ui::Screens().Find("Inventory"), inv);
  EXPECT_EQ(inv->Work().member, 2);
  EXPECT_EQ(Caption("Inventory", "NAMEPLATE"), "Bo");
  EXPECT_EQ(Slot(1), "Empty");
  Click("Inventory", "Command5");
  EXPECT_EQ(Game().Member(2).Pack(1), 0);
  // Member 4 gets nothing written. Member 2's drop is written back on Exit.
  EXPECT_EQ(Game().Member(4).Pack(1), 0);
}

TEST_F(InventoryTest, StatScreenShowsTheInventorysMemberAtEveryActivation) {
  Game().Member(2).HP = 13;
  OpenInventory(2);
  // The stats button opens StatScreen for member 2. The strength, maximum hit points and other
  // stats checked here come from that member's record.
  Click("Inventory", "Command8");
  Pump();
  EXPECT_EQ(Caption("StatScreen", "STRE"), "12");
  EXPECT_EQ(Caption("StatScreen", "HitP"), "13/20");
  // Other screens use the shared copy for their own work meanwhile.
  Game().CurStrength = 99;
  Game().CurHP = 1;
  Game().ViewMaxHP = 1;
  ui::Screens().Show(screen::kTavern);
  Pump();
  ui::Screens().Close(screen::kTavern);
  Pump();
  ui::Screens().Show("StatScreen");
  Pump();
  EXPECT_EQ(Caption("StatScreen", "STRE"), "12");
  EXPECT_EQ(Caption("StatScreen", "DEXT"), "9");
  EXPECT_EQ(Caption("StatScreen", "Inte"), "8");
  EXPECT_EQ(Caption("StatScreen", "Cha"), "7");
  EXPECT_EQ(Caption("StatScreen", "HitP"), "13/20");
}

TEST_F(InventoryTest, KeyboardPressesTheFocusedButton) {
  Game().Member(1).Item = {kLongSword, 0, 0, 0, 0};
  OpenInventory(1);
  auto* exit = ui::Screens().Find("Inventory")->Find<ui::CommandButton>("Command5");
  // Space on the focused Exit button acts like a click and closes the inventory.
  QTest::keyClick(exit, Qt::Key_Space);
  Pump();
  EXPECT_FALSE(ui::Screens().IsOpen("Inventory"));
}

}  // namespace
}  // namespace qm
