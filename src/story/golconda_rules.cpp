/*
 * Builds Golconda's scripted battle: kind kScriptedFight, story code kStoryGolconda, his
 * MonsterGroupSpec and the Golconda picture.
 */
#include "story/golconda_rules.h"

#include "combat/battle_rules.h"
#include "state/story_codes.h"

namespace qm {

BattleStart GolcondaFight() {
  BattleStart start;
  start.kind = kScriptedFight;
  start.storyEvent = kStoryGolconda;
  start.group = MonsterGroupSpec{"~Golconda", 1, 35, 0, kCasterNone, 16, 8};
  start.picture = QStringLiteral("Golconda");
  return start;
}

}  // namespace qm
