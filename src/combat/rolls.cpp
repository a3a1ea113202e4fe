#include "combat/rolls.h"

#include <algorithm>
#include <cmath>

#include "state/number_text.h"
#include "ui/services.h"

namespace qm {

double Draw(double n) {
  return std::floor(n * ui::Rnd());
}

void Reseed(float divisor) {
  ui::Randomize(ui::SecondsSinceMidnight() / divisor);
}

QString Num(double v) {
  // Nearly every number of a fight is whole; under 10^15 it is written as
  // its digits alone, which the integer conversion does far faster.
  if (std::fabs(v) < 1e15 && v == std::floor(v)) return QString::number(static_cast<qint64>(v));
  return NumberText(v);
}

double MonsterOwnBlow(const GameState& g) {
  return std::floor(g.MonsterDefense / 2 + 2 * g.MonsterStrength / 3);
}

void LowerDefence(GameState& g) {
  g.MonsterDefense = std::max(g.MonsterDefense - 1, kDefenceFloor);
}

}  // namespace qm
