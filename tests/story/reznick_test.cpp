// Reznick's bargain: the screen from the tavern's hand-over, the free
// answers, the bargain's questions, the tale and the price he takes.
#include <QFontMetrics>
#include <QImage>
#include <QPalette>

#include "state/story_codes.h"
#include "story/reznick_rules.h"
#include "story/story_screens.h"
#include "story_test_support.h"
#include "support/text_fit.h"
#include "ui/controls.h"
#include "ui/geometry.h"
#include "ui/shapes.h"
#include "world/town_test_fixture.h"

namespace qm {
namespace {

// The description box shown on meeting Reznick; the greeting test matches it by prefix and expects
// it to be the last box recorded while he is met.
const QString kLooks =
    "   This man has a very odd look about him, making it impossible to discern his ancestry.";
// Each question caption is a subject plus one of these endings. Per the party-size test, the
// subject is "I" for a party of one and "We" for two, three or six, so the leading space joins
// them.
const QString kWarQuestion = " wish to find the causes of the war that is going on.";
const QString kBorckQuestion = " want to know about the Borcks.";
const QString kAsymphixQuestion = " wish to know where to find the Great Asymphix.";
// Shown whole in Label1 when Command2 or Command3 is clicked; neither answer costs anything or
// changes ReznickDeal.
const QString kBorcksAnswer =
    "     The Borcks are quite an odd group of barbarians.  They are bright orange, with empty "
    "black eye sockets.  Quite odd looking when compared to beauty such as mine.  They always "
    "seem to be around whenever a truly evil event takes place.";
const QString kAsymphixAnswer =
    "     The Great Asymphix?  Oh, well the Great Asymphix is, um, well, I have no clue what or "
    "where the Great Asymphix is because it is not even mentioned anywhere else in this game.  "
    "What possessed you to ask me about that?";
// Always the first box after Command1 is clicked, with Yes and No buttons and an empty title.
const QString kWillingQuestion =
    "These are very dangerous questions.  I never give out information for free, but this piece "
    "of information will cost quite a bit of gold.  Are you willing to bargain?";
// Prefixed by a member's name ("Bo" or "Ann" in the tests). It is the second box, asked only after
// a first No.
const QString kWhisper =
    " whispers to nobody in particular, \"Maybe bargaining is a good idea.\"  Are you sure you "
    "don't want to bargain?";
// The third box, asked only after No then Yes. No here still strikes the bargain; Yes leads to
// kThrownOut.
const QString kSureQuestion =
    "Are you sure you don't want to bargain?  You really need the information.";
// Shown only for the answers No, Yes, Yes, with an Ok button. Reznick's screen then closes and
// ReznickDeal becomes 99.
const QString kThrownOut =
    "Reznick's eyes become very downcast and he says, \"Ah, well it is too bad you will not "
    "bargain.  It is okay, you don't look like you have much money anyway.\"  With that he makes "
    "a gesture and two bouncers throw you out of the bar.";
// Pages are matched by their openings because the full text is long; page 0 appears as soon as the
// bargain is struck.
const QString kPage0Start =
    "     As you may know, the civil war that has taken place across Dramere is due to racial "
    "hatred.";
const QString kPage1Start =
    "     At any rate, my sources tell me that none of the major causes of the war were actually "
    "committed by any of the major races.";
// The second paragraph of page 1; the tale test splits the label on '\r' and expects exactly these
// two parts.
const QString kPage1Second =
    "     All this information is quite boring as compared to what I am about to say.";
const QString kPage2Start =
    "     This would explain why he drove my good friend, Sardonis, from his store.";
const QString kPage3Start = "     Think nothing of it my friends.";
// The last page, compared whole; clicking Command4 on it brings kDrugged and then the price.
const QString kPage4 =
    "     I advise that you should go and pay Samuel Warblade a little visit when you wake up.  "
    "Don't worry, you'll only be out for a few minutes.  It's nothing personal, I'm just "
    "collecting my pay.  Oh, dear, I seem to have spilled some brew on my new......";
// The box that comes with turning to page 3, titled "Thanks for the brew, Reznick".
const QString kBrew =
    "You thank Reznick for his hospitality, and quickly gulp the bubbling tankard of brew.  You "
    "comment to Reznick on how good the brew is.";
// Shown while Reznick's screen is still open. The payment message follows only after it has
// closed.
const QString kDrugged =
    "These are the last words you hear before the room begins to spin and everything goes dark.  "
    "You've been drugged!  You swear that if Reznick's information is wrong, you will return and "
    "destroy him.";
// The HalfTheGold message. For example, 101 gold leaves 50 in the tale test.
const QString kHalfTaken =
    "You awaken later with a slight headache, and find that exactly half of your gold pieces are "
    "missing.  You find a note that reads, \"I took half of your gold as payment for my "
    "information.\"  It is not signed, but has a small red arrow drawn at the bottom of the note.";
// The Everything message, shown when the party has no gold left (0, 0.5 or a negative amount in
// the payment tests).
const QString kAllTaken =
    "You awaken later with a slight headache.  You check your belongings and find that all of "
    "your items are missing.  You find a note that reads, \"I took all of your items as payment "
    "for my information.\"  It is not signed, but has a small red arrow drawn at the bottom of "
    "the note.";

// Builds the GoldAndOneItem message with the robbed member's name spliced in, so tests can compare
// it whole.
QString OneItemTaken(const QString& name) {
  return "You awaken later with a slight headache.  You check your belongings and find that one "
         "of " +
         name +
         "'s items and all your gold pieces are missing.  You find a note that reads, \"I took "
         "your gold and one of your items as payment for my information.\"  It is not signed, "
         "but has a small red arrow drawn at the bottom of the note.";
}

// The three question buttons. The free answers only disable theirs, while striking the bargain
// hides all three.
const char* const kQuestionButtons[] = {"Command1", "Command2", "Command3"};

// Runs Reznick's screens inside a town fixture, reaching them the way the game does, through
// Median's tavern.
class ReznickTest : public TownTest {
 protected:
  void SetUp() override {
    TownTest::SetUp();
    // Reznick's screens must be registered before the tavern can hand over to "Rez".
    RegisterReznickScreens();
    // Gives all six member slots 10 HP, so no one counts as fallen unless a test zeroes HP (the
    // whisper test does so for member 3).
    for (int k = 1; k <= 6; ++k) {
      Game().Member(k).MaxHP = 10;
      Game().Member(k).HP = 10;
    }
  }

  // Median's tavern, "We want some information.", Gullus's messages (the
  // boast named by member 1): Reznick's screen up and greeted.
  void MeetReznick(double partySize, double gold = 120) {
    // Party size and gold are set before entering so that the tavern and the payment see them. The
    // gold defaults to 120, which is above the half-gold threshold.
    Game().PartySize = partySize;
    Game().PartyGold = gold;
    Game().SardonisQuest = kSardonisMet;
    Enter(3);
    Click("GenericTown", "SCROLL");
    // Queues a roll of 1 out of partySize, so Gullus's boast picks member 1; the whisper test
    // relies on this giving "Ann".
    services.random.QueueRoll(1, static_cast<int>(partySize));
    Click("Tavern", "Command3");
    Pump();
    // The tavern hands over rather than staying underneath: Rez must be visible and the tavern
    // closed.
    ASSERT_TRUE(Visible("Rez"));
    ASSERT_FALSE(Open("Tavern"));
  }
  void AnswerBargain(std::initializer_list<bool> answers) {
    // Queues one Yes or No per bargain box, in order. Each box consumes the next answer.
    for (bool yes : answers) services.dialogs.QueueAnswer(yes ? ui::Answer::Yes : ui::Answer::No);
  }
  // True if any of the three question buttons is shown. After the bargain is struck it must be
  // false.
  bool AnyQuestionShown() const {
    for (const char* b : kQuestionButtons) {
      if (IsShown("Rez", b)) return true;
    }
    return false;
  }
  QString Label() const { return Caption("Rez", "Label1"); }
};

// ---------------------------------------------------------------- load and greeting

TEST_F(ReznickTest, TheScreenAsDesigned) {
  // A party of two, so the greeting's patch is not involved.
  MeetReznick(2);
  const ui::Screen* rez = ui::Screens().Find("Rez");
  EXPECT_EQ(rez->Caption(), "Reznick Firesbane");
  // The client size in twips; the rows below give each control's rectangle in twips and its font
  // size in points.
  EXPECT_EQ(rez->ClientSizeTw(), QSize(7335, 5610));
  EXPECT_EQ(rez->BackColor(), 0x00800080u);
  EXPECT_EQ(rez->BorderStyle(), ui::Border::FixedSingle);
  struct Row {
    const char* control;
    QRect twips;
    double points;
  };
  const Row rows[] = {
      {"RezPic", {4440, 120, 2655, 2655}, 8.25}, {"Label1", {120, 120, 4215, 5295}, 9.75},
      {"Command1", {120, 3600, 7095, 495}, 12},  {"Command2", {120, 4200, 7095, 495}, 12},
      {"Command3", {120, 4800, 7095, 495}, 12},  {"Command4", {4560, 4920, 2655, 615}, 13.5},
  };
  for (const Row& r : rows) {
    // A zero size would let ExpectControlLooks skip the font check, so each row is guarded first.
    ASSERT_GT(r.points, 0) << r.control;  // every row's font is checked
    qmtest::ExpectControlLooks({"Rez", r.control, r.twips, r.points, nullptr});
  }
  auto* label = dynamic_cast<ui::Label*>(ControlOf("Rez", "Label1"));
  EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(Qt::white));
  // Without a filled background the purple form shows through behind the white text, and the patch
  // can sit over it.
  EXPECT_FALSE(label->autoFillBackground());  // transparent
  EXPECT_TRUE(label->wordWrap());
  // Shape1 is the solid patch used for a party of one; a null cast would mean the control is of
  // another kind.
  auto* patch = dynamic_cast<ui::Shape*>(ControlOf("Rez", "Shape1"));
  ASSERT_NE(patch, nullptr);
  EXPECT_EQ(patch->Fill(), ui::FillStyle::Solid);
}

TEST_F(ReznickTest, QuestionsSpeakForTheParty) {
  struct Case {
    double size;
    const char* subject;
  };
  // Sizes 2, 3 and 6 all read "We"; only 1 reads "I".
  for (const Case& c : {Case{1, "I"}, Case{2, "We"}, Case{3, "We"}, Case{6, "We"}}) {
    SCOPED_TRACE(c.size);
    // Resetting the screens makes each case load Reznick afresh rather than reuse the previous
    // party's captions.
    ui::Screens().Reset();
    MeetReznick(c.size);
    EXPECT_EQ(Caption("Rez", "Command1"), c.subject + kWarQuestion);
    EXPECT_EQ(Caption("Rez", "Command2"), c.subject + kBorckQuestion);
    EXPECT_EQ(Caption("Rez", "Command3"), c.subject + kAsymphixQuestion);
    EXPECT_EQ(Caption("Rez", "RezPic"), "Reznick");
    // The patch is shown only for a party of one.
    EXPECT_EQ(IsShown("Rez", "Shape1"), c.size == 1);
  }
  // After the loop the last case (six members) is still up; this spells the joined caption out to
  // confirm the single space.
  EXPECT_EQ(Caption("Rez", "Command1"), "We wish to find the causes of the war that is going on.");
}

TEST_F(ReznickTest, TheGreetingComesOnceAfterItsDescription) {
  Game().PartySize = 3;
  // Clearing the dialogs first means the boxes checked below come only from meeting Reznick.
  services.dialogs.Clear();
  QStringList shownDuringBox;
  // Runs as each box is recorded, so it captures what the screen shows while that box is up.
  services.dialogs.onRecord = [&](const qmtest::BoxRecord& box) {
    if (box.text.startsWith(kLooks)) {
      shownDuringBox << (IsShown("Rez", "Label1") ? "label" : "-")
                     << (AnyQuestionShown() ? "questions" : "-");
    }
  };
  MeetReznick(3);
  const auto& boxes = services.dialogs.Boxes();
  ASSERT_FALSE(boxes.empty());
  EXPECT_TRUE(boxes.back().text.startsWith(kLooks));
  EXPECT_EQ(boxes.back().title, ui::kEmptyTitle);
  // A single description box appends two entries, so this says that neither the label nor the
  // questions showed while it was up.
  EXPECT_EQ(shownDuringBox, QStringList({"-", "-"}));
  EXPECT_TRUE(IsShown("Rez", "Label1"));
  EXPECT_EQ(Label(),
            "     \"Knowledge in itself is the key to power.\"  Unfortunately, I do not have the "
            "key to the knowledge you seek, but I do have a lockpick that fits quite nicely.    "
            "         I am Reznick Firesbane, the extremely intelligent keeper of knowledge in "
            "these parts.  And you must be the fine adventurers my friends in Wenbury and "
            "Saletes told me about.  Yes, you fit the description exactly.              So, it "
            "is knowledge that brings you to me?  What knowledge do you seek?");
  // After the greeting all three questions show, Command4 (page turning) is hidden, and a party of
  // three gets no patch.
  for (const char* b : kQuestionButtons) EXPECT_TRUE(IsShown("Rez", b));
  EXPECT_FALSE(IsShown("Rez", "Command4"));
  EXPECT_FALSE(IsShown("Rez", "Shape1"));

  // Another screen comes over Reznick and goes: no second greeting, and
  // the question taken away by the bargain stays away.
  AnswerBargain({true});
  // The queued Yes strikes the bargain, so page 0 is up before another screen covers Reznick.
  Click("Rez", "Command1");
  services.dialogs.Clear();
  // Showing and closing another screen must not reload Rez: no new boxes, and the questions stay
  // hidden.
  ui::Screens().Show("GenericScreen");
  Pump();
  ui::Screens().Close("GenericScreen");
  Pump();
  EXPECT_EQ(ui::Screens().Active(), "Rez");
  EXPECT_TRUE(services.dialogs.Boxes().empty());
  EXPECT_FALSE(AnyQuestionShown());
  EXPECT_TRUE(IsShown("Rez", "Command4"));
  EXPECT_TRUE(Label().startsWith(kPage0Start));
}

// ---------------------------------------------------------------- the patch for one

class ReznickPatchTest : public ReznickTest {
 protected:
  // Pixels of the text (white on purple: any green at all).
  static bool Ink(const QImage& img, int x, int y) { return qGreen(img.pixel(x, y)) > 40; }
  // Counts ink pixels in r with both edges included, the way QRect's bottom() and right() are
  // inclusive.
  static int InkIn(const QImage& img, const QRect& r) {
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y) {
      for (int x = r.left(); x <= r.right(); ++x) n += Ink(img, x, y) ? 1 : 0;
    }
    return n;
  }
  // Grabs only Rez's client area and converts it to RGB32, so qGreen reads every pixel the same
  // way.
  QImage Render() const {
    return ui::Screens().Find("Rez")->Client()->grab().toImage().convertToFormat(
        QImage::Format_RGB32);
  }

  // The patch lies over the last letter of "adventurers" as the label
  // draws it: over ink, hiding all of it, leaving the "r" before it whole.
  void ExpectPatchOverTheLetter(double f) {
    // Traced by the scale factor f, because pixel margins below grow with f.
    SCOPED_TRACE(f);
    auto* patch = ControlOf("Rez", "Shape1")->Widget();
    auto* label = dynamic_cast<ui::Label*>(ControlOf("Rez", "Label1"));
    ASSERT_FALSE(patch->isHidden());
    const QRect r = patch->geometry();
    ASSERT_FALSE(r.isEmpty());
    // Position is checked only at scale 1, where pixels convert to twips at 15 per pixel. For
    // example, a 170-pixel offset gives 2550 twips.
    if (f == 1.0) {
      // Where the font puts the letter: about 2555 by 1350 twips into the
      // label (the Part's patch lies far from it, at 2265 by 1680).
      const QPoint inLabelTw = (r.topLeft() - label->geometry().topLeft()) * 15;
      EXPECT_NEAR(inLabelTw.x(), 2555, 90);
      EXPECT_NEAR(inLabelTw.y(), 1350, 200);
    }

    const QImage patched = Render();
    // With the patch shown, no ink may remain inside it.
    EXPECT_EQ(InkIn(patched, r), 0);
    // A blank follows the letter: nothing of it sticks out on the right.
    EXPECT_EQ(InkIn(patched, QRect(r.right() + 1, r.top(), 2 * f, r.height())), 0);

    // Hiding the patch reveals what it covers; there must be ink under it, or it hides nothing.
    patch->hide();
    const QImage whole = Render();
    EXPECT_GT(InkIn(whole, r), 0);
    // The letter's ink lies wholly in the patch's rows: nothing of it just
    // above or just below the patch (the lines around keep clear of it).
    const int margin = static_cast<int>(3 * f);
    EXPECT_EQ(InkIn(whole, QRect(r.left(), r.top() - margin, r.width(), margin)), 0);
    EXPECT_EQ(InkIn(whole, QRect(r.left(), r.bottom() + 1, r.width(), margin)), 0);
    // The same line with a blank for the letter: what is left of the patch
    // reads as before ("the fine adventurer").
    const QString greeting = label->Caption();
    QString singular = greeting;
    // "adventurers" has eleven letters, so index + 10 is its final "s", which is replaced by a
    // blank to render the singular.
    singular[greeting.indexOf("adventurers") + 10] = ' ';
    label->SetCaption(singular);
    const QImage blank = Render();
    // The caption and the patch are restored before comparing, so later checks and scales see the
    // real greeting.
    label->SetCaption(greeting);
    patch->show();
    // From the label's left edge up to the patch, in the patch's rows: the text before the letter
    // must match the singular rendering pixel for pixel.
    const QRect before(label->geometry().left(), r.top(), r.left() - label->geometry().left(),
                       r.height());
    EXPECT_EQ(patched.copy(before), blank.copy(before));
    // Under the patch the "r" leaves at most the faint edge of its stroke.
    for (int y = r.top(); y <= r.bottom(); ++y) {
      // In the singular rendering the patch's area holds at most a faint edge, at most 0x30 in
      // green.
      for (int x = r.left(); x <= r.right(); ++x) EXPECT_LE(qGreen(blank.pixel(x, y)), 0x30) << x;
    }
  }
};

TEST_F(ReznickPatchTest, APartyOfOneReadsTheFineAdventurerAtEveryScale) {
  // Sets a fixed window size before scaling, so both passes start from the same geometry.
  ui::Screens().Window()->resize(1280, 960);
  MeetReznick(1);
  ExpectPatchOverTheLetter(1.0);
  // The check is repeated at scale 2 after Pump applies the new scale. The scale is set back to 1
  // so later tests start unscaled.
  ui::Screens().SetScaleFactor(2.0);
  Pump();
  ExpectPatchOverTheLetter(2.0);
  ui::Screens().SetScaleFactor(1.0);
}

// The patch belongs to the greeting: either free answer or the bargain's first page hides it for
// good.
TEST_F(ReznickPatchTest, ThePatchGoesWithTheGreeting) {
  MeetReznick(1);
  ASSERT_TRUE(IsShown("Rez", "Shape1"));
  Click("Rez", "Command2");
  EXPECT_FALSE(IsShown("Rez", "Shape1"));
  Click("Rez", "Command3");
  EXPECT_FALSE(IsShown("Rez", "Shape1"));
  AnswerBargain({true});
  Click("Rez", "Command1");
  EXPECT_FALSE(IsShown("Rez", "Shape1"));
}

// ---------------------------------------------------------------- free answers

TEST_F(ReznickTest, TheFreeAnswersDisableTheirButtonsAndTheBargainHidesAll) {
  MeetReznick(4);
  Click("Rez", "Command2");
  EXPECT_EQ(Label(), kBorcksAnswer);
  EXPECT_FALSE(IsEnabled("Rez", "Command2"));
  EXPECT_TRUE(IsEnabled("Rez", "Command3"));
  Click("Rez", "Command3");
  EXPECT_EQ(Label(), kAsymphixAnswer);
  EXPECT_FALSE(IsEnabled("Rez", "Command3"));
  // The free answers leave the deal untouched, and they disable their buttons without hiding them.
  EXPECT_EQ(Game().ReznickDeal, 0);
  for (const char* b : kQuestionButtons) EXPECT_TRUE(IsShown("Rez", b));

  // Only the bargain hides the questions and brings up Command4 for the pages.
  AnswerBargain({true});
  Click("Rez", "Command1");
  EXPECT_FALSE(AnyQuestionShown());
  EXPECT_TRUE(IsShown("Rez", "Command4"));
}

// ---------------------------------------------------------------- the bargain

TEST_F(ReznickTest, TheBargainByItsAnswers) {
  struct Case {
    std::vector<bool> answers;
    bool struck;
  };
  // Cases are {answers, struck}; the bargain fails only for No, Yes, Yes.
  const Case cases[] = {
      {{true}, true},
      {{false, false}, true},
      {{false, true, false}, true},
      {{false, true, true}, false},
  };
  for (const Case& c : cases) {
    // Encodes the case as answers*10+struck; for example, No, Yes, No gives 31.
    SCOPED_TRACE(c.answers.size() * 10 + c.struck);
    ui::Screens().Reset();
    // ReznickDeal and StoryEvent are reset so each case meets Reznick as if for the first time.
    Game().ReznickDeal = 0;
    Game().StoryEvent = 0;
    MeetReznick(3);
    // A struck bargain must reset this to 0 for page 0, while the thrown-out case leaves 7
    // untouched.
    Game().StoryEvent = 7;  // a count left over: the tale starts at 0
    services.dialogs.Clear();
    for (bool yes : c.answers) services.dialogs.QueueAnswer(yes ? ui::Answer::Yes : ui::Answer::No);
    // A roll of 2 out of 3 names Bo in the whisper. It is queued only when the whisper will be
    // asked.
    if (c.answers.size() > 1) services.random.QueueRoll(2, 3);
    QStringList labelDuringFirstQuestion;
    // Records the label at the first box only; it is expected to have been cleared to a single
    // space before the question.
    services.dialogs.onRecord = [&](const qmtest::BoxRecord&) {
      if (labelDuringFirstQuestion.isEmpty()) labelDuringFirstQuestion << Label();
    };
    Click("Rez", "Command1");
    services.dialogs.onRecord = nullptr;
    EXPECT_EQ(labelDuringFirstQuestion, QStringList({" "}));

    QStringList expected = {kWillingQuestion};
    // The expected boxes grow with the number of answers, and kThrownOut follows only when the
    // bargain fails.
    if (c.answers.size() > 1) expected << "Bo" + kWhisper;
    if (c.answers.size() > 2) expected << kSureQuestion;
    if (!c.struck) expected << kThrownOut;
    EXPECT_EQ(Texts(), expected);
    const auto& boxes = services.dialogs.Boxes();
    EXPECT_EQ(boxes[0].title, ui::kEmptyTitle);
    EXPECT_EQ(boxes[0].buttons, ui::Buttons::YesNo);
    if (c.answers.size() > 1) {
      EXPECT_EQ(boxes[1].title, ui::Title("Bo may be right"));
    }
    if (c.answers.size() > 2) {
      EXPECT_EQ(boxes[2].title, ui::Title("Oh, why not?"));
    }
    // Every asked box has Yes and No buttons and no icon, whatever its title.
    for (size_t i = 0; i < c.answers.size(); ++i) {
      EXPECT_EQ(boxes[i].buttons, ui::Buttons::YesNo);
      EXPECT_EQ(boxes[i].icon, ui::Icon::None);
    }

    if (c.struck) {
      EXPECT_EQ(Game().ReznickDeal, 1);
      EXPECT_EQ(Game().StoryEvent, 0);
      EXPECT_TRUE(Visible("Rez"));
      EXPECT_TRUE(IsShown("Rez", "Command4"));
      EXPECT_FALSE(AnyQuestionShown());
      EXPECT_TRUE(Label().startsWith(kPage0Start));
      EXPECT_TRUE(Label().contains("a truly mighty war which turns a truly mighty profit"));
    } else {
      EXPECT_EQ(boxes.back().title, ui::Title("You should have bargained"));
      EXPECT_EQ(boxes.back().buttons, ui::Buttons::Ok);
      EXPECT_EQ(Game().ReznickDeal, 99);
      EXPECT_FALSE(Open("Rez"));
      EXPECT_TRUE(Visible("GenericTown"));
      EXPECT_EQ(Game().StoryEvent, 7);
    }
  }
}

// A party of three whose third member has fallen.
TEST_F(ReznickTest, TheWhisperNamesWhoeverThePickLeft) {
  MeetReznick(3);
  ASSERT_EQ(Game().RandomMemberName, "Ann");  // Gullus's boast
  Game().Member(3).HP = 0;
  // The clock's time is what seeds the random source for the pick; the seed check below compares
  // against it.
  services.clock.now = 43210.5f;
  const size_t seedsBefore = services.random.Seeds().size();
  services.dialogs.Clear();
  AnswerBargain({false, false});
  // The roll lands on the fallen member 3, and the whisper keeps the name already held, "Ann",
  // rather than naming Cy.
  services.random.QueueRoll(3, 3);  // the fallen Cy
  Click("Rez", "Command1");
  ASSERT_EQ(services.dialogs.Boxes().size(), 2u);
  EXPECT_EQ(services.dialogs.Boxes()[1].text, "Ann" + kWhisper);
  EXPECT_EQ(services.dialogs.Boxes()[1].title, ui::Title("Ann may be right"));
  // Exactly one new seed is taken for the whole bargain.
  ASSERT_EQ(services.random.Seeds().size(), seedsBefore + 1);
  EXPECT_FLOAT_EQ(services.random.Seeds().back(), 43210.5f);
  // Two Nos still strike the bargain.
  EXPECT_EQ(Game().ReznickDeal, 1);
}

TEST_F(ReznickTest, TheKeyboardAsksAndTurnsThePages) {
  // The main window must be shown for typed keys to reach the focused button.
  qmtest::ShowMainWindow();
  MeetReznick(2);
  AnswerBargain({true});
  services.dialogs.Clear();
  // Return presses Command1, which has the focus on arrival, and the queued Yes strikes the
  // bargain.
  qmtest::Type(Qt::Key_Return);  // the first question has the focus
  Pump();
  EXPECT_EQ(Texts(), QStringList({kWillingQuestion}));
  EXPECT_EQ(Game().ReznickDeal, 1);
  // The second Return presses the page button and turns to page 1.
  qmtest::Type(Qt::Key_Return);
  Pump();
  EXPECT_EQ(Game().StoryEvent, 1);
  EXPECT_TRUE(Label().startsWith(kPage1Start));
}

// ---------------------------------------------------------------- the tale

TEST_F(ReznickTest, FivePagesThenTheBrewAndThePrice) {
  // 101 gold, so the price at the end takes half, leaving 50.
  MeetReznick(2, 101);
  // A marker on the town screen: if it survives to the end, the town was shown again rather than
  // rebuilt.
  ui::Screens().Find("GenericTown")->setProperty("visited", "before Reznick");
  AnswerBargain({true});
  Click("Rez", "Command1");
  services.dialogs.Clear();

  struct Page {
    double storyEvent;
    QString box;
    ui::Title title;
    QString start;
    QString holds;  // words the page must say as written
  };
  // Each click of Command4 advances StoryEvent by one and shows the listed page, plus any box it
  // brings.
  const Page pages[] = {
      {1, {}, ui::kEmptyTitle, kPage1Start, kPage1Second},
      {2, {}, ui::kEmptyTitle, kPage2Start, "Gullus, serve us some of the special house brew."},
      {3, kBrew, QString("Thanks for the brew, Reznick"), kPage3Start,
       "He might as well be mayor!"},
      {4, "You feel a bit nauseous.", ui::kEmptyTitle, kPage4, kPage4},
  };
  for (const Page& p : pages) {
    SCOPED_TRACE(p.storyEvent);
    services.dialogs.Clear();
    Click("Rez", "Command4");
    EXPECT_EQ(Game().StoryEvent, p.storyEvent);
    EXPECT_TRUE(Label().startsWith(p.start));
    EXPECT_TRUE(Label().contains(p.holds));
    if (p.storyEvent == 4) {
      EXPECT_EQ(Label(), kPage4);
    }
    if (p.box.isEmpty()) {
      EXPECT_TRUE(services.dialogs.Boxes().empty());
    } else {
      ASSERT_EQ(services.dialogs.Boxes().size(), 1u);
      EXPECT_EQ(services.dialogs.Boxes()[0].text, p.box);
      EXPECT_EQ(services.dialogs.Boxes()[0].title, p.title);
    }
  }
  // Page 1 holds two paragraphs, one line apart.
  Game().StoryEvent = 0;
  Click("Rez", "Command4");
  const QStringList paragraphs = Label().split('\r');
  ASSERT_EQ(paragraphs.size(), 2);
  EXPECT_TRUE(paragraphs[0].startsWith(kPage1Start));
  EXPECT_TRUE(paragraphs[1].startsWith(kPage1Second));
  Game().StoryEvent = 4;

  services.dialogs.Clear();
  QStringList rezDuringBoxes;
  // Records whether Rez is open at each box: open for kDrugged, closed for the payment message.
  services.dialogs.onRecord = [&](const qmtest::BoxRecord&) {
    rezDuringBoxes << (Open("Rez") ? "Rez" : "-");
  };
  Click("Rez", "Command4");
  Pump();
  EXPECT_EQ(Texts(), QStringList({kDrugged, kHalfTaken}));
  for (const auto& box : services.dialogs.Boxes()) EXPECT_EQ(box.title, ui::kEmptyTitle);
  EXPECT_EQ(rezDuringBoxes, QStringList({"Rez", "-"}));
  // Half of 101 leaves 50. The tale's count returns to 0 while the deal stays struck.
  EXPECT_EQ(Game().PartyGold, 50);
  EXPECT_EQ(Game().StoryEvent, 0);
  EXPECT_EQ(Game().ReznickDeal, 1);
  EXPECT_FALSE(Open("Rez"));
  ASSERT_TRUE(Visible("GenericTown"));
  EXPECT_EQ(ui::Screens().Find("GenericTown")->property("visited").toString(), "before Reznick");
  EXPECT_EQ(ui::Screens().Active(), "GenericTown");
}

TEST_F(ReznickTest, AClosedTownLoadsAfreshForMedian) {
  MeetReznick(2, 0);
  // With the town screen closed, ending the tale must load Median's town again; zero gold makes
  // the price every item.
  ui::Screens().Close("GenericTown");
  AnswerBargain({true});
  Click("Rez", "Command1");
  Game().StoryEvent = 4;
  services.dialogs.Clear();
  Click("Rez", "Command4");
  Pump();
  EXPECT_EQ(Texts(), QStringList({kDrugged, kAllTaken}));
  ASSERT_TRUE(Visible("GenericTown"));
  EXPECT_EQ(ui::Screens().Find("GenericTown")->Caption(), "Welcome to Median");
  EXPECT_FALSE(Open("Rez"));
}

// ---------------------------------------------------------------- the price

class PaymentTest : public ::testing::Test {
 protected:
  // Tests the price as a pure function of GameState with no screens. Weapon and Armor hold
  // distinct values so any change shows, and CurName "nobody" shows whether a name was set.
  void SetUp() override {
    const char* names[] = {"Ann", "Bo", "Cy", "Di", "Ed", "Flo"};
    for (int k = 1; k <= 6; ++k) {
      PartyMember& m = g.Member(k);
      m.Name = names[k - 1];
      m.Weapon = 20 + k;
      m.Armor = 40 + k;
    }
    g.PartySize = 3;
    g.CurName = "nobody";
  }
  GameState g;
};

TEST_F(PaymentTest, GoldByThreshold) {
  struct Case {
    double gold;
    double left;
    PaymentCase what;
  };
  // 50 gold or more is halved and rounded down (75 leaves 37). Below 50 with an item in a pack,
  // all gold goes along with one item.
  const Case cases[] = {
      {101, 50, PaymentCase::HalfTheGold},  {50, 25, PaymentCase::HalfTheGold},
      {75, 37, PaymentCase::HalfTheGold},   {1000, 500, PaymentCase::HalfTheGold},
      {49, 0, PaymentCase::GoldAndOneItem}, {1, 0, PaymentCase::GoldAndOneItem},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gold);
    GameState before = g;
    before.PartyGold = c.gold;
    // An item at member 2, slot 3; it is taken only in the GoldAndOneItem cases.
    before.Member(2).Pack(3) = 61;
    GameState state = before;
    const PaymentTaken taken = ReznickPayment(state);
    EXPECT_EQ(taken.what, c.what);
    GameState expected = before;
    expected.PartyGold = c.left;
    if (c.what == PaymentCase::GoldAndOneItem) {
      expected.Member(2).Pack(3) = 0;
      expected.CurName = "Bo";
      EXPECT_EQ(PaymentMessage(taken, state), OneItemTaken("Bo"));
    } else {
      EXPECT_EQ(PaymentMessage(taken, state), kHalfTaken);
    }
    // Equipped weapons and armour stay; nothing else moves.
    EXPECT_TRUE(state == expected);
  }
}

TEST_F(PaymentTest, NoGoldCostsEveryItemOfAllSixSlots) {
  // Zero, a fraction below 1 and a negative amount all count as no gold. The gold is left as it
  // was.
  for (double gold : {0.0, 0.5, -3.0}) {
    SCOPED_TRACE(gold);
    GameState state = g;
    state.PartyGold = gold;
    for (int k = 1; k <= 6; ++k) {
      for (int j = 1; j <= 5; ++j) state.Member(k).Pack(j) = 10 * k + j;
    }
    const PaymentTaken taken = ReznickPayment(state);
    EXPECT_EQ(taken.what, PaymentCase::Everything);
    EXPECT_EQ(PaymentMessage(taken, state), kAllTaken);
    GameState expected = g;
    expected.PartyGold = gold;
    // Everything clears all six members' packs and sets Weapon to 0 and Armor to 3, even beyond
    // PartySize.
    for (int k = 1; k <= 6; ++k) {
      expected.Member(k).Weapon = 0;
      expected.Member(k).Armor = 3;
    }
    EXPECT_TRUE(state == expected);
  }
}

TEST_F(PaymentTest, TheSearchGoesSlotBySlotBeforeMemberByMember) {
  g.PartyGold = 10;
  // Member 2 slot 2 is taken before member 3 slot 2 and before member 1 slot 4, so slots are the
  // outer loop. A fractional item value is taken as it is.
  g.Member(2).Pack(2) = 7.3;
  g.Member(3).Pack(2) = 92;
  g.Member(1).Pack(4) = 11;
  GameState expected = g;
  const PaymentTaken taken = ReznickPayment(g);
  EXPECT_EQ(taken.what, PaymentCase::GoldAndOneItem);
  EXPECT_EQ(taken.member, 2);
  EXPECT_EQ(taken.slot, 2);
  EXPECT_EQ(taken.item, 7.3);
  expected.PartyGold = 0;
  expected.Member(2).Pack(2) = 0;
  expected.CurName = "Bo";
  EXPECT_TRUE(g == expected);
  EXPECT_EQ(PaymentMessage(taken, g), OneItemTaken("Bo"));
}

TEST_F(PaymentTest, SlotsOutsideThePartyAreSearchedToo) {
  g.PartyGold = 30;
  // Member 6 is outside a party of three, yet its slot 1 is found before member 1's slot 5.
  g.Member(6).Pack(1) = 95;
  g.Member(1).Pack(5) = 4;
  const PaymentTaken taken = ReznickPayment(g);
  EXPECT_EQ(taken.member, 6);
  EXPECT_EQ(g.Member(6).Pack(1), 0);
  EXPECT_EQ(g.Member(1).Pack(5), 4);
  EXPECT_EQ(g.CurName, "Flo");
}

TEST_F(PaymentTest, LittleGoldAndEmptyPacksCostTheGoldAlone) {
  // 10 gold with every pack empty takes only the gold and leaves CurName alone.
  g.PartyGold = 10;
  GameState expected = g;
  const PaymentTaken taken = ReznickPayment(g);
  EXPECT_EQ(taken.what, PaymentCase::GoldOnly);
  expected.PartyGold = 0;
  EXPECT_TRUE(g == expected);  // CurName left alone
  const QString message = PaymentMessage(taken, g);
  EXPECT_TRUE(message.startsWith("You awaken later with a slight headache."));
  EXPECT_TRUE(message.contains("gold"));
  EXPECT_FALSE(message.contains("nobody"));
  EXPECT_FALSE(message.contains("items"));
  EXPECT_TRUE(message.contains("small red arrow"));
}

// ---------------------------------------------------------------- texts fit

TEST_F(ReznickTest, TheTextsFitWhereTheyAreShown) {
  MeetReznick(2);
  auto* label = dynamic_cast<ui::Label*>(ControlOf("Rez", "Label1"));
  // The label's font at scale 1, so heights measured here match what Label1 draws.
  const QFontMetrics fm(ui::GameFont(9.75, 1.0));
  const int width = label->width();
  auto height = [&](const QString& text) {
    QString shown = text;
    // The texts use '\r' between paragraphs, and it is replaced so the metrics break lines there.
    shown.replace('\r', '\n');
    return fm.boundingRect(QRect(0, 0, width, 10000), Qt::TextWordWrap, shown).height();
  };
  // Above the question buttons while they show.
  const int buttonsTop = ControlOf("Rez", "Command1")->Widget()->y() - label->y();
  for (const QString& text : {Label(), kBorcksAnswer, kAsymphixAnswer}) {
    EXPECT_LE(height(text), buttonsTop) << text.left(30).toStdString();
  }
  // The pages fill the label, the buttons gone.
  AnswerBargain({true});
  Click("Rez", "Command1");
  for (int page = 0; page < 5; ++page) {
    EXPECT_LE(height(Label()), label->height()) << page;
    EXPECT_TRUE(qmtest::TextFitsLabel(*label)) << page;
    ui::Screens().SetScaleFactor(2.0);
    EXPECT_TRUE(qmtest::TextFitsLabel(*label)) << page;
    ui::Screens().SetScaleFactor(1.0);
    // Stops after page 4, because one more click would start the price.
    if (page < 4) Click("Rez", "Command4");
  }
}

}  // namespace
}  // namespace qm
