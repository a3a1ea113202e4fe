/*
 * Drives the game's screens as a player would, through the screen manager and Qt test events, and
 * sets up and tears down the ScreenTest fixture. Name-based helpers look controls up on an open
 * screen and report through the failure sink, not crash, when the screen, control or input is
 * missing. Click calls the control directly, while the point, key and right-click helpers send
 * real Qt events. After each press the event loop is pumped before the release, and the release is
 * skipped when the target widget is gone.
 */
#include "support/screen_driver.h"

#include <QApplication>
#include <QCoreApplication>
#include <QPointer>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include "app/game.h"
#include "combat/victory.h"
#include "state/game_state.h"
#include "support/failure_sink.h"
#include "ui/geometry.h"
#include "ui/pointer.h"
#include "ui/services.h"
#include "world/map_story.h"

namespace qmtest {

void Pump() {
  // Several rounds let events posted by earlier ones run, and objects queued with deleteLater are
  // destroyed each round.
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
    QM_ADD_FAILURE() << "Click on " << control.toStdString() << ": screen " << screen.toStdString()
                     << " is not open";
    return;
  }
  ui::Control* c = s->FindControl(control);
  if (!c) {
    QM_ADD_FAILURE() << "No control " << control.toStdString() << " on " << screen.toStdString();
    return;
  }
  // A screen that is open but hidden or blocked, for example under a modal one, must not take a
  // click.
  if (!ui::Screens().IsVisible(screen) || !ui::Screens().TakesInput(screen)) {
    QM_ADD_FAILURE() << "Screen " << screen.toStdString() << " takes no input";
    return;
  }
  if (!c->Visible() || !c->Enabled()) {
    QM_ADD_FAILURE() << "Control " << control.toStdString() << " is hidden or disabled";
    return;
  }
  // The click first activates its screen as a real click would, and activation handlers run before
  // the control acts.
  ui::Screens().ClickedInto(s);
  ui::Screens().DeliverActivations();
  // Activation may close or rebuild the screen, so the click goes through only if the same screen
  // and control are still found.
  if (ui::Screens().Find(screen) == s && s->FindControl(control) == c) c->Click();
  Pump();
}

QPoint CentreInWindow(const QString& screen, const QString& control) {
  ui::Control* c = ControlOf(screen, control);
  if (!c || !c->Widget()) {
    QM_ADD_FAILURE() << "No control " << control.toStdString() << " on " << screen.toStdString();
    return QPoint(-1, -1);
  }
  QWidget* w = c->Widget();
  return w->mapTo(ui::Screens().Window(), w->rect().center());
}

void ShowMainWindow() {
  ui::MainWindow* window = ui::Screens().Window();
  window->show();
  window->activateWindow();
  QApplication::setActiveWindow(window);
  (void)QTest::qWaitForWindowExposed(window, 1000);
  (void)QTest::qWaitForWindowActive(window, 1000);
}

QWidget* Focused() {
  // Falls back to the main window's own focus widget when the application reports none, as when
  // the window is not active.
  if (QWidget* w = QApplication::focusWidget()) return w;
  return ui::Screens().Window()->focusWidget();
}

namespace {
QWidget* KeyTarget() {
  QWidget* target = Focused();
  return target ? target : ui::Screens().Window();
}

// A key's press and then its release, as the mouse's are sent: the events
// the press started run before the release (as they do under a test event
// delay), and the release goes only to a widget that still exists, since
// the press may have closed the screen it stood on.
template <typename Key>
void PressAndReleaseKey(Key key, Qt::KeyboardModifiers modifiers) {
  const QPointer<QWidget> target(KeyTarget());
  QTest::keyPress(target.data(), key, modifiers);
  Pump();
  if (target) QTest::keyRelease(target.data(), key, modifiers);
}
}  // namespace

void Type(int key, Qt::KeyboardModifiers modifiers) {
  PressAndReleaseKey(static_cast<Qt::Key>(key), modifiers);
}

void TypeText(const QString& text) {
  // Each character is sent as its Latin-1 key code, with no modifiers.
  for (const QChar ch : text) PressAndReleaseKey(ch.toLatin1(), Qt::NoModifier);
}

void ClickAt(QPoint inWindow, Qt::MouseButton button) {
  ShowMainWindow();
  // Sending to the window handle lets Qt route the click to whatever widget lies under the point.
  QTest::mouseClick(ui::Screens().Window()->windowHandle(), button, Qt::NoModifier, inWindow);
}

void DoubleClickAt(QPoint inWindow) {
  ShowMainWindow();
  QTest::mouseDClick(ui::Screens().Window()->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                     inWindow);
}

void DoubleClick(const QString& screen, const QString& control) {
  ShowMainWindow();
  const QPoint at = CentreInWindow(screen, control);
  // CentreInWindow returns (-1, -1) after reporting a missing control, so nothing is clicked then.
  if (at.x() >= 0) DoubleClickAt(at);
}

namespace {
void PressAndRelease(QWidget* widget, QPoint pos, Qt::MouseButton button) {
  QPointer<QWidget> w(widget);
  QTest::mousePress(widget, button, Qt::NoModifier, pos);
  Pump();
  // The press may have closed the screen under the widget.
  if (!w || w->isHidden()) return;
  QTest::mouseRelease(widget, button, Qt::NoModifier, pos);
  Pump();
}

ui::Control* ControlOfWidget(ui::Screen* s, QWidget* w) {
  for (ui::Control* c : s->Controls()) {
    if (c->Widget() == w) return c;
  }
  return nullptr;
}
}  // namespace

void RightClick(const QString& screen, const QString& control) {
  ui::Control* c = ControlOf(screen, control);
  if (!c || !c->Widget()) {
    QM_ADD_FAILURE() << "No control " << control.toStdString() << " on " << screen.toStdString();
    return;
  }
  // Only visibility and the screen's input are checked here, so a disabled control still takes a
  // right click.
  if (!c->Visible() || !ui::Screens().TakesInput(screen)) {
    QM_ADD_FAILURE() << "Control " << control.toStdString() << " takes no right click";
    return;
  }
  QWidget* w = c->Widget();
  PressAndRelease(w, w->rect().center(), Qt::RightButton);
}

QString ClickAt(const QString& screen, int xTw, int yTw, Qt::MouseButton button) {
  ui::Screen* s = ui::Screens().Find(screen);
  if (!s) {
    QM_ADD_FAILURE() << "ClickAt: screen " << screen.toStdString() << " is not open";
    return QString();
  }
  const double f = s->Scale();
  // The point is given in twips and converted at the screen's own scale before the widget under it
  // is looked up.
  const QPoint inClient(ui::TwipsToPixels(xTw, f), ui::TwipsToPixels(yTw, f));
  QWidget* w = s->Client()->childAt(inClient);
  ui::Control* c = w ? ControlOfWidget(s, w) : nullptr;
  // A point on no control, or on a widget that is no control of this screen, clicks nothing and
  // returns an empty name.
  if (!c) return QString();
  const QString name = c->Name();
  // The press is sent in the widget's own coordinates, mapped from the client point.
  PressAndRelease(w, w->mapFrom(s->Client(), inClient), button);
  return name;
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
  qm::InstallOutcomes();
  ui::ResetProgramEnding();
  qm::Game() = qm::GameState{};
  // A fixed scale of 1.0 keeps twip and pixel positions the same across machines.
  ui::Screens().Window()->FixScale(1.0);
  ui::SetPointer(ui::Pointer::Arrow);
}

void ForgetOutcomes() {
  // Drops the victory outcomes and the maze entrance, which InstallOutcomes in SetUp and
  // CleanSlate puts back.
  qm::ClearVictoryOutcomes();
  qm::SetMazeEntrance(nullptr);
}

void CleanSlate() {
  ui::Screens().Reset();
  // The pump runs whatever closing the screens posted, deferred deletions included, before their
  // registrations are forgotten.
  Pump();
  ui::Screens().ForgetRegistrations();
  qm::InstallOutcomes();
  ui::ResetProgramEnding();
  qm::Game() = qm::GameState{};
}

void ScreenTest::TearDown() {
  CleanSlate();
}

}  // namespace qmtest
