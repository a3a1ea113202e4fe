/*
 * Fills the monster group for a random encounter or a practice fight from two constant tables.
 * GenerateMonsterGroup reseeds, adds two dice to get a RandomMonsterTable key and sizes the group
 * with CountMonsters. FillMockOpponent picks a MockOpponentTable row by index and sizes it by that
 * row's count kind and hit-point kind. Both pass the result to SetMonsterGroup and return the
 * row's picture name, leaving MonstersStanding to the caller.
 */
#include "combat/opponents.h"

#include <cmath>

#include "combat/rolls.h"
#include "ui/services.h"

namespace qm {

// Keyed 2 to 17 by the dice sum, one row per key; hit and spell points are per monster and are
// multiplied by the count. Example: the Goblin row with a party of 4 and X = 0.5 gives 4 + Int(6 x
// 0.5) = 7 goblins with 35 hit points.
const RandomMonsterRow RandomMonsterTable[16] = {
    {2, "Death Knight", {1, false, 1, true}, 30, 15, 15, 5, 2, "DeathKnight"},
    {3, "Evil Priest", {3, false, 1, true}, 15, 5, 5, 5, 2, "EvilPriest"},
    {4, "Cloaker", {1, false, 0.6, true}, 20, 8, 10, 3, 1, "Cloaker"},
    {5, "Thief", {2, false, 0.5, true}, 17, 6, 10, 0, 0, "Thief"},
    {6, "Mercenary", {2, false, 1, true}, 12, 10, 9, 0, 0, "Mercenary"},
    {7, "Goblin", {0, true, 6, false}, 5, 4, 5, 0, 0, "Goblin"},
    {8, "Moblin", {0, true, 1, true}, 8, 5, 6, 0, 0, "Moblin"},
    {9, "Ugh", {1, true, 1, true}, 10, 3, 5, 0, 0, "Ugh"},
    {10, "Mutar", {2, false, 1, true}, 13, 8, 7, 4, 3, "Mutar"},
    {11, "Borck Warrior", {2, false, 1, true}, 15, 11, 5, 0, 0, "Borck"},
    {12, "Borck Shaman", {2, false, 1, true}, 12, 9, 7, 5, 2, "BorckShaman"},
    {13, "Ninja", {1, false, 1, true}, 18, 7, 10, 0, 0, "Ninja"},
    {14, "Imposter Knight", {2, false, 1, true}, 20, 10, 12, 2, 2, "ImposterKnight"},
    {15, "Dark Sprite", {4, false, 1, true}, 7, 6, 6, 3, 1, "DarkSprite"},
    {16, "Ettin", {2, false, 1, true}, 15, 12, 5, 0, 0, "TwoHead"},
    {17, "Borck Witch", {1, false, 1, true}, 15, 8, 8, 10, 1, "BorckWitch"},
};

// Rows in the chooser's order, selected by the index given to FillMockOpponent. The count rule is
// read only for MockCount::Formula rows, and the Fighters row's hp of 0 is not used because its
// hit points come from the party average.
const MockOpponentRow MockOpponentTable[7] = {
    {"Goblins",
     "Goblins",
     "Goblin",
     MockCount::Formula,
     {0, true, 6, false},
     MockHitPoints::Each,
     5,
     4,
     5,
     0,
     0,
     "Goblin"},
    {"Moblins",
     "Moblins",
     "Moblin",
     MockCount::Formula,
     {0, true, 1, true},
     MockHitPoints::Each,
     8,
     5,
     6,
     0,
     0,
     "Moblin"},
    {"Minotaurs",
     "Minotaurs",
     "Minotaur",
     MockCount::HalfParty,
     {},
     MockHitPoints::Each,
     16,
     11,
     6,
     0,
     0,
     "MINOTAUR"},
    {"Ninjas",
     "Ninjas",
     "Ninja",
     MockCount::Formula,
     {1, false, 1, true},
     MockHitPoints::Each,
     18,
     7,
     10,
     0,
     0,
     "Ninja"},
    {"Mages",
     "Mages",
     "Human Mage",
     MockCount::Party,
     {},
     MockHitPoints::Each,
     9,
     4,
     4,
     8,
     1,
     "HUMANMALE"},
    {"Fighters",
     "Fighters",
     "Fighter",
     MockCount::Party,
     {},
     MockHitPoints::PartyAverage,
     0,
     6,
     6,
     5,
     0,
     "SomeGuy"},
    {"Trainer",
     "The Trainer",
     "~The Trainer",
     MockCount::One,
     {},
     MockHitPoints::Total,
     44,
     10,
     8,
     6,
     2,
     "Trainer"},
};

namespace {

const RandomMonsterRow& RowForKey(int key) {
  for (const RandomMonsterRow& row : RandomMonsterTable) {
    if (row.key == key) return row;
  }
  // A key outside the table falls back to the first row.
  return RandomMonsterTable[0];
}

// The party's average maximum hit points, the six slots summed.
double PartyAverageMaxHP(const GameState& g) {
  // An empty party gives 0 instead of dividing by zero.
  if (g.PartySize < 1) return 0;
  double sum = 0;
  for (int k = 1; k <= kPartySlots; ++k) sum += g.Member(k).MaxHP;
  return std::floor(sum / g.PartySize);
}

}  // namespace

QString GenerateMonsterGroup(GameState& g) {
  Reseed(3.0f);
  const int a = ui::Roll(8);
  const int b = ui::Roll(9);
  const RandomMonsterRow& row = RowForKey(a + b);
  const double count = CountMonsters(row.count, g.PartySize);
  SetMonsterGroup(g, {row.name, count, count * row.hpEach, count * row.spEach, row.caster,
                      row.strength, row.defense});
  return row.picture;
}

QString FillMockOpponent(GameState& g, int index) {
  const MockOpponentRow& row = MockOpponentTable[index >= 0 && index < 7 ? index : 0];
  const double p = g.PartySize;
  double count = 1;
  switch (row.countKind) {
    case MockCount::Formula:
      count = CountMonsters(row.count, p);
      break;
    case MockCount::HalfParty:
      // A party of 3 gives 1 monster and a party of 5 gives 2; an empty party still faces one.
      count = std::max(1.0, std::floor(p / 2));
      break;
    case MockCount::Party:
      count = p;
      break;
    case MockCount::One:
      count = 1;
      break;
  }
  double maxHP = count * row.hp;
  double sp = count * row.sp;
  if (row.hpKind == MockHitPoints::PartyAverage) maxHP = count * PartyAverageMaxHP(g);
  // Total rows ignore the count: hp and sp are the whole group's, as for the single Trainer.
  if (row.hpKind == MockHitPoints::Total) {
    maxHP = row.hp;
    sp = row.sp;
  }
  SetMonsterGroup(g, {row.name, count, maxHP, sp, row.caster, row.strength, row.defense});
  return row.picture;
}

}  // namespace qm
