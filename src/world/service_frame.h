// The frame the inn, the training hall and the town hall share: the thanks,
// the inventory, the exit with the politeness rule, and screens opened over
// the service screen that keep it from taking input while they are open.
#pragma once

#include <QString>
#include <QStringList>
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
  void OnUnload() override;

  bool Thanked() const { return thanked_; }

 protected:
  // The reply (OK, empty title), then the keeper counts as thanked.
  void Thank(const QString& reply);
  // The member picker over this screen.
  void OpenInventory();
  // The exit of the frame: goodbye (none when empty), the screen's own
  // clean-up, the politeness rule, back to the town, unload.
  void Leave(const QString& goodbye, const std::function<void()>& cleanUp = {});
  // Shows a screen over this one. This one takes no input until none of
  // the screens in waitFor (the shown one included) is visible; it then
  // becomes active again. Open owned screens close with this one.
  void OpenOwned(const QString& name, const QStringList& waitFor = {});
  // Leaves for another screen without the exit's goodbye and rule.
  void LeaveTo(const QString& next);

 private:
  ServiceKind kind_;
  bool thanked_ = false;
  QStringList owned_;
};

// Shows screen name over owner: the owner takes no input until none of the
// screens in waitFor (name included) is visible, and then becomes active
// again; nothing happens then if it has closed meanwhile.
void OpenOwnedBy(const QString& owner, const QString& name, const QStringList& waitFor = {});

}  // namespace qm
