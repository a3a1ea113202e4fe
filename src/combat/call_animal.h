// The animals a Call Animal power or a Call Scroll summons.
#pragma once

namespace qm {

// One animal: its damage is base + Int(range x Rnd).
struct CallAnimalRow {
  int index;
  const char* animal;
  int base;
  int range;
};

extern const CallAnimalRow kCallAnimalTable[11];

// The row of index 1 to 11, or nullptr for any other index.
const CallAnimalRow* CallAnimal(int index);

}  // namespace qm
