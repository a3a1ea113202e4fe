// The frame the inn, the training hall and the town hall share: the thanks,
// the inventory and the exit with the politeness rule. The screens opened
// over a service screen (the inn's room, the training room and its picker,
// the practice opponent chooser) are owned screens of the screen registry:
// the owner takes no input while one is open, and it closes with its owner.
#pragma once

#include <QString>
#include <functional>

#include "state/politeness.h"
#include "ui/screen.h"

namespace qm {

class ServiceScreen : public ui::Screen {
  Q_OBJECT
 public:
  ServiceScreen(const QString& name, ServiceKind kind);

  // Every activation: the arrow pointer, and the thanks forgotten.
  void OnActivate() override;

  bool Thanked() const { return thanked_; }

 protected:
  // The reply (OK, empty title), then the keeper counts as thanked.
  void Thank(const QString& reply);
  // The member picker over this screen.
  void OpenInventory();
  // The exit of the frame: goodbye (none when empty), the screen's own
  // clean-up, the politeness rule, back to the town, unload.
  void Leave(const QString& goodbye, const std::function<void()>& cleanUp = {});
  // Leaves for another screen without the exit's goodbye and rule.
  void LeaveTo(const QString& next);

 private:
  ServiceKind kind_;
  bool thanked_ = false;
};

}  // namespace qm
