// A BattleReport that tells the player through the layer's services: a
// message is a modal box, a sound is a sound effect. Screens extend it with
// what they do at a change of the group and at the end of a fight.
#pragma once

#include "combat/battle_report.h"

namespace qm {

class BoxReport : public BattleReport {
 public:
  void Tell(const BattleEvent& event) override;
  bool Ask(const QString& text, const ui::Title& title) override;
};

}  // namespace qm
