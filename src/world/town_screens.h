// The town screens: the ordinary town dressed for each place, Saletes with
// its well, the way down the well and Guggldyzow's guide service.
#pragma once

#include <QString>

#include "ui/screen.h"
#include "world/town_rules.h"

namespace qm {

// Hourglass, the town screen hidden (it stays loaded) and screen shown over
// it; screen hands back to the town when it closes.
void OpenFromTown(const QString& town, const QString& screen);

class GenericTown : public ui::Screen {
  Q_OBJECT
 public:
  GenericTown();
  void OnLoad() override;
  void OnActivate() override;

  // The place the screen is dressed for.
  double SetUpFor() const { return setUpFor_; }

 private:
  void Dress();
  void StartBreakin();
  void Open(const QString& screen);
  void ScrollClicked();
  void WeaponClicked();
  void EnchantressClicked();
  void SardonisClicked();
  void SardonisScene();
  void LeaveClicked();
  void OptionsClicked();

  double setUpFor_ = -1;
};

class Saletes : public ui::Screen {
  Q_OBJECT
 public:
  Saletes();
  void OnLoad() override;
  void OnActivate() override;

 private:
  void WeaponClicked();
  void VisitWellClicked();
  void LeaveClicked();
};

class TheWell : public ui::Screen {
  Q_OBJECT
 public:
  TheWell();
  void OnActivate() override;

 private:
  void ContinueClicked();
};

class Guides : public ui::Screen {
  Q_OBJECT
 public:
  Guides();
  void OnLoad() override;

 private:
  void HireClicked();
  void Hire();
  void NothingClicked();
};

}  // namespace qm
