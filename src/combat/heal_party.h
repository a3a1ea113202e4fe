// The one heal-all rule of the game, shared by the healing spells, the
// telekinetic power and the Healing Scroll.
#pragma once

#include "state/game_state.h"

namespace qm {

// Every slot 1 to 6 in order: a slot with 0 hit points or more gains
// amount (so a member fallen at exactly 0 stands again), then no slot stays
// above its MaxHP. A slot below 0 keeps its hit points; an empty slot
// (MaxHP 0) stays at 0. No sound: the caller plays its own.
void HealParty(GameState& g, double amount);

}  // namespace qm
