// The harp room and Golconda's fight.
#include <QWidget>
#include <optional>

#include "state/item_codes.h"
#include "story/harkus_fixture.h"
#include "support/text_fit.h"
#include "ui/controls.h"
#include "ui/geometry.h"
#include "ui/pointer.h"

namespace qm {
namespace {

// Uses HarkusTest's setup unchanged.
class GolcondaTest : public HarkusTest {};

TEST_F(GolcondaTest, TheHarpRoomAsDesigned) {
  ui::Screen* s = ui::Screens().Show("MeetGolconda");
  Pump();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->Caption(), "The Magic Harp!");
  EXPECT_EQ(s->BorderStyle(), ui::Border::FixedDialog);
  EXPECT_EQ(s->ClientSizeTw(), QSize(7395, 5430));
  EXPECT_EQ(s->BackColor(), 0x00808080u);
  EXPECT_EQ(Caption("MeetGolconda", "Image1"), "MeetGolconda_Image1");
  EXPECT_EQ(Caption("MeetGolconda", "Label1"),
            "     As you enter the chambers of Golconda, you immediatly spot the magic harp.  A "
            "thin, brown haired man who is chained to the floor plays the harp incessantly.  He "
            "apparently doesn't notice you.  Unfortunately, Golconda does notice you.  He springs "
            "to his feet and begins to charge you.");
  EXPECT_EQ(qmtest::ControlOf("MeetGolconda", "Label1")->FontSize(), 12);
  EXPECT_EQ(qmtest::ControlOf("MeetGolconda", "Command1")->DesignRect(),
            QRect(2280, 4920, 2775, 495));
  EXPECT_EQ(Caption("MeetGolconda", "Command1"), "Continue");
  auto* label = s->Find<ui::Label>("Label1");
  ASSERT_NE(label, nullptr);
  // The long room text at 12 points has to fit within Label1's rectangle.
  EXPECT_TRUE(qmtest::TextFitsLabel(*label));
}

TEST_F(GolcondaTest, TheHarpRoomsControlsInTheirPlaces) {
  ui::Screens().Show("MeetGolconda");
  Pump();
  EXPECT_EQ(qmtest::ControlOf("MeetGolconda", "Image1")->DesignRect(),
            QRect(1320, 120, 4755, 2970));
  ui::Control* label = qmtest::ControlOf("MeetGolconda", "Label1");
  EXPECT_EQ(label->DesignRect(), QRect(120, 3120, 7095, 1815));
  EXPECT_TRUE(label->FontBold());
  // The text colour is compared after BgrColor converts the stored value.
  EXPECT_EQ(label->Widget()->palette().color(QPalette::WindowText), ui::BgrColor(0x0000FFFF));
  const ui::Control* go = qmtest::ControlOf("MeetGolconda", "Command1");
  // A fractional font size, 13.5, is kept as it is.
  EXPECT_EQ(go->FontSize(), 13.5);
  EXPECT_TRUE(go->FontBold());
}

TEST_F(GolcondaTest, WithEveryPackFullTheSwordIsLeftBehindAndTheStrengthStillComes) {
  services.random.ThenSeeded(13);
  Party(2);
  // Member 2 is already at the cap, so the test can see the gain stop there: member 1 goes to 19
  // and member 2 stays at 18.
  Game().Member(2).Race = 7;  // a Human at its cap of 18
  // All six slots are filled, not just the two members, so nobody anywhere has room for the sword.
  for (int k = 1; k <= 6; ++k) Game().Member(k).Item = {1, 1, 1, 1, 1};
  Game().StoryEvent = 3;
  ui::Screens().Show("MeetGolconda");
  Pump();
  Click("MeetGolconda", "Command1");
  qmtest::PlayToEnd("Attack", 300);
  ASSERT_TRUE(Visible("RewardScreen"));
  EXPECT_EQ(Caption("RewardScreen", "WhatYouGet"),
            "Both of you gain one point of strength.\rNobody has room to carry the Sword of "
            "Golconda, so you leave it behind.");
  EXPECT_EQ(Game().Member(1).Strength, 19);
  EXPECT_EQ(Game().Member(2).Strength, 18);
  for (int k = 1; k <= 6; ++k) {
    // Every pack still holds only 1s, so the sword was placed nowhere.
    for (int j = 1; j <= 5; ++j) EXPECT_EQ(Game().Member(k).Pack(j), 1) << k << j;
  }
}

TEST_F(GolcondaTest, ContinueStartsGolcondasFightOnceTheHarpRoomIsGone) {
  // Going in, StoryEvent is 3 and CurrentMember is 3; the fight sets them to 4 and 1.
  Game().StoryEvent = 3;
  Game().CurrentMember = 3;
  ui::Screens().Show("MeetGolconda");
  Pump();
  bool harpRoomOpenAtBattle = true;
  QObject watch;
  // The Shown signal checks whether the harp room is still open when the battle appears; watch
  // ties the connection to this test's lifetime.
  QObject::connect(&ui::Screens(), &ui::ScreenManager::Shown, &watch, [&](const QString& name) {
    if (name == "BattleScreen") harpRoomOpenAtBattle = Open("MeetGolconda");
  });
  Click("MeetGolconda", "Command1");
  const GameState& g = Game();
  EXPECT_FALSE(harpRoomOpenAtBattle);
  EXPECT_FALSE(Open("MeetGolconda"));
  EXPECT_TRUE(Visible("BattleScreen"));
  EXPECT_EQ(g.BattleKind, 2);
  EXPECT_EQ(g.StoryEvent, 4);
  EXPECT_EQ(g.CurrentMember, 1);
  EXPECT_EQ(g.MonsterGroupName, "~Golconda");
  EXPECT_EQ(g.MonsterCount, 1);
  EXPECT_EQ(g.MonsterMaxHP, 35);
  EXPECT_EQ(g.MonsterGroupHP, 35);
  EXPECT_EQ(g.MonsterSpellPoints, 0);
  EXPECT_EQ(g.MonsterSpellType, 0);
  EXPECT_EQ(g.MonsterStrength, 16);
  EXPECT_EQ(g.MonsterDefense, 8);
  EXPECT_EQ(Caption("BattleScreen", "MonPic"), "Golconda");
  EXPECT_EQ(TimesShown("BattleScreen"), 1);
}

TEST_F(GolcondaTest, ContinueTurnsThePointerToTheHourglassBeforeTheFight) {
  Game().StoryEvent = 3;
  ui::Screens().Show("MeetGolconda");
  Pump();
  // The arrow is set first, so an hourglass at battle time comes from Continue.
  ui::SetPointer(ui::Pointer::Arrow);
  std::optional<ui::Pointer> atBattle;
  QObject watch;
  QObject::connect(&ui::Screens(), &ui::ScreenManager::Shown, &watch, [&](const QString& name) {
    if (name == "BattleScreen") atBattle = ui::CurrentPointer();
  });
  Click("MeetGolconda", "Command1");
  EXPECT_EQ(atBattle, ui::Pointer::Hourglass);
}

TEST_F(GolcondaTest, LosingToGolcondaIsADefeatWithTheHarpStillToWin) {
  services.random.ThenSeeded(11);
  Party(1);
  // Two HP, so the lone member falls to Golconda.
  Game().Member(1).MaxHP = Game().Member(1).HP = 2;
  Game().HarpQuest = 1;
  ui::Screens().Show("MeetGolconda");
  Pump();
  Click("MeetGolconda", "Command1");
  qmtest::PlayToEnd();
  EXPECT_TRUE(Visible("YOULOSE"));
  EXPECT_EQ(Game().GameOver, 1);
  // HarpQuest stays at 1, so the harp is still to win after the loss.
  EXPECT_EQ(Game().HarpQuest, 1);
  EXPECT_FALSE(Open("RewardScreen"));
}

}  // namespace
}  // namespace qm
