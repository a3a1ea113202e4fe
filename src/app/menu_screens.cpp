// Registers this group's screens with the screen registry.
#include <memory>

#include "app/game.h"
#include "app/main_menu.h"
#include "party/character_sheet.h"
#include "party/member_pickers.h"
#include "ui/screen_manager.h"

namespace qm {

void RegisterMenuScreens() {
  ui::ScreenManager& s = ui::Screens();
  s.Register("MainMenu", [] { return std::make_unique<MainMenu>(); });
  s.Register("INVECHAR", [] { return std::make_unique<InventoryPicker>(); });
  s.Register("VIEWCHAR", [] { return std::make_unique<ViewPicker>(); });
  s.Register("StatScreen", [] { return std::make_unique<StatScreen>(); });
  s.Register("VIEWIT", [] { return std::make_unique<CharacterSheet>(); });
  // The character file chooser holds the main menu it is opened over, so
  // the party cannot set out (or a game be loaded) with members still being
  // added.
  s.SetOwnedRule("CHOOSECHAR", {true, ui::OnOwnerGone::Close});
  // The inventory's member picker holds the screen it was opened over and
  // closes with it; the statistics panel closes with the inventory.
  s.SetOwnedRule("INVECHAR", {true, ui::OnOwnerGone::Close});
  s.SetOwnedRule("StatScreen", {false, ui::OnOwnerGone::Close});
}

}  // namespace qm
