// The inn of every town and the room it rents.
#pragma once

#include "world/service_frame.h"

namespace qm {

class LocalInn : public ServiceScreen {
  Q_OBJECT
 public:
  LocalInn();
  void OnLoad() override;

 private:
  void RentClicked();
};

class InnRoom : public ui::Screen {
  Q_OBJECT
 public:
  InnRoom();
  void OnLoad() override;
  void OnActivate() override;
  // Every row's hit points, "12/30".
  void ShowInnRoomHP();

 private:
  void RestClicked();
};

}  // namespace qm
