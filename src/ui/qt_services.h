// The services the game runs with: Qt timers and sound, the system clock, the
// mixing random generator, and a terminator that ends the process.
#pragma once

#include "ui/widget_layer.h"

#include <QObject>
#include <QString>
#include <map>
#include <memory>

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

class ExitTerminator : public Terminator {
 public:
  void Terminate() override;
};

}  // namespace ui
