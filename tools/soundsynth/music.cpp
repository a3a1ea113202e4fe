// The title theme and the tavern jig, written out as score tables.
#include <algorithm>
#include <iterator>

#include "generators.h"
#include "instruments.h"

namespace soundsynth {

namespace {

// A melody note; times in beats (intro) or eighths (jig).
struct ScoreNote {
  // Start and duration are in the piece's unit; midi is a MIDI note number passed to MidiToHz.
  double at;
  double length;
  int midi;
};

struct Chord {
  double at;
  double length;
  int root;  // MIDI note of the root in the accompaniment's octave
  bool minor;
};

// Three semitones above the root for minor, four for major.
int Third(const Chord& c) {
  return c.root + (c.minor ? 3 : 4);
}

// Chord tones from the root up two octaves, for arpeggios and strums.
int ChordTone(const Chord& c, int index) {
  // Index 0 to 5 gives root, fifth, octave, third an octave up, fifth an octave up, two octaves; D
  // minor on 50 gives 50, 57, 62, 65, 69, 74. Any larger index falls outside the array.
  const int tones[] = {c.root, c.root + 7, c.root + 12, Third(c) + 12, c.root + 19, c.root + 24};
  return tones[index];
}

// --- Title theme: D minor, 4/4, 120 beats a minute. ---

constexpr double kIntroBeat = 0.5;
// The 32 beats of score take 16 s; the extra 2 s let the last notes ring before Intro trims the
// buffer.
constexpr double kIntroLength = 18.0;

const ScoreNote kIntroMelody[] = {
    // Dm
    {0, 1, 74},
    {1, 0.5, 69},
    {1.5, 0.5, 74},
    {2, 1, 76},
    {3, 1, 77},
    // Bb
    {4, 1.5, 77},
    {5.5, 0.5, 79},
    {6, 1, 77},
    {7, 1, 74},
    // C
    {8, 1, 76},
    {9, 0.5, 72},
    {9.5, 0.5, 74},
    {10, 1, 76},
    {11, 1, 79},
    // Dm
    {12, 1, 77},
    {13, 0.5, 76},
    {13.5, 0.5, 72},
    {14, 2, 74},
    // F
    {16, 1.5, 81},
    {17.5, 0.5, 79},
    {18, 1, 77},
    {19, 1, 72},
    // C
    {20, 1.5, 79},
    {21.5, 0.5, 77},
    {22, 1, 76},
    {23, 1, 72},
    // Bb, A
    {24, 1, 74},
    {25, 1, 77},
    {26, 1.5, 76},
    {27.5, 0.5, 73},
    // Dm
    {28, 4, 74},
};

// Times and lengths in beats, covering beats 0 to 32 without gaps; the last entry is the closing
// chord that IntroAccompaniment handles apart.
const Chord kIntroChords[] = {
    {0, 4, 50, true},   {4, 4, 46, false},  {8, 4, 48, false},
    {12, 4, 50, true},  {16, 4, 53, false}, {20, 4, 48, false},
    {24, 2, 46, false}, {26, 2, 45, false}, {28, 4, 50, true},
};

// Harp arpeggio in eighths: up through the chord and back.
const int kArpeggio[] = {0, 1, 2, 3, 4, 3, 2, 1};

// Second half of the theme: the harp doubles the tune.
constexpr double kIntroDoublingFrom = 16.0;

void IntroMelody(Buffer& out, Rng& rng) {
  for (const ScoreNote& n : kIntroMelody) {
    const double start = n.at * kIntroBeat;
    // Notes under two beats are held 92% of their value so they separate: a half-beat note lasts
    // 0.23 s.
    const double held = n.length * kIntroBeat * (n.length >= 2 ? 1.0 : 0.92);
    Flute(out, {start, held, MidiToHz(n.midi), 0.42}, rng);
    // From beat 16 the harp also plays each melody note an octave lower, ringing 1.4 s.
    if (n.at >= kIntroDoublingFrom) Harp(out, {start, 1.4, MidiToHz(n.midi - 12), 0.2});
  }
}

void IntroStrum(Buffer& out, const Chord& c) {
  for (int i = 0; i < 6; ++i) {
    // Each of the six tones starts 45 ms after the one before and is shortened by the same amount,
    // so all stop 3.6 s after the chord begins.
    const double start = c.at * kIntroBeat + 0.045 * i;
    Harp(out, {start, 3.6 - 0.045 * i, MidiToHz(ChordTone(c, i)), 0.17});
  }
}

void IntroAccompaniment(Buffer& out) {
  // The closing chord is found by address, not by value, so an equal chord earlier in the table
  // still gets the arpeggio.
  const Chord& closing = kIntroChords[std::size(kIntroChords) - 1];
  for (const Chord& c : kIntroChords) {
    const double start = c.at * kIntroBeat;
    const double seconds = c.length * kIntroBeat;
    for (int tone : {c.root + 7, c.root + 12, Third(c) + 12}) {
      Pad(out, {start, seconds, MidiToHz(tone), 0.07});
    }
    if (&c == &closing) {
      IntroStrum(out, c);
      Bass(out, {start, 2.5, MidiToHz(c.root - 12), 0.32});
      continue;
    }
    // Two eighths per beat: a 4-beat chord plays all eight arpeggio steps, a 2-beat chord only the
    // first four.
    for (int e = 0; e < static_cast<int>(c.length * 2); ++e) {
      const int tone = ChordTone(c, kArpeggio[e % std::size(kArpeggio)]);
      Harp(out, {start + e * 0.5 * kIntroBeat, 1.6, MidiToHz(tone), 0.16});
    }
    // The first bass note holds at most two beats at 90%, 0.9 s either way; 4-beat chords add a
    // second one two beats in, on root minus 5, the fifth below the root.
    Bass(out, {start, std::min(2.0, c.length) * kIntroBeat * 0.9, MidiToHz(c.root - 12), 0.3});
    if (c.length >= 4) {
      Bass(out, {start + 2 * kIntroBeat, 1.8 * kIntroBeat, MidiToHz(c.root - 5), 0.26});
    }
  }
}

void IntroDrums(Buffer& out, Rng& rng) {
  constexpr int kBars = 8;
  for (int bar = 0; bar < kBars; ++bar) {
    const double start = bar * 4 * kIntroBeat;
    // One low stroke per bar, louder in the last bar, and a lighter, higher stroke two beats in on
    // every bar but the last.
    Drum(out, {start, 0.6, 68.0, bar + 1 == kBars ? 0.6 : 0.45}, rng);
    if (bar + 1 < kBars) Drum(out, {start + 2 * kIntroBeat, 0.5, 82.0, 0.2}, rng);
  }
  // A single pickup stroke at beat 27.5 (13.75 s), under the melody's short note there.
  Drum(out, {27.5 * kIntroBeat, 0.4, 90.0, 0.18}, rng);
}

// --- Jig: D major, 6/8, a dotted quarter at 125 a minute. ---

constexpr double kJigEighth = 0.16;
// Six bars of six eighths; 125 dotted quarters a minute is 0.48 s each, so 0.16 s an eighth and
// 5.76 s in all.
constexpr int kJigEighths = 36;

// Times in eighths; the last note ends exactly at eighth 36.
const ScoreNote kJigTune[] = {
    {0, 2, 74},  {2, 1, 78},  {3, 2, 81},  {5, 1, 78},                             // D
    {6, 2, 83},  {8, 1, 81},  {9, 2, 79},  {11, 1, 76},                            // G
    {12, 1, 78}, {13, 1, 76}, {14, 1, 74}, {15, 2, 81}, {17, 1, 78},               // D
    {18, 1, 76}, {19, 1, 78}, {20, 1, 76}, {21, 1, 73}, {22, 1, 71}, {23, 1, 69},  // A
    {24, 2, 74}, {26, 1, 78}, {27, 1, 81}, {28, 1, 83}, {29, 1, 81},               // D
    {30, 1, 79}, {31, 1, 76}, {32, 1, 73}, {33, 3, 74},                            // A D
};

const Chord kJigChords[] = {
    {0, 6, 50, false},  {6, 6, 43, false},  {12, 6, 50, false}, {18, 6, 45, false},
    {24, 6, 50, false}, {30, 3, 45, false}, {33, 3, 50, false},
};

// Bodhran pattern over each group of three eighths: accent on the first.
struct DrumStroke {
  double hz;
  double gain;
};
// Picked by eighth index modulo 3, so entry 0, the accent, lands on the first of each group.
const DrumStroke kJigStrokes[] = {{75.0, 0.5}, {140.0, 0.12}, {110.0, 0.25}};

void JigAccompaniment(Buffer& out) {
  const Chord& closing = kJigChords[std::size(kJigChords) - 1];
  for (const Chord& c : kJigChords) {
    const int tones[] = {c.root + 7, c.root + 12, Third(c) + 12};
    // The closing chord gets one rolled harp chord, tones 30 ms apart, over a 0.7 s bass.
    if (&c == &closing) {
      for (int i = 0; i < 3; ++i) {
        Harp(out, {c.at * kJigEighth + 0.03 * i, 1.0, MidiToHz(tones[i]), 0.16});
      }
      Bass(out, {c.at * kJigEighth, 0.7, MidiToHz(c.root - 12), 0.32});
      continue;
    }
    // Steps through the chord in groups of three eighths: bass on the first, held 1.6 eighths, and
    // the three chord tones on the harp on the third.
    for (double g = c.at; g < c.at + c.length; g += 3) {
      Bass(out, {g * kJigEighth, 1.6 * kJigEighth, MidiToHz(c.root - 12), 0.3});
      for (int tone : tones) Harp(out, {(g + 2) * kJigEighth, 0.3, MidiToHz(tone), 0.12});
    }
  }
}

}  // namespace

Buffer Intro() {
  Rng rng(0x1A7A0);
  Buffer out(SamplesFor(kIntroLength), 0.0);
  // Flute and Drum both draw from rng, so changing the order of these calls changes the noise each
  // note gets.
  IntroMelody(out, rng);
  IntroAccompaniment(out);
  IntroDrums(out, rng);
  // Notes running past 18 s grew the buffer through Span; this trims it back before the reverb.
  out.resize(SamplesFor(kIntroLength));
  Buffer wet = Reverb(out, 0.84, 0.35, 0.5);
  Fade(wet, 0.01, 1.2);
  return wet;
}

Buffer Jig() {
  Rng rng(0x7161);
  // Score length plus 0.6 s of ring: 5.76 + 0.6 = 6.36 s.
  const double length = kJigEighths * kJigEighth + 0.6;
  Buffer out(SamplesFor(length), 0.0);
  for (const ScoreNote& n : kJigTune) {
    // Notes shorter than three eighths are held 90%, so a single eighth lasts 0.144 s.
    const double held = n.length * kJigEighth * (n.length >= 3 ? 1.0 : 0.9);
    Fiddle(out, {n.at * kJigEighth, held, MidiToHz(n.midi), 0.5}, rng);
  }
  JigAccompaniment(out);
  // Strokes on eighths 0 to 32, then one heavier, lower stroke on eighth 33 under the final note.
  for (int e = 0; e < kJigEighths - 3; ++e) {
    const DrumStroke& s = kJigStrokes[e % std::size(kJigStrokes)];
    Drum(out, {e * kJigEighth, 0.3, s.hz, s.gain}, rng);
  }
  Drum(out, {(kJigEighths - 3) * kJigEighth, 0.5, 70.0, 0.55}, rng);
  out.resize(SamplesFor(length));
  Buffer wet = Reverb(out, 0.72, 0.4, 0.25);
  Fade(wet, 0.005, 0.3);
  return wet;
}

}  // namespace soundsynth
