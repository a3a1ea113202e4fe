// The monster group the spell and power tests fight.
#pragma once

#include <QString>

#include "combat/battle_rules.h"
#include "combat/fight_data.h"
#include "state/game_state.h"

namespace qmtest {

// A full group of count monsters, all standing.
inline void SetGroup(qm::GameState& g, const QString& name, double count, double maxHP,
                     double strength, double defense, double caster = qm::kCasterMage) {
  qm::SetMonsterGroup(g, {name, count, maxHP, g.MonsterSpellPoints, caster, strength, defense});
  g.MonstersStanding = count;
}

}  // namespace qmtest
