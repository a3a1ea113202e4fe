// The one heal-all rule of the spells, the powers and the Healing Scroll.
#pragma once

#include "state/game_state.h"

namespace qm {

// For every party slot 1 to 6 in order: a member whose HP is 0 or more gains
// amount, capped at MaxHP; a member below 0 keeps its hit points. A member at
// exactly 0, fallen in battle, stands again. Plays no sound.
void HealParty(GameState& g, double amount);

}  // namespace qm
