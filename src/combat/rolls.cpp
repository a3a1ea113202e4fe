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
  return NumberText(v);
}

double MonsterOwnBlow(const GameState& g) {
  return std::floor(g.MonsterDefense / 2 + 2 * g.MonsterStrength / 3);
}

void LowerDefence(GameState& g) {
  g.MonsterDefense = std::max(g.MonsterDefense - 1, kDefenceFloor);
}

}  // namespace qm
