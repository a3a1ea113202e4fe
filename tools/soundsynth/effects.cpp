// Spell, combat and scenery effects built from bells, noise and drones.
#include <algorithm>
#include <iterator>

#include "generators.h"
#include "instruments.h"

namespace soundsynth {

namespace {

// A struck metal partial: frequency, level and decay time constant.
struct Ring {
  double hz;
  double gain;
  // Decay time constant in seconds, passed to Percussive.
  double tau;
};

// Blade on blade: inharmonic partials, each with a slightly detuned twin.
const Ring kClang[] = {
    {540, 1.0, 0.30},  {1290, 0.7, 0.22},  {1960, 0.55, 0.16}, {2740, 0.45, 0.12},
    {3420, 0.3, 0.08}, {4630, 0.25, 0.05}, {6100, 0.15, 0.03},
};

// A dark gong under the falling tone.
const Partial kGong[] = {
    {1.0, 1.0, 0.9}, {1.47, 0.6, 0.7}, {2.09, 0.45, 0.5}, {2.56, 0.3, 0.35}, {3.18, 0.2, 0.25}};

// High notes of A major with added ninth, for the sparkle of a spell.
const int kSparkleNotes[] = {81, 83, 85, 88, 93, 95, 97, 100, 105};

// Healing chime: a rising C major arpeggio.
struct Strike {
  double at;
  int midi;
};
// Strikes 80 ms apart, rising from note 84 to note 100.
const Strike kHealChimes[] = {{0.00, 84}, {0.08, 88}, {0.16, 91}, {0.24, 96}, {0.32, 100}};

}  // namespace

Buffer Cast() {
  constexpr double kLength = 1.3;
  // rng is drawn first by the sparkle loop and then by the whoosh noise, so changing the sparkle
  // count also changes the noise.
  Rng rng(0xCA57);
  Buffer out(SamplesFor(kLength), 0.0);
  constexpr int kSparkles = 14;
  for (int i = 0; i < kSparkles; ++i) {
    // i·9/14 in integer division climbs the note list: i = 0 gives 0, i = 7 gives 4 and i = 13
    // gives 8.
    const int step = i * static_cast<int>(std::size(kSparkleNotes)) / kSparkles;
    // Four times in ten the note goes one step higher, held at the last index.
    const int note = kSparkleNotes[std::min<int>(step + (rng.Uniform() < 0.4 ? 1 : 0),
                                                 std::size(kSparkleNotes) - 1)];
    // A strike every 50 ms plus up to 20 ms of jitter; the last lands between 0.65 and 0.67 s.
    const double at = 0.05 * i + rng.Range(0.0, 0.02);
    Bell(out, {at, std::min(0.55, kLength - at), MidiToHz(note), 0.22}, kChimePartials);
  }
  Wander wobble(0x5EED, 6.0);
  Svf band(600.0, 2.5);
  Phasor tones[6];
  // Each pair sits a few hertz apart, so they beat at 4, 3.5 and 4.5 Hz.
  const double kGlow[] = {880.0, 884.0, 1318.5, 1322.0, 2217.5, 2222.0};
  Buffer swell = Render(kLength, [&](double t) {
    double glow = 0.0;
    for (int k = 0; k < 6; ++k) glow += SineAt(tones[k].Next(kGlow[k]));
    // A 9 Hz tremolo that swings the level between 0.6 and 1.0.
    glow *= 0.09 * Window(t, kLength, 0.25, 0.7) * (0.8 + 0.2 * Sin(2.0 * kPi * 9.0 * t));
    // The centre sweeps from 600 to 6000 Hz over the first 0.9 s and then holds; at 0.45 s it is
    // about 1897 Hz.
    band.Set(LogLerp(600.0, 6000.0, Clamp(t / 0.9, 0.0, 1.0)), 2.5);
    // Window(t, 1.0, 0.5, 0.5) is one hump that peaks at 0.5 s and is silent after 1.0 s.
    const double whoosh = band.Process(rng.Bipolar()).band * Window(t, 1.0, 0.5, 0.5);
    return glow + 0.5 * whoosh * (1.0 + 0.2 * wobble.Next());
  });
  MixInto(out, swell, 0, 1.0);
  Buffer wet = Reverb(out, 0.78, 0.3, 0.5);
  // Reverb keeps the input's length, so the tail is cut at kLength; this fade smooths the cut.
  Fade(wet, 0.0, 0.15);
  return wet;
}

Buffer Death() {
  constexpr double kLength = 1.45;
  // Falls geometrically from 196 Hz to 46 Hz, passing about 95 Hz halfway through, at 0.725 s.
  const Point pitch[] = {{0.0, 196.0}, {kLength, 46.0}};
  // The staggered start phases keep the three saws from wrapping together.
  Saw a(0.0), b(0.3), c(0.6);
  Svf lowpass(2200.0, 1.2);
  Buffer out = Render(kLength, [&](double t) {
    const double hz = Curve(pitch, t);
    lowpass.Set(LogLerp(2200.0, 160.0, t / kLength), 1.2);
    // The second saw runs about a semitone higher (×1.059) and the third an octave lower.
    const double x = a.Next(hz) + 0.8 * b.Next(hz * 1.059) + 0.6 * c.Next(hz * 0.5);
    return lowpass.Process(x).low * Percussive(t, 0.04, 0.7);
  });
  Bell(out, {0.0, kLength, 65.0, 0.9}, kGong);
  Buffer wet = Reverb(out, 0.82, 0.4, 0.5);
  Fade(wet, 0.0, 0.3);
  return wet;
}

Buffer Heal() {
  constexpr double kLength = 1.35;
  Buffer out(SamplesFor(kLength), 0.0);
  for (const Strike& s : kHealChimes) {
    Bell(out, {s.at, kLength - s.at, MidiToHz(s.midi), 0.3}, kChimePartials);
  }
  Phasor warm[3], glide;
  // MIDI 72, 76 and 79; note 72 is about 523 Hz.
  const double kChord[] = {MidiToHz(72), MidiToHz(76), MidiToHz(79)};
  Buffer pad = Render(kLength, [&](double t) {
    double x = 0.0;
    for (int k = 0; k < 3; ++k) x += SineAt(warm[k].Next(kChord[k]));
    // The sweep rises two octaves, from 523 to 2093 Hz, over 0.6 s; its own window ends at 0.7 s.
    const double sweep = SineAt(glide.Next(LogLerp(523.0, 2093.0, Clamp(t / 0.6, 0.0, 1.0))));
    return 0.12 * x * Window(t, kLength, 0.3, 0.8) + 0.1 * sweep * Window(t, 0.7, 0.1, 0.4);
  });
  MixInto(out, pad, 0, 1.0);
  Buffer wet = Reverb(out, 0.8, 0.3, 0.45);
  Fade(wet, 0.0, 0.2);
  return wet;
}

Buffer Hit() {
  constexpr double kLength = 0.6;
  Rng rng(0x417);
  // Two phasors per partial: one for the partial and one for its twin.
  Phasor rings[std::size(kClang) * 2];
  Phasor thump;
  Svf hiss(2500.0, 0.7);
  Buffer out = Render(kLength, [&](double t) {
    double metal = 0.0;
    for (size_t k = 0; k < std::size(kClang); ++k) {
      const Ring& r = kClang[k];
      const double tone =
          SineAt(rings[2 * k].Next(r.hz)) + 0.5 * SineAt(rings[2 * k + 1].Next(r.hz * 1.007));
      metal += r.gain * tone * Percussive(t, 0.0008, r.tau);
    }
    const double noise = hiss.Process(rng.Bipolar()).high * Percussive(t, 0.0005, 0.012);
    // Pitch drops from 160 Hz towards 90 Hz with a 20 ms time constant.
    const double body =
        SineAt(thump.Next(90.0 + 70.0 * Exp(-t / 0.02))) * Percussive(t, 0.001, 0.035);
    return 0.5 * metal + 1.2 * noise + 0.5 * body;
  });
  Buffer wet = Reverb(out, 0.6, 0.3, 0.2);
  Fade(wet, 0.0, 0.08);
  return wet;
}

Buffer Punch() {
  constexpr double kLength = 0.4;
  Rng rng(0x9C4);
  Phasor body;
  Svf slap(700.0, 0.8), click(3000.0, 0.7);
  Buffer out = Render(kLength, [&](double t) {
    const double thud =
        SineAt(body.Next(45.0 + 90.0 * Exp(-t / 0.035))) * Percussive(t, 0.002, 0.08);
    const double noise = rng.Bipolar();
    // Both filters take the same noise sample, so the slap and the click are the low and high
    // parts of one burst.
    const double flesh = slap.Process(noise).low * Percussive(t, 0.001, 0.018);
    const double snap = click.Process(noise).high * Percussive(t, 0.0003, 0.003);
    // Tanh soft-clips the sum, driven by 1.6, so the output stays below 1 in size.
    return Tanh(1.6 * (thud + 0.9 * flesh + 0.3 * snap));
  });
  Fade(out, 0.0, 0.1);
  return out;
}

Buffer Miss() {
  constexpr double kLength = 0.45;
  // The centre rises to 3200 Hz by 0.17 s, then falls to 900 Hz by the end.
  const Point centre[] = {{0.0, 500.0}, {0.17, 3200.0}, {kLength, 900.0}};
  Rng rng(0x3155);
  Svf air(500.0, 2.2), low(250.0, 1.5);
  return Render(kLength, [&](double t) {
    const double hz = Curve(centre, t);
    air.Set(hz, 2.2);
    low.Set(0.5 * hz, 1.5);
    const double noise = rng.Bipolar();
    // The window is squared and lasts 0.42 s, so the last 0.03 s are silent.
    const double w = Window(t, 0.42, 0.17, 0.25);
    return w * w * (air.Process(noise).band + 0.5 * low.Process(noise).band);
  });
}

Buffer Raise() {
  constexpr double kLength = 5.0;
  Rng rng(0xCA571E);
  Wander swirl(0xF00D, 3.0);
  Saw drone[3] = {Saw(0.0), Saw(0.25), Saw(0.5)};
  Svf rumble(70.0, 0.9), tone(140.0, 1.5), grind(300.0, 4.0), stream(2500.0, 0.6);
  double brown = 0.0;
  Buffer out = Render(kLength, [&](double t) {
    const double p = t / kLength;
    // A leaky sum of white noise, which gives a dark rumble.
    brown = 0.995 * brown + 0.05 * rng.Bipolar();
    rumble.Set(LogLerp(70.0, 320.0, p), 0.9);
    const double ground = rumble.Process(brown).low;

    const double hz = LogLerp(32.0, 88.0, p);
    tone.Set(LogLerp(140.0, 900.0, p), 1.5);
    // The ratios 1.503 and 2.003 sit just off a fifth and an octave above the root, which glides
    // from 32 to 88 Hz.
    const double saws =
        drone[0].Next(hz) + 0.6 * drone[1].Next(hz * 1.503) + 0.3 * drone[2].Next(hz * 2.003);
    const double hum = tone.Process(saws).low * (1.0 + 0.15 * Sin(2.0 * kPi * 3.1 * t));

    // Stones grating: sparse kicks into a ringing band.
    const double kick =
        rng.Uniform() < (25.0 * (0.3 + p)) / kSampleRate ? rng.Bipolar() * 40.0 : 0.0;
    grind.Set(LogLerp(300.0, 700.0, p), 4.0);
    // A kick comes with a chance of 25·(0.3 + p)/fs per sample, about 7.5 a second at the start
    // and 32.5 at the end; the narrow q 4 band makes each one ring.
    const double stones = grind.Process(kick).band;

    // Water pouring off the walls towards the end.
    const double pour = stream.Process(rng.Bipolar()).band * (1.0 + 0.4 * swirl.Next()) *
                        Window(t - 2.6, kLength - 2.6, 1.2, 0.8);
    // The pour is zero before 2.6 s, full from 3.8 s and fades over the last 0.8 s; the whole mix
    // grows from 0.6 to 1.0 of its level.
    return (0.9 * ground + 0.5 * hum + 0.35 * stones + 0.2 * pour) * (0.6 + 0.4 * p);
  });
  Buffer wet = Reverb(out, 0.8, 0.4, 0.35);
  Fade(wet, 0.8, 1.2);
  return wet;
}

Buffer Water() {
  constexpr double kLength = 1.45;
  Rng rng(0x3A7E5);
  Wander flow(0xB0B, 8.0);
  Svf low(600.0, 0.7), high(2200.0, 1.0);
  OnePoleLowpass soft(4000.0);
  Buffer out = Render(kLength, [&](double) {
    const double noise = rng.Bipolar();
    const double swell = 1.0 + 0.35 * flow.Next();
    return 0.25 * swell * soft.Process(low.Process(noise).band + 0.6 * high.Process(noise).band);
  });
  // Bubbles: short chirps that rise as they close.
  constexpr double kBubblesPerSecond = 35.0;
  for (size_t i = 0; i < out.size(); ++i) {
    // A chance of 35/fs per sample gives about 35 bubbles a second, near 51 in all; they use the
    // same rng after the noise, so their times depend on the noise draws.
    if (rng.Uniform() >= kBubblesPerSecond / kSampleRate) continue;
    const double hz = LogLerp(500.0, 1600.0, rng.Uniform());
    const double life = rng.Range(0.03, 0.08);
    const double gain = rng.Range(0.2, 0.6);
    Phasor phase;
    Buffer bubble = Render(life, [&](double t) {
      // Pitch rises to 2.5 times its starting value by the end of the bubble.
      const double f = hz * (1.0 + 1.5 * t / life);
      return gain * SineAt(phase.Next(f)) * Percussive(t, 0.002, life / 3.0) *
             Window(t, life, 0.0, 0.01);
    });
    // A bubble near the end can run up to 80 ms past it; the resize below trims the buffer back to
    // kLength.
    MixInto(out, bubble, i, 1.0);
  }
  out.resize(SamplesFor(kLength));
  Fade(out, 0.15, 0.25);
  return out;
}

}  // namespace soundsynth
