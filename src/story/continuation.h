// What a won story fight leads to, by StoryEvent: in place of the ordinary
// victory (the cave's rain, Kaizar, Slynndar), or after the reward screen's
// "Continue" (the next scene, the next question or the next wave). The
// game's set-up adds these rows to the victory outcomes.
#pragma once

#include "combat/victory.h"

namespace qm {

extern const VictoryOutcome kStoryVictoryOutcomes[19];

}  // namespace qm
