/*
 * Checks the soundsynth signal-processing primitives against reference values or expected
 * behaviour: its own math functions against the C library, tuning and curves, the seeded
 * generator, a filter, an oscillator, an envelope, levelling, reverb and mixing. Each test builds
 * its own objects, so no state carries between tests. Response is the one shared helper: it drives
 * a filter with a Phasor sine and keeps only the later part of the output.
 */
#include "soundsynth/dsp.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace soundsynth;

TEST(OwnMath, AgreesWithTheCLibrary) {
  // The points include large negative and positive arguments, zero, a tiny value and values near
  // pi/2, pi, 3pi/2 and 2pi, so range reduction in Sin and Cos is exercised far from the origin.
  const double points[] = {-1000.3, -40.0, -7.5,    -3.2, -1.0, -0.25, 0.0,   1e-9,   0.3,
                           1.5707,  2.0,   3.14159, 4.7,  6.3,  12.9,  100.0, 2500.25};
  for (double x : points) {
    EXPECT_NEAR(Sin(x), std::sin(x), 1e-12) << x;
    EXPECT_NEAR(Cos(x), std::cos(x), 1e-12) << x;
    EXPECT_NEAR(Tanh(x), std::tanh(x), 1e-12) << x;
    // Exp is checked as a ratio because absolute error grows with the result; the 600 bound keeps
    // std::exp finite, since it overflows a double just past 709.
    if (std::abs(x) < 600) {
      EXPECT_NEAR(Exp(x) / std::exp(x), 1.0, 1e-13) << x;
    }
    // Log is tested only for positive x; its tolerance scales with |log x|, so log(2500.25) ≈ 7.8
    // gets about 7.8e-13 while values near 1 keep 1e-13.
    if (x > 0) {
      EXPECT_NEAR(Log(x), std::log(x), 1e-13 * std::max(1.0, std::abs(std::log(x)))) << x;
    }
  }
  EXPECT_EQ(Exp(-800.0), 0.0);
  EXPECT_NEAR(Pow(2.0, 0.5), std::sqrt(2.0), 1e-14);
}

TEST(OwnMath, TuningAndCurves) {
  // Note 69 is 440 Hz and 12 notes double it to 880; note 60 is 440·2^(-9/12) ≈ 261.63.
  EXPECT_NEAR(MidiToHz(69), 440.0, 1e-9);
  EXPECT_NEAR(MidiToHz(81), 880.0, 1e-9);
  EXPECT_NEAR(MidiToHz(60), 261.6255653, 1e-6);
  // Outside its range the curve holds the end values; between points it interpolates
  // geometrically, so halfway from 100 to 400 gives sqrt(100·400) = 200 rather than 250.
  const Point curve[] = {{0.0, 100.0}, {1.0, 400.0}, {2.0, 100.0}};
  EXPECT_DOUBLE_EQ(Curve(curve, -1.0), 100.0);
  EXPECT_NEAR(Curve(curve, 0.5), 200.0, 1e-9);  // geometric, not arithmetic
  EXPECT_NEAR(Curve(curve, 1.0), 400.0, 1e-9);
  EXPECT_NEAR(Curve(curve, 1.5), 200.0, 1e-9);
  EXPECT_DOUBLE_EQ(Curve(curve, 5.0), 100.0);
}

TEST(Rng, IsSeededAndEvenlySpread) {
  // a and b share a seed and must match on every draw, while c must differ at least once; over
  // 100000 draws the mean must be within 0.01 of 0.5, with every value in [0, 1) and the extremes
  // reaching below 0.001 and above 0.999.
  Rng a(42), b(42), c(43);
  double sum = 0.0, lo = 1.0, hi = 0.0;
  bool differs = false;
  for (int i = 0; i < 100000; ++i) {
    const double u = a.Uniform();
    EXPECT_EQ(u, b.Uniform());
    differs = differs || u != c.Uniform();
    sum += u;
    lo = std::min(lo, u);
    hi = std::max(hi, u);
  }
  EXPECT_TRUE(differs);
  EXPECT_NEAR(sum / 100000, 0.5, 0.01);
  EXPECT_GE(lo, 0.0);
  EXPECT_LT(hi, 1.0);
  EXPECT_LT(lo, 0.001);
  EXPECT_GT(hi, 0.999);
}

// Peak output of `fn` driven by a sine of `hz`, after the filter settles.
template <typename Fn>
double Response(double hz, Fn fn) {
  Phasor phase;
  double peak = 0.0;
  for (int i = 0; i < kSampleRate; ++i) {
    const double y = fn(SineAt(phase.Next(hz)));
    // Samples in the first half are skipped, so the filter's start-up transient does not count
    // toward the peak.
    if (i > kSampleRate / 2) peak = std::max(peak, std::abs(y));
  }
  return peak;
}

TEST(Svf, BandPassesItsCentreAndLowPassCutsHighs) {
  // A fresh Svf is used for each response so state left by one sine cannot affect the next;
  // band-pass at Q 4 must pass its centre near unity and cut two octaves up below 0.1, and
  // low-pass at Q 0.707 must pass 50 Hz and cut 5000 Hz below 0.02.
  Svf band(1000.0, 4.0);
  EXPECT_NEAR(Response(1000.0, [&](double x) { return band.Process(x).band; }), 1.0, 0.02);
  Svf band2(1000.0, 4.0);
  EXPECT_LT(Response(4000.0, [&](double x) { return band2.Process(x).band; }), 0.1);
  Svf low(500.0, 0.707);
  EXPECT_NEAR(Response(50.0, [&](double x) { return low.Process(x).low; }), 1.0, 0.02);
  Svf low2(500.0, 0.707);
  EXPECT_LT(Response(5000.0, [&](double x) { return low2.Process(x).low; }), 0.02);
}

TEST(Saw, StaysInRangeWithNoDc) {
  Saw saw;
  double sum = 0.0, peak = 0.0;
  for (int i = 0; i < kSampleRate; ++i) {
    const double v = saw.Next(441.0);
    sum += v;
    peak = std::max(peak, std::abs(v));
  }
  // A mean under 0.01 means no DC; a peak between 0.9 and 1.05 allows only slight overshoot.
  EXPECT_LT(std::abs(sum / kSampleRate), 0.01);
  EXPECT_LE(peak, 1.05);
  EXPECT_GT(peak, 0.9);
}

TEST(Adsr, RisesDecaysToSustainAndReleasesToSilence) {
  // The expected values trace a linear attack to 1 at 0.1 s, decay to 0.5, then a 0.2 s release
  // from the release time: halfway, at 1.1 s, the level is 0.25, and from 1.2 s it is exactly
  // zero.
  const Adsr env{0.1, 0.05, 0.5, 0.2};
  EXPECT_DOUBLE_EQ(env.At(-0.1, 1.0), 0.0);
  EXPECT_DOUBLE_EQ(env.At(0.0, 1.0), 0.0);
  EXPECT_NEAR(env.At(0.05, 1.0), 0.5, 1e-12);
  EXPECT_NEAR(env.At(0.1, 1.0), 1.0, 1e-12);
  EXPECT_NEAR(env.At(0.9, 1.0), 0.5, 1e-6);
  EXPECT_NEAR(env.At(1.1, 1.0), 0.25, 1e-6);
  EXPECT_NEAR(env.At(1.2, 1.0), 0.0, 1e-12);
  EXPECT_EQ(env.At(1.25, 1.0), 0.0);
  // Released during the attack: falls from where it got to.
  EXPECT_NEAR(env.At(0.15, 0.05), 0.25, 1e-12);
}

TEST(Finish, LevelsThePeakAndRemovesDc) {
  Buffer s;
  Phasor phase;
  // A sine of amplitude 5 on an offset of 3, so the input peaks at 8 and has a large DC component.
  for (int i = 0; i < kSampleRate; ++i) s.push_back(3.0 + 5.0 * SineAt(phase.Next(200.0)));
  Finish(s, -1.0);
  double peak = 0.0, tailSum = 0.0;
  for (double v : s) peak = std::max(peak, std::abs(v));
  for (size_t i = s.size() / 2; i < s.size(); ++i) tailSum += s[i];
  // Finish at -1 dB must set the peak to 10^(-1/20) ≈ 0.891, bring the mean of the second half
  // near zero and start the buffer at zero.
  EXPECT_NEAR(peak, std::pow(10.0, -1.0 / 20.0), 1e-12);
  EXPECT_LT(std::abs(tailSum / (s.size() / 2)), 0.01);
  EXPECT_NEAR(s.front(), 0.0, 1e-12);
}

TEST(Finish, LeavesSilenceSilent) {
  // An all-zero buffer must come out as exact zeros from levelling.
  Buffer s(100, 0.0);
  Finish(s, -1.0);
  for (double v : s) EXPECT_EQ(v, 0.0);
}

TEST(Reverb, AddsATailAndKeepsTheDrySignal) {
  Buffer impulse(kSampleRate, 0.0);
  impulse[0] = 1.0;
  // A mix of 0 must return the input unchanged; at 0.5 the first sample stays 1.0 and energy must
  // remain after the first quarter.
  const Buffer dry = Reverb(impulse, 0.8, 0.3, 0.0);
  EXPECT_EQ(dry, impulse);
  const Buffer wet = Reverb(impulse, 0.8, 0.3, 0.5);
  EXPECT_EQ(wet[0], 1.0);
  double tail = 0.0;
  for (size_t i = kSampleRate / 4; i < wet.size(); ++i) tail += wet[i] * wet[i];
  EXPECT_GT(tail, 1e-6);
  for (double v : wet) EXPECT_TRUE(std::isfinite(v));
}

TEST(MixInto, GrowsTheTargetAndAddsScaled) {
  Buffer dst = {1.0, 1.0};
  // Offset 1 and gain 0.5 grow dst to four samples: 1, 1+0.5, 0+1.0, 0+1.5.
  MixInto(dst, {1.0, 2.0, 3.0}, 1, 0.5);
  EXPECT_EQ(dst, (Buffer{1.0, 1.5, 1.0, 1.5}));
}

}  // namespace
