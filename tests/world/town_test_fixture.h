// A fixture for the towns' screens: a fresh game state, the towns' screens
// and the member pickers registered, every other screen a placeholder.
#pragma once

#include <gtest/gtest.h>

#include "app/game.h"
#include "world/world_screens.h"
#include "state/game_state.h"
#include "support/screen_driver.h"
#include "ui/screen_manager.h"

namespace qm {

class TownTest : public qmtest::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    Game() = GameState{};
    RegisterMenuScreens();
    RegisterTownScreens();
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
  QString LastText() const {
    const auto& boxes = services.dialogs.Boxes();
    return boxes.empty() ? QString() : boxes.back().text;
  }
};

}  // namespace qm
