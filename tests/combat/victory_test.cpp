// The victory dispatch by fight kind and story code, played by clicks.
#include "combat/victory.h"

#include <gtest/gtest.h>

#include "app/game.h"
#include "combat/battle_screen.h"
#include "state/item_codes.h"
#include "support/battle_harness.h"

namespace {

using namespace qm;
using namespace qmtest;

// Each test starts with kHero alone in the party unless it sets up its own party.
class VictoryTest : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    SetParty(g(), {kHero});
  }
  // Starts a story fight against a group on its last hit point and wins it
  // with one blow (R 100, R2 1 where drawn, damage 1).
  void WinStoryFight(double code, const QString& name = "Goblin", double kind = 2) {
    // One monster with 1 group hit point, so the single blow wins.
    BattleStart start = Scripted({name, 1, 1, 0, 0, 4, 5}, code);
    // Kind 2 is the default, and the practice test passes 1.
    start.kind = kind;
    StartFight(start);
    WinWithOneBlow();
  }
  // This is also called in the middle of a chain, where the next wave arrives at full hit points,
  // so MonsterGroupHP is forced to 1 first.
  void WinWithOneBlow() {
    g().MonsterGroupHP = 1;
    // Three draws are queued. When R2 is not drawn one is left over, and the loop below drains it
    // so it does not reach the next fight.
    services.random.Queue({0.999, 0.0, 0.0});
    // The player's blow takes the last hit point and runs the victory dispatch.
    Click("BattleScreen", "Attack");
    while (services.random.Remaining() > 0) services.random.Rnd();  // R2 not drawn
  }
};

// The dispatch's own cases, and the codes whose outcome the world or the
// story owns once the game's set-up has installed them.
TEST_F(VictoryTest, CasesByKindAndCode) {
  // Each row pairs a fight kind and story code with the case FindVictoryCase returns before and
  // after InstallOutcomes. Kind 1 is Practice whatever the code, and kind 3 and the codes 2.5 and
  // 100.5 are Unlisted in both phases. Kind 0 is Ordinary only with code 0.
  const struct {
    double kind, code;
    VictoryCase alone;      // before the set-up
    VictoryCase installed;  // after it
  } cases[] = {
      {0, 0, VictoryCase::Ordinary, VictoryCase::Ordinary},
      {0, 4, VictoryCase::Unlisted, VictoryCase::Unlisted},
      {0, 100, VictoryCase::Unlisted, VictoryCase::Unlisted},
      {1, 103, VictoryCase::Practice, VictoryCase::Practice},
      {1, 1, VictoryCase::Practice, VictoryCase::Practice},
      {2, 0, VictoryCase::Ordinary, VictoryCase::Ordinary},
      {2, 1, VictoryCase::Ordinary, VictoryCase::Owned},
      {2, 11, VictoryCase::Ordinary, VictoryCase::Ordinary},
      {2, 18, VictoryCase::Ordinary, VictoryCase::Ordinary},
      {2, 19, VictoryCase::Unlisted, VictoryCase::Unlisted},
      {2, 20, VictoryCase::Ordinary, VictoryCase::Ordinary},
      {2, 95, VictoryCase::Ordinary, VictoryCase::Ordinary},
      {2, 96, VictoryCase::Unlisted, VictoryCase::Owned},
      {2, 97, VictoryCase::Unlisted, VictoryCase::Unlisted},
      {2, 100, VictoryCase::Unlisted, VictoryCase::Owned},
      {2, 101, VictoryCase::Unlisted, VictoryCase::Owned},
      {2, 102, VictoryCase::Unlisted, VictoryCase::Owned},
      {2, 103, VictoryCase::Unlisted, VictoryCase::Owned},
      {2, 104, VictoryCase::Unlisted, VictoryCase::Unlisted},
      {2, 666, VictoryCase::Unlisted, VictoryCase::Owned},
      {2, 667, VictoryCase::Unlisted, VictoryCase::Owned},
      {2, 668, VictoryCase::Unlisted, VictoryCase::Unlisted},
      {2, 2.5, VictoryCase::Unlisted, VictoryCase::Unlisted},
      {2, 100.5, VictoryCase::Unlisted, VictoryCase::Unlisted},
      {3, 0, VictoryCase::Unlisted, VictoryCase::Unlisted},
  };
  // ForgetOutcomes clears what the game's set-up installs, so the first loop sees only the
  // dispatch's own cases.
  ForgetOutcomes();
  for (const auto& c : cases) {
    // The streamed kind/code labels which row failed.
    EXPECT_EQ(FindVictoryCase(c.kind, c.code), c.alone) << c.kind << "/" << c.code;
  }
  // Once installed, codes 1, 96, 100 to 103, 666 and 667 become Owned, while 0, 11, 18, 20 and 95
  // stay Ordinary and 19, 97, 104 and 668 stay Unlisted.
  InstallOutcomes();
  for (const auto& c : cases) {
    EXPECT_EQ(FindVictoryCase(c.kind, c.code), c.installed) << c.kind << "/" << c.code;
  }
}

// A practice win keeps A's 5 HP and brings B back from -3 to 1, while C, whose row has 0 in both
// hit-point fields, stays at 0. No reward screen follows, and InCombat drops to 0.
TEST_F(VictoryTest, APracticeWinRevivesTheFallenWithHitPoints) {
  SetParty(g(), {{7, 0, 10, "A", 15, 12, 20, 5, 3, 4},
                 {7, 0, 10, "B", 15, 12, 20, -3, 3, 4},
                 {7, 0, 10, "C", 15, 12, 0, 0, 3, 4}});
  WinStoryFight(0, "Goblin", 1);
  EXPECT_EQ(BoxLines(services).last(), "You defeated your opponent in mock combat.|");
  EXPECT_EQ(g().Member(1).HP, 5);
  EXPECT_EQ(g().Member(2).HP, 1);
  EXPECT_EQ(g().Member(3).HP, 0);
  EXPECT_FALSE(ui::Screens().IsOpen("BattleScreen"));
  EXPECT_FALSE(ui::Screens().IsOpen("RewardScreen"));
  EXPECT_EQ(g().InCombat, 0);
}

// Code 101 chains three fights: two Red Knights waves and then The Red Mage, each starting with
// member 1 and InCombat still 1. Only after the third win does the town come up, with the sword in
// pack slot 2, members 1 to 5 raised from 10 to 15 maximum spell points, member 6 left at 10, and
// RedMageQuest set to 2.
TEST_F(VictoryTest, TheRedMagesCastleChainsThreeFightsWithoutARewardScreen) {
  std::vector<MemberRow> six(6, kHero);
  SetParty(g(), six);
  for (int k = 1; k <= 6; ++k) g().Member(k).MaxSpellPoints = 10;
  // With pack slot 1 already filled, the sword is expected to land in slot 2.
  g().Member(1).Pack(1) = 91;
  WinStoryFight(101, "Red Knights");
  EXPECT_EQ(g().StoryEvent, 102);
  EXPECT_TRUE(ui::Screens().IsVisible("BattleScreen"));
  EXPECT_FALSE(ui::Screens().IsOpen("RewardScreen"));
  EXPECT_EQ(g().MonsterGroupName, "Red Knights");
  // The chain sets the second wave's figures itself; they do not come from the scripted start.
  EXPECT_EQ(g().MonsterCount, 8);
  EXPECT_EQ(g().MonsterMaxHP, 128);
  EXPECT_EQ(g().MonsterGroupHP, 128);
  EXPECT_EQ(g().MonsterSpellPoints, 0);
  EXPECT_EQ(g().MonsterSpellType, 0);
  EXPECT_EQ(g().MonsterStrength, 10);
  EXPECT_EQ(g().MonsterDefense, 6);
  EXPECT_EQ(Caption("BattleScreen", "MonsterName"), "Red Knights");
  EXPECT_EQ(Caption("BattleScreen", "MonPic"), "RedKnight");
  EXPECT_EQ(g().CurrentMember, 1);
  EXPECT_EQ(g().InCombat, 1);
  WinWithOneBlow();
  EXPECT_EQ(g().StoryEvent, 103);
  EXPECT_EQ(Caption("BattleScreen", "MonsterName"), "The Red Mage");
  // The stored group name keeps its leading '~', while the caption above shows it without.
  EXPECT_EQ(g().MonsterGroupName, "~The Red Mage");
  EXPECT_EQ(g().MonsterCount, 1);
  EXPECT_EQ(g().MonsterMaxHP, 44);
  EXPECT_EQ(g().MonsterGroupHP, 44);
  EXPECT_EQ(g().MonsterSpellPoints, 55);
  EXPECT_EQ(g().MonsterSpellType, 1);
  EXPECT_EQ(g().MonsterStrength, 5);
  EXPECT_EQ(g().MonsterDefense, 8);
  EXPECT_EQ(Caption("BattleScreen", "MonPic"), "RedMage");
  WinWithOneBlow();
  const QStringList boxes = BoxLines(services);
  QStringList lines;
  for (const QString& box : boxes) {
    // Keeps each box's title, the part after '|', and drops the player's hit messages.
    if (!box.startsWith("You hit")) lines << box.section('|', 1);
  }
  EXPECT_EQ(lines, QStringList({"(none)", "", "(none)", "What a Psycho!", "(none)", "",
                                "Here's your baby"}));
  EXPECT_FALSE(ui::Screens().IsOpen("BattleScreen"));
  EXPECT_FALSE(ui::Screens().IsOpen("RewardScreen"));
  EXPECT_TRUE(ui::Screens().IsVisible("GenericTown"));
  EXPECT_EQ(g().Member(1).Pack(2), kTwoHandedSwordPlus1);
  // Members 1 to 5 get 15, and member 6 keeps 10.
  for (int k = 1; k <= 5; ++k) EXPECT_EQ(g().Member(k).MaxSpellPoints, 15) << k;
  EXPECT_EQ(g().Member(6).MaxSpellPoints, 10);
  EXPECT_EQ(g().RedMageQuest, 2);
  EXPECT_EQ(g().StoryEvent, 103);
  EXPECT_EQ(g().InCombat, 0);
  EXPECT_TRUE(ui::Screens().TakesInput("GenericTown"));
}

// Code 96 against Kaizar ends the game with the YOULOSE screen, and no "You Win!" box appears.
TEST_F(VictoryTest, KaizarsDefeatEndsTheGame) {
  WinStoryFight(96, "~Kaizar");
  const QStringList boxes = BoxLines(services);
  EXPECT_TRUE(boxes.last().endsWith("|Dumb Move"));
  EXPECT_FALSE(boxes.contains("You Win!|(none)"));
  EXPECT_EQ(g().GameOver, 1);
  EXPECT_TRUE(ui::Screens().IsVisible("YOULOSE"));
  EXPECT_FALSE(ui::Screens().IsOpen("BattleScreen"));
}

// With OgreQuest at 1, code 100 shows "You Win!" and then the Plate of Power box, moves OgreQuest
// to 2, shows MapScreen and clears StoryEvent. All five pack slots are full, and they keep their
// items afterwards.
TEST_F(VictoryTest, TheOgreGivesPlateOfPowerAndTheMap) {
  for (int j = 1; j <= 5; ++j) g().Member(1).Pack(j) = 91;  // lost without a word
  g().OgreQuest = 1;
  WinStoryFight(100, "~Ogre");
  const QStringList boxes = BoxLines(services);
  ASSERT_GE(boxes.size(), 2);
  // The win box comes second to last, just before the plate box.
  EXPECT_EQ(boxes[boxes.size() - 2], "You Win!|(none)");
  EXPECT_TRUE(boxes.last().endsWith("some Plate of Power.|Hooray!"));
  EXPECT_EQ(g().OgreQuest, 2);
  EXPECT_TRUE(ui::Screens().IsVisible("MapScreen"));
  EXPECT_EQ(g().StoryEvent, 0);
  for (int j = 1; j <= 5; ++j) EXPECT_EQ(g().Member(1).Pack(j), 91);
}

// Code 666 ends on the NoSlynn screen. Code 667 shows three boxes, with the win second and "Uh,
// Oh!" last, all while the battle screen is still visible, and then shows the Slynn screen.
TEST_F(VictoryTest, SlynndarDiesOrRisesAgain) {
  g().Member(1).Weapon = kVornMace;
  WinStoryFight(666, "~Slynndar");
  EXPECT_EQ(BoxLines(services).last(), "You Win!|(none)");
  EXPECT_TRUE(ui::Screens().IsVisible("NoSlynn"));
  // NoSlynn is closed and the recorded boxes cleared, so the second fight's boxes are counted on
  // their own.
  ui::Screens().Close("NoSlynn");
  services.dialogs.Clear();
  QStringList battleAt;
  // Records, for each box, whether the battle screen is visible while that box is up.
  services.dialogs.whileOpen = [&](const BoxRecord&) {
    battleAt << (ui::Screens().IsVisible("BattleScreen") ? "shown" : "hidden");
  };
  WinStoryFight(667, "~Slynndar");
  ASSERT_EQ(services.dialogs.Boxes().size(), 3u);
  EXPECT_EQ(BoxLines(services)[1], "You Win!|(none)");
  EXPECT_TRUE(BoxLines(services)[2].endsWith("|Uh, Oh!"));
  EXPECT_EQ(battleAt, QStringList({"shown", "shown", "shown"}));
  EXPECT_TRUE(ui::Screens().IsVisible("Slynn"));
  EXPECT_FALSE(ui::Screens().IsOpen("BattleScreen"));
}

// Code 200 is in no table. The fight still ends after "You Win!", with no reward screen, no gold
// and InCombat back to 0.
TEST_F(VictoryTest, AnUnlistedCombinationEndsTheFightCleanly) {
  WinStoryFight(200);
  EXPECT_EQ(BoxLines(services).last(), "You Win!|(none)");
  EXPECT_FALSE(ui::Screens().IsOpen("BattleScreen"));
  EXPECT_FALSE(ui::Screens().IsOpen("RewardScreen"));
  EXPECT_EQ(g().PartyGold, 0);
  EXPECT_EQ(g().InCombat, 0);
}

// Code 1 clears CaveRaining and pays 400 gold. After Command1 on that reward screen, code 23
// against Cloakers brings the fallen second member from -4 up to 18 HP and says so in WhatYouGet.
TEST_F(VictoryTest, TheCaveFightEndsTheRainAndTheCloakersHealTheFallen) {
  g().CaveRaining = 1;
  WinStoryFight(1, "Ugh");
  EXPECT_EQ(g().CaveRaining, 0);
  EXPECT_EQ(g().PartyGold, 400);
  Click("RewardScreen", "Command1");
  SetParty(g(), {kHero, {7, 1, 10, "Down", 15, 12, 18, -4, 3, 4}});
  WinStoryFight(23, "Cloaker");
  EXPECT_EQ(g().Member(2).HP, 18);
  EXPECT_EQ(Caption("RewardScreen", "WhatYouGet"),
            "When searching the Cloakers, you find a healing scroll, which you promptly use.");
}

// Gocor's death is played from the DeadGocor screen, not from a fight, so BattleKind and InCombat
// are set by hand. Command1 there gives four boxes, sets StoryEvent to 19, ends combat and opens a
// reward screen that gives Hero the Dragonpoint in pack slot 1 and raises MaxHP to 21.
TEST_F(VictoryTest, GocorsDeathGivesTheDragonpointWithoutAFight) {
  g().BattleKind = 1;
  g().InCombat = 1;
  ui::Screens().Show("DeadGocor");
  services.random.Queue(0.0);
  Click("DeadGocor", "Command1");
  Pump();
  const QStringList boxes = BoxLines(services);
  ASSERT_EQ(boxes.size(), 4);
  // Only the last two of the four boxes are checked by text.
  EXPECT_EQ(boxes.mid(2),
            QStringList({"Harkus presents you with the Dragonpoint.|",
                         "You all decide that it is time to leave.  One of the slaves tells you "
                         "about a secret passage that will lead you out of the underground "
                         "caverns.|"}));
  EXPECT_EQ(g().StoryEvent, 19);
  EXPECT_EQ(g().InCombat, 0);
  EXPECT_TRUE(ui::Screens().IsVisible("RewardScreen"));
  EXPECT_FALSE(ui::Screens().IsOpen("DeadGocor"));
  EXPECT_EQ(Caption("RewardScreen", "Label1"),
            "   After the long quest, you take a few minutes to rest.  You realize that:");
  EXPECT_EQ(Caption("RewardScreen", "WhatYouGet"),
            "Harkus presents Hero with the Dragonpoint.\rYou have gained some stamina.");
  EXPECT_EQ(g().Member(1).MaxHP, 21);
  EXPECT_EQ(g().Member(1).Pack(1), kDragonpoint);
}

// Command2 on the reward screen opens INVECHAR over it and leaves the reward screen open, and code
// 2's reward text says the guards carried nothing.
TEST_F(VictoryTest, TheRewardScreensInventoryOpensTheMemberPicker) {
  WinStoryFight(2);
  Click("RewardScreen", "Command2");
  EXPECT_TRUE(ui::Screens().IsVisible("INVECHAR"));
  EXPECT_TRUE(ui::Screens().IsOpen("RewardScreen"));
  EXPECT_EQ(Caption("RewardScreen", "WhatYouGet"), "The guards carried nothing of value.");
}

}  // namespace
