#include "world/town_rules.h"

#include <cmath>

#include "ui/services.h"

namespace qm {

const TownPeople kTownPeopleTable[15] = {
    {1, "Wenbury", 1, "Jarnakian", "Sarto"},     {2, "Carrowsville", 1, "Marhar", "Bolo"},
    {3, "Median", 9, "Millan", "Gullus"},        {4, "Pintaria", 7, "Brign", "Armax"},
    {5, "Silvan", 3, "Woodsnip", "Zangar"},      {6, "Saletes", 3, "Jazz", "Vil"},
    {7, "Anvilton", 2, "Breedsteel", "Tesk"},    {8, "Ironbrier", 2, "Olivian", "Ranso"},
    {9, "Yersnip", 6, "Karkian", "Jimbi"},       {10, "Parranal", 6, "Aster", "Ount"},
    {11, "Wallydoodle", 5, "Farcry", "Phizzle"}, {12, "Guggldyzow", 5, "Dejenaro", "Rio"},
    {13, "Bulton", 4, "Hareeswar", "Larc"},      {14, "Merse", 4, "Scanceo", "Korscie"},
    {15, "Ssland's Crag", 8, "Gibbux", "Yempa"},
};

const TownPeople* TownPeopleOf(double place) {
  for (const TownPeople& t : kTownPeopleTable) {
    if (t.place == place) return &t;
  }
  return nullptr;
}

namespace {

// The specials of a few places, applied over the ordinary dress.
void DressSpecials(const GameState& g, TownDress& d) {
  if (g.TownNumber == kTownMedian) {
    d.sardonis = true;
    d.townHall = false;  // covered by Sardonis's Swords
    d.weapon = "War Blade Main Office";
    d.leave = "Out of the City";
    d.scroll = "Gullus's Tavern";
  } else if (g.TownNumber == 4) {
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
  if (const TownPeople* t = TownPeopleOf(g.TownNumber)) {
    g.TownName = t->name;
    g.InnkeeperName = t->innkeeper;
    g.ScrollKeeperName = t->scrollKeeper;
    g.TownRace = t->race;
    DressSpecials(g, d);
  }
  d.caption = "Welcome to " + g.TownName;
  d.inn = g.InnkeeperName + "'s Inn";
  if (g.ScrollKeeperName != kTavernKeeper) d.scroll = g.ScrollKeeperName + "'s Scrolls";
  return d;
}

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

void SetFightFields(GameState& g, const TownFight& fight, double count) {
  g.BattleKind = 2;
  g.StoryEvent = fight.storyEvent;
  g.CurrentMember = 1;
  g.MonsterGroupName = fight.group;
  g.MonsterCount = count;
  g.MonsterMaxHP = count * fight.hpEach;
  g.MonsterGroupHP = g.MonsterMaxHP;
  g.MonsterSpellPoints = 0;
  g.MonsterSpellType = 0;
  g.MonsterStrength = fight.strength;
  g.MonsterDefense = fight.defense;
}

double GoblinCount(const GameState& g) {
  return g.PartySize + std::floor(ui::Rnd() * 6);
}

}  // namespace qm
