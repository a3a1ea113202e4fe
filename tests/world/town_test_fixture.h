// A fixture for the towns' screens: a fresh game state, the towns' screens,
// the member pickers and the battle's screens registered, every other screen
// a placeholder.
#pragma once

#include <gtest/gtest.h>

#include "app/game.h"
#include "combat/battle_screen.h"
#include "combat/combat_screens.h"
#include "state/game_state.h"
#include "support/screen_driver.h"
#include "ui/screen_manager.h"
#include "world/world_screens.h"

namespace qm {

// The driver's calls the towns' tests use.
using qmtest::Caption;
using qmtest::Click;
using qmtest::ControlOf;
using qmtest::IsEnabled;
using qmtest::IsShown;
using qmtest::Pump;

class TownTest : public qmtest::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    Game() = GameState{};
    RegisterMenuScreens();
    RegisterTownScreens();
    RegisterCombatScreens();
    const char* names[] = {"Ann", "Bo", "Cy", "Di", "Ed", "Flo"};
    for (int k = 1; k <= 6; ++k) Game().Member(k).Name = names[k - 1];
    Game().PartySize = 4;
  }
  void TearDown() override {
    ScreenTest::TearDown();
    Game() = GameState{};
  }

  // Enters a place: its town screen shown and active.
  void Enter(double town) {
    Game().TownNumber = town;
    ui::Screens().Show(town == 6 ? "Saletes" : "GenericTown");
    qmtest::Pump();
  }
  bool Visible(const QString& screen) const { return ui::Screens().IsVisible(screen); }
  bool Open(const QString& screen) const { return ui::Screens().IsOpen(screen); }
  QStringList Texts() const { return services.dialogs.Texts(); }
  // Four Human Warriors who may train, and 100 gold.
  void TrainableParty() {
    Game().PartyGold = 100;
    for (int k = 1; k <= 4; ++k) {
      PartyMember& m = Game().Member(k);
      m.Race = 7;
      m.Class = 10;
      m.Strength = 12;
      m.Dexterity = 12;
      m.MaxHP = 30;
    }
  }
  // Every member of the party on its feet, for a fight.
  void ReadyToFight() {
    for (int k = 1; k <= Game().PartySize; ++k) {
      PartyMember& m = Game().Member(k);
      if (m.MaxHP <= 0) m.MaxHP = 10;
      m.HP = m.MaxHP;
    }
  }
  // A scripted fight (BattleKind 2, no spells) against count monsters of
  // the group with maxHP in all, on the real battle screen with the
  // fight's picture; the first member acts first.
  struct TownFightSeen {
    double storyEvent;
    const char* group;
    double count;
    double maxHP;
    double strength;
    double defense;
    const char* picture;
    const char* panelName;  // the group's name on the battle screen
  };
  void ExpectFight(const TownFightSeen& f) {
    const GameState& g = Game();
    EXPECT_EQ(g.BattleKind, 2);
    EXPECT_EQ(g.StoryEvent, f.storyEvent);
    EXPECT_EQ(g.CurrentMember, 1);
    EXPECT_EQ(g.MonsterGroupName, f.group);
    EXPECT_EQ(g.MonsterCount, f.count);
    EXPECT_EQ(g.MonsterMaxHP, f.maxHP);
    EXPECT_EQ(g.MonsterGroupHP, f.maxHP);
    EXPECT_EQ(g.MonsterStrength, f.strength);
    EXPECT_EQ(g.MonsterDefense, f.defense);
    EXPECT_EQ(g.MonsterSpellPoints, 0);
    EXPECT_EQ(g.MonsterSpellType, 0);
    ASSERT_NE(ui::Screens().Find<BattleScreen>("BattleScreen"), nullptr);
    EXPECT_TRUE(Visible("BattleScreen"));
    EXPECT_EQ(Caption("BattleScreen", "MonPic"), f.picture);
    EXPECT_EQ(Caption("BattleScreen", "MonsterName"), f.panelName);
    EXPECT_EQ(Caption("BattleScreen", "HP_Each"), QString::number(f.maxHP / f.count) + " HP Each");
  }
  QString LastText() const {
    const auto& boxes = services.dialogs.Boxes();
    return boxes.empty() ? QString() : boxes.back().text;
  }
};

}  // namespace qm
