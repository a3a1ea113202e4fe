// Slynndar's castle rising from the lake, Kintukki's words, the last choice
// before Slynndar and his fight: the rules behind the screens Raise,
// Kintukki and Slynn.
#pragma once

#include <QString>

#include "state/game_state.h"

namespace qm {

// ---- The castle rises.

inline constexpr int kCastleFrames = 12;  // frames 0 to 11
inline constexpr int kRaiseTickMs = 900;

// One tick of the rising castle: the frame counter moves on until the last
// frame has stood for a tick, then the rising is over.
struct RaiseTick {
  int frame;  // the counter after the tick
  bool done;  // the last frame has stood: Continue shows, the timer stops
};
RaiseTick NextRaiseTick(int frame);

// The picture of frame n ("Raise_Castle0" to "Raise_Castle11").
QString CastleFrame(int n);

// Continue after the rising: "The Dilemma" and Zalbor's voice.
void TellTheDilemma(const GameState& g);

// ---- Kintukki.

// Kintukki's words with the seven "buck"s written in: as plain text, and as
// rich text where each "buck" stands yellow, bold and italic and the rest is
// escaped and keeps its blanks.
QString KintukkiPlainText();
QString KintukkiRichText();

// ---- The last choice.

// The attack's two boxes; the smash's two boxes.
void TellAttack(const GameState& g);
void TellSmash(const GameState& g);
// The begging's own first box (the evil ending says the rest).
void TellBegging();

}  // namespace qm
