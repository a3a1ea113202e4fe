// The voices that play the tunes and some of the effects. Each adds one
// note to a buffer, growing the buffer as the note needs.
#pragma once

#include <span>

#include "dsp.h"

namespace soundsynth {

struct Note {
  double start;   // seconds
  double length;  // seconds the key is held (for plucked voices: ring time)
  double hz;
  double gain;
};

// A bell partial: frequency ratio to the note, level and decay time constant.
struct Partial {
  double ratio;
  double gain;
  double tau;
};

// Plucked harp string: harmonics that fade faster the higher they are.
void Harp(Buffer& out, const Note& note);
// Soft wooden flute: near-sine tone, delayed vibrato, breath.
void Flute(Buffer& out, const Note& note, Rng& rng);
// Bowed fiddle: sawtooth through body resonances, quick bow attack.
void Fiddle(Buffer& out, const Note& note, Rng& rng);
// Warm string pad: two detuned saws, low-passed, slow swell.
void Pad(Buffer& out, const Note& note);
// Round plucked bass.
void Bass(Buffer& out, const Note& note);
// Frame drum: a body that drops in pitch, plus a skin slap.
void Drum(Buffer& out, const Note& note, Rng& rng);
// Struck bell or chime: decaying partials (see kChimePartials).
void Bell(Buffer& out, const Note& note, std::span<const Partial> partials);

extern const Partial kChimePartials[4];

}  // namespace soundsynth
