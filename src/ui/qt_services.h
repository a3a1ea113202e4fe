// The services the game runs with: Qt timers and sound, the system clock, the
// mixing random generator, and a terminator that ends the process.
#pragma once

#include "ui/widget_layer.h"

#include <QObject>
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "ui/mixing_random.h"
#include "ui/services.h"

class QSoundEffect;
class QTimer;

namespace ui {

class SystemClock : public Clock {
 public:
  float SecondsSinceMidnight() override;
};

class QtTimers : public Timers {
 public:
  ~QtTimers() override;
  int Start(int intervalMs, std::function<void()> tick) override;
  void Stop(int id) override;

 private:
  std::map<int, QTimer*> timers_;
  int nextId_ = 1;
};

// Plays WAV files through Qt Multimedia; one sound at a time.
class QtSound : public SoundPlayer {
 public:
  QtSound();
  ~QtSound() override;
  void PlayFile(const QString& path) override;
  void StopAll() override;
  // Whether an audio output exists; without one every sound is silent.
  static bool DeviceAvailable();

 private:
  std::map<QString, QSoundEffect*> effects_;
  QSoundEffect* playing_ = nullptr;
};

class SilentSound : public SoundPlayer {
 public:
  void PlayFile(const QString&) override {}
  void StopAll() override {}
};

// A sound player whose engine starts late: setting up the sound system takes
// longer than showing the first window, so the game starts it just after the
// first frame. Until then every call is kept, and Start() makes the engine
// and hands it the kept calls in their order; later calls go straight to it.
class DeferredSound : public SoundPlayer {
 public:
  using Engine = std::function<std::unique_ptr<SoundPlayer>()>;
  explicit DeferredSound(Engine makeEngine) : makeEngine_(std::move(makeEngine)) {}
  void PlayFile(const QString& path) override;
  void StopAll() override;
  // Makes the engine once; later calls do nothing.
  void Start();
  bool Started() const { return engine_ != nullptr; }

 private:
  Engine makeEngine_;
  std::unique_ptr<SoundPlayer> engine_;
  std::vector<std::optional<QString>> kept_;  // a path to play, or nothing for StopAll
};

// The engine the game plays with: Qt Multimedia when an audio output exists,
// else silence.
std::unique_ptr<SoundPlayer> MakeSoundEngine();

class ExitTerminator : public Terminator {
 public:
  void Terminate() override;
};

}  // namespace ui
