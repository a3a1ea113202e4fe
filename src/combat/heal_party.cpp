/*
 * Raises every slot's hit points by one amount, clamped at each slot's MaxHP.
 */
#include "combat/heal_party.h"

namespace qm {

void HealParty(GameState& g, double amount) {
  for (int k = 1; k <= kPartySlots; ++k) {
    PartyMember& m = g.Member(k);
    if (m.HP >= 0) m.HP += amount;
    if (m.HP > m.MaxHP) m.HP = m.MaxHP;
  }
}

}  // namespace qm
