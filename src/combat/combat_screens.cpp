// Registers the screens of the battles.
#include "combat/combat_screens.h"

#include <memory>

#include "combat/battle_screen.h"
#include "combat/spell_menu.h"
#include "combat/victory.h"
#include "state/screen_names.h"
#include "ui/screen_manager.h"

namespace qm {

void RegisterCombatScreens() {
  ui::ScreenManager& screens = ui::Screens();
  screens.Register(kBattleScreen, [] { return std::make_unique<BattleScreen>(); });
  screens.Register(kRewardScreen, [] { return std::make_unique<RewardScreen>(); });
  screens.Register(kSpellMenu, [] { return std::make_unique<SpellMenu>(); });
  screens.Register(screen::kChooseOpponent, [] { return std::make_unique<ChooseOpponent>(); });
  // The chooser holds the training hall it is opened over (no leaving under
  // a pending practice fight) and closes with it.
  screens.SetOwnedRule(screen::kChooseOpponent, {true, ui::OnOwnerGone::Close});
  // The spell menu holds the battle it is opened over and closes with it (a
  // chained wave's battle screen is a new one, free of it).
  screens.SetOwnedRule(kSpellMenu, {true, ui::OnOwnerGone::Close});
}

}  // namespace qm
