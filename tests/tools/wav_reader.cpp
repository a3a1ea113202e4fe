/*
 * Reads a whole file into bytes and parses it as a RIFF/WAVE file with strict checks, filling a
 * WavFile and returning an error text, or an empty string on success. ParseWav checks the RIFF
 * header and its size field, then walks the chunks from offset 12. It takes the format fields from
 * the fmt chunk and the 16-bit samples from the data chunk, which must come after fmt. DataDir
 * reads the QM_DATA_DIR environment variable and yields an empty path when it is unset.
 */
#include "wav_reader.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace wavtest {

namespace {

// Builds the value little-endian: the highest-offset byte is shifted in first, so the bytes 0x44,
// 0xAC give 0xAC44 = 44100. There is no bounds check; ParseWav reads only ranges it has checked
// beforehand.
uint32_t Le(const std::vector<uint8_t>& b, size_t at, int bytes) {
  uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | b[at + i];
  return v;
}

// The size check comes first, so a short buffer gives false instead of a read past its end.
bool TagAt(const std::vector<uint8_t>& b, size_t at, const char* tag) {
  return b.size() >= at + 4 && std::equal(tag, tag + 4, b.begin() + static_cast<long>(at));
}

}  // namespace

// A file that cannot be opened yields an empty vector, which ParseWav rejects as not RIFF.
std::vector<uint8_t> ReadBytes(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::string ParseWav(const std::vector<uint8_t>& b, WavFile& out) {
  if (!TagAt(b, 0, "RIFF") || !TagAt(b, 8, "WAVE")) return "not a RIFF/WAVE file";
  // The RIFF size counts everything after its own 8-byte header, so a 50-byte file must declare
  // 42.
  if (Le(b, 4, 4) != b.size() - 8) return "RIFF size does not match the file size";
  bool haveFmt = false, haveData = false;
  size_t at = 12;
  // Stops when fewer than 8 bytes remain, which leaves a partial header for the trailing-bytes
  // check below.
  while (at + 8 <= b.size()) {
    const uint32_t size = Le(b, at + 4, 4);
    const size_t body = at + 8;
    if (body + size > b.size()) return "chunk runs past the end of the file";
    if (TagAt(b, at, "fmt ")) {
      if (size < 16) return "fmt chunk too short";
      out.format = static_cast<uint16_t>(Le(b, body, 2));
      out.channels = static_cast<uint16_t>(Le(b, body + 2, 2));
      out.sampleRate = Le(b, body + 4, 4);
      out.byteRate = Le(b, body + 8, 4);
      out.blockAlign = static_cast<uint16_t>(Le(b, body + 12, 2));
      out.bitsPerSample = static_cast<uint16_t>(Le(b, body + 14, 2));
      haveFmt = true;
    } else if (TagAt(b, at, "data")) {
      if (!haveFmt) return "data chunk before fmt chunk";
      // Samples are always read as 16-bit, whatever bitsPerSample says, so an odd byte count is
      // refused.
      if (size % 2 != 0) return "odd data size for 16-bit samples";
      out.samples.resize(size / 2);
      for (size_t i = 0; i < out.samples.size(); ++i) {
        out.samples[i] = static_cast<int16_t>(Le(b, body + 2 * i, 2));
      }
      haveData = true;
    }
    // RIFF pads an odd-sized chunk with one byte, so a 5-byte chunk advances by 8 + 5 + 1 = 14.
    at = body + size + (size & 1);
  }
  if (at != b.size()) return "trailing bytes after the last chunk";
  if (!haveFmt || !haveData) return "fmt or data chunk missing";
  return {};
}

std::filesystem::path DataDir() {
  const char* dir = std::getenv("QM_DATA_DIR");
  return dir ? std::filesystem::path(dir) : std::filesystem::path();
}

}  // namespace wavtest
