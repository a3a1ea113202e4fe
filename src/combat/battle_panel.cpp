/*
 * Works out what the battle panel shows from plain numbers and the game state, with no window
 * involved. The monster-half functions build on HitPointsEach, and StandingCount divides the
 * group's pooled hit points by it.
 */
#include "combat/battle_panel.h"

#include <cmath>

#include "state/codes.h"
#include "state/number_text.h"

namespace qm {

QString HitPointsCaption(double hp, double maxHP) {
  return NumberText(hp) + "/" + NumberText(maxHP);
}

// Example: with maxHP 24 and hp 7, 7 < 12 gives yellow, then 7 < 8 gives red. With hp 12, no test
// holds, so the previous colour stays.
std::uint32_t HitPointsColour(double hp, double maxHP, std::uint32_t previous) {
  std::uint32_t colour = previous;
  if (hp > maxHP / 2) colour = kHpGreen;
  if (hp < maxHP / 2) colour = kHpYellow;
  if (hp < maxHP / 3) colour = kHpRed;
  return colour;
}

ButtonLayout ButtonLayoutFor(double cls) {
  // Widths and left positions are in twips.
  if (ClassCastsSpells(cls)) return {true, 1335, 3840, 1335};
  return {false, 2055, 3120, 2055};
}

QString CombatantPortrait(double race, double sex, double cls, const QString& previous) {
  QString picture = previous;
  const QString byRace = RacePortrait(race, sex);
  if (!byRace.isEmpty()) picture = byRace;
  const QString byClass = ClassPortrait(cls);
  // A class portrait is set after the race one, so it wins when both match.
  if (!byClass.isEmpty()) picture = byClass;
  return picture;
}

double HitPointsEach(const GameState& g) {
  // Example: MonsterMaxHP 40 over MonsterCount 3 gives floor(13.33) = 13.
  return std::floor(g.MonsterMaxHP / g.MonsterCount);
}

double StandingCount(const GameState& g) {
  double each = HitPointsEach(g);
  if (!(each >= 1)) each = 1;  // also a count of 0 (each infinite or not a number)
  if (std::isinf(each)) each = 1;
  // Example: with a pool of 27 and 13 each, ceil(2.08) gives 3 standing.
  const double standing = std::ceil(g.MonsterGroupHP / each);
  if (g.MonsterGroupHP > 0 && standing < 1) return 1;
  return standing;
}

QString HitPointsEachCaption(const GameState& g) {
  return NumberText(HitPointsEach(g)) + " HP Each";
}

}  // namespace qm
