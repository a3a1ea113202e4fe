// The sound files the build synthesizes: format, length, level, and that the
// bytes are the same on every run.
#include "soundsynth/sounds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>
#include <string>

#include "wav_reader.h"

namespace {

// One file's allowed duration in seconds; it is both the parameter of each SoundFile test and the
// list checked against the generator's table.
struct Expected {
  const char* name;
  double minSeconds;
  double maxSeconds;
};

// Every file the game plays and how long it may last.
const Expected kExpected[] = {
    {"INTRO.WAV", 10.0, 20.0}, {"JIG.WAV", 2.0, 8.0},     {"RAISE.WAV", 2.0, 6.0},
    {"CAST.WAV", 0.2, 1.5},    {"CHANT.WAV", 0.2, 1.5},   {"Dragon.WAV", 0.2, 1.5},
    {"DEATH.WAV", 0.2, 1.5},   {"HEAL.WAV", 0.2, 1.5},    {"HIT.WAV", 0.1, 1.5},
    {"HIT2.WAV", 0.1, 1.5},    {"MISS.WAV", 0.1, 1.5},    {"KINTUKKI.WAV", 0.3, 1.5},
    {"FGOTHIT.WAV", 0.1, 1.5}, {"MGOTHIT.WAV", 0.1, 1.5}, {"WATER.WAV", 0.3, 1.5},
};

// Largest positive 16-bit sample; a peak of 29204 over this gives 20·log10(0.891) ≈ -1 dB.
constexpr double kFullScale = 32767.0;

// A ratio of 0 yields negative infinity, which fails the level checks below.
double Db(double ratio) {
  return 20.0 * std::log10(ratio);
}

double PeakDb(const std::vector<int16_t>& s) {
  int peak = 0;
  // The magnitude is taken as int so that -32768 does not overflow a 16-bit value.
  for (int16_t v : s) peak = std::max(peak, std::abs(int(v)));
  return Db(peak / kFullScale);
}

double RmsDb(const std::vector<int16_t>& s) {
  double sum = 0.0;
  for (int16_t v : s) sum += double(v) * v;
  return Db(std::sqrt(sum / s.size()) / kFullScale);
}

// Longest run of consecutive samples sitting at the file's own peak magnitude:
// a waveform clipped before levelling shows up as flat tops there.
size_t LongestRunAtPeak(const std::vector<int16_t>& s) {
  int peak = 0;
  for (int16_t v : s) peak = std::max(peak, std::abs(int(v)));
  size_t run = 0, longest = 0;
  for (int16_t v : s) {
    // Samples within one step of the peak count, so both peak and peak-1 extend a run; anything
    // lower resets it to zero.
    run = std::abs(int(v)) >= peak - 1 ? run + 1 : 0;
    longest = std::max(longest, run);
  }
  return longest;
}

const soundsynth::SoundDef* FindSound(const std::string& name) {
  for (const auto& sound : soundsynth::Sounds()) {
    if (name == sound.fileName) return &sound;
  }
  return nullptr;
}

class SoundFile : public ::testing::TestWithParam<Expected> {
 protected:
  // ASSERT in SetUp stops the test before any test body reads wav_ when the data directory is
  // unset, the file is missing or parsing fails.
  void SetUp() override {
    ASSERT_FALSE(wavtest::DataDir().empty()) << "QM_DATA_DIR is not set";
    path_ = wavtest::DataDir() / GetParam().name;
    ASSERT_TRUE(std::filesystem::exists(path_)) << path_;
    bytes_ = wavtest::ReadBytes(path_);
    const std::string error = wavtest::ParseWav(bytes_, wav_);
    ASSERT_EQ(error, "") << path_;
  }

  std::filesystem::path path_;
  std::vector<uint8_t> bytes_;
  wavtest::WavFile wav_;
};

TEST_P(SoundFile, IsPcmMono16BitAt22050) {
  EXPECT_EQ(wav_.format, 1);
  EXPECT_EQ(wav_.channels, 1);
  EXPECT_EQ(wav_.sampleRate, 22050u);
  EXPECT_EQ(wav_.bitsPerSample, 16);
  EXPECT_EQ(wav_.blockAlign, 2);
  EXPECT_EQ(wav_.byteRate, 44100u);
  // A 44-byte header plus two bytes per sample, so the file carries no chunks beyond the format
  // and data.
  EXPECT_EQ(bytes_.size(), 44u + 2u * wav_.samples.size());
}

TEST_P(SoundFile, LastsWithinItsBounds) {
  EXPECT_GE(wav_.Seconds(), GetParam().minSeconds);
  EXPECT_LE(wav_.Seconds(), GetParam().maxSeconds);
}

TEST_P(SoundFile, IsLevelledToAboutMinusOneDbWithoutClipping) {
  EXPECT_NEAR(PeakDb(wav_.samples), -1.0, 0.2);
  EXPECT_GT(RmsDb(wav_.samples), -30.0) << "too quiet overall";
  EXPECT_LE(LongestRunAtPeak(wav_.samples), 3u) << "flat tops at the peak";
}

TEST_P(SoundFile, HasNoDcOffsetAndNoClickAtTheEdges) {
  double sum = 0.0;
  for (int16_t v : wav_.samples) sum += v;
  // The mean must stay below 1% of full scale, about 328.
  EXPECT_LT(std::abs(sum / wav_.samples.size()), 0.01 * kFullScale);
  // Small first and last samples keep playback from starting or stopping with a jump.
  EXPECT_LT(std::abs(wav_.samples.front()), 100);
  EXPECT_LT(std::abs(wav_.samples.back()), 300);
}

TEST_P(SoundFile, IsExactlyWhatTheGeneratorRendersEveryTime) {
  const soundsynth::SoundDef* sound = FindSound(GetParam().name);
  // The ASSERT ends the test before a sound that is not in the generator's table would be
  // dereferenced.
  ASSERT_NE(sound, nullptr);
  // The built file was rendered by the build's own process: a fresh render
  // here that matches it byte for byte is the same sound every time.
  EXPECT_TRUE(soundsynth::RenderWav(*sound) == bytes_)
      << "the built file differs from a fresh render";
}

// Test names may not contain dots, so INTRO.WAV becomes INTRO_WAV.
std::string CaseName(const ::testing::TestParamInfo<Expected>& info) {
  std::string name = info.param.name;
  std::replace(name.begin(), name.end(), '.', '_');
  return name;
}

// Every TEST_P above runs once for each entry in kExpected.
INSTANTIATE_TEST_SUITE_P(AllSounds, SoundFile, ::testing::ValuesIn(kExpected), CaseName);

TEST(SoundTable, NamesEveryGameSoundExactlyOnce) {
  std::set<std::string> expected, made;
  for (const Expected& e : kExpected) expected.insert(e.name);
  for (const auto& sound : soundsynth::Sounds()) {
    // A duplicate fileName makes insert return false; set equality alone would not catch it.
    EXPECT_TRUE(made.insert(sound.fileName).second) << "twice: " << sound.fileName;
    EXPECT_NE(sound.generate, nullptr) << sound.fileName;
  }
  EXPECT_EQ(made, expected);
  // The count of 15 matches the entries in kExpected.
  EXPECT_EQ(soundsynth::Sounds().size(), 15u);
}

TEST(SoundTable, NoTwoFilesAreTheSameSound) {
  std::vector<std::vector<uint8_t>> files;
  for (const Expected& e : kExpected)
    files.push_back(wavtest::ReadBytes(wavtest::DataDir() / e.name));
  for (size_t i = 0; i < files.size(); ++i) {
    ASSERT_FALSE(files[i].empty()) << kExpected[i].name;
    // Every pair is compared once, so the 15 files give 105 comparisons.
    for (size_t j = i + 1; j < files.size(); ++j) {
      EXPECT_FALSE(files[i] == files[j]) << kExpected[i].name << " = " << kExpected[j].name;
    }
  }
}

}  // namespace
