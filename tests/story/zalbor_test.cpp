// The voice in the cave and its test, and the wizard's induction.
#include <gtest/gtest.h>

#include "continuation_fixture.h"
#include "state/game_state.h"
#include "story/opening_screens.h"
#include "story/wizard_rules.h"
#include "support/text_fit.h"
#include "ui/controls.h"
#include "ui/option_button.h"
#include "ui/screen_manager.h"

namespace qmtest {
namespace {

using qm::Game;

// The three paragraphs of the "The Test" box, which the answer loop splits on '\r'; the first and
// third must match whole, while the second is checked only by this opening and a length floor.
const QString kTestFirst =
    "     The words you speak are chivalrous enough, but do you truly believe them?  There is "
    "only one way to answer this question:  a test.";
const QString kTestSecondOpening = "     To the South and West of here lies the hamlet of Saletes.";
const QString kTestThird =
    "     Go there and seek out a man called Harkus IronArm.  He will tell you more of what you "
    "need to know.  When you have completed this task, return to this room.  Do you accept this "
    "challenge?";
// Expected lines in BoxLines' "text|title" form: a bare trailing "|" means a box shown with an
// empty title, which differs from "(none)" for a box with no title at all.
const QString kGlory =
    "\"Is that all you truly seek?  Yes, I can see that it is.  You are not the ones I am looking "
    "for.  Be gone!  I have no use for you.\"|";
const QString kPillage =
    "\"I should have known!\" the voice rumbles.  You feel a deep cold roll down your spine.  "
    "\"You are followers of Slynndar the Defiler.  Evil is where your heart should be!  I shall "
    "destroy you!\"|";
// Follows kPillage in the pillage case, as a second box with its own title.
const QString kFireball =
    "A massive fireball hits you, burning you and your equipment into useless cinders.|Uh Oh!";
const QString kFate =
    "\"Your heart seems pure, but your mind seems empty.\" says the voice. \"Have you an answer "
    "that tells what you seek?\"|";
// Shown after a No to "The Test" box, before the party is sent back to the cave.
const QString kWimps =
    "So, you speak words of a true hero, but are unable to act like one.  I guess you are not who "
    "I am looking for.  Remove yourself from my presence.|Wimps";

class TalkToZalborTest : public StoryFightTest {
 protected:
  void SetUp() override {
    StoryFightTest::SetUp();
    // As the cave's door left it before the Ugh fight, and the win after.
    Game().CaveX = 1;
    Game().CaveY = 7;
    Game().CaveFacing = 2;
    Game().CaveRaining = 0;
  }
  // Pumps after showing so the screen's activation has run before any click or check.
  ui::Screen* ShowTheVoice() {
    ui::Screen* s = ui::Screens().Show("TalkToZalbor");
    Pump();
    return s;
  }
  // Reads one option button's current value; callers use it only while the voice's screen is still
  // registered.
  bool Chosen(const char* option) {
    return ui::Screens().Find("TalkToZalbor")->Find<ui::OptionButton>(option)->Value();
  }
  // The pump lets the boxes and screen changes that the answer causes settle before anything is
  // checked.
  void StateYourAnswer() {
    Click("TalkToZalbor", "Command1");
    Pump();
  }
  // The cave position and facing set in SetUp must come back unchanged, so a rejected answer
  // returns the party to the same spot without ending the game.
  void ExpectBackInTheCave() {
    EXPECT_FALSE(Open("TalkToZalbor"));
    EXPECT_TRUE(Visible("Maze"));
    EXPECT_EQ(Game().CaveX, 1);
    EXPECT_EQ(Game().CaveY, 7);
    EXPECT_EQ(Game().CaveFacing, 2);
    EXPECT_EQ(Game().CaveRaining, 0);
    EXPECT_EQ(Game().GameOver, 0);
    EXPECT_FALSE(Open("YOULOSE"));
  }
  // A lost game: the voice closed, YOULOSE showing, GameOver set to 1, and no maze opened.
  void ExpectDefeat() {
    EXPECT_FALSE(Open("TalkToZalbor"));
    EXPECT_TRUE(Visible("YOULOSE"));
    EXPECT_EQ(Game().GameOver, 1);
    EXPECT_FALSE(Open("Maze"));
  }
};

TEST_F(TalkToZalborTest, DesignAndTexts) {
  ui::Screen* s = ShowTheVoice();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->Caption(), "Inside the Cave");
  EXPECT_EQ(s->ClientSizeTw(), QSize(7365, 5085));
  EXPECT_EQ(s->BackColor(), 0x0000FFFFu);
  const struct {
    const char* name;
    int left, top;
    const char* caption;
  } options[] = {
      {"GloryandGold", 1320, 2040, "\"To seek glory and gold.\""},
      {"AidandProtect", 1320, 2280, "\"To aid and protect the sick, poor, and weak,"},
      {"PillageandPlunder", 1320, 2760, "\"To pillage, plunder and kill the weak.\""},
      {"Fate", 1320, 3000, "\"To do as fate dictates.\""},
      {"Psycho", 1320, 3240, "\"Purpose?  The only true purpose in life is to"},
  };
  for (const auto& o : options) {
    SCOPED_TRACE(o.name);
    auto* option = s->Find<ui::OptionButton>(o.name);
    ASSERT_NE(option, nullptr);
    EXPECT_EQ(option->Caption(), o.caption);
    EXPECT_EQ(option->DesignRect().topLeft(), QPoint(o.left, o.top));
    EXPECT_EQ(option->FontSize(), 9.75);
    // Only GloryandGold starts selected, which is why the "untouched" case below gets the glory
    // answer.
    EXPECT_EQ(option->Value(), QString(o.name) == "GloryandGold");
  }
  // Label3 and Label4 carry the second lines of the AidandProtect and Psycho captions; clicking
  // them selects those options, as a later test checks.
  EXPECT_EQ(Caption("TalkToZalbor", "Label3"), "and to make Dramere a better world for all.\"");
  EXPECT_EQ(Caption("TalkToZalbor", "Label4"),
            "wreak havoc upon the world, eat only fast food, and slay small school children! Ha "
            "Ha Ha!!!\"");
  EXPECT_EQ(Caption("TalkToZalbor", "Label1"),
            "Upon slaying the Ughs, you begin wiping your weapons clean of their disgusting "
            "blood.  You hear a loud, booming voice.");
  EXPECT_EQ(s->Find<ui::Label>("Label1")->DesignRect().topLeft(), QPoint(240, 120));
  EXPECT_EQ(s->Find<ui::Label>("Label2")->DesignRect().topLeft(), QPoint(240, 1080));
  EXPECT_EQ(Caption("TalkToZalbor", "Label2"),
            "\"Well, I know now that you are physically worthy, but do you have the virtues to be "
            "heroic?                                               What is the purpose of your "
            "adventuring?\"");
  EXPECT_EQ(Caption("TalkToZalbor", "Command1"), "State Your Answer");
  EXPECT_EQ(s->FindControl("Command1")->DesignRect(), QRect(2160, 4440, 2895, 495));
  EXPECT_EQ(s->FindControl("Command1")->FontSize(), 13.5);
  EXPECT_EQ(s->FindControl("Label1")->FontSize(), 12);
  EXPECT_EQ(s->FindControl("Label2")->FontSize(), 12);
  // The hidden spot is shown, draws nothing and takes clicks.
  auto* spot = s->Find<ui::Label>("Label5");
  EXPECT_EQ(spot->DesignRect(), QRect(4560, 1440, 135, 135));
  EXPECT_TRUE(spot->isVisible());
  EXPECT_FALSE(spot->autoFillBackground());
  EXPECT_TRUE(spot->text().isEmpty());
  // Each long label must fit its text at both the normal and the doubled scale.
  for (double scale : {1.0, 2.0}) {
    ui::Screens().SetScaleFactor(scale);
    for (const char* name : {"Label1", "Label2", "Label3", "Label4"}) {
      SCOPED_TRACE(QString("%1 at %2").arg(name).arg(scale).toStdString());
      EXPECT_TRUE(TextFitsLabel(*s->Find<ui::Label>(name)));
    }
  }
}

struct AnswerCase {
  const char* what;
  // When set, this option is clicked before any answer is stated.
  const char* option;  // nullptr: untouched
  int statements;      // presses of "State Your Answer"
  std::vector<ui::Answer> answers;
  QStringList boxes;  // "text|title"; a "*" ending matches the opening only
  // Stays: the voice is still showing with Fate chosen; Returns: back in the maze; Defeated: the
  // YOULOSE screen.
  enum { Stays, Returns, Defeated } outcome;
  // WizardQuest expected after the case runs; each case starts from 0.
  double wizardQuest;
};

TEST_F(TalkToZalborTest, EachAnswerAndWhatItLeadsTo) {
  const AnswerCase cases[] = {
      {"untouched", nullptr, 1, {}, {kGlory}, AnswerCase::Returns, 99},
      {"glory", "GloryandGold", 1, {}, {kGlory}, AnswerCase::Returns, 99},
      {"pillage", "PillageandPlunder", 1, {}, {kPillage, kFireball}, AnswerCase::Defeated, 0},
      {"fate twice", "Fate", 2, {}, {kFate, kFate}, AnswerCase::Stays, 0},
      {"psycho",
       "Psycho",
       1,
       {},
       {"Congratulations!  Since you have chosen this answer, you are truly evil.  Tobin and Milo "
        "wish to congratulate you.*"},
       AnswerCase::Defeated,
       0},
      {"aid, yes", "AidandProtect", 1, {ui::Answer::Yes}, {"The Test"}, AnswerCase::Returns, 1},
      {"aid, no",
       "AidandProtect",
       1,
       {ui::Answer::No},
       {"The Test", kWimps},
       AnswerCase::Returns,
       99},
  };
  for (const AnswerCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts fresh, because earlier cases close the voice, record boxes and set
    // WizardQuest (1 or 99) or GameOver.
    ui::Screens().Reset();
    services.dialogs.Clear();
    Game().WizardQuest = 0;
    Game().GameOver = 0;
    ShowTheVoice();
    // With no option clicked, the default GloryandGold answer is judged.
    if (c.option) Click("TalkToZalbor", c.option);
    // Answers are queued before the press so the Yes/No box finds its answer waiting. For example,
    // "aid, no" queues No and expects "The Test", then kWimps, then a return to the cave with
    // WizardQuest at 99.
    for (ui::Answer a : c.answers) services.dialogs.QueueAnswer(a);
    // "fate twice" presses twice and gets kFate both times, showing the Fate answer neither closes
    // the screen nor changes its choice.
    for (int k = 0; k < c.statements; ++k) StateYourAnswer();

    const QStringList boxes = BoxLines(services);
    // The count is checked first, with every recorded line printed when it differs.
    ASSERT_EQ(boxes.size(), c.boxes.size()) << boxes.join("\n").toStdString();
    for (int k = 0; k < boxes.size(); ++k) {
      const QString& want = c.boxes[k];
      // The "The Test" marker is checked through the raw record (title, Yes/No buttons,
      // paragraphs), since its second paragraph is matched only loosely.
      if (want == "The Test") {
        // BoxLines builds its lines in the order of Boxes(), so the same index k names the same
        // box.
        const qmtest::BoxRecord& box = services.dialogs.Boxes()[static_cast<size_t>(k)];
        EXPECT_EQ(box.title, ui::Title(QString("The Test")));
        EXPECT_EQ(box.buttons, ui::Buttons::YesNo);
        const QStringList paragraphs = box.text.split('\r');
        ASSERT_EQ(paragraphs.size(), 3);
        EXPECT_EQ(paragraphs[0], kTestFirst);
        EXPECT_TRUE(paragraphs[1].startsWith(kTestSecondOpening));
        // The second paragraph must run more than 40 characters past its fixed opening.
        EXPECT_GT(paragraphs[1].size(), kTestSecondOpening.size() + 40);
        EXPECT_EQ(paragraphs[2], kTestThird);
      } else if (want.endsWith('*')) {
        EXPECT_TRUE(boxes[k].startsWith(want.chopped(1)));
        EXPECT_TRUE(boxes[k].endsWith("|"));  // an empty title
      } else {
        EXPECT_EQ(boxes[k], want);
      }
    }
    // Every queued answer must have been used, so no question was skipped.
    EXPECT_TRUE(services.dialogs.QueuesEmpty());
    switch (c.outcome) {
      case AnswerCase::Stays:
        EXPECT_TRUE(Visible("TalkToZalbor"));
        // In the Stays case the screen keeps the Fate choice it was given.
        EXPECT_TRUE(Chosen("Fate"));
        EXPECT_EQ(Game().GameOver, 0);
        EXPECT_FALSE(Open("Maze"));
        break;
      case AnswerCase::Returns:
        ExpectBackInTheCave();
        break;
      case AnswerCase::Defeated:
        ExpectDefeat();
        break;
    }
    EXPECT_EQ(Game().WizardQuest, c.wizardQuest);
  }
}

TEST_F(TalkToZalborTest, SecondLinesChooseTheirAnswerWithoutJudging) {
  ShowTheVoice();
  // Clicking a second line only selects its option: no box appears, the screen stays open, and
  // WizardQuest stays 0.
  Click("TalkToZalbor", "Label3");
  EXPECT_TRUE(Chosen("AidandProtect"));
  EXPECT_FALSE(Chosen("GloryandGold"));
  Click("TalkToZalbor", "Label4");
  EXPECT_TRUE(Chosen("Psycho"));
  EXPECT_FALSE(Chosen("AidandProtect"));
  EXPECT_TRUE(services.dialogs.Boxes().empty());
  EXPECT_TRUE(Visible("TalkToZalbor"));
  EXPECT_EQ(Game().WizardQuest, 0);
}

TEST_F(TalkToZalborTest, TheHiddenSpotChoosesTheRightAnswerThenCongratulates) {
  ShowTheVoice();
  // Fate is chosen first so the hidden spot's switch to AidandProtect can be seen.
  Click("TalkToZalbor", "Fate");
  bool aidChosenAtBox = false;
  // Runs as the box is recorded, so it captures the choice at that moment; this proves the answer
  // is selected before the congratulation appears.
  services.dialogs.onRecord = [&](const BoxRecord&) { aidChosenAtBox = Chosen("AidandProtect"); };
  // Clicked where it lies, as the mouse would: nothing drawn there, yet it
  // is the spot that takes the click.
  EXPECT_EQ(ClickAt("TalkToZalbor", 4560 + 67, 1440 + 67), "Label5");
  Pump();
  EXPECT_EQ(BoxLines(services),
            QStringList{"Oh!  You found an undocumented cheat.  Good job!|Milo's Congrats"});
  EXPECT_TRUE(aidChosenAtBox);
  EXPECT_TRUE(Visible("TalkToZalbor"));
  // Nothing is judged: the screen stays open and WizardQuest is still 0.
  EXPECT_EQ(Game().WizardQuest, 0);
}

TEST_F(TalkToZalborTest, AWonUghFightLeadsHere) {
  // Sets up the end of the Ugh fight as a handler would, with BattleKind 2 and StoryEvent 1, and
  // shows the reward screen.
  ui::RunHandler([] {
    Game().BattleKind = 2;
    Game().StoryEvent = 1;
    ui::Screens().Show("RewardScreen");
  });
  Pump();
  // The random source is seeded before Continue leaves the reward screen.
  services.random.ThenSeeded(1);
  Continue();
  ASSERT_TRUE(Visible("TalkToZalbor"));
  EXPECT_EQ(ui::Screens().Find("TalkToZalbor")->Caption(), "Inside the Cave");
  EXPECT_FALSE(Open("RewardScreen"));
}

// ---------------------------------------------------------------- Zalbor2

class Zalbor2Test : public StoryFightTest {
 protected:
  // WizardQuest 1, WellQuest 2 and TownNumber 6 before the screen is shown; the tests then check
  // how the Yes and No answers change WizardQuest and TownNumber.
  ui::Screen* ShowTheWizard() {
    Game().WizardQuest = 1;
    Game().WellQuest = 2;
    Game().TownNumber = 6;
    ui::Screen* s = ui::Screens().Show("Zalbor2");
    Pump();
    return s;
  }
};

TEST_F(Zalbor2Test, DesignAndTheSpeech) {
  ui::Screen* s = ShowTheWizard();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->Caption(), "Inside Zalborius's Cave");
  EXPECT_EQ(s->ClientSizeTw(), QSize(6690, 5310));
  EXPECT_EQ(s->BackColor(), 0x00C0C0C0u);
  EXPECT_EQ(s->Find<ui::Image>("ZalborPicture")->Picture(), "Zalbor");
  EXPECT_EQ(Caption("Zalbor2", "Command1"), "Yes.  Evil will Perish.");
  EXPECT_EQ(Caption("Zalbor2", "Command2"), "No.  It is much too difficult.");
  const struct {
    const char* control;
    QRect twips;
  } design[] = {
      {"ZalborPicture", {3720, 120, 2760, 2745}},
      {"Command1", {3720, 3840, 2775, 615}},
      {"Command2", {3720, 4560, 2775, 615}},
  };
  for (const auto& d : design) {
    SCOPED_TRACE(d.control);
    ASSERT_NE(s->FindControl(d.control), nullptr);
    EXPECT_EQ(s->FindControl(d.control)->DesignRect(), d.twips);
  }
  EXPECT_EQ(s->FindControl("Command1")->FontSize(), 9.75);
  EXPECT_EQ(s->FindControl("Command2")->FontSize(), 9.75);
  auto* speech = s->Find<ui::Label>("Label1");
  EXPECT_TRUE(speech->Caption().startsWith(
      "     \"Congratulations on the completion of your test,\" states the old man."));
  EXPECT_TRUE(speech->Caption().endsWith("Will you help?\""));
  EXPECT_TRUE(speech->Caption().contains("Zalborius"));
  EXPECT_TRUE(speech->Caption().contains("Light Lancers"));
  EXPECT_EQ(speech->FontSize(), 9.75);
  EXPECT_EQ(speech->DesignRect(), QRect(120, 120, 3495, 5175));
  for (double scale : {1.0, 2.0}) {
    ui::Screens().SetScaleFactor(scale);
    EXPECT_TRUE(TextFitsLabel(*speech)) << scale;
  }
}

TEST_F(Zalbor2Test, YesInductsThePartyAndSendsItToTheMapAtWenbury) {
  ShowTheWizard();
  // A value of -1 stays if the map is never shown. The Shown handler records TownNumber at the
  // moment MapScreen appears, proving the town is set to 1 before the map shows. The connection
  // dies with context at the end of the test.
  double townWhenMapShown = -1;
  QObject context;
  QObject::connect(&ui::Screens(), &ui::ScreenManager::Shown, &context, [&](const QString& name) {
    if (name == "MapScreen") townWhenMapShown = Game().TownNumber;
  });
  Click("Zalbor2", "Command1");
  Pump();
  const QStringList boxes = BoxLines(services);
  ASSERT_EQ(boxes.size(), 3);
  EXPECT_EQ(boxes[0],
            "You decide to help Zalbor and his Light Lancers rid the world of evil.|Excellent "
            "choice");
  EXPECT_TRUE(
      boxes[1].startsWith("Zalbor says, \"I'm glad you decided to help.  Now I must "
                          "inform you of your first quest."));
  EXPECT_TRUE(boxes[1].contains("Median"));
  // The second box has an empty title.
  EXPECT_TRUE(boxes[1].endsWith("|"));
  EXPECT_EQ(boxes[2],
            "Zalbor uses a small incantation to transport you to the outside of the cave.|");
  EXPECT_EQ(Game().WizardQuest, 2);
  EXPECT_EQ(Game().TownNumber, 1);
  EXPECT_EQ(townWhenMapShown, 1);
  EXPECT_TRUE(Visible("MapScreen"));
  EXPECT_FALSE(Open("Zalbor2"));
  EXPECT_EQ(Game().GameOver, 0);
}

TEST_F(Zalbor2Test, NoEndsTheGame) {
  ShowTheWizard();
  Click("Zalbor2", "Command2");
  Pump();
  const QStringList boxes = BoxLines(services);
  ASSERT_EQ(boxes.size(), 1);
  EXPECT_TRUE(
      boxes[0].startsWith("   You refuse Zalbor's request for help.  You settle down and "
                          "build a small farm just outside the city of Median."));
  EXPECT_TRUE(boxes[0].endsWith("|Oh, now that was just stupid."));
  EXPECT_TRUE(Visible("YOULOSE"));
  EXPECT_EQ(Game().GameOver, 1);
  EXPECT_FALSE(Open("Zalbor2"));
  // Refusing leaves WizardQuest at 1.
  EXPECT_EQ(Game().WizardQuest, 1);
}

TEST_F(Zalbor2Test, OneAnswerAnOpening) {
  ui::Screen* s = ShowTheWizard();
  auto* yes = s->Find<ui::CommandButton>("Command1");
  auto* no = s->Find<ui::CommandButton>("Command2");
  // Both clicks run inside one handler, yet the result matches Yes alone: three boxes, WizardQuest
  // 2, no defeat. Only the first answer given takes effect.
  ui::RunHandler([&] {
    yes->Click();
    no->Click();
  });
  Pump();
  EXPECT_EQ(services.dialogs.Boxes().size(), 3u);
  EXPECT_EQ(Game().WizardQuest, 2);
  EXPECT_EQ(Game().GameOver, 0);
  EXPECT_FALSE(Open("YOULOSE"));
}

}  // namespace
}  // namespace qmtest
