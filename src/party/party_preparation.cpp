/*
 * Gives each party member the starting spell points, special uses, weapon and armour for its
 * class, and sets the party's starting gold. PreparePartyForAdventure passes each member's values
 * through the working copy's Cur fields, so afterwards those fields hold the last member's values.
 */
#include "party/party_preparation.h"

#include "state/codes.h"
#include "state/item_codes.h"

namespace qm {

namespace {

struct ClassSpellPoints {
  int cls;
  double points;
};

constexpr ClassSpellPoints kSpellPointTable[] = {
    {kClassCleric, 2},     {kClassMage, 2},         {kClassRanger, 2},
    {kClassPowerMage, 20}, {kClassStorywriter, 20}, {kClassProgrammer, 20},
};

struct ClassGear {
  int cls;
  StartingGear gear;
};

// Storywriter and Programmer come with their own gear.
constexpr ClassGear kGearTable[] = {
    {kClassStorywriter, {kTobinsMachete, kMedallionOfMayhem}},
    {kClassProgrammer, {kPsychoSword, kJacketOfPower}},
};

}  // namespace

// Classes that are not in the table start with 0 spell points; the double class code is compared
// with the table's int codes.
double StartingSpellPoints(double cls) {
  for (const ClassSpellPoints& row : kSpellPointTable) {
    if (row.cls == cls) return row.points;
  }
  return 0;
}

StartingGear StartingGearFor(double cls) {
  for (const ClassGear& row : kGearTable) {
    if (row.cls == cls) return row.gear;
  }
  // Any class without its own gear starts with hands and clothing.
  return {kHands, kClothing};
}

// Three members including one merchant give 3 × kGoldPerMember + kGoldPerMerchant.
double StartingGold(const GameState& g) {
  double gold = kGoldPerMember * g.PartySize;
  for (int k = 1; k <= g.PartySize; ++k) {
    if (g.Member(k).Class == kClassMerchant) gold += kGoldPerMerchant;
  }
  return gold;
}

void PreparePartyForAdventure(GameState& g) {
  // Hit points are restored for all kPartySlots slots, not only the first PartySize.
  for (int k = 1; k <= kPartySlots; ++k) g.Member(k).HP = g.Member(k).MaxHP;
  for (int k = 1; k <= g.PartySize; ++k) {
    PartyMember& m = g.Member(k);
    g.CurRace = m.Race;
    g.CurClass = m.Class;
    g.CurSpecialUses = HasSpecialPower(g.CurRace, g.CurClass) ? 1 : 0;
    g.CurSpellPoints = StartingSpellPoints(g.CurClass);
    const StartingGear gear = StartingGearFor(g.CurClass);
    g.CurWeapon = gear.weapon;
    g.CurArmor = gear.armor;
    m.SpecialUses = g.CurSpecialUses;
    m.SpellPoints = g.CurSpellPoints;
    // Maximum spell points start equal to the starting spell points.
    m.MaxSpellPoints = g.CurSpellPoints;
    m.Weapon = g.CurWeapon;
    m.Armor = g.CurArmor;
  }
  g.PartyGold = StartingGold(g);
}

void PreparePartyForAdventure() {
  PreparePartyForAdventure(Game());
}

}  // namespace qm
