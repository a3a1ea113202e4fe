// Battle scrolls read from the inventory in a real battle: the monster panel
// follows what the scroll did, a scroll that beats the group wins the fight
// (the reward screen, then "Continue" back to the screen that started it),
// and the Hold Scroll names the group as the panel shows it.
#include <gtest/gtest.h>

#include "combat/battle_screen.h"
#include "combat/battle_start.h"
#include "state/codes.h"
#include "state/item_codes.h"
#include "support/battle_harness.h"
#include "ui/controls.h"
#include "ui/screen_manager.h"

namespace qm {
namespace {

using qmtest::BoxLines;
using qmtest::Caption;
using qmtest::Click;
using qmtest::MemberRow;
using qmtest::Pump;

const MemberRow kAnn = {kRaceHuman, 1,  kClassWarrior, "Ann",     15, 12,
                        20,         20, kChainMail,    kLongSword};
const MemberRow kBo = {kRaceElf, 0, kClassWarrior, "Bo", 14, 12, 18, 18, kLeather, kMace};
const MemberRow kCy = {kRaceDwarf, 0, kClassWarrior, "Cy", 16, 11, 22, 22, kLeather, kDagger};

class ScrollsInBattleTest : public qmtest::BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    qmtest::RegisterRoad();
    qmtest::SetParty(g(), {kAnn, kBo, kCy});
  }
  // Starts the fight from the road, which goes on once the fight is over.
  void StartFromRoad(const MonsterGroupSpec& group) {
    ui::Screens().Show("Road");
    Pump();
    ui::RunHandler([&] {
      StartBattle(qmtest::Scripted(group));
      WhenBattleOver(ui::Screens().Find("Road"), [this](bool lost) {
        ++resumed;
        lostFlag = lost;
      });
    });
    Pump();
  }
  // Opens the acting member's inventory from the battle and reads the
  // scroll in pack slot n.
  void ReadFromBattle(int n) {
    Click("BattleScreen", "INVENTORYBUTTON");
    ASSERT_TRUE(ui::Screens().IsVisible("Inventory"));
    Click("Inventory", "Command4");  // "Use Item"
    services.dialogs.Clear();
    Click("Inventory", QStringLiteral("ITEM%1").arg(n));
  }
  int resumed = 0;
  bool lostFlag = false;
};

TEST_F(ScrollsInBattleTest, AStormThatBeatsTheGroupWinsTheFightFromMemberThreesInventory) {
  for (int k : {1, 2}) g().Member(k).Item = {kDagger, kDagger, kDagger, kDagger, kDagger};
  g().Member(3).Item = {kMace, kStormScroll, kLongSword, 0, kChainMail};
  const PartyMember annBefore = g().Member(1);
  const PartyMember boBefore = g().Member(2);
  StartFromRoad({"Goblin", 5, 12, 0, 0, 4, 5});  // worth 5 x (4 + 5) = 45
  services.random.Queue({0.0, 0.0});             // Ann and Bo miss
  Click("BattleScreen", "Attack");
  Click("BattleScreen", "Attack");
  ASSERT_EQ(g().CurrentMember, 3);
  ASSERT_EQ(g().MonsterGroupHP, 12);

  // The storm strikes for 15; the reward draws 21 (an item), then for each
  // member in turn a die (1, a Short Sword) and 26 gold: Ann's and Bo's
  // packs are full, Cy takes it.
  services.random.Queue({0.99, 20.5 / 45, 0.0, 0.5, 0.0, 0.5, 0.0, 0.5});
  ReadFromBattle(2);
  EXPECT_EQ(BoxLines(services),
            QStringList({"A large storm is summoned, striking the Goblin for 15 points of "
                         "damage.|Storm Clouds are Forming",
                         "You Win!|(none)"}));
  EXPECT_FALSE(ui::Screens().IsOpen("BattleScreen"));
  EXPECT_TRUE(ui::Screens().IsVisible("RewardScreen"));
  EXPECT_EQ(Caption("RewardScreen", "WhatYouGet"),
            "You have found 26 gold pieces.  \rCy has found an item.");
  EXPECT_EQ(g().Member(3).Pack(4), kShortSword);  // the loot, in Cy's empty slot
  // The inventory outlives the fight, on Cy still, with the scroll gone.
  ASSERT_TRUE(ui::Screens().IsVisible("Inventory"));
  EXPECT_EQ(Caption("Inventory", "NAMEPLATE"), "Cy");
  EXPECT_EQ(Caption("Inventory", "ITEM2"), "Empty");

  Click("Inventory", "Command5");  // "Exit": keeps the loot, drops the scroll
  Pump();
  EXPECT_EQ(g().Member(3).Item,
            (std::array<double, 5>{kMace, 0, kLongSword, kShortSword, kChainMail}));
  EXPECT_EQ(g().Member(1).Item, annBefore.Item);
  EXPECT_EQ(g().Member(2).Item, boBefore.Item);
  EXPECT_EQ(g().Member(1).HP, annBefore.HP);
  EXPECT_EQ(g().Member(2).HP, boBefore.HP);
  EXPECT_EQ(resumed, 0);

  Click("RewardScreen", "Command1");  // "Continue"
  Pump();
  EXPECT_FALSE(ui::Screens().IsOpen("RewardScreen"));
  EXPECT_EQ(resumed, 1);
  EXPECT_FALSE(lostFlag);
  EXPECT_EQ(g().PartyGold, 26);  // granted once
  EXPECT_EQ(g().InCombat, 0);
  EXPECT_TRUE(ui::Screens().TakesInput("Road"));
  EXPECT_EQ(ui::Screens().Active(), "Road");
  EXPECT_EQ(services.random.Remaining(), 0u);
}

TEST_F(ScrollsInBattleTest, AScrollThatLeavesTheGroupStandingRefreshesThePanel) {
  g().Member(1).Item = {kStormScroll, 0, 0, 0, 0};
  StartFromRoad({"Goblin", 3, 30, 0, 0, 4, 5});  // 10 each
  ASSERT_EQ(Caption("BattleScreen", "MonsterNum"), "3");
  services.random.Queue({0.7});  // the storm strikes for 11
  ReadFromBattle(1);
  EXPECT_EQ(g().MonsterGroupHP, 19);
  EXPECT_EQ(Caption("BattleScreen", "MonsterNum"), "2");
  EXPECT_EQ(Caption("BattleScreen", "MonsterName"), "Goblins");
  EXPECT_EQ(Caption("BattleScreen", "MonsterHP"), "19/30");
  EXPECT_EQ(g().MonstersStanding, 2);
  EXPECT_TRUE(ui::Screens().IsOpen("BattleScreen"));
  EXPECT_FALSE(ui::Screens().IsOpen("RewardScreen"));

  // Once more down to a single goblin: the panel names it in the singular.
  Click("Inventory", "Command5");
  Pump();
  g().Member(1).Pack(1) = kStormScroll;
  services.random.Queue({0.6});  // 10 more
  ReadFromBattle(1);
  EXPECT_EQ(Caption("BattleScreen", "MonsterNum"), "1");
  EXPECT_EQ(Caption("BattleScreen", "MonsterName"), "Goblin");
  EXPECT_EQ(Caption("BattleScreen", "MonsterHP"), "9/30");
  Click("Inventory", "Command5");
  Pump();
  EXPECT_EQ(g().Member(1).Pack(1), 0);
  EXPECT_EQ(g().CurrentMember, 1);  // reading cost no turn
  EXPECT_EQ(ui::Screens().Active(), "BattleScreen");
  EXPECT_EQ(resumed, 0);
}

TEST_F(ScrollsInBattleTest, HoldNamesTheGroupByThePanelsCaption) {
  struct Case {
    MonsterGroupSpec group;
    const char* caption;
    const char* line;
  } cases[] = {
      {{"Goblin", 2, 10, 0, 0, 4, 5}, "Goblins", "The Goblins are held.|Stay put, Goblins"},
      {{"Goblin", 1, 5, 0, 0, 4, 5}, "Goblin", "The Goblin is held.|Stay put, Goblin"},
      {{"Borck Witch", 3, 30, 0, 0, 4, 5},
       "Borck Witches",
       "The Borck Witches are held.|Stay put, Borck Witches"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    ui::Screens().Reset();
    Pump();
    g().MonsterHeldRounds = 0;
    g().Member(1).Item = {kHoldScroll, 0, 0, 0, 0};
    StartFromRoad(c.group);
    ASSERT_EQ(BattleScreenMonsterCaption(), c.caption);
    services.dialogs.Clear();
    ReadFromBattle(1);
    EXPECT_EQ(BoxLines(services), QStringList{c.line});
    EXPECT_EQ(g().MonsterHeldRounds, 1);
    EXPECT_EQ(Caption("Inventory", "ITEM1"), "Empty");
  }
}

}  // namespace
}  // namespace qm
