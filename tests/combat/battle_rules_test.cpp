// The battle rules without a window: the monsters' choices and rolls in
// their order, the blows both ways, the turn order and the flight.
#include "combat/battle_rules.h"

#include <gtest/gtest.h>

#include "combat/fight_data.h"
#include "support/battle_harness.h"
#include "support/fakes.h"

namespace {

using namespace qm;
using qmtest::MemberRow;
using qmtest::RecordingReport;
using Kind = BattleEvent::Kind;

// ---------------------------------------------------------------- tables

TEST(CasterChoice, FirstRowThatHoldsByTypeHitPointsAndRoll) {
  // One letter per r5 from 1 to 5: Mage, Heal, Nature, Blow.
  const struct {
    // Each case pairs a caster type and whether the group's hit points count as low with the
    // expected letter for each r5 from 1 to 5. For example, type 2 with low points heals on r5 1
    // to 3, strikes on 4 and turns to nature on 5.
    double type;
    bool low;
    const char* choices;
  } cases[] = {
      {1, true, "MMMMN"},  {2, true, "HHHBN"},  {3, true, "NBBBN"},
      {1, false, "MMMBB"}, {2, false, "HHBBB"}, {3, false, "NBBBB"},
  };
  // Every case is tried with every r5 from 1 to 5, so all thirty cells of the table are checked.
  for (const auto& c : cases) {
    for (int r5 = 1; r5 <= 5; ++r5) {
      const MonsterChoice choice = ChooseMonsterAction(c.type, c.low, r5);
      // Any choice that is not Mage, Heal or Nature prints as B, the Blow letter the table uses.
      const char letter = choice == MonsterChoice::Mage     ? 'M'
                          : choice == MonsterChoice::Heal   ? 'H'
                          : choice == MonsterChoice::Nature ? 'N'
                                                            : 'B';
      // r5 starts at 1, so its letter sits at index r5 - 1 of the string; the message names the
      // cell that failed.
      EXPECT_EQ(letter, c.choices[r5 - 1]) << "type " << c.type << " low " << c.low << " r5 " << r5;
    }
  }
}

// For armour 3, an armour roll of 1 hangs on the coin: 1 misses and 2 hits. Rolls 2 and 3 hit
// outright. For armour 10 and 5.3, rolls 1 and 2 hit without a coin, and 5 and 6 miss. Roll 10
// hits armour 10 because it equals the armour.
TEST(MonsterBlow, HitsOnOneTwoOrTheArmourItself) {
  const struct {
    // armor is the target's armour, r the armour roll, and coin the coin toss, given as 0 where no
    // toss is drawn.
    double armor, r;
    int coin;
    bool hits;
  } cases[] = {
      {3, 1, 1, false},  {3, 1, 2, true},   {3, 2, 0, true},    {3, 3, 0, true},
      {10, 1, 0, true},  {10, 2, 0, true},  {10, 5, 0, false},  {10, 10, 0, true},
      {5.3, 1, 0, true}, {5.3, 2, 0, true}, {5.3, 5, 0, false}, {5.3, 6, 0, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(BlowHits(c.armor, c.r, c.coin), c.hits)
        << c.armor << " R " << c.r << " coin " << c.coin;
  }
  // Of these three, only armour 3 with a roll of 1 needs the coin. Armour 10 with the same roll,
  // and armour 3 with a roll of 2, settle without it.
  EXPECT_TRUE(BlowNeedsCoin(3, 1));
  EXPECT_FALSE(BlowNeedsCoin(10, 1));
  EXPECT_FALSE(BlowNeedsCoin(3, 2));
}

// G is defence minus weapon. A blow lands only when R is at least defence + 15: 20 for defence 5,
// 25 for 10, 100 for 85. For a wide gap, R2 must then be at most Int(G / 2) or exactly Int(G). For
// G 6 that lets 3 and 6 through and stops 4 and 5. For G 5.9 it lets 5 through but not 3 or 6.
// Defence 86 needs 101, above the top roll of 100.
TEST(PartyBlow, ToHitNeedsDefencePlus15AndTheSecondRollForAWideGap) {
  const struct {
    // R is the to-hit roll and R2 the second roll, given as 0 where it is not drawn.
    double defense, weapon, r, r2;
    bool lands;
  } cases[] = {
      {5, 4, 19, 0, false},   {5, 4, 20, 0, true},                            // G 1
      {5, 0, 20, 1, true},    {5, 0, 20, 2, true},     {5, 0, 20, 3, false},  // G 5
      {5, 0, 20, 5, true},    {10, 4, 24, 1, false},   {10, 4, 25, 3, true},  // G 6
      {10, 4, 25, 4, false},  {10, 4, 25, 5, false},   {10, 4, 25, 6, true},
      {10, 4.1, 25, 5, true}, {10, 4.1, 25, 3, false}, {10, 4.1, 25, 6, false},  // G 5.9
      {85, 4, 99, 1, false},  {85, 4, 100, 1, true},   {86, 100, 100, 0, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(BlowLands(c.defense, c.weapon, c.r, c.r2), c.lands)
        << "def " << c.defense << " weapon " << c.weapon << " R " << c.r << " R2 " << c.r2;
  }
  EXPECT_FALSE(NeedsSecondRoll(10, 4, 24));  // R failed: R2 is not drawn
  EXPECT_TRUE(NeedsSecondRoll(10, 4, 25));
  EXPECT_FALSE(NeedsSecondRoll(5, 4, 90));  // G below 4
}

// ---------------------------------------------------------------- fixture

class BattleRulesTest : public ::testing::Test {
 protected:
  // The clock reads 36000, which the mage spells below use as their second reseed value.
  void SetUp() override {
    services.clock.now = 36000.0f;
    // One member, Ann, with 20 of 20 hit points. She starts female, so her wounds play sound 10.
    qmtest::SetParty(g, {{7, 1, 10, "Ann", 15, 12, 20, 20, 3, 4}});
    // Two Goblins share a 10 hit point pool, with strength 4 and defence 5. They are the foe for
    // every test that does not call Group again.
    Group("Goblin", 2, 10, 4, 5);
  }
  // Takes strength and defence before spell points and caster type, unlike the spec's order. It
  // sets MonstersStanding to the count itself, because SetMonsterGroup leaves that field alone, as
  // the last test checks.
  void Group(const QString& name, double count, double maxHP, double strength, double defense,
             double sp = 0, double caster = 0) {
    qm::SetMonsterGroup(g, {name, count, maxHP, sp, caster, strength, defense});
    g.MonstersStanding = count;
  }
  // Puts member k at the front and lets NextPartyTurn settle there. This copies the member's
  // fields, such as weapon and class, into the Cur fields that Attack reads. The false flag runs
  // it as a fight not yet shown.
  void Actor(int k) {
    g.CurrentMember = k;
    NextPartyTurn(g, report, false);
  }
  // services holds the queued random draws, the recorded seeds and the clock that the rules read.
  // report collects every event the rules send, in order.
  qmtest::TestServices services;
  GameState g;
  RecordingReport report;
};

// ---------------------------------------------------------------- attack

TEST_F(BattleRulesTest, AttackHitsForItsDamageAndTellsItInOrder) {
  Actor(1);
  // R from 0.50 clears the 20 that defence 5 needs, and 0.35 gives 5 damage. With weapon 4, G is
  // 1, so no R2 is drawn and the attack takes only these two values.
  services.random.Queue({0.50, 0.35});
  Attack(g, "Long Sword", report);
  // Each attack reseeds once, with 12000.
  EXPECT_EQ(services.random.Seeds(), std::vector<double>({12000}));
  // Three events come in this order: the hit sound (6), the message, then GroupChanged.
  ASSERT_EQ(report.events.size(), 3u);
  EXPECT_EQ(report.events[0].kind, Kind::Sound);
  EXPECT_EQ(report.events[0].sound, 6);
  EXPECT_EQ(report.Messages(), QStringList{"You hit the Goblin for 5 points of damage.|Good Hit!"});
  EXPECT_EQ(report.events[2].kind, Kind::GroupChanged);
  // 10 - 5: the damage comes off the group's shared pool.
  EXPECT_EQ(g.MonsterGroupHP, 5);
  // Both queued values are used and nothing more is drawn.
  EXPECT_EQ(services.random.Remaining(), 0u);
}

TEST_F(BattleRulesTest, AttackDamageRangeAndTheWordsForOnePoint) {
  Actor(1);
  services.random.Queue({0.5, 0.999});  // M = 13.33: at most 14
  Attack(g, "Long Sword", report);
  // 0.999 draws the top of the range, 14, which takes the pool 4 below zero.
  EXPECT_EQ(g.MonsterGroupHP, 10 - 14);

  // The leading ~ marks a named foe: the messages drop it and the word "the", as "You hit Kaizar"
  // below shows.
  Group("~Kaizar", 1, 60, 10, 5);
  // Attack reads the Cur fields rather than the member row, so setting them here changes the blow
  // without another NextPartyTurn.
  g.CurWeapon = 0;
  g.CurStrength = 10;
  g.CurDexterity = 10;                     // M = 6.67: 1 to 7
  services.random.Queue({0.5, 0.0, 0.0});  // R 51, R2 1 (at most Int(G / 2)), D 1
  // Cleared so that Messages holds only the two Kaizar lines.
  report.events.clear();
  Attack(g, "Hands", report);
  services.random.Queue({0.999, 0.999, 0.999});  // R 100, R2 5 (= Int(G)), D 7
  Attack(g, "Hands", report);
  // One point reads "point"; more reads "points".
  EXPECT_EQ(report.Messages(), QStringList({"You hit Kaizar for 1 point of damage.|Good Hit!",
                                            "You hit Kaizar for 7 points of damage.|Good Hit!"}));
  // 60 - 1 - 7 = 52.
  EXPECT_EQ(g.MonsterGroupHP, 60 - 1 - 7);
}

TEST_F(BattleRulesTest, AMissPlaysItsSoundAndDrawsNoSecondRollWhenTheFirstFailed) {
  Actor(1);
  // Defence 10 raises the needed R to 25.
  g.MonsterDefense = 10;
  g.CurWeapon = 0;              // G = 10: R2 would be drawn if R passed
  services.random.Queue(0.10);  // R = 11 < 25
  Attack(g, "Hands", report);
  // A miss plays sound 7, the same sound a monster's miss plays below.
  EXPECT_EQ(report.Sounds(), std::vector<int>({7}));
  EXPECT_EQ(report.Messages(), QStringList{"You Missed!|Oops!"});
  // Only R was drawn: a failed R stops the attack before R2.
  EXPECT_EQ(services.random.Remaining(), 0u);
  EXPECT_EQ(g.MonsterGroupHP, 10);
}

TEST_F(BattleRulesTest, NamedFoesRefuseWeapons) {
  Actor(1);
  // Slynndar takes no harm from the Long Sword, nor from the name with a leading space; both get
  // the same laugh.
  Group("~Slynndar", 1, 100, 10, 5);
  Attack(g, "Long Sword", report);
  Attack(g, " Vorn Mace", report);  // the fourth character is cut off first
  // Zalbor refuses even the Vorn Mace.
  Group("~Zalbor", 1, 100, 10, 5);
  Attack(g, "Vorn Mace", report);
  const QString laugh =
      "     Slynndar laughs when hit by your weapons.  \"Those aren't Vorn weapons!  They can't "
      "hurt ME!|";
  // Slynndar's laugh has an empty title after its bar.
  EXPECT_EQ(report.Messages(),
            QStringList({laugh, laugh, "Zalbor is unaffected by your puny weapons.|Ha Ha Ha!"}));
  EXPECT_EQ(services.random.Seeds().size(), 3u);  // each attack reseeds, none draws

  // Slynndar again, now with a proper Vorn Mace. It draws R and D like any attack, only two draws
  // since G is 1, and 0.0 gives the lowest damage, 1 point.
  Group("~Slynndar", 1, 100, 10, 5);
  services.random.Queue({0.5, 0.0});
  report.events.clear();
  Attack(g, "Vorn Mace", report);
  EXPECT_EQ(report.Messages(), QStringList{"You hit Slynndar for 1 point of damage.|Good Hit!"});
}

// ---------------------------------------------------------------- monsters

TEST_F(BattleRulesTest, MonsterBlowDrawsTargetBeforeArmourAndDamageAndWoundsAfterItsMessage) {
  // One Goblin standing, so the half takes one action.
  g.MonstersStanding = 1;
  // S, target, armour roll 1 (coin drawn: 2 hits), damage.
  services.random.Queue({0.1, 0.0, 0.0, 0.75, 0.5});
  // None: the fight goes on after the blow.
  EXPECT_EQ(MonstersTurn(g, report), BattleEnd::None);
  // The monster's action reseeds once, with 9000.
  EXPECT_EQ(services.random.Seeds(), std::vector<double>({9000}));
  // Sound, then message, then Wound: the hit points fall only after the message.
  ASSERT_EQ(report.events.size(), 3u);
  EXPECT_EQ(report.events[0].sound, 10);  // Ann is female
  // 0.5 gives 3 in the range 1 to 5 that strength 4 and defence 5 allow.
  EXPECT_EQ(report.Messages(), QStringList{"Goblin hit for 3 points of damage on Ann.|Ouch!"});
  EXPECT_EQ(report.events[2].kind, Kind::Wound);
  EXPECT_EQ(report.events[2].slot, 1);
  // 20 - 3.
  EXPECT_EQ(g.Member(1).HP, 17);
  // The half hands the turn back to member 1.
  EXPECT_EQ(g.CurrentMember, 1);
  EXPECT_EQ(services.random.Remaining(), 0u);
}

TEST_F(BattleRulesTest, MonsterBlowMessagesByFormOfTheName) {
  // The sound is 11 for sex 0, 10 for sex 1, and 7 for a miss whatever the sex.
  const struct {
    const char* group;
    double sex;
    std::initializer_list<double> rolls;  // S, target, armour roll, [damage]
    const char* line;
    int sound;
  } cases[] = {
      {"Goblin", 0, {0.1, 0.0, 0.5, 0.0}, "Goblin hit for 1 point of damage on Ann.|Ouch!", 11},
      {"Goblin", 1, {0.1, 0.0, 0.5, 0.3}, "Goblin hit for 2 points of damage on Ann.|Ouch!", 10},
      {"~Kaizar", 0, {0.1, 0.0, 0.2, 0.0}, "Kaizar Missed|You're lucky!", 7},  // R 1, coin 1
  };
  for (const auto& c : cases) {
    // A fresh one-member group for each case, so only the name changes the wording.
    Group(c.group, 1, 10, 4, 5);
    g.Member(1).Sex = c.sex;
    // Hit points are reset so that a wound from the case before does not carry over.
    g.Member(1).HP = 20;
    report.events.clear();
    services.random.Queue(c.rolls);
    MonstersTurn(g, report);
    EXPECT_EQ(report.Messages(), QStringList{c.line}) << c.group;
    EXPECT_EQ(report.Sounds(), std::vector<int>({c.sound})) << c.group;
  }
}

// The blow's maximum is Int(defence / 2 + 2 x strength / 3), taken whole
// once: with an odd defence or a strength not a multiple of 3 it is more
// than the sum of the two parts taken whole.
TEST_F(BattleRulesTest, MonsterBlowMaximumIsTakenWholeOnce) {
  const struct {
    double strength, defense;
    const char* line;  // the largest damage roll
  } cases[] = {
      {4, 5, "Goblin hit for 5 points of damage on Ann.|Ouch!"},     // 2.5 + 2.67
      {7, 9, "Goblin hit for 9 points of damage on Ann.|Ouch!"},     // 4.5 + 4.67
      {10, 12, "Goblin hit for 12 points of damage on Ann.|Ouch!"},  // 6 + 6.67
      {1, 1, "Goblin hit for 1 point of damage on Ann.|Ouch!"},      // 0.5 + 0.67
  };
  for (const auto& c : cases) {
    Group("Goblin", 1, 10, c.strength, c.defense);
    // Forty hit points keep Ann standing through the largest blow, 12, so every case ends in the
    // same message form.
    g.Member(1).HP = 40;
    report.events.clear();
    // S, target, armour roll 2 (a hit), the largest damage.
    services.random.Queue({0.1, 0.0, 0.5, 0.999});
    MonstersTurn(g, report);
    // For strength 7 and defence 9, Int(4.5 + 4.67) = 9, where Int(4.5) + Int(4.67) would give 8.
    EXPECT_EQ(report.Messages(), QStringList{c.line}) << c.strength << " / " << c.defense;
  }
}

// Low hit points are below 0.4 of the maximum: a healer drawing r5 = 3
// heals then, and strikes otherwise. Its Heal fails on an S of 12 or more.
TEST_F(BattleRulesTest, AHealerHealsOnlyBelowFourTenthsOfItsMaximum) {
  const struct {
    double groupHP;
    bool heals;
    double sRnd = 0.1;  // S 2
    bool fails = false;
  } cases[] = {
      {19, true},
      {19.9, true},
      {20, false},
      {21, false},
      {19, true, 10.5 / 15},         // S 11
      {19, false, 11.5 / 15, true},  // S 12
      {19, false, 0.999, true},      // S 15
  };
  for (const auto& c : cases) {
    // An Evil Priest with 50 maximum hit points and 15 spell points; low here means below 20.
    Group("Evil Priest", 1, 50, 5, 5, 15, 2);
    g.MonsterGroupHP = c.groupHP;
    g.Member(1).HP = 40;
    report.events.clear();
    // On the type 2 rows, r5 3 falls on H when low and on B otherwise, so the group's hit points
    // alone pick heal or blow.
    services.random.Queue({c.sRnd, 0.5});  // S, r5 3
    services.random.ThenSeeded(5);
    MonstersTurn(g, report);
    // At least one message (heal, failure or blow) must come before its first line is read.
    ASSERT_FALSE(report.Messages().isEmpty()) << c.groupHP;
    EXPECT_EQ(report.Messages().first().endsWith("|Heal Successful"), c.heals)
        << c.groupHP << ": " << report.Messages().first().toStdString();
    // Here S 11 still heals, while S 12 and S 15 make the chosen heal fail.
    EXPECT_EQ(report.Messages().first() ==
                  "The Evil Priest unsuccessfully tries to cast a spell.|Spell Failed!",
              c.fails)
        << c.groupHP << " " << c.sRnd;
    // A heal costs 3 spell points; a failed cast and a blow leave all 15.
    EXPECT_EQ(g.MonsterSpellPoints, c.heals ? 12 : 15) << c.groupHP << " " << c.sRnd;
  }
}

TEST_F(BattleRulesTest, HealerHealsCappedAtItsMaximumAndTellsTheGroupChanged) {
  Group("Evil Priest", 3, 45, 5, 5, 15, kCasterHealer);
  // 44 of 45, so any heal overshoots.
  g.MonsterGroupHP = 44;
  g.MonstersStanding = 1;
  services.random.Queue({0.0, 0.0, 0.5});  // S 1, r5 1: Heal, H = 3 + 2
  MonstersTurn(g, report);
  // The message reports the full 5 even though only 1 point fits under the maximum.
  EXPECT_EQ(report.Messages(),
            QStringList{"The Evil Priest casts Heal, gaining 5 hit points.|Heal Successful"});
  // Exactly one GroupChanged event follows the heal.
  EXPECT_EQ(report.Of(Kind::GroupChanged).size(), 1u);
  // Capped: 44 + 5 = 49 becomes 45.
  EXPECT_EQ(g.MonsterGroupHP, 45);
  // 15 - 3.
  EXPECT_EQ(g.MonsterSpellPoints, 12);
}

TEST_F(BattleRulesTest, NatureSpellsHerbalHealAndTheStormOfANamedFoe) {
  // The Mutar's pool at 10 of 26 is below 0.4 of its maximum, so it counts as low.
  Group("Mutar", 2, 26, 8, 7, 8, kCasterNature);
  g.MonsterGroupHP = 10;
  // Two stand, so this one MonstersTurn makes two actions. The first, on coin 2, heals by
  // herbalism; the second, on coin 1, calls a storm.
  g.MonstersStanding = 2;
  services.random.Queue({0.0, 0.0, 0.9, 0.0});       // S 1, r5 1, coin 2, H 3
  services.random.Queue({0.0, 0.0, 0.1, 0.5, 0.0});  // S 1, r5 1, coin 1, D 8, target
  MonstersTurn(g, report);
  // A named nature caster: its storm line names Witch without "The".
  Group("~Witch", 1, 26, 8, 7, 8, kCasterNature);
  g.MonstersStanding = 1;
  services.random.Queue({0.0, 0.0, 0.1, 0.0, 0.0});
  MonstersTurn(g, report);
  EXPECT_EQ(
      report.Messages(),
      QStringList(
          {"The Mutar uses its knowledge of herbalism to heal for 3 hit points.|Heal Successful",
           "The Mutar summons a storm.  Ann is hit for 8 points of damage|Storm's a Brewing!",
           "Witch summons a storm.  Ann is hit for 1 points of damage.|Storm's a Brewing!"}));
  // Only the storms hurt Ann, for 8 and 1.
  EXPECT_EQ(g.Member(1).HP, 20 - 8 - 1);
  // Every nature action reseeds with 9000, one seed per action, and none reseeds from the clock.
  EXPECT_EQ(services.random.Seeds(), std::vector<double>({9000, 9000, 9000}));
}

TEST_F(BattleRulesTest, MageSpellsReseedFromTheClockAndDrawDamageBeforeTheTarget) {
  Group("Cloaker", 1, 20, 8, 10, 3, kCasterMage);
  // A hundred hit points, so neither spell fells Ann.
  g.Member(1).HP = 100;
  g.Member(1).MaxHP = 100;
  g.MonstersStanding = 1;
  // Magic Missile: S 1, r5 1, r3 2, D = 2 + Int(3 x 2 x 0.5), target.
  services.random.Queue({0.0, 0.0, 0.5, 0.5, 0.0});
  MonstersTurn(g, report);
  // Besides the usual 9000, a mage spell reseeds from the clock: 36000, set in SetUp.
  EXPECT_EQ(services.random.Seeds(), std::vector<double>({9000, 36000}));
  // Magic Missile costs 1: 3 - 1.
  EXPECT_EQ(g.MonsterSpellPoints, 2);
  // Lightning Bolt: S 1, r5 1, r3 3, D = 5 + Int(2 x 3 x 0.5), target.
  services.random.Queue({0.0, 0.0, 0.9, 0.5, 0.0});
  MonstersTurn(g, report);
  // Lightning Bolt costs 3: 2 - 3 = -1.
  EXPECT_EQ(g.MonsterSpellPoints, -1);
  EXPECT_EQ(g.MonsterSpellType, kCasterNone);  // below 1 after the action
  EXPECT_EQ(
      report.Messages(),
      QStringList({"Ann is hit with a Magic Missile, inflicting 5 points of damage|Ouch!",
                   "Ann is zapped with a Lightning Bolt, inflicting 8 points of damage|Ouch!"}));
  // 100 - 5 - 8 = 87.
  EXPECT_EQ(g.Member(1).HP, 100 - 5 - 8);
}

TEST_F(BattleRulesTest, AuraAndFailedSpellsAndAPennilessMageCastingOnce) {
  Group("Borck Witch", 1, 15, 8, 8, 10, kCasterMage);
  g.MonstersStanding = 1;
  // Both actions are queued up front, and each MonstersTurn below, with one Witch standing, takes
  // the next three values.
  services.random.Queue({0.0, 0.0, 0.0});   // S 1, r5 1, r3 1: the Aura
  services.random.Queue({0.99, 0.0, 0.5});  // S 15, r5 1, r3 2: fails
  MonstersTurn(g, report);
  MonstersTurn(g, report);
  // The Aura adds 1 to strength and 1 to defence: 8 becomes 9.
  EXPECT_EQ(g.MonsterStrength, 9);
  EXPECT_EQ(g.MonsterDefense, 9);
  // 10 - 8: the two actions together cost 2.
  EXPECT_EQ(g.MonsterSpellPoints, 8);
  EXPECT_EQ(report.Messages(),
            QStringList({"The Aura of Evil takes effect, increasing the enemy's strength and "
                         "defensive abilities.|Uh oh!",
                         "The Borck Witch unsuccessfully tries to cast a spell.|Spell Failed!"}));
  g.MonsterSpellPoints = 0;  // still a caster until an action ends below 1
  report.events.clear();
  services.random.Queue({0.0, 0.0, 0.5, 0.7, 0.0});  // Magic Missile for 2
  MonstersTurn(g, report);
  EXPECT_EQ(report.Messages(),
            QStringList{"Ann is hit with a Magic Missile, inflicting 2 points of damage|Ouch!"});
  // 0 - 1: the cast goes ahead at zero points and only then drops the group to no caster.
  EXPECT_EQ(g.MonsterSpellPoints, -1);
  EXPECT_EQ(g.MonsterSpellType, kCasterNone);
}

// A report whose group refresh raises the standing count, as a heal can.
class RaisingReport : public RecordingReport {
 public:
  // Keeps a reference to the state, which must outlive the report.
  explicit RaisingReport(GameState& g) : g_(g) {}
  // Records the event, then on GroupChanged sets two monsters standing.
  void Tell(const BattleEvent& e) override {
    RecordingReport::Tell(e);
    if (e.kind == Kind::GroupChanged) g_.MonstersStanding = 2;
  }

 private:
  GameState& g_;
};

TEST_F(BattleRulesTest, TheNumberOfActionsIsReadOnceAtTheStartOfTheHalf) {
  Group("Evil Priest", 3, 45, 5, 5, 15, kCasterHealer);
  // The pool is low, so the Priest heals and the heal sends GroupChanged.
  g.MonsterGroupHP = 10;
  g.MonstersStanding = 1;
  RaisingReport raising(g);
  services.random.Queue({0.0, 0.0, 0.0});  // one Heal, and nothing more drawn
  // The heal's GroupChanged raises the standing count to 2 mid-half. Yet only one action follows,
  // because the count was read before it changed.
  MonstersTurn(g, raising);
  EXPECT_EQ(raising.Messages().size(), 1);
  // The one heal uses all three values.
  EXPECT_EQ(services.random.Remaining(), 0u);
}

TEST_F(BattleRulesTest, ANoStandingGroupHandsBackAtOnce) {
  g.MonstersStanding = 0;
  // Member 2 was acting, and the half still hands the turn back to 1.
  g.CurrentMember = 2;
  // With no one standing, the half returns at once: no event, and nothing was queued to draw.
  EXPECT_EQ(MonstersTurn(g, report), BattleEnd::None);
  EXPECT_EQ(g.CurrentMember, 1);
  EXPECT_TRUE(report.events.empty());
}

TEST_F(BattleRulesTest, TargetsAreRedrawnPastTheFallen) {
  // B has 0 hit points; A and C have 20.
  qmtest::SetParty(g, {{7, 0, 10, "A", 10, 10, 20, 20, 10, 4},
                       {7, 0, 10, "B", 10, 10, 20, 0, 10, 4},
                       {7, 0, 10, "C", 10, 10, 20, 20, 10, 4}});
  g.MonstersStanding = 1;
  services.random.Queue({0.1, 0.5, 0.9, 0.05, 0.0});  // S, target 2 (fallen), target 3, R 1, D 1
  MonstersTurn(g, report);
  // The blow lands on C, the first standing member drawn. R 1 on C takes no coin draw, unlike
  // Ann's R 1 in the tests above.
  EXPECT_EQ(report.Messages(), QStringList{"Goblin hit for 1 point of damage on C.|Ouch!"});
  EXPECT_EQ(g.Member(3).HP, 19);
  EXPECT_EQ(g.Member(2).HP, 0);
}

TEST_F(BattleRulesTest, AFallenPartyLosesTheFightAndGhostSlotsDoNotKeepItAlive) {
  // Ann, the only member, has fallen.
  g.Member(1).HP = 0;
  g.Member(2).Name = "Ghost";  // a slot beyond the party with hit points
  g.Member(2).HP = 30;
  g.Member(2).MaxHP = 30;
  g.MonstersStanding = 1;
  services.random.Queue({0.1, 0.0});  // S, the one target draw
  // One target draw that finds nobody ends the fight as PartyFallen; the Goblin strikes no one.
  EXPECT_EQ(MonstersTurn(g, report), BattleEnd::PartyFallen);
  EXPECT_EQ(g.GameOver, 1);
  // Exactly one End event carries the outcome, and no message box is sent.
  ASSERT_EQ(report.Of(Kind::End).size(), 1u);
  EXPECT_EQ(report.Of(Kind::End)[0].end, BattleEnd::PartyFallen);
  EXPECT_TRUE(report.Messages().isEmpty());
}

TEST_F(BattleRulesTest, ALostPracticeRevivesEveryoneWithHitPoints) {
  // A at -4 and B at 0 have fallen but have maximum hit points; C has a maximum of 0.
  qmtest::SetParty(g, {{7, 0, 10, "A", 10, 10, 20, -4, 10, 4},
                       {7, 0, 10, "B", 10, 10, 20, 0, 10, 4},
                       {7, 0, 10, "C", 10, 10, 0, 0, 10, 4}});
  // A practice fight: a loss here revives the party instead of ending the game.
  g.BattleKind = kMockCombat;
  g.MonstersStanding = 2;
  services.random.Queue({0.1, 0.0});
  // Two Goblins stand, yet only the first one's S and one target draw are queued. Once that draw
  // finds the party fallen, the practice is lost.
  EXPECT_EQ(MonstersTurn(g, report), BattleEnd::PracticeLost);
  EXPECT_EQ(report.Messages(), QStringList{"You lost your mock battle.|"});
  // Fallen members with a maximum come back at 1, not at full.
  EXPECT_EQ(g.Member(1).HP, 1);
  EXPECT_EQ(g.Member(2).HP, 1);
  EXPECT_EQ(g.Member(3).HP, 0);  // no hit points to come back to
  // Slot 4, outside the party, is untouched.
  EXPECT_EQ(g.Member(4).HP, 0);
  EXPECT_EQ(g.MockBattleLost, 1);
  EXPECT_EQ(g.GameOver, 0);
}

// ---------------------------------------------------------------- turn order

TEST_F(BattleRulesTest, TheTurnSettlesOnTheNextStandingMemberAndCopiesItsFields) {
  qmtest::SetParty(g, {{7, 0, 10, "A", 10, 10, 20, 20, 10, 4},
                       {7, 0, 10, "B", 10, 10, 20, 0, 10, 4},
                       {2, 1, 6, "C", 11, 17, 15, 9, 5.3, 5}});
  // Preset values that the turn should leave alone.
  g.CurArmor = 99;
  g.CurName = "kept";
  g.CurrentMember = 2;
  // From member 2, who has fallen, the turn moves on to C.
  EXPECT_EQ(NextPartyTurn(g, report), TurnResult::MemberReady);
  EXPECT_EQ(g.CurrentMember, 3);
  EXPECT_EQ(g.CurClass, 6);
  EXPECT_EQ(g.CurRace, 2);
  EXPECT_EQ(g.CurHP, 9);
  EXPECT_EQ(g.CurWeapon, 5);
  EXPECT_EQ(g.CurArmor, 99);  // not copied
  EXPECT_EQ(g.CurName, "kept");
  // Settling the turn sends no event.
  EXPECT_TRUE(report.events.empty());
}

TEST_F(BattleRulesTest, AHeldRoundSkipsTheMonstersOnce) {
  // Member 2 lies past a one-member party, so the next step is the monsters' half.
  g.CurrentMember = 2;
  g.MonsterHeldRounds = 1;
  // The held round is spent instead: the monsters skip their half, nothing is drawn, and member 1
  // comes back.
  EXPECT_EQ(NextPartyTurn(g, report), TurnResult::MemberReady);
  EXPECT_EQ(g.CurrentMember, 1);
  EXPECT_EQ(g.MonsterHeldRounds, 0);
  EXPECT_EQ(services.random.Remaining(), 0u);
  g.CurrentMember = 2;
  g.MonstersStanding = 1;
  services.random.Queue({0.1, 0.0, 0.0, 0.0});  // now the monsters act: R 1, coin 1 misses
  EXPECT_EQ(NextPartyTurn(g, report), TurnResult::MemberReady);
  // With no hold left, the Goblin acts; R 1 on Ann draws the coin, which misses.
  EXPECT_EQ(report.Messages(), QStringList{"Goblin Missed|You're lucky!"});
}

TEST_F(BattleRulesTest, NoMonstersHalfRunsBeforeTheFightIsShown) {
  g.Member(1).HP = 0;
  g.MonstersStanding = 0;
  // Before the fight is shown, a fallen party with no monsters gives NotShown, and the game goes
  // on.
  EXPECT_EQ(NextPartyTurn(g, report, false), TurnResult::NotShown);
  EXPECT_EQ(g.GameOver, 0);
  // Shown, with nobody standing and no monster to act: the party has fallen.
  EXPECT_EQ(NextPartyTurn(g, report, true), TurnResult::Ended);
  EXPECT_EQ(g.GameOver, 1);
}

TEST_F(BattleRulesTest, StopsOnALostPracticeAndOnGameOver) {
  g.Member(1).HP = 7;
  g.MockBattleLost = 1;
  // A lost practice ends the turn search at once and sets member 1 to 1 hit point.
  EXPECT_EQ(NextPartyTurn(g, report), TurnResult::Ended);
  EXPECT_EQ(g.Member(1).HP, 1);  // member 1 always
  g.MockBattleLost = 0;
  // Game over also ends it, and leaves hit points as they are.
  g.GameOver = 1;
  g.Member(1).HP = 7;
  EXPECT_EQ(NextPartyTurn(g, report), TurnResult::Ended);
  EXPECT_EQ(g.Member(1).HP, 7);
}

// ---------------------------------------------------------------- flight

TEST_F(BattleRulesTest, FlightByKindOfFight) {
  // kind is the BattleKind. In these cases 2 forbids flight, 1 flees even with R 1 against 30
  // standing, and 0 compares a roll with the number standing. answer replies to the flight
  // question, and line is the expected message, or none.
  const struct {
    const char* group;
    double kind;
    double standing;
    bool answer;
    std::vector<double> rolls;
    FleeResult result;
    const char* line;
  } cases[] = {
      {"~Zalbor",
       0,
       1,
       false,
       {},
       FleeResult::HalfEnded,
       "Zalbor stops your attempt to flee|Ha Ha Ha!"},
      {"Goblin", 0, 5, false, {}, FleeResult::Cancelled, nullptr},
      {"Goblin",
       2,
       1,
       true,
       {},
       FleeResult::HalfEnded,
       "You are unable to flee from battle.|Sorry"},
      {"Goblin",
       0,
       5,
       true,
       {3.5 / 30},
       FleeResult::HalfEnded,
       "You are unable to flee from the battle.|Sorry"},
      {"Goblin",
       0,
       5,
       true,
       {4.5 / 30},
       FleeResult::Fled,
       "Your party was able to flee.|You successfully fled"},
      {"Goblin",
       1,
       30,
       true,
       {0.0},
       FleeResult::Fled,
       "Your party was able to flee.|You successfully fled"},
  };
  for (const auto& c : cases) {
    // Each case runs on a copy, so every case starts from the fixture's state.
    GameState fresh = g;
    fresh.MonsterGroupName = c.group;
    fresh.BattleKind = c.kind;
    fresh.MonstersStanding = c.standing;
    fresh.InCombat = 1;
    RecordingReport r;
    // Zalbor stops the flight before the question is asked, so no answer is queued for it.
    if (QString(c.group) != "~Zalbor") r.answers.push_back(c.answer);
    // For kind 0, 3.5 / 30 gives R 4, short of the 5 standing, while 4.5 / 30 gives R 5, which is
    // enough.
    for (double v : c.rolls) services.random.Queue(v);
    EXPECT_EQ(Flee(fresh, r), c.result) << c.group << " kind " << c.kind;
    EXPECT_EQ(r.Messages(), c.line ? QStringList{c.line} : QStringList{}) << c.group;
    // PartyFled and InCombat change only on a successful flight.
    EXPECT_EQ(fresh.PartyFled, c.result == FleeResult::Fled ? 1 : 0);
    EXPECT_EQ(fresh.InCombat, c.result == FleeResult::Fled ? 0 : 1);
    // A failed or stopped flight ends the party's half by putting the turn past the last member.
    if (c.result == FleeResult::HalfEnded) {
      EXPECT_EQ(fresh.CurrentMember, fresh.PartySize + 1);
    }
    // Only a successful flight reports the End of the battle.
    EXPECT_EQ(r.Of(Kind::End).size(), c.result == FleeResult::Fled ? 1u : 0u);
    // Each case uses up exactly the rolls it queued; a cancelled flight draws none.
    EXPECT_EQ(services.random.Remaining(), 0u);
  }
  EXPECT_TRUE(services.random.Seeds().empty());  // a flight never reseeds
}

TEST_F(BattleRulesTest, APracticeFlightRevivesTheFallenButARandomOneDoesNot) {
  // A at -2 and B at 0 have fallen; C stands at 12.
  qmtest::SetParty(g, {{7, 0, 10, "A", 10, 10, 20, -2, 10, 4},
                       {7, 0, 10, "B", 10, 10, 20, 0, 10, 4},
                       {7, 0, 10, "C", 10, 10, 20, 12, 10, 4}});
  g.Member(4).HP = -1;  // an empty slot
  // A practice copy, so that g stays a random fight for the second flight.
  GameState practice = g;
  practice.BattleKind = kMockCombat;
  // Yes to the question on both flights.
  report.answers = {true, true};
  // 0.0 for the practice flight, 0.99 for the random one.
  services.random.Queue({0.0, 0.99});
  Flee(practice, report);
  // The practice flight revives fallen members to 1 hit point, and leaves C and the empty slot as
  // they were.
  EXPECT_EQ(practice.Member(1).HP, 1);
  EXPECT_EQ(practice.Member(2).HP, 1);
  EXPECT_EQ(practice.Member(3).HP, 12);
  EXPECT_EQ(practice.Member(4).HP, -1);
  // The practice flight asks the same question as any other.
  EXPECT_EQ(report.asked, QStringList{"Are you sure you want your party to flee?|Flee?"});
  Flee(g, report);  // random: R 30 beats one standing
  // The random flight leaves the fallen as they were.
  EXPECT_EQ(g.Member(1).HP, -2);
  EXPECT_EQ(g.Member(2).HP, 0);
}

TEST(BattleCheat, RestoresEverySlotFallenIncluded) {
  GameState g;
  qmtest::SetParty(g,
                   {{7, 0, 10, "A", 10, 10, 20, -2, 10, 4}, {7, 0, 10, "B", 10, 10, 25, 3, 10, 4}});
  // Every party member goes back to the full maximum, the fallen one included; slot 3, outside the
  // party, stays 0.
  RestoreEveryone(g);
  EXPECT_EQ(g.Member(1).HP, 20);
  EXPECT_EQ(g.Member(2).HP, 25);
  EXPECT_EQ(g.Member(3).HP, 0);
}

TEST(MonsterGroup, SetMonsterGroupFillsTheGroupAtFullHitPoints) {
  qm::GameState g;
  g.MonstersStanding = 9;
  // The spec order is name, count, maximum hit points, spell points, caster type, strength,
  // defence.
  qm::SetMonsterGroup(g, {"~The Red Mage", 1, 44, 55, qm::kCasterMage, 5, 8});
  EXPECT_EQ(g.MonsterGroupName, "~The Red Mage");
  EXPECT_EQ(g.MonsterCount, 1);
  EXPECT_EQ(g.MonsterMaxHP, 44);
  // The group starts with its pool at the maximum.
  EXPECT_EQ(g.MonsterGroupHP, 44);
  EXPECT_EQ(g.MonsterSpellPoints, 55);
  EXPECT_EQ(g.MonsterSpellType, qm::kCasterMage);
  EXPECT_EQ(g.MonsterStrength, 5);
  EXPECT_EQ(g.MonsterDefense, 8);
  EXPECT_EQ(g.MonstersStanding, 9);  // the monster panel counts who stands
}

}  // namespace
