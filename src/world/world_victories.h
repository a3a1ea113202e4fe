// What the world's scripted fights lead to when won: the Ogre's reward and
// the Red Mage's castle, whose waves follow one another without a reward.
// The game's set-up adds these rows to the victory outcomes.
#pragma once

#include "combat/victory.h"

namespace qm {

extern const VictoryOutcome kWorldVictoryOutcomes[4];

}  // namespace qm
