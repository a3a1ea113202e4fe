// The rewards of victory: the random reward's bands, the found item, the
// story rewards and the caps.
#include "combat/reward_rules.h"

#include <gtest/gtest.h>

#include "state/codes.h"
#include "state/item_codes.h"
#include "support/battle_harness.h"
#include "support/fakes.h"

namespace {

using namespace qm;
using qmtest::MemberRow;

// The fixture holds three members whose rows set race, strength, dexterity and hit points, and a
// group of five monsters. W is 5 × (4 + 5).
class RewardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    services.clock.now = 36000.0f;
    qmtest::SetParty(g, {{7, 0, 10, "Ann", 15, 12, 20, 20, 3, 4},
                         {5, 1, 6, "Bea", 9, 20, 12, 0, 3, 0},
                         {2, 0, 8, "Cal", 18, 19, 15, 15, 3, 2}});
    g.MonsterCount = 5;
    g.MonsterStrength = 4;
    g.MonsterDefense = 5;  // W = 45
  }
  // Sets the story code, then grants the reward. Code 0 takes the random reward, and any other
  // code takes its scripted reward.
  RewardText Grant(double code) {
    g.StoryEvent = code;
    return GrantVictoryReward(g, report);
  }
  // Fills every pack slot of member k with code 91, so that member has no room.
  void FillPack(int k) {
    for (int j = 1; j <= kPackSlots; ++j) g.Member(k).Pack(j) = 91;
  }
  qmtest::TestServices services;
  GameState g;
  qmtest::RecordingReport report;
};

TEST_F(RewardTest, RandomRewardBandsForFiveGoblins) {
  // Each band draw is written as a fraction of W = 45, so W times it lands halfway between two
  // whole numbers. That makes R fall in the band noted beside it.
  services.random.Queue(2.5 / 45);  // R 3
  EXPECT_EQ(Grant(0).text,
            "You have not gained anything from this battle other than the thought of knowing "
            "that you banished more evil from this land.");
  services.random.Queue({3.5 / 45, 0.999});  // R 4: G 60, gold 60
  EXPECT_EQ(Grant(0).text, "You have won from your enemy 60 gold pieces.");
  services.random.Queue({19.5 / 45, 0.0});  // R 20: gold 1
  EXPECT_EQ(Grant(0).text, "You have won from your enemy 1 gold pieces.");
  EXPECT_EQ(g.PartyGold, 61);
  services.random.Queue({20.5 / 45, 0.0, 0.5});  // R 21: the item, die 1, g 26
  EXPECT_EQ(Grant(0).text, "You have found 26 gold pieces.  \rAnn has found an item.");
  EXPECT_EQ(g.Member(1).Pack(1), kShortSword);
  EXPECT_EQ(g.PartyGold, 87);
  // Each grant reseeds once with 36000 / 3. The found-item grant adds a reseed of the
  // single-precision clock divided by 2.1.
  EXPECT_EQ(services.random.Seeds(),
            std::vector<double>({12000, 12000, 12000, 12000, 36000.0f / 2.1f}));
}

// Each member tried uses a die draw and a g draw, even when their pack is full. That is why seven
// draws are queued for a single grant.
TEST_F(RewardTest, TheFoundItemGoesToTheFirstMemberWithRoomElseGold) {
  FillPack(1);
  FillPack(2);
  g.Member(3).Pack(1) = 91;
  services.random.Queue({0.9, 0.1, 0.0, 0.2, 0.0, 0.95, 0.3});  // R, then die and g per member
  EXPECT_EQ(Grant(0).text, "You have found 16 gold pieces.  \rCal has found an item.");
  EXPECT_EQ(g.Member(3).Pack(2), kMace);
  EXPECT_EQ(g.CurrentMember, 3);
  // Four seeds for this grant, against two in the band test where the first member had room. The
  // count grows with the number of members tried.
  EXPECT_EQ(services.random.Seeds().size(), 4u);

  // With all three packs full, no one gets an item, and the last g draw of 0.999 becomes a gold
  // gift instead.
  FillPack(3);
  g.PartyGold = 0;
  services.random.Queue({0.9, 0.1, 0.0, 0.2, 0.0, 0.95, 0.999});
  EXPECT_EQ(Grant(0).text,
            "Your enemy, once defeated, left you 65 gold pieces.  You willingly accept the gift.");
  EXPECT_EQ(g.PartyGold, 65);
}

// W here is 1 × (1 + 2) = 3. Even the highest draw stays out of every paying band.
TEST_F(RewardTest, AWeakGroupNeverGivesAnything) {
  g.MonsterCount = 1;
  g.MonsterStrength = 1;
  g.MonsterDefense = 2;
  services.random.Queue(0.999);
  EXPECT_TRUE(Grant(0).text.startsWith("You have not gained anything"));
}

// A cap only matches its exact value. A Sprite at 10 is not "at cap", so values beyond a cap would
// still grow.
TEST_F(RewardTest, StrengthCapsAreEqualityTestsAndTheGolemHasNone) {
  EXPECT_TRUE(StrengthAtCap(kRaceSprite, 9));
  EXPECT_FALSE(StrengthAtCap(kRaceSprite, 10));
  EXPECT_FALSE(StrengthAtCap(kRaceVornGolem, 21));
  EXPECT_FALSE(StrengthAtCap(kRaceVornGolem, 22));
  EXPECT_TRUE(DexterityAtCap(kRaceElf, 19));
  EXPECT_FALSE(DexterityAtCap(kRaceHuman, 19));
  EXPECT_TRUE(DexterityAtCap(kRaceHuman, 22));
  EXPECT_TRUE(DexterityAtCap(kRaceDwarf, 17));
  EXPECT_FALSE(DexterityAtCap(kRaceDwarf, 18));
}

// Each race's strength cap, and its dexterity values besides 22, as the
// design gives them (0: none of its own).
TEST_F(RewardTest, EveryRaceHasItsOwnCaps) {
  // A dexterity of 0 means the race's only dexterity cap is 22, which every race shares.
  const struct {
    double race;
    double strength;
    double dexterity;
  } races[] = {
      {1, 20, 17}, {2, 18, 19}, {3, 18, 0}, {4, 17, 0},   {5, 9, 20},  {6, 18, 0},
      {7, 18, 0},  {8, 22, 17}, {9, 19, 0}, {10, 20, 20}, {11, 22, 0}, {12, 22, 0},
  };
  for (const auto& r : races) {
    EXPECT_TRUE(StrengthAtCap(r.race, r.strength)) << "race " << r.race;
    EXPECT_FALSE(StrengthAtCap(r.race, r.strength - 1)) << "race " << r.race;
    EXPECT_FALSE(StrengthAtCap(r.race, r.strength + 1)) << "race " << r.race;
    EXPECT_TRUE(DexterityAtCap(r.race, 22)) << "race " << r.race;
    EXPECT_FALSE(DexterityAtCap(r.race, 21)) << "race " << r.race;
    // Each of 17, 19 and 20 must be a cap only for the race listed with it.
    for (double other : {17.0, 19.0, 20.0}) {
      EXPECT_EQ(DexterityAtCap(r.race, other), other == r.dexterity)
          << "race " << r.race << " at " << other;
    }
  }
}

// Code 1 gives 400 gold and one point of strength to each member not at their cap. The wording
// depends on whether the party has three, two or one members.
TEST_F(RewardTest, TheCaveRewardsGoldAndStrengthWithTextByPartySize) {
  const RewardText three = Grant(1);
  EXPECT_EQ(three.text,
            "The party has won 400 gold pieces.  Everyone in the party has also gained one point "
            "of strength.");
  EXPECT_EQ(g.PartyGold, 400);
  EXPECT_EQ(g.Member(1).Strength, 16);
  EXPECT_EQ(g.Member(2).Strength, 9);   // a Sprite at 9
  EXPECT_EQ(g.Member(3).Strength, 18);  // an Elf at its cap
  EXPECT_EQ(g.CurrentMember, 3);        // the working copy is left on the last member

  g.PartySize = 2;
  EXPECT_EQ(Grant(1).text,
            "The party has won 400 gold pieces.  Both of you also gain one point of strength.");
  g.PartySize = 1;
  EXPECT_EQ(Grant(1).text,
            "You have won 400 gold pieces, and increased your strength by one point.");
  // The Vorn Golem has no strength cap, so it grows past 22.
  g.Member(1).Race = kRaceVornGolem;
  g.Member(1).Strength = 22;
  Grant(1);
  EXPECT_EQ(g.Member(1).Strength, 23);
}

TEST_F(RewardTest, TheSwordOfGolcondaComesBeforeTheStrength) {
  FillPack(1);
  // Ann's pack is full, so the Sword goes to Bea, the next member with room. The strength line
  // comes before the finder's line.
  const RewardText out = Grant(4);
  EXPECT_EQ(out.text,
            "Everyone in the party has gained one point of strength.\rBea has found the Sword of "
            "Golconda.");
  EXPECT_EQ(g.Member(2).Pack(1), kSwordOfGolconda);
}

TEST_F(RewardTest, DexterityCapsHealingAndSilentCodes) {
  g.Member(1).Dexterity = 19;  // a Human at 19 gains
  g.PartySize = 2;
  g.Member(2).Race = kRaceElf;
  g.Member(2).Dexterity = 19;  // an Elf at 19 does not
  EXPECT_EQ(Grant(26).text, "You both gain one point of Dexterity.");
  EXPECT_EQ(g.Member(1).Dexterity, 20);
  EXPECT_EQ(g.Member(2).Dexterity, 19);

  // Code 23 restores HP to MaxHP in member slots outside the party too. Bea, with HP 0 and MaxHP
  // 12, ends at 12.
  g.Member(4).MaxHP = 9;  // a slot beyond the party is healed as well
  EXPECT_EQ(Grant(23).text,
            "When searching the Cloakers, you find a healing scroll, which you promptly use.");
  EXPECT_EQ(g.Member(2).HP, 12);
  EXPECT_EQ(g.Member(4).HP, 9);

  // Code 25 gives no text. Codes 15 and 22 give text only, and code 5 adds 5000 gold.
  EXPECT_EQ(Grant(25).text, "");
  EXPECT_EQ(Grant(15).text, "The guard carried nothing of value.");
  EXPECT_EQ(Grant(22).text, "The Borck Warriors carried nothing of value.");
  const double gold = g.PartyGold;
  EXPECT_EQ(Grant(5).text, "In Harkus's treasury, you find 5000 gold pieces.");
  EXPECT_EQ(g.PartyGold, gold + 5000);
  // None of these codes posts a message to the report.
  EXPECT_TRUE(report.events.empty());
}

// With every pack full a scripted item cannot be carried: the reward says it
// is left behind instead of naming a finder, and anything else it gives
// still comes.
TEST_F(RewardTest, AnItemNobodyHasRoomForIsLeftBehind) {
  for (int k = 1; k <= 3; ++k) FillPack(k);
  EXPECT_EQ(Grant(24).text, "Nobody has room to carry Sedrick's sword, so you leave it behind.");
  // Slot 5 still holds 91, so a left-behind item overwrites nothing.
  for (int k = 1; k <= 3; ++k) EXPECT_EQ(g.Member(k).Pack(5), 91);

  const double strength[] = {g.Member(1).Strength, g.Member(2).Strength, g.Member(3).Strength};
  // The strength still comes even when the Sword is left behind.
  EXPECT_EQ(Grant(4).text,
            "Everyone in the party has gained one point of strength.\rNobody has room to carry "
            "the Sword of Golconda, so you leave it behind.");
  EXPECT_EQ(g.Member(1).Strength, strength[0] + 1);
  EXPECT_EQ(g.Member(2).Strength, strength[1]);  // a Sprite at its cap
  EXPECT_EQ(g.Member(3).Strength, strength[2]);  // an Elf at its cap

  services.random.Queue({0.0, 0.0, 0.0});
  EXPECT_EQ(Grant(19).text,
            "Nobody has room to carry the Dragonpoint, so you leave it with Harkus.\rYou have "
            "gained some stamina.");
  // Across all six slots, no pack gained any of the three scripted items.
  for (int k = 1; k <= 6; ++k) {
    for (int j = 1; j <= 5; ++j) {
      EXPECT_NE(g.Member(k).Pack(j), kSwordOfGolconda);
      EXPECT_NE(g.Member(k).Pack(j), kDragonpoint);
      EXPECT_NE(g.Member(k).Pack(j), kTwoHandedSwordPlus1);
    }
  }
}

TEST_F(RewardTest, GocorsHoardTellsFirstThenGivesTheDragonpointAndStamina) {
  g.Member(3).MaxHP = 0;  // no hit points to grow
  // Three stamina draws, one per member in order. Cal has MaxHP 0 and stays at 0, while Ann and
  // Bea grow by different amounts.
  services.random.Queue({0.0, 0.5, 0.999});
  const RewardText out = Grant(19);
  // The message is posted to the report before the reward text is returned. The heading comes back
  // separately in the result.
  EXPECT_EQ(report.Messages(),
            QStringList{"You all decide that it is time to leave.  One of the slaves tells you "
                        "about a secret passage that will lead you out of the underground "
                        "caverns.|"});
  ASSERT_TRUE(out.heading.has_value());
  EXPECT_EQ(*out.heading,
            "   After the long quest, you take a few minutes to rest.  You realize that:");
  EXPECT_EQ(out.text, "Harkus presents Ann with the Dragonpoint.\rYou have gained some stamina.");
  EXPECT_EQ(g.Member(1).Pack(1), kDragonpoint);
  EXPECT_EQ(g.Member(1).MaxHP, 21);
  EXPECT_EQ(g.Member(2).MaxHP, 15);
  EXPECT_EQ(g.Member(3).MaxHP, 0);
  EXPECT_EQ(g.Member(2).HP, 0);  // current hit points do not change
  // The Gocor reward reseeds once, with no 2.1 reseed.
  EXPECT_EQ(services.random.Seeds(), std::vector<double>({12000}));
}

}  // namespace

namespace {

// With no members, no one is tried, so no die or g draws are queued. The gift is the 15 alone, not
// the 65 seen when full packs are tried.
TEST_F(RewardTest, AFoundItemWithNoPartyGivesTheFifteenOnly) {
  g.PartySize = 0;
  services.random.Queue(0.9);
  EXPECT_EQ(Grant(0).text,
            "Your enemy, once defeated, left you 15 gold pieces.  You willingly accept the gift.");
  EXPECT_EQ(g.PartyGold, 15);
}

}  // namespace
