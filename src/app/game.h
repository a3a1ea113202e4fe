// Starting the game: every screen registered by name, then the start-up
// window.
#pragma once

#include "app/app_layer.h"

namespace qm {

// Registers the factory of every screen the game has.
void RegisterScreens();
// Opens the first screen of the game.
void StartGame();

// Each group of screens registers its own.
void RegisterShellScreens();    // start-up, title, exits, defeat, ending, pages
void RegisterMenuScreens();     // main menu, member pickers, character sheet
void RegisterOptionsScreens();  // options windows, saved-game chooser

}  // namespace qm
