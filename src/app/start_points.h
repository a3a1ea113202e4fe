// The nine hidden start points of the main menu's "Cheats" menu. Each builds
// a fixed party, gets it ready, sets the story to a later point and opens
// the screen of that point.
#pragma once

#include "app/app_layer.h"

#include <QString>
#include <array>
#include <span>

#include "state/game_state.h"
#include "story/dungeon_rules.h"  // ShowWellMessage, WellMessageName

namespace qm {

// One field of the game state and the value a start point gives it.
struct FieldValue {
  double GameState::*field;
  double value;
};

// The two fixed parties: Tobin Carrow and M Brask, or the two with Magnus.
enum class StartParty { Premade, Golem };

struct StartPoint {
  const char* menuName;  // name of the Cheats menu item
  const char* caption;   // its caption
  StartParty party;
  std::span<const FieldValue> before;  // set before the party is built
  std::span<const FieldValue> after;   // set after the preparation, in order
  std::span<const FieldValue> then;    // set after those, in order
  // Screens by their constants of state/screen_names.h.
  const char* loadHidden;  // screen loaded, not shown (or nullptr)
  const char* screen;      // the screen the point opens
  bool wellMessage;        // the well scene's message comes first
};

inline constexpr int kStartPointCount = 9;
extern const std::array<StartPoint, kStartPointCount> kStartPoints;

// Empties every party slot above size: numbers 0, names empty, packs 0.
void ClearSlotsAbove(GameState& g, int size);
// Puts the point's party into slots 1 to 2 (or 3): M Brask, Tobin Carrow
// and, for the golem party, Magnus (name, sex, race, class, statistics and
// maximum hit points); sets PartySize; the slots above are cleared.
void BuildStartParty(GameState& g, StartParty party);
// Everything a start point does to the game state, in order: the fields set
// before, the party, the preparation, Magnus's own weapon and armour, the
// fields set after.
void ApplyStartPoint(GameState& g, const StartPoint& point);
// The whole entry of the menu: state, closing the main menu, the screens.
void RunStartPoint(const StartPoint& point);

}  // namespace qm
