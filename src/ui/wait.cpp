#include "ui/wait.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QPointer>
#include <memory>

#include "ui/screen.h"
#include "ui/screen_manager.h"
#include "ui/services.h"

namespace ui {

namespace {

IdleWaits* g_idleWaits = nullptr;

bool AnyVisible(const QStringList& screens) {
  for (const QString& name : screens) {
    if (Screens().IsVisible(name)) return true;
  }
  return false;
}

}  // namespace

void SetIdleWaits(IdleWaits* waits) {
  g_idleWaits = waits;
}

IdleWaits* InstalledIdleWaits() {
  return g_idleWaits;
}

void RunPendingEvents() {
  for (int i = 0; i < 4; ++i) {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

void DoEvents() {
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}

bool WaitWhileVisible(const QStringList& screens) {
  // Checked again after each change has run its course: a handler that hides
  // one screen and shows another wakes the loop but does not end the wait.
  while (!ProgramEnding() && AnyVisible(screens)) {
    if (g_idleWaits) {
      RunPendingEvents();
      if (ProgramEnding() || !AnyVisible(screens)) break;
      if (!g_idleWaits->Idle(screens.join(", "))) return false;
      continue;
    }
    QEventLoop loop;
    QObject::connect(&Screens(), &ScreenManager::Changed, &loop, &QEventLoop::quit);
    loop.exec();
  }
  return !ProgramEnding();
}

namespace {

// A pending resumption: checked after each change has run its course, so a
// handler that hides one screen and shows the next does not end the wait.
struct Resumption {
  QPointer<Screen> owner;
  bool owned = false;
  quint64 generation = 0;
  QStringList screens;
  std::function<void()> next;
  std::vector<QMetaObject::Connection> connections;
  bool checkPosted = false;
  bool done = false;
};

void Finish(Resumption& r) {
  r.done = true;
  for (const QMetaObject::Connection& c : r.connections) QObject::disconnect(c);
  r.connections.clear();
}

bool Dropped(const Resumption& r) {
  if (ProgramEnding() || Screens().Generation() != r.generation) return true;
  if (!r.owned) return false;
  return !r.owner || Screens().Find(r.owner->Name()) != r.owner;
}

void Check(const std::shared_ptr<Resumption>& r) {
  r->checkPosted = false;
  if (r->done) return;
  if (Dropped(*r)) {
    Finish(*r);
    return;
  }
  // Never in the middle of a handler (a box's loop runs inside one): the
  // handler's return, or the box's closing, checks again.
  if (Screens().HandlerDepth() > 0 || Screens().BoxOpen()) return;
  if (AnyVisible(r->screens)) return;
  Finish(*r);
  std::function<void()> next = std::move(r->next);
  RunHandler(next);
}

void PostCheck(const std::shared_ptr<Resumption>& r) {
  if (r->checkPosted || r->done) return;
  r->checkPosted = true;
  QMetaObject::invokeMethod(
      &Screens(), [r] { Check(r); }, Qt::QueuedConnection);
}

}  // namespace

void WhenNoneVisible(Screen* owner, const QStringList& screens, std::function<void()> next) {
  if (ProgramEnding()) return;
  ScreenManager& manager = Screens();
  if (owner && manager.Find(owner->Name()) != owner) return;
  if (!AnyVisible(screens) && manager.HandlerDepth() == 0 && !manager.BoxOpen()) {
    RunHandler(next);
    return;
  }
  auto r = std::make_shared<Resumption>();
  r->owner = owner;
  r->owned = owner != nullptr;
  r->generation = manager.Generation();
  r->screens = screens;
  r->next = std::move(next);
  // With an owner as the context, the connections (and the sequence) go
  // when the owner is deleted.
  QObject* context = owner ? static_cast<QObject*>(owner) : &manager;
  r->connections.push_back(
      QObject::connect(&manager, &ScreenManager::Changed, context, [r] { PostCheck(r); }));
  r->connections.push_back(
      QObject::connect(&manager, &ScreenManager::Settled, context, [r] { PostCheck(r); }));
  PostCheck(r);
}

}  // namespace ui
