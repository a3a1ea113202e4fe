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
  if (ProgramEnding() || !AnyVisible(screens)) return;
  QEventLoop loop;
  QObject::connect(&Screens(), &ScreenManager::Changed, &loop, [&] {
    if (ProgramEnding() || !AnyVisible(screens)) loop.quit();
  });
  loop.exec();
}

void WhenNoneVisible(const QStringList& screens, std::function<void()> next) {
  if (ProgramEnding()) return;
  if (!AnyVisible(screens)) {
    RunHandler(next);
    return;
  }
  auto connection = std::make_shared<QMetaObject::Connection>();
  *connection = QObject::connect(&Screens(), &ScreenManager::Changed, &Screens(),
                                 [screens, next, connection] {
                                   if (ProgramEnding()) {
                                     QObject::disconnect(*connection);
                                     return;
                                   }
                                   if (AnyVisible(screens)) return;
                                   QObject::disconnect(*connection);
                                   // Resumes after the change that ended the wait has
                                   // finished, never inside it.
                                   QMetaObject::invokeMethod(
                                       &Screens(),
                                       [next] {
                                         if (!ProgramEnding()) RunHandler(next);
                                       },
                                       Qt::QueuedConnection);
                                 });
}

}  // namespace ui
