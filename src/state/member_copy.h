// One pair of functions that copies a party slot into the working copy and
// back. Every place that serves one member through the working copy (the
// battle turns, the roster, the pre-made characters, the start points, the
// pickers) goes through them.
#pragma once

#include "state/game_state.h"

namespace qm {

// Which fields travel between a slot and the working copy.
enum class MemberFields {
  // Every field the working copy has: race, sex, class, name, the four
  // statistics, MaxHP, HP, armour, weapon, special uses, spell points, spare
  // and the pack.
  All,
  // The acting member in battle: as All but without the name, the armour and
  // the pack (the name goes to the battle panel only).
  Battle,
};

// Copies slot k into the working copy; CurrentMember is left alone.
void CopyMemberToCurrent(GameState& g, int slot, MemberFields fields = MemberFields::All);
// Writes the working copy back into slot k.
void CopyCurrentToMember(GameState& g, int slot, MemberFields fields = MemberFields::All);

}  // namespace qm
