/*
 * Runs one marker walk on the map screen: WalkTo reopens the map to clicks, starts travel, counts
 * marker moves between advance calls and classifies the end from the battle screen and the town
 * number.
 */
#include "map_walk.h"

#include "state/game_state.h"
#include "state/screen_names.h"
#include "ui/screen_manager.h"
#include "world/map_screen.h"

namespace qm {

const char* WalkOutcomeName(WalkOutcome end) {
  switch (end) {
    case WalkOutcome::Arrived:
      return "arrived";
    case WalkOutcome::Fight:
      return "a fight came";
    case WalkOutcome::Stuck:
      return "stuck";
  }
  return "?";
}

namespace {
bool FightShown() {
  return ui::Screens().IsOpen(screen::kBattleScreen);
}

WalkOutcome HowItEnded(int place) {
  // A fight counts first, even if TownNumber already equals the place.
  if (FightShown()) return WalkOutcome::Fight;
  return Game().TownNumber == place ? WalkOutcome::Arrived : WalkOutcome::Stuck;
}
}  // namespace

WalkResult WalkTo(MapScreen& map, int place, const std::function<bool()>& advance) {
  // The arrival dialog of the last walk is closed and the map takes clicks.
  ui::Screens().Close(screen::kTownOptions);
  ui::Screens().SetEnabled(screen::kMapScreen, true);
  WalkResult result;
  Point at = map.Marker();
  map.TravelTo(place);
  while (map.Busy() && !FightShown()) {
    // Giving up leaves end at its default, Stuck, with the steps counted so far.
    if (!advance()) return result;
    if (!(map.Marker() == at)) {
      at = map.Marker();
      ++result.steps;
    }
  }
  result.end = HowItEnded(place);
  return result;
}

}  // namespace qm
