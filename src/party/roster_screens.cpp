// Registers this group's screens with the screen registry.
#include <memory>

#include "party/character_chooser.h"
#include "party/party_screens.h"
#include "ui/screen_manager.h"

namespace qm {

void RegisterRosterScreens() {
  ui::Screens().Register(kCharacterChooserName,
                         [] { return std::make_unique<CharacterChooser>(); });
}

}  // namespace qm
