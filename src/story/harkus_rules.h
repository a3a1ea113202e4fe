// Harkus and the well, free of any window: the talk with Harkus, whose whole
// state is the captions of its two buttons; the well mission; Harkus's
// attack; the dam's first wave.
#pragma once

#include <QString>

#include "state/game_state.h"

namespace qm {

// What a row does to one of the two buttons after its answer.
enum class CaptionChange {
  Set,   // shows the row's caption (a lone member's or a group's form)
  Same,  // keeps its caption
  Off,   // disabled, its caption kept
};

struct NextCaption {
  CaptionChange change;
  const char* lone = nullptr;   // for Set: the caption for a party of one
  const char* group = nullptr;  // for Set: the caption for more; nullptr = the same as lone
};

// Where a click on a row's caption leads.
enum class HarkusOutcome {
  Talk,     // Harkus answers; the talk goes on
  Mission,  // the party goes into the well
  Attack,   // the party refuses and Harkus attacks
};

// One row of a button's table: the caption it answers (either form), what
// Harkus says and the two buttons' next captions.
struct HarkusRow {
  const char* shows;
  const char* alsoShows;  // the other form of the same question, or nullptr
  HarkusOutcome outcome;
  const char* speak;  // for Talk
  NextCaption one;
  NextCaption two;
};

extern const HarkusRow HarkusOneTable[11];
extern const HarkusRow HarkusTwoTable[10];

// The talk as it stands on the screen.
struct HarkusTalk {
  QString speak;
  QString one;
  QString two;
  bool oneEnabled = true;
  bool twoEnabled = true;
};

// The talk as the screen opens: the first answer and questions.
HarkusTalk HarkusTalkStart();

enum class HarkusButton { One, Two };

struct HarkusTurn {
  HarkusTalk talk;  // the talk after the click
  HarkusOutcome outcome = HarkusOutcome::Talk;
};

// A click on one of the two buttons: both buttons are enabled first; then
// the clicked button's caption is looked up in its table and, when found,
// Harkus's words and the captions change as its row says. A caption in
// neither table changes nothing more.
HarkusTurn HarkusDialogueTree(const HarkusTalk& now, HarkusButton clicked, double partySize);
// Whether the talk offers, enabled, an answer that makes Harkus attack.
bool HarkusRefusalOffered(const HarkusTalk& talk);

// The well mission's first message: the farewell, with the advice to rest
// when any of the six slots is below its maximum hit points.
QString WellMissionMessage(const GameState& g);
bool AnySlotWounded(const GameState& g);

}  // namespace qm
