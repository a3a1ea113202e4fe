// The wizard's cave near Wenbury: a hand-built maze of 22 cells on a fixed
// plan. The plan is data: the view shown for each cell and facing, and the
// views through which the party may step. The rules here decide what a
// position shows, where a step leads and what the exit hole and the
// wizard's door do; the screen (cave.cpp) shows it.
#pragma once

#include <QString>
#include <array>
#include <optional>

#include "state/game_state.h"
#include "story/facing.h"
#include "ui/services.h"

// The cave's rules; facings, turns and the compass are the dungeon maze's too
// (story/facing.h).
namespace qm::cave {

// x grows to the east, y to the north.

struct CavePos {
  int x = 2;
  int y = 1;
  int facing = kNorth;
  bool operator==(const CavePos&) const = default;
};

// The entrance, looking into the cave; and the place outside the wizard's
// door, looking away from it.
inline constexpr CavePos kCaveEntrance{2, 1, kNorth};
inline constexpr CavePos kOutsideWizardDoor{1, 7, kEast};

// One cell of the plan: its view for each facing (north, east, south, west)
// and, at the entrance, the view south while it rains.
struct CaveViewRow {
  int x;
  int y;
  std::array<const char*, 4> view;
  const char* southInRain = nullptr;
};

// The cells, listed along the plan from the entrance.
inline constexpr std::array<CaveViewRow, 22> CaveViewTable = {{
    {2, 1, {"straight", "turnleft", "NoRain", "turnright"}, "Rain1"},
    {2, 2, {"straight", "turnboth", "NoRainFar", "turnboth"}, "Rain1Far"},
    {2, 3, {"farturnright", "turnboth", "straight", "turnboth"}},
    {2, 4, {"turnright", "farturnleft", "straight", "turnleft"}},
    {3, 4, {"straight", "turnleft", "turnright", "farturnleft"}},
    {3, 5, {"TurnBothAhead", "turnboth", "farturnright", "turnboth"}},
    {3, 6, {"turnboth", "TURNRIGHTANDSTRAIGHT", "straight", "TURNLEFTANDSTRAIGHT"}},
    {2, 6, {"turnright", "straight", "farturnright", "turnleft"}},
    {2, 5, {"farturnright", "turnleft", "turnright", "WALLAHEAD"}},
    {1, 5, {"turnright", "farturnleft", "turnleft", "noturn"}},
    {4, 6, {"turnboth", "farturnleft", "turnboth", "straight"}},
    {5, 6, {"straight", "turnleft", "turnright", "straight"}},
    {5, 7, {"TurnBothAhead", "turnboth", "farturnright", "turnboth"}},
    {5, 8, {"turnboth", "TURNRIGHTANDSTRAIGHT", "straight", "TURNLEFTANDSTRAIGHT"}},
    {6, 8, {"turnleft", "turnright", "straight", "straight"}},
    {6, 7, {"farturnleft", "turnboth", "WALLAHEAD", "turnboth"}},
    {6, 6, {"straight", "turnleft", "noturn", "turnright"}},
    {4, 8, {"turnboth", "straight", "turnboth", "straight"}},
    {3, 8, {"turnboth", "straight", "turnboth", "farturnleft"}},
    {2, 8, {"turnright", "straight", "farturnright", "turnleft"}},
    {2, 7, {"farturnright", "turnleft", "turnright", "DOORAHEAD"}},
    {1, 7, {"turnboth", "farturnleft", "turnboth", "Door"}},
}};

// The views through which Move Forward may step; every other view is a wall
// directly ahead.
inline constexpr std::array<const char*, 15> CavePassableViews = {
    "Door",
    "DOORAHEAD",
    "WALLAHEAD",
    "straight",
    "farturnleft",
    "farturnright",
    "TurnBothAhead",
    "TURNLEFTANDSTRAIGHT",
    "TURNRIGHTANDSTRAIGHT",
    "NoRain",
    "Rain1",
    "Rain2",
    "NoRainFar",
    "Rain1Far",
    "Rain2Far",
};

// The two frames of each rain animation.
struct RainFrames {
  const char* first;
  const char* second;
};
inline constexpr std::array<RainFrames, 2> kCaveRainFrames = {{
    {"Rain1", "Rain2"},
    {"Rain1Far", "Rain2Far"},
}};

// The two places off the view table that do something when stepped into.
inline constexpr CavePos kCaveExitHole{2, 0, kSouth};
inline constexpr CavePos kWizardDoor{0, 7, kWest};

enum class CaveSpot { Cell, ExitHole, WizardDoor, OffPlan };

// What lies at x, y.
CaveSpot SpotAt(int x, int y);
const CaveViewRow* FindCaveCell(int x, int y);

// Where an opening of the cave starts: CaveX, CaveY, CaveFacing, or the
// entrance when they name no cell of the plan (or no facing).
CavePos CaveStart(const GameState& g);

// Where the next opening of the cave starts: CaveX, CaveY and CaveFacing.
void PlaceInCave(GameState& g, const CavePos& pos);

// The view of a cell for a facing; empty off the table.
QString CaveView(const CavePos& pos, bool raining);
bool IsPassableView(const QString& view);

// One cell on in the facing.
CavePos StepForward(const CavePos& pos);

// A message shown with a view, every time it is drawn.
struct CaveMessage {
  QString text;
  ui::Title title;
};
std::optional<CaveMessage> ViewMessage(const CavePos& pos, const GameState& g);

// The rain animation: whether showing this view starts the timer, and the
// frame a tick puts up at pos with shown on screen (empty: the tick stops
// the timer).
bool StartsRain(const QString& view);
QString NextRainFrame(const CavePos& pos, const QString& shown);

// The exit hole.
inline constexpr const char* kStillRainingText =
    "It is still raining much too hard to leave the cave.";
inline constexpr const char* kStillRainingTitle = "It's Still Raining";

// The wizard's door.
enum class DoorOutcome { UghFight, Zalbor2, Zalbor3, Refused };
struct DoorRow {
  bool (*applies)(const GameState&);
  DoorOutcome outcome;
  const char* refusal;  // the message of a refusal
};
// The dry door, decided in order: the first row that applies.
extern const std::array<DoorRow, 7> kDryDoorTable;
struct DoorDecision {
  DoorOutcome outcome;
  QString refusal;
};
DoorDecision DecideWizardDoor(const GameState& g);

}  // namespace qm::cave
