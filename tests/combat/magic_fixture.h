// The monster group the spell and power tests fight.
#pragma once

#include <QString>

#include "combat/battle_rules.h"
#include "state/game_state.h"

namespace qmtest {

// A full group of count monsters, all standing.
inline void SetGroup(qm::GameState& g, const QString& name, double count, double maxHP,
                     double strength, double defense, double caster = qm::kCasterMage) {
  g.MonsterGroupName = name;
  g.MonsterCount = count;
  g.MonsterMaxHP = maxHP;
  g.MonsterGroupHP = maxHP;
  g.MonsterStrength = strength;
  g.MonsterDefense = defense;
  g.MonsterSpellType = caster;
  g.MonstersStanding = count;
}

}  // namespace qmtest
