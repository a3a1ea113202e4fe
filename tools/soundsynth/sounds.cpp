/*
 * Pairs each sound file name with the generator that makes it, and turns a generator's output into
 * a finished WAV. Sounds returns the table, RenderSamples runs the generator and levels it to
 * kPeakDb with Finish, and RenderWav encodes that at kSampleRate.
 */
#include "sounds.h"

#include "generators.h"
#include "wav.h"

namespace soundsynth {

namespace {

// File names are written exactly as given, mixed case included.
const SoundDef kSounds[] = {
    {"INTRO.WAV", Intro},
    {"CAST.WAV", Cast},
    {"CHANT.WAV", Chant},
    {"Dragon.WAV", Dragon},
    {"DEATH.WAV", Death},
    {"HEAL.WAV", Heal},
    {"HIT.WAV", Hit},
    {"HIT2.WAV", Punch},
    {"MISS.WAV", Miss},
    {"RAISE.WAV", Raise},
    {"KINTUKKI.WAV", Kintukki},
    {"FGOTHIT.WAV", FemaleGotHit},
    {"MGOTHIT.WAV", MaleGotHit},
    {"WATER.WAV", Water},
    {"JIG.WAV", Jig},
};

}  // namespace

std::span<const SoundDef> Sounds() {
  return kSounds;
}

Buffer RenderSamples(const SoundDef& sound) {
  Buffer samples = sound.generate();
  Finish(samples, kPeakDb);
  return samples;
}

std::vector<uint8_t> RenderWav(const SoundDef& sound) {
  return EncodeWav(RenderSamples(sound), kSampleRate);
}

}  // namespace soundsynth
