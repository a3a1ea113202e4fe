// Coarse checks that each sound moves the way its scene needs: cries fall in
// pitch, the women's higher than the men's; the death tone falls, the castle's
// rumble and the healing chime rise.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "wav_reader.h"

namespace {

constexpr double kRate = 22050.0;

wavtest::WavFile Load(const char* name) {
  wavtest::WavFile wav;
  const std::string error = wavtest::ParseWav(wavtest::ReadBytes(wavtest::DataDir() / name), wav);
  EXPECT_EQ(error, "") << name;
  return wav;
}

size_t At(double seconds) {
  return static_cast<size_t>(seconds * kRate);
}

// The samples through two one-pole low-passes near 600 Hz, so that the
// fundamental outweighs the vowel's formants.
std::vector<double> Muffled(const std::vector<int16_t>& in) {
  const double a = 1.0 - std::exp(-2.0 * M_PI * 600.0 / kRate);
  std::vector<double> out(in.size());
  double z1 = 0.0, z2 = 0.0;
  for (size_t i = 0; i < in.size(); ++i) {
    z1 += a * (in[i] - z1);
    z2 += a * (z1 - z2);
    out[i] = z2;
  }
  return out;
}

// Fundamental in [from, to) seconds: the lag of the strongest normalised
// autocorrelation between 60 and 900 Hz.
double Pitch(const wavtest::WavFile& wav, double from, double to) {
  const std::vector<double> s = Muffled(wav.samples);
  const size_t begin = At(from), end = std::min(At(to), s.size());
  double best = -1.0;
  size_t bestLag = 0;
  for (size_t lag = At(1.0 / 900.0); lag <= At(1.0 / 60.0); ++lag) {
    double xy = 0.0, xx = 0.0, yy = 0.0;
    for (size_t i = begin; i + lag < end; ++i) {
      xy += s[i] * s[i + lag];
      xx += s[i] * s[i];
      yy += s[i + lag] * s[i + lag];
    }
    const double score = xx > 0 && yy > 0 ? xy / std::sqrt(xx * yy) : 0.0;
    if (score > best) {
      best = score;
      bestLag = lag;
    }
  }
  return bestLag ? kRate / bestLag : 0.0;
}

// Zero crossings per second in [from, to): a rough measure of brightness.
double Crossings(const wavtest::WavFile& wav, double from, double to) {
  const auto& s = wav.samples;
  const size_t begin = At(from), end = std::min(At(to), s.size());
  int count = 0;
  for (size_t i = begin + 1; i < end; ++i) count += (s[i - 1] < 0) != (s[i] < 0);
  return count / (double(end - begin) / kRate);
}

struct CryCase {
  const char* name;
  double lowHz;
  double highHz;
};

TEST(Cries, StartInTheirVoiceRangeAndFall) {
  const CryCase cases[] = {{"FGOTHIT.WAV", 350.0, 550.0}, {"MGOTHIT.WAV", 130.0, 220.0}};
  for (const CryCase& c : cases) {
    const wavtest::WavFile wav = Load(c.name);
    const double early = Pitch(wav, 0.03, 0.13);
    const double late = Pitch(wav, 0.30, 0.40);
    EXPECT_GE(early, c.lowHz) << c.name;
    EXPECT_LE(early, c.highHz) << c.name;
    EXPECT_LT(late, 0.9 * early) << c.name;
  }
}

TEST(Cries, TheWomansIsWellAboveTheMans) {
  const double female = Pitch(Load("FGOTHIT.WAV"), 0.03, 0.13);
  const double male = Pitch(Load("MGOTHIT.WAV"), 0.03, 0.13);
  EXPECT_GT(female, 1.8 * male);
}

struct SweepCase {
  const char* name;
  double earlyFrom, earlyTo, lateFrom, lateTo;
  bool rises;
};

TEST(Sweeps, MoveTheWayTheSceneNeeds) {
  const SweepCase cases[] = {
      {"DEATH.WAV", 0.05, 0.35, 0.9, 1.3, false},
      {"RAISE.WAV", 0.5, 1.5, 1.8, 2.6, true},  // before the water pours
      {"HEAL.WAV", 0.0, 0.07, 0.3, 0.45, true},
  };
  for (const SweepCase& c : cases) {
    const wavtest::WavFile wav = Load(c.name);
    const double early = Crossings(wav, c.earlyFrom, c.earlyTo);
    const double late = Crossings(wav, c.lateFrom, c.lateTo);
    if (c.rises) {
      EXPECT_GT(late, 1.3 * early) << c.name << " " << early << " -> " << late;
    } else {
      EXPECT_LT(late, early / 1.3) << c.name << " " << early << " -> " << late;
    }
  }
}

}  // namespace
