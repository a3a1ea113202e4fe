// A strict reader for the PCM WAV files the sound tool writes.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace wavtest {

struct WavFile {
  uint16_t format = 0;
  uint16_t channels = 0;
  uint32_t sampleRate = 0;
  uint32_t byteRate = 0;
  uint16_t blockAlign = 0;
  uint16_t bitsPerSample = 0;
  std::vector<int16_t> samples;

  double Seconds() const { return sampleRate ? double(samples.size()) / sampleRate : 0.0; }
};

std::vector<uint8_t> ReadBytes(const std::filesystem::path& path);

// Walks the RIFF chunks; returns an empty string on success, else what is wrong.
std::string ParseWav(const std::vector<uint8_t>& bytes, WavFile& out);

// The data folder the build writes sounds into.
std::filesystem::path DataDir();

}  // namespace wavtest
