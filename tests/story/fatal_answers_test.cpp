// Screens of answers where an answer ends the game, retires the party or
// starts a fight, played by the keyboard as a player meets them: an Enter
// pressed out of habit answers nothing; Tab and the arrow keys reach the
// answers, and Enter then takes the one reached.
#include <QApplication>

#include "state/game_state.h"
#include "state/screen_names.h"
#include "story/office.h"
#include "story_test_support.h"
#include "support/battle_harness.h"
#include "ui/screen_manager.h"

namespace qm {
namespace {

using qmtest::Caption;
using qmtest::OpenStoryScreen;
using qmtest::Pump;

class FatalAnswersTest : public qmtest::BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    qmtest::ShowMainWindow();
    const char* names[] = {"Ann", "Bo", "Cy"};
    for (int k = 1; k <= 3; ++k) {
      PartyMember& m = g().Member(k);
      m.Name = names[k - 1];
      m.Race = 7;
      m.Class = 10;
      m.Strength = m.Dexterity = m.Intelligence = m.Charisma = 12;
      m.HP = m.MaxHP = 20;
      m.Weapon = 5;
      m.Armor = 4;
    }
    g().PartySize = 3;
  }

  static void Key(int key) {
    qmtest::Type(key);
    Pump();
  }
  static QString Focused() {
    QWidget* w = QApplication::focusWidget();
    return w ? w->objectName() : QString();
  }
  static bool Up(const QString& screen) { return ui::Screens().TakesInput(screen); }

  // Two Enters on the screen answer nothing: it stays up with the keyboard
  // on none of its answers, and nothing is said, fought, changed or ended.
  void ExpectEnterAnswersNothing(const QString& screen) {
    SCOPED_TRACE(screen.toStdString());
    ASSERT_TRUE(Up(screen));
    EXPECT_EQ(QApplication::focusWidget(), ui::Screens().Find(screen));
    const size_t boxes = services.dialogs.Boxes().size();
    const GameState before = g();
    Key(Qt::Key_Return);
    Key(Qt::Key_Enter);
    EXPECT_TRUE(Up(screen));
    EXPECT_EQ(services.dialogs.Boxes().size(), boxes);
    EXPECT_FALSE(ui::Screens().IsVisible(screen::kBattleScreen));
    EXPECT_EQ(services.terminator.calls, 0);
    EXPECT_TRUE(g() == before);
  }
};

// The history's pages turned with Enter, then Enter again on the pledge:
// no retirement. Tab and the arrows then reach the pledge itself.
TEST_F(FatalAnswersTest, EnterThroughTheHistoryLeavesThePledgeUnanswered) {
  OpenStoryScreen(screen::kZalbor3);
  for (int page = 1; page <= 5; ++page) Key(Qt::Key_Return);
  ExpectEnterAnswersNothing(screen::kZalbor4);
  EXPECT_EQ(g().PartySize, 3);
  Key(Qt::Key_Tab);
  EXPECT_EQ(Focused(), "Command1");
  for (const char* next : {"Command2", "Command3", "Command4"}) {
    Key(Qt::Key_Down);
    EXPECT_EQ(Focused(), next);
  }
  Key(Qt::Key_Return);
  EXPECT_EQ(g().PartySize, 4);
  EXPECT_EQ(g().MainQuestStage, 1);
  EXPECT_TRUE(ui::Screens().IsVisible(screen::kMapScreen));
}

// The price asked and its box answered "No": that answer is disabled, and
// the keyboard goes to none of the others, whether the price was asked by
// the keys or by a click. Enter pledges nothing; the keys still reach the
// pledge.
TEST_F(FatalAnswersTest, ThePriceRefusedLeavesThePledgeUnanswered) {
  for (const bool byKeys : {true, false}) {
    SCOPED_TRACE(byKeys ? "keys" : "click");
    ui::RunHandler([] { ui::Screens().Close(screen::kZalbor4); });
    Pump();
    OpenStoryScreen(screen::kZalbor4);
    services.dialogs.QueueNo();
    if (byKeys) {
      Key(Qt::Key_Up);
      Key(Qt::Key_Up);
      ASSERT_EQ(Focused(), "Command3");
      Key(Qt::Key_Return);
    } else {
      qmtest::ClickAt(qmtest::CentreInWindow(screen::kZalbor4, "Command3"));
      Pump();
    }
    ASSERT_FALSE(qmtest::IsEnabled(screen::kZalbor4, "Command3"));
    EXPECT_EQ(services.dialogs.Boxes().back().text, "Good.  I knew that you were just kidding.");
    ExpectEnterAnswersNothing(screen::kZalbor4);
    EXPECT_EQ(g().MainQuestStage, 0);
    Key(Qt::Key_Tab);
    EXPECT_EQ(Focused(), "Command1");
    Key(Qt::Key_Down);
    EXPECT_EQ(Focused(), "Command2");
    Key(Qt::Key_Down);
    EXPECT_EQ(Focused(), "Command4");  // past the disabled price
  }
  Key(Qt::Key_Return);
  EXPECT_EQ(g().MainQuestStage, 1);
}

// Enter on the army's Continue, then twice on Kaizar: no flattery, no
// fight. Each new set of replies waits for the keys again, up to the pact.
TEST_F(FatalAnswersTest, EnterTwiceOnKaizarStartsNoFight) {
  g().BorckCampOutcome = 1;
  OpenStoryScreen(screen::kBorckArmy);
  Key(Qt::Key_Return);
  ExpectEnterAnswersNothing(screen::kKaizar);
  Key(Qt::Key_Tab);
  EXPECT_EQ(Focused(), "Command1");
  Key(Qt::Key_Down);
  EXPECT_EQ(Focused(), "Command2");
  Key(Qt::Key_Return);  // the explanation
  EXPECT_EQ(Caption(screen::kKaizar, "Command3"), "Continue");
  ExpectEnterAnswersNothing(screen::kKaizar);
  Key(Qt::Key_Tab);
  EXPECT_EQ(Focused(), "Command3");
  Key(Qt::Key_Return);  // the offer
  EXPECT_EQ(g().StoryEvent, 1);
  ExpectEnterAnswersNothing(screen::kKaizar);
  Key(Qt::Key_Tab);
  EXPECT_EQ(Focused(), "Command1");
  Key(Qt::Key_Return);  // accepted
  EXPECT_EQ(g().MainQuestStage, 3);
}

// Slynndar's three choices: Enter takes none; the arrows reach them from
// either end.
TEST_F(FatalAnswersTest, SlynndarsChoiceWaitsForTheKeys) {
  OpenStoryScreen(screen::kSlynn);
  ExpectEnterAnswersNothing(screen::kSlynn);
  Key(Qt::Key_Up);
  EXPECT_EQ(Focused(), "Command3");
  Key(Qt::Key_Up);
  EXPECT_EQ(Focused(), "Command2");
  Key(Qt::Key_Return);  // the stone smashed
  EXPECT_EQ(g().StoryEvent, 666);
  EXPECT_TRUE(ui::Screens().IsVisible(screen::kBattleScreen));
}

// The wizard's induction: the refusal ends the game, so Enter waits.
TEST_F(FatalAnswersTest, TheInductionWaitsForTheKeys) {
  g().WizardQuest = 1;
  g().WellQuest = 2;
  OpenStoryScreen(screen::kZalbor2);
  ExpectEnterAnswersNothing(screen::kZalbor2);
  Key(Qt::Key_Tab);
  EXPECT_EQ(Focused(), "Command1");
  Key(Qt::Key_Return);
  EXPECT_EQ(g().WizardQuest, 2);
}

// The voice's question in the cave: Enter states no answer (the one
// selected at first sends the party away).
TEST_F(FatalAnswersTest, TheVoicesQuestionWaitsForTheKeys) {
  OpenStoryScreen(screen::kTalkToZalbor);
  ExpectEnterAnswersNothing(screen::kTalkToZalbor);
  Key(Qt::Key_Tab);
  EXPECT_EQ(Focused(), "GloryandGold");
}

// Doomsblade's offer (its acceptance is an ending): Enter takes none.
TEST_F(FatalAnswersTest, DoomsbladesOfferWaitsForTheKeys) {
  g().ReznickDeal = 1;
  g().StoryEvent = 24;
  ui::RunHandler([] { ReturnToOffice(24); });
  Pump();
  ExpectEnterAnswersNothing(screen::kOffice);
  Key(Qt::Key_Tab);
  EXPECT_EQ(Focused(), "Command1");
  Key(Qt::Key_Return);  // "Never!  The Light Lancers fight only for good."
  EXPECT_EQ(g().StoryEvent, 25);
}

// Harkus's question: once "We can't help you" (his fight) is offered, Enter
// takes no answer.
TEST_F(FatalAnswersTest, HarkusHisQuestionWaitsForTheKeys) {
  g().WizardQuest = 1;
  OpenStoryScreen(screen::kTalkWithHarkus);
  for (const char* question :
       {"Who is Zalborius?", "What is the problem?", "How was it destroyed?",
        "What was in the well?", "What was done about it?", "Who were these great warriors?",
        "You mean that we're the great warriors?"}) {
    const bool one = Caption(screen::kTalkWithHarkus, "One") == question;
    qmtest::Click(screen::kTalkWithHarkus, one ? "One" : "Two");
  }
  ASSERT_EQ(Caption(screen::kTalkWithHarkus, "Two"),
            "Zalborius didn't send us.  We can't help you.");
  ExpectEnterAnswersNothing(screen::kTalkWithHarkus);
  Key(Qt::Key_Tab);
  EXPECT_EQ(Focused(), "One");
  Key(Qt::Key_Return);  // "Yes.  The evil will be destroyed."
  EXPECT_EQ(g().WellQuest, 1);
}

}  // namespace
}  // namespace qm
