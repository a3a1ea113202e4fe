// What a fight is made of, before any screen: the monster group a starter
// names, how many monsters it has, and every scripted fight of the game as a
// row. StartBattle (battle_start.h) opens the battle screen with it.
#pragma once

#include <QString>
#include <optional>

#include "state/game_state.h"

namespace qm {

struct MonsterGroupSpec {
  QString name;
  double count = 0, maxHP = 0, spellPoints = 0, spellType = 0, strength = 0, defense = 0;
};

struct BattleStart {
  double kind = 0;  // BattleKind: 0 random, 1 mock, 2 scripted
  double storyEvent =
      0;  // StoryEvent for kind 2 (0 for random / fixed maze fights); kind 1 leaves it
  std::optional<MonsterGroupSpec> group;  // filled for kinds 1 and 2
  QString picture;                        // MonPics/CharPics picture name; empty for random
};

// Puts the group into the game: its name, count, hit points (the group's
// MonsterGroupHP starts at maxHP), spell points and kind, strength and
// defence. How many stand is left to the monster panel.
void SetMonsterGroup(GameState& g, const MonsterGroupSpec& group);

// How a group counts its monsters from P = PartySize and a fresh random X:
// base + (plusParty ? P : 0) + Int(scale x (scaleByParty ? P : 1) x X). A
// rule with scale 0 draws no X.
struct MonsterCountRule {
  double base;
  bool plusParty;
  double scale;
  bool scaleByParty;
};
double CountMonsters(const MonsterCountRule& rule, double partySize);

// The counts of the scripted fights (N is PartySize, X one draw of the
// running generator, never reseeded here).
constexpr MonsterCountRule FixedCount(double n) {  // n
  return {n, false, 0, false};
}
constexpr MonsterCountRule PerMember(double n) {  // N + n
  return {n, true, 0, false};
}
constexpr MonsterCountRule DrawnCount(double n) {  // n + Int(N x X)
  return {n, false, 1, true};
}
constexpr MonsterCountRule PartyPlusDraw(double sides) {  // N + Int(sides x X)
  return {0, true, sides, false};
}
constexpr MonsterCountRule PartyPlusPartyDraw() {  // N + Int(N x X)
  return {0, true, 1, true};
}

// Every scripted fight of the game (BattleKind 2).
enum class FightId {
  Ogre,
  RedKnights,
  RedKnights2,
  RedMage,
  Mercenaries,
  WellGoblins,
  BorckTrip,
  Ugh,
  KeepGuards,
  KeepGoblins,
  Golconda,
  Harkus,
  Zalbor,
  DamMoblins,
  DamEliteGoblins,
  DamGrandMoblins,
  DamCommander,
  OfficeBorcks,
  OfficeCloakers,
  OfficeSedrick,
  OfficeEliteBorcks,
  Kaizar,
  SlynndarStoneSmashed,
  SlynndarStoneIntact,
  CampGuards,
  CampShamans,
  CampWitch,
  CampTarmac,
  MazeGoblins,
  MazeMoblins,
  DemonKnights1,
  DemonKnights2,
  DemonKnights3,
};

// A scripted fight as a row: the StoryEvent it sets, the group's name, its
// count, hit points and spell points each (x count), caster kind, strength,
// defence and picture. A row with a party share has Int(hpEach + share x S)
// hit points in all, S the MaxHP of members 1 to 5 (the Ogre).
struct FightRow {
  FightId fight;
  int storyEvent;
  const char* name;
  MonsterCountRule count;
  double hpEach;
  double spellPointsEach;
  double caster;
  double strength;
  double defense;
  const char* picture;
  double partyShare = 0;
};
extern const FightRow kFightTable[33];

const FightRow& FightRowOf(FightId fight);

// The battle start of a row for the party as it stands: BattleKind 2, the
// row's StoryEvent, the group (drawing X when the count draws) and picture.
BattleStart FightStart(const FightRow& row, const GameState& g);
BattleStart FightStart(FightId fight, const GameState& g);

}  // namespace qm
