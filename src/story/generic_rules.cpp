/*
 * Holds the fight tables the generic screen indexes by scene and camp step, plus the rain shelter
 * that places the party at the cave entrance.
 */
#include "story/generic_rules.h"

#include <cmath>

#include "combat/battle_rules.h"
#include "state/story_codes.h"
#include "story/cave_rules.h"
#include "ui/services.h"

namespace qm {

const FightId KeepFightTable[2] = {FightId::KeepGuards, FightId::KeepGoblins};

const FightId CampFightTable[4] = {
    FightId::CampGuards,
    FightId::CampShamans,
    FightId::CampWitch,
    FightId::CampTarmac,
};

void ShelterInCave(GameState& g) {
  cave::PlaceInCave(g, cave::kCaveEntrance);
  g.CaveRaining = 1;
}

}  // namespace qm
