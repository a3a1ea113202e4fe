/*
 * Plays WAV files with one QSoundEffect per path, made on first use, kept for reuse and deleted
 * with the engine. playing_ tracks the last started effect so that the next PlayFile stops it
 * first.
 */
#include "ui/qt_sound.h"

#include <QAudioDevice>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

namespace ui {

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
  // The previous sound is already stopped, so asking for a missing file silences playback.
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

}  // namespace ui

extern "C" Q_DECL_EXPORT ui::SoundPlayer* qm_make_sound_engine() {
  if (!ui::QtSound::DeviceAvailable()) return nullptr;
  return new ui::QtSound();
}
