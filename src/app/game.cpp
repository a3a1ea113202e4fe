#include "app/game.h"

namespace qm {

void RegisterScreens() {
  RegisterShellScreens();
  RegisterMenuScreens();
  RegisterGeneratorScreens();
  RegisterRosterScreens();
  RegisterOptionsScreens();
  RegisterMapScreens();
}

}  // namespace qm
