// The ends of the game: the closing screen of the good ending, the defeat
// screen and the exit splash through which the program always closes.
#pragma once

#include <QString>

#include "ui/screen.h"

namespace ui {
class Timer;
}  // namespace ui

namespace qm {

extern const QString kTheEndText;
extern const QString kDefeatText;

// The question before leaving the game from the main menu or the options
// window: "Are You Sure You Want to Quit?"; true on Yes.
bool AskToQuit();

// "The End": the last picture of the good ending.
class TheEnd : public ui::Screen {
 public:
  TheEnd();
};

// The exit splash: ends the program two seconds after it comes up. Later
// activations do not put the end off.
class Regskorn : public ui::Screen {
 public:
  Regskorn();
  void OnLoad() override;
  void OnActivate() override;

 private:
  ui::Timer* timer_;  // owned by the screen
};

// "You have been defeated": closes the world map and the arrival dialog,
// shuts every other game screen off, and leads only to the exit splash.
class YouLose : public ui::Screen {
 public:
  YouLose();
  void OnLoad() override;
  void OnActivate() override;
};

}  // namespace qm
