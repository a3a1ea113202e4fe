/*
 * Turns fight descriptions into monster-group settings. FightStart looks up a fight's row, draws
 * the monster count from its rule, and derives the group's max HP and spell points. It packs
 * these, with the row's story event and picture, into a scripted-fight BattleStart.
 * SetMonsterGroup then copies such a group into the game state, starting it at full HP.
 */
#include "combat/fight_data.h"

#include <cmath>

#include "combat/battle_rules.h"
#include "state/story_codes.h"
#include "ui/services.h"

namespace qm {

void SetMonsterGroup(GameState& g, const MonsterGroupSpec& group) {
  g.MonsterGroupName = group.name;
  g.MonsterCount = group.count;
  g.MonsterMaxHP = group.maxHP;
  g.MonsterGroupHP = group.maxHP;
  g.MonsterSpellPoints = group.spellPoints;
  g.MonsterSpellType = group.spellType;
  g.MonsterStrength = group.strength;
  g.MonsterDefense = group.defense;
}

double CountMonsters(const MonsterCountRule& rule, double partySize) {
  // The base count, plus the party size when plusParty is set.
  double count = rule.base + (rule.plusParty ? partySize : 0);
  // A scale of 0 skips the draw, so ui::Rnd is not called at all.
  if (rule.scale != 0) {
    const double x = ui::Rnd();
    // The draw is scaled by the party size only when scaleByParty is set. For example, base 0 with
    // plusParty, scale 6 without party scaling, a party of 4 and Rnd 0.5 gives 4 + floor(3) = 7.
    count += std::floor(rule.scale * (rule.scaleByParty ? partySize : 1) * x);
  }
  return count;
}

// FightRowOf searches these rows by FightId, so their order does not affect lookup. The first row
// is still special, because it is the fallback for an id the table does not hold.
const FightRow kFightTable[33] = {
    // The world's: the town hall's beast, the Red Mage's castle, Sardonis's
    // shop, the well at Saletes and the guide's trip.
    {FightId::Ogre, kStoryOgre, "Ogre", FixedCount(1), 5, 0, kCasterNone, 16, 6, "Ogre", 0.75},
    {FightId::RedKnights, kStoryRedKnights, "Red Knights", FixedCount(4), 16, 0, kCasterNone, 10, 6,
     "RedKnight"},
    {FightId::RedKnights2, kStoryRedKnights2, "Red Knights", FixedCount(8), 16, 0, kCasterNone, 10,
     6, "RedKnight"},
    {FightId::RedMage, kStoryRedMage, "~The Red Mage", FixedCount(1), 44, 55, kCasterMage, 5, 8,
     "RedMage"},
    {FightId::Mercenaries, kStoryMercenaries, "Mercenary", FixedCount(3), 13, 0, kCasterNone, 8, 7,
     "Mercenary"},
    {FightId::WellGoblins, kStoryWellGoblins, "Goblin", PartyPlusDraw(6), 4, 0, kCasterNone, 4, 5,
     "Goblin"},
    {FightId::BorckTrip, kStoryNone, "Borck Warrior", PerMember(1), 14, 0, kCasterNone, 11, 5,
     "Borck"},
    // The story's: the cave, Golconda's Keep, Harkus and the dam, the office,
    // Kaizar, Slynndar and the Borck camp.
    {FightId::Ugh, kStoryUgh, "Ugh", PerMember(1), 10, 0, kCasterNone, 3, 5, "Ugh"},
    {FightId::KeepGuards, kStoryGateGuards, "Guard", PerMember(2), 18, 0, kCasterNone, 6, 5,
     "SomeGuy"},
    {FightId::KeepGoblins, kStoryKeepGoblins, "Golconda's Goblin", PerMember(3), 6, 0, kCasterNone,
     5, 4, "Goblin"},
    {FightId::Golconda, kStoryGolconda, "~Golconda", FixedCount(1), 35, 0, kCasterNone, 16, 8,
     "Golconda"},
    {FightId::Harkus, kStoryHarkusOrZalbor, "~Harkus IronArm", FixedCount(1), 150, 0, kCasterNone,
     30, 30, "Harkus"},
    {FightId::Zalbor, kStoryHarkusOrZalbor, "~Zalbor", FixedCount(1), 45, 100, kCasterMage, 50, 50,
     "Zalbor"},
    {FightId::DamMoblins, kStoryDamMoblins, "Moblin", PartyPlusDraw(6), 7, 0, kCasterNone, 5, 6,
     "Moblin"},
    {FightId::DamEliteGoblins, kStoryDamEliteGoblins, "Elite Goblin", FixedCount(4), 8, 0,
     kCasterNone, 7, 6, "Goblin"},
    {FightId::DamGrandMoblins, kStoryDamGrandMoblins, "Grand Moblin", FixedCount(2), 9, 0,
     kCasterNone, 8, 6, "Moblin"},
    {FightId::DamCommander, kStoryDamCommander, "Goblin Commander", FixedCount(1), 15, 0,
     kCasterNone, 8, 7, "Goblin"},
    {FightId::OfficeBorcks, kStoryOfficeBorcks, "Borck Warrior", PerMember(1), 14, 0, kCasterNone,
     11, 5, "Borck"},
    {FightId::OfficeCloakers, kStoryOfficeCloakers, "Minor Cloaker", FixedCount(3), 12, 3,
     kCasterMage, 4, 8, "Cloaker"},
    {FightId::OfficeSedrick, kStoryOfficeSedrick, "~Sir Sedrick", FixedCount(1), 46, 7,
     kCasterHealer, 17, 10, "DeathKnight"},
    {FightId::OfficeEliteBorcks, kStoryOfficeEliteBorcks, "Elite Borck", PerMember(2), 17, 0,
     kCasterNone, 12, 5, "Borck"},
    {FightId::Kaizar, kStoryKaizar, "~Kaizar", FixedCount(1), 200, 0, kCasterNone, 16, 14, "Borck"},
    {FightId::SlynndarStoneSmashed, kStorySlynndarStoneSmashed, kSlynndar, FixedCount(1), 200, 50,
     kCasterMage, 18, 18, "Slynndar"},
    {FightId::SlynndarStoneIntact, kStorySlynndarStoneIntact, kSlynndar, FixedCount(1), 200, 50,
     kCasterMage, 18, 18, "Slynndar"},
    {FightId::CampGuards, kStoryNone, "Borck Guard", PerMember(1), 12, 0, kCasterNone, 10, 4,
     "Borck"},
    {FightId::CampShamans, kStoryNone, "Borck Shaman", DrawnCount(2), 13, 5, kCasterHealer, 8, 6,
     "BorckShaman"},
    {FightId::CampWitch, kStoryNone, "Borck Witch", FixedCount(1), 25, 10, kCasterMage, 8, 8,
     "BorckWitch"},
    {FightId::CampTarmac, kStoryNone, "~Tarmac", FixedCount(1), 45, 0, kCasterNone, 12, 8, "Borck"},
    // The dungeon maze's fixed fights, by level.
    {FightId::MazeGoblins, kStoryNone, "Goblin", PartyPlusPartyDraw(), 4, 0, kCasterNone, 4, 5,
     "Goblin"},
    {FightId::MazeMoblins, kStoryNone, "Moblin", PartyPlusPartyDraw(), 7, 0, kCasterNone, 5, 6,
     "Moblin"},
    {FightId::DemonKnights1, kStoryNone, "Demon Knight", DrawnCount(2), 15, 5, kCasterHealer, 17,
     10, "DemonKnight"},
    {FightId::DemonKnights2, kStoryNone, "Demon Knight", DrawnCount(2), 16, 6, kCasterHealer, 18,
     10, "DemonKnight"},
    {FightId::DemonKnights3, kStoryNone, "Demon Knight", DrawnCount(2), 18, 7, kCasterHealer, 18,
     11, "DemonKnight"},
};

const FightRow& FightRowOf(FightId fight) {
  for (const FightRow& row : kFightTable) {
    if (row.fight == fight) return row;
  }
  // An id missing from the table gets the first row instead of failing.
  return kFightTable[0];
}

namespace {

// The MaxHP of members 1 to 5 (member 6's is not counted).
double FirstFiveMaxHP(const GameState& g) {
  double sum = 0;
  // The sum always covers slots 1 to 5 whatever PartySize is, so unused slots add whatever MaxHP
  // they hold.
  for (int k = 1; k <= 5; ++k) sum += g.Member(k).MaxHP;
  return sum;
}

}  // namespace

BattleStart FightStart(const FightRow& row, const GameState& g) {
  const double count = CountMonsters(row.count, g.PartySize);
  // With a positive party share, the group's HP is hpEach plus that share of the first five
  // members' MaxHP, floored, and it does not grow with the count. For example, hpEach 5, share
  // 0.75 and a MaxHP sum of 100 give floor(80) = 80. Otherwise it is count times hpEach, for
  // example 3 × 13 = 39.
  const double maxHP = row.partyShare > 0
                           ? std::floor(row.hpEach + row.partyShare * FirstFiveMaxHP(g))
                           : count * row.hpEach;
  BattleStart start;
  start.kind = kScriptedFight;
  start.storyEvent = row.storyEvent;
  // Spell points are always count times the per-monster value, even when HP uses the party share.
  start.group = MonsterGroupSpec{row.name,   count,        maxHP,      count * row.spellPointsEach,
                                 row.caster, row.strength, row.defense};
  start.picture = row.picture;
  return start;
}

BattleStart FightStart(FightId fight, const GameState& g) {
  return FightStart(FightRowOf(fight), g);
}

}  // namespace qm
