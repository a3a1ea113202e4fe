// The battle panel's rules: names, plurals, hit-point colours, the standing
// count, the buttons' layout and the portrait.
#include "combat/battle_panel.h"

#include <gtest/gtest.h>

#include "combat/monster_names.h"
#include "support/qt_print.h"

namespace {

using namespace qm;

struct NameCase {
  const char* group;
  double count;
  const char* shown;
};

// The cases cover the plural endings (Thief to Thieves, y to ies, ch to es), a group name already
// plural kept as it is, and a leading tilde marking a named foe, shown without the tilde and never
// pluralised; counts of 0 and 1 keep the singular.
TEST(MonsterNames, PanelNameBySingularPluralAndNamedFoe) {
  const NameCase cases[] = {
      {"Thief", 3, "Thieves"},
      {"Thief", 1, "Thief"},
      {"Mercenary", 2, "Mercenaries"},
      {"Borck Witch", 2, "Borck Witches"},
      {"Red Knights", 8, "Red Knights"},
      {"~Kaizar", 3, "Kaizar"},
      {"~Kaizar", 1, "Kaizar"},
      {"Goblin", 2, "Goblins"},
      {"Ettin", 0, "Ettin"},
      {"Borck Witch", 1, "Borck Witch"},
  };
  for (const NameCase& c : cases) {
    EXPECT_EQ(PanelName(c.group, c.count), QString(c.shown)) << c.group << " x" << c.count;
  }
}

// A leading tilde is what makes a named foe: it drops the "The " that SpellCasterName otherwise
// adds and is stripped by BareName, while a tilde at the end counts for nothing.
TEST(MonsterNames, SpellAndBlowForms) {
  EXPECT_EQ(SpellCasterName("Goblin"), "The Goblin");
  EXPECT_EQ(SpellCasterName("~Red Mage"), "Red Mage");
  EXPECT_EQ(BareName("~The Red Mage"), "The Red Mage");
  EXPECT_EQ(BareName("Goblin"), "Goblin");
  EXPECT_TRUE(IsNamedFoe("~Zalbor"));
  EXPECT_FALSE(IsNamedFoe("Zalbor~"));
}

struct ColourCase {
  double hp, max;
  std::uint32_t previous, expected;
};

// The bands are above half green, below a third red and between them yellow; exactly half, or 0 of
// 0, returns the colour passed in, so a repaint keeps whatever it showed before.
TEST(BattlePanel, HitPointColoursAreThreeTestsAndHalfKeepsThePrevious) {
  const ColourCase cases[] = {
      {10, 20, kHpRed, kHpRed},      // exactly half keeps red
      {10, 20, kHpGreen, kHpGreen},  // exactly half keeps green
      {7, 21, kHpGreen, kHpYellow},  // a third, below half
      {6, 21, kHpGreen, kHpRed},     // below a third
      {11, 20, kHpRed, kHpGreen},    // above half
      {0, 0, kHpYellow, kHpYellow},  // 0 of 0 is neither
      {-3, 20, kHpGreen, kHpRed},
  };
  for (const ColourCase& c : cases) {
    EXPECT_EQ(HitPointsColour(c.hp, c.max, c.previous), c.expected) << c.hp << "/" << c.max;
  }
  EXPECT_EQ(HitPointsCaption(17, 25), "17/25");
  // 50 - 50/3 is 33.333…, and the caption prints it to 15 significant digits.
  EXPECT_EQ(HitPointsCaption(50 - 50.0 / 3, 50), "33.3333333333333/50");
}

struct StandingCase {
  double hp, max, count, standing;
};

// Standing is the pool divided by one monster's share, rounded up: 25 / (40 / 4) = 2.5 gives 3,
// and in the last case 2 / 4 = 0.5 is raised to 1, so 3 hit points stand for 3.
TEST(BattlePanel, StandingIsThePoolOverOneMonsterRoundedUp) {
  const StandingCase cases[] = {
      {25, 40, 4, 3}, {10, 40, 4, 1}, {0.5, 40, 4, 1}, {50 - 50.0 / 3, 50, 3, 3}, {40, 40, 4, 4},
      {0, 40, 4, 0},  {-2, 10, 2, 0}, {3, 2, 4, 3},  // one monster's hit points below 1 count as 1
  };
  for (const StandingCase& c : cases) {
    GameState g;
    g.MonsterGroupHP = c.hp;
    g.MonsterMaxHP = c.max;
    g.MonsterCount = c.count;
    EXPECT_EQ(StandingCount(g), c.standing) << c.hp << " of " << c.max << " x" << c.count;
  }
  GameState g;
  g.MonsterMaxHP = 65;
  g.MonsterCount = 5;
  // 65 maximum hit points over 5 monsters is 13 each.
  EXPECT_EQ(HitPointsEachCaption(g), "13 HP Each");
}

// For the six caster classes, Attack and Flee narrow from 2055 to 1335 twips and Flee moves 720
// twips to the right, leaving room for the cast button.
TEST(BattlePanel, CastersGetTheCastButtonBetweenNarrowButtons) {
  for (int cls = 1; cls <= 14; ++cls) {
    const bool caster = cls == 3 || cls == 6 || cls == 8 || cls == 11 || cls == 12 || cls == 13;
    const ButtonLayout layout = ButtonLayoutFor(cls);
    EXPECT_EQ(layout.castShown, caster) << cls;
    EXPECT_EQ(layout.attackWidthTw, caster ? 1335 : 2055) << cls;
    EXPECT_EQ(layout.fleeLeftTw, caster ? 3840 : 3120) << cls;
    EXPECT_EQ(layout.fleeWidthTw, caster ? 1335 : 2055) << cls;
  }
}

// When no portrait matches, the last argument is returned as it stands, as in the two final cases.
TEST(BattlePanel, PortraitByRaceAndSexThenClass) {
  EXPECT_EQ(CombatantPortrait(13, 0, 14, "X"), "Magnus");
  EXPECT_EQ(CombatantPortrait(6, 1, 10, "X"), "TIGRIS");
  EXPECT_EQ(CombatantPortrait(12, 0, 12, "X"), "TOBINCARROW");
  EXPECT_EQ(CombatantPortrait(12, 0, 13, "X"), "MiloBrask");
  EXPECT_EQ(CombatantPortrait(1, 1, 5, "X"), "DwarfFemale");
  EXPECT_EQ(CombatantPortrait(6, 0, 10, "X"), "X");  // no male Tigris portrait
  EXPECT_EQ(CombatantPortrait(0, 0, 0, "Keep"), "Keep");
}

}  // namespace
