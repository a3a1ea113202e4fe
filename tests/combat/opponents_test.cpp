// The random monster generator and the practice opponents.
#include "combat/opponents.h"

#include <gtest/gtest.h>

#include "support/battle_harness.h"
#include "support/fakes.h"

namespace {

using namespace qm;

class OpponentsTest : public ::testing::Test {
 protected:
  // Before each test the fake clock reads 36000. Every expected seed below comes from it: 12000 is
  // 36000 divided by 3, and 36000 divided by 2.1 shows up in the reward tests.
  void SetUp() override { services.clock.now = 36000.0f; }
  // Replaces the party with size identical members, so only the party size differs from one case
  // to the next.
  void Party(int size) {
    std::vector<qmtest::MemberRow> rows;
    for (int k = 0; k < size; ++k) rows.push_back({7, 0, 10, "M", 10, 10, 20, 20, 3, 0});
    qmtest::SetParty(g, rows);
  }
  // Two dice whose sum picks the row of that key (an eight-sided die, then
  // a nine-sided one), then x for the count.
  void QueueRow(int key, double x) {
    // Splits the key into an eight-sided face a and a nine-sided face key - a, both in range. Keys
    // up to 9 use a = 1, so key 2 gives 1 + 1. Higher keys use b = 9, so key 12 gives 3 + 9. That
    // covers every sum from 2 to 17.
    const int a = key <= 9 ? 1 : key - 9;
    services.random.QueueRoll(a, 8);
    services.random.QueueRoll(key - a, 9);
    // The count draw is queued after both dice, in the order the generator consumes them.
    services.random.Queue(x);
  }
  qmtest::TestServices services;
  GameState g;
};

// Each case names the two faces directly, plus a party size and a count draw. The group name,
// count and picture are what that pair of dice must produce.
TEST_F(OpponentsTest, DiceChooseTheRowAndXTheCount) {
  const struct {
    int a, b;  // the two dice
    int party;
    double x;
    const char* name;
    double count;
    const char* picture;
  } cases[] = {
      {4, 3, 3, 0.0, "Goblin", 3, "Goblin"},
      {4, 3, 3, 0.999, "Goblin", 8, "Goblin"},
      {5, 4, 3, 0.0, "Ugh", 4, "Ugh"},
      {5, 4, 3, 0.999, "Ugh", 6, "Ugh"},
      {1, 3, 1, 0.999, "Cloaker", 1, "Cloaker"},
      {2, 3, 3, 0.0, "Thief", 2, "Thief"},
      {2, 3, 3, 0.999, "Thief", 3, "Thief"},
      {1, 1, 4, 0.5, "Death Knight", 3, "DeathKnight"},
      {8, 9, 2, 0.0, "Borck Witch", 1, "BorckWitch"},
      {7, 9, 2, 0.0, "Ettin", 2, "TwoHead"},
  };
  // The party is reset every case, so a size from an earlier case never leaks into the next count.
  for (const auto& c : cases) {
    Party(c.party);
    services.random.QueueRoll(c.a, 8);
    services.random.QueueRoll(c.b, 9);
    services.random.Queue(c.x);
    // The returned value is the picture, which can differ from the group name: the Ettin uses
    // TwoHead.
    EXPECT_EQ(GenerateMonsterGroup(g), QString(c.picture));
    EXPECT_EQ(g.MonsterGroupName, QString(c.name));
    EXPECT_EQ(g.MonsterCount, c.count) << c.name << " x " << c.x;
    // A fresh group starts with its hit points at their maximum.
    EXPECT_EQ(g.MonsterGroupHP, g.MonsterMaxHP);
  }
  // Each generation records exactly one seed, 36000 / 3, and no others.
  EXPECT_EQ(services.random.Seeds(), std::vector<double>(std::size(cases), 12000));
}

TEST_F(OpponentsTest, EveryRowMultipliesHitAndSpellPointsByTheCount) {
  Party(4);
  for (const RandomMonsterRow& row : RandomMonsterTable) {
    // The middle draw 0.5 gives each row a count above its minimum for a party of four, so the
    // multiplications are actually tested.
    QueueRow(row.key, 0.5);
    GenerateMonsterGroup(g);
    EXPECT_EQ(g.MonsterGroupName, QString(row.name));
    EXPECT_EQ(g.MonsterMaxHP, g.MonsterCount * row.hpEach) << row.name;
    EXPECT_EQ(g.MonsterSpellPoints, g.MonsterCount * row.spEach) << row.name;
    EXPECT_EQ(g.MonsterStrength, row.strength);
    EXPECT_EQ(g.MonsterDefense, row.defense);
    EXPECT_EQ(g.MonsterSpellType, row.caster);
  }
  // With all three draws at zero, both dice show their lowest face, for a sum of 2, which is the
  // Death Knight row. MonstersStanding is preset to 99 to show the generator leaves it alone.
  g.MonstersStanding = 99;
  services.random.Queue({0.0, 0.0, 0.0});
  GenerateMonsterGroup(g);
  EXPECT_EQ(g.MonstersStanding, 99);  // left to the panel
  EXPECT_EQ(g.MonsterGroupName, "Death Knight");
}

// Every row as the design gives it, for a party of one with X = 0: the
// count's constant part, and the statistics of the group it makes.
TEST_F(OpponentsTest, EveryRowHasItsOwnStatistics) {
  // Count is the group size for a party of one with a count draw of 0. The hit and spell points
  // are per monster, so the totals are count times each.
  const struct {
    int key;
    const char* name;
    int count, hpEach, strength, defense, spEach, caster;
    const char* picture;
  } rows[] = {
      {2, "Death Knight", 1, 30, 15, 15, 5, 2, "DeathKnight"},
      {3, "Evil Priest", 3, 15, 5, 5, 5, 2, "EvilPriest"},
      {4, "Cloaker", 1, 20, 8, 10, 3, 1, "Cloaker"},
      {5, "Thief", 2, 17, 6, 10, 0, 0, "Thief"},
      {6, "Mercenary", 2, 12, 10, 9, 0, 0, "Mercenary"},
      {7, "Goblin", 1, 5, 4, 5, 0, 0, "Goblin"},
      {8, "Moblin", 1, 8, 5, 6, 0, 0, "Moblin"},
      {9, "Ugh", 2, 10, 3, 5, 0, 0, "Ugh"},
      {10, "Mutar", 2, 13, 8, 7, 4, 3, "Mutar"},
      {11, "Borck Warrior", 2, 15, 11, 5, 0, 0, "Borck"},
      {12, "Borck Shaman", 2, 12, 9, 7, 5, 2, "BorckShaman"},
      {13, "Ninja", 1, 18, 7, 10, 0, 0, "Ninja"},
      {14, "Imposter Knight", 2, 20, 10, 12, 2, 2, "ImposterKnight"},
      {15, "Dark Sprite", 4, 7, 6, 6, 3, 1, "DarkSprite"},
      {16, "Ettin", 2, 15, 12, 5, 0, 0, "TwoHead"},
      {17, "Borck Witch", 1, 15, 8, 8, 10, 1, "BorckWitch"},
  };
  Party(1);
  for (const auto& row : rows) {
    QueueRow(row.key, 0.0);
    EXPECT_EQ(GenerateMonsterGroup(g), QString(row.picture)) << row.key;
    EXPECT_EQ(g.MonsterGroupName, QString(row.name)) << row.key;
    EXPECT_EQ(g.MonsterCount, row.count) << row.name;
    EXPECT_EQ(g.MonsterMaxHP, row.count * row.hpEach) << row.name;
    EXPECT_EQ(g.MonsterGroupHP, row.count * row.hpEach) << row.name;
    EXPECT_EQ(g.MonsterSpellPoints, row.count * row.spEach) << row.name;
    EXPECT_EQ(g.MonsterStrength, row.strength) << row.name;
    EXPECT_EQ(g.MonsterDefense, row.defense) << row.name;
    EXPECT_EQ(g.MonsterSpellType, row.caster) << row.name;
  }
}

// Practice opponents come from a fixed chooser index rather than the dice. The Minotaur's count is
// half the party rounded down, but at least one: one for a party of one, two for a party of five.
TEST_F(OpponentsTest, PracticeOpponentsFromTheChooserTable) {
  Party(1);
  FillMockOpponent(g, 2);
  EXPECT_EQ(g.MonsterGroupName, "Minotaur");
  EXPECT_EQ(g.MonsterCount, 1);  // Int(1 / 2) is 0
  Party(5);
  EXPECT_EQ(FillMockOpponent(g, 2), "MINOTAUR");
  EXPECT_EQ(g.MonsterCount, 2);
  EXPECT_EQ(g.MonsterMaxHP, 32);

  qmtest::SetParty(g, {{7, 0, 10, "A", 10, 10, 20, 20, 3, 0},
                       {7, 0, 10, "B", 10, 10, 25, 25, 3, 0},
                       {7, 0, 10, "C", 10, 10, 31, 31, 3, 0}});
  // With three members the count is 3, the party size.
  EXPECT_EQ(FillMockOpponent(g, 5), "SomeGuy");
  EXPECT_EQ(g.MonsterCount, 3);
  EXPECT_EQ(g.MonsterMaxHP, 75);
  EXPECT_EQ(g.MonsterSpellPoints, 15);

  EXPECT_EQ(FillMockOpponent(g, 4), "HUMANMALE");
  EXPECT_EQ(g.MonsterGroupName, "Human Mage");
  EXPECT_EQ(g.MonsterMaxHP, 27);
  EXPECT_EQ(g.MonsterSpellPoints, 24);
  EXPECT_EQ(g.MonsterSpellType, 1);

  EXPECT_EQ(FillMockOpponent(g, 6), "Trainer");
  EXPECT_EQ(g.MonsterGroupName, "~The Trainer");
  EXPECT_EQ(g.MonsterMaxHP, 44);
  EXPECT_EQ(g.MonsterGroupHP, 44);
  EXPECT_EQ(g.MonsterSpellPoints, 6);
  EXPECT_EQ(g.MonsterSpellType, 2);
  EXPECT_EQ(g.MonsterStrength, 10);
  EXPECT_EQ(g.MonsterDefense, 8);
  // Indices 2, 4, 5 and 6 consume no random draws.
  EXPECT_EQ(services.random.Remaining(), 0u);  // none of these draws

  // Index 0 uses the running generator. Its count is P + Int(6X): 3 + Int(5.994) = 8. Unlike
  // GenerateMonsterGroup, this path records no reseed.
  services.random.Queue(0.999);
  FillMockOpponent(g, 0);
  EXPECT_EQ(g.MonsterCount, 3 + 5);  // P + Int(6 X), from the running generator
  EXPECT_TRUE(services.random.Seeds().empty());
}

}  // namespace
