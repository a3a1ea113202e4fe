// Registers this group's screens with the screen registry.
#include <memory>

#include "app/game.h"
#include "app/options.h"
#include "app/saved_game_chooser.h"
#include "state/screen_names.h"
#include "ui/screen_manager.h"

namespace qm {

void RegisterOptionsScreens() {
  for (const OptionsVariant& variant : kOptionsVariants) {
    ui::Screens().Register(variant.name, [&variant] { return std::make_unique<Options>(variant); });
    // Each window holds the town that opened it and closes with it.
    ui::Screens().SetOwnedRule(variant.name, {true, ui::OnOwnerGone::Close});
  }
  ui::Screens().Register(screen::kSavedGameChooser,
                         [] { return std::make_unique<SavedGameChooser>(); });
}

}  // namespace qm
