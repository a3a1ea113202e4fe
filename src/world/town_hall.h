// The town hall of every town: the clerk and the town's job.
#pragma once

#include "world/service_frame.h"
#include "world/town_hall_rules.h"

namespace qm {

class TownHall : public ServiceScreen {
  Q_OBJECT
 public:
  TownHall();
  void OnLoad() override;

 private:
  void ShowBoard(const JobBoard& board);
  void ShowOnly(const QString& label);
  void InquireClicked();

  Job job_ = Job::None;
};

}  // namespace qm
