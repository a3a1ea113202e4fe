#include "app/game.h"

#include "party/party_screens.h"

namespace qm {

void RegisterScreens() {
  RegisterShellScreens();
  RegisterMenuScreens();
  RegisterGeneratorScreens();
  RegisterRosterScreens();
  RegisterOptionsScreens();
  RegisterCombatScreens();
  RegisterItemScreens();
  RegisterTownScreens();
  RegisterMapScreens();
}

}  // namespace qm
