// Writing PCM WAV files: 16-bit mono, little-endian.
#pragma once

#include <cstdint>
#include <vector>

#include "dsp.h"

namespace soundsynth {

// Full scale is +-1.0; values beyond it are clamped.
int16_t ToPcm16(double sample);

// The bytes of a RIFF/WAVE file: "fmt " chunk (PCM, 1 channel, 16 bits) and
// "data" chunk.
std::vector<uint8_t> EncodeWav(const Buffer& samples, int sampleRate);

}  // namespace soundsynth
