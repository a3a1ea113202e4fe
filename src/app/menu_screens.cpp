// Registers this group's screens with the screen registry.
#include <memory>

#include "app/game.h"
#include "app/main_menu.h"
#include "party/character_sheet.h"
#include "party/member_pickers.h"
#include "state/screen_names.h"
#include "ui/screen_manager.h"

namespace qm {

void RegisterMenuScreens() {
  ui::ScreenManager& s = ui::Screens();
  s.Register(screen::kMainMenu, [] { return std::make_unique<MainMenu>(); });
  s.Register(screen::kInventoryPicker, [] { return std::make_unique<InventoryPicker>(); });
  s.Register(screen::kViewPicker, [] { return std::make_unique<ViewPicker>(); });
  s.Register(screen::kStatScreen, [] { return std::make_unique<StatScreen>(); });
  s.Register(screen::kCharacterSheet, [] { return std::make_unique<CharacterSheet>(); });
  // The character file chooser holds the main menu it is opened over, so
  // the party cannot set out (or a game be loaded) with members still being
  // added.
  s.SetOwnedRule(screen::kCharacterChooser, {true, ui::OnOwnerGone::Close});
  // The inventory's member picker holds the screen it was opened over and
  // closes with it; the statistics panel closes with the inventory.
  s.SetOwnedRule(screen::kInventoryPicker, {true, ui::OnOwnerGone::Close});
  s.SetOwnedRule(screen::kStatScreen, {false, ui::OnOwnerGone::Close});
}

}  // namespace qm
