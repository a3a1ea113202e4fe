#include "ui/wait.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <memory>

#include "ui/screen_manager.h"
#include "ui/services.h"

namespace ui {

namespace {
bool AnyVisible(const QStringList& screens) {
  for (const QString& name : screens) {
    if (Screens().IsVisible(name)) return true;
  }
  return false;
}
}  // namespace

void DoEvents() {
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void WaitWhileVisible(const QStringList& screens) {
  // Checked again after each change has run its course: a handler that hides
  // one screen and shows another wakes the loop but does not end the wait.
  while (!ProgramEnding() && AnyVisible(screens)) {
    QEventLoop loop;
    QObject::connect(&Screens(), &ScreenManager::Changed, &loop, &QEventLoop::quit);
    loop.exec();
  }
}

namespace {
// A pending resumption: checked after each change has run its course, so a
// handler that hides one screen and shows the next does not end the wait.
struct Resumption {
  QStringList screens;
  std::function<void()> next;
  QMetaObject::Connection connection;
  bool checkPosted = false;
  bool done = false;
};

void Check(const std::shared_ptr<Resumption>& r) {
  r->checkPosted = false;
  if (r->done) return;
  if (ProgramEnding()) {
    r->done = true;
    QObject::disconnect(r->connection);
    return;
  }
  if (AnyVisible(r->screens)) return;
  r->done = true;
  QObject::disconnect(r->connection);
  RunHandler(r->next);
}
}  // namespace

void WhenNoneVisible(const QStringList& screens, std::function<void()> next) {
  if (ProgramEnding()) return;
  if (!AnyVisible(screens)) {
    RunHandler(next);
    return;
  }
  auto r = std::make_shared<Resumption>();
  r->screens = screens;
  r->next = std::move(next);
  r->connection = QObject::connect(&Screens(), &ScreenManager::Changed, &Screens(), [r] {
    if (r->checkPosted || r->done) return;
    r->checkPosted = true;
    QMetaObject::invokeMethod(
        &Screens(), [r] { Check(r); }, Qt::QueuedConnection);
  });
}

}  // namespace ui
