// Registers this group's screens with the screen registry.
#include "app/game.h"
#include "ui/screen_manager.h"

namespace qm {

void RegisterShellScreens() {}

}  // namespace qm

namespace qm {

// Until the start-up window exists, the game opens on the empty backdrop.
void StartGame() { ui::Screens().Window()->show(); }

}  // namespace qm
