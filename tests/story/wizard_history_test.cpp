// The wizard's history and the pledge: the report, the five pages, and the
// four answers, the pledge by which Magnus joins among them.
#include <QFontMetrics>
#include <QLabel>
#include <algorithm>
#include <optional>

#include "state/game_state.h"
#include "state/screen_names.h"
#include "story/wizard_history_rules.h"
#include "support/battle_harness.h"
#include "support/text_fit.h"
#include "ui/controls.h"
#include "ui/pointer.h"
#include "world/inn_training_rules.h"

namespace qm {
namespace {

using qmtest::Caption;
using qmtest::Click;
using qmtest::Pump;

// The history screen and the pledge screen under the names these tests use; the history's last
// Continue closes the first and shows the second.
const QString kSpeaks = screen::kZalbor3;
const QString kPledge = screen::kZalbor4;

// A party from rows: race, class, hit points, maximum, spell points,
// maximum, special uses.
struct Member {
  double race, cls, hp, maxHP, sp, maxSP, special;
};

// Builds on the battle fixture for its services and g(); each test sets a party, shows one of the
// two screens and then reads the boxes the dialogs service recorded, in the order they were shown.
class WizardHistoryTest : public qmtest::BattleTest {
 protected:
  // Rows fill slots from 1 in order, each named from a fixed list of six, one name per slot.
  void SetParty(const std::vector<Member>& rows) {
    const char* names[] = {"Ann", "Bo", "Cy", "Di", "Ed", "Flo"};
    // Every slot is reset first, so members left by an earlier case in a loop never carry over,
    // and slots past the rows hold a default member.
    for (int k = 1; k <= kPartySlots; ++k) g().Member(k) = PartyMember{};
    for (size_t i = 0; i < rows.size(); ++i) {
      PartyMember& m = g().Member(static_cast<int>(i) + 1);
      m.Name = names[i];
      m.Race = rows[i].race;
      m.Class = rows[i].cls;
      // Abilities, weapon and armour are the same for everyone, so rows differ only in race,
      // class, points and special uses.
      m.Strength = m.Dexterity = m.Intelligence = m.Charisma = 12;
      m.HP = rows[i].hp;
      m.MaxHP = rows[i].maxHP;
      m.SpellPoints = rows[i].sp;
      m.MaxSpellPoints = rows[i].maxSP;
      m.SpecialUses = rows[i].special;
      m.Weapon = 5;
      m.Armor = 4;
    }
    // The party size is the row count: three rows make a party of three in slots 1 to 3.
    g().PartySize = static_cast<double>(rows.size());
  }
  // Plain warriors.
  void Warriors(int n) {
    // Race 7 and class 10 with 20 of 20 hit points and no spell points; the report test calls this
    // a Human Warrior, one with no power.
    std::vector<Member> rows(n, Member{7, 10, 20, 20, 0, 0, 0});
    SetParty(rows);
  }
  // Tests check that a screen has closed with Open and that it is on show with Visible.
  bool Open(const QString& name) const { return ui::Screens().IsOpen(name); }
  bool Visible(const QString& name) const { return ui::Screens().IsVisible(name); }
  // The boxes in the order they were shown; Clear empties the record so a test counts only what
  // its own clicks raise.
  const std::vector<qmtest::BoxRecord>& Boxes() const { return services.dialogs.Boxes(); }
  void Clear() { services.dialogs.Clear(); }
  // The pledge screen, shown as the last page of the history shows it.
  void ShowPledge() {
    // Shows the pledge directly, without turning the history's pages; the boxes raised by showing
    // it are dropped.
    ui::Screens().Show(kPledge);
    Pump();
    Clear();
  }
};

// The report's boxes come while the history screen loads and before it shows; the party rests
// between the second box and the third, and only then does page zero appear.
TEST_F(WizardHistoryTest, TheReportComesAsTheScreenLoadsThenPageZero) {
  SetParty({{7, 10, 0, 30, 0, 0, 0},    // fallen
            {7, 1, 12, 25, 0, 0, 0},    // an Assassin with a spent power
            {8, 6, 5, 18, 2, 14, 0}});  // a Minotaur Mage, spent
  // Slot 5 is past the party size of three, yet its hit points are refilled as well: it ends at 9.
  g().Member(5).MaxHP = 9;              // a slot out of use rests too
  // Whatever page the story event held, loading the screen sets it back to 0, page zero.
  g().StoryEvent = 28;
  std::vector<bool> visibleAtBox;
  std::vector<double> firstHPAtBox;
  // The hook runs as each box is recorded, so it captures whether the screen already shows and
  // member 1's hit points at that moment.
  services.dialogs.onRecord = [&](const qmtest::BoxRecord&) {
    visibleAtBox.push_back(ui::Screens().IsVisible(kSpeaks));
    firstHPAtBox.push_back(g().Member(1).HP);
  };
  ui::Screens().Show(kSpeaks);
  Pump();
  // Unhooked before the checks, so no later box adds to the vectors.
  services.dialogs.onRecord = nullptr;

  ASSERT_EQ(Boxes().size(), 4u);
  // The first box holds two paragraphs split by a carriage return.
  const QStringList first = Boxes()[0].text.split('\r');
  ASSERT_EQ(first.size(), 2);
  EXPECT_EQ(first[0],
            "     You enter Zalbor's cave, and find that he is not alone.  He is conversing with a "
            "knight and a golem.  He looks up from talking with them as you enter.  \"Report,\" "
            "he says.");
  EXPECT_TRUE(
      first[1].startsWith("     You recount the entire incident of what happened in the "
                          "office of the War Blades to him."));
  EXPECT_EQ(Boxes()[1].text, "You feel quite refreshed.");
  EXPECT_EQ(Boxes()[2].text,
            "     You are then lead to Zalbor's study.  Inside, there is a huge fireplace and 6 "
            "chairs.  Zalbor is conversing with the same knight, while the golem listens "
            "quietly.  He turns to you as you enter.  \"Ah, you look much better.  Please sit my "
            "friends.\"");
  EXPECT_EQ(Boxes()[3].text,
            "     \"I have not been entirely honest with you,\" says Zalbor.  (Really?  How "
            "surprising!)  \"I suspected that Slynndar was involved from the beginning, but I "
            "had to be sure.  I thank you for your bravery and courage.  I think it is time that "
            "you are filled in on the past of the Light Lancers, and Slynndar the Defiler.\"");
  // An empty title and no title at all are told apart: only the rest box is given none.
  EXPECT_EQ(Boxes()[0].title, QString(""));
  EXPECT_EQ(Boxes()[1].title, std::nullopt);
  EXPECT_EQ(Boxes()[2].title, QString(""));
  EXPECT_EQ(Boxes()[3].title, QString(""));
  // None of the four boxes sees the history screen on show; it appears only after the last.
  EXPECT_EQ(visibleAtBox, std::vector<bool>(4, false));
  EXPECT_EQ(firstHPAtBox, (std::vector<double>{0, 0, 30, 30}));  // rested after the second

  EXPECT_EQ(g().StoryEvent, 0);
  // Rest fills hit points to the maximum in every slot, in use or not: 30, 25 and 18 for the
  // party, 9 for slot 5, and 0 for the slots with no maximum.
  const double hp[] = {30, 25, 18, 0, 9, 0};
  for (int k = 1; k <= 6; ++k) EXPECT_EQ(g().Member(k).HP, hp[k - 1]) << k;
  // The Mage's spell points go from 2 back up to its maximum of 14.
  EXPECT_EQ(g().Member(3).SpellPoints, 14);
  EXPECT_EQ(g().Member(1).SpecialUses, 0);  // a Human Warrior has no power
  // Spent powers come back to 1 for the Assassin and the Mage, while member 1 stays at 0.
  EXPECT_EQ(g().Member(2).SpecialUses, 1);
  EXPECT_EQ(g().Member(3).SpecialUses, 1);

  // After the boxes the history shows page zero, with its Continue button and the wizard's
  // picture.
  EXPECT_TRUE(Visible(kSpeaks));
  EXPECT_EQ(ui::Screens().Find(kSpeaks)->Caption(), "Zalbor Speaks");
  EXPECT_TRUE(qmtest::IsShown(kSpeaks, "Label1"));
  EXPECT_TRUE(Caption(kSpeaks, "Label1").startsWith("     2000 years ago,"));
  EXPECT_TRUE(qmtest::IsShown(kSpeaks, "Command1"));
  EXPECT_EQ(Caption(kSpeaks, "Command1"), "Continue");
  EXPECT_EQ(Caption(kSpeaks, "ZalborPicture"), "Zalbor");
}

// Six slots of mixed races and classes, most of them fallen or spent, so the rest must change
// something in each.
TEST_F(WizardHistoryTest, TheRestIsTheInnsRestInEverySlot) {
  SetParty({{4, 10, 0, 30, 0, 0, 0},
            {5, 6, 3, 10, 1, 20, 0},
            {9, 3, 0, 22, 0, 8, 0},
            {7, 8, 1, 19, 0, 5, 0},
            {11, 7, 2, 40, 0, 0, 0},
            {7, 13, 0, 50, 0, 15, 0}});
  // A copy rested by the inn's own rule is what every slot must equal; comparing whole members
  // checks every field, not only the points.
  GameState rested = g();
  RestParty(rested);
  ui::Screens().Show(kSpeaks);
  Pump();
  for (int k = 1; k <= 6; ++k) {
    EXPECT_EQ(g().Member(k), rested.Member(k)) << k;
    EXPECT_EQ(g().Member(k).HP, g().Member(k).MaxHP) << k;
    EXPECT_EQ(g().Member(k).SpecialUses, 1) << k;  // each has a power of race or class
  }
}

// Clicks one to four set the story event to 1 to 4 and show that page; the fifth ends the history
// with two boxes and opens the pledge.
TEST_F(WizardHistoryTest, FiveClicksTurnFourPagesThenTheWizardsAnswer) {
  Warriors(2);
  ui::Screens().Show(kSpeaks);
  Pump();
  Clear();
  // Paragraphs are split on carriage returns; the four pages hold one, two, three and one
  // paragraph.
  struct Page {
    std::vector<const char*> paragraphs;  // the first words of each
  };
  const Page pages[] = {
      {{"     On the coast, just west of present day Minosia,"}},
      {{"With that, Slynndar could summon",
        "     Slynndar howled in anger and frustration when he read this prophecy"}},
      {{"     The leader of this elite group was appointed by Glorius himself",
        "     It was known that Slynndar was not dead",
        "     It is obvious that Slynndar is controlling the Borcks"}},
      {{"     In order to stop Slynndar the Defiler from opening the portal to the other "
        "dimension, we must get the racial fighting to stop."}},
  };
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i + 1);
    Click(kSpeaks, "Command1");
    // The story event is the page number: the first click gives page 1.
    EXPECT_EQ(g().StoryEvent, i + 1);
    const QStringList paragraphs = Caption(kSpeaks, "Label1").split('\r');
    // The paragraph count must match exactly, so a joined or split paragraph fails here before the
    // first words are checked.
    ASSERT_EQ(paragraphs.size(), static_cast<int>(pages[i].paragraphs.size()));
    for (int p = 0; p < paragraphs.size(); ++p) {
      EXPECT_TRUE(paragraphs[p].startsWith(pages[i].paragraphs[p])) << paragraphs[p].toStdString();
    }
  }
  // Turning the pages raises no box.
  EXPECT_TRUE(Boxes().empty());

  std::vector<bool> speaksVisible;
  services.dialogs.onRecord = [&](const qmtest::BoxRecord&) {
    speaksVisible.push_back(ui::Screens().IsVisible(kSpeaks));
  };
  // The last click sets the story event back to 0; both of its boxes come while the history is
  // hidden, then the history closes and the pledge shows.
  Click(kSpeaks, "Command1");
  services.dialogs.onRecord = nullptr;
  EXPECT_EQ(g().StoryEvent, 0);
  ASSERT_EQ(Boxes().size(), 2u);
  EXPECT_EQ(Boxes()[0].text,
            "You tell Zalbor that you know a man who has enough agents to rally the kings "
            "together, and still manage to turn a profit.  You tell him that you will carry the "
            "message to this man.");
  EXPECT_EQ(Boxes()[0].title, QString(""));
  EXPECT_TRUE(Boxes()[1].text.startsWith(
      "\"No.  I have another quest for you.  Sargony will deliver the message.\""));
  EXPECT_EQ(Boxes()[1].title, QString("The Sargony Express"));
  EXPECT_EQ(speaksVisible, (std::vector<bool>{false, false}));
  EXPECT_FALSE(Open(kSpeaks));
  EXPECT_TRUE(Visible(kPledge));
}

TEST_F(WizardHistoryTest, ThePageTwoProphecyIsQuoted) {
  EXPECT_TRUE(HistoryPage(2).contains("the hearts and minds of men to be toiled with war."));
}

struct CaptionCase {
  double partySize;
  const char* c1;
  const char* c3;
  const char* c4;
};

// The answers' wording follows the party size: "I" for one member, "we" for two; the insult reads
// the same for both.
TEST_F(WizardHistoryTest, TheAnswersSpeakForOneOrForAParty) {
  const CaptionCase cases[] = {
      {1, "No, I have seen enough death and destruction.",
       "I will destroy Slynndar for 1,000,000 gold pieces.",
       "Yes, I pledge myself to the protection and presevation of Dramere, and to the "
       "destruction of any who seek to harm it."},
      {2, "No, we have seen enough death and destruction.",
       "We will destroy Slynndar for 1,000,000 gold pieces.",
       "Yes, we pledge ourselves to the protection and preservation of Dramere, and to the "
       "destruction of any who seek to harm it."},
  };
  for (const CaptionCase& c : cases) {
    SCOPED_TRACE(c.partySize);
    // Reset closes every screen, so the pledge loads afresh and its captions follow the new party
    // size.
    ui::Screens().Reset();
    Warriors(static_cast<int>(c.partySize));
    ShowPledge();
    EXPECT_EQ(Caption(kPledge, "Command1"), c.c1);
    EXPECT_EQ(Caption(kPledge, "Command2"),
              "Your cause is the true evil!  Die Zalbor, you son of an Ettin.");
    EXPECT_EQ(Caption(kPledge, "Command3"), c.c3);
    EXPECT_EQ(Caption(kPledge, "Command4"), c.c4);
  }
  ui::Screen* s = ui::Screens().Find(kPledge);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->Caption(), "The Pledge");
  EXPECT_EQ(s->BackColor(), 0x00FFFFC0u);
  EXPECT_EQ(Caption(kPledge, "ZalborPicture"), "Zalbor");
  EXPECT_EQ(Caption(kPledge, "Label1"),
            "     Slynndar's evil existence has plagued our world long enough.  I must request "
            "that you destroy him.  I know that this is a task that seems impossible, but it can "
            "be done.  I would not blame you if you do not wish to undertake this quest.  Will "
            "you pledge yourselves to the destruction of Slynndar the Defiler?");
  // The four answers stand 600 twips apart from 3600: Command4 sits at 5400, and each is 495 high,
  // leaving 105 twips between them.
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(s->FindControl(QString("Command%1").arg(i + 1))->DesignRect(),
              QRect(480, 3600 + 600 * i, 6015, 495));
  }
}

// Retiring takes the party away and shows the exit splash; the program is ended only when the
// timers advance 2000, not on the click.
TEST_F(WizardHistoryTest, RetirementEndsTheGameThroughTheExitSplash) {
  Warriors(3);
  ShowPledge();
  Click(kPledge, "Command1");
  ASSERT_EQ(Boxes().size(), 2u);
  EXPECT_EQ(Boxes()[0].text,
            "\"I respect your wishes.  You have done a great service to the people of Dramere.  "
            "You will never be forgotten.  Thank you for all your help, but now I must leave.  I "
            "will attempt to defeat Slynndar myself.\" says Zalbor.");
  EXPECT_TRUE(
      Boxes()[1].text.startsWith("     Zalbor leaves in a puff of smoke.  You are then "
                                 "transported to a small farm just outside of Wenbury."));
  EXPECT_TRUE(Boxes()[1].text.endsWith("I guess you'll never know."));
  EXPECT_EQ(Boxes()[0].title, QString(""));
  EXPECT_EQ(Boxes()[1].title, QString(""));
  // The party is emptied but the game is not marked lost; GameOver 0 tells this end from the
  // insult's defeat.
  EXPECT_EQ(g().PartySize, 0);
  EXPECT_EQ(g().GameOver, 0);
  EXPECT_TRUE(Visible(screen::kRegskorn));
  EXPECT_FALSE(Open(kPledge));
  EXPECT_EQ(services.terminator.calls, 0);
  services.timers.Advance(2000);
  EXPECT_EQ(services.terminator.calls, 1);
}

// The pointer is read at the moment the splash is shown, through the screen manager's Shown
// signal.
TEST_F(WizardHistoryTest, RetirementTurnsThePointerToTheHourglassBeforeTheSplash) {
  Warriors(3);
  ShowPledge();
  // Set to the arrow first, so an hourglass at the splash can only come from the click.
  ui::SetPointer(ui::Pointer::Arrow);
  std::optional<ui::Pointer> atSplash;
  // The connection lives only as long as this object, so it ends with the test.
  QObject watch;
  QObject::connect(&ui::Screens(), &ui::ScreenManager::Shown, &watch, [&](const QString& name) {
    if (name == screen::kRegskorn) atSplash = ui::CurrentPointer();
  });
  Click(kPledge, "Command1");
  ASSERT_TRUE(Visible(screen::kRegskorn));
  EXPECT_EQ(atSplash, ui::Pointer::Hourglass);
}

// The insult raises one box, marks the game lost and shows the losing screen; the party is left as
// it was, two members.
TEST_F(WizardHistoryTest, TheInsultIsADefeat) {
  Warriors(2);
  ShowPledge();
  Click(kPledge, "Command2");
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_TRUE(
      Boxes()[0].text.startsWith("     You decide to insult Zalbor, and threaten his life."));
  EXPECT_EQ(Boxes()[0].title, QString("Dumb"));
  EXPECT_EQ(g().GameOver, 1);
  EXPECT_TRUE(Visible(screen::kYouLose));
  EXPECT_FALSE(Open(kPledge));
  EXPECT_EQ(g().PartySize, 2);
}

// The answer to the Yes/No box, the gold expected after, the reply's first words and title, then
// the answer clicked next and the screen it must lead to.
struct PriceCase {
  ui::Answer answer;
  double goldAfter;
  const char* reply;  // first words
  ui::Title title;
  const char* thenClick;
  const char* thenScreen;
};

// Yes takes all 1234 gold, No takes none; either way Command3 is disabled and the other three
// answers still work as they do when nothing was asked first.
TEST_F(WizardHistoryTest, TheMillionGoldCostsAllOrNothingAndIsAskedOnce) {
  const PriceCase cases[] = {
      {ui::Answer::Yes, 0,
       "     Milo and Tobin, the creators of this game, wish to congratulate you for being "
       "extremely evil.",
       QString("Not a Good Idea"), "Command4", screen::kMapScreen},
      {ui::Answer::No, 1234, "Good.  I knew that you were just kidding.", QString(""), "Command2",
       screen::kYouLose},
      {ui::Answer::Yes, 0, "     Milo and Tobin", QString("Not a Good Idea"), "Command1",
       screen::kRegskorn},
  };
  for (const PriceCase& c : cases) {
    SCOPED_TRACE(c.thenClick);
    ui::Screens().Reset();
    // Each case ends at a different screen, so the screens and the program's ending are reset
    // before the next.
    ui::ResetProgramEnding();
    Warriors(2);
    // The insult case sets GameOver to 1, so it is cleared for the cases after it.
    g().GameOver = 0;
    g().PartyGold = 1234;
    ShowPledge();
    // The queued answer is taken by the first box, the Yes/No question.
    services.dialogs.QueueAnswer(c.answer);
    Click(kPledge, "Command3");
    ASSERT_EQ(Boxes().size(), 2u);
    EXPECT_EQ(Boxes()[0].text,
              "You would charge for the destruction of an evil beast who wishes to destroy the "
              "world?");
    EXPECT_EQ(Boxes()[0].buttons, ui::Buttons::YesNo);
    EXPECT_EQ(Boxes()[0].title, QString("Excuse me?"));
    EXPECT_TRUE(Boxes()[1].text.startsWith(c.reply));
    EXPECT_EQ(Boxes()[1].title, c.title);
    // The price is taken whole: Yes leaves 0, not 1234 less a million.
    EXPECT_EQ(g().PartyGold, c.goldAfter);
    EXPECT_FALSE(qmtest::IsEnabled(kPledge, "Command3"));
    EXPECT_TRUE(Visible(kPledge));
    for (const char* other : {"Command1", "Command2", "Command4"}) {
      EXPECT_TRUE(qmtest::IsEnabled(kPledge, other)) << other;
    }
    Click(kPledge, c.thenClick);
    EXPECT_TRUE(Visible(c.thenScreen));
    EXPECT_FALSE(Open(kPledge));
  }
}

struct PledgeCase {
  int partySize;
  int magnusSlot;
  bool lastCasts;  // the last member before Magnus is a caster too
};

TEST_F(WizardHistoryTest, ThePledgeTakesMagnusIntoTheNextSlotAndGivesTheGift) {
  // Magnus takes the slot just past the party: 2 after one member, 3 after two, and 6 after five,
  // where the fifth is a Mage as well.
  const PledgeCase cases[] = {{1, 2, false}, {2, 3, false}, {5, 6, true}};
  for (const PledgeCase& c : cases) {
    SCOPED_TRACE(c.partySize);
    ui::Screens().Reset();
    Pump();
    // The first two members hold fewer spell points than their maximums, so the gift can be seen
    // to change only the maximum.
    std::vector<Member> rows = {{7, 6, 20, 20, 7, 20, 0}};          // a Mage holding 20
    if (c.partySize >= 2) rows.push_back({7, 3, 20, 20, 5, 8, 0});  // a Cleric holding 8
    while (static_cast<int>(rows.size()) < c.partySize) rows.push_back({7, 10, 20, 20, 0, 0, 0});
    if (c.lastCasts) rows.back() = {7, 6, 20, 20, 3, 30, 0};  // a Mage holding 30
    SetParty(rows);
    // The slot Magnus takes was used before: its pack and training stay.
    PartyMember& old = g().Member(c.magnusSlot);
    // The gift never reaches Magnus: slot 6's old maximum of 9 stays 9 when he fills it, while
    // other slots start at 0.
    old.Item = {31, 0, 90, 6.4, 0};
    old.Trainings = 3;
    old.SpecialUses = 1;
    old.SpellPoints = 4;
    old.MaxSpellPoints = c.magnusSlot == 6 ? 9 : 0;
    old.Spare = 2;
    old.HP = 3;
    old.Weapon = 1;
    // Town 3 and quest stage 0 beforehand, so the 1 and 1 found afterwards must have been set by
    // the pledge.
    g().TownNumber = 3;
    g().MainQuestStage = 0;
    ShowPledge();
    Click(kPledge, "Command4");

    // Three boxes in order: the wizard's thanks, the ore, then the teleport.
    ASSERT_EQ(Boxes().size(), 3u);
    EXPECT_TRUE(Boxes()[0].text.startsWith(
        "     \"Truly you are what Glorius had in mind when he created our order."));
    EXPECT_EQ(Boxes()[0].title, QString("What is this stuff?"));
    EXPECT_TRUE(Boxes()[1].text.startsWith(
        "     \"It is called Vorn Ore, and is formed only in the heart of Dramere, far below."));
    EXPECT_EQ(Boxes()[1].title, QString(""));
    EXPECT_EQ(Boxes()[2].text,
              "     Zalbor whispers a few commands to Magnus.  \"Yes, I do that!\" replies the "
              "eager golem.  Zalbor then casts a small incantation and you, along with Magnus, "
              "are magically teleported from the cave.");
    EXPECT_EQ(Boxes()[2].title, QString(""));

    // Magnus is added to the party, making it one larger.
    EXPECT_EQ(g().PartySize, c.partySize + 1);
    const PartyMember& m = g().Member(c.magnusSlot);
    EXPECT_EQ(m.Name, "Magnus");
    EXPECT_EQ(m.Sex, 0);
    EXPECT_EQ(m.Race, 13);
    EXPECT_EQ(m.Class, 14);
    EXPECT_EQ(m.Strength, 21);
    EXPECT_EQ(m.Dexterity, 13);
    EXPECT_EQ(m.Intelligence, 3);
    EXPECT_EQ(m.Charisma, 3);
    EXPECT_EQ(m.MaxHP, 48);
    EXPECT_EQ(m.HP, 48);
    EXPECT_EQ(m.Weapon, 7.7);
    EXPECT_EQ(m.Armor, 6.4);
    EXPECT_EQ(m.Item, (std::array<double, 5>{31, 0, 90, 6.4, 0}));
    EXPECT_EQ(m.Trainings, 3);
    EXPECT_EQ(m.SpecialUses, 1);
    EXPECT_EQ(m.SpellPoints, 4);
    EXPECT_EQ(m.MaxSpellPoints, c.magnusSlot == 6 ? 9 : 0);  // the gift is for slots 1 to 5
    EXPECT_EQ(m.Spare, 2);

    EXPECT_EQ(g().Member(1).MaxSpellPoints, 12);  // 20 down to 12
    EXPECT_EQ(g().Member(1).SpellPoints, 7);
    if (c.partySize >= 2) {
      EXPECT_EQ(g().Member(2).MaxSpellPoints, 12);  // 8 up to 12
      EXPECT_EQ(g().Member(2).SpellPoints, 5);
    }
    // Warriors in slots 3 up to the last plain member keep a maximum of 0; with one or two members
    // there are none to check.
    const int plain = c.lastCasts ? c.partySize - 1 : c.partySize;
    for (int k = 3; k <= plain; ++k) EXPECT_EQ(g().Member(k).MaxSpellPoints, 0) << k;
    if (c.lastCasts) {
      EXPECT_EQ(g().Member(c.partySize).MaxSpellPoints, 12);  // 30 down to 12
      EXPECT_EQ(g().Member(c.partySize).SpellPoints, 3);
    }

    EXPECT_FALSE(Open(kPledge));
    // The teleport leaves the party in town 1 on the map.
    EXPECT_EQ(g().TownNumber, 1);
    EXPECT_TRUE(Visible(screen::kMapScreen));
    EXPECT_EQ(g().MainQuestStage, 1);
  }
}

// Once the pledge is made, the same walk that leads into the study meets a locked door.
TEST_F(WizardHistoryTest, AfterThePledgeTheCavesDoorIsLocked) {
  Warriors(2);
  g().WizardQuest = 2;
  g().SardonisQuest = 2;
  ShowPledge();
  Click(kPledge, "Command4");
  // The map the pledge showed is closed before the cave is set up.
  ui::Screens().Reset();
  Pump();
  g().CaveX = 2;
  g().CaveY = 7;
  g().CaveFacing = 4;
  g().CaveRaining = 0;
  ui::Screens().Show(screen::kCave);
  Pump();
  Clear();
  Click(screen::kCave, "Command2");
  Click(screen::kCave, "Command2");
  // Of the two Command2 clicks only one raises a box, the locked door's, and the history screen
  // never opens.
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].text, "The door now seems to be locked.");
  EXPECT_FALSE(Open(kSpeaks));
}

// A party of six has no slot for the golem: the pledge goes on without him,
// and one box says so before the teleport.
TEST_F(WizardHistoryTest, APartyOfSixPledgesWithoutMagnusAndIsToldSo) {
  Warriors(6);
  // Casters sit in slots 1, 5 and 6 with maximums of 20, 8 and 9; all three end at 12.
  g().Member(1).MaxSpellPoints = 20;  // every caster gets the gift, the sixth too
  g().Member(5).MaxSpellPoints = 8;
  g().Member(6).MaxSpellPoints = 9;
  g().TownNumber = 3;
  ShowPledge();
  // Taken after the pledge screen shows, so comparing names, hit points and weapons slot by slot
  // shows that no slot was given to Magnus.
  const GameState before = g();
  Click(kPledge, "Command4");

  // The extra third box, about the missing room, comes between the ore and the teleport.
  ASSERT_EQ(Boxes().size(), 4u);
  EXPECT_EQ(Boxes()[0].title, QString("What is this stuff?"));
  EXPECT_TRUE(Boxes()[1].text.startsWith("     \"It is called Vorn Ore,"));
  EXPECT_EQ(Boxes()[2].text,
            "     Your party already has six members, so there is no room in it for Magnus.  He "
            "will travel with you, but he will not fight at your side.");
  EXPECT_EQ(Boxes()[2].title, QString(""));
  EXPECT_TRUE(Boxes()[3].text.startsWith("     Zalbor whispers a few commands to Magnus."));
  EXPECT_EQ(Boxes()[3].title, QString(""));

  // No Magnus is not an ending: the program is not asked to end and no splash shows.
  EXPECT_EQ(services.terminator.calls, 0);
  EXPECT_EQ(g().PartySize, 6);
  for (int k = 1; k <= kPartySlots; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(g().Member(k).Name, before.Member(k).Name);
    EXPECT_EQ(g().Member(k).HP, before.Member(k).HP);
    EXPECT_EQ(g().Member(k).Weapon, before.Member(k).Weapon);
  }
  EXPECT_EQ(g().Member(1).MaxSpellPoints, 12);
  EXPECT_EQ(g().Member(5).MaxSpellPoints, 12);
  EXPECT_EQ(g().Member(6).MaxSpellPoints, 12);
  EXPECT_FALSE(Open(kPledge));
  EXPECT_FALSE(Open(screen::kRegskorn));
  EXPECT_EQ(g().TownNumber, 1);
  EXPECT_TRUE(Visible(screen::kMapScreen));
  EXPECT_EQ(g().MainQuestStage, 1);
}

// With the wizard's, the well's and Sardonis's quests all at 2, one Command2 from this place
// leaves the cave for the history, with the same four report boxes, and five clicks reach the
// pledge.
TEST_F(WizardHistoryTest, TheCavesDoorOpensOnTheStudyAfterTheOffice) {
  Warriors(3);
  g().WizardQuest = 2;
  g().WellQuest = 2;
  g().SardonisQuest = 2;
  g().CaveX = 1;
  g().CaveY = 7;
  g().CaveFacing = 4;
  ui::Screens().Show(screen::kCave);
  Pump();
  Clear();
  Click(screen::kCave, "Command2");
  EXPECT_FALSE(Open(screen::kCave));
  EXPECT_TRUE(Visible(kSpeaks));
  ASSERT_EQ(Boxes().size(), 4u);
  EXPECT_TRUE(Boxes()[2].text.contains("fireplace and 6 chairs."));
  for (int i = 0; i < 5; ++i) Click(kSpeaks, "Command1");
  EXPECT_TRUE(Visible(kPledge));
}

}  // namespace
}  // namespace qm

namespace qm {
namespace {

// Each page of the history, and the wizard's request, fits its label at
// both scales.
TEST_F(WizardHistoryTest, EveryPageFitsItsLabel) {
  // At both scales the screens are reset so the history loads again under the new scale.
  for (double scale : {1.0, 2.0}) {
    SCOPED_TRACE(scale);
    ui::Screens().Reset();
    ui::Screens().Window()->FixScale(scale);
    Warriors(1);
    ui::Screens().Show(kSpeaks);
    Pump();
    auto* page = ui::Screens().Find(kSpeaks)->Find<ui::Label>("Label1");
    ASSERT_NE(page, nullptr);
    // The streamed number names the page that failed, 0 being the page shown on load.
    EXPECT_TRUE(qmtest::TextFitsLabel(*page)) << 0;
    for (int n = 1; n <= 4; ++n) {
      Click(kSpeaks, "Command1");
      EXPECT_TRUE(qmtest::TextFitsLabel(*page)) << n;
    }
    // The fifth click leaves the history for the pledge, whose request is checked last.
    Click(kSpeaks, "Command1");
    auto* request = ui::Screens().Find(kPledge)->Find<ui::Label>("Label1");
    ASSERT_NE(request, nullptr);
    EXPECT_TRUE(qmtest::TextFitsLabel(*request));
  }
}

}  // namespace
}  // namespace qm

namespace qm {
namespace {

// The main window is shown so the key reaches a widget; Return then turns to page 1, as a Continue
// click does.
TEST_F(WizardHistoryTest, EnterTurnsThePage) {
  Warriors(2);
  qmtest::ShowMainWindow();
  ui::Screens().Show(kSpeaks);
  Pump();
  qmtest::Type(Qt::Key_Return);
  Pump();
  EXPECT_EQ(g().StoryEvent, 1);
  EXPECT_TRUE(Caption(kSpeaks, "Label1").startsWith("     On the coast,"));
}

}  // namespace
}  // namespace qm

namespace qm {
namespace {

// Each answer shows its whole caption inside its button, wrapped as needed.
TEST_F(WizardHistoryTest, EveryAnswerFitsItsButton) {
  // Party sizes 1 and 2, since the captions' wording, and so their length, changes with the size.
  for (int size : {1, 2}) {
    SCOPED_TRACE(size);
    ui::Screens().Reset();
    Warriors(size);
    ShowPledge();
    for (const char* name : {"Command1", "Command2", "Command3", "Command4"}) {
      QWidget* button = ui::Screens().Find(kPledge)->FindControl(name)->Widget();
      const QString caption = Caption(kPledge, name);
      const QFontMetrics metrics(button->font());
      // The room is the button's own rectangle less 3 pixels on each side and 1 at top and bottom:
      // a 200 by 33 button leaves 194 by 31.
      const QRect room = button->rect().adjusted(3, 1, -3, -1);
      const QRect needed = metrics.boundingRect(room, Qt::AlignCenter | Qt::TextWordWrap, caption);
      EXPECT_LE(needed.height(), room.height()) << name;
      EXPECT_LE(needed.width(), room.width()) << name;
      auto* shown = button->findChild<QLabel*>();
      ASSERT_NE(shown, nullptr) << name;
      // The caption is drawn by a label inside the button, set exactly to that room, and the
      // button's accessible name is the full caption.
      EXPECT_EQ(shown->text(), caption);
      EXPECT_EQ(shown->geometry(), room);
      EXPECT_EQ(button->accessibleName(), caption);
    }
  }
}

// The study's two screens as drawn: sizes, colours and every control's place
// and size of type.
TEST_F(WizardHistoryTest, BothScreensAsDesigned) {
  Warriors(3);
  ui::Screens().Show(kSpeaks);
  Pump();
  // The history is shown first and the pledge after it, so both screens are open to be measured
  // together.
  ShowPledge();
  const ui::Screen* speaks = ui::Screens().Find(kSpeaks);
  const ui::Screen* pledge = ui::Screens().Find(kPledge);
  ASSERT_NE(speaks, nullptr);
  ASSERT_NE(pledge, nullptr);
  // The pledge is 270 twips taller than the history: its Command4 ends at 5400 + 495 = 5895, 75
  // twips above the bottom.
  EXPECT_EQ(speaks->ClientSizeTw(), QSize(7035, 5700));
  EXPECT_EQ(speaks->BackColor(), ui::kGrey);
  EXPECT_EQ(pledge->ClientSizeTw(), QSize(7035, 5970));
  const struct {
    const QString& screen;
    const char* control;
    QRect twips;
    double points;  // 0: a picture
  } rows[] = {
      {kSpeaks, "Label1", {120, 120, 3855, 5415}, 9.75},
      {kSpeaks, "ZalborPicture", {4080, 240, 2760, 2745}, 0},
      {kSpeaks, "Command1", {4080, 4920, 2775, 615}, 13.5},
      {kPledge, "Label1", {120, 120, 3855, 3375}, 12},
      {kPledge, "ZalborPicture", {4080, 240, 2760, 2745}, 0},
      {kPledge, "Command1", {480, 3600, 6015, 495}, 8.25},
      {kPledge, "Command4", {480, 5400, 6015, 495}, 8.25},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.screen.toStdString() + "." + r.control);
    const ui::Control* c = ui::Screens().Find(r.screen)->FindControl(r.control);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->DesignRect(), r.twips);
    // Pictures, written as 0, have no font to check.
    if (r.points > 0) {
      EXPECT_EQ(c->FontSize(), r.points);
      // Bold is asked only of the history's label and button; the pledge's controls are checked
      // for font size alone.
      if (r.screen == kSpeaks) {
        EXPECT_TRUE(c->FontBold());
      }
    }
  }
}

}  // namespace
}  // namespace qm
