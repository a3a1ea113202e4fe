// One generator per game sound. Each returns raw samples at kSampleRate;
// levels are set afterwards by Finish().
#pragma once

#include "dsp.h"

namespace soundsynth {

// Tunes (music.cpp).
Buffer Intro();
Buffer Jig();

// Effects (effects.cpp, voices.cpp).
Buffer Cast();
Buffer Chant();
Buffer Dragon();
Buffer Death();
Buffer Heal();
Buffer Hit();
Buffer Punch();
Buffer Miss();
Buffer Raise();
Buffer Kintukki();
Buffer FemaleGotHit();
Buffer MaleGotHit();
Buffer Water();

}  // namespace soundsynth
