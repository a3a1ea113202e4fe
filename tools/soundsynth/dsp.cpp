/*
 * Implements the synthesizer's numeric core: range-reduced polynomial sin, exp and log, from which
 * cos, tanh, pow and the pitch and curve helpers are built; a counter-based generator that feeds
 * smoothed noise; phase-accumulator oscillators; trapezoidal filters; and envelopes computed from
 * time alone. Each stateful block advances one sample per call, so callers must call it once per
 * sample in order. The whole-buffer tools, mixing, reverb, fading and Finish, work on rendered
 * buffers afterwards.
 */
#include "dsp.h"

#include <algorithm>
#include <cmath>

namespace soundsynth {

namespace {

constexpr double kTwoPi = 2.0 * kPi;
constexpr double kHalfPi = 0.5 * kPi;
constexpr double kLn2 = 0.69314718055994530942;
constexpr double kSqrtHalf = 0.70710678118654752440;

// Correction for the discontinuity of a sawtooth at its wrap.
double PolyBlep(double t, double dt) {
  // Just after the wrap t maps to 0..1 and the correction climbs from -1 to 0; just before it, t
  // maps to -1..0 and the correction climbs from 0 to 1, so both sides of the saw's jump meet at
  // 0.
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

}  // namespace

double Sin(double x) {
  // For example, x = 7 gives r ≈ 0.717.
  double r = x - std::floor(x / kTwoPi + 0.5) * kTwoPi;  // [-pi, pi]
  // Folding through sin(π - r) = sin(r) keeps |r| within π/2, where the series converges fast; for
  // example, r = 2.5 becomes 0.642.
  if (r > kHalfPi) {
    r = kPi - r;
  } else if (r < -kHalfPi) {
    r = -kPi - r;
  }
  const double r2 = r * r;
  // Taylor series up to r^21: (2n)(2n+1) are the steps between terms.
  double p = 1.0;
  // Horner form from the innermost term outwards, giving r - r³/3! + r⁵/5! - ... once multiplied
  // by r.
  for (int n = 10; n >= 1; --n) p = 1.0 - p * r2 / ((2.0 * n) * (2.0 * n + 1.0));
  return r * p;
}

double Cos(double x) {
  return Sin(x + kHalfPi);
}

double Exp(double x) {
  // The far ends are answered directly, which keeps k within ldexp's exponent range.
  if (x < -740.0) return 0.0;
  if (x > 709.0) return HUGE_VAL;
  // x = k·ln2 + r, so e^x = 2^k·e^r; for example, x = 3 gives k = 4 and r ≈ 0.227, and e^r ≈ 1.255
  // times 16 is about 20.09.
  const double k = std::floor(x / kLn2 + 0.5);
  const double r = x - k * kLn2;  // |r| <= ln2 / 2
  double p = 1.0;
  for (int n = 13; n >= 1; --n) p = 1.0 + p * r / n;
  return std::ldexp(p, static_cast<int>(k));
}

double Log(double x) {
  int e = 0;
  double m = std::frexp(x, &e);  // [0.5, 1)
  if (m < kSqrtHalf) {
    m *= 2.0;
    e -= 1;
  }
  const double s = (m - 1.0) / (m + 1.0);  // |s| < 0.172
  const double s2 = s * s;
  double p = 0.0;
  // Horner sum of ln m = 2(s + s³/3 + ... + s^21/21): p collects the 2/n terms and s·p finishes
  // the series.
  for (int n = 21; n >= 1; n -= 2) p = 2.0 / n + s2 * p;
  // For example, x = 10 gives m = 0.625 and e = 4, which become 1.25 and 3, and 3·ln2 + ln 1.25 ≈
  // 2.303.
  return e * kLn2 + s * p;
}

double Tanh(double x) {
  // Beyond |x| = 20, tanh is within double rounding of ±1, and Exp(2x) stays finite.
  if (x > 20.0) return 1.0;
  if (x < -20.0) return -1.0;
  const double e = Exp(2.0 * x);
  return (e - 1.0) / (e + 1.0);
}

double Pow(double base, double exponent) {
  // Goes through Log, so base must be positive; Pow(2, 0.5) = e^(0.5·ln2) ≈ 1.414.
  return Exp(exponent * Log(base));
}

double MidiToHz(double note) {
  // Note 69 gives 440 Hz, and note 81 gives 2·440 = 880 Hz.
  return 440.0 * Pow(2.0, (note - 69.0) / 12.0);
}

double LogLerp(double a, double b, double t) {
  // a·(b/a)^t; for example, t = 0.5 between 600 and 6000 gives √(600·6000) ≈ 1897.
  return a * Pow(b / a, t);
}

double Lerp(double a, double b, double t) {
  return a + (b - a) * t;
}

double Clamp(double x, double lo, double hi) {
  return std::min(std::max(x, lo), hi);
}

double Curve(std::span<const Point> points, double t) {
  if (t <= points.front().t) return points.front().v;
  for (size_t i = 1; i < points.size(); ++i) {
    const Point& a = points[i - 1];
    const Point& b = points[i];
    if (t < b.t) return LogLerp(a.v, b.v, (t - a.t) / (b.t - a.t));
  }
  return points.back().v;
}

size_t SamplesFor(double seconds) {
  // Rounded to the nearest sample; 1.3 s gives 28665.
  return seconds <= 0.0 ? 0 : static_cast<size_t>(seconds * kSampleRate + 0.5);
}

double TimeOf(size_t sample) {
  return static_cast<double>(sample) / kSampleRate;
}

uint64_t Rng::Next() {
  state_ += 0x9E3779B97F4A7C15ull;
  uint64_t z = state_;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

double Rng::Uniform() {
  // Keeps the top 53 bits and divides by 2^53, so each result is an exact double below 1.
  return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0);
}

double Rng::Bipolar() {
  return 2.0 * Uniform() - 1.0;
}

double Rng::Range(double lo, double hi) {
  return lo + (hi - lo) * Uniform();
}

Wander::Wander(uint64_t seed, double hz) : rng_(seed) {
  // One-pole coefficient for hz; 6 Hz gives a ≈ 0.0017.
  a_ = 1.0 - Exp(-kTwoPi * hz / kSampleRate);
  // Deviation of uniform noise after two identical one-pole stages.
  const double p = 1.0 - a_;
  const double variance = (1.0 / 3.0) * a_ * a_ * a_ * a_ * (1.0 + p * p) /
                          ((1.0 - p * p) * (1.0 - p * p) * (1.0 - p * p));
  // Dividing by the steady-state deviation keeps the output near unit deviation for any hz; 1/3 is
  // the variance of noise uniform on [-1, 1).
  scale_ = 1.0 / std::sqrt(variance);
}

double Wander::Next() {
  z1_ += a_ * (rng_.Bipolar() - z1_);
  z2_ += a_ * (z1_ - z2_);
  return z2_ * scale_;
}

double Phasor::Next(double hz) {
  const double p = phase_;
  phase_ += hz / kSampleRate;
  // floor wraps the phase into [0, 1) even for a negative hz or one above the sample rate.
  phase_ -= std::floor(phase_);
  return p;
}

double Saw::Next(double hz) {
  // A negative hz clamps to 0 and freezes the saw; at most 0.5 keeps the two correction zones from
  // overlapping.
  const double dt = Clamp(hz / kSampleRate, 0.0, 0.5);
  const double t = phase_;
  const double v = 2.0 * t - 1.0 - PolyBlep(t, dt);
  phase_ += dt;
  phase_ -= std::floor(phase_);
  return v;
}

double SineAt(double phase) {
  return Sin(kTwoPi * phase);
}

void Svf::Set(double hz, double q) {
  // The cutoff is held between 10 Hz and 0.45·fs (9922.5 Hz), so g = tan(w) stays finite and
  // positive.
  const double w = kPi * Clamp(hz, 10.0, 0.45 * kSampleRate) / kSampleRate;
  const double g = Sin(w) / Cos(w);
  k_ = 1.0 / q;
  a1_ = 1.0 / (1.0 + g * (g + k_));
  a2_ = g * a1_;
  a3_ = g * a2_;
}

SvfOut Svf::Process(double x) {
  const double v3 = x - ic2_;
  const double v1 = a1_ * ic1_ + a2_ * v3;
  const double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
  ic1_ = 2.0 * v1 - ic1_;
  ic2_ = 2.0 * v2 - ic2_;
  // The outputs are low = v2, band = k·v1 and high = x - k·v1 - v2, so the three always sum to x.
  return {v2, k_ * v1, x - k_ * v1 - v2};
}

void OnePoleLowpass::Set(double hz) {
  a_ = 1.0 - Exp(-kTwoPi * hz / kSampleRate);
}

double OnePoleLowpass::Process(double x) {
  z_ += a_ * (x - z_);
  return z_;
}

void FormantBank::Set(const Formant* formants, int count) {
  // Formants past kCount are ignored; q = hz / bandwidth, so 700 Hz over 130 Hz gives q ≈ 5.4.
  count_ = std::min(count, kCount);
  for (int i = 0; i < count_; ++i) {
    filters_[i].Set(formants[i].hz, formants[i].hz / formants[i].bandwidth);
    gains_[i] = formants[i].gain;
  }
}

double FormantBank::Process(double x) {
  double sum = 0.0;
  for (int i = 0; i < count_; ++i) sum += gains_[i] * filters_[i].Process(x).band;
  return sum;
}

double Adsr::At(double t, double gate) const {
  if (t < 0.0) return 0.0;
  auto level = [this](double u) {
    if (u < attack) return u / attack;
    return sustain + (1.0 - sustain) * Exp(-(u - attack) / decay);
  };
  if (t < gate) return level(t);
  const double r = (t - gate) / release;
  // Release ramps linearly from the level reached at the gate, even if the gate closes mid-attack;
  // with release 0.2, at 0.1 s past the gate it gives half that level.
  return r >= 1.0 ? 0.0 : level(gate) * (1.0 - r);
}

double Percussive(double t, double attack, double tau) {
  if (t < 0.0) return 0.0;
  if (t < attack) return t / attack;
  return Exp(-(t - attack) / tau);
}

double Window(double t, double length, double fadeIn, double fadeOut) {
  if (t < 0.0 || t > length) return 0.0;
  double w = 1.0;
  // Both ramps multiply where they overlap; a width of 0 skips its ramp.
  if (t < fadeIn) w *= 0.5 - 0.5 * Cos(kPi * t / fadeIn);
  if (length - t < fadeOut) w *= 0.5 - 0.5 * Cos(kPi * (length - t) / fadeOut);
  return w;
}

void Fade(Buffer& samples, double fadeIn, double fadeOut) {
  const double length = TimeOf(samples.size());
  for (size_t i = 0; i < samples.size(); ++i) {
    samples[i] *= Window(TimeOf(i), length, fadeIn, fadeOut);
  }
}

void MixInto(Buffer& dst, const Buffer& src, size_t offset, double gain) {
  // The missing part of dst is zero-filled, even when offset lies past its end.
  if (dst.size() < offset + src.size()) dst.resize(offset + src.size(), 0.0);
  for (size_t i = 0; i < src.size(); ++i) dst[offset + i] += gain * src[i];
}

namespace {

// A feedback comb with a one-pole damping filter in its loop.
class Comb {
 public:
  explicit Comb(size_t delay) : line_(delay, 0.0) {}
  double Process(double x, double feedback, double damping) {
    // The delayed sample is read before the new one is written, so the delay equals the line
    // length; the one-pole in the loop dulls the highs on each trip.
    const double y = line_[pos_];
    filtered_ = y * (1.0 - damping) + filtered_ * damping;
    line_[pos_] = x + filtered_ * feedback;
    pos_ = (pos_ + 1) % line_.size();
    return y;
  }

 private:
  Buffer line_;
  size_t pos_ = 0;
  double filtered_ = 0.0;
};

class Allpass {
 public:
  explicit Allpass(size_t delay) : line_(delay, 0.0) {}
  double Process(double x) {
    const double y = line_[pos_];
    line_[pos_] = x + y * 0.5;
    pos_ = (pos_ + 1) % line_.size();
    return y - x;
  }

 private:
  Buffer line_;
  size_t pos_ = 0;
};

}  // namespace

Buffer Reverb(const Buffer& dry, double feedback, double damping, double wet) {
  const size_t kCombDelays[] = {558, 594, 638, 678, 711, 745};
  const size_t kAllpassDelays[] = {278, 220, 170, 112};
  std::vector<Comb> combs;
  for (size_t d : kCombDelays) combs.emplace_back(d);
  std::vector<Allpass> allpasses;
  for (size_t d : kAllpassDelays) allpasses.emplace_back(d);

  // Six parallel combs, summed and scaled by (1 - feedback)/6 (feedback 0.78 gives about 0.037),
  // then four all-passes in series.
  const double combGain = (1.0 - feedback) / static_cast<double>(combs.size());
  // Same length as the input, so any tail past the end of the dry signal is dropped.
  Buffer out(dry.size(), 0.0);
  for (size_t i = 0; i < dry.size(); ++i) {
    double sum = 0.0;
    for (Comb& c : combs) sum += c.Process(dry[i], feedback, damping);
    double y = sum * combGain;
    for (Allpass& a : allpasses) y = a.Process(y);
    out[i] = dry[i] + wet * y;
  }
  return out;
}

void Finish(Buffer& samples, double peakDb) {
  // DC blocker, corner near 17 Hz.
  double x1 = 0.0, y1 = 0.0;
  for (double& s : samples) {
    const double y = s - x1 + 0.995 * y1;
    x1 = s;
    y1 = y;
    s = y;
  }
  // Fading before the peak is measured makes the scale fit the samples that are kept.
  Fade(samples, 0.002, 0.010);
  double peak = 0.0;
  for (double s : samples) peak = std::max(peak, std::abs(s));
  // A silent buffer is left as it is, avoiding a division by zero.
  if (peak <= 0.0) return;
  // For example, peakDb = -1 sets the loudest sample to 10^(-0.05) ≈ 0.891.
  const double scale = Pow(10.0, peakDb / 20.0) / peak;
  for (double& s : samples) s *= scale;
}

}  // namespace soundsynth
