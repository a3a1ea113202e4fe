/*
 * Readies the game before its first screen: every group registers its screens, then the victory
 * outcomes and the maze entrance are installed. SetUpGame runs the two in that order.
 */
#include "app/game.h"

#include "combat/combat_screens.h"
#include "combat/victory.h"
#include "items/item_screens.h"
#include "party/party_screens.h"
#include "story/continuation.h"
#include "story/dungeon_maze.h"
#include "story/story_screens.h"
#include "world/map_story.h"
#include "world/world_screens.h"
#include "world/world_victories.h"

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

void InstallOutcomes() {
  // Clearing first means a second call replaces the outcomes instead of adding them twice.
  ClearVictoryOutcomes();
  AddVictoryOutcomes(kWorldVictoryOutcomes);
  AddVictoryOutcomes(kStoryVictoryOutcomes);
  SetMazeEntrance(EnterMazeLevel);
}

void SetUpGame() {
  RegisterScreens();
  InstallOutcomes();
}

}  // namespace qm
