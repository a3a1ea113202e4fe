// Gullus's tavern in Median.
#pragma once

#include "ui/screen.h"
#include "world/tavern_rules.h"

namespace qm {

// A ui::Screen with one private handler for each of its buttons: a drink, the Borck, information
// and leaving.
class Tavern : public ui::Screen {
  Q_OBJECT
 public:
  Tavern();
  void OnLoad() override;
  void OnActivate() override;

 private:
  void ShowDrinks(bool shown);
  void DrinkClicked(Drink drink);
  void BorckClicked();
  void InformationClicked();
  void LeaveClicked();
  void ToTown();
  void FlickerSign();

  // Starts false; it is the only state the screen keeps.
  bool neonBright_ = false;
};

}  // namespace qm
