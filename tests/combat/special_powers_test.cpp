// The special powers without a window: who has which power, the uses kept
// and spent, the draws in their order, the edge roll, each power's amounts
// and words, the heal-all rule and the animals.
#include "combat/special_powers.h"

#include <gtest/gtest.h>

#include "combat/battle_rules.h"
#include "combat/call_animal.h"
#include "combat/heal_party.h"
#include "magic_fixture.h"
#include "support/battle_harness.h"
#include "support/fakes.h"

namespace {

using namespace qm;
using qmtest::MemberRow;
using qmtest::RecordingReport;
using Kind = BattleEvent::Kind;

// Fixture for the special power tests; each test rebuilds the party and the group with Actor and
// Group, so later cases do not inherit uses or hit points from earlier ones.
class SpecialPowersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fixed clock makes the reseed value known; the Halfling test expects the single seed 36000
    // / 3.1.
    services.clock.now = 36000.0f;
    Actor(7, 10);
    // Default foe: three Goblins with 30 hit points in all, strength 8 and defence 5, so QueueEdge
    // takes its bound from defence 5 unless a test changes the group.
    Group("Goblin", 3, 30, 8, 5);
  }
  // Member 1 of the given race and class, with one use, acting.
  void Actor(double race, double cls, double strength = 15, double charisma = 10) {
    // Bob, race 7 and class 10, has no class or race power by the table test below, and his uses
    // are checked to stay at 1 after every press.
    qmtest::SetParty(g, {{race, 0, cls, "Ann", strength, 12, 20, 20, 3, 4, 1},
                         {7, 0, 10, "Bob", 15, 12, 20, 20, 3, 4, 1}});
    // Charisma is written after SetParty, so the call animal rows see the chosen value and not the
    // one SetParty gives.
    g.Member(1).Charisma = charisma;
    g.CurrentMember = 1;
    // Making member 1 the acting member fills the working copy; the tests then expect
    // CurSpecialUses to match Member(1).SpecialUses.
    NextPartyTurn(g, report, false);
  }
  void Group(const QString& name, double count, double maxHP, double strength, double defense,
             double caster = kCasterMage) {
    qmtest::SetGroup(g, name, count, maxHP, strength, defense, caster);
  }
  // Makes the next roll from 1 to the group's defence come out as e.
  void QueueEdge(int e) { services.random.QueueRoll(e, static_cast<int>(g.MonsterDefense)); }
  // Scripted clock and random draws; tests check Remaining() is 0 to show that every queued draw
  // was taken and no other was needed.
  qmtest::TestServices services;
  GameState g;
  // Collects the events, messages and questions; answers pushed into it are handed out in order to
  // the questions the code asks.
  RecordingReport report;
};

// Class and race numbers map to powers; any number not listed here maps to None.
TEST(SpecialPowerTables, ClassesAndRacesHaveTheirPowers) {
  EXPECT_EQ(ClassPower(1), SpecialPower::Assassinate);
  EXPECT_EQ(ClassPower(2), SpecialPower::Berserk);
  EXPECT_EQ(ClassPower(4), SpecialPower::Decapitate);
  EXPECT_EQ(ClassPower(5), SpecialPower::Intimidate);
  EXPECT_EQ(ClassPower(8), SpecialPower::CallAnimal);
  EXPECT_EQ(ClassPower(9), SpecialPower::PickPocket);
  for (double none : {3, 6, 7, 10, 14}) EXPECT_EQ(ClassPower(none), SpecialPower::None) << none;
  EXPECT_EQ(RacePower(4), SpecialPower::Illusion);
  EXPECT_EQ(RacePower(5), SpecialPower::Telekinesis);
  EXPECT_EQ(RacePower(8), SpecialPower::Charge);
  EXPECT_EQ(RacePower(9), SpecialPower::SpitAcid);
  for (double none : {1, 2, 3, 6, 7, 10}) EXPECT_EQ(RacePower(none), SpecialPower::None) << none;
  // Classes 11, 12 and 13 keep their use with race 7, and race 11 keeps it even with class 1; race
  // 4 with class 1 does not.
  for (double cls : {11, 12, 13}) EXPECT_TRUE(PowerNeverRunsOut(cls, 7)) << cls;
  EXPECT_TRUE(PowerNeverRunsOut(1, 11));
  EXPECT_FALSE(PowerNeverRunsOut(1, 4));
}

// Against defence 5 only E 1 and E 5 count as on the edge; 2, 3 and 4 do not.
TEST(SpecialPowerTables, TheEdgeIsOneOrTheDefence) {
  for (int e = 1; e <= 5; ++e) EXPECT_EQ(OnTheEdge(e, 5), e == 1 || e == 5) << e;
}

// Uses after a press, by class, race, answer and foe; no press costs the
// use of the exempt, and the refusal of "~Zalbor" costs nothing.
TEST_F(SpecialPowersTest, UsesSpentOrKeptByClassRaceAnswerAndFoe) {
  // One row per press: who presses, at what foe, the yes/no answers to queue, the raw draws, and
  // the expected outcome and first message.
  const struct {
    double race, cls;
    const char* foe;
    std::vector<bool> answers;
    std::vector<double> rolls;  // raw values after the reseed
    bool used;
    double usesAfter;
    const char* firstMessage;
  } cases[] = {
      {7, 1, "Goblin", {true}, {0.5}, true, 0, "You fail to assassinate the Goblin|Oops!"},
      {7, 1, "Goblin", {false}, {}, true, 0, ""},  // No, and no race power
      {4, 1, "Goblin", {false}, {0.5}, true, 0, "You fail to hide the party|Oops!"},
      {7, 11, "Goblin", {false}, {0.5}, true, 1, ""},  // a Power Mage keeps it
      {7, 13, "Goblin", {}, {0.1}, true, 1, "You fail to use your powers.|Oops!"},
      {7, 12, "Goblin", {}, {0.1}, true, 1, "You fail to use your powers.|Oops!"},
      {11, 3, "Goblin", {}, {0.1, 0.5}, true, 1, "You fail to hide the party|Oops!"},
      {7,
       5,
       "~Slynndar",
       {},
       {},
       true,
       0,
       "     Slynndar simply laughs and ignores your attempts to use special powers on him.|Nice "
       "try.  Ineffective, but nice."},
      {7,
       12,
       "~Slynndar",
       {},
       {},
       true,
       1,
       "     Slynndar laughs at your little dance and joins in with one of his own, effectively "
       "negating the powers of the Jig.|Oh, Crap."},
      {7,
       13,
       "~Slynndar",
       {},
       {},
       true,
       1,
       "     Slynndar, realizing what you are trying to do, uses HIS ability to warp reality to "
       "negate the effects.|Oh, Crap."},
      {7, 5, "~Zalbor", {}, {}, false, 1, "Zalbor is unaffected by your puny powers.|Ha Ha Ha!"},
  };
  // Every case starts from a fresh report and a fresh actor with one use, so neither a spent use
  // nor a leftover answer leaks into the next case.
  for (const auto& c : cases) {
    report = RecordingReport{};
    Actor(c.race, c.cls);
    Group(c.foe, 3, 30, 8, 5);
    for (bool a : c.answers) report.answers.push_back(a);
    // These draws come after the reseed; an empty list means the press is expected to draw
    // nothing.
    for (double r : c.rolls) services.random.Queue(r);
    const SpecialPress press = PressSpecial(g, report);
    SCOPED_TRACE(QString("race %1 class %2 %3").arg(c.race).arg(c.cls).arg(c.foe).toStdString());
    EXPECT_EQ(press.used, c.used);
    // The member's stored uses and the working copy must agree after the press, whether the use
    // was spent or kept.
    EXPECT_EQ(g.Member(1).SpecialUses, c.usesAfter);
    EXPECT_EQ(g.CurSpecialUses, c.usesAfter);
    // Bob never acts, so his single use must stay untouched in every case.
    EXPECT_EQ(g.Member(2).SpecialUses, 1);
    const QStringList messages = report.Messages();
    // A press with no message compares against an empty string, as in the cases that decline the
    // question and have no race power to fall back on.
    EXPECT_EQ(messages.isEmpty() ? QString() : messages.first(), QString(c.firstMessage));
    // No leftover draws means the press consumed exactly the listed rolls, neither fewer nor more.
    EXPECT_EQ(services.random.Remaining(), 0u);
    // Every queued answer must have been asked for; a case that queues an answer the code never
    // requests fails here.
    EXPECT_TRUE(report.answers.empty());
  }
}

// Race 4 with class 11: the power is drawn first, its question is declined, and the race power
// Illusion runs instead.
TEST_F(SpecialPowersTest, APowerMageHalflingDrawsItsPowerBeforeTheQuestionThenFallsToIllusion) {
  Actor(4, 11);
  // A roll from 1 to 6 that comes out as 6, which the class 11 draw turns into PickPocket.
  services.random.QueueRoll(6, 6);  // PickPocket
  // E 5 against defence 5 is on the edge, so the Illusion succeeds.
  QueueEdge(5);
  report.answers = {false};
  PressSpecial(g, report);
  // Exactly one reseed happens, from the clock of 36000 divided by 3.1.
  EXPECT_EQ(services.random.Seeds(), std::vector<double>({36000.0f / 3.1f}));
  EXPECT_EQ(report.asked, QStringList({"Do you wish to pick the Goblin's pocket?|"}));
  EXPECT_EQ(report.Messages(),
            QStringList({"You manage to hide the party with an illusion.|Party Hidden"}));
  // The Illusion holds the group for one round, and no gold arrives because the pocket question
  // was declined.
  EXPECT_EQ(g.MonsterHeldRounds, 1);
  EXPECT_EQ(g.PartyGold, 0);
  // Class 11 never runs out, so the use survives the press.
  EXPECT_EQ(g.Member(1).SpecialUses, 1);
}

// Runs each E from 1 to 5 through Assassinate and then the Jig, each time on a freshly built actor
// and group.
TEST_F(SpecialPowersTest, AgainstDefenceFiveEdgePowersTakeOneOrFiveAndTheJigAnythingButOne) {
  for (int e = 1; e <= 5; ++e) {
    Actor(7, 1);
    Group("Goblin", 3, 30, 8, 5);
    report = RecordingReport{};
    // Only Assassinate asks a question; the Jig asks none, so the same report is reused for it
    // without a new answer.
    report.answers = {true};
    QueueEdge(e);
    UseSpecialPower(g, report);
    // Assassinate hurts the group only on the edge values 1 and 5.
    EXPECT_EQ(g.MonsterGroupHP < 30, e == 1 || e == 5) << "assassinate E " << e;

    Actor(7, 12);
    Group("Goblin", 3, 30, 8, 5);
    QueueEdge(e);
    UseSpecialPower(g, report);
    // The Jig drops the group to 1 hit point for every E above 1 and fails only at E 1.
    EXPECT_EQ(g.MonsterGroupHP == 1, e > 1) << "jig E " << e;
  }
}

// Success removes one monster's share of the group's hit points, with no rounding.
TEST_F(SpecialPowersTest, AssassinateAndDecapitateRemoveOneMonsterUnrounded) {
  report.answers = {true};
  QueueEdge(1);
  Actor(7, 1);
  UseSpecialPower(g, report);
  // Three Goblins with 30 hit points: one share is 30 / 3 = 10, so 30 leaves 20.
  EXPECT_DOUBLE_EQ(g.MonsterGroupHP, 20);
  Group("Goblin", 3, 50, 8, 5);
  Actor(7, 4);
  report = RecordingReport{};
  report.answers = {true};
  QueueEdge(5);
  UseSpecialPower(g, report);
  // With 50 hit points the share is 50 / 3, leaving 33.33... and not a rounded whole number.
  EXPECT_DOUBLE_EQ(g.MonsterGroupHP, 50 - 50.0 / 3);
  EXPECT_EQ(report.asked, QStringList({"Do you wish to decapitate the Goblin?|"}));
  EXPECT_EQ(report.Messages(), QStringList({"You decapitate one Goblin|Decapitation Successful!"}));
  // One group refresh is reported for the decapitation.
  EXPECT_EQ(report.Of(Kind::GroupChanged).size(), 1u);
}

// Against the named "~Kaizar" the questions and messages use the bare name; each row sets the
// class and the edge value and gives the expected words.
TEST_F(SpecialPowersTest, NamedFoeWordsOfTheClassPowers) {
  const struct {
    double cls;
    int edge;
    const char* question;
    QStringList messages;
  } cases[] = {
      {1,
       1,
       "Do you wish to assassinate Kaizar?|",
       {"You assassinate Kaizar.|Assassination Successful!"}},
      {1, 2, "Do you wish to assassinate Kaizar?|", {"You fail to assassinate Kaizar.|Oops!"}},
      {4, 5, "Do you wish to decapitate Kaizar?|", {"You decapitate Kaizar.|Good Hit!"}},
      {4, 3, "Do you wish to decapitate Kaizar?|", {"You fail to decapitate Kaizar.|Oops!"}},
      {2,
       1,
       "Do you wish to go berserk?|",
       {"You go berserk and hit Kaizar for 20 points of damage.|Awesome Hit!"}},
      {2, 2, "Do you wish to go berserk?|", {"You don't get psyched enough to go berserk.|Oops!"}},
      {5,
       1,
       "Do you wish to intimidate Kaizar?|",
       {"Kaizar can't be intimidated!|Uh Oh!", "You don't intimidate the ~Kaizar|Oops!"}},
  };
  for (const auto& c : cases) {
    Actor(7, c.cls);
    // A single named foe with 100 hit points, strength 8 and defence 5.
    Group("~Kaizar", 1, 100, 8, 5);
    report = RecordingReport{};
    report.answers = {true};
    QueueEdge(c.edge);
    UseSpecialPower(g, report);
    EXPECT_EQ(report.asked, QStringList({c.question})) << c.cls;
    // The Berserk row expects 20 damage, equal to strength 15 plus defence 5; the Intimidate row
    // expects two messages, and the second keeps the tilde.
    EXPECT_EQ(report.Messages(), c.messages) << c.cls;
  }
  // PickPocket on the named foe: the 0.0 draw is queued for the amount, and only the question's
  // wording is checked here.
  Actor(7, 9);
  report = RecordingReport{};
  report.answers = {true};
  services.random.Queue(0.0);
  UseSpecialPower(g, report);
  EXPECT_EQ(report.asked, QStringList({"Do you want to pick Kaizar's pocket?|"}));
}

// Intimidate and Berserk against an unnamed group; the same actor presses twice, because nothing
// spends the use between the calls.
TEST_F(SpecialPowersTest, GroupWordsOfIntimidateAndBerserk) {
  Actor(7, 5);
  report.answers = {true};
  QueueEdge(5);
  UseSpecialPower(g, report);
  EXPECT_EQ(report.Messages(),
            QStringList({"One Goblin is intimidated and flees|Intimidation Successful!"}));
  // One of three Goblins flees, taking its share: 30 - 10 = 20.
  EXPECT_DOUBLE_EQ(g.MonsterGroupHP, 20);
  report = RecordingReport{};
  report.answers = {true};
  // E 3 against defence 5 is off the edge, so the intimidation fails.
  QueueEdge(3);
  UseSpecialPower(g, report);
  EXPECT_EQ(report.Messages(), QStringList({"You don't intimidate the Goblin|Oops!"}));

  Actor(7, 2);
  // Defence 8, so QueueEdge(8) below is the top edge value.
  Group("Goblin", 3, 30, 8, 8);
  report = RecordingReport{};
  report.answers = {true};
  QueueEdge(8);
  UseSpecialPower(g, report);
  EXPECT_EQ(report.Messages(),
            QStringList({"You go berserk and hit for 23 on the Goblin|Awesome hit!"}));
  // The expected 23 equals strength 15 plus defence 8, and 30 - 23 leaves 7.
  EXPECT_EQ(g.MonsterGroupHP, 7);
}

// Class 13's Warp Reality replaces the group by a fairy at E 2, an off-edge value, and reports the
// picture to show.
TEST_F(SpecialPowersTest, WarpRealityTurnsFiveMonstersIntoOneFairy) {
  Actor(7, 13);
  Group("Goblin", 5, 50, 8, 5);
  QueueEdge(2);
  const QString picture = UseSpecialPower(g, report);
  EXPECT_EQ(picture, "SPRITEMALE");
  EXPECT_EQ(report.Messages(),
            QStringList({"Milo uses his ability to warp reality to transform the Goblin into a "
                         "little fairy.|Take That!"}));
  EXPECT_EQ(g.MonsterGroupName, "Fairy");
  EXPECT_EQ(g.MonsterSpellType, 0);
  EXPECT_EQ(g.MonsterStrength, 3);
  EXPECT_EQ(g.MonsterDefense, 3);
  EXPECT_EQ(g.MonstersStanding, 1);
  EXPECT_EQ(g.MonsterGroupHP, 1);
  // The count and maximum hit points stay as they were, while the fairy has one monster standing
  // with a single hit point.
  EXPECT_EQ(g.MonsterCount, 5);
  EXPECT_EQ(g.MonsterMaxHP, 50);
  EXPECT_EQ(report.events.back().kind, Kind::GroupChanged);

  // The same actor against a named foe; only the wording changes, and it uses the bare name.
  Group("~Kaizar", 1, 80, 8, 5);
  report = RecordingReport{};
  QueueEdge(5);
  UseSpecialPower(g, report);
  EXPECT_EQ(report.Messages(),
            QStringList({"Milo uses his ability to warp reality to transform Kaizar into a "
                         "little fairy.|Take That!"}));
}

// The Jig leaves one hit point, sets a one-round hold, and the hold is spent when the party's half
// ends.
TEST_F(SpecialPowersTest, TheJigLeavesOneHitPointAndHoldsTheGroupForTheNextHalf) {
  Actor(7, 12);
  QueueEdge(3);
  UseSpecialPower(g, report);
  EXPECT_EQ(g.MonsterGroupHP, 1);
  EXPECT_EQ(g.MonsterHeldRounds, 1);
  // Three events in order: the sound, the message and the group refresh.
  ASSERT_EQ(report.events.size(), 3u);
  EXPECT_EQ(report.events[0].kind, Kind::Sound);
  EXPECT_EQ(report.events[0].sound, 98);
  EXPECT_EQ(report.Messages(),
            QStringList({"Tobin begins dancing a strange little jig, effectively dumbfounding the "
                         "Goblin, and draining its will to live.|Take That!"}));
  EXPECT_EQ(report.events[2].kind, Kind::GroupChanged);
  // The party's half ends: the monsters lose their turn (no draw at all).
  g.CurrentMember = 3;
  // Wrapping ends the party's half; the held monsters lose their turn, and no draw is taken for
  // them.
  EXPECT_EQ(NextPartyTurn(g, report), TurnResult::MemberReady);
  EXPECT_EQ(g.CurrentMember, 1);
  EXPECT_EQ(g.MonsterHeldRounds, 0);
  // The monsters' turn was skipped without drawing any value.
  EXPECT_EQ(services.random.Remaining(), 0u);

  // A named foe moves the name to the end of the message as "Kaizar's will to live".
  Group("~Kaizar", 1, 80, 8, 5);
  report = RecordingReport{};
  QueueEdge(2);
  UseSpecialPower(g, report);
  EXPECT_EQ(report.Messages(),
            QStringList({"Tobin begins dancing a strange little jig, effectively dumbfounding, "
                         "and draining Kaizar's will to live.|Take That!"}));
}

// Race 9 spits acid and race 8 charges, each at E 1, against a single foe with 100 hit points; the
// rows vary the defence and the name.
TEST_F(SpecialPowersTest, SpitAcidAndChargeDamageDividesByAtLeastOne) {
  const struct {
    double race, defense;
    const char* foe;
    double damage;
    const char* text;
  } cases[] = {
      {9, 5, "Goblin", 18,
       "You spit acid at the Goblin and hit for 18 points of damage.|Take that!"},
      {9, 3, "Goblin", 22,
       "You spit acid at the Goblin and hit for 22 points of damage.|Take that!"},
      {9, 5, "~Kaizar", 18, "You spit acid at Kaizar and hit for 18 points of damage.|Take that!"},
      {8, 5, "Goblin", 18, "You charge the Goblin and hit for 18 points of damage.|Take that!"},
      {8, 5, "~Kaizar", 18, "You charge Kaizarand hit for 18 points of damage.|Take that!"},
      {8, 1, "Goblin", 15, "You charge the Goblin and hit for 15 points of damage.|Take that!"},
  };
  for (const auto& c : cases) {
    Actor(c.race, 7);
    Group(c.foe, 1, 100, 8, c.defense);
    report = RecordingReport{};
    services.random.Queue(0.0);  // E 1
    UseSpecialPower(g, report);
    // The damage is taken straight from the group's 100 hit points, with one monster in the group.
    EXPECT_EQ(g.MonsterGroupHP, 100 - c.damage) << c.text;
    EXPECT_EQ(report.Messages(), QStringList({c.text}));
  }
}

// At E 3, off the edge for defence 5, each race power misses, leaving the hit points and the hold
// untouched.
TEST_F(SpecialPowersTest, RacePowersThatMiss) {
  const struct {
    double race;
    const char* foe;
    const char* text;
  } cases[] = {
      {9, "Goblin", "You spit acid, but miss|Oops!"},
      {8, "Goblin", "You attempt to charge the Goblin, but miss|Oops!"},
      {8, "~Kaizar", "You attempt to charge Kaizar, but miss.|Oops!"},
      {5, "Goblin", "You couldn't use your special powers.|Oops!"},
  };
  for (const auto& c : cases) {
    Actor(c.race, 7);
    Group(c.foe, 1, 100, 8, 5);
    report = RecordingReport{};
    QueueEdge(3);
    UseSpecialPower(g, report);
    EXPECT_EQ(report.Messages(), QStringList({c.text}));
    EXPECT_EQ(g.MonsterGroupHP, 100);
    EXPECT_EQ(g.MonsterHeldRounds, 0);
  }
}

// Race 5 at E 1 both holds the group and heals every member by one roll of 1 to 5.
TEST_F(SpecialPowersTest, TelekinesisHoldsAndHealsWithoutASoundOrARefresh) {
  Actor(5, 7);
  g.Member(1).HP = 10;
  g.Member(2).HP = 0;
  QueueEdge(1);
  // The heal roll comes out as 4.
  services.random.QueueRoll(4, 5);
  UseSpecialPower(g, report);
  EXPECT_EQ(g.MonsterHeldRounds, 1);
  EXPECT_EQ(g.Member(1).HP, 14);
  // A member at 0 hit points is healed as well: 0 + 4 = 4.
  EXPECT_EQ(g.Member(2).HP, 4);
  // The working copy is not refreshed, so CurHP keeps the 20 it held before the heal.
  EXPECT_EQ(g.CurHP, 20);  // the panel's member keeps the old value
  EXPECT_EQ(report.Messages(),
            QStringList({"You use your telekinetic powers to simultaneously heal your party and "
                         "hold the enemy.|Telekinetic Power Use Successful"}));
  EXPECT_TRUE(report.Sounds().empty());
  // Telekinesis makes no sound and sends no group refresh.
  EXPECT_TRUE(report.Of(Kind::GroupChanged).empty());
}

// With charisma 22 the index is 1 + Int(11 x Rnd): this draw calls row k.
constexpr double CallRow(int k) {
  // Worked case k = 3: (3 - 0.5) / 11 = 0.227..., and 11 x 0.227... = 2.5, Int gives 2, plus 1
  // gives row 3.
  return (k - 0.5) / 11;
}

// Each row gives charisma, the row draw, the expected animal and damage, and an optional damage
// draw.
TEST_F(SpecialPowersTest, CallAnimalRowsByCharismaNeverPastTheTable) {
  const struct {
    double charisma;
    double rnd;
    const char* text;
    // With a damage draw of 0.0 each animal deals its base amount.
    double damageRnd = 0.0;
  } cases[] = {
      {20, 0.999, "You summon a large bear, which inflicts 8 points of damage."},
      {21, 0.999, "You summon a razor-backed boar, which inflicts 10 points of damage."},
      {22, 0.999, "You summon a razor-backed boar, which inflicts 10 points of damage."},
      {23, 0.999, "You summon a razor-backed boar, which inflicts 10 points of damage."},
      {40, 0.999, "You summon a razor-backed boar, which inflicts 10 points of damage."},
      {20, 0.0, "You summon a goat, which inflicts 5 points of damage."},
      // Every row at its base, then at its base and range less one.
      {22, CallRow(1), "You summon a goat, which inflicts 5 points of damage."},
      {22, CallRow(2), "You summon a crazed raven, which inflicts 5 points of damage."},
      {22, CallRow(3), "You summon a wild dog, which inflicts 5 points of damage."},
      {22, CallRow(4), "You summon a snake, which inflicts 5 points of damage."},
      {22, CallRow(5), "You summon a pack of rats, which inflicts 5 points of damage."},
      {22, CallRow(6), "You summon a falcon, which inflicts 5 points of damage."},
      {22, CallRow(7), "You summon a swarm of wasps, which inflicts 5 points of damage."},
      {22, CallRow(8), "You summon a huge panther, which inflicts 6 points of damage."},
      {22, CallRow(9), "You summon a psychotic mountain lion, which inflicts 10 points of damage."},
      {22, CallRow(10), "You summon a large bear, which inflicts 8 points of damage."},
      {22, CallRow(11), "You summon a razor-backed boar, which inflicts 10 points of damage."},
      {22, CallRow(1), "You summon a goat, which inflicts 9 points of damage.", 0.999},
      {22, CallRow(2), "You summon a crazed raven, which inflicts 6 points of damage.", 0.999},
      {22, CallRow(3), "You summon a wild dog, which inflicts 10 points of damage.", 0.999},
      {22, CallRow(4), "You summon a snake, which inflicts 11 points of damage.", 0.999},
      {22, CallRow(5), "You summon a pack of rats, which inflicts 14 points of damage.", 0.999},
      {22, CallRow(6), "You summon a falcon, which inflicts 19 points of damage.", 0.999},
      {22, CallRow(7), "You summon a swarm of wasps, which inflicts 24 points of damage.", 0.999},
      {22, CallRow(8), "You summon a huge panther, which inflicts 30 points of damage.", 0.999},
      {22, CallRow(9), "You summon a psychotic mountain lion, which inflicts 39 points of damage.",
       0.999},
      {22, CallRow(10), "You summon a large bear, which inflicts 47 points of damage.", 0.999},
      {22, CallRow(11), "You summon a razor-backed boar, which inflicts 59 points of damage.",
       0.999},
  };
  // Each case sets the charisma through Actor's fourth argument and rebuilds the group.
  for (const auto& c : cases) {
    Actor(7, 8, 15, c.charisma);
    Group("Goblin", 3, 30, 8, 5);
    report = RecordingReport{};
    report.answers = {true};
    // Two draws: the first picks the row and the second the damage within that row's range.
    services.random.Queue({c.rnd, c.damageRnd});
    UseSpecialPower(g, report);
    EXPECT_EQ(report.Messages(), QStringList({QString(c.text) + "|Summoning Successful"}))
        << c.charisma << " " << c.rnd;
  }
  Actor(7, 8, 15, 20);
  Group("Goblin", 3, 30, 8, 5);
  report = RecordingReport{};
  report.answers = {true};
  // Charisma 20 with 0.95 gives row 10; the large bear's 8 plus the top of its range, 39, makes
  // 47.
  services.random.Queue({0.95, 0.999});  // the tenth animal: 8 and up to 39 more
  UseSpecialPower(g, report);
  // 30 - 47 = -17; the group's hit points fall below zero, with no floor applied.
  EXPECT_EQ(g.MonsterGroupHP, 30 - 47);
  EXPECT_EQ(report.asked, QStringList({"Do you wish to call an animal?|"}));
}

// The table keeps indexes inside its ends: 0 reads as the goat and 12 as the boar.
TEST(CallAnimalTable, RowsAndTheirEnds) {
  EXPECT_STREQ(CallAnimalAt(1).animal, "goat");
  EXPECT_STREQ(CallAnimalAt(9).animal, "psychotic mountain lion");
  EXPECT_EQ(CallAnimalAt(9).base, 10);
  // At the top damage draw row 9 dealt 39 above, that is base 10 plus range 30 less one.
  EXPECT_EQ(CallAnimalAt(9).range, 30);
  EXPECT_STREQ(CallAnimalAt(12).animal, "razor-backed boar");
  EXPECT_STREQ(CallAnimalAt(0).animal, "goat");
}

// PickPocket gives 3 gold at a draw of 0.0 and 44 at 0.999, and leaves the group alone.
TEST_F(SpecialPowersTest, PickPocketStealsThreeToFortyFourAndLeavesTheGroup) {
  // Set once before the loop; Actor rebuilds only the party, so the group keeps this defence
  // through both rounds.
  Group("Goblin", 3, 30, 8, 6);
  for (const auto& [rnd, gold] : {std::pair{0.0, 3.0}, std::pair{0.999, 44.0}}) {
    Actor(7, 9);
    g.PartyGold = 100;
    report = RecordingReport{};
    report.answers = {true};
    services.random.Queue(rnd);
    UseSpecialPower(g, report);
    EXPECT_EQ(g.PartyGold, 100 + gold);
    EXPECT_EQ(report.Messages(), QStringList({"You managed to steal " + QString::number(gold) +
                                              " gold pieces.|Successful Pick Pocket!"}));
    // Stealing does not touch the group's hit points and sends no refresh.
    EXPECT_EQ(g.MonsterGroupHP, 30);
    EXPECT_TRUE(report.Of(Kind::GroupChanged).empty());
  }
}

// A victory inside the power moves CurrentMember and refills the working
// copy: the use is still spent on the member who pressed.
class VictoryMovesTheCopy : public RecordingReport {
 public:
  // Holds the game state so the group refresh can rewrite the working copy from inside the power.
  explicit VictoryMovesTheCopy(GameState& g) : g_(g) {}
  // Records the event first, then, only on a group refresh, acts as if the fight had ended.
  void Tell(const BattleEvent& event) override {
    RecordingReport::Tell(event);
    if (event.kind != Kind::GroupChanged) return;
    g_.CurrentMember = 1;  // the loot went to member 1
    g_.CurClass = 11;
    // The refilled copy shows class 11 with one use, as if it now belonged to member 1.
    g_.CurSpecialUses = 1;
    over_ = true;
  }
  // Once the refresh has been seen the fight counts as abandoned.
  bool Abandoned() const override { return over_; }

 private:
  GameState& g_;
  bool over_ = false;
};

// Member 2, a class 5 Knight, presses and wins; the use must come off member 2, though the copy
// now points at member 1.
TEST_F(SpecialPowersTest, TheUseIsSpentOnTheMemberWhoPressedEvenWhenTheFightEnds) {
  qmtest::SetParty(g, {{7, 0, 11, "Mage", 15, 12, 20, 20, 3, 4, 1},
                       {7, 0, 5, "Knight", 15, 12, 20, 20, 3, 4, 1}});
  g.CurrentMember = 2;
  NextPartyTurn(g, report, false);
  // A single Goblin with 10 hit points, so a successful intimidation ends the fight.
  Group("Goblin", 1, 10, 8, 5);
  VictoryMovesTheCopy winning(g);
  winning.answers = {true};
  // E 1 against defence 5 is on the edge, so the power succeeds.
  QueueEdge(1);
  EXPECT_TRUE(PressSpecial(g, winning).used);
  // The spent use lands on member 2, the one who pressed.
  EXPECT_EQ(g.Member(2).SpecialUses, 0);
  EXPECT_EQ(g.Member(1).SpecialUses, 1);
  EXPECT_EQ(g.CurSpecialUses, 1);  // the new copy is left alone
}

// HealParty by 5 over all six slots: 0 rises to 5, -2 stays, 18 stops at its maximum of 20, 10
// becomes 15, and a slot with maximum 0 stays at 0.
TEST(HealPartyRule, ZeroRisesMinusTwoStaysEmptySlotsStayZero) {
  GameState g;
  const struct {
    double hp, maxHP, after;
  } rows[6] = {{0, 20, 5}, {-2, 20, -2}, {18, 20, 20}, {10, 20, 15}, {0, 0, 0}, {20, 20, 20}};
  for (int k = 1; k <= 6; ++k) {
    g.Member(k).HP = rows[k - 1].hp;
    g.Member(k).MaxHP = rows[k - 1].maxHP;
  }
  HealParty(g, 5);
  // Each slot is checked by its number, so any slot that changes the wrong way is named in the
  // failure.
  for (int k = 1; k <= 6; ++k) EXPECT_EQ(g.Member(k).HP, rows[k - 1].after) << k;
}

}  // namespace
