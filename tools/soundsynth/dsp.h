// Building blocks for the sound synthesizer: math that gives the same bits on
// every machine, a seeded noise source, oscillators, filters and envelopes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace soundsynth {

constexpr int kSampleRate = 22050;
constexpr double kPi = 3.14159265358979323846;

using Buffer = std::vector<double>;

// Own transcendental functions: polynomial evaluations in plain double
// arithmetic, so the output does not hang on the C library's version.
double Sin(double x);
double Cos(double x);
double Exp(double x);
double Log(double x);  // x > 0
double Tanh(double x);
double Pow(double base, double exponent);  // base > 0

double MidiToHz(double note);
// Geometric interpolation from a to b (both > 0) at position t in [0, 1].
double LogLerp(double a, double b, double t);
double Lerp(double a, double b, double t);
double Clamp(double x, double lo, double hi);

// A curve through (time, value) points, geometric between neighbours and
// flat outside them: pitch and cutoff contours. Values must be > 0.
struct Point {
  double t;
  double v;
};
double Curve(std::span<const Point> points, double t);

size_t SamplesFor(double seconds);
double TimeOf(size_t sample);

// Runs `fn(t)` for every sample of a fresh buffer of `seconds`.
template <typename Fn>
Buffer Render(double seconds, Fn fn) {
  Buffer out(SamplesFor(seconds), 0.0);
  for (size_t i = 0; i < out.size(); ++i) out[i] = fn(TimeOf(i));
  return out;
}

// SplitMix64: small, fast and fully specified.
class Rng {
 public:
  explicit Rng(uint64_t seed) : state_(seed) {}
  uint64_t Next();
  double Uniform();  // [0, 1)
  double Bipolar();  // [-1, 1)
  double Range(double lo, double hi);

 private:
  uint64_t state_;
};

// Noise smoothed below `hz`, scaled to about unit deviation: slow wobbles.
class Wander {
 public:
  Wander(uint64_t seed, double hz);
  double Next();

 private:
  Rng rng_;
  double a_, z1_ = 0.0, z2_ = 0.0, scale_;
};

// A phase in [0, 1) advanced by a frequency each sample.
class Phasor {
 public:
  explicit Phasor(double phase = 0.0) : phase_(phase) {}
  double Next(double hz);  // returns the phase before the step

 private:
  double phase_;
};

// Sawtooth with polyBLEP corrections at the wrap, so high notes do not alias.
class Saw {
 public:
  explicit Saw(double phase = 0.0) : phase_(phase) {}
  double Next(double hz);

 private:
  double phase_;
};

double SineAt(double phase);  // sin(2 pi phase)

// Topology-preserving state-variable filter: stable while its cutoff moves.
struct SvfOut {
  double low;
  double band;  // unity gain at the centre frequency
  double high;
};

class Svf {
 public:
  Svf() = default;
  Svf(double hz, double q) { Set(hz, q); }
  void Set(double hz, double q);
  SvfOut Process(double x);

 private:
  double k_ = 1.0, a1_ = 0.0, a2_ = 0.0, a3_ = 0.0;
  double ic1_ = 0.0, ic2_ = 0.0;
};

class OnePoleLowpass {
 public:
  explicit OnePoleLowpass(double hz) { Set(hz); }
  void Set(double hz);
  double Process(double x);

 private:
  double a_ = 0.0, z_ = 0.0;
};

// A vowel's resonances, as parallel band-passes.
struct Formant {
  double hz;
  double bandwidth;
  double gain;
};

class FormantBank {
 public:
  static constexpr int kCount = 4;
  // Retunes the bank to `formants` (up to kCount of them).
  void Set(const Formant* formants, int count);
  double Process(double x);

 private:
  Svf filters_[kCount];
  double gains_[kCount] = {};
  int count_ = 0;
};

// Linear attack, exponential decay towards `sustain`, linear release after
// the gate closes at `gate`; 0 once the release is over.
struct Adsr {
  double attack;
  double decay;  // time constant
  double sustain;
  double release;
  double At(double t, double gate) const;
};

// Linear attack to 1, then exponential decay with time constant `tau`.
double Percussive(double t, double attack, double tau);

// Smooth 0..1..0 window over [0, length]: raised-cosine edges of the given widths.
double Window(double t, double length, double fadeIn, double fadeOut);

// Fades the start and end of the whole buffer with raised-cosine ramps.
void Fade(Buffer& samples, double fadeIn, double fadeOut);

// Adds `src` scaled by `gain` into `dst` from sample `offset`, growing `dst`.
void MixInto(Buffer& dst, const Buffer& src, size_t offset, double gain);

// A small Schroeder reverb (damped combs, then all-passes); returns dry + wet.
Buffer Reverb(const Buffer& dry, double feedback, double damping, double wet);

// Removes DC, fades the very edges and scales the peak to `peakDb` dBFS.
void Finish(Buffer& samples, double peakDb);

}  // namespace soundsynth
