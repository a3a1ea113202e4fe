// What the two halves of the battle panel show, free of any window: the
// member half (class, weapon, hit points and their colour, the buttons'
// layout, the portrait) and the monster half (name, count, hit points).
#pragma once

#include <QString>
#include <cstdint>

#include "state/game_state.h"
#include "ui/colours.h"

namespace qm {

// The hit-point colours, blue-green-red.
inline constexpr std::uint32_t kHpGreen = ui::kGreen;
inline constexpr std::uint32_t kHpYellow = ui::kYellow;
inline constexpr std::uint32_t kHpRed = ui::kRed;

// "17/25": hit points and their maximum run together.
QString HitPointsCaption(double hp, double maxHP);

// Three tests in order, each on its own: green above half, yellow below
// half, red below a third; exactly half keeps the previous colour.
std::uint32_t HitPointsColour(double hp, double maxHP, std::uint32_t previous);

// The member half's buttons: spell casters show Cast between a narrow
// Attack and Flee; the others have a wide Attack and Flee and no Cast.
struct ButtonLayout {
  bool castShown;
  int attackWidthTw;
  int fleeLeftTw;
  int fleeWidthTw;
};
ButtonLayout ButtonLayoutFor(double cls);

// The acting member's portrait: by race and sex, then by class (the three
// pre-made classes); no match keeps previous.
QString CombatantPortrait(double race, double sex, double cls, const QString& previous);

// Hit points of one monster: Int(MonsterMaxHP / MonsterCount).
double HitPointsEach(const GameState& g);
// Monsters standing: the pool over one monster's hit points rounded up (one
// monster's hit points below 1 count as 1), at least 1 while the pool is
// above 0.
double StandingCount(const GameState& g);
// "13 HP Each".
QString HitPointsEachCaption(const GameState& g);

}  // namespace qm
