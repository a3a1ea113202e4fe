// The services the game runs with: Qt timers and sound, the system clock, the
// mixing random generator, and a terminator that ends the process.
#pragma once

#include "ui/widget_layer.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "ui/mixing_random.h"
#include "ui/services.h"

class QTimer;

namespace ui {

// The wall clock. The seconds are single precision, so the day's last three
// milliseconds (86,399.997 s on) read 86,400: the game only reseeds from
// them, where that does no harm.
class SystemClock : public Clock {
 public:
  // readMs gives the milliseconds since midnight: the time of day unless a
  // test scripts it.
  explicit SystemClock(std::function<int()> readMs = {});
  float SecondsSinceMidnight() override;

 private:
  std::function<int()> readMs_;
};

class QtTimers : public Timers {
 public:
  ~QtTimers() override;
  int StartAfter(int firstMs, int intervalMs, std::function<void()> tick) override;
  int Remaining(int id) const override;
  void Stop(int id) override;

 private:
  std::map<int, QTimer*> timers_;
  int nextId_ = 1;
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

// The engine the game plays with: the sound module's Qt Multimedia engine
// (ui/qt_sound.h) when the module loads and an audio output exists, else
// silence. Loading the module loads Qt Multimedia: call it once the first
// window is on screen.
inline constexpr const char* kSoundModuleName = "quellmark_sound.so";
std::unique_ptr<SoundPlayer> MakeSoundEngine();
// The same from the module in the first of these folders that holds it.
std::unique_ptr<SoundPlayer> MakeSoundEngineFrom(const QStringList& folders);

class ExitTerminator : public Terminator {
 public:
  void Terminate() override;
};

}  // namespace ui
