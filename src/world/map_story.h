// The story on the world map, as rules: the information boxes that follow
// the story, the chicken flight's ticks, and the fights and texts of the
// guided trip and of the Red Mage's castle. The map screen plays them
// (map_story_screen.cpp).
#pragma once

#include <QString>

#include "state/game_state.h"
#include "state/town_numbers.h"

namespace qm {

// ---------------------------------------------------------------- boxes

enum class StoryBox { Castle, RedMage, TobinHead };

struct InfoBox {
  QString title;
  QString text;
};

// The castle of place 16 by the harp job, the Red Mage's castle by the
// kidnapping job, Slynndar's castle in the lake.
InfoBox StoryBoxFor(StoryBox box, const GameState& g);
// Shows the box (OK button).
void ShowStoryBox(StoryBox box, const GameState& g);

// ---------------------------------------------------------------- flight

inline constexpr int kFlightTickMs = 600;
inline constexpr int kFlightDx = 144;
inline constexpr int kFlightDy = 76;
inline constexpr int kChickenSound = 9;

struct FlightStep {
  bool sound = false;   // Kintukki calls
  bool landed = false;  // the last tick: no move, the landing follows
};

// One tick of the flight: counts it in StoryEvent; the call comes on the
// 1st, 10th and 19th tick; the 28th lands (StoryEvent back to 0).
FlightStep AdvanceFlight(GameState& g);
// The landing's two messages.
QString LandingText();
QString FarewellText(const GameState& g);
// After the landing and the castle's first level entered: the flight is
// flown.
void FinishFlight(GameState& g);

// How the flight enters the castle's first level (SLYNN.MAP, facing north):
// the game's set-up installs the dungeon maze's, as the world comes before the
// story. It checks the level first and says whether it entered.
using MazeEntrance = bool (*)(const QString& levelName, int facing);
void SetMazeEntrance(MazeEntrance enter);
bool EnterCastleLevel();

// ---------------------------------------------------------------- trip

// The guide's remarks, in order; the fourth comes after the fight, the
// fifth at the end.
struct TripMessage {
  QString text;
  QString title;
};
TripMessage TripRemark(int n);  // 0 to 4
// The scene that follows the trip: GenericEvent 4.
QString BorckCampsText();
inline constexpr double kBorckCampsTextSize = 14;
inline constexpr const char* kBorckCampsCaption = "The Entrance to the Borck Camps";

// ---------------------------------------------------------------- Red Mage

enum class RedMageVisit { Nothing, Empty, TurnedAway, Fight };
// Only from Wallydoodle: empty once the baby is back (2), the fight while
// the kidnapping job is taken (1), turned away otherwise.
RedMageVisit ChooseRedMageVisit(const GameState& g);
QString RedMageApproachText();

}  // namespace qm
