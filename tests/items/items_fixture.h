// A party and a registry for the inventory, picker and shop tests.
#pragma once

#include <QString>

#include "app/game.h"
#include "items/inventory_screen.h"
#include "items/item_screens.h"
#include "state/codes.h"
#include "state/game_state.h"
#include "state/item_codes.h"
#include "state/screen_names.h"
#include "support/screen_driver.h"

namespace qmtest {

class ItemsTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    qm::Game() = qm::GameState{};
    qm::RegisterMenuScreens();
    qm::RegisterItemScreens();
    const char* names[] = {"Ann", "Bo", "Cy", "Di", "Ed", "Flo"};
    for (int k = 1; k <= 6; ++k) {
      qm::PartyMember& m = qm::Game().Member(k);
      m.Name = names[k - 1];
      m.Race = qm::kRaceHuman;
      m.Class = qm::kClassWarrior;
      m.Strength = 10 + k;
      m.Dexterity = 9;
      m.Intelligence = 8;
      m.Charisma = 7;
      m.HP = 20;
      m.MaxHP = 20;
      m.Weapon = qm::kDagger;
      m.Armor = qm::kClothing;
    }
    qm::Game().PartySize = 4;
    qm::Game().PartyGold = 500;
  }
  void TearDown() override {
    ScreenTest::TearDown();
    qm::Game() = qm::GameState{};
  }

  // Opens member k's inventory over a screen, as INVECHAR does (by default
  // over a town, a placeholder here).
  qm::InventoryScreen* OpenInventory(int k, const QString& over = qm::screen::kGenericTown) {
    ui::Screens().Show(over);
    Pump();
    qm::Game().CurrentMember = k;
    ui::RunHandler([] { ui::Screens().Show("Inventory"); });
    Pump();
    return ui::Screens().Find<qm::InventoryScreen>("Inventory");
  }
  // Arms an action by its button and clears the prompt from the transcript.
  void Arm(const QString& button) {
    Click("Inventory", button);
    services.dialogs.Clear();
  }
  QStringList Texts() const { return services.dialogs.Texts(); }
  QString Slot(int n) const { return Caption("Inventory", QStringLiteral("ITEM%1").arg(n)); }
};

}  // namespace qmtest
