// The spell menu over the battle screen, and the battle screen's "Cast"
// and "Special Power" buttons that lead to the spells and the powers.
#pragma once

#include <QString>

#include "state/screen_names.h"
#include "ui/screen.h"

namespace ui {
class CommandButton;
}  // namespace ui

namespace qm {

class BattleScreen;

using screen::kSpellMenu;

// The ten spells of the caster's school (CurClass); spell N is offered
// while the caster has more than N - 1 points. The battle screen takes no
// input while the menu is open.
class SpellMenu : public ui::Screen {
 public:
  SpellMenu();
  void OnLoad() override;

 private:
  void CastSpellNumber(int n);
  void Cancel();
  ui::CommandButton* spells_[10];
};

// The "Cast" button: the refusals, the school, then the spell menu.
void CastButtonClicked(BattleScreen& battle);
// The "Special Power" button: the power, then the next member's turn.
void SpecialButtonClicked(BattleScreen& battle);

}  // namespace qm
