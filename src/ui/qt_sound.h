// The sound engine: WAV files through Qt Multimedia. It is built as a module
// of its own, loaded once the title is on screen (MakeSoundEngine), so the
// start-up never loads Qt Multimedia and the sound server's libraries.
#pragma once

#include "ui/widget_layer.h"

#include <QString>
#include <map>

#include "ui/services.h"

class QSoundEffect;

namespace ui {

// Plays WAV files; one sound at a time.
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

}  // namespace ui

// The module's one entry: a new engine, or nullptr when no audio output
// exists. The caller owns it.
extern "C" ui::SoundPlayer* qm_make_sound_engine();
