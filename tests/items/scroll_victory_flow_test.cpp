// A fight ended by a scroll: the inventory opened from the battle screen by
// the keyboard, a Mystery Scroll read there that calls an animal, the
// battle's boxes in order, the reward screen over the inventory, and the
// road going on once both are closed, by keys again.
#include <gtest/gtest.h>

#include <QWidget>

#include "combat/battle_screen.h"
#include "combat/battle_start.h"
#include "state/codes.h"
#include "state/item_codes.h"
#include "support/battle_harness.h"
#include "ui/screen_manager.h"

namespace qm {
namespace {

using qmtest::Caption;
using qmtest::Pump;

class ScrollVictoryFlowTest : public qmtest::BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    // The screen the fight is started from; it goes on once the fight is over.
    qmtest::RegisterRoad();
    qmtest::SetParty(g(),
                     {{kRaceHuman, 1, kClassWarrior, "Ann", 15, 12, 20, 20, kChainMail, kLongSword},
                      {kRaceElf, 0, kClassWarrior, "Bo", 14, 12, 18, 18, kLeather, kMace}});
    qmtest::ShowMainWindow();
  }
  // Gives the button the keyboard and presses Space, as a player tabbing to
  // it would.
  void PressByKey(const QString& screen, const QString& button) {
    ui::Control* control = qmtest::ControlOf(screen, button);
    ASSERT_TRUE(control && control->Widget());
    QWidget* widget = control->Widget();
    widget->setFocus();
    Pump();
    ASSERT_EQ(qmtest::Focused(), widget) << button.toStdString();
    qmtest::Type(Qt::Key_Space);
    Pump();
  }
  int resumed = 0;
};

TEST_F(ScrollVictoryFlowTest, AMysteryScrollCallsAnAnimalThatWinsTheFight) {
  g().Member(2).Item = {kMysteryScroll, kDagger, 0, 0, 0};
  ui::Screens().Show("Road");
  Pump();
  ui::RunHandler([this] {
    StartBattle(qmtest::Scripted({"Goblin", 3, 30, 0, 0, 4, 5}));
    WhenBattleOver(ui::Screens().Find("Road"), [this](bool) { ++resumed; });
  });
  Pump();
  ASSERT_TRUE(ui::Screens().IsVisible("BattleScreen"));

  services.random.Queue({0.0});  // Ann misses
  PressByKey("BattleScreen", "Attack");
  ASSERT_EQ(g().CurrentMember, 2);

  PressByKey("BattleScreen", "INVENTORYBUTTON");
  ASSERT_TRUE(ui::Screens().IsVisible("Inventory"));
  EXPECT_EQ(Caption("Inventory", "NAMEPLATE"), "Bo");
  PressByKey("Inventory", "Command4");  // "Use Item"

  // The scroll rolls 90: a Call Scroll. The 11th animal, a razor-backed
  // boar, strikes for 10 + Int(50 x 0.5) = 35 of the group's 30. The reward
  // rolls 1 of 45: nothing gained.
  services.random.QueueRoll(90, 100);
  services.random.QueueRoll(11, 11);
  services.random.Queue({0.5, 0.0});
  qmtest::Click("Inventory", "ITEM1");  // a label: the mouse alone reaches it
  Pump();
  // Ann's miss, the prompt of "Use Item", the scroll's message and the
  // victory, in that order; the miss alone has a sound.
  EXPECT_EQ(qmtest::BoxLines(services),
            (QStringList{"You Missed!|Oops!", "Click on the item you wish to use.|",
                         "You summon a razor-backed boar, which inflicts 35 points of "
                         "damage.|Summoning Successful",
                         "You Win!|(none)"}));
  EXPECT_EQ(qmtest::SoundFiles(services), QStringList{"MISS.WAV"});
  EXPECT_FALSE(ui::Screens().IsOpen("BattleScreen"));
  ASSERT_TRUE(ui::Screens().IsVisible("RewardScreen"));
  EXPECT_EQ(Caption("RewardScreen", "WhatYouGet"),
            "You have not gained anything from this battle other than the thought of knowing "
            "that you banished more evil from this land.");
  ASSERT_TRUE(ui::Screens().IsVisible("Inventory"));
  EXPECT_EQ(Caption("Inventory", "ITEM1"), "Empty");
  EXPECT_EQ(resumed, 0);

  PressByKey("Inventory", "Command5");  // "Exit"
  EXPECT_FALSE(ui::Screens().IsOpen("Inventory"));
  EXPECT_EQ(g().Member(2).Item, (std::array<double, 5>{0, kDagger, 0, 0, 0}));
  EXPECT_EQ(resumed, 0);
  PressByKey("RewardScreen", "Command1");  // "Continue"
  EXPECT_FALSE(ui::Screens().IsOpen("RewardScreen"));
  EXPECT_EQ(resumed, 1);
  EXPECT_EQ(g().InCombat, 0);
  EXPECT_EQ(ui::Screens().Active(), "Road");
  EXPECT_EQ(services.random.Remaining(), 0u);
}

}  // namespace
}  // namespace qm
