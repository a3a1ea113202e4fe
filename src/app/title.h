// The title screen and the quick-exit window with its question.
#pragma once

#include "app/app_layer.h"

#include "ui/screen.h"

namespace qm {

// The title screen: the title picture and "Begin", which opens the main menu.
class Title1 : public ui::Screen {
 public:
  Title1();
  // Starts the title sound.
  void OnLoad() override;
  void OnActivate() override;
};

// Starts rendering the title's picture, at the size the scale gives it, on a
// worker thread while the window and the start-up window come up.
void PrepareTitlePicture(double scale);

// The small "Quick Exit" window at the top right; it stays open all game.
class GoodNight : public ui::Screen {
 public:
  GoodNight();
};

// Asks whether to leave without saving; on Yes shows the exit splash and
// closes the backdrop and the quick-exit window. Also what closing the main
// window does. Does nothing once the exit splash is up.
void QuickExit();

}  // namespace qm
