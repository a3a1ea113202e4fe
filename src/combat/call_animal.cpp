#include "combat/call_animal.h"

namespace qm {

const CallAnimalRow kCallAnimalTable[11] = {
    {1, "goat", 5, 5},
    {2, "crazed raven", 5, 2},
    {3, "wild dog", 5, 6},
    {4, "snake", 5, 7},
    {5, "pack of rats", 5, 10},
    {6, "falcon", 5, 15},
    {7, "swarm of wasps", 5, 20},
    {8, "huge panther", 6, 25},
    {9, "psychotic mountain lion", 10, 30},
    {10, "large bear", 8, 40},
    {11, "razor-backed boar", 10, 50},
};

const CallAnimalRow* CallAnimal(int index) {
  for (const CallAnimalRow& row : kCallAnimalTable) {
    if (row.index == index) return &row;
  }
  return nullptr;
}

}  // namespace qm
