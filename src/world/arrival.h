// The rules of the arrival dialog: what it offers at a place and what its
// "Enter" button leads to. The dialog's screen (town_options.h) shows the
// result.
#pragma once

#include <QString>

#include "state/game_state.h"

namespace qm {

struct ArrivalOffer {
  QString townName;  // also written into TownName
  QString special;   // the special option's caption; empty when none
};

// Sets TownName for the place (the castle's by the harp job) and says which
// special option the place offers: "Enter the Cave" at Wenbury once the
// wizard's quest has begun (any value above 0), "Ask About Customs" at
// Pintaria. A TownNumber that is no place leaves TownName as it was.
ArrivalOffer OfferArrival(GameState& g);

// Where "Enter" leads.
enum class Entry {
  Saletes,     // Saletes' own screen (after its messages)
  StayOpen,    // a message; the dialog stays open (the castle refused, the grain)
  CastleGate,  // the generic story screen at the keep's gate
  LakeRises,   // Carrowsville at stage 4: the lake scene
  Town,        // the ordinary town screen
};

// Shows the place's messages and changes the story fields; the caller then
// moves on to the screen the result names.
Entry EnterPlace(GameState& g);

// The text the generic story screen shows at the keep's gate.
QString CastleGateText();

// Pintaria's special option: the guard's two messages.
void AskAboutCustoms();

// Wenbury's special option: the cave's entrance.
void SetCaveEntrance(GameState& g);

}  // namespace qm
