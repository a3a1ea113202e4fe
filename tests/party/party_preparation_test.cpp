// Getting a party ready: hit points for every slot, special use, spell
// points, starting gear and the starting gold.
#include "party/party_preparation.h"

#include <gtest/gtest.h>

#include "state/item_codes.h"

namespace qm {
namespace {

// Race and class go in; the rest are expected outputs, with spellPoints checked against both the
// current and the maximum spell points.
struct MemberCase {
  const char* what;
  double race, cls;
  double specialUses, spellPoints, weapon, armor;
};

// A mixed party of six; the Warrior follows the Power Mage so nothing may
// leak from one member to the next through the working copy.
constexpr MemberCase kMixedParty[] = {
    {"Halfling Cleric", 4, 3, 1, 2, kHands, kClothing},
    {"Human Power Mage", 7, 11, 1, 20, kHands, kClothing},
    {"Human Warrior after a Power Mage", 7, 10, 0, 0, kHands, kClothing},
    {"Dwarf Merchant", 1, 7, 0, 0, kHands, kClothing},
    {"Titan Storywriter", 12, 12, 1, 20, kTobinsMachete, kMedallionOfMayhem},
    {"Titan Programmer", 12, 13, 1, 20, kPsychoSword, kJacketOfPower},
};

// Fills every field the preparation might touch with a value no rule would produce (9, 5.5, 6.1,
// HP 1), so a field left untouched stands out from one that was set.
PartyMember Stale(double race, double cls, double maxHP) {
  PartyMember m;
  m.Race = race;
  m.Class = cls;
  m.Name = "X";
  m.Strength = 11;
  m.MaxHP = maxHP;
  m.HP = 1;
  m.Weapon = 5.5;
  m.Armor = 6.1;
  m.SpecialUses = 9;
  m.SpellPoints = 9;
  m.MaxSpellPoints = 9;
  m.Trainings = 3;
  m.Item = {1.1, 2.2, 0, 0, 4.4};
  return m;
}

// Each member starts with MaxHP 10+k and HP 1, so HP equal to 10+k afterwards shows that HP was
// raised to the maximum.
TEST(PreparePartyForAdventure, MixedPartyGetsPowersSpellsGearAndHitPoints) {
  GameState g;
  g.PartySize = 6;
  for (int k = 1; k <= 6; ++k) {
    g.Member(k) = Stale(kMixedParty[k - 1].race, kMixedParty[k - 1].cls, 10 + k);
  }
  PreparePartyForAdventure(g);
  for (int k = 1; k <= 6; ++k) {
    const MemberCase& c = kMixedParty[k - 1];
    const PartyMember& m = g.Member(k);
    SCOPED_TRACE(c.what);
    EXPECT_EQ(m.HP, 10 + k);
    EXPECT_EQ(m.SpecialUses, c.specialUses);
    EXPECT_EQ(m.SpellPoints, c.spellPoints);
    EXPECT_EQ(m.MaxSpellPoints, c.spellPoints);
    EXPECT_EQ(m.Weapon, c.weapon);
    EXPECT_EQ(m.Armor, c.armor);
    // Pack, statistics and trainings are not touched.
    EXPECT_EQ(m.Item, (std::array<double, 5>{1.1, 2.2, 0, 0, 4.4}));
    EXPECT_EQ(m.Strength, 11);
    EXPECT_EQ(m.Trainings, 3);
  }
  // 55 for each of the six members plus 50 for the one Merchant (class 7) in slot 4, 380 in all.
  EXPECT_EQ(g.PartyGold, 55 * 6 + 50);
  // The working copy is left on the last member.
  EXPECT_EQ(g.CurRace, 12);
  EXPECT_EQ(g.CurClass, 13);
  EXPECT_EQ(g.CurSpecialUses, 1);
  EXPECT_EQ(g.CurSpellPoints, 20);
  EXPECT_EQ(g.CurWeapon, kPsychoSword);
  EXPECT_EQ(g.CurArmor, kJacketOfPower);
}

// All six slots hold class 7, but slots 3 to 6 lie outside a party of 2, so they keep their stale
// uses and gear and only get HP raised to MaxHP.
TEST(PreparePartyForAdventure, SlotsBeyondThePartyGetHitPointsButNothingElse) {
  GameState g;
  g.PartySize = 2;
  for (int k = 1; k <= 6; ++k) g.Member(k) = Stale(7, 7, 20 + k);
  PreparePartyForAdventure(g);
  for (int k = 1; k <= 6; ++k) EXPECT_EQ(g.Member(k).HP, 20 + k) << "slot " << k;
  for (int k = 3; k <= 6; ++k) {
    EXPECT_EQ(g.Member(k).SpecialUses, 9) << "slot " << k;
    EXPECT_EQ(g.Member(k).Weapon, 5.5) << "slot " << k;
    EXPECT_EQ(g.Member(k).Armor, 6.1) << "slot " << k;
  }
  // Merchants outside the party bring nothing.
  EXPECT_EQ(g.PartyGold, 55 * 2 + 50 * 2);
}

struct GoldCase {
  const char* what;
  std::vector<double> classes;
  double gold;
};

// PartyGold starts at 999 and each result leaves it out, so the gold is replaced, not added to.
// For example, two Merchants and a Warrior give 55×3 + 50×2 = 265.
TEST(PreparePartyForAdventure, StartingGold) {
  const GoldCase cases[] = {
      {"no members", {}, 0},
      {"a Merchant and a Mage", {7, 6}, 160},
      {"two Merchants and a Warrior", {7, 7, 10}, 265},
      {"a lone Warrior", {10}, 55},
      {"six Merchants", {7, 7, 7, 7, 7, 7}, 630},
  };
  for (const GoldCase& c : cases) {
    GameState g;
    g.PartyGold = 999;
    // PartySize follows the number of classes, so the empty case gives a party of 0 and gold 0.
    g.PartySize = static_cast<double>(c.classes.size());
    for (size_t i = 0; i < c.classes.size(); ++i) g.Member(int(i) + 1).Class = c.classes[i];
    PreparePartyForAdventure(g);
    EXPECT_EQ(g.PartyGold, c.gold) << c.what;
  }
}

// Race 13 with class 14, and the codes 0 and 99, match no rule; the stale 9s, 5.5 and 6.1 must
// still be replaced by zeros, Hands and Clothing.
TEST(PreparePartyForAdventure, GolemAndUnknownCodesGetNothingSpecial) {
  GameState g;
  g.PartySize = 2;
  g.Member(1) = Stale(13, 14, 48);  // Vorn Golem Bodyguard
  g.Member(2) = Stale(0, 99, 5);    // codes from an odd file
  PreparePartyForAdventure(g);
  for (int k = 1; k <= 2; ++k) {
    EXPECT_EQ(g.Member(k).SpecialUses, 0);
    EXPECT_EQ(g.Member(k).SpellPoints, 0);
    EXPECT_EQ(g.Member(k).MaxSpellPoints, 0);
    EXPECT_EQ(g.Member(k).Weapon, kHands);
    EXPECT_EQ(g.Member(k).Armor, kClothing);
  }
}

// A Human (race 7) member gets one special use from any class in the first list. A Warrior (class
// 10, no power of its own) gets one from any race in the second list. Human members with the third
// list's classes get none, though the Halfling Cleric in the mixed party gets one through its
// race.
TEST(PreparePartyForAdventure, SpecialPowerComesFromRaceOrClass) {
  // Classes with a power, then races with one under a class without.
  for (double cls : {1, 2, 4, 5, 8, 9, 11, 12, 13}) {
    GameState g;
    g.PartySize = 1;
    g.Member(1).Race = 7;
    g.Member(1).Class = cls;
    PreparePartyForAdventure(g);
    EXPECT_EQ(g.Member(1).SpecialUses, 1) << "class " << cls;
  }
  for (double race : {4, 5, 8, 9, 11}) {
    GameState g;
    g.PartySize = 1;
    g.Member(1).Race = race;
    g.Member(1).Class = 10;
    PreparePartyForAdventure(g);
    EXPECT_EQ(g.Member(1).SpecialUses, 1) << "race " << race;
  }
  for (double cls : {3, 6, 7, 10, 14}) {
    GameState g;
    g.PartySize = 1;
    g.Member(1).Race = 7;
    g.Member(1).Class = cls;
    PreparePartyForAdventure(g);
    EXPECT_EQ(g.Member(1).SpecialUses, 0) << "class " << cls;
  }
}

}  // namespace
}  // namespace qm
