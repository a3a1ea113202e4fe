/*
 * Checks the character-creation rules: which classes each race may take, which keys a name accepts
 * and the verdict on a typed name, the statistics RollStats draws, and the hit points taken from a
 * typed answer. The RollStats tests queue raw values on the test services' random source in the
 * order they will be drawn, using qmtest::Raw to turn a wanted roll into its value. They then
 * compare the four statistics and maximum hit points and require that every queued value was used.
 * Other tests swap in their own generator through ui::Svc() to log reseeds or to roll thousands of
 * times.
 */
#include "party/roll_stats.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <algorithm>
#include <random>
#include <vector>

#include "party/party_stubs.h"
#include "state/codes.h"
#include "support/fakes.h"

namespace qm {
namespace {

// ---- Classes per race -----------------------------------------------------

struct OpenClassesCase {
  int race;
  QStringList open;  // every other class of 1 to 11 is closed
};

// Classes are matched by the text ClassName returns, so a misspelt entry here reads as a closed
// class. Knight is open only to races 7, 10 and 11, and Power Mage only to race 11.
const OpenClassesCase kOpenClasses[] = {
    {1, {"Barbarian", "Cleric", "Gladiator", "Merchant", "Thief", "Warrior"}},
    {2,
     {"Assassin", "Barbarian", "Cleric", "Gladiator", "Mage", "Merchant", "Ranger", "Thief",
      "Warrior"}},
    {3, {"Barbarian", "Cleric", "Gladiator", "Mage", "Merchant", "Ranger", "Thief", "Warrior"}},
    {4, {"Assassin", "Merchant", "Ranger", "Thief", "Warrior"}},
    {5, {"Cleric", "Mage", "Thief"}},
    {6, {"Assassin", "Mage", "Ranger", "Thief", "Warrior"}},
    {7,
     {"Assassin", "Barbarian", "Cleric", "Gladiator", "Knight", "Mage", "Merchant", "Ranger",
      "Thief", "Warrior"}},
    {8, {"Barbarian", "Gladiator", "Ranger", "Warrior"}},
    {9, {"Assassin", "Barbarian", "Gladiator", "Mage", "Thief", "Warrior"}},
    {10, {"Barbarian", "Gladiator", "Knight", "Mage", "Ranger", "Thief", "Warrior"}},
    {11,
     {"Assassin", "Barbarian", "Cleric", "Gladiator", "Knight", "Mage", "Merchant", "Ranger",
      "Thief", "Warrior", "Power Mage"}},
};

// Every pair of race 1 to 11 and class 1 to 11 is checked, so the test fails on an open class
// missing from a list as well as on a listed class that is closed.
TEST(ClassesPerRace, EachRaceOpensExactlyItsClasses) {
  for (const OpenClassesCase& c : kOpenClasses) {
    for (int cls = 1; cls <= 11; ++cls) {
      EXPECT_EQ(ClassOpenToRace(c.race, cls), c.open.contains(ClassName(cls)))
          << "race " << c.race << " class " << ClassName(cls).toStdString();
    }
  }
}

TEST(ClassesPerRace, NoRaceOutsideTheGeneratorAndNoOtherClass) {
  // Races 0 and 12 fall just outside 1 to 11, and 7.5 requires the race to be a whole number even
  // though it is passed as a double.
  for (double race : {0.0, 12.0, 7.5}) EXPECT_FALSE(ClassOpenToRace(race, kClassWarrior));
  // Classes 0, 12 and 14 lie outside 1 to 11 and must be closed even for a Human.
  for (int cls : {0, 12, 14}) EXPECT_FALSE(ClassOpenToRace(kRaceHuman, cls));
}

// ---- The name -----------------------------------------------------------------

TEST(NameKeys, FilterTakesLettersDigitsBlankAndBackspaceOnly) {
  struct Case {
    int code;
    bool taken;
  };
  // '@', '[', '`' and '{' sit just outside the ASCII ranges A to Z and a to z, pinning both ends
  // of each letter range; 8 is backspace and 27 escape. 0xE9, 0x130 and 0x10000 plus 'A' are
  // refused, so a code above the ASCII range is not reduced to its low bits and let through.
  const Case cases[] = {
      {'A', true},
      {'Z', true},
      {'a', true},
      {'z', true},
      {'0', true},
      {'9', true},
      {' ', true},
      {8, true},
      {'-', false},
      {'.', false},
      {'/', false},
      {'\\', false},
      {27, false},
      {22, false},
      {3, false},
      {'@', false},
      {'[', false},
      {'`', false},
      {'{', false},
      {0xE9, false},
      {'_', false},
      {0x130, false},
      {0x10000 + 'A', false},
  };
  for (const Case& c : cases) EXPECT_EQ(NameKeyAllowed(c.code), c.taken) << "code " << c.code;
}

TEST(NameCheck, VerdictsInTheirOrder) {
  struct Case {
    QString text;
    NameVerdict verdict;
  };
  // The rows fix the order of the checks: the cheat phrase matches only in capitals and with no
  // trailing blank, and length is judged before characters, since the eleven-character
  // "ab/cd/ef/gh" is TooLong rather than BadCharacter. Ten characters pass and eleven do not;
  // blanks alone count as a name, while a tab, a NUL, a dot or slash, a backslash or an accented
  // letter do not.
  const Case cases[] = {
      {"QUIET XYLEM GRAVEL", NameVerdict::CheatPhrase},
      {"quiet xylem gravel", NameVerdict::TooLong},
      {"QUIET XYLEM GRAVEL ", NameVerdict::TooLong},
      {"ABCDEFGHIJ", NameVerdict::Name},
      {"ABCDEFGHIJK", NameVerdict::TooLong},
      {"ab/cd/ef/gh", NameVerdict::TooLong},
      {"", NameVerdict::Empty},
      {"   ", NameVerdict::Name},
      {" Bo 7 ", NameVerdict::Name},
      {"../x", NameVerdict::BadCharacter},
      {"a\\b", NameVerdict::BadCharacter},
      {QString::fromUtf8("Émile"), NameVerdict::BadCharacter},
      {QString("ab") + QChar(0) + "c", NameVerdict::BadCharacter},
      {"tab\there", NameVerdict::BadCharacter},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CheckName(c.text), c.verdict) << c.text.toStdString();
  }
}

TEST(NameCheck, OnlyCheckedNamesAreSafeForTheFile) {
  // Each refused name here matches a verdict other than Name above: the empty name, the cheat
  // phrase, a path climbing out with ../ and an eleven-character name.
  EXPECT_TRUE(IsSafeCharacterName("Ksarb"));
  EXPECT_TRUE(IsSafeCharacterName("Bo 7"));
  EXPECT_FALSE(IsSafeCharacterName(""));
  EXPECT_FALSE(IsSafeCharacterName("QUIET XYLEM GRAVEL"));
  EXPECT_FALSE(IsSafeCharacterName("../../etc"));
  EXPECT_FALSE(IsSafeCharacterName("ABCDEFGHIJK"));
}

// ---- RollStats ----------------------------------------------------------------

using qmtest::Raw;
// The draw queued after the statistics that makes r equal 1 or 2 in (5 * Str + 2 * Dex + r) / 6.
constexpr double kHpOne = 0.25;  // r = 1
constexpr double kHpTwo = 0.75;  // r = 2

// One row per race rule: the race and class, every raw roll in drawing order (strength, dexterity,
// intelligence, charisma, with rerolls where they happen), the hit-point draw and the expected
// results.
struct RollCase {
  const char* what;
  int race;
  int cls;
  std::vector<int> rolls;  // raw rolls in the order drawn, rerolls included
  double hpDraw;
  double str, dex, intel, cha, hp;
};

// (5 * Str + 2 * Dex + r) / 6, whole part.
const RollCase kRollCases[] = {
    {"Human", 7, 10, {10, 11, 12, 13}, kHpOne, 10, 11, 12, 13, 12},
    {"Dwarf", 1, 10, {10, 10, 10, 10}, kHpTwo, 12, 9, 10, 8, 13},
    {"Elf", 2, 6, {10, 10, 10, 10}, kHpOne, 10, 11, 11, 10, 12},
    {"Gnome", 3, 6, {10, 10, 10, 10}, kHpOne, 10, 10, 10, 12, 11},
    {"Halfling Warrior, no dexterity loop", 4, 10, {10, 6, 10, 10}, kHpOne, 9, 10, 9, 11, 11},
    {"Halfling Assassin, dexterity below 12 rolled again",
     4,
     1,
     {10, 6, 7, 8, 10, 10},
     kHpOne,
     9,
     12,
     9,
     11,
     11},
    {"Halfling Thief", 4, 9, {10, 7, 9, 10, 10}, kHpTwo, 9, 13, 9, 11, 12},
    {"Sprite, intelligence below 13 rolled again",
     5,
     6,
     {9, 10, 6, 8, 9, 10},
     kHpOne,
     4,
     12,
     13,
     9,
     7},
    {"Tigris, dexterity loop and after-loop rules",
     6,
     9,
     {10, 7, 8, 10, 10},
     kHpOne,
     10,
     12,
     12,
     9,
     12},
    {"Minotaur, strength and intelligence loops",
     8,
     10,
     {6, 7, 8, 10, 17, 16, 15, 10},
     kHpOne,
     12,
     9,
     14,
     7,
     13},
    {"Reptillian", 9, 10, {10, 10, 10, 10}, kHpOne, 11, 10, 9, 9, 12},
    {"Undead Human, charisma above 11 rolled again",
     10,
     10,
     {10, 10, 10, 17, 16},
     kHpOne,
     12,
     12,
     8,
     11,
     14},
    {"Hyper Reptillian", 11, 10, {10, 10, 10, 10}, kHpTwo, 14, 14, 14, 14, 16},
    {"Power Mage, low hit points", 11, 11, {6, 6, 6, 6}, kHpOne, 22, 22, 22, 22, 25},
    {"Power Mage, high hit points", 11, 11, {17, 17, 17, 17}, kHpTwo, 22, 22, 22, 22, 26},
};

// Gives each test a fresh GameState and the queued random source; QueueRolls turns rolls of 6 to
// 17 into raw values with Raw so a case can be written in rolls.
class RollStatsTest : public ::testing::Test {
 protected:
  void SetUp() override { g = GameState{}; }
  void QueueRolls(const std::vector<int>& rolls) {
    for (int k : rolls) services.random.Queue(Raw(k));
  }
  qmtest::TestServices services;
  GameState g;
};

// Worked example, Halfling Assassin: strength 10 becomes 9; dexterity rolls 6, 7 and 8 give 10, 11
// and 12, the first two below 12 and so drawn again; intelligence 10 gives 9 and charisma 10 gives
// 11. Hit points are (5 * 9 + 2 * 12 + 1) / 6 = 70 / 6 = 11.67, kept as 11.
TEST_F(RollStatsTest, OneRowPerRaceRule) {
  for (const RollCase& c : kRollCases) {
    SCOPED_TRACE(c.what);
    // The fixture resets g only once per test, so each row starts from a fresh state itself.
    g = GameState{};
    g.CurRace = c.race;
    g.CurClass = c.cls;
    QueueRolls(c.rolls);
    // The hit-point draw follows every statistic roll and reroll, so it is queued last.
    services.random.Queue(c.hpDraw);
    RollStats(g);
    EXPECT_EQ(g.CurStrength, c.str);
    EXPECT_EQ(g.CurDexterity, c.dex);
    EXPECT_EQ(g.CurIntelligence, c.intel);
    EXPECT_EQ(g.CurCharisma, c.cha);
    EXPECT_EQ(g.CurMaxHP, c.hp);
    // An empty queue shows the rule drew exactly as many rerolls as the row lists, neither
    // stopping early nor drawing again.
    EXPECT_EQ(services.random.Remaining(), 0u) << "every queued value drawn";
  }
}

TEST_F(RollStatsTest, SpriteStrengthHalvesToTheEvenNumber) {
  // Strength is half the roll, halves rounded to the even number: 9 gives 4.5 and so 4, 11 gives
  // 5.5 and so 6, 17 gives 8.5 and so 8.
  const double expected[12] = {3, 4, 4, 4, 5, 6, 6, 6, 7, 8, 8, 8};
  for (int k = 6; k <= 17; ++k) {
    g.CurRace = kRaceSprite;
    g.CurClass = kClassMage;
    // Only the first roll varies; the three rolls of 10 keep the Sprite's intelligence loop from
    // drawing again.
    QueueRolls({k, 10, 10, 10});
    services.random.Queue(kHpOne);
    RollStats(g);
    EXPECT_EQ(g.CurStrength, expected[k - 6]) << "roll " << k;
  }
}

TEST_F(RollStatsTest, HitPointsAreTheWholePartOfTheFormula) {
  struct Case {
    int str, dex;
    double draw;
    double hp;
  };
  // (5*S + 2*D + r) / 6: 17/17 r=2 gives 121/6 = 20.17; 6/6 r=1 gives 43/6 = 7.17;
  // 16/17 r=1 gives 115/6 = 19.17; 13/12 r=1 gives 90/6 = 15 exactly.
  const Case cases[] = {{17, 17, kHpTwo, 20}, {6, 6, kHpOne, 7}, {16, 17, kHpOne, 19},
                        {13, 12, kHpOne, 15}, {13, 12, 0.0, 15}, {13, 12, 0.999, 15}};
  // The last two rows give 15 for either r (90 / 6 and 91 / 6), so the draws 0.0 and 0.999 check
  // only that the ends of the draw range change nothing.
  for (const Case& c : cases) {
    g.CurRace = kRaceHuman;
    g.CurClass = kClassWarrior;
    // For a Human Warrior the rolls stand as drawn, so the first two set strength and dexterity
    // directly.
    QueueRolls({c.str, c.dex, 10, 10});
    services.random.Queue(c.draw);
    RollStats(g);
    EXPECT_EQ(g.CurMaxHP, c.hp) << c.str << "/" << c.dex << " draw " << c.draw;
  }
}

TEST_F(RollStatsTest, ReseedsFromTheClockBeforeEachStatisticOnly) {
  // A generator that logs reseeds and draws in one sequence.
  class LoggingRandom : public ui::Random {
   public:
    // A constant draw with a Human Warrior, whose rolls stand as drawn, keeps the log to one draw
    // per statistic.
    double Rnd() override {
      log.push_back("draw");
      return 0.5;
    }
    void Randomize(double seed) override {
      log.push_back("seed");
      seeds.push_back(seed);
    }
    QStringList log;
    std::vector<double> seeds;
  } logging;
  // The generator is a local object, so the service pointer is put back right after RollStats and
  // before any expectation, leaving nothing pointing at it once the test ends.
  ui::Random* saved = ui::Svc().random;
  ui::Svc().random = &logging;
  // 40000.7 is not exact in a float, so the expected seeds are worked out in float as well; a seed
  // computed in double would differ in its low digits.
  const float t = 40000.7f;
  services.clock.now = t;
  g.CurRace = kRaceHuman;
  g.CurClass = kClassWarrior;
  RollStats(g);
  ui::Svc().random = saved;

  // Each statistic is preceded by one reseed from the clock, in turn the time divided by 3, the
  // time, the time divided by 2 and the time again; the hit-point draw gets none.
  EXPECT_EQ(logging.log,
            QStringList({"seed", "draw", "seed", "draw", "seed", "draw", "seed", "draw", "draw"}));
  const std::vector<double> seeds = {static_cast<float>(t / 3.0f), t, static_cast<float>(t / 2.0f),
                                     t};
  EXPECT_EQ(logging.seeds, seeds);
}

// Minotaur strength rolls 6 then 8, the 6 drawn again, so five statistic draws are made yet only
// four seeds recorded: the reroll draws without a new seed. 12345.5 and its half are exact in a
// float; a third is not, so the first seed is compared in float.
TEST_F(RollStatsTest, ReseedsAreRecordedWithEveryReroll) {
  services.clock.now = 12345.5f;
  g.CurRace = kRaceMinotaur;
  g.CurClass = kClassWarrior;
  QueueRolls({6, 8, 10, 10, 10});
  services.random.Queue(kHpOne);
  RollStats(g);
  ASSERT_EQ(services.random.Seeds().size(), 4u);
  EXPECT_EQ(services.random.Seeds()[0], static_cast<float>(12345.5f / 3.0f));
  EXPECT_EQ(services.random.Seeds()[1], 12345.5);
  EXPECT_EQ(services.random.Seeds()[2], 12345.5 / 2);
  EXPECT_EQ(services.random.Seeds()[3], 12345.5);
}

TEST_F(RollStatsTest, ValuesAreShownAsTheyAreRolledAndTheCheatIsUsedOnce) {
  // From state 1 alone the hit-points button is shown, after the four statistics and before the
  // hit points, and the state moves to 2; states 0 and 2 are left as they were.
  for (double before : {0.0, 1.0, 2.0}) {
    g.CurRace = kRaceHuman;
    g.CurClass = kClassWarrior;
    g.NameCheatState = before;
    QueueRolls({10, 11, 12, 13});
    services.random.Queue(kHpOne);
    QStringList shown;
    RollStatsView view;
    // Stat casts to 0 to 3 for strength, dexterity, intelligence and charisma, the order the
    // values are shown in.
    view.showStat = [&](Stat stat, double value) {
      shown << QString("%1=%2").arg(static_cast<int>(stat)).arg(value);
    };
    view.showMaxHP = [&](double value) { shown << QString("hp=%1").arg(value); };
    view.showHitPointsButton = [&] { shown << "button"; };
    RollStats(g, view);
    QStringList expected = {"0=10", "1=11", "2=12", "3=13"};
    if (before == 1) expected << "button";
    expected << "hp=12";
    EXPECT_EQ(shown, expected) << "cheat state " << before;
    EXPECT_EQ(g.NameCheatState, before == 0 ? 0 : 2);
  }
}

// Every race (and the Halfling Assassin and Thief, and the Power Mage) stays
// within its ranges and reaches both ends of each over many rolls.
TEST(RollStatsRanges, EachRaceStaysWithinItsRanges) {
  // A fixed-seed Mersenne Twister makes the 3000 rolls per case the same on every run, and
  // Randomize does nothing, so the clock reseeds cannot pull the sequence back to repeated values.
  class Uniform : public ui::Random {
   public:
    double Rnd() override { return std::uniform_real_distribution<double>(0, 1)(engine); }
    void Randomize(double) override {}
    std::mt19937 engine{20240};
  } uniform;
  qmtest::TestServices services;
  // Set after services is built, so this generator is the one in place when RollStats runs.
  ui::Svc().random = &uniform;
  struct Range {
    int lo, hi;
  };
  struct Case {
    int race, cls;
    Range str, dex, intel, cha;
  };
  // Each row gives a race's lowest and highest value per statistic; the raised floors and lowered
  // ceilings of the Halfling Assassin and Thief, Sprite, Tigris, Minotaur and Undead Human rows
  // come from their reroll loops, and the Power Mage is fixed at 22.
  const Case cases[] = {
      {1, 10, {8, 19}, {5, 16}, {6, 17}, {4, 15}},
      {2, 10, {6, 17}, {7, 18}, {7, 18}, {6, 17}},
      {3, 10, {6, 17}, {6, 17}, {6, 17}, {8, 19}},
      {4, 10, {5, 16}, {10, 21}, {5, 16}, {7, 18}},
      {4, 1, {5, 16}, {12, 21}, {5, 16}, {7, 18}},
      {4, 9, {5, 16}, {12, 21}, {5, 16}, {7, 18}},
      {5, 6, {3, 8}, {8, 19}, {13, 21}, {5, 16}},
      {6, 9, {6, 17}, {12, 21}, {8, 19}, {5, 16}},
      {7, 10, {6, 17}, {6, 17}, {6, 17}, {6, 17}},
      {8, 10, {12, 21}, {5, 16}, {5, 14}, {3, 14}},
      {9, 10, {7, 18}, {6, 17}, {5, 16}, {5, 16}},
      {10, 10, {8, 19}, {8, 19}, {4, 15}, {1, 11}},
      {11, 10, {10, 21}, {10, 21}, {10, 21}, {10, 21}},
      {11, 11, {22, 22}, {22, 22}, {22, 22}, {22, 22}},
  };
  for (const Case& c : cases) {
    // Sentinels outside every range, so the first roll replaces both ends.
    Range seen[4] = {{99, -99}, {99, -99}, {99, -99}, {99, -99}};
    Range hp = {999, -999};
    for (int i = 0; i < 3000; ++i) {
      GameState g;
      g.CurRace = c.race;
      g.CurClass = c.cls;
      RollStats(g);
      const double values[4] = {g.CurStrength, g.CurDexterity, g.CurIntelligence, g.CurCharisma};
      for (int s = 0; s < 4; ++s) {
        seen[s].lo = std::min(seen[s].lo, static_cast<int>(values[s]));
        seen[s].hi = std::max(seen[s].hi, static_cast<int>(values[s]));
      }
      hp.lo = std::min(hp.lo, static_cast<int>(g.CurMaxHP));
      hp.hi = std::max(hp.hi, static_cast<int>(g.CurMaxHP));
    }
    const Range want[4] = {c.str, c.dex, c.intel, c.cha};
    // Equality on both ends checks that no value falls outside the range and that 3000 rolls reach
    // its lowest and highest values.
    for (int s = 0; s < 4; ++s) {
      EXPECT_EQ(seen[s].lo, want[s].lo) << "race " << c.race << " class " << c.cls << " stat " << s;
      EXPECT_EQ(seen[s].hi, want[s].hi) << "race " << c.race << " class " << c.cls << " stat " << s;
    }
    // Hit points are checked only for the Power Mage, whose fixed 22s leave r alone to choose
    // between 155 / 6 = 25.8, kept as 25, and 156 / 6 = 26.
    if (c.cls == kClassPowerMage) {
      EXPECT_EQ(hp.lo, 25);
      EXPECT_EQ(hp.hi, 26);
    }
  }
}

// ---- The cheat's hit points ----------------------------------------------------

TEST(HitPointsAnswer, RoundsHalvesToEvenAndKeepsWithinAByte) {
  struct Case {
    QString answer;
    double result;  // current value is 17
  };
  // With a current value of 17, answers round half to even (2.5 to 2, 3.5 to 4, 254.5 to 254) and
  // are held to 0 to 255, so 255.5 rounds to 256 and is cut back to 255. Text that does not parse
  // as a number in full, a comma decimal, a trailing word, nan or empty text, keeps 17; inf and
  // -inf clamp like large numbers, and blanks around a number are allowed.
  const Case cases[] = {
      {"300", 255}, {"255", 255},  {"255.5", 255}, {"254.5", 254}, {"2.5", 2},   {"3.5", 4},
      {"0.5", 0},   {"-5", 0},     {"-0.4", 0},    {" 42 ", 42},   {"1e2", 100}, {"", 17},
      {"abc", 17},  {"12abc", 17}, {"nan", 17},    {"inf", 255},   {"-inf", 0},  {"1,5", 17},
  };
  for (const Case& c : cases) {
    const double hp = HitPointsFromAnswer(c.answer, 17);
    EXPECT_EQ(hp, c.result) << '"' << c.answer.toStdString() << '"';
    // Rounding a small negative such as -0.4 can give -0 in floating point; the sign check holds
    // every result to a plain non-negative value.
    EXPECT_FALSE(std::signbit(hp)) << c.answer.toStdString();
  }
}

}  // namespace
}  // namespace qm
