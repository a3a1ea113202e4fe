// A fixture for Harkus and the well: every screen of the game registered, a
// fresh game state and a party on its feet in Saletes.
#pragma once

#include <gtest/gtest.h>

#include <QObject>
#include <map>

#include "app/game.h"
#include "state/game_state.h"
#include "support/battle_harness.h"
#include "support/screen_driver.h"
#include "ui/paths.h"
#include "ui/screen_manager.h"

namespace qm {

using qmtest::Caption;
using qmtest::Click;
using qmtest::IsEnabled;
using qmtest::Pump;

class HarkusTest : public qmtest::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    // The level files the game ships.
    ui::SetInstalledDataDir(qEnvironmentVariable("QM_DATA_DIR"));
    SetUpGame();
    // The shipped levels, for the scenes that open the maze.
    ui::SetInstalledDataDir(qEnvironmentVariable("QM_SOURCE_DIR") + "/data");
    Party(3);
    QObject::connect(&ui::Screens(), &ui::ScreenManager::Shown, &counter_,
                     [this](const QString& name) { ++shown_[name]; });
  }
  void TearDown() override {
    QObject::disconnect(&ui::Screens(), nullptr, &counter_, nullptr);
    ui::SetInstalledDataDir(QString());
    ScreenTest::TearDown();
    ui::SetInstalledDataDir(QString());
  }

  // n Minotaur Warriors, strong (four points below their cap) and unhurt.
  void Party(int n) {
    GameState& g = Game();
    const char* names[] = {"Ann", "Bo", "Cy", "Di", "Ed", "Flo"};
    for (int k = 1; k <= 6; ++k) g.Member(k) = PartyMember{};
    for (int k = 1; k <= n; ++k) {
      PartyMember& m = g.Member(k);
      m.Name = names[k - 1];
      m.Race = 8;
      m.Sex = 1;
      m.Class = 10;
      m.Strength = 18;
      m.Dexterity = 18;
      m.MaxHP = m.HP = 400;
      m.Armor = 3;
    }
    g.PartySize = n;
  }

  // From Saletes into Harkus's shop and on to the talk.
  void StartTalk() {
    GameState& g = Game();
    g.TownNumber = 6;
    g.WizardQuest = 1;
    g.WellQuest = 0;
    ui::Screens().Show("Saletes");
    Pump();
    Click("Saletes", "WEAPON");
    Click("HarkusWeapons", "Chat");
    ASSERT_TRUE(Visible("TalkWithHarkus"));
  }

  // Clicks the talk's button that shows caption; fails when neither does.
  void Ask(const QString& caption) {
    for (const char* button : {"One", "Two"}) {
      if (Caption("TalkWithHarkus", button) == caption) {
        Click("TalkWithHarkus", button);
        return;
      }
    }
    ADD_FAILURE() << "No button shows " << caption.toStdString();
  }

  bool Visible(const QString& screen) const { return ui::Screens().IsVisible(screen); }
  bool Open(const QString& screen) const { return ui::Screens().IsOpen(screen); }
  int TimesShown(const QString& screen) const {
    auto it = shown_.find(screen);
    return it == shown_.end() ? 0 : it->second;
  }
  QStringList Boxes() const { return qmtest::BoxLines(services); }
  // Whether any box so far held the text.
  bool Saw(const QString& text) const {
    for (const QString& box : services.dialogs.Texts()) {
      if (box.contains(text)) return true;
    }
    return false;
  }

 private:
  QObject counter_;
  std::map<QString, int> shown_;
};

}  // namespace qm
