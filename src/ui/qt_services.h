// The services the game runs with: Qt timers and sound, the system clock, a
// mixing random generator, and a terminator that ends the process.
#pragma once

#include "ui/widget_layer.h"

#include <QObject>
#include <QString>
#include <array>
#include <cstdint>
#include <map>
#include <memory>

#include "ui/services.h"

class QSoundEffect;
class QTimer;

namespace ui {

// xoshiro256** with a reseed that mixes the seed into the running state.
class MixingRandom : public Random {
 public:
  explicit MixingRandom(std::uint64_t initialSeed = 0x5eed1234abcdULL);
  double Rnd() override;
  void Randomize(double seed) override;

 private:
  std::uint64_t Next();
  std::array<std::uint64_t, 4> s_{};
};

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
