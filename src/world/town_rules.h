// The rules of the town screens: dressing the ordinary town screen for the
// current place, Saletes' own set-up, the guide's hire and the two fights
// that start in a town. Plain functions over GameState; the screens in
// town_screens.h show what these decide.
#pragma once

#include <QString>

#include "state/game_state.h"
#include "state/story_codes.h"
#include "state/town_numbers.h"

namespace qm {

// Median's second keeper runs a tavern, not a scroll shop.
inline constexpr const char* kTavernKeeper = "Gullus";

// Captions of the ordinary town screen as designed.
inline constexpr const char* kWeaponShopCaption = "War Blade Weapon Shop";
inline constexpr const char* kLeaveTownCaption = "Out of the Town";
inline constexpr const char* kEnchantressCaption = "The Enchantress";
inline constexpr const char* kTempleCaption = "Temple of Targe";
inline constexpr const char* kGuidesCaption = "Guides";
inline constexpr const char* kKintukkiCaption = "Kintukki's House";

// How the ordinary town screen looks for one place.
struct TownDress {
  QString caption;
  QString inn;
  QString scroll;  // empty: keep the caption the screen has
  QString enchantress;
  QString weapon;
  QString leave;
  bool sardonis = false;  // Median's "Sardonis's Swords" and its sign
  bool politeSign = false;
  bool townHall = true;
};

// Writes the place's people (the world's table of places, kPlaces) into
// TownName, InnkeeperName, ScrollKeeperName and TownRace (places 1 to 15)
// and tells how the screen is dressed.
TownDress SetUpTown(GameState& g);

// Saletes: its own people; whether the land looks cured, and whether the way
// down the well is open.
struct SaletesDress {
  QString caption;
  QString inn;
  bool cured = false;
  bool wellOpen = false;
};
bool SaletesCured(const GameState& g);
SaletesDress SetUpSaletes(GameState& g);

// The guide's price and what the hire does before the map.
inline constexpr double kGuidePrice = 125;

}  // namespace qm
