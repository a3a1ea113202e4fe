// The fixture of the generic story screen and of what follows a won story
// fight: the game's screens, a party of one, fights won with one blow and
// lost as the battle loses them, the screens shown counted.
#pragma once

#include <QObject>
#include <QStringList>

#include "combat/battle_start.h"
#include "state/game_state.h"
#include "story_test_support.h"
#include "support/battle_harness.h"
#include "ui/screen_manager.h"

namespace qmtest {

class StoryFightTest : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    SetParty(g(), {{7, 0, 10, "Tobin", 15, 12, 20, 20, 3, 4}});
    shown_ = QObject::connect(&ui::Screens(), &ui::ScreenManager::Shown,
                              [this](const QString& name) { shows << name; });
  }
  void TearDown() override {
    QObject::disconnect(shown_);
    BattleTest::TearDown();
  }

  // Wins the fight on the battle screen with one blow.
  void WinTheFight() {
    ASSERT_TRUE(ui::Screens().IsVisible("BattleScreen"));
    WinWithOneBlow(services);
  }
  // The defeat as the battle ends it: the game over and the battle closed.
  void LoseTheFight() {
    ASSERT_TRUE(ui::Screens().IsVisible("BattleScreen"));
    ui::RunHandler([] {
      qm::Game().GameOver = 1;
      ui::Screens().Show("YOULOSE");
      ui::Screens().Close("BattleScreen");
    });
    Pump();
  }
  // "Continue" on the reward screen.
  void Continue() {
    ASSERT_TRUE(ui::Screens().IsVisible("RewardScreen"));
    Click("RewardScreen", "Command1");
    Pump();
  }
  // The boxes as "text|title" lines, without the battle's own (the blow
  // and "You Win!").
  QStringList StoryBoxes() const {
    QStringList out;
    for (const QString& line : BoxLines(services)) {
      if (line.startsWith("You hit ") || line.startsWith("You Win!|")) continue;
      out << line;
    }
    return out;
  }
  int Shows(const QString& name) const { return static_cast<int>(shows.count(name)); }
  bool Open(const QString& name) const { return ui::Screens().IsOpen(name); }
  bool Visible(const QString& name) const { return ui::Screens().IsVisible(name); }

  QStringList shows;  // every screen shown, in order

 private:
  QMetaObject::Connection shown_;
};

}  // namespace qmtest
