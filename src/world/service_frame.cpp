/*
 * Gives service screens a shared base that records whether the keeper was thanked since the last
 * activation. Leave bundles the goodbye, clean-up, hiding, town and unload steps for LeaveService
 * together with that flag.
 */
#include "world/service_frame.h"

#include "state/screen_names.h"
#include "ui/pointer.h"
#include "ui/screen_manager.h"
#include "ui/services.h"

namespace qm {

ServiceScreen::ServiceScreen(const QString& name, ServiceKind kind)
    : ui::Screen(name), kind_(kind) {}

void ServiceScreen::OnActivate() {
  ui::SetPointer(ui::Pointer::Arrow);
  // Each activation forgets the thanks, so the politeness rule sees only this visit.
  thanked_ = false;
}

void ServiceScreen::Thank(const QString& reply) {
  ui::MsgBox(reply, ui::Buttons::Ok, ui::Icon::None, QString(""));
  thanked_ = true;
}

void ServiceScreen::OpenInventory() {
  ui::Screens().Show(screen::kInventoryPicker);
}

void ServiceScreen::Leave(const QString& goodbye, const std::function<void()>& cleanUp) {
  // The name is copied, so the hide and unload closures do not depend on this object staying
  // alive.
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

void ServiceScreen::LeaveTo(const QString& next) {
  // The next screen is shown before this one closes.
  ui::Screens().Hide(Name());
  ui::Screens().Show(next);
  ui::Screens().Close(Name());
}

}  // namespace qm
