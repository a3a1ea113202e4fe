/*
 * Renders one note per call by adding samples into a shared Buffer, so overlapping notes simply
 * sum. Each voice first asks Span for the note's slice, which grows the buffer with zeros as
 * needed, then loops over that slice with its own oscillator and filters. Those oscillators and
 * filters are built fresh per call, so no state carries from one note to the next. Sustained
 * voices cover note.length plus their Adsr release; Harp, Drum and Bell ring only for note.length.
 * Voices that use noise draw from the caller's Rng, so the call order decides which noise each
 * note gets.
 */
#include "instruments.h"

#include <algorithm>

namespace soundsynth {

// Ratios need not increase: the last partial at 1.003 sits just above the fundamental and beats
// against it, which is why Bell skips rather than stops at a partial that is too high.
const Partial kChimePartials[4] = {
    {1.0, 1.0, 0.45}, {2.76, 0.35, 0.18}, {5.40, 0.14, 0.08}, {1.003, 0.4, 0.5}};

namespace {

// Harmonics and partials above 45% of the sample rate are not rendered, keeping them under the
// Nyquist limit.
constexpr double kNyquistGuard = 0.45 * kSampleRate;

// The slice of `out` a note covers, grown to fit.
double* Span(Buffer& out, double start, double seconds, size_t& count) {
  const size_t first = SamplesFor(start);
  count = SamplesFor(seconds);
  // Growth is zero-filled and only enlarges; the returned pointer lasts until the buffer next
  // resizes, so each voice calls Span once, before writing.
  if (out.size() < first + count) out.resize(first + count, 0.0);
  return out.data() + first;
}

}  // namespace

void Harp(Buffer& out, const Note& note) {
  constexpr int kHarmonics = 8;
  size_t count = 0;
  double* dst = Span(out, note.start, note.length, count);
  for (int k = 1; k <= kHarmonics; ++k) {
    const double hz = note.hz * k;
    // Harmonic frequencies only rise with k, so the first one past the guard ends the loop.
    if (hz > kNyquistGuard) break;
    // Level falls faster than 1/k once 0.6k passes 1: k=1 gives gain, k=2 gain/2.4, k=3 gain/5.4.
    const double level = note.gain / (k * std::max(1.0, 0.6 * k));
    // Decay constant shrinks with k: 1.1 at k=1, about 0.52 at k=3, about 0.23 at k=8.
    const double tau = 1.1 / (1.0 + 0.55 * (k - 1));
    Phasor phase(0.0);
    for (size_t i = 0; i < count; ++i) {
      const double t = TimeOf(i);
      const double env = Percussive(t, 0.004, tau) * Window(t, note.length, 0.0, 0.06);
      dst[i] += level * env * SineAt(phase.Next(hz));
    }
  }
}

void Flute(Buffer& out, const Note& note, Rng& rng) {
  const Adsr env{0.05, 0.3, 0.75, 0.12};
  const double total = note.length + env.release;
  size_t count = 0;
  double* dst = Span(out, note.start, total, count);
  Phasor phase(0.0);
  Svf breath(note.hz * 2.0, 2.0);
  for (size_t i = 0; i < count; ++i) {
    const double t = TimeOf(i);
    // Vibrato is zero for 0.2 s, then ramps to 0.5% by 0.5 s; at 440 Hz that swings ±2.2 Hz at 5.2
    // Hz.
    const double depth = 0.005 * Clamp((t - 0.2) / 0.3, 0.0, 1.0);
    const double p = phase.Next(note.hz * (1.0 + depth * Sin(2.0 * kPi * 5.2 * t)));
    // Harmonics at 0.22, 0.09 and 0.03 of the fundamental keep the tone close to a sine.
    const double tone =
        SineAt(p) + 0.22 * SineAt(2.0 * p) + 0.09 * SineAt(3.0 * p) + 0.03 * SineAt(4.0 * p);
    // Breath noise is boosted up to four times at the onset, giving the attack its chiff.
    const double chiff = 1.0 + 3.0 * Percussive(t, 0.005, 0.03);
    const double air = breath.Process(rng.Bipolar()).band * 0.07 * chiff;
    dst[i] += note.gain * env.At(t, note.length) * (tone + air);
  }
}

void Fiddle(Buffer& out, const Note& note, Rng& rng) {
  const Adsr env{0.025, 0.15, 0.85, 0.08};
  const double total = note.length + env.release;
  size_t count = 0;
  double* dst = Span(out, note.start, total, count);
  Saw saw(0.0);
  // The three body band-passes sit at fixed frequencies whatever the note; bow shapes the scratch
  // noise and top low-passes the sum.
  Svf body1(290.0, 2.0), body2(1100.0, 1.8), body3(2900.0, 1.5), bow(3200.0, 1.0);
  Svf top(4500.0, 0.7);
  for (size_t i = 0; i < count; ++i) {
    const double t = TimeOf(i);
    // Vibrato waits 80 ms, then deepens to 0.6% over the next 150 ms, at 6 Hz.
    const double depth = 0.006 * Clamp((t - 0.08) / 0.15, 0.0, 1.0);
    const double x = saw.Next(note.hz * (1.0 + depth * Sin(2.0 * kPi * 6.0 * t)));
    const double shaped = 0.45 * x + 0.8 * body1.Process(x).band + 0.6 * body2.Process(x).band +
                          0.7 * body3.Process(x).band;
    const double scratch = 0.05 * bow.Process(rng.Bipolar()).band;
    dst[i] += note.gain * env.At(t, note.length) * top.Process(shaped + scratch).low;
  }
}

void Pad(Buffer& out, const Note& note) {
  const Adsr env{0.35, 1.0, 0.8, 0.6};
  const double total = note.length + env.release;
  size_t count = 0;
  double* dst = Span(out, note.start, total, count);
  Saw a(0.0), b(0.37);
  Svf lowpass(1100.0, 0.7);
  for (size_t i = 0; i < count; ++i) {
    const double t = TimeOf(i);
    // The saws run 0.3% flat and sharp, the second starting at phase 0.37: at 220 Hz they sit at
    // 219.34 and 220.66 Hz and beat about 1.3 times a second.
    const double x = a.Next(note.hz * 0.997) + b.Next(note.hz * 1.003);
    dst[i] += note.gain * env.At(t, note.length) * lowpass.Process(0.5 * x).low;
  }
}

void Bass(Buffer& out, const Note& note) {
  const Adsr env{0.008, 0.5, 0.45, 0.15};
  const double total = note.length + env.release;
  size_t count = 0;
  double* dst = Span(out, note.start, total, count);
  Phasor phase(0.0);
  for (size_t i = 0; i < count; ++i) {
    const double t = TimeOf(i);
    const double p = phase.Next(note.hz);
    const double tone = SineAt(p) + 0.35 * SineAt(2.0 * p) + 0.12 * SineAt(3.0 * p);
    dst[i] += note.gain * env.At(t, note.length) * tone;
  }
}

void Drum(Buffer& out, const Note& note, Rng& rng) {
  size_t count = 0;
  double* dst = Span(out, note.start, note.length, count);
  Phasor phase(0.0);
  Svf skin(900.0, 0.8);
  for (size_t i = 0; i < count; ++i) {
    const double t = TimeOf(i);
    // Pitch starts 60% above note.hz and settles towards it: a 68 Hz drum begins near 108.8 Hz.
    const double hz = note.hz * (1.0 + 0.6 * Exp(-t / 0.03));
    const double body = SineAt(phase.Next(hz)) * Percussive(t, 0.002, 0.18);
    const double slap = skin.Process(rng.Bipolar()).low * Percussive(t, 0.001, 0.025);
    dst[i] += note.gain * Window(t, note.length, 0.0, 0.05) * (body + 0.5 * slap);
  }
}

void Bell(Buffer& out, const Note& note, std::span<const Partial> partials) {
  size_t count = 0;
  double* dst = Span(out, note.start, note.length, count);
  for (const Partial& partial : partials) {
    const double hz = note.hz * partial.ratio;
    // Continue rather than break, because partial ratios are not sorted.
    if (hz > kNyquistGuard) continue;
    Phasor phase(0.0);
    for (size_t i = 0; i < count; ++i) {
      const double t = TimeOf(i);
      const double env = Percussive(t, 0.002, partial.tau) * Window(t, note.length, 0.0, 0.05);
      dst[i] += note.gain * partial.gain * env * SineAt(phase.Next(hz));
    }
  }
}

}  // namespace soundsynth
