// The game's sound files and how each is made.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "dsp.h"

namespace soundsynth {

struct SoundDef {
  const char* fileName;  // as the game asks for it, capitals included
  Buffer (*generate)();
};

// Every sound the game plays, in the order of its sound effect numbers.
std::span<const SoundDef> Sounds();

// Peak level every sound is scaled to.
constexpr double kPeakDb = -1.0;

// The generator's samples, cleaned and levelled.
Buffer RenderSamples(const SoundDef& sound);
// The WAV file's bytes.
std::vector<uint8_t> RenderWav(const SoundDef& sound);

}  // namespace soundsynth
