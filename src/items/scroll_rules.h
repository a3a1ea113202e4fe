// The scrolls read from the inventory. A battle scroll acts on the monster
// group or the party while a fight is on and tells the battle's report what
// happens, as a spell does: its one message (no scroll plays a sound), then
// a change of the group (the panel is refreshed, or the fight won). The
// Morph Scroll works anywhere and tells its message alone.
#pragma once

#include <QString>

#include "combat/battle_report.h"
#include "state/game_state.h"

namespace qm {

// The scroll a Mystery Scroll becomes in battle, by a roll of 1 to 100.
struct MysteryScrollRow {
  int lowest;
  int highest;
  double becomes;
};
extern const MysteryScrollRow kMysteryScrollTable[7];
double MysteryScrollResult(int roll);

// Reads the battle scroll of that code (Glitter, Healing, Storm, Charm,
// Hold or Call). shownName is the group's name as the battle panel shows it
// (the Hold Scroll's words). Any other code tells nothing and gives false.
bool ReadBattleScroll(GameState& g, double code, const QString& shownName, BattleReport& report);

// The Morph Scroll: the first Reptillian of the party (slots 1 to 6) becomes
// a Hyper Reptillian; with none, the scroll says so.
void ReadMorphScroll(GameState& g, BattleReport& report);

}  // namespace qm
