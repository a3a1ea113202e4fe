// Starting the game: every screen registered by name, then the start-up
// window.
#pragma once

namespace qm {

// Registers the factory of every screen the game has.
void RegisterScreens();
// Opens the first screen of the game.
void StartGame();

}  // namespace qm
