#include "world/service_frame.h"

#include "ui/pointer.h"
#include "ui/screen_manager.h"
#include "ui/services.h"
#include "ui/wait.h"

namespace qm {

ServiceScreen::ServiceScreen(const QString& name, ServiceKind kind)
    : ui::Screen(name), kind_(kind) {}

void ServiceScreen::OnActivate() {
  ui::SetPointer(ui::Pointer::Arrow);
  thanked_ = false;
}

void ServiceScreen::OnUnload() {
  const QStringList owned = owned_;
  owned_.clear();
  for (const QString& name : owned) {
    if (ui::Screens().IsVisible(name)) ui::Screens().Close(name);
  }
}

void ServiceScreen::Thank(const QString& reply) {
  ui::MsgBox(reply, ui::Buttons::Ok, ui::Icon::None, QString(""));
  thanked_ = true;
}

void ServiceScreen::OpenInventory() {
  ui::Screens().Show("INVECHAR");
}

void ServiceScreen::Leave(const QString& goodbye, const std::function<void()>& cleanUp) {
  const QString name = Name();
  ServiceExitSteps steps;
  steps.goodbye = goodbye;
  steps.cleanUp = cleanUp;
  steps.hide = [name] {
    ui::SetPointer(ui::Pointer::Hourglass);
    ui::Screens().Hide(name);
  };
  steps.showTown = [] { ui::Screens().Show(TownScreenOf(Game())); };
  steps.unload = [name] { ui::Screens().Close(name); };
  LeaveService(Game(), kind_, thanked_, steps);
}

void ServiceScreen::OpenOwned(const QString& name, const QStringList& waitFor) {
  if (!owned_.contains(name)) owned_ << name;
  OpenOwnedBy(Name(), name, waitFor);
}

void ServiceScreen::LeaveTo(const QString& next) {
  ui::Screens().Hide(Name());
  ui::Screens().Show(next);
  ui::Screens().Close(Name());
}

void OpenOwnedBy(const QString& owner, const QString& name, const QStringList& waitFor) {
  QStringList screens = waitFor;
  if (!screens.contains(name)) screens.prepend(name);
  ui::Screens().Show(name);
  ui::Screens().SetEnabled(owner, false);
  ui::WhenNoneVisible(ui::Screens().Find(owner), screens, [owner] {
    if (!ui::Screens().IsOpen(owner)) return;
    ui::Screens().SetEnabled(owner, true);
    if (ui::Screens().IsVisible(owner)) ui::Screens().Show(owner);
  });
}

}  // namespace qm
