// Golconda's Keep, free of any window: the fight with Golconda himself.
#pragma once

#include "combat/battle_start.h"

namespace qm {

// Golconda in the harp room.
BattleStart GolcondaFight();

}  // namespace qm
