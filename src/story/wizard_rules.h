// The wizard's test as rules: judging the party's answer to the voice in
// the cave, and where the party stands when it is sent back into the cave.
#pragma once

#include "state/game_state.h"

namespace qm {

// The answers of "Inside the Cave", top to bottom.
enum class ZalborAnswer { GloryandGold, AidandProtect, PillageandPlunder, Fate, Psycho };

// What the voice's judgement leads to.
enum class Judgement {
  Stay,    // the question stays open
  Return,  // back into the cave; WizardQuest holds the verdict
  Defeat,  // the game is over (GameOver 1)
};

// Says the voice's answer (and, for AidandProtect, asks "The Test") and
// sets WizardQuest (1 or 99) or GameOver.
Judgement JudgeZalborAnswer(GameState& g, ZalborAnswer answer);

// Back in the cave where the party stood: at the wizard's door (1, 7),
// facing east, out of the rain.
void ReturnToTheDoor(GameState& g);

}  // namespace qm
