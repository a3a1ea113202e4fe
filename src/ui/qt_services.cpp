/*
 * Qt-backed services for the game. It provides a clock reading milliseconds since midnight, timers
 * held in an id-keyed map, and a sound player that queues calls until its engine exists. It also
 * has a loader that finds the sound engine in a shared module, and a terminator that ends the
 * process at once.
 */
#include "ui/qt_services.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>
#include <QStringList>
#include <QTime>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

namespace ui {

SystemClock::SystemClock(std::function<int()> readMs) : readMs_(std::move(readMs)) {
  if (!readMs_) readMs_ = [] { return QTime::currentTime().msecsSinceStartOfDay(); };
}

float SystemClock::SecondsSinceMidnight() {
  // Example: 45,000,123 ms reads as about 45,000.12 s.
  return static_cast<float>(readMs_() / 1000.0);
}

QtTimers::~QtTimers() {
  for (auto& [id, timer] : timers_) delete timer;
}

// Ids start at 1 and only grow, so a stopped id is not handed out again; the timer has no Qt
// parent and is deleted by Stop or by the destructor.
int QtTimers::StartAfter(int firstMs, int intervalMs, std::function<void()> tick) {
  const int id = nextId_++;
  auto* timer = new QTimer();
  timer->setInterval(firstMs);
  // After the first tick, the whole interval.
  QObject::connect(timer, &QTimer::timeout, timer, [timer, intervalMs] {
    if (timer->interval() != intervalMs) timer->setInterval(intervalMs);
  });
  QObject::connect(timer, &QTimer::timeout, timer, std::move(tick));
  timers_[id] = timer;
  timer->start();
  return id;
}

int QtTimers::Remaining(int id) const {
  auto it = timers_.find(id);
  // An unknown or stopped id gives 0, and the -1 that Qt reports for an inactive timer is clamped
  // to 0.
  return it == timers_.end() ? 0 : std::max(0, it->second->remainingTime());
}

void QtTimers::Stop(int id) {
  auto it = timers_.find(id);
  if (it == timers_.end()) return;
  it->second->stop();
  // deleteLater rather than delete, so a tick that stops its own timer does not destroy the object
  // still emitting.
  it->second->deleteLater();
  timers_.erase(it);
}

void DeferredSound::PlayFile(const QString& path) {
  if (engine_) {
    engine_->PlayFile(path);
  } else {
    kept_.emplace_back(path);
  }
}

void DeferredSound::StopAll() {
  if (engine_) {
    engine_->StopAll();
  } else {
    kept_.emplace_back(std::nullopt);
  }
}

void DeferredSound::Start() {
  if (engine_) return;
  engine_ = makeEngine_();
  if (!engine_) engine_ = std::make_unique<SilentSound>();
  std::vector<std::optional<QString>> kept;
  // The queue is swapped out before replay, so kept_ ends empty and the replayed calls reach the
  // engine in their original order.
  kept.swap(kept_);
  for (const std::optional<QString>& call : kept) {
    if (call) {
      engine_->PlayFile(*call);
    } else {
      engine_->StopAll();
    }
  }
}

namespace {

// Where the sound module may lie: beside the executable (the build tree), or
// in the game's own library folder of an installation.
QStringList SoundModuleFolders() {
  const QString exeDir = QCoreApplication::applicationDirPath();
  return {exeDir, exeDir + "/../lib/quellmark"};
}

}  // namespace

std::unique_ptr<SoundPlayer> MakeSoundEngine() {
  return MakeSoundEngineFrom(SoundModuleFolders());
}

std::unique_ptr<SoundPlayer> MakeSoundEngineFrom(const QStringList& folders) {
  using Make = SoundPlayer* (*)();
  QString why = QStringLiteral("it was not found");
  for (const QString& folder : folders) {
    const QString path = folder + "/" + kSoundModuleName;
    // Folders are tried in order; a missing file or an unresolved entry moves on to the next
    // folder, keeping the last error for the message.
    if (!QFileInfo(path).isFile()) continue;
    // Never unloaded: the engine's code must outlive the engine.
    QLibrary module(path);
    if (auto make = reinterpret_cast<Make>(module.resolve("qm_make_sound_engine"))) {
      if (SoundPlayer* engine = make()) return std::unique_ptr<SoundPlayer>(engine);
      return std::make_unique<SilentSound>();  // no audio output
    }
    why = module.errorString();
  }
  std::fprintf(stderr, "The game is silent: the sound module %s could not be loaded: %s\n",
               kSoundModuleName, qPrintable(why));
  return std::make_unique<SilentSound>();
}

void ExitTerminator::Terminate() {
  std::fflush(nullptr);
  // _Exit skips static destructors and atexit handlers, so the C streams are flushed first; the
  // exit status is always 0.
  std::_Exit(0);
}

}  // namespace ui
