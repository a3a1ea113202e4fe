/*
 * Checks the GameState record against the field list in state_test_fields: the list must cover
 * every field once, every field starts at zero or empty, and no two fields share storage. Member
 * and pack access is 1-based; a slot or pack index out of range yields a scratch entry that reads
 * as zero and leaves the record unchanged. Game() always returns the same shared instance.
 */
#include "state/game_state.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

#include "state/state_test_fields.h"

namespace {

using qm::GameState;

TEST(GameStateFields, TheFieldListCoversTheWholeRecord) {
  // The layout is doubles and QStrings only, so the size tells whether the
  // test list (used by the reset and save tests) misses a field.
  int numbers = 0;
  int texts = 0;
  std::set<std::string> names;
  for (const auto& f : qmtest::AllGameStateFields()) {
    (f.number ? numbers : texts) += 1;
    // Each field name may appear only once, so a field listed twice fails here.
    EXPECT_TRUE(names.insert(f.name).second) << f.name;
  }
  EXPECT_EQ(sizeof(GameState), numbers * sizeof(double) + texts * sizeof(QString));
  EXPECT_EQ(texts, 6 + 8);  // six names and the eight working texts
}

TEST(GameStateFields, StartEmpty) {
  GameState g;
  for (const auto& f : qmtest::AllGameStateFields()) {
    if (f.number) {
      EXPECT_EQ(*f.number(g), 0.0) << f.name;
    } else {
      EXPECT_TRUE(f.text(g)->isEmpty()) << f.name;
    }
  }
}

TEST(GameStateFields, EveryFieldIsItsOwnStorage) {
  GameState g;
  // FillDistinct gives each number a value derived from its list index and each text one derived
  // from its name. Reading every value back proves that no two fields alias.
  qmtest::FillDistinct(g, 1);
  const auto fields = qmtest::AllGameStateFields();
  for (size_t i = 0; i < fields.size(); ++i) {
    if (fields[i].number) {
      EXPECT_EQ(*fields[i].number(g), qmtest::DistinctNumber(static_cast<int>(i), 1))
          << fields[i].name;
    } else {
      EXPECT_EQ(*fields[i].text(g), qmtest::DistinctText(fields[i].name, 1)) << fields[i].name;
    }
  }
}

TEST(GameStateMembers, SlotsOneToSixAreTheSixMembers) {
  GameState g;
  // Member takes slots 1 to 6 by int or by double and returns the same reference for both. Pack,
  // MemberItem and CurPack are 1-based, so Pack(5) is Item[4] and CurPack(1) is CurItem[0].
  for (int k = 1; k <= 6; ++k) g.Member(k).HP = k * 10;
  for (int k = 1; k <= 6; ++k) {
    EXPECT_EQ(g.Member(k).HP, k * 10);
    EXPECT_EQ(&g.Member(static_cast<double>(k)), &g.Member(k));
  }
  g.Member(3).Pack(5) = 7.91;
  EXPECT_EQ(g.Member(3).Item[4], 7.91);
  EXPECT_EQ(g.MemberItem(3, 5), 7.91);
  g.CurPack(1) = 10.1;
  EXPECT_EQ(g.CurItem[0], 10.1);
}

TEST(GameStateMembers, OutOfRangeSlotsAreScratchThatNeverTouchesTheRecord) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double badDoubles[] = {0.0, 7.0, -1.0, 1.5, 6.0001, nan, 1e300};
  const int badInts[] = {0, 7, -1, 100, std::numeric_limits<int>::min()};
  GameState g;
  qmtest::FillDistinct(g, 3);
  // A full copy is kept so the final == shows that none of the writes below reached the record.
  const GameState before = g;
  // A write to a bad slot reads back as 0 or empty on the next call, so the scratch entry is blank
  // again each time it is handed out.
  for (int k : badInts) {
    g.Member(k).HP = 99;
    g.Member(k).Name = "X";
    g.Member(k).Pack(1) = 5;
    EXPECT_EQ(g.Member(k).HP, 0) << k;
    EXPECT_TRUE(g.Member(k).Name.isEmpty()) << k;
    EXPECT_EQ(std::as_const(g).Member(k).HP, 0) << k;
  }
  for (double k : badDoubles) {
    g.Member(k).HP = 99;
    EXPECT_EQ(g.Member(k).HP, 0) << k;
    EXPECT_EQ(std::as_const(g).Member(k).Strength, 0) << k;
  }
  // Pack indexes 0, 6 and -1 are rejected like bad slots, so the valid range is 1 to 5.
  for (int j : {0, 6, -1}) {
    g.Member(1).Pack(j) = 4.1;
    g.CurPack(j) = 4.1;
    EXPECT_EQ(g.Member(1).Pack(j), 0) << j;
    EXPECT_EQ(std::as_const(g).CurPack(j), 0) << j;
  }
  EXPECT_TRUE(g == before);
}

TEST(GameStateGlobal, GameIsOneInstance) {
  EXPECT_EQ(&qm::Game(), &qm::Game());
  qm::Game().ChickenFlight = 1;
  EXPECT_EQ(qm::Game().ChickenFlight, 1);
  // The flag is put back to 0, because the shared Game() state outlives this test.
  qm::Game().ChickenFlight = 0;
}

}  // namespace
