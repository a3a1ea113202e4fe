// Voiced sounds: a buzzing glottal source shaped by vowel formants.
#include <iterator>

#include "generators.h"
#include "instruments.h"

namespace soundsynth {

namespace {

// Three formants, each a frequency, bandwidth and gain.
struct Vowel {
  Formant f[3];
};

// Interpolates each formant field separately: t=0 gives a, t=1 gives b; halfway from kOh to kOo
// the first formant is at 395 Hz with bandwidth 65.
Vowel Blend(const Vowel& a, const Vowel& b, double t) {
  Vowel v{};
  for (int i = 0; i < 3; ++i) {
    v.f[i] = {Lerp(a.f[i].hz, b.f[i].hz, t), Lerp(a.f[i].bandwidth, b.f[i].bandwidth, t),
              Lerp(a.f[i].gain, b.f[i].gain, t)};
  }
  return v;
}

// --- Monks' chant: a few low voices on "oh", closing towards "oo". ---

struct ChantVoice {
  double hz;
  double gain;
  double vibratoHz;
};
// Three voices near 98 Hz, 0.6 Hz apart so they beat, one at 147 Hz (1.5 times, a fifth above) and
// one an octave below at 49 Hz.
const ChantVoice kMonks[] = {
    {98.0, 0.45, 4.7}, {98.6, 0.4, 5.3}, {97.4, 0.4, 5.0}, {147.0, 0.25, 4.4}, {49.0, 0.2, 3.9}};
const Vowel kOh = {{{450, 70, 1.0}, {800, 80, 0.5}, {2830, 100, 0.1}}};
const Vowel kOo = {{{340, 60, 1.0}, {660, 70, 0.4}, {2700, 100, 0.08}}};

// --- Pain cries: a short "ah!" sliding to "uh", pitch falling. ---

struct Cry {
  // Pitch breakpoints are (seconds, Hz) pairs for Curve; breath sets the noise level added to the
  // buzz; seed also seeds the two Wanders as seed+1 and seed+2.
  Point pitch[4];
  Vowel open;
  Vowel close;
  double breath;
  uint64_t seed;
};
const Cry kFemaleCry = {
    {{0.0, 430.0}, {0.05, 480.0}, {0.2, 400.0}, {0.5, 290.0}},
    {{{850, 90, 1.0}, {1220, 100, 0.55}, {2810, 160, 0.3}}},
    {{{700, 90, 1.0}, {1250, 100, 0.45}, {2800, 160, 0.25}}},
    0.12,
    0xF0,
};
const Cry kMaleCry = {
    {{0.0, 165.0}, {0.05, 185.0}, {0.2, 150.0}, {0.5, 100.0}},
    {{{700, 80, 1.0}, {1150, 90, 0.5}, {2450, 130, 0.25}}},
    {{{600, 80, 1.0}, {1100, 90, 0.45}, {2400, 130, 0.2}}},
    0.18,
    0x3A,
};

Buffer Shout(const Cry& cry) {
  constexpr double kLength = 0.55;
  Rng rng(cry.seed);
  Wander jitter(cry.seed + 1, 25.0), shimmer(cry.seed + 2, 30.0);
  Saw source;
  OnePoleLowpass soften(3500.0);
  FormantBank mouth;
  return Render(kLength, [&](double t) {
    const double hz = Curve(cry.pitch, t) * (1.0 + 0.015 * jitter.Next());
    // The vowel stays open for 0.1 s, then blends to close by 0.4 s; at 0.25 s it is halfway.
    const Vowel v = Blend(cry.open, cry.close, Clamp((t - 0.1) / 0.3, 0.0, 1.0));
    // Set every sample because the vowel moves with t.
    mouth.Set(v.f, 3);
    const double buzz = soften.Process(source.Next(hz)) + cry.breath * rng.Bipolar();
    // Up to 0.12 s only the onset shape applies; after that the level decays with a 0.12 s time
    // constant, to about 37% at 0.24 s, with 10% shimmer on top.
    const double env = (t < 0.12 ? Percussive(t, 0.02, 1e9) : Exp(-(t - 0.12) / 0.12)) *
                       (1.0 + 0.1 * shimmer.Next());
    return env * mouth.Process(buzz) * Window(t, kLength, 0.0, 0.05);
  });
}

// --- Giant chicken: bawk, bawk, BAWK. ---

struct Syllable {
  double at;
  double length;
  double pitchStart;
  double pitchPeak;
  double pitchEnd;
  double gain;
  double open;  // widens the first formant on the loud call
};
const Syllable kBawks[] = {
    {0.00, 0.16, 300.0, 400.0, 280.0, 0.65, 1.0},
    {0.24, 0.16, 310.0, 410.0, 290.0, 0.7, 1.0},
    {0.52, 0.50, 340.0, 640.0, 300.0, 1.0, 1.15},
};

void Bawk(Buffer& out, const Syllable& s, Rng& rng) {
  const Point pitch[] = {
      {0.0, s.pitchStart}, {0.25 * s.length, s.pitchPeak}, {s.length, s.pitchEnd}};
  // open scales only the first formant: 1.15 moves it to 828 Hz for the loud call.
  const Formant aw[] = {{720.0 * s.open, 110, 1.0}, {1150, 130, 0.8}, {2600, 200, 0.45}};
  FormantBank beak;
  beak.Set(aw, 3);
  // Seeded from the shared rng, so each syllable gets its own jitter and the order of kBawks
  // decides the draws.
  Wander jitter(rng.Next(), 40.0);
  Saw source;
  Phasor under;
  Svf pop(400.0, 0.7), click(2200.0, 2.5);
  OnePoleLowpass dull(3500.0);
  // The voice is cut at 85% of the syllable with a 6 ms decay; for a 0.16 s syllable, from 0.136
  // s.
  const double closeAt = 0.85 * s.length;
  // Rendered 60 ms past the syllable so the click, timed 20 ms after its end, fits.
  Buffer call = Render(s.length + 0.06, [&](double t) {
    const double hz = Curve(pitch, t) * (1.0 + 0.02 * jitter.Next());
    // A subharmonic flutter gives the squawk its rasp.
    const double rasp = 0.7 + 0.3 * SineAt(under.Next(0.5 * hz));
    const double gate = t < closeAt ? Percussive(t, 0.012, 1e9) : Exp(-(t - closeAt) / 0.006);
    const double voice = beak.Process(source.Next(hz) * rasp + 0.05 * rng.Bipolar()) * gate;
    const double noise = rng.Bipolar();
    const double b = pop.Process(noise).low * Percussive(t, 0.001, 0.006) * 0.2;
    // The click is band-passed noise whose envelope time is shifted to start 20 ms after the
    // syllable ends.
    const double k =
        dull.Process(click.Process(noise).band) * Percussive(t - s.length - 0.02, 0.004, 0.012);
    return voice + b + 0.3 * k;
  });
  MixInto(out, call, SamplesFor(s.at), s.gain);
}

// --- Dragon: a growl rising and sinking under a roar of breath. ---

const Point kGrowlPitch[] = {{0.0, 55.0}, {0.3, 95.0}, {0.8, 80.0}, {1.45, 45.0}};
const Point kRoarBand[] = {{0.0, 300.0}, {0.35, 1400.0}, {1.45, 450.0}};
const Formant kThroat[] = {{420, 120, 1.0}, {780, 150, 0.7}, {1700, 250, 0.35}, {2600, 300, 0.15}};

}  // namespace

Buffer Chant() {
  constexpr double kLength = 1.45;
  Wander drift(0xC4A, 3.0);
  // One saw per monk, indexed in step with kMonks.
  Saw sources[std::size(kMonks)];
  FormantBank mouth;
  Buffer out = Render(kLength, [&](double t) {
    // The drift is shared by all voices so they move together; each also adds its own 0.4%
    // vibrato, phase offset by k radians so the voices do not line up.
    const double wobble = 0.003 * drift.Next();
    double x = 0.0;
    for (size_t k = 0; k < std::size(kMonks); ++k) {
      const ChantVoice& m = kMonks[k];
      const double vibrato = 0.004 * Sin(2.0 * kPi * m.vibratoHz * t + k);
      x += m.gain * sources[k].Next(m.hz * (1.0 + vibrato + wobble));
    }
    // The vowel closes from oh to oo across the whole chant.
    const Vowel v = Blend(kOh, kOo, t / kLength);
    mouth.Set(v.f, 3);
    return mouth.Process(x) * Window(t, kLength, 0.3, 0.4);
  });
  Buffer wet = Reverb(out, 0.82, 0.35, 0.6);
  Fade(wet, 0.0, 0.2);
  return wet;
}

Buffer Dragon() {
  constexpr double kLength = 1.45;
  Rng rng(0xD7A6);
  Wander flutter(0xF1, 4.0);
  Saw a, b(0.4);
  Phasor sub, roughness;
  Svf breath(300.0, 0.8);
  OnePoleLowpass hoarse(2500.0);
  FormantBank throat;
  throat.Set(kThroat, 4);
  Buffer out = Render(kLength, [&](double t) {
    // The growl rises from 55 Hz to 95 Hz by 0.3 s, then sinks to 45 Hz at the end.
    const double hz = Curve(kGrowlPitch, t);
    // Roughness swings between 0.1 and 1.0 at about 24 Hz, its rate pushed around by flutter.
    const double rough = 0.55 + 0.45 * SineAt(roughness.Next(24.0 + 8.0 * flutter.Next()));
    // The second saw is 1.3% sharp and starts at phase 0.4; a sine an octave below adds weight
    // before the Tanh saturation.
    const double source = a.Next(hz) + 0.7 * b.Next(hz * 1.013) + 0.5 * SineAt(sub.Next(0.5 * hz));
    const double growl = throat.Process(Tanh(2.5 * source * rough));
    // The breath band follows kRoarBand, from 300 Hz up to 1400 Hz at 0.35 s, so the filter is set
    // again each sample.
    breath.Set(Curve(kRoarBand, t), 0.8);
    const double roar = hoarse.Process(breath.Process(rng.Bipolar()).band) * (0.6 + 0.4 * rough);
    return (0.8 * growl + 0.45 * roar) * Window(t, kLength, 0.12, 0.55);
  });
  Buffer wet = Reverb(out, 0.7, 0.4, 0.3);
  Fade(wet, 0.0, 0.15);
  return wet;
}

Buffer Kintukki() {
  constexpr double kLength = 1.15;
  Rng rng(0xC41C);
  Buffer out(SamplesFor(kLength), 0.0);
  // Syllables draw from one rng in table order.
  for (const Syllable& s : kBawks) Bawk(out, s, rng);
  // Length is pinned to kLength before the reverb; the last call ends at 0.52 + 0.5 + 0.06 = 1.08
  // s.
  out.resize(SamplesFor(kLength));
  Buffer wet = Reverb(out, 0.6, 0.4, 0.2);
  Fade(wet, 0.0, 0.05);
  return wet;
}

Buffer FemaleGotHit() {
  return Shout(kFemaleCry);
}

Buffer MaleGotHit() {
  return Shout(kMaleCry);
}

}  // namespace soundsynth
