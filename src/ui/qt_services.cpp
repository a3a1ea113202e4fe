#include "ui/qt_services.h"

#include <QAudioDevice>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QTime>
#include <QTimer>
#include <QUrl>
#include <cstdio>
#include <cstdlib>

namespace ui {

float SystemClock::SecondsSinceMidnight() {
  return static_cast<float>(QTime::currentTime().msecsSinceStartOfDay() / 1000.0);
}

QtTimers::~QtTimers() {
  for (auto& [id, timer] : timers_) delete timer;
}

int QtTimers::Start(int intervalMs, std::function<void()> tick) {
  const int id = nextId_++;
  auto* timer = new QTimer();
  timer->setInterval(intervalMs);
  QObject::connect(timer, &QTimer::timeout, timer, std::move(tick));
  timers_[id] = timer;
  timer->start();
  return id;
}

void QtTimers::Stop(int id) {
  auto it = timers_.find(id);
  if (it == timers_.end()) return;
  it->second->stop();
  it->second->deleteLater();
  timers_.erase(it);
}

QtSound::QtSound() = default;

QtSound::~QtSound() {
  for (auto& [path, effect] : effects_) delete effect;
}

bool QtSound::DeviceAvailable() {
  return !QMediaDevices::audioOutputs().isEmpty();
}

void QtSound::PlayFile(const QString& path) {
  if (playing_) playing_->stop();
  playing_ = nullptr;
  if (!QFileInfo(path).isFile()) return;
  QSoundEffect*& effect = effects_[path];
  if (!effect) {
    effect = new QSoundEffect();
    effect->setSource(QUrl::fromLocalFile(path));
  }
  effect->play();
  playing_ = effect;
}

void QtSound::StopAll() {
  for (auto& [path, effect] : effects_) effect->stop();
  playing_ = nullptr;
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
  kept.swap(kept_);
  for (const std::optional<QString>& call : kept) {
    if (call) {
      engine_->PlayFile(*call);
    } else {
      engine_->StopAll();
    }
  }
}

std::unique_ptr<SoundPlayer> MakeSoundEngine() {
  if (QtSound::DeviceAvailable()) return std::make_unique<QtSound>();
  return std::make_unique<SilentSound>();
}

void ExitTerminator::Terminate() {
  std::fflush(nullptr);
  std::_Exit(0);
}

}  // namespace ui
