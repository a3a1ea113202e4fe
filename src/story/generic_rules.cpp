#include "story/generic_rules.h"

#include <cmath>

#include "combat/battle_rules.h"
#include "state/story_codes.h"
#include "story/cave_rules.h"
#include "ui/services.h"

namespace qm {

const SceneFightRow KeepFightTable[2] = {
    {kStoryGateGuards, "Guard", 2, SceneFightRow::PerMember, 18, 0, 0, kCasterNone, 6, 5,
     "SomeGuy"},
    {kStoryKeepGoblins, "Golconda's Goblin", 3, SceneFightRow::PerMember, 6, 0, 0, kCasterNone, 5,
     4, "Goblin"},
};

const SceneFightRow CampFightTable[4] = {
    {kStoryNone, "Borck Guard", 1, SceneFightRow::PerMember, 12, 0, 0, kCasterNone, 10, 4, "Borck"},
    {kStoryNone, "Borck Shaman", 2, SceneFightRow::Drawn, 13, 0, 5, kCasterHealer, 8, 6,
     "BorckShaman"},
    {kStoryNone, "Borck Witch", 1, SceneFightRow::Fixed, 25, 10, 0, kCasterMage, 8, 8,
     "BorckWitch"},
    {kStoryNone, "~Tarmac", 1, SceneFightRow::Fixed, 45, 0, 0, kCasterNone, 12, 8, "Borck"},
};

BattleStart SceneFight(const GameState& g, const SceneFightRow& row) {
  double count = row.countBase;
  if (row.growth == SceneFightRow::PerMember) count += g.PartySize;
  if (row.growth == SceneFightRow::Drawn) count += std::floor(g.PartySize * ui::Rnd());
  BattleStart start;
  start.kind = kScriptedFight;
  start.storyEvent = row.storyEvent;
  start.group = MonsterGroupSpec{row.name,           count,
                                 count * row.hpEach, row.spellPoints + row.spellPerMonster * count,
                                 row.spellType,      row.strength,
                                 row.defense};
  start.picture = row.picture;
  return start;
}

void ShelterInCave(GameState& g) {
  cave::PlaceInCave(g, cave::kCaveEntrance);
  g.CaveRaining = 1;
}

}  // namespace qm
