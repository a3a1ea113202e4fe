// Registers this group's screens with the screen registry.
#include "app/game.h"
#include "ui/screen_manager.h"

namespace qm {

void RegisterRosterScreens() {}

}  // namespace qm
