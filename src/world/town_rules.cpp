/*
 * Decides how the ordinary town screen and the Saletes screen are dressed. SetUpTown starts from
 * the default captions, copies the current place's people from the place table into GameState, and
 * lays a few places' specials over the defaults. It then builds the inn and scroll captions from
 * those names. SetUpSaletes writes Saletes' own people and reads the quest counters to tell
 * whether the land looks cured and whether the well is open.
 */
#include "world/town_rules.h"

#include <cmath>

#include "combat/battle_rules.h"
#include "ui/services.h"
#include "world/world_model.h"

namespace qm {

namespace {

// The specials of a few places, applied over the ordinary dress.
void DressSpecials(const GameState& g, TownDress& d) {
  if (g.TownNumber == kTownMedian) {
    d.sardonis = true;
    d.townHall = false;  // covered by Sardonis's Swords
    d.weapon = "War Blade Main Office";
    d.leave = "Out of the City";
    d.scroll = "Gullus's Tavern";
  } else if (g.TownNumber == kTownPintaria) {
    d.politeSign = true;
  } else if (g.TownNumber == kTownIronbrier) {
    d.enchantress = kTempleCaption;
  } else if (g.TownNumber == kTownGuggldyzow) {
    d.enchantress = kGuidesCaption;
  } else if (g.TownNumber == kTownMerse && g.MainQuestStage == 5) {
    d.enchantress = kKintukkiCaption;
  }
}

}  // namespace

TownDress SetUpTown(GameState& g) {
  TownDress d;
  d.enchantress = kEnchantressCaption;
  d.weapon = kWeaponShopCaption;
  d.leave = kLeaveTownCaption;
  const Place* place = FindPlace(g.TownNumber);
  // A missing place, or the castle, leaves the names already in GameState untouched, so the
  // captions below come from whatever place set them last.
  if (place && place->number != kCastle) {
    g.TownName = place->name;
    g.InnkeeperName = place->town.innkeeper;
    g.ScrollKeeperName = place->town.scrollKeeper;
    g.TownRace = place->town.race;
    DressSpecials(g, d);
  }
  d.caption = "Welcome to " + g.TownName;
  d.inn = g.InnkeeperName + "'s Inn";
  // For Gullus the scroll field keeps the tavern caption from the Median specials, or stays empty,
  // so the button is not renamed to a scroll shop.
  if (g.ScrollKeeperName != kTavernKeeper) d.scroll = g.ScrollKeeperName + "'s Scrolls";
  return d;
}

// For example, WellQuest 2 with the other two counters at 0 counts as cured.
bool SaletesCured(const GameState& g) {
  return g.WellQuest > 1 || g.SardonisQuest > 0 || g.MainQuestStage > 0;
}

SaletesDress SetUpSaletes(GameState& g) {
  g.TownName = "Saletes";
  g.InnkeeperName = "Phinny";
  g.TownRace = 3;
  SaletesDress d;
  d.cured = SaletesCured(g);
  d.wellOpen = g.WellQuest == 1;
  d.caption = "Welcome to " + g.TownName;
  d.inn = g.InnkeeperName + "'s Inn";
  return d;
}

}  // namespace qm
