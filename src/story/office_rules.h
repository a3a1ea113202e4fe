// The War Blade office's rules: its four fights, the clerk's answers about
// customer service, and Reznick's thanks after the explosion.
#pragma once

#include <QString>

#include "combat/fight_data.h"
#include "state/game_state.h"

namespace qm {

// The fights of the office's chain.
extern const FightId kOfficeFights[4];

// The fight for StoryEvent code (22, 23, 24 or 26) against g's party, ready
// for StartBattle; nothing for any other code.
std::optional<BattleStart> OfficeFightStart(const GameState& g, double code);

// The clerk's answer about customer service: the generator reseeded from the
// clock halved, then one of four answers at random.
QString CustomerServiceAnswer();

// Reznick's thanks after the explosion, with a fresh pick of the member who
// speaks (a member drawn who is down leaves the earlier name; with none
// named in this run yet, member 1 speaks). Words by party size.
QString ReznickThanks(GameState& g);

}  // namespace qm
