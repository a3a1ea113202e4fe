// Services for the benchmarks that drive real screens: every message box is
// answered at once and every draw is the lowest roll, so a road brings no
// encounter and a walk never waits on a player.
#pragma once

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

}  // namespace bench
