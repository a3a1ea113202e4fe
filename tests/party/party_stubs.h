// Pieces the party tests share: the main menu's buttons the party screens set,
// and the raw random value behind a statistic roll.
#pragma once

#include "ui/controls.h"
#include "ui/screen.h"

namespace qmtest {

// The main menu's three buttons the party screens set, and nothing else.
class MenuStub : public ui::Screen {
 public:
  MenuStub() : ui::Screen("MainMenu") {
    new ui::CommandButton(this, "Command1", QRect(0, 0, 100, 100), "Begin Adventuring");
    new ui::CommandButton(this, "Command5", QRect(0, 100, 100, 100), "Add Character to Party");
    new ui::CommandButton(this, "Command7", QRect(0, 200, 100, 100), "View Characters");
  }
};

// The raw value that gives the statistic roll k (6 to 17).
inline double Raw(int k) {
  return (k - 6 + 0.5) / 12.0;
}

}  // namespace qmtest
