/*
 * Builds a 44-byte WAV header followed by 16-bit samples, all appended to one byte vector. PutTag
 * writes the four-letter chunk names, PutLe writes integers low byte first, and ToPcm16 converts
 * each sample.
 */
#include "wav.h"

#include <cmath>
#include <string_view>

namespace soundsynth {

namespace {

void PutTag(std::vector<uint8_t>& out, std::string_view tag) {
  out.insert(out.end(), tag.begin(), tag.end());
}

void PutLe(std::vector<uint8_t>& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

}  // namespace

int16_t ToPcm16(double sample) {
  // Clamps, then rounds half up: 1.0 gives 32767, -1.0 gives -32767, 0.5 gives 16384.
  const double scaled = std::floor(Clamp(sample, -1.0, 1.0) * 32767.0 + 0.5);
  return static_cast<int16_t>(scaled);
}

std::vector<uint8_t> EncodeWav(const Buffer& samples, int sampleRate) {
  constexpr uint32_t kChannels = 1;
  constexpr uint32_t kBits = 16;
  constexpr uint32_t kBlockAlign = kChannels * kBits / 8;
  const auto dataSize = static_cast<uint32_t>(samples.size() * kBlockAlign);

  std::vector<uint8_t> out;
  out.reserve(44 + dataSize);
  PutTag(out, "RIFF");
  // The RIFF size counts everything after its first 8 bytes: 44 - 8 + dataSize.
  PutLe(out, 36 + dataSize, 4);
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  PutLe(out, 16, 4);  // chunk size
  PutLe(out, 1, 2);   // PCM
  PutLe(out, kChannels, 2);
  PutLe(out, static_cast<uint32_t>(sampleRate), 4);
  PutLe(out, static_cast<uint32_t>(sampleRate) * kBlockAlign, 4);  // byte rate
  PutLe(out, kBlockAlign, 2);
  PutLe(out, kBits, 2);
  PutTag(out, "data");
  PutLe(out, dataSize, 4);
  // Casting through uint16_t keeps negative samples as two's-complement bytes, so -1 is written as
  // FF FF.
  for (double s : samples) PutLe(out, static_cast<uint16_t>(ToPcm16(s)), 2);
  return out;
}

}  // namespace soundsynth
