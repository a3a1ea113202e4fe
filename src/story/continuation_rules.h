// What follows a won story fight, as rules: the chained waves (the wizard
// after Harkus, the dam's three waves after the first), the Cleric's heal
// between the dam's waves and the dagger thrown when the slaves stay caged.
#pragma once

#include <QString>

#include "combat/fight_data.h"
#include "state/game_state.h"

namespace qm {

// A chained fight: after a win with StoryEvent after, the next fight starts.
struct StoryWaveRow {
  int after;
  FightId next;
};
extern const StoryWaveRow StoryWaveTable[4];

// The scripted fight that follows a win with StoryEvent code, if one does.
const StoryWaveRow* WaveAfter(double code);

// Between the dam's second and third waves: with a Cleric (class 3) in any
// of the six slots, every slot with MaxHP above 0 and HP at most MaxHP - 4
// gains 4 HP (the fallen too). Returns whether a Cleric healed.
bool ClericHeal(GameState& g);

// The dagger thrown from behind: reseeds from the clock, draws a member 1 to
// PartySize and, when that member stands, names it in RandomMemberName and
// takes 3 HP. Returns true when the whole party is down after it.
bool ThrowDagger(GameState& g);

}  // namespace qm
