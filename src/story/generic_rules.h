// The generic story screen's scenes as rules: the fights it starts (the
// gate and the ambush at Golconda's Keep, the four fights of the Borck
// camp) and the fields the rain and the camp's end set.
#pragma once

#include "combat/fight_data.h"
#include "state/game_state.h"

namespace qm {

// The keep's gate guards (scene 2) and goblins (scene 3).
extern const FightId KeepFightTable[2];
// The Borck camp in order: guards, shamans, the witch, Tarmac.
extern const FightId CampFightTable[4];

// Shut out in the rain: the cave's entrance, facing north, raining.
void ShelterInCave(GameState& g);

}  // namespace qm
