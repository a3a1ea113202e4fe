// The well played through by clicks from the start point "Start in the Well":
// the four waves at the dam, the slaves, Gocor, the dead dragon and the
// Dragonpoint, back to the world map.
#include <QCoreApplication>
#include <QKeyEvent>

#include "app/main_menu.h"
#include "state/item_codes.h"
#include "story/harkus_fixture.h"
#include "support/transcript.h"
#include "support/walk_steps.h"
#include "ui/menu_bar.h"

namespace qm {
namespace {

using qmtest::Walk;
using ui::Answer;

// One road through the well: whether the second member is a Cleric, the answer given when asked to
// free the slaves, and which of Gocor's two buttons is pressed.
struct ChapterCase {
  const char* what;
  bool cleric;        // a Cleric in the party heals after the second wave
  Answer freeSlaves;  // the slaves' question
  const char* gocorButton;
};

class WellChapter : public HarkusTest, public ::testing::WithParamInterface<ChapterCase> {
 protected:
  void SetUp() override {
    HarkusTest::SetUp();
    // The window is shown before any test body runs, so the menu click in StartInTheWell can reach
    // the menu bar.
    ui::Screens().Window()->show();  // the menu bar takes clicks only when shown
    // A fixed seed keeps the draws that the walk does not queue itself the same on every run.
    services.random.ThenSeeded(23);
  }
  void TearDown() override {
    // The extra failure is added only while the walk still reports Ok; it carries the transcript
    // tail so the report shows how far the clicks got.
    if (HasFailure() && walk_.Ok()) ADD_FAILURE() << "The walk stopped here:" << transcript_.Tail();
    HarkusTest::TearDown();
  }

  // The main menu's hidden start points, and "Start in the Well".
  void StartInTheWell() {
    ui::Screens().Show("MainMenu");
    Pump();
    auto* menu = ui::Screens().Find<MainMenu>("MainMenu");
    ASSERT_NE(menu, nullptr);
    // Ctrl+Shift+F12 is sent straight to Command4's widget with sendEvent, so it needs no focus or
    // active window; after it, mnuWell must be clickable or the ASSERT ends the test.
    QKeyEvent chord(QEvent::KeyPress, Qt::Key_F12, Qt::ControlModifier | Qt::ShiftModifier);
    QCoreApplication::sendEvent(menu->FindControl("Command4")->Widget(), &chord);
    ASSERT_TRUE(menu->Menu()->Click("mnuWell"));
    Pump();
  }

  // Waits for the battle, checks that it is exactly count of group, attacks until the BattleScreen
  // goes down (up to 400 clicks) and requires the RewardScreen. The check is labelled like "7
  // Moblin".
  void Fight(const QString& group, double count) {
    Walk& w = walk_;
    w.WaitUntil(group + " attack", [] { return ui::Screens().IsVisible("BattleScreen"); });
    w.Expect(QStringLiteral("%1 %2").arg(count).arg(group),
             Game().MonsterGroupName == group && Game().MonsterCount == count);
    w.ClickWhileUp("Attack", "BattleScreen", std::nullopt, 400);
    w.ExpectScreen("RewardScreen");
  }

  qmtest::Transcript transcript_{services};
  Walk walk_{services, transcript_};
};

// Every step goes through walk_, which stops at the first step that fails; TearDown then prints
// the transcript tail.
TEST_P(WellChapter, FromTheDamToTheDragonpoint) {
  const ChapterCase& c = GetParam();
  Walk& w = walk_;
  StartInTheWell();
  w.ExpectBox("You immediatly hear the sound of water from behind this door.");
  w.ExpectScreen("Dam");
  // The two who start here, made hardy enough for four waves.
  GameState& g = Game();
  // HP and MaxHP are both set to 300, so the wound at the second wave and the stamina gain at the
  // reward can be measured from known values.
  for (int k = 1; k <= 2; ++k) g.Member(k).MaxHP = g.Member(k).HP = 300;
  // Class 3 is the Cleric that heals after the second wave; 10 is the Warrior class the fixture
  // gives everyone.
  g.Member(2).Class = c.cleric ? 3 : 10;
  // With the first member's five pack slots filled, the Dragonpoint has to go to the second
  // member, as checked at the reward.
  g.Member(1).Item = {1, 1, 1, 1, 1};  // no room for the lance with the first
  // The queued 0.999 sets the first wave's size: party size plus five, so the two members here
  // face 2 + 5 = 7 Moblins (the Dam's draw as DamWave's rows show).
  w.NextRolls({0.999});
  w.Click("Continue");
  Fight("Moblin", 7);
  w.Click("Continue");
  w.ExpectBox("After defeating the moblin guards, a group of elite goblins is instantly on you.");
  Fight("Elite Goblin", 4);
  // Set between the second wave and its Continue, so the Cleric's heal shows as 200 becoming 204,
  // while without a Cleric the HP stays at 200.
  g.Member(1).HP = 200;  // wounded enough to heal
  w.Click("Continue");
  w.ExpectBox(c.cleric ? "Just as your wounds begin to heal, more guards are upon you."
                       : "More guards are suddenly upon you.");
  w.Expect("healed only with a Cleric", g.Member(1).HP == (c.cleric ? 204 : 200));
  Fight("Grand Moblin", 2);
  // The answer is queued before the Continue that leads to the slaves' question, so it is ready
  // when that box appears.
  w.Answer(c.freeSlaves);
  w.Click("Continue");
  w.ExpectBox("Do you wish to run over and set them free?");
  Fight("Goblin Commander", 1);
  // The stored value is 1 when the slaves were freed and 99 when they were left.
  w.Expect("the slaves' answer kept", g.SlavesFreed == (c.freeSlaves == Answer::Yes ? 1 : 99));
  w.Click("Continue");
  w.ExpectBox(c.freeSlaves == Answer::Yes ? "the slaves rush upon them"
                                          : "is hit from behind by a throwing dagger");
  w.Expect("something huge in the water",
           Saw("From the direction of the dam, you hear the sound of something huge emerging "
               "from the water."));
  w.ExpectScreen("Gocor");
  w.Click(c.gocorButton);
  w.ExpectBox("Harkus hoists his lance in his iron fist");
  w.ExpectScreen("DeadGocor");
  // Taken before the Continue that leads to the reward, so each member's gain in MaxHP can be
  // measured against it.
  const double maxHP[] = {g.Member(1).MaxHP, g.Member(2).MaxHP};
  w.Click("Continue");
  w.ExpectBox("It is called the Dragonpoint,\" says Harkus.");
  w.Expect("the Dragonpoint presented", Saw("Harkus presents you with the Dragonpoint."));
  w.Expect("the secret passage", Saw("One of the slaves tells you about a secret passage"));
  w.ExpectScreen("RewardScreen");
  w.ExpectCaption("RewardScreen", "WhatYouGet",
                  "Harkus presents Tobin Carrow with the Dragonpoint.\rYou have gained some "
                  "stamina.");
  // Member 1's pack was filled at the start, so slot 1 of member 2 is the first free place for the
  // lance.
  w.Expect("the Dragonpoint with the first who has room", g.Member(2).Pack(1) == kDragonpoint);
  // The lambda runs at once. It fails if either member gained less than 1 or more than 5 MaxHP
  // over the values saved before the reward.
  w.Expect("one to five more hit points each", [&] {
    for (int k = 1; k <= 2; ++k) {
      const double gain = g.Member(k).MaxHP - maxHP[k - 1];
      if (gain < 1 || gain > 5) return false;
    }
    return true;
  }());
  w.Click("Continue");
  w.ExpectBox("\"Return to Zalborius, and tell him about our success in the well.");
  w.ExpectScreen("MapScreen");
  // After the chapter: WellQuest 2, no story fight running, and town 6 as the town on the map.
  w.Expect("the well cleared", g.WellQuest == 2);
  w.Expect("no story fight under way", g.StoryEvent == 0);
  w.Expect("on the map at Saletes", g.TownNumber == 6);
  // Holds the test to the walk's own result as well as to the EXPECTs above.
  EXPECT_TRUE(w.Ok());
}

// Two cases cover both sides of each of the three choices: Cleric, freed slaves and running in
// one, no Cleric, slaves left and attacking in the other.
INSTANTIATE_TEST_SUITE_P(Roads, WellChapter,
                         ::testing::Values(ChapterCase{"Cleric, slaves freed, run", true,
                                                       Answer::Yes, "Turn and Run"},
                                           ChapterCase{"no Cleric, slaves left, attack", false,
                                                       Answer::No, "Rush and Attack"}));

}  // namespace
}  // namespace qm
