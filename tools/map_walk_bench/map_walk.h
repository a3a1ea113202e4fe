// One walk of the marker on the world map, as the map benchmark makes it: the
// marker is sent to a place and time is moved on until the walk ends. A walk
// that meets a road fight, or that stops without arriving, ends at once and
// says so: nothing waits for a battle nobody fights.
#pragma once

#include <functional>

namespace qm {

class MapScreen;

enum class WalkOutcome {
  Arrived,  // the marker reached the place and TownNumber is the place
  Fight,    // a battle came up on the way
  Stuck,    // the walk stopped elsewhere, or did not end while time moved on
};

const char* WalkOutcomeName(WalkOutcome end);

struct WalkResult {
  WalkOutcome end = WalkOutcome::Stuck;
  int steps = 0;  // times the marker moved: the steps, and the arrival's snap
};

// Sends the marker to place and calls advance until the walk ends; advance
// moves time on (runs the game's timers) and returns false once the caller
// gives up waiting.
WalkResult WalkTo(MapScreen& map, int place, const std::function<bool()>& advance);

}  // namespace qm
