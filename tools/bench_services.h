// Services for the benchmarks that drive real screens: every message box is
// answered at once and every draw is the lowest roll, so a road brings no
// encounter and a walk never waits on a player.
#pragma once

#include "app/game.h"
#include "ui/qt_services.h"
#include "ui/screen_manager.h"
#include "ui/services.h"

namespace bench {

class QuietDialogs : public ui::Dialogs {
 public:
  ui::Answer Message(const QString&, ui::Buttons, ui::Icon, const ui::Title&) override {
    return ui::Answer::Ok;
  }
  QString Input(const QString&, const ui::Title&, const QString&) override { return {}; }
};

class LowestRolls : public ui::Random {
 public:
  double Rnd() override { return 0.0; }
  void Randomize(double) override {}
};

// Quiet dialogs and lowest rolls, the real clock and timers, no sound:
// installed for as long as the program runs (make it after the application).
struct QuietServices {
  QuietDialogs dialogs;
  LowestRolls random;
  ui::SystemClock clock;
  ui::QtTimers timers;
  ui::SilentSound sound;

  QuietServices() {
    ui::Services& s = ui::Svc();
    s.dialogs = &dialogs;
    s.random = &random;
    s.clock = &clock;
    s.timers = &timers;
    s.sound = &sound;
  }
};

// The game's window, drawn at scale 2 and shown, with every screen registered.
inline ui::MainWindow* ShowGameWindow() {
  ui::MainWindow* window = ui::Screens().Window();
  window->FixScale(2.0);
  window->resize(1300, 980);
  window->show();
  qm::SetUpGame();
  return window;
}

}  // namespace bench
