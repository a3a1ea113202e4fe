// The talk with Harkus as a rule: its state is nothing but the two captions
// and whether each button is enabled.
#include <gtest/gtest.h>

#include "story/harkus_rules.h"
#include "support/qt_print.h"

namespace qm {
namespace {

HarkusTalk Talk(const char* one, const char* two, bool oneOn = true, bool twoOn = true) {
  return {QStringLiteral("(before)"), one, two, oneOn, twoOn};
}

TEST(HarkusDialogue, StartsFromTheDesignCaptions) {
  const HarkusTalk t = HarkusTalkStart();
  EXPECT_EQ(
      t.speak,
      "     You quickly relate the story of the cave and the voice to Harkus. He smiles as you "
      "finish your tale.       \"So, after all these years Zalborius has sent me the help I "
      "asked for.\"");
  EXPECT_EQ(t.one, "Who is Zalborius?");
  EXPECT_EQ(t.two, "What happened to your arm?");
  EXPECT_TRUE(t.oneEnabled);
  EXPECT_TRUE(t.twoEnabled);
}

// A row of either table as the player meets it: the clicked button's caption
// and what the talk becomes.
struct Answer {
  HarkusButton button;
  const char* one;
  const char* two;
  const char* speakStart;  // how Harkus's answer begins
  const char* oneThen;
  const char* twoThen;
  bool oneOn;
  bool twoOn;
};

class HarkusAnswers : public ::testing::TestWithParam<Answer> {};

TEST_P(HarkusAnswers, SetTheWordsAndTheCaptions) {
  const Answer& a = GetParam();
  const HarkusTurn turn = HarkusDialogueTree(Talk(a.one, a.two), a.button, 3);
  EXPECT_EQ(turn.outcome, HarkusOutcome::Talk);
  EXPECT_TRUE(turn.talk.speak.startsWith(a.speakStart)) << turn.talk.speak.toStdString();
  EXPECT_EQ(turn.talk.one, a.oneThen);
  EXPECT_EQ(turn.talk.two, a.twoThen);
  EXPECT_EQ(turn.talk.oneEnabled, a.oneOn);
  EXPECT_EQ(turn.talk.twoEnabled, a.twoOn);
}

constexpr auto One = HarkusButton::One;
constexpr auto Two = HarkusButton::Two;
constexpr const char* kX = "Some other question";

INSTANTIATE_TEST_SUITE_P(
    EveryRow, HarkusAnswers,
    ::testing::Values(
        Answer{One, "Who is Zalborius?", kX, "     The Great Zalborius Allamond is the leader",
               "Who are the Light Lancers?", "What is the problem?", true, true},
        Answer{One, "Who are the Light Lancers?", kX,
               "     The Light Lancers are an organization dedicated to the destruction of evil.",
               "Who are the Light Lancers?", kX, false, true},
        Answer{One, "How was it destroyed?", kX, "     The well dried up!  The speculation",
               "What was in the well?", "Who were the workers?", true, true},
        Answer{One, "What was in the well?", kX, "     EVIL!  Evil is what blocked the well!",
               "What was this evil?", "What was done about it?", true, true},
        Answer{One, "What was this evil?", kX, "     I'm really not sure.", "What was this evil?",
               kX, false, true},
        Answer{One, "A battle with a dragon?", kX, "     I, Harkus IronArm, used to slay dragons",
               "What couldn't you do?", "Tell me about Gocor.", true, true},
        Answer{One, "What couldn't you do?", kX,
               "     I couldn't solve the one great problem that faced this town.",
               "What's wrong with the town?", "What is the problem?", true, true},
        Answer{One, "What's wrong with the town?", kX, "     The town faced one great problem.",
               "What's wrong with the town?", kX, false, true},
        Answer{One, "Who were these great warriors?", kX, "     Who were they?  Well,",
               "You mean that we're the great warriors?", "Twenty-five years later?", true, true},
        Answer{One, "You mean that we're the great warriors?", kX,
               "     Yes.  You are.  So, will you enter the well",
               "Yes.  The evil will be destroyed.", "Zalborius didn't send us.  We can't help you.",
               true, true},
        Answer{Two, kX, "What happened to your arm?", "     Oh, I thought I saw you staring",
               "A battle with a dragon?", "You must be good at forging metal.", true, true},
        Answer{Two, kX, "You must be good at forging metal.", "     I can forge many objects", kX,
               "You must be good at forging metal.", true, false},
        Answer{Two, kX, "What is the problem?", "     I am sure that you know that Saletes",
               "How was it destroyed?", "Why was it so prosporous?", true, true},
        Answer{Two, kX, "Why was it so prosporous?", "     Before Saletes was destroyed", kX,
               "Why was it so prosporous?", true, false},
        Answer{Two, kX, "Who were the workers?", "     The workers were common people", kX,
               "Who were the workers?", true, false},
        Answer{Two, kX, "What was done about it?", "     After many of my friends and coworkers",
               "Who were these great warriors?", "Dragonslayer?", true, true},
        Answer{Two, kX, "Dragonslayer?", "     In my younger days, I used to slay dragons.", kX,
               "Dragonslayer?", true, false},
        Answer{Two, kX, "Tell me about Gocor.", "     I would love to tell you more", kX,
               "Tell me about Gocor.", true, false},
        Answer{Two, kX, "Twenty-five years later?",
               "     Yes.  It has been twenty-five years since I requested you.", kX,
               "Twenty-five years later?", true, false}));

// The lone member and the group each hear their own forms, and the row after
// them answers either form.
struct Forms {
  double partySize;
  const char* mean;
  const char* refuse;
};

class HarkusForms : public ::testing::TestWithParam<Forms> {};

TEST_P(HarkusForms, FollowThePartySize) {
  const Forms& f = GetParam();
  HarkusTurn turn =
      HarkusDialogueTree(Talk("Who were these great warriors?", kX), One, f.partySize);
  EXPECT_EQ(turn.talk.one, f.mean);
  turn = HarkusDialogueTree(turn.talk, One, f.partySize);
  EXPECT_EQ(turn.talk.one, "Yes.  The evil will be destroyed.");
  EXPECT_EQ(turn.talk.two, f.refuse);
  EXPECT_EQ(HarkusDialogueTree(turn.talk, Two, f.partySize).outcome, HarkusOutcome::Attack);
  EXPECT_EQ(HarkusDialogueTree(turn.talk, One, f.partySize).outcome, HarkusOutcome::Mission);
}

INSTANTIATE_TEST_SUITE_P(LoneAndGroup, HarkusForms,
                         ::testing::Values(Forms{1, "You mean that I am the great warrior?",
                                                 "No.  I don't know Zalborius.  I can't help you."},
                                           Forms{3, "You mean that we're the great warriors?",
                                                 "Zalborius didn't send us.  We can't help you."},
                                           Forms{6, "You mean that we're the great warriors?",
                                                 "Zalborius didn't send us.  We can't help you."}));

TEST(HarkusDialogue, EitherFormOfAQuestionIsAnsweredWhateverThePartySize) {
  // A party that grew or shrank since the question was asked.
  for (const char* mean :
       {"You mean that I am the great warrior?", "You mean that we're the great warriors?"}) {
    for (double size : {1.0, 4.0}) {
      const HarkusTurn turn = HarkusDialogueTree(Talk(mean, kX), One, size);
      EXPECT_EQ(turn.talk.one, "Yes.  The evil will be destroyed.") << mean << size;
    }
  }
  for (const char* refuse : {"No.  I don't know Zalborius.  I can't help you.",
                             "Zalborius didn't send us.  We can't help you."}) {
    EXPECT_EQ(HarkusDialogueTree(Talk(kX, refuse), Two, 2).outcome, HarkusOutcome::Attack);
  }
}

TEST(HarkusDialogue, AnyClickEnablesBothButtonsEvenWhenItsCaptionIsUnknown) {
  // Two was turned off by its last answer; One shows a caption neither
  // table has: both come back, nothing else changes.
  const HarkusTalk before =
      Talk("A question nobody asks", "You must be good at forging metal.", true, false);
  HarkusTurn turn = HarkusDialogueTree(before, One, 3);
  EXPECT_EQ(turn.outcome, HarkusOutcome::Talk);
  EXPECT_TRUE(turn.talk.oneEnabled);
  EXPECT_TRUE(turn.talk.twoEnabled);
  EXPECT_EQ(turn.talk.speak, "(before)");
  EXPECT_EQ(turn.talk.one, before.one);
  EXPECT_EQ(turn.talk.two, before.two);
  // A caption is looked up only in its own button's table.
  turn = HarkusDialogueTree(Talk("What is the problem?", "Who is Zalborius?"), One, 3);
  EXPECT_EQ(turn.talk.speak, "(before)");
  turn = HarkusDialogueTree(Talk("What is the problem?", "Who is Zalborius?"), Two, 3);
  EXPECT_EQ(turn.talk.speak, "(before)");
}

TEST(HarkusDialogue, ATurnedOffButtonComesBackAtTheNextClickOfTheOther) {
  HarkusTurn turn =
      HarkusDialogueTree(Talk("Who are the Light Lancers?", "What is the problem?"), One, 2);
  ASSERT_FALSE(turn.talk.oneEnabled);
  turn = HarkusDialogueTree(turn.talk, Two, 2);
  EXPECT_TRUE(turn.talk.oneEnabled);
  EXPECT_EQ(turn.talk.one, "How was it destroyed?");
  EXPECT_EQ(turn.talk.two, "Why was it so prosporous?");
}

TEST(HarkusWell, TheMissionAdviceReadsAllSixSlots) {
  const QString start =
      "     Good.  I knew that you would help us.  Just go to the well at the center of town.  I "
      "will meet you there when you are ready.  ";
  GameState g;
  g.PartySize = 2;
  for (int k = 1; k <= 6; ++k) g.Member(k).MaxHP = g.Member(k).HP = 10 + k;
  EXPECT_EQ(WellMissionMessage(g), start + "I'll see you later.");
  // A slot outside the party still counts.
  for (int k : {1, 2, 6}) {
    GameState w = g;
    w.Member(k).HP -= 1;
    EXPECT_EQ(WellMissionMessage(w), start + "You should probably rest at the inn, first.") << k;
  }
  // Empty slots (0 of 0) are not wounded.
  GameState empty;
  empty.PartySize = 1;
  empty.Member(1).MaxHP = empty.Member(1).HP = 5;
  EXPECT_EQ(WellMissionMessage(empty), start + "I'll see you later.");
}

}  // namespace
}  // namespace qm
