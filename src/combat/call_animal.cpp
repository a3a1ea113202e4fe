/*
 * Holds the table of animals that can be called, and turns a row into a damage roll and its
 * message.
 */
#include "combat/call_animal.h"

#include <algorithm>
#include <cmath>

#include "state/number_text.h"
#include "ui/services.h"

namespace qm {

const CallAnimalRow CallAnimalTable[kCallAnimalRows] = {
    {"goat", 5, 5},
    {"crazed raven", 5, 2},
    {"wild dog", 5, 6},
    {"snake", 5, 7},
    {"pack of rats", 5, 10},
    {"falcon", 5, 15},
    {"swarm of wasps", 5, 20},
    {"huge panther", 6, 25},
    {"psychotic mountain lion", 10, 30},
    {"large bear", 8, 40},
    {"razor-backed boar", 10, 50},
};

const CallAnimalRow& CallAnimalAt(int index) {
  // Out-of-range indexes are clamped: 0 or less calls the goat, and 12 or more calls the
  // razor-backed boar.
  return CallAnimalTable[std::clamp(index, 1, kCallAnimalRows) - 1];
}

double DrawAnimalDamage(const CallAnimalRow& row) {
  // The draw is floored and added to the base. For Rnd in [0, 1), the goat (base 5, range 5) deals
  // 5 to 9.
  return row.base + std::floor(row.range * ui::Rnd());
}

QString CallAnimalText(const CallAnimalRow& row, double damage) {
  return QStringLiteral("You summon a ") + row.animal + ", which inflicts " + NumberText(damage) +
         " points of damage.";
}

}  // namespace qm
