// Starting the game: every screen registered by name and the victory
// outcomes installed, then the start-up window.
#pragma once

#include "app/app_layer.h"

namespace qm {

// Registers the factory of every screen the game has.
void RegisterScreens();
// What the world's and the story's fights lead to when won (the victory
// outcomes, combat knowing none of their screens), and how the flight to
// Slynndar's castle enters the dungeon maze. Replaces what was installed.
void InstallOutcomes();
// The game's set-up: every screen registered and the outcomes installed.
void SetUpGame();
// Opens the first screen of the game.
void StartGame();

// Each group of screens registers its own.
void RegisterShellScreens();    // start-up, title, exits, defeat, ending, pages
void RegisterMenuScreens();     // main menu, member pickers, character sheet
void RegisterOptionsScreens();  // options windows, saved-game chooser

}  // namespace qm
