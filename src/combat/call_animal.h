// The animals a Ranger (or a Call Scroll) can call into a fight.
#pragma once

#include <QString>

namespace qm {

// One animal: its damage is base + Int(range x Rnd).
struct CallAnimalRow {
  const char* animal;
  double base;
  double range;
};
inline constexpr int kCallAnimalRows = 11;
extern const CallAnimalRow CallAnimalTable[kCallAnimalRows];

// Row index (1 to 11) of the table; an index past either end calls the
// nearest row (a charisma of 23 or more, read from a character file, can
// draw above 11).
const CallAnimalRow& CallAnimalAt(int index);

// The animal's blow: base + Int(range x Rnd).
double DrawAnimalDamage(const CallAnimalRow& row);

// "You summon a goat, which inflicts 7 points of damage."
QString CallAnimalText(const CallAnimalRow& row, double damage);

}  // namespace qm
