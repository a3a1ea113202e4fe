// Spell casting without a window: the refusals, the school questions, the
// menu's values, the success roll, the points, and every spell's amounts,
// sound and words.
#include "combat/spell_casting.h"

#include <gtest/gtest.h>

#include "combat/battle_rules.h"
#include "combat/spell_table.h"
#include "magic_fixture.h"
#include "support/battle_harness.h"
#include "support/fakes.h"

namespace {

using namespace qm;
using qmtest::RecordingReport;
using Kind = BattleEvent::Kind;

// Short names for the three spell schools used throughout.
constexpr double kMage = kSchoolMage;
constexpr double kCleric = kSchoolCleric;
constexpr double kRanger = kSchoolRanger;

// Fixture for spell casting; Cast queues the success draw before each spell's own draws.
class SpellCastingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fixed clock, so the reseed is known; the failed-cast test expects 36000 / 3.0.
    services.clock.now = 36000.0f;
    Caster(kMage, 10);
    // Default foe: three Goblins with 30 hit points, strength 6 and defence 6, and a mage caster.
    Group("Goblin", 3, 30, 6, 6);
  }
  // Member 1 of the school's class, 20 hit points, intelligence and
  // charisma 10, acting.
  void Caster(double school, double points) {
    // The twelfth value gives Ann her spell points; Bob gets no points.
    qmtest::SetParty(g, {{7, 0, school, "Ann", 15, 12, 20, 20, 3, 4, 0, points},
                         {7, 0, 10, "Bob", 15, 12, 20, 20, 3, 4}});
    g.CurrentMember = 1;
    // Loads member 1 into the working copy, which the tests read as CurSpellPoints, CurHP and the
    // like.
    NextPartyTurn(g, report, false);
  }
  void Group(const QString& name, double count, double maxHP, double strength, double defense,
             double caster = kCasterMage) {
    qmtest::SetGroup(g, name, count, maxHP, strength, defense, caster);
  }
  // Casts spell n of the school; the success roll passes (Q 1), then rolls.
  void Cast(double school, int n, const std::vector<double>& rolls,
            const QString& shown = "Goblins") {
    // The spell column follows the working copy's class, so it is set here even when Caster has
    // already set it.
    g.CurClass = school;
    // A draw of 0.0 makes the success roll come out as Q 1, which passes at intelligence 10.
    services.random.Queue(0.0);
    for (double r : rolls) services.random.Queue(r);
    CastSpell(g, n, shown, report);
  }
  qmtest::TestServices services;
  GameState g;
  RecordingReport report;
};

// Captions by school and spell number; any other school reads the Mage's column, and spell 7 is
// Block Magic in all three.
TEST(SpellTableTest, CaptionsByColumn) {
  EXPECT_EQ(SpellCaption(kMage, 1), "Magic Missile");
  EXPECT_EQ(SpellCaption(kCleric, 8), "Minor Charm");
  EXPECT_EQ(SpellCaption(kRanger, 10), "Dragon Call");
  EXPECT_EQ(SpellCaption(11, 10), "Disintegrate");  // anything else: the Mage's
  for (double school : {kMage, kCleric, kRanger}) EXPECT_EQ(SpellCaption(school, 7), "Block Magic");
}

TEST(SpellMenuValues, CaptionAndTheSpellsOffered) {
  EXPECT_EQ(SpellMenuCaption(4), "4 Magic Points remaining.");
  // With 4 points only spells 1 to 4 are offered.
  for (int n = 1; n <= 10; ++n) EXPECT_EQ(SpellOffered(4, n), n <= 4) << n;
  EXPECT_FALSE(SpellOffered(0, 1));
  // No points offers no spell, yet half a point still offers spell 1.
  EXPECT_TRUE(SpellOffered(0.5, 1));
}

// The three refusals: no points, Zalbor and Slynndar; Kaizar is not refused and gives no line.
TEST_F(SpellCastingTest, TheThreeRefusals) {
  const struct {
    double points;
    const char* foe;
    const char* line;
  } cases[] = {
      {0, "Goblin", "You do not have enough spell points to cast a spell.|No spell points!"},
      {3, "~Zalbor", "Zalbor is unaffected by your puny spells.|Ha Ha Ha!"},
      {3, "~Slynndar", "Slynndar's evil presence causes your spell to fizzle.|Uh, Oh!"},
      {3, "~Kaizar", ""},
  };
  for (const auto& c : cases) {
    report = RecordingReport{};
    // The working copy is set directly, without a new caster, since the refusal reads only points
    // and the name.
    g.CurSpellPoints = c.points;
    g.MonsterGroupName = c.foe;
    // A non-empty expected line means a refusal is expected.
    EXPECT_EQ(CastRefused(g, report), *c.line != 0) << c.foe;
    EXPECT_EQ(report.Messages().join(""), QString(c.line));
  }
}

// Classes that own a school return it without asking; the others are asked the school questions in
// order until one is answered yes.
TEST(SpellSchool, OwnSchoolOrTheQuestionsInOrder) {
  QStringList asked;
  std::deque<bool> answers;
  // Records each question as text|title and answers it from the front of the queue.
  const SchoolQuestion ask = [&](const QString& text, const QString& title) {
    asked << text + "|" + title;
    const bool yes = answers.front();
    answers.pop_front();
    return yes;
  };
  for (double own : {3.0, 6.0, 8.0}) EXPECT_EQ(ChooseSpellSchool(own, ask), own);
  EXPECT_TRUE(asked.isEmpty());
  answers = {false, true};
  // Class 11 is asked the Mage question, then the Cleric one; the yes to the second gives 3.
  EXPECT_EQ(ChooseSpellSchool(11, ask), 3);
  EXPECT_EQ(asked, QStringList({"Do you wish to cast a magic spell?|Mage Powers?",
                                "Do you wish to cast a clerical spell?|Cleric Powers?"}));
  asked.clear();
  answers = {true};
  EXPECT_EQ(ChooseSpellSchool(12, ask), 6);
  answers = {false, false, true};
  EXPECT_EQ(ChooseSpellSchool(13, ask), 8);
  answers = {false, false, false};
  // Three noes leave no school at all.
  EXPECT_EQ(ChooseSpellSchool(13, ask), std::nullopt);
}

// The success roll runs from 1 to the intelligence and fails on the top two values; at
// intelligence 2 both values fail.
TEST_F(SpellCastingTest, SuccessRollFailsOnTheTopTwoOfTheIntelligence) {
  const struct {
    double intelligence;
    int q;
    bool works;
  } cases[] = {{10, 8, true}, {10, 9, false}, {10, 10, false}, {10, 1, true},
               {2, 1, false}, {2, 2, false},  {3, 1, true},    {3, 2, false}};
  for (const auto& c : cases) {
    report = RecordingReport{};
    g.CurIntelligence = c.intelligence;
    g.CurClass = kMage;
    g.MonsterDefense = 6;
    // Draws (q - 0.5) / intelligence so the roll comes out as q, for example (8 - 0.5) / 10 = 0.75
    // gives Q 8.
    services.random.Queue((c.q - 0.5) / c.intelligence);
    // Glitter needs no draw of its own, so only the success draw is queued.
    CastSpell(g, 2, "Goblins", report);  // Glitter: no draw of its own
    EXPECT_EQ(report.Messages().first().endsWith("Spell Failed!"), !c.works)
        << "Int " << c.intelligence << " Q " << c.q;
  }
}

// Minor Charm rolls on the mean of charisma 14 and intelligence 15, that is 14.5.
TEST_F(SpellCastingTest, MinorCharmRollsOnTheMeanOfCharismaAndIntelligence) {
  g.CurCharisma = 14;
  g.CurIntelligence = 15;
  for (int q : {12, 13, 14}) {
    report = RecordingReport{};
    g.CurClass = kCleric;
    services.random.Queue((q - 0.5) / 14.5);
    CastSpell(g, 8, "Goblins", report);
    // At 14.5 the roll 12 works, while 13 and 14 fail.
    EXPECT_EQ(report.Messages().first() == "You failed to get the spell off.|Spell Failed!",
              q >= 13)
        << q;
  }
}

// A failed cast still spends the points, writes them back to the member, and refreshes the group.
TEST_F(SpellCastingTest, PointsAreSpentAndWrittenBackOnAFailedCastThenTheRefresh) {
  Caster(kMage, 5);
  // Intelligence 2 fails at every roll, here Q 1.
  g.CurIntelligence = 2;
  services.random.Queue(0.0);
  CastSpell(g, 5, "Goblins", report);
  EXPECT_EQ(report.Messages(), QStringList({"You failed to get the spell off.|Spell Failed!"}));
  EXPECT_EQ(g.CurSpellPoints, 0);
  EXPECT_EQ(g.Member(1).SpellPoints, 0);
  // Nausea did not take effect, so the strength stays at 6.
  EXPECT_EQ(g.MonsterStrength, 6);
  EXPECT_EQ(report.events.back().kind, Kind::GroupChanged);
  // One reseed, from the clock of 36000 divided by 3.0.
  EXPECT_EQ(services.random.Seeds(), std::vector<double>({36000.0f / 3.0f}));
}

// Against a named foe spells 6, 7 and 9 of every school and spell 8 of the
// Mage and the Ranger fail by themselves (no roll is drawn); the others
// roll as usual.
TEST_F(SpellCastingTest, NamedFoesMakeSomeSpellsFailWithoutARoll) {
  // Checks the rule for all thirty spells, then casts each failing one to confirm it draws
  // nothing.
  for (double school : {kMage, kCleric, kRanger}) {
    for (int n = 1; n <= 10; ++n) {
      const bool fails = n == 6 || n == 7 || n == 9 || (n == 8 && school != kCleric);
      EXPECT_EQ(FailsAgainstNamedFoe(school, n), fails) << school << " " << n;
      if (!fails) continue;
      // A fresh caster with 10 points for each failing spell, so the spent amount reads as 10 - n.
      Caster(school, 10);
      Group("~Kaizar", 1, 100, 6, 6);
      report = RecordingReport{};
      // No draw is queued, not even the success draw; any draw would run past the script.
      CastSpell(g, n, "Kaizar", report);
      EXPECT_EQ(report.Messages(), QStringList({"You failed to get the spell off.|Spell Failed!"}));
      EXPECT_EQ(g.CurSpellPoints, 10 - n);
      EXPECT_EQ(g.MonsterGroupHP, 100);
      // Nothing was queued and nothing is left over, which shows no draw was taken.
      EXPECT_EQ(services.random.Remaining(), 0u);
    }
  }
}

// Every spell against three Goblins (30 hit points, strength 6, defence 6,
// a mage), cast by a caster of 20 hit points, each draw of the effect 0.5.
TEST_F(SpellCastingTest, EverySpellsAmountSoundAndWords) {
  // One row per spell: school, number, expected sound, group hit points afterwards, and the
  // message.
  const struct {
    double school;
    int n;
    int sound;  // 0: none
    double groupHP;
    const char* line;
  } cases[] = {
      {kMage, 1, 1, 24, "Magic Missile hits the Goblin for 6 points of damage.|Successful hit!"},
      {kMage, 2, 1, 30, "The Goblin begins to glitter.|Glitter takes effect!"},
      {kMage, 3, 1, 23, "The Goblin is struck by lightning for 7 points of damage.|Lightning"},
      {kMage, 4, 1, 22, "You freeze the enemy for 8 points of damage.|Chill out!"},
      {kMage, 5, 1, 30, "The enemy becomes sick, losing one point of strength.|A Wave of Nausea"},
      {kMage, 6, 1, 20, "Your Death Wish kills the Goblin instantly.|Die, Evil Beast!"},
      {kMage, 7, 1, 30,
       "You successfully stop the Goblin from being able to use magic.|Block Successful."},
      {kMage, 8, 1, 23,
       "The Goblin goes insane and hits another Goblin for 7 points of damage.|Glimmerskorn"},
      {kMage, 9, 1, 20, "The Goblin becomes scared and runs away.|AAAH!"},
      {kMage, 10, 1, 10, "You disintegrate 2 Goblins.|Disintegration Successful"},
      {kCleric, 1, 1, 30, "Each party member heals 3 points of damage.|Healing Successful!"},
      {kCleric, 2, 2, 30, "Your chanting affects the Goblin's defense.|Chanting is Successful!"},
      {kCleric, 3, 1, 27,
       "The spark ignites the Goblin, causing 3 points of damage.|Burn, Baby, Burn!"},
      {kCleric, 4, 5, 30, "Each party member heals 3 points of damage.|Healing Successful!"},
      {kCleric, 5, 1, 27,
       "You summon a divine axe and throw it at the Goblin, causing 3 points of damage.|Divine "
       "Axe Successful"},
      {kCleric, 6, 1, 30,
       "Your curse affects the Goblin, decreasing its strength by 1.|Curse Successful"},
      {kCleric, 7, 1, 30,
       "You successfully stop the Goblin from being able to use magic.|Block Successful."},
      {kCleric, 8, 1, 23,
       "The Goblin is charmed and hits another Goblin for 7 points of damage.|Charming, aren't "
       "we?"},
      {kCleric, 9, 1, 30, "The Goblins are held.|Stay put, Goblins"},
      {kCleric, 10, 4, 10, "Your Word of Death kills 2 Goblins.|Death"},
      {kRanger, 1, 1, 30, "Each party member heals 2 points of damage.|Healing Successful!"},
      {kRanger, 2, 1, 27,
       "The summoned insects attack the Goblin for 3 points of damage.|Insect Swarm!"},
      {kRanger, 3, 1, 24, "Magic Missile hits the Goblin for 6 points of damage.|Successful hit!"},
      {kRanger, 4, 1, 20,
       "Some mold releases spores that choke the Goblin for 10 points of damage|Plant Power!"},
      {kRanger, 5, 1, 30, "The enemy begins to glitter.|Glitter takes effect!"},
      {kRanger, 6, 1, 22,
       "A large storm is summoned, striking the Goblin for 8 points of damage.|Storm Clouds are "
       "Forming"},
      {kRanger, 7, 1, 30,
       "You successfully stop the Goblin from being able to use magic.|Block Successful."},
      {kRanger, 8, 1, 23, "Lightning strikes the Goblin for 7 points of damage.|Lightning!"},
      {kRanger, 9, 1, 20,
       "The Goblin is turned into a large tree, effectively removing it from battle.|Life's a "
       "Birch"},
      {kRanger, 10, 3, 5,
       "A large green dragon is summoned, and hits for 25 points of damage.|Dragon Summoned"},
  };
  for (const auto& c : cases) {
    Caster(c.school, 10);
    Group("Goblin", 3, 30, 6, 6);
    report = RecordingReport{};
    // Two draws of 0.5 follow the success draw; spells needing fewer leave the rest unused.
    Cast(c.school, c.n, {0.5, 0.5});
    SCOPED_TRACE(c.line);
    EXPECT_EQ(report.Messages(), QStringList({c.line}));
    // Sound 0 in the table means no sound is expected at all.
    EXPECT_EQ(report.Sounds(), c.sound ? std::vector<int>{c.sound} : std::vector<int>{});
    EXPECT_DOUBLE_EQ(g.MonsterGroupHP, c.groupHP);
    // Spell n costs n points, so 10 points leave 10 - n in the copy and on the member.
    EXPECT_EQ(g.CurSpellPoints, 10 - c.n);
    EXPECT_EQ(g.Member(1).SpellPoints, 10 - c.n);
    ASSERT_FALSE(report.events.empty());
    EXPECT_EQ(report.events.back().kind, Kind::GroupChanged);
    // The sound comes first.
    if (c.sound) {
      EXPECT_EQ(report.events.front().kind, Kind::Sound);
    }
    // Clears leftover draws so the next spell does not start with an unused 0.5.
    services.random = qmtest::ScriptedRandom{};
  }
}

// The dragon's colour is the second draw: 1 black, 2 silver, 3 green, 4 red,
// 5 gold; the damage the first.
TEST_F(SpellCastingTest, DragonCallNamesEveryColour) {
  // The colours in the order of the second draw.
  const char* const colours[] = {"black", "silver", "green", "red", "gold"};
  for (int k = 1; k <= 5; ++k) {
    Caster(kRanger, 10);
    Group("Goblin", 3, 30, 6, 6);
    report = RecordingReport{};
    // The first draw of 0.0 gives 10 damage; (k - 0.5) / 5 makes the second draw come out as k.
    Cast(kRanger, 10, {0.0, (k - 0.5) / 5});
    EXPECT_EQ(report.Messages(),
              QStringList({QString("A large %1 dragon is summoned, and hits for 10 points of "
                                   "damage.|Dragon Summoned")
                               .arg(colours[k - 1])}))
        << k;
    // Clears any draws left after each colour.
    services.random = qmtest::ScriptedRandom{};
  }
}

// Named-foe wordings for spells that still roll; each row lists the exact draws after the success
// roll.
TEST_F(SpellCastingTest, NamedFoeWordsOfTheSpellsThatRoll) {
  const struct {
    double school;
    int n;
    std::vector<double> rolls;
    const char* line;
  } cases[] = {
      {kMage, 1, {0.5}, "Magic Missile hits Kaizar for 6 points of damage.|Good Hit!"},
      {kMage, 2, {}, "Kaizar begins to glitter.|Glitter takes effect!"},
      {kMage, 3, {0.5}, "Kaizar is struck by lightning for 7 points of damage.|Zap!"},
      {kMage, 10, {0.0}, "Kaizar is disintegrated.|That must hurt!"},
      {kCleric, 2, {}, "Your chanting affects Kaizar's defense.|Chanting is Successful!"},
      {kCleric, 3, {0.5}, "The spark ignites Kaizar, causing 3 points of damage.|Burn, Baby Burn!"},
      {kCleric,
       5,
       {0.5},
       "You summon a divine axe and throw it at Kaizar for 3 points of damage.|Divine Axe "
       "Successful!"},
      {kCleric,
       8,
       {},
       "The ~Kaizar is charmed, so it hits itself for 7 points of damage.|Charming, aren't we?"},
      {kCleric, 10, {0.0}, "The Word of Death affects Kaizar, causing mortal injury.|Death"},
      {kCleric, 10, {0.5}, "The Word of Death affects Kaizar, causing mortal injury.|Death"},
      {kRanger,
       2,
       {0.5},
       "The summoned insects attack Kaizar for 3 points of damage.|Insect Swarm!"},
      // No message roll: the tree always falls on a named foe.
      {kRanger, 4, {}, "A large tree falls on Kaizar for 10 points of damage.|Plant Power!"},
  };
  for (const auto& c : cases) {
    Caster(c.school, 10);
    Group("~Kaizar", 1, 100, 6, 6);
    report = RecordingReport{};
    Cast(c.school, c.n, c.rolls, "Kaizar");
    EXPECT_EQ(report.Messages(), QStringList({c.line}));
    // No leftover draws means each spell took exactly the draws its row lists.
    EXPECT_EQ(services.random.Remaining(), 0u) << c.line;
  }
}

// Disintegrate and Word of Death wordings for each number standing and each k drawn, cast by the
// Mage and then by the Cleric.
TEST_F(SpellCastingTest, DisintegrateAndWordOfDeathWordsOverStandingAndK) {
  const struct {
    double standing;
    int k;
    const char* disintegrate;
    const char* word;
  } cases[] = {
      {1, 1, "The Goblin is disintegrated.", "The Word of Death affects the Goblin, killing it."},
      {2, 1, "You disintegrate 1 Goblin.", "Your Word of Death kills 1 Goblin."},
      {2, 3, "You disintegrate the Goblins.", "Your Word of Death kills the Goblins."},
      {2, 2, "You disintegrate the Goblins.", "Your Word of Death kills the Goblins."},
      {3, 2, "You disintegrate 2 Goblins.", "Your Word of Death kills 2 Goblins."},
  };
  for (const auto& c : cases) {
    for (int n = 0; n < 2; ++n) {
      const double school = n == 0 ? kMage : kCleric;
      Caster(school, 10);
      Group("Goblin", 3, 30, 6, 6);
      g.MonstersStanding = c.standing;
      // Ten hit points per monster, so the hit points match the number standing.
      g.MonsterGroupHP = 10 * c.standing;
      report = RecordingReport{};
      // (k - 0.5) / 3 makes the draw come out as k, from 1 to 3.
      Cast(school, 10, {(c.k - 0.5) / 3});
      const QString title = n == 0 ? "Disintegration Successful" : "Death";
      EXPECT_EQ(report.Messages(),
                QStringList({(n == 0 ? c.disintegrate : c.word) + ("|" + title)}));
      // k monsters go, even when fewer stand.
      EXPECT_DOUBLE_EQ(g.MonsterGroupHP, 10 * c.standing - 10 * c.k);
    }
  }
  // A named foe drawing k 2: "the" and its shown name.
  Caster(kMage, 10);
  Group("~Kaizar", 1, 100, 6, 6);
  report = RecordingReport{};
  // A draw of 0.5 gives k 2.
  Cast(kMage, 10, {0.5}, "Kaizar");
  EXPECT_EQ(report.Messages(),
            QStringList({"You disintegrate the Kaizar.|Disintegration Successful"}));
  // The single monster's share is 100, so k 2 takes 200 and leaves 100 - 200 = -100.
  EXPECT_DOUBLE_EQ(g.MonsterGroupHP, -100);
}

// Each pair matches maxHP / 4 rounded half to even: 10 gives 2.5 and then 2, 14 gives 3.5 and then
// 4, 6 gives 1.5 and then 2, 30 gives 7.5 and then 8.
TEST_F(SpellCastingTest, FrostTouchRoundsHalvesToEven) {
  for (const auto& [maxHP, d] :
       {std::pair{10.0, 2.0}, std::pair{14.0, 4.0}, std::pair{6.0, 2.0}, std::pair{30.0, 8.0}}) {
    Group("Goblin", 1, maxHP, 6, 6);
    report = RecordingReport{};
    // Frost Touch needs no draw of its own.
    Cast(kMage, 4, {});
    EXPECT_EQ(g.MonsterGroupHP, maxHP - d) << maxHP;
  }
}

// Lightning from the Mage's spell 3 and the Ranger's spell 8, with the damage checked against the
// caster's hit points and the draw.
TEST_F(SpellCastingTest, LightningBoltRoundsDownTowardMinusInfinityAtLowHitPoints) {
  const struct {
    double hp, rnd, d;
  } cases[] = {{1, 0.99, 0}, {1, 0.0, 5}, {20, 0.99, 9}, {8, 0.5, 4}};
  for (double school : {kMage, kRanger}) {
    for (const auto& c : cases) {
      Group("Goblin", 3, 30, 6, 6);
      report = RecordingReport{};
      // The caster's current hit points, set on the working copy.
      g.CurHP = c.hp;
      Cast(school, school == kMage ? 3 : 8, {c.rnd});
      EXPECT_EQ(g.MonsterGroupHP, 30 - c.d) << c.hp << " " << c.rnd;
    }
  }
}

// The table gives the floors: defence no lower than 4 and strength no lower than 2, while a value
// already under its floor is raised to it, as 3 becomes 4 and 1 becomes 2.
TEST_F(SpellCastingTest, GlitterChantNauseaAndCurseStopAtTheirFloors) {
  const struct {
    double school;
    int n;
    double before, after;
    bool defense;
  } cases[] = {
      {kMage, 2, 3, 4, true},   {kMage, 2, 4, 4, true},    {kMage, 2, 6, 5, true},
      {kCleric, 2, 3, 4, true}, {kRanger, 5, 5, 4, true},  {kMage, 5, 1, 2, false},
      {kMage, 5, 2, 2, false},  {kCleric, 6, 5, 4, false}, {kCleric, 6, 2, 2, false},
  };
  for (const auto& c : cases) {
    Group("Goblin", 3, 30, 6, 6);
    (c.defense ? g.MonsterDefense : g.MonsterStrength) = c.before;
    report = RecordingReport{};
    Cast(c.school, c.n, {});
    EXPECT_EQ(c.defense ? g.MonsterDefense : g.MonsterStrength, c.after)
        << c.school << " " << c.n << " from " << c.before;
  }
}

TEST_F(SpellCastingTest, BlockMagicWithAndWithoutACasterGroup) {
  // A group that casts as healers, so the first Block Magic has a caster to stop.
  Group("Goblin", 3, 30, 6, 6, kCasterHealer);
  Cast(kMage, 7, {});
  // The group's spell type drops to 0 after the block.
  EXPECT_EQ(g.MonsterSpellType, 0);
  EXPECT_EQ(report.Sounds(), std::vector<int>({1}));
  report = RecordingReport{};
  // The second cast finds no caster, so it gives the no-use line and makes no sound.
  Cast(kMage, 7, {});
  EXPECT_EQ(report.Messages(),
            QStringList({"The Goblin already can't cast spells, so the spell is of no use.|Why "
                         "Bother?"}));
  EXPECT_TRUE(report.Sounds().empty());
  // Both casts spend 7 points: 10 - 7 - 7 = -4, which goes below zero.
  EXPECT_EQ(g.CurSpellPoints, 10 - 14);  // the points are spent all the same
}

// One monster standing: Hold by the shown name in the singular, Insanity
// and Minor Charm turn its blow on itself.
TEST_F(SpellCastingTest, AgainstOneMonsterStanding) {
  // One row per spell: school, number, the group's hit points afterwards, whether it is held, and
  // the message.
  const struct {
    double school;
    int n;
    double groupHP;
    bool held;
    const char* line;
  } cases[] = {
      {kCleric, 9, 30, true, "The Goblin is held.|Stay put, Goblin"},
      {kMage, 8, 23, false,
       "The Goblin goes insane and hits itself for 7 points of damage.|Glimmerskorn"},
      {kCleric, 8, 23, false,
       "The Goblin is charmed, so it hits itself for 7 points of damage.|Charming, aren't we?"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    Group("Goblin", 1, 30, 6, 6);
    // Clears the hold, since the group is rebuilt but the hold field is not.
    g.MonsterHeldRounds = 0;
    report = RecordingReport{};
    // The shown name is singular here, and it appears in Hold's title.
    Cast(c.school, c.n, {}, "Goblin");
    EXPECT_EQ(report.Messages(), QStringList({c.line}));
    EXPECT_EQ(g.MonsterHeldRounds, c.held ? 1 : 0);
    // Insanity and Minor Charm take the 7 damage from the single Goblin's own 30.
    EXPECT_EQ(g.MonsterGroupHP, c.groupHP);
  }
}

TEST_F(SpellCastingTest, PlantPowerMessagesAndHealingSpellsHealTheFallen) {
  const char* plants[3] = {"Vines strangle the Goblin for 10 points of damage|Plant Power!",
                           "Some mold releases spores that choke the Goblin for 10 points of "
                           "damage|Plant Power!",
                           "A thorny bush stabs the Goblin for 10 points of damage|Plant Power!"};
  for (int k = 1; k <= 3; ++k) {
    report = RecordingReport{};
    // (k - 0.5) / 3 picks the k-th plant message.
    Cast(kRanger, 4, {(k - 0.5) / 3});
    EXPECT_EQ(report.Messages(), QStringList({plants[k - 1]}));
  }
  g.Member(1).HP = 0;
  g.Member(2).HP = -2;
  report = RecordingReport{};
  // The cleric's heal with a draw of 0.0.
  Cast(kCleric, 1, {0.0});
  // A member at 0 rises to 1, while one at -2 stays down.
  EXPECT_EQ(g.Member(1).HP, 1);
  EXPECT_EQ(g.Member(2).HP, -2);
  // The empty third slot stays at 0.
  EXPECT_EQ(g.Member(3).HP, 0);
}

}  // namespace
