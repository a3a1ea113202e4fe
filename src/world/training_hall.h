// The training hall of every town, its physical training room and the
// member picker of the training room.
#pragma once

#include "world/inn_training_rules.h"
#include "world/service_frame.h"

namespace qm {

class TrainingHall : public ServiceScreen {
  Q_OBJECT
 public:
  TrainingHall();
  void OnActivate() override;

 private:
  void MockCombatClicked();
};

class PhysicalTraining : public ui::Screen {
  Q_OBJECT
 public:
  PhysicalTraining();

 private:
  void TrainClicked(TrainingKind kind);
};

// characterlist3: the member to train.
class TrainingPicker : public ui::Screen {
  Q_OBJECT
 public:
  TrainingPicker();
  void OnLoad() override;

 private:
  void Pick(int k);
  void Cancel();
};

}  // namespace qm
