// The generic story screen's scenes as rules: the fights it starts (the
// gate and the ambush at Golconda's Keep, the four fights of the Borck
// camp) and the fields the rain and the camp's end set.
#pragma once

#include "combat/battle_start.h"
#include "state/game_state.h"

namespace qm {

// A story fight of the generic scenes. The count is countBase plus
// PartySize for a group that grows with the party, plus Int(PartySize x Rnd)
// for a drawn one (the shamans); MonsterMaxHP is count x hpEach, and the
// spell points are spellPoints + spellPerMonster x count.
struct SceneFightRow {
  double storyEvent;
  const char* name;
  double countBase;
  enum Growth { Fixed, PerMember, Drawn } growth;
  double hpEach;
  double spellPoints;
  double spellPerMonster;
  double spellType;
  double strength;
  double defense;
  const char* picture;
};

// The keep's gate guards (scene 2) and goblins (scene 3).
extern const SceneFightRow KeepFightTable[2];
// The Borck camp in order: guards, shamans, the witch, Tarmac.
extern const SceneFightRow CampFightTable[4];

// The battle start of a row for the party as it stands (draws Rnd for the
// shamans' count, without reseeding).
BattleStart SceneFight(const GameState& g, const SceneFightRow& row);

// Shut out in the rain: the cave's entrance, facing north, raining.
void ShelterInCave(GameState& g);

}  // namespace qm
