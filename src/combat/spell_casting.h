// Spell casting in battle, free of any window: the Cast button's refusals
// and school choice, the spell menu's values, and the common frame of a
// cast with its thirty effects.
#pragma once

#include <QString>
#include <functional>
#include <optional>

#include "combat/battle_report.h"
#include "state/game_state.h"

namespace qm {

// The Cast button's refusals (no points, "~Zalbor", "~Slynndar"): tells
// the message and returns true; the turn stays.
bool CastRefused(const GameState& g, BattleReport& report);

// A Yes/No question with the question icon; true for Yes.
using SchoolQuestion = std::function<bool(const QString& text, const QString& title)>;

// The caster's school: a Mage, Cleric or Ranger its own; any other class
// is asked for Mage, Cleric, then Ranger. nullopt: No to all three.
std::optional<double> ChooseSpellSchool(double cls, const SchoolQuestion& ask);

// The spell menu: "7 Magic Points remaining." and whether spell n is
// offered (the member has more than n - 1 points).
QString SpellMenuCaption(double spellPoints);
bool SpellOffered(double spellPoints, int n);

// Whether spell n of the school fails by itself against a named foe.
bool FailsAgainstNamedFoe(double school, int n);

// The common frame of spell n of the school held in CurClass: reseed, the
// success roll, the effect, the points spent and written back to slot
// CurrentMember, then GroupChanged (the refresh, which may win the fight).
// shownName is the battle screen's MonsterName caption. Handing the turn
// on is the caller's.
void CastSpell(GameState& g, int n, const QString& shownName, BattleReport& report);

}  // namespace qm
