// The battle's dice and the numbers several rules share: the monsters' own
// blow and the defence floor.
#include "combat/rolls.h"

#include <gtest/gtest.h>

#include "support/screen_driver.h"

namespace {

using qmtest::ScreenTest;
using RollsTest = ScreenTest;

// Draw(n) is the whole part of n times the queued value: 6 × 0.5 = 3, 6 × 0.999 = 5.994 gives 5,
// and 2 × 0.25 = 0.5 gives 0.
TEST_F(RollsTest, DrawIsTheWholePartOfNTimesRnd) {
  services.random.Queue({0.0, 0.5, 0.999, 0.25});
  EXPECT_EQ(qm::Draw(6), 0);
  EXPECT_EQ(qm::Draw(6), 3);
  EXPECT_EQ(qm::Draw(6), 5);
  EXPECT_EQ(qm::Draw(2), 0);
}

// The expected seed is computed as a float division widened to double. Dividing 36000.5 in double
// precision would give a value that does not match exactly.
TEST_F(RollsTest, ReseedDividesTheClockInSinglePrecision) {
  services.clock.now = 36000.5f;
  qm::Reseed(3);
  ASSERT_EQ(services.random.Seeds().size(), 1u);
  EXPECT_EQ(services.random.Seeds()[0], double(36000.5f / 3.0f));
}

// The blow is Int(D / 2 + 2S / 3). For example, 5 and 4 give 2.5 + 2.67 = 5.17, so 5.
TEST(MonsterOwnBlow, HalfTheDefenceAndTwoThirdsOfTheStrengthRoundedDown) {
  const struct {
    double defence, strength, blow;
  } cases[] = {
      {5, 4, 5},   // 2.5 + 2.67
      {8, 5, 7},   // 4 + 3.33 (the Red Mage)
      {4, 10, 8},  // 2 + 6.67
      {1, 1, 1},   // 0.5 + 0.67
      {0, 0, 0},
  };
  for (const auto& c : cases) {
    qm::GameState g;
    g.MonsterDefense = c.defence;
    g.MonsterStrength = c.strength;
    EXPECT_EQ(qm::MonsterOwnBlow(g), c.blow) << c.defence << "/" << c.strength;
  }
}

// LowerDefence subtracts one but never below 4. Any defence already below 4, even a negative one,
// is raised to 4.
TEST(DefenceFloor, LoweringStopsAtFourAndRaisesALowerDefenceToIt) {
  const struct { double before, after; } cases[] = {{9, 8}, {5, 4}, {4, 4}, {3, 4}, {-2, 4}};
  for (const auto& c : cases) {
    qm::GameState g;
    g.MonsterDefense = c.before;
    qm::LowerDefence(g);
    EXPECT_EQ(g.MonsterDefense, c.after) << c.before;
  }
}

// Integers with up to fifteen digits print as plain digits, and negative zero prints as 0. Other
// values keep fifteen significant digits, as in 1/3.
TEST(Num, WholeNumbersAreTheirDigitsAndOthersKeepFifteenSignificantDigits) {
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {0, "0"},
      {-0.0, "0"},
      {1, "1"},
      {-7, "-7"},
      {12345, "12345"},
      {999999999999999, "999999999999999"},
      {-999999999999999, "-999999999999999"},
      {1e15, "1e+15"},  // sixteen digits: written as a power of ten
      {2.5, "2.5"},
      {-0.75, "-0.75"},
      {1.0 / 3, "0.333333333333333"},
      {123456.5, "123456.5"},
  };
  for (const auto& c : cases) EXPECT_EQ(qm::Num(c.value), QString(c.text)) << c.text;
}

}  // namespace
