#include "app/game.h"

#include "ui/screen_manager.h"

namespace qm {

void RegisterScreens() {}

void StartGame() {}

}  // namespace qm
