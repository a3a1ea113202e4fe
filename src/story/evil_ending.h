// The evil endings: the party goes over to Slynndar the Defiler. Three
// places lead here: Doomsblade's offer taken in the War Blade office,
// Slynndar's offer taken in his antechamber, and begging him for forgiveness
// before his throne. Each ends the game through the exit splash; it is no
// defeat (GameOver stays as it is) and nothing is saved.
#pragma once

#include <QString>

#include "state/game_state.h"

namespace qm {

enum class EvilEnding {
  OfficePact,         // Doomsblade's offer in the War Blade office
  JoinInAntechamber,  // Slynndar's offer in his antechamber
  BegForgiveness,     // on the knees before Slynndar's throne
};

// The first box's title: "Evil " with the party size and ", Light Lancers 0".
QString EvilEndingTitle(const GameState& g);

// The two closing boxes: the initiation, titled as above, and "Evil Rules
// Supreme". Changes nothing.
void TellEvilEnding(const GameState& g, EvilEnding ending);

// The two boxes, then the exit splash, which ends the program. Callers close
// their own screens first and say their own words before (the begging's).
void PlayEvilEnding(EvilEnding ending);

}  // namespace qm
