// The world map under test: a clean screen manager, a fresh game state,
// the map's screens registered and helpers to walk the marker.
#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QTest>

#include "app/game.h"
#include "combat/combat_screens.h"
#include "state/game_state.h"
#include "support/battle_harness.h"
#include "support/screen_driver.h"
#include "ui/controls.h"
#include "ui/screen_manager.h"
#include "world/map_screen.h"
#include "world/world_screens.h"

namespace qmtest {

// A screen with nothing on it, standing for a screen of another part of the
// game in a test.
class BareScreen : public ui::Screen {
 public:
  explicit BareScreen(const QString& name) : ui::Screen(name) {
    SetCaption(name);
    SetClientSize(2000, 1000);
  }
};

class MapTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    qm::Game() = qm::GameState{};
    qm::Game().PartySize = 1;
    qm::Game().Member(1).Name = "Tobin Carrow";
    qm::Game().Member(1).HP = 10;
    qm::RegisterMapScreens();
  }
  void TearDown() override {
    for (const QString& name : registered_) ui::Screens().Unregister(name);
    ScreenTest::TearDown();
    qm::Game() = qm::GameState{};
  }

  // Registers a bare stand-in screen for this test only.
  void RegisterBare(const QString& name) {
    ui::Screens().Register(name, [name] { return std::make_unique<BareScreen>(name); });
    registered_.push_back(name);
  }

  // A party of one who can fight, and the battle's own screens.
  void ReadyForBattles() {
    SetParty(qm::Game(), {{7, 0, 10, "Tobin Carrow", 15, 12, 20, 20, 3, 4}});
    qm::RegisterCombatScreens();
  }
  // Wins the fight on the battle screen with one blow on the group's last
  // hit point (R 100, then R2 where drawn and the damage 1); the reward
  // screen's draws are 0 (no reward where the reward is random).
  void WinTheFight() {
    qm::Game().MonsterGroupHP = 1;
    services.random.Queue({0.999, 0.0, 0.0, 0.0});
    Click("BattleScreen", "Attack");
    while (services.random.Remaining() > 0) services.random.Rnd();
  }

  // The defeat's last handler as the battle runs it: the game over, the map
  // and the battle closed.
  void LoseTheFight() {
    ui::RunHandler([] {
      qm::Game().GameOver = 1;
      ui::Screens().Close("MapScreen");
      ui::Screens().Close("BattleScreen");
    });
    Pump();
  }

  qm::MapScreen* ShowMap(double town) {
    qm::Game().TownNumber = town;
    ui::Screens().Show("MapScreen");
    Pump();
    return Map();
  }
  qm::MapScreen* Map() { return ui::Screens().Find<qm::MapScreen>("MapScreen"); }

  // Lets the walk's ticks run until the map is idle (or gone).
  void WalkOn(int maxTicks = 400) {
    for (int i = 0; i < maxTicks; ++i) {
      qm::MapScreen* map = Map();
      if (!map || !map->Busy()) break;
      services.timers.Advance(qm::Journey::kStepMs);
      Pump();
    }
  }

  // Types a key on the map as the player would (to the control with the
  // focus, or the map).
  void Key(int key, Qt::KeyboardModifiers mods = Qt::NoModifier, const QString& text = {}) {
    QWidget* target = QApplication::focusWidget();
    if (!target || !Map()->isAncestorOf(target)) target = Map();
    QKeyEvent press(QEvent::KeyPress, key, mods, text);
    QApplication::sendEvent(target, &press);
    Pump();
  }
  void Type(char c) { Key(QChar(c).toUpper().unicode(), Qt::NoModifier, QString(QChar(c))); }
  void Chord() { Key(Qt::Key_F12, Qt::ControlModifier | Qt::ShiftModifier); }

  QStringList Texts() const { return services.dialogs.Texts(); }

  std::vector<QString> registered_;
};

}  // namespace qmtest
