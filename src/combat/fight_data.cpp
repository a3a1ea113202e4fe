#include "combat/fight_data.h"

namespace qm {

void SetMonsterGroup(GameState& g, const MonsterGroupSpec& group) {
  g.MonsterGroupName = group.name;
  g.MonsterCount = group.count;
  g.MonsterMaxHP = group.maxHP;
  g.MonsterGroupHP = group.maxHP;
  g.MonsterSpellPoints = group.spellPoints;
  g.MonsterSpellType = group.spellType;
  g.MonsterStrength = group.strength;
  g.MonsterDefense = group.defense;
}

}  // namespace qm
