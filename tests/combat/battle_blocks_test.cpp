// The battle's and the reward screen's blocks: each owned by its screen and
// lifted when it closes, in whatever order the two close, across chained
// fights, and never left behind.
#include <gtest/gtest.h>

#include "combat/battle_start.h"
#include "support/battle_harness.h"

namespace {

using namespace qm;
using namespace qmtest;

class BattleBlocksTest : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    RegisterRoad();
    SetParty(g(), {kHero});
    ui::Screens().Show("Road");
    Pump();
  }
  void Start(double code) { StartFight(Scripted({"Knight", 1, 1, 0, 0, 4, 5}, code)); }
  // One blow that fells the last monster.
  void WinWithOneBlow() {
    g().MonsterGroupHP = 1;
    services.random.Queue({0.999, 0.0, 0.0});
    Click("BattleScreen", "Attack");
    while (services.random.Remaining() > 0) services.random.Rnd();  // a roll not drawn
  }
  bool RoadBlocked() const { return !ui::Screens().TakesInput("Road"); }
};

TEST_F(BattleBlocksTest, TheBattleClosingUnderTheRewardScreenLeavesTheRewardsBlock) {
  Start(0);
  EXPECT_EQ(ui::Screens().BlockCount(), 1);
  EXPECT_TRUE(RoadBlocked());
  WinWithOneBlow();
  ASSERT_TRUE(ui::Screens().IsOpen("RewardScreen"));
  ASSERT_FALSE(ui::Screens().IsOpen("BattleScreen"));
  EXPECT_EQ(ui::Screens().BlockCount(), 1);  // the battle's lifted, the reward's stands
  EXPECT_TRUE(RoadBlocked());
  EXPECT_TRUE(ui::Screens().TakesInput("RewardScreen"));
  Click("RewardScreen", "Command1");
  Pump();
  EXPECT_EQ(ui::Screens().BlockCount(), 0);
  EXPECT_FALSE(RoadBlocked());
  EXPECT_EQ(ui::Screens().Active(), "Road");
}

TEST_F(BattleBlocksTest, TheRewardScreenClosingBeforeTheBattleLeavesTheBattlesBlock) {
  Start(0);
  services.random.ThenSeeded(5);  // the reward's rolls
  ui::Screens().Show("RewardScreen");
  EXPECT_EQ(ui::Screens().BlockCount(), 2);
  ui::Screens().Close("RewardScreen");
  EXPECT_EQ(ui::Screens().BlockCount(), 1);
  EXPECT_TRUE(RoadBlocked());
  ui::Screens().Close("BattleScreen");
  Pump();
  EXPECT_EQ(ui::Screens().BlockCount(), 0);
  EXPECT_FALSE(RoadBlocked());
}

TEST_F(BattleBlocksTest, AFightReopenedFiveTimesHoldsOneBlockAndLeavesNone) {
  for (int k = 1; k <= 5; ++k) {
    SCOPED_TRACE(k);
    Start(0);  // a new fight replaces the open one
    EXPECT_EQ(ui::Screens().BlockCount(), 1);
    EXPECT_TRUE(RoadBlocked());
    EXPECT_TRUE(ui::Screens().TakesInput("BattleScreen"));
  }
  WinWithOneBlow();
  Click("RewardScreen", "Command1");
  Pump();
  EXPECT_EQ(ui::Screens().BlockCount(), 0);
  EXPECT_FALSE(RoadBlocked());
}

TEST_F(BattleBlocksTest, ChainedFightsEachHoldTheirOwnBlockToTheEnd) {
  // The castle: two waves of knights and the Red Mage, one fight opening the
  // next as it is won.
  Start(101);
  for (int wave = 0; wave < 2; ++wave) {
    SCOPED_TRACE(wave);
    WinWithOneBlow();
    Pump();
    ASSERT_TRUE(ui::Screens().IsVisible("BattleScreen"));
    EXPECT_EQ(ui::Screens().BlockCount(), 1);
    EXPECT_TRUE(RoadBlocked());
  }
  WinWithOneBlow();
  Pump();
  EXPECT_FALSE(ui::Screens().IsOpen("BattleScreen"));
  EXPECT_FALSE(ui::Screens().IsOpen("RewardScreen"));
  EXPECT_EQ(ui::Screens().BlockCount(), 0);
  EXPECT_FALSE(RoadBlocked());
  EXPECT_EQ(ui::Screens().Active(), "GenericTown");
}

}  // namespace
