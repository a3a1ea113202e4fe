// Getting a new party ready to set out: hit points, special power, spell
// points, starting weapon and armour, and the starting gold.
#pragma once

#include "state/game_state.h"

namespace qm {

// Gold each member brings, and the extra a Merchant brings.
inline constexpr double kGoldPerMember = 55;
inline constexpr double kGoldPerMerchant = 50;

// The weapon and armour a class sets out with.
struct StartingGear {
  double weapon;
  double armor;
};

// Spell points a class starts with (0 for a class without spells).
double StartingSpellPoints(double cls);
// The class's own gear (the two Titan classes), else bare hands and clothing.
StartingGear StartingGearFor(double cls);
// 55 per member plus 50 per Merchant among members 1 to PartySize.
double StartingGold(const GameState& g);

// Every slot 1 to 6 gets HP = MaxHP. Each member 1 to PartySize gets, through
// the working copy, its special use, spell points (current and maximum) and
// starting weapon and armour; the copy is left on the last member. Then
// PartyGold is set. Packs, statistics and trainings are not touched.
void PreparePartyForAdventure(GameState& g);
void PreparePartyForAdventure();

}  // namespace qm
