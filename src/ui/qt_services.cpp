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
#include <cstring>

namespace ui {

namespace {
std::uint64_t SplitMix(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

std::uint64_t Rotl(std::uint64_t x, int k) {
  return (x << k) | (x >> (64 - k));
}
}  // namespace

MixingRandom::MixingRandom(std::uint64_t initialSeed) {
  std::uint64_t x = initialSeed;
  for (auto& word : s_) word = SplitMix(x);
}

std::uint64_t MixingRandom::Next() {
  const std::uint64_t result = Rotl(s_[1] * 5, 7) * 9;
  const std::uint64_t t = s_[1] << 17;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = Rotl(s_[3], 45);
  return result;
}

double MixingRandom::Rnd() {
  return double(Next() >> 11) * 0x1.0p-53;
}

void MixingRandom::Randomize(double seed) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, &seed, sizeof bits);
  std::uint64_t x = bits ^ Next();  // the running state goes into the mix
  for (auto& word : s_) word ^= SplitMix(x);
  if ((s_[0] | s_[1] | s_[2] | s_[3]) == 0) s_[0] = 1;
}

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

void ExitTerminator::Terminate() {
  std::fflush(nullptr);
  std::_Exit(0);
}

}  // namespace ui
