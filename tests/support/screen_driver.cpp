#include "support/screen_driver.h"

#include <QCoreApplication>
#include <QWidget>

#include "state/game_state.h"
#include "ui/pointer.h"
#include "ui/services.h"

namespace qmtest {

void Pump() {
  for (int i = 0; i < 4; ++i) {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

ui::Control* ControlOf(const QString& screen, const QString& control) {
  ui::Screen* s = ui::Screens().Find(screen);
  return s ? s->FindControl(control) : nullptr;
}

void Click(const QString& screen, const QString& control) {
  ui::Screen* s = ui::Screens().Find(screen);
  if (!s) {
    ADD_FAILURE() << "Click on " << control.toStdString() << ": screen " << screen.toStdString()
                  << " is not open";
    return;
  }
  ui::Control* c = s->FindControl(control);
  if (!c) {
    ADD_FAILURE() << "No control " << control.toStdString() << " on " << screen.toStdString();
    return;
  }
  if (!ui::Screens().IsVisible(screen) || !ui::Screens().TakesInput(screen)) {
    ADD_FAILURE() << "Screen " << screen.toStdString() << " takes no input";
    return;
  }
  if (!c->Visible() || !c->Enabled()) {
    ADD_FAILURE() << "Control " << control.toStdString() << " is hidden or disabled";
    return;
  }
  ui::Screens().ClickedInto(s);
  ui::Screens().DeliverActivations();
  if (ui::Screens().Find(screen) == s && s->FindControl(control) == c) c->Click();
  Pump();
}

QString Caption(const QString& screen, const QString& control) {
  ui::Control* c = ControlOf(screen, control);
  return c ? c->Text() : QString();
}

bool IsShown(const QString& screen, const QString& control) {
  ui::Control* c = ControlOf(screen, control);
  return c && c->Visible();
}

bool IsEnabled(const QString& screen, const QString& control) {
  ui::Control* c = ControlOf(screen, control);
  return c && c->Enabled();
}

void ScreenTest::SetUp() {
  ui::Screens().Reset();
  ui::Screens().ForgetRegistrations();
  ui::ResetProgramEnding();
  qm::Game() = qm::GameState{};
  ui::Screens().Window()->FixScale(1.0);
  ui::SetPointer(ui::Pointer::Arrow);
}

void ScreenTest::TearDown() {
  ui::Screens().Reset();
  Pump();
  ui::Screens().ForgetRegistrations();
  ui::ResetProgramEnding();
  qm::Game() = qm::GameState{};
}

}  // namespace qmtest
