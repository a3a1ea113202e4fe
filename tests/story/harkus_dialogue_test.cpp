// The talk with Harkus as a rule: its state is nothing but the two captions
// and whether each button is enabled.
#include <gtest/gtest.h>

#include "story/harkus_rules.h"
#include "support/qt_print.h"

namespace qm {
namespace {

// Builds the talk state before a click. The speak text is the marker "(before)", so a test can
// tell whether a click changed what Harkus says.
HarkusTalk Talk(const char* one, const char* two, bool oneOn = true, bool twoOn = true) {
  return {QStringLiteral("(before)"), one, two, oneOn, twoOn};
}

// HarkusTalkStart gives the opening words and the first two questions, with both buttons enabled.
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
struct HarkusAnswer {
  HarkusButton button;
  const char* one;
  const char* two;
  // Compared with startsWith, so each row names only the start of a long answer;
  // EveryAnswerIsSpokenWhole checks the full texts.
  const char* speakStart;  // how Harkus's answer begins
  const char* oneThen;
  const char* twoThen;
  // False when the answer turns off its own button; that button keeps the caption it was clicked
  // with.
  bool oneOn;
  bool twoOn;
};

class HarkusAnswers : public ::testing::TestWithParam<HarkusAnswer> {};

TEST_P(HarkusAnswers, SetTheWordsAndTheCaptions) {
  const HarkusAnswer& a = GetParam();
  // A party of three, so the group forms of the questions apply.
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
// A caption that neither table has. When a row expects kX as the new caption, that answer left the
// other button's caption alone.
constexpr const char* kX = "Some other question";

INSTANTIATE_TEST_SUITE_P(
    EveryRow, HarkusAnswers,
    ::testing::Values(
        HarkusAnswer{One, "Who is Zalborius?", kX,
                     "     The Great Zalborius Allamond is the leader",
                     "Who are the Light Lancers?", "What is the problem?", true, true},
        HarkusAnswer{
            One, "Who are the Light Lancers?", kX,
            "     The Light Lancers are an organization dedicated to the destruction of evil.",
            "Who are the Light Lancers?", kX, false, true},
        HarkusAnswer{One, "How was it destroyed?", kX, "     The well dried up!  The speculation",
                     "What was in the well?", "Who were the workers?", true, true},
        HarkusAnswer{One, "What was in the well?", kX, "     EVIL!  Evil is what blocked the well!",
                     "What was this evil?", "What was done about it?", true, true},
        HarkusAnswer{One, "What was this evil?", kX, "     I'm really not sure.",
                     "What was this evil?", kX, false, true},
        HarkusAnswer{One, "A battle with a dragon?", kX,
                     "     I, Harkus IronArm, used to slay dragons", "What couldn't you do?",
                     "Tell me about Gocor.", true, true},
        HarkusAnswer{One, "What couldn't you do?", kX,
                     "     I couldn't solve the one great problem that faced this town.",
                     "What's wrong with the town?", "What is the problem?", true, true},
        HarkusAnswer{One, "What's wrong with the town?", kX,
                     "     The town faced one great problem.", "What's wrong with the town?", kX,
                     false, true},
        HarkusAnswer{One, "Who were these great warriors?", kX, "     Who were they?  Well,",
                     "You mean that we're the great warriors?", "Twenty-five years later?", true,
                     true},
        HarkusAnswer{One, "You mean that we're the great warriors?", kX,
                     "     Yes.  You are.  So, will you enter the well",
                     "Yes.  The evil will be destroyed.",
                     "Zalborius didn't send us.  We can't help you.", true, true},
        HarkusAnswer{Two, kX, "What happened to your arm?", "     Oh, I thought I saw you staring",
                     "A battle with a dragon?", "You must be good at forging metal.", true, true},
        HarkusAnswer{Two, kX, "You must be good at forging metal.", "     I can forge many objects",
                     kX, "You must be good at forging metal.", true, false},
        HarkusAnswer{Two, kX, "What is the problem?", "     I am sure that you know that Saletes",
                     "How was it destroyed?", "Why was it so prosporous?", true, true},
        HarkusAnswer{Two, kX, "Why was it so prosporous?", "     Before Saletes was destroyed", kX,
                     "Why was it so prosporous?", true, false},
        HarkusAnswer{Two, kX, "Who were the workers?", "     The workers were common people", kX,
                     "Who were the workers?", true, false},
        HarkusAnswer{Two, kX, "What was done about it?",
                     "     After many of my friends and coworkers",
                     "Who were these great warriors?", "Dragonslayer?", true, true},
        HarkusAnswer{Two, kX, "Dragonslayer?", "     In my younger days, I used to slay dragons.",
                     kX, "Dragonslayer?", true, false},
        HarkusAnswer{Two, kX, "Tell me about Gocor.", "     I would love to tell you more", kX,
                     "Tell me about Gocor.", true, false},
        HarkusAnswer{Two, kX, "Twenty-five years later?",
                     "     Yes.  It has been twenty-five years since I requested you.", kX,
                     "Twenty-five years later?", true, false}));

// The lone member and the group each hear their own forms, and the row after
// them answers either form.
struct Forms {
  // The party size is a double, like the value HarkusDialogueTree takes.
  double partySize;
  const char* mean;
  const char* refuse;
};

class HarkusForms : public ::testing::TestWithParam<Forms> {};

// Walks the last three turns of the talk: the "great warriors" question, the "you mean" question
// in the form for this size, then both endings, refusing (Two) and accepting (One).
TEST_P(HarkusForms, FollowThePartySize) {
  const Forms& f = GetParam();
  HarkusTurn turn =
      HarkusDialogueTree(Talk("Who were these great warriors?", kX), One, f.partySize);
  // Only a party of 1 hears the lone form; 2, 3 and 6 all hear the group form, as the rows below
  // show.
  EXPECT_EQ(turn.talk.one, f.mean);
  turn = HarkusDialogueTree(turn.talk, One, f.partySize);
  EXPECT_EQ(turn.talk.one, "Yes.  The evil will be destroyed.");
  EXPECT_EQ(turn.talk.two, f.refuse);
  // Two on the refusal starts Harkus's attack and One on "Yes" starts the mission; both are tried
  // on the same talk state.
  EXPECT_EQ(HarkusDialogueTree(turn.talk, Two, f.partySize).outcome, HarkusOutcome::Attack);
  EXPECT_EQ(HarkusDialogueTree(turn.talk, One, f.partySize).outcome, HarkusOutcome::Mission);
}

INSTANTIATE_TEST_SUITE_P(LoneAndGroup, HarkusForms,
                         ::testing::Values(Forms{1, "You mean that I am the great warrior?",
                                                 "No.  I don't know Zalborius.  I can't help you."},
                                           Forms{2, "You mean that we're the great warriors?",
                                                 "Zalborius didn't send us.  We can't help you."},
                                           Forms{3, "You mean that we're the great warriors?",
                                                 "Zalborius didn't send us.  We can't help you."},
                                           Forms{6, "You mean that we're the great warriors?",
                                                 "Zalborius didn't send us.  We can't help you."}));

// Each form is looked up in the table whatever the size passed in, so a talk left over from a
// party of another size still moves on.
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
    // Either form of the refusal starts the attack, here with a party of two.
    EXPECT_EQ(HarkusDialogueTree(Talk(kX, refuse), Two, 2).outcome, HarkusOutcome::Attack);
  }
}

TEST(HarkusDialogue, AnyClickEnablesBothButtonsEvenWhenItsCaptionIsUnknown) {
  // Two was turned off by its last answer; One shows a caption neither
  // table has: both come back, nothing else changes.
  const HarkusTalk before =
      Talk("A question nobody asks", "You must be good at forging metal.", true, false);
  // Clicking One with a caption the table lacks gives a Talk outcome with both buttons enabled,
  // while speak and both captions stay as they were.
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

// The Light Lancers answer turns One off. The next click on Two turns it back on, and the captions
// become those of the "What is the problem?" row.
TEST(HarkusDialogue, ATurnedOffButtonComesBackAtTheNextClickOfTheOther) {
  HarkusTurn turn =
      HarkusDialogueTree(Talk("Who are the Light Lancers?", "What is the problem?"), One, 2);
  ASSERT_FALSE(turn.talk.oneEnabled);
  turn = HarkusDialogueTree(turn.talk, Two, 2);
  EXPECT_TRUE(turn.talk.oneEnabled);
  EXPECT_EQ(turn.talk.one, "How was it destroyed?");
  EXPECT_EQ(turn.talk.two, "Why was it so prosporous?");
}

// Harkus's every answer word for word, whichever button asks it.
TEST(HarkusDialogue, EveryAnswerIsSpokenWhole) {
  // One row per caption, both forms of the "you mean" question included, with Harkus's whole
  // answer.
  struct Row {
    HarkusButton button;
    const char* caption;
    const char* speak;
  };
  const Row rows[] = {
      {One, "Who is Zalborius?",
       "     The Great Zalborius Allamond is the leader of an order called the Light Lancers.  I "
       "asked him for help with our problem."},
      {One, "Who are the Light Lancers?",
       "     The Light Lancers are an organization dedicated to the destruction of evil."},
      {One, "How was it destroyed?",
       "     The well dried up!  The speculation was that the well had become blocked somehow.  At "
       "first, the workers and engineers were sent down into the well to find the blockage.  "
       "Screams were heard shortly after the workers entered the well, and nobody ever returned "
       "from it."},
      {One, "What was in the well?",
       "     EVIL!  Evil is what blocked the well!  After it became apparent that simple workers "
       "and engineers were not suited for the job, the town's greatest warriors were sent down.  "
       "They didn't return either."},
      {One, "What was this evil?",
       "     I'm really not sure.  All I know is that it killed hundreds of highly skilled "
       "adventurers."},
      {One, "A battle with a dragon?",
       "     I, Harkus IronArm, used to slay dragons by the dozen.  That is why I have this iron "
       "arm.  One dragon, named Gocor, gave me more trouble than any of the others.  He doesn't "
       "anymore, though!  Ahem, but you didn't come here to listen to me brag.  You came here to "
       "do the one thing I couldn't do."},
      {One, "What couldn't you do?",
       "     I couldn't solve the one great problem that faced this town."},
      {One, "What's wrong with the town?", "     The town faced one great problem."},
      {One, "Who were these great warriors?",
       "     Who were they?  Well, that's a silly question.  I sent a letter to Zalborius, Lord of "
       "the Light Lancers, to request his assistance.  He replied with a letter that stated that "
       "he had no qualified Lancers at the time, but that he would send the next available one to "
       "help me.  So, here you are, 25 years later."},
      {One, "You mean that I am the great warrior?",
       "     Yes.  You are.  So, will you enter the well and attempt to flush out all the evil?  I "
       "would help you, but I'm much too old now."},
      {One, "You mean that we're the great warriors?",
       "     Yes.  You are.  So, will you enter the well and attempt to flush out all the evil?  I "
       "would help you, but I'm much too old now."},
      {Two, "What happened to your arm?",
       "     Oh, I thought I saw you staring at my arm.  Well, I forged it myself after losing my "
       "arm in a battle with a dragon."},
      {Two, "You must be good at forging metal.",
       "     I can forge many objects from almost any kind of metal.  I am the greatest blacksmith "
       "in the land.  My handmade weapons are prized across all of Dramere."},
      {Two, "What is the problem?",
       "     I am sure that you know that Saletes was once a very prosperous trading town.  The "
       "greatest blacksmiths and warriors lived here.  Thus, Saletes received a reputation for "
       "safety.  Who would attack a town filled with armed warriors?  Then, the great trading town "
       "of Saletes was destroyed from the inside."},
      {Two, "Why was it so prosporous?",
       "     Before Saletes was destroyed from the inside, blacksmiths flocked to the town in "
       "order to make their fortune.  Great weaponsmiths from around the continent came here to "
       "share in the abundant wealth."},
      {Two, "Who were the workers?",
       "     The workers were common people, trying to make an honest living.  They were asked by "
       "the town officials to look for a blockage.  They looked, but they were killed in the "
       "process."},
      {Two, "What was done about it?",
       "     After many of my friends and coworkers had disappeared trying to find the blockage, "
       "the town finally turned to the great dragonslayer, Harkus IronArm.  I was no fool, though. "
       " I refused the officials' plea for help.  I explained to them that what they needed was "
       "help from some truly great warriors."},
      {Two, "Dragonslayer?",
       "     In my younger days, I used to slay dragons.  The great dragon Gocor is who cost me my "
       "arm."},
      {Two, "Tell me about Gocor.",
       "     I would love to tell you more, but you're not here to listen to me brag.  You're here "
       "to do what I couldn't do."},
      {Two, "Twenty-five years later?",
       "     Yes.  It has been twenty-five years since I requested you."},
  };
  for (const Row& r : rows) {
    // The caption is put on the button that is clicked and kX on the other, then the whole speak
    // text is compared.
    const HarkusTalk before = r.button == One ? Talk(r.caption, kX) : Talk(kX, r.caption);
    EXPECT_EQ(HarkusDialogueTree(before, r.button, 2).talk.speak, r.speak) << r.caption;
  }
}

// WellMissionMessage adds the advice to rest when any of the six slots has HP below its MaxHP,
// whatever the party size.
TEST(HarkusWell, TheMissionAdviceReadsAllSixSlots) {
  const QString start =
      "     Good.  I knew that you would help us.  Just go to the well at the center of town.  I "
      "will meet you there when you are ready.  ";
  GameState g;
  g.PartySize = 2;
  // Slot k gets 10 + k HP of 10 + k MaxHP (11 for slot 1 up to 16 for slot 6), so every slot
  // starts unhurt.
  for (int k = 1; k <= 6; ++k) g.Member(k).MaxHP = g.Member(k).HP = 10 + k;
  EXPECT_EQ(WellMissionMessage(g), start + "I'll see you later.");
  // A slot outside the party still counts.
  for (int k : {1, 2, 6}) {
    // Each case works on a copy, so only one slot is one HP short at a time; slot 6 is outside the
    // party of two and still gives the advice.
    GameState w = g;
    w.Member(k).HP -= 1;
    EXPECT_EQ(WellMissionMessage(w), start + "You should probably rest at the inn, first.") << k;
  }
  // Empty slots (0 of 0) are not wounded.
  GameState empty;
  empty.PartySize = 1;
  // Slot 1 is full at 5 of 5, and the other slots are left at 0 of 0.
  empty.Member(1).MaxHP = empty.Member(1).HP = 5;
  EXPECT_EQ(WellMissionMessage(empty), start + "I'll see you later.");
}

}  // namespace
}  // namespace qm
