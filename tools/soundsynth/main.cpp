// soundsynth OUTDIR: writes every game sound as a WAV file into OUTDIR.
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "sounds.h"

int main(int argc, char** argv) {
  // Exits with 2 on a wrong argument count, and with 1 at the first file that fails to write;
  // files already written stay.
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTDIR\n", argv[0]);
    return 2;
  }
  const std::filesystem::path dir = argv[1];
  std::error_code ec;
  // The error lands in ec and is not checked; a directory that cannot be used shows up as a failed
  // write below.
  std::filesystem::create_directories(dir, ec);
  for (const soundsynth::SoundDef& sound : soundsynth::Sounds()) {
    const std::vector<uint8_t> bytes = soundsynth::RenderWav(sound);
    const std::filesystem::path path = dir / sound.fileName;
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    file.close();
    // Checked after close, so a failure while flushing is caught as well.
    if (!file) {
      std::fprintf(stderr, "soundsynth: cannot write %s\n", path.string().c_str());
      return 1;
    }
  }
  return 0;
}
