#include "app/game.h"

#include "combat/combat_screens.h"
#include "items/item_screens.h"
#include "party/party_screens.h"
#include "story/story_screens.h"
#include "world/world_screens.h"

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
  RegisterStoryScreens();
}

}  // namespace qm
