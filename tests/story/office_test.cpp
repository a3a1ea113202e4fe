// The War Blade office: the counter, Doomsblade's chain fought by clicks,
// the offer, the pact and the explosion.
#include "story/office.h"

#include <QFontMetrics>
#include <QPalette>

#include "app/game.h"
#include "combat/battle_screen.h"
#include "state/story_codes.h"
#include "story/office_rules.h"
#include "story/story_screens.h"
#include "story/story_texts.h"
#include "story_test_support.h"
#include "support/battle_harness.h"
#include "support/text_fit.h"
#include "ui/controls.h"
#include "ui/geometry.h"
#include "world/town_test_fixture.h"

namespace qm {
namespace {

// Every text below is compared whole with the screen or box it belongs to, so the five leading
// spaces and the double spaces after full stops must match exactly.
const QString kGreeting =
    "     Hello.  Welcome to the Main Office of the War Blade Weapon Shops.  How can I help you?";
// The counter's answer to the manager button while Reznick's deal is not 1; the counter test
// expects it to open no box and to leave the game state equal to before.
const QString kManagerAway =
    "I'm sorry.  The manager, Mr. WarBlade, isn't in his office right now.  You'll have to come "
    "back some other time.";
// Command2's caption when ReznickDeal is exactly 1; with 0 or 99 the counter shows kManagerCaption
// instead.
const QString kWarBladeCaption = "Ask to speak with Mr. WarBlade";
const QString kManagerCaption = "Ask to speak with the manager";
const QString kCustomerService[] = {
    "     Customer satisfaction is our number one priority.  If a War Blade Weapon breaks during "
    "battle, and the customer who bought it is severely injured or killed, he or she may return "
    "it for a full refund.",
    "     We have received few complaints about our customer service.  We have the best customer "
    "satisfaction rating of any weapon shop in most towns.",
    "     I'm sorry.  I wasn't listening.  What did you ask me about?",
    "     Mr. WarBlade, our manager, has specially trained employees who will deal with "
    "complaints about service.",
};
// The offer's three buttons in order: Command1 refuses, Command2 asks the price, Command3 turns
// the question back on her.
const QString kNever = "Never!  The Light Lancers fight only for good.";
const QString kHowMuch = "How much are you willing to pay?";
const QString kJoinUs = "Will YOU join US?";
// The answer to Command1; like kSmile it moves the story to code 25, the refusal that brings
// Reznick in.
const QString kFrown =
    "     A slight frown appears on her face.  \"I had feared this would be your answer.  Ah, "
    "well, "
    "I guess now it is time for you to die.\"  She raises her axe and makes another motion.  An "
    "elite group of Borcks comes from the back room and surrounds you.";
const QString kSmile =
    "     A smile appears on her face.  It seems as though she is pondering your offer.  \"You "
    "arrogant piece of Ettin fecies.  I am going to destroy you.\"  Doomsblade waves her axe "
    "high, and a unit of elite Borcks surrounds you.";
// The answer to Command2 alone; it moves the story to 666, from which Continue ends the game
// through the splash.
const QString kThousands =
    "     \"My master, the Defiler, will present you with thousands of gold pieces to reward you "
    "for your acceptance of his offer.  Come with me now, and your destiny shall be fulfilled.\"";
// The label after the code 22 fight, with Continue as the only button; the later scenes follow the
// same pattern, except that kScene24 comes with all three offer buttons.
const QString kScene22 =
    "     \"Zalbor is getting old, isn't he?  Out of all the Light Lancers I've ever encountered, "
    "you must be the weakest looking.\"  She lets out a bored sigh.  \"I was hoping you'd be a "
    "worthy challenge for me to battle, but I can see that you won't be worth the sweat.\"  With "
    "that, she waves her hand in an odd motion, and three Cloakers appear to battle you.";
const QString kScene23 =
    "     \"Perhaps I was too quick to judge,\" remarks Doomsblade.  \"One more test is in order, "
    "though.  Sir Sedrick, would you please deal with this rabble?\"  A cold, hollow voice "
    "answers from behind her, \"As you wish, M'lady.\"  A huge Death Knight appears to fulfill her "
    "command.";
const QString kScene24 =
    "     Doomsblade laughs horribly as you defeat Sir Sedrick.  \"I did misjudge you.  I've never "
    "seen anybody defeat Sedrick.  I would love to destroy you right now, but my master wishes me "
    "to ask you this question:  Will you join us?\"";
// Shown on the office loaded afresh after the code 26 fight, under the caption "The Clerk?", while
// the story code already reads 27.
const QString kScene26 =
    "     \"Cease this petty squabbling, my disciple, and enter the portal.\"  The \"clerk\" snaps "
    "his fingers and a portal, emanating the same sick green glow, opens behind Doomsblade.  She "
    "curses and enters the portal.  The remaining Borcks also retreat.  The ghastly apparition "
    "turns to face you.";
// This text and kDescription come as boxes rather than labels; Lines() joins each box's text and
// title with "|", which is how the chain test finds them.
const QString kReturnOfTheClerk =
    "After you defeat the Borcks, you look around in confusion.  At that time, the clerk returns "
    "and says, \"Through here, Madame Doomsblade.\"  He then exits through a side door.";
const QString kDescription =
    "Doomsblade is a tall woman, wielding an axe.  She is stunningly beautiful, but you suspect "
    "that the axe is not there just to compliment her outfit.  She has a triumphant look on her "
    "face.  You notice something in the shadows behind her.";
const QString kGoReznick =
    "     You defeat the Borcks, and notice that Reznick's men have defeated the other ones.  "
    "Reznick and Doomsblade continue to attack each other furiously.";
const QString kClerkPartTwo =
    "     A burst of light sends Reznick flying across the room.  The squinty-eyed clerk floats "
    "into the room.  His eyes are rolled back into his head, and a disgusting green glow emanates "
    "from him.  He glides into the room and speaks in a voice that is not his own.";
// The second box after the explosion's Continue, shown right after Reznick's thanks.
const QString kAsYouWish =
    "     \"As you wish,\" Reznick says with a nod and a bow.  \"Why did that clerk explode?\" you "
    "ask Reznick.  \"That was no clerk.  That was Samuel Warblade,\" states Reznick.  \"His body "
    "must have been posessed by Slynndar the Defiler.\"  He and his men leave the shop.  You hear "
    "a voice that says, \"Quickly, my Lancers, return to me.\"  It is time to report back to "
    "Zalbor.";

// Builds Reznick's thanks box from the member who speaks and the pronouns for the party size. For
// example, a party of 1 gives ("me", "I") and any larger party gives ("us", "We"), as the cases of
// the thanks test show.
QString Thanks(const QString& name, const QString& me, const QString& i) {
  return "     You turn around to find Reznick dusting himself off.  " + name +
         " exclaims, \"You used " + me +
         "!\"  \"Yes, of course I did.  Now I owe you a favor.  What is it that you want?\"  The "
         "rage and anguish seem to have left him.  As he stands before you, cold grey eyes staring "
         "expectantly, you notice many cuts and wounds on him.  \"" +
         i + " want nothing of you now, but your favor may be required in the future.\"";
}

class OfficeTest : public TownTest {
 protected:
  // Each test starts in a registered town with a fixed clock, a party of four strong warriors and
  // SardonisQuest at kSardonisMet. The whole chain later moves SardonisQuest to 2.
  void SetUp() override {
    TownTest::SetUp();
    RegisterShellScreens();
    RegisterOfficeScreens();
    // Customer service seeds its roll from the clock halved, so a fixed time keeps every seed
    // predictable; the tests that check seeds set their own time.
    services.clock.now = 36000.0f;
    StrongParty(4);
    Game().SardonisQuest = kSardonisMet;
  }
  // Warriors who win every fight of the chain.
  void StrongParty(int size) {
    // All six slots are written so that no stale member survives from an earlier case. Slots past
    // size get zero strength, zero HP and no weapon, while race, class, dexterity and armor stay
    // the same for everyone.
    Game().PartySize = size;
    for (int k = 1; k <= 6; ++k) {
      PartyMember& m = Game().Member(k);
      m.Race = 7;
      m.Class = 10;
      m.Strength = k <= size ? 60 : 0;
      m.Dexterity = 18;
      m.MaxHP = k <= size ? 900 : 0;
      m.HP = m.MaxHP;
      m.Weapon = k <= size ? 30 : 0;
      m.Armor = 3;
    }
  }
  // Median's weapon-shop button, Yes: the office at its counter.
  void EnterOffice() {
    // Town 3 is entered and Yes is queued for the question asked on the weapon button. The boxes
    // are then cleared, so that later checks see only the boxes the office itself opens.
    Enter(3);
    services.dialogs.QueueYes();
    Click("GenericTown", "WEAPON");
    Pump();
    ASSERT_TRUE(Visible("Office"));
    services.dialogs.Clear();
  }
  QString OfficeCaption() const { return ui::Screens().Find("Office")->Caption(); }
  QString Label() const { return Caption("Office", "Label1"); }
  // Each box as "text|title", in the order the boxes were shown.
  QStringList Lines() const { return qmtest::BoxLines(services); }
  // Wins the fight on screen and takes the reward screen's Continue.
  void WinAndContinue() {
    // Plays the battle on screen to its end, expects the reward screen, and closes that screen
    // with its Command1 before the next step of the chain.
    ASSERT_TRUE(Visible("BattleScreen"));
    qmtest::PlayToEnd();
    Pump();
    ASSERT_TRUE(Visible("RewardScreen"));
    Click("RewardScreen", "Command1");
    Pump();
    EXPECT_FALSE(Open("RewardScreen"));
  }
  void ExpectOfferScene() {
    // The window caption is spelled "Doomsblade", while the Clerk picture's caption is
    // "DoomsBlade"; both spellings are checked exactly as written.
    EXPECT_EQ(OfficeCaption(), "Doomsblade");
    EXPECT_EQ(Caption("Office", "Command1"), kNever);
    EXPECT_EQ(Caption("Office", "Command2"), kHowMuch);
    EXPECT_EQ(Caption("Office", "Command3"), kJoinUs);
    EXPECT_TRUE(IsShown("Office", "Command1"));
    EXPECT_TRUE(IsShown("Office", "Command2"));
    EXPECT_EQ(Label(), kScene24);
    EXPECT_EQ(Caption("Office", "Clerk"), "DoomsBlade");
  }
  // The office's third button alone, reading "Continue", over text.
  void ExpectOnlyContinue(const QString& caption, const QString& text) {
    // Only Command3 remains shown, renamed "Continue"; Command1 and Command2 are hidden, and the
    // Clerk picture still shows Doomsblade.
    EXPECT_TRUE(Visible("Office"));
    EXPECT_EQ(OfficeCaption(), caption);
    EXPECT_FALSE(IsShown("Office", "Command1"));
    EXPECT_FALSE(IsShown("Office", "Command2"));
    EXPECT_EQ(Caption("Office", "Command3"), "Continue");
    EXPECT_TRUE(IsShown("Office", "Label1"));
    EXPECT_EQ(Label(), text);
    EXPECT_EQ(Caption("Office", "Clerk"), "DoomsBlade");
  }
};

// ---------------------------------------------------------------- the screens

struct DesignRow {
  // A control's expected place and size in twips, and its font size in points.
  const char* control;
  QRect twips;
  double points;
};

void ExpectDesign(const char* screen, std::initializer_list<DesignRow> rows) {
  for (const DesignRow& r : rows) {
    // With points required to be above zero, every row also checks the control's font, not just
    // its place.
    ASSERT_GT(r.points, 0) << r.control;  // every row's font is checked
    qmtest::ExpectControlLooks({screen, r.control, r.twips, r.points, nullptr});
  }
  // On both screens Label1 must draw white, word-wrapped text over the form's own back colour,
  // with no fill of its own.
  auto* label = dynamic_cast<ui::Label*>(ControlOf(screen, "Label1"));
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(Qt::white));
  EXPECT_FALSE(label->autoFillBackground());  // transparent
  EXPECT_TRUE(label->wordWrap());
}

TEST_F(OfficeTest, TheOfficeAndTheExplosionAsDesigned) {
  EnterOffice();
  const ui::Screen* office = ui::Screens().Find("Office");
  // Sizes are compared in twips, and the back colour is compared as the raw value the screen
  // reports.
  EXPECT_EQ(office->ClientSizeTw(), QSize(7110, 5520));
  EXPECT_EQ(office->BackColor(), 0x00000080u);
  ExpectDesign("Office", {{"Label1", {120, 120, 3975, 5295}, 12},
                          {"Clerk", {4200, 120, 2760, 2745}, 8.25},
                          {"Command1", {120, 3120, 6855, 615}, 13.5},
                          {"Command2", {600, 3960, 5895, 615}, 13.5},
                          {"Command3", {1080, 4800, 4935, 615}, 13.5}});

  // The explosion screen is shown directly, without playing the chain, so that only its layout is
  // checked here.
  ui::Screens().Show("Explode");
  Pump();
  const ui::Screen* explode = ui::Screens().Find("Explode");
  EXPECT_EQ(explode->Caption(), "Ka-BOOM!");
  EXPECT_EQ(explode->ClientSizeTw(), QSize(8175, 6435));
  EXPECT_EQ(explode->BackColor(), 0x00808080u);
  ExpectDesign("Explode", {{"Image1", {120, 120, 7920, 4170}, 8.25},
                           {"Label1", {240, 4320, 7815, 1575}, 9.75},
                           {"Command1", {2520, 5880, 3015, 495}, 13.5}});
  EXPECT_EQ(Caption("Explode", "Command1"), "Continue");
}

// ---------------------------------------------------------------- the counter

TEST_F(OfficeTest, TheCounterAndItsManagerButtonByReznicksDeal) {
  struct Case {
    double deal;
    QString caption;
  };
  // Deal values other than 1, here 0 and 99, leave the manager button in its plain form; the
  // screens are reset each round so that each entry starts at the counter.
  for (const Case& c : {Case{0, kManagerCaption}, Case{99, kManagerCaption}}) {
    SCOPED_TRACE(c.deal);
    ui::Screens().Reset();
    Game().ReznickDeal = c.deal;
    EnterOffice();
    EXPECT_EQ(OfficeCaption(), "The Main Office of the War Blade Weapon Shops");
    EXPECT_EQ(Label(), kGreeting);
    EXPECT_EQ(Caption("Office", "Clerk"), "Clerk");
    EXPECT_EQ(Caption("Office", "Command1"), "Ask about customer service");
    EXPECT_EQ(Caption("Office", "Command2"), c.caption);
    EXPECT_EQ(Caption("Office", "Command3"), "Exit the Office");
    const GameState before = Game();
    Click("Office", "Command2");
    EXPECT_EQ(Label(), kManagerAway);
    EXPECT_TRUE(services.dialogs.Boxes().empty());
    EXPECT_TRUE(Visible("Office"));
    EXPECT_TRUE(Game() == before);
  }

  ui::Screens().Reset();
  Game().ReznickDeal = 1;
  EnterOffice();
  EXPECT_EQ(Caption("Office", "Command2"), kWarBladeCaption);
  // Records, at the moment each box is shown, whether the office is still open. All three must see
  // it closed, so the office goes away before its story boxes appear and the Borck fight (code 22)
  // starts after them.
  QStringList officeDuringBoxes;
  services.dialogs.onRecord = [&](const qmtest::BoxRecord&) {
    officeDuringBoxes << (Open("Office") ? "open" : "closed");
  };
  Click("Office", "Command2");
  services.dialogs.onRecord = nullptr;
  EXPECT_EQ(Lines(),
            QStringList({"Following Reznick's advice, you ask to speak to Samuel WarBlade.|",
                         "\"I will go tell Mr. WarBlade that you are here to see him,\" says the "
                         "squinty-eyed little clerk.  The clerk then disappears into the back "
                         "room.|That was easy",
                         "You hear a strange sound, like steel clanking together, coming from the "
                         "back room.|What's that noise?"}));
  EXPECT_EQ(officeDuringBoxes, QStringList({"closed", "closed", "closed"}));
  EXPECT_EQ(Game().StoryEvent, 22);
  EXPECT_EQ(Game().MonsterGroupName, "Borck Warrior");
  EXPECT_TRUE(Visible("BattleScreen"));
}

TEST_F(OfficeTest, CustomerServiceRollsFromTheClockHalved) {
  EnterOffice();
  for (int r = 1; r <= 4; ++r) {
    SCOPED_TRACE(r);
    // Each round sets the clock to 1000r+1, and the seed is expected to be half of it. For
    // example, r = 2 gives a clock of 2001 and a seed of 1000.5.
    services.clock.now = 1000.0f * r + 1;
    services.random.QueueRoll(r, 4);
    Click("Office", "Command1");
    EXPECT_EQ(Label(), kCustomerService[r - 1]);
    ASSERT_FALSE(services.random.Seeds().empty());
    EXPECT_FLOAT_EQ(services.random.Seeds().back(), (1000.0f * r + 1) / 2);
  }
  // The same answer twice in a row.
  services.random.QueueRoll(4, 4);
  // Another click draws a new seed even though the answer repeats, which makes five seeds for five
  // clicks.
  Click("Office", "Command1");
  EXPECT_EQ(Label(), kCustomerService[3]);
  EXPECT_EQ(services.random.Seeds().size(), 5u);
  EXPECT_TRUE(services.dialogs.Boxes().empty());
}

TEST_F(OfficeTest, ExitTheOfficeGoesBackToMedianAndChangesNothingElse) {
  EnterOffice();
  // With a chain code set, Command3 still leaves the office, because the click is decided by the
  // button's caption, "Exit the Office", and not by the story code.
  Game().StoryEvent = 24;  // the caption decides, not the code
  const GameState before = Game();
  Click("Office", "Command3");
  Pump();
  EXPECT_FALSE(Open("Office"));
  EXPECT_TRUE(Visible("GenericTown"));
  EXPECT_EQ(ui::Screens().Active(), "GenericTown");
  // Leaving changes no game state and opens no box.
  EXPECT_TRUE(Game() == before);
  EXPECT_TRUE(services.dialogs.Boxes().empty());
  // In and out again, as often as the party likes.
  EnterOffice();
  // After a second entry the exit works again, so nothing on the way out blocks a later visit.
  Click("Office", "Command3");
  EXPECT_TRUE(Visible("GenericTown"));
}

TEST_F(OfficeTest, TheKeyboardWorksTheCounterAndTheChain) {
  // The main window must be shown for typed keys to reach the focused button.
  qmtest::ShowMainWindow();
  EnterOffice();
  services.random.QueueRoll(3, 4);
  qmtest::Type(Qt::Key_Return);  // the first button has the focus
  Pump();
  EXPECT_EQ(Label(), kCustomerService[2]);

  ui::Screens().Reset();
  Game().StoryEvent = 22;
  // ReturnToOffice(22) is run as a handler, as the game would run it, to bring back the
  // Continue-only scene without playing the first fight.
  ui::RunHandler([] { ReturnToOffice(22); });
  Pump();
  qmtest::Type(Qt::Key_Return);  // "Continue", the only button
  Pump();
  EXPECT_EQ(Game().StoryEvent, 23);
  EXPECT_TRUE(Visible("BattleScreen"));
}

// ---------------------------------------------------------------- the fights

TEST_F(OfficeTest, TheFourFightsByPartySize) {
  // A fight's monster count is either the party size plus extra (when extra is above zero) or the
  // fixed count. HP and spell points are per monster and are multiplied by that count.
  struct Row {
    double code;
    const char* group;
    double extra;  // over the party size, or
    double count;  // a fixed count
    double hpEach;
    double spellEach;
    double spellType;
    double strength;
    double defense;
    const char* picture;
  };
  // Worked numbers: code 26 with a party of 3 gives 3+2 = 5 elite Borcks with 5×17 = 85 HP; code
  // 23 always gives 3 Cloakers with 36 HP and 9 spell points, whatever the party size.
  const Row rows[] = {
      {22, "Borck Warrior", 1, 0, 14, 0, 0, 11, 5, "Borck"},
      {23, "Minor Cloaker", 0, 3, 12, 3, 1, 4, 8, "Cloaker"},
      {24, "~Sir Sedrick", 0, 1, 46, 7, 2, 17, 10, "DeathKnight"},
      {26, "Elite Borck", 2, 0, 17, 0, 0, 12, 5, "Borck"},
  };
  // Every party size from 1 to 6 meets every fight. Before each start the story code is reset to
  // 0, so the code the test reads afterward can only have been set by StartBattle.
  for (int n = 1; n <= 6; ++n) {
    for (const Row& r : rows) {
      SCOPED_TRACE(QString("%1 with %2").arg(r.code).arg(n).toStdString());
      ui::Screens().Reset();
      StrongParty(n);
      Game().StoryEvent = 0;
      const auto start = OfficeFightStart(Game(), r.code);
      ASSERT_TRUE(start.has_value());
      ui::RunHandler([&] { StartBattle(*start); });
      Pump();
      const double count = r.extra > 0 ? n + r.extra : r.count;
      const GameState& g = Game();
      EXPECT_EQ(g.BattleKind, 2);
      EXPECT_EQ(g.StoryEvent, r.code);
      EXPECT_EQ(g.CurrentMember, 1);
      EXPECT_EQ(g.MonsterGroupName, r.group);
      EXPECT_EQ(g.MonsterCount, count);
      EXPECT_EQ(g.MonsterMaxHP, count * r.hpEach);
      EXPECT_EQ(g.MonsterGroupHP, count * r.hpEach);
      EXPECT_EQ(g.MonsterSpellPoints, count * r.spellEach);
      EXPECT_EQ(g.MonsterSpellType, r.spellType);
      EXPECT_EQ(g.MonsterStrength, r.strength);
      EXPECT_EQ(g.MonsterDefense, r.defense);
      EXPECT_TRUE(Visible("BattleScreen"));
      EXPECT_EQ(Caption("BattleScreen", "MonPic"), r.picture);
    }
  }
  // The last fight started was the elite Borcks, which have no spell points; codes 25 and 0 have
  // no fight to start.
  EXPECT_EQ(Game().MonsterSpellPoints, 0);
  EXPECT_FALSE(OfficeFightStart(Game(), 25).has_value());
  EXPECT_FALSE(OfficeFightStart(Game(), 0).has_value());
}

// ---------------------------------------------------------------- the offer

TEST_F(OfficeTest, TheOfferByItsThreeAnswers) {
  struct Case {
    const char* button;
    QString text;
    double code;
  };
  const Case cases[] = {
      {"Command1", kFrown, 25}, {"Command3", kSmile, 25}, {"Command2", kThousands, 666}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    ui::Screens().Reset();
    Game().StoryEvent = 24;
    ui::RunHandler([] { ReturnToOffice(24); });
    Pump();
    ExpectOfferScene();
    // Answering the offer must draw no random seed; only the counter's customer-service button
    // rolls.
    const size_t seeds = services.random.Seeds().size();
    Click("Office", c.button);
    EXPECT_EQ(Game().StoryEvent, c.code);
    ExpectOnlyContinue("Doomsblade", c.text);
    EXPECT_EQ(services.random.Seeds().size(), seeds);  // no customer service here
    EXPECT_TRUE(services.dialogs.Boxes().empty());
  }
}

// ---------------------------------------------------------------- the pact

TEST_F(OfficeTest, ThePactEndsTheGameThroughTheSplash) {
  // Command2 leads to code 666, and its Continue then shows two boxes and the splash screen. The
  // game ends through the terminator after 2000 ms of timer time, with GameOver still 0, and the
  // terminator is called only once even when more time passes.
  StrongParty(5);
  Game().StoryEvent = 24;
  ui::RunHandler([] { ReturnToOffice(24); });
  Pump();
  Click("Office", "Command2");
  Click("Office", "Command3");
  Pump();
  EXPECT_FALSE(Open("Office"));
  const auto& boxes = services.dialogs.Boxes();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_TRUE(boxes[0].text.startsWith(
      "     Doomsblade and her minions bring you to the secret temple of Slynndar the Defiler."));
  EXPECT_EQ(boxes[0].title, ui::Title("Evil 5, Light Lancers 0"));
  EXPECT_TRUE(boxes[1].text.startsWith(
      "     You and your vast Borck armies are some of the first troops sent by Slynndar to begin "
      "the takeover of Dramere."));
  EXPECT_EQ(boxes[1].title, ui::Title("Evil Rules Supreme"));
  EXPECT_TRUE(Visible("REGSKORN"));
  EXPECT_EQ(Game().GameOver, 0);
  services.timers.Advance(2000);
  EXPECT_EQ(services.terminator.calls, 1);
  services.timers.Advance(5000);
  EXPECT_EQ(services.terminator.calls, 1);
}

// ---------------------------------------------------------------- the whole chain

TEST_F(OfficeTest, TheChainByClicksFromTheCounterToMedian) {
  // Rolls beyond the queued ones come from a generator seeded with 11, so every fight of the chain
  // plays out the same way on every run.
  services.random.ThenSeeded(11);
  Game().ReznickDeal = 1;
  StrongParty(3);
  EnterOffice();
  Click("Office", "Command2");
  ASSERT_EQ(Game().StoryEvent, 22);

  // 22: the Borck warriors, then Doomsblade and her Cloakers.
  services.dialogs.Clear();
  // During the "Return of the Clerk" and "A Description of Doomsblade" boxes, the office must be
  // visible with its label hidden, so that no old text shows behind the boxes.
  QStringList labelDuringBoxes;
  services.dialogs.onRecord = [&](const qmtest::BoxRecord& box) {
    if (box.title == ui::Title("Return of the Clerk") ||
        box.title == ui::Title("A Description of Doomsblade")) {
      labelDuringBoxes << (Visible("Office") ? "office" : "-")
                       << (IsShown("Office", "Label1") ? "label" : "-");
    }
  };
  WinAndContinue();
  services.dialogs.onRecord = nullptr;
  EXPECT_EQ(labelDuringBoxes, QStringList({"office", "-", "office", "-"}));
  QStringList lines = Lines();
  EXPECT_TRUE(lines.contains(kReturnOfTheClerk + "|Return of the Clerk"));
  EXPECT_TRUE(lines.contains(kDescription + "|A Description of Doomsblade"));
  ExpectOnlyContinue("Doomsblade", kScene22);

  // 23: the Cloakers; a second click while the fight starts does nothing.
  Click("Office", "Command3");
  // Continue starts the code 23 fight at once. The office stays open but hidden, and a further
  // click on its hidden Continue must neither change the code nor restart the fight: 3 Cloakers ×
  // 12 = 36 HP.
  EXPECT_EQ(Game().StoryEvent, 23);
  EXPECT_EQ(Game().MonsterGroupName, "Minor Cloaker");
  EXPECT_TRUE(Open("Office"));
  EXPECT_FALSE(Visible("Office"));
  ControlOf("Office", "Command3")->Click();
  EXPECT_EQ(Game().StoryEvent, 23);
  EXPECT_EQ(Game().MonsterGroupHP, 36);
  WinAndContinue();
  ExpectOnlyContinue("Doomsblade", kScene23);

  // 24: Sir Sedrick, then the offer, refused.
  Click("Office", "Command3");
  // After Sir Sedrick, the offer scene must come back with all three buttons.
  EXPECT_EQ(Game().MonsterGroupName, "~Sir Sedrick");
  WinAndContinue();
  ExpectOfferScene();
  Click("Office", "Command1");
  ASSERT_EQ(Game().StoryEvent, 25);

  // 25: Reznick's men, then the elite Borcks.
  services.dialogs.Clear();
  // Refusing leads into six OK-only boxes with the office closed. The last box starts the fight of
  // 3+2 = 5 elite Borcks at code 26.
  Click("Office", "Command3");
  EXPECT_FALSE(Open("Office"));
  const auto& boxes = services.dialogs.Boxes();
  ASSERT_EQ(boxes.size(), 6u);
  const struct {
    const char* start;
    ui::Title title;
  } refusal[] = {
      {"     You kind of people are pathetic.  I'm glad I have the chance to...", ui::kEmptyTitle},
      {"     Her words are cut off as a red arrow whizzes past you and pins her axe to the wall.",
       QString("Rez!")},
      {"     \"YOU!\" Doomsblade screeches a Reznick.",
       QString("You and what army?  Oh, THAT army!")},
      {"     Reznick's face drops its cynical smile and an anguished expression appears on his "
       "face.",
       ui::kEmptyTitle},
      {"     With one last mighty pull, Doomsblade rips her axe from the wall.", ui::kEmptyTitle},
      {"     Reznick's earth shattering roar fills the room as he charges Doomsblade with his "
       "shortsword in hand.",
       QString("Here we go!")},
  };
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(boxes[i].text.startsWith(refusal[i].start));
    EXPECT_EQ(boxes[i].title, refusal[i].title);
    EXPECT_EQ(boxes[i].buttons, ui::Buttons::Ok);
  }
  EXPECT_TRUE(boxes[5].text.endsWith("One unit of Borcks attacks you."));
  EXPECT_EQ(Game().StoryEvent, 26);
  EXPECT_EQ(Game().MonsterCount, 5);

  // 26: the clerk's apparition on an office loaded afresh.
  services.dialogs.Clear();
  // Both boxes after the code 26 fight must see code 27 already set, with the reward screen gone
  // and the office closed. Only after these boxes is the office loaded afresh for kScene26.
  QStringList eventDuringBoxes;
  services.dialogs.onRecord = [&](const qmtest::BoxRecord& box) {
    if (box.title == ui::Title("Go Reznick!") ||
        box.title == ui::Title("Return of the Clerk - Part II.")) {
      eventDuringBoxes << QString::number(Game().StoryEvent)
                       << (Visible("RewardScreen") ? "reward" : "-")
                       << (Open("Office") ? "office" : "-");
    }
  };
  WinAndContinue();
  services.dialogs.onRecord = nullptr;
  EXPECT_EQ(eventDuringBoxes, QStringList({"27", "-", "-", "27", "-", "-"}));
  lines = Lines();
  EXPECT_TRUE(lines.contains(kGoReznick + "|Go Reznick!"));
  EXPECT_TRUE(lines.contains(kClerkPartTwo + "|Return of the Clerk - Part II."));
  ExpectOnlyContinue("The Clerk?", kScene26);
  EXPECT_EQ(Game().StoryEvent, 27);

  // 27: the explosion.
  Click("Office", "Command3");
  // Continue at code 27 sets code 28, closes the office and shows the explosion, with its image
  // and farewell text.
  Pump();
  EXPECT_EQ(Game().StoryEvent, 28);
  EXPECT_FALSE(Open("Office"));
  ASSERT_TRUE(Visible("Explode"));
  EXPECT_EQ(ui::Screens().Find("Explode")->Caption(), "Ka-BOOM!");
  EXPECT_EQ(Caption("Explode", "Image1"), "Explode_Image1");
  EXPECT_TRUE(
      Caption("Explode", "Label1")
          .startsWith("     \"You fools!  It is much too late to stop me and my brethren."));
  EXPECT_TRUE(Caption("Explode", "Label1").endsWith("Slynndar the Defiler has left."));
  auto* farewell = dynamic_cast<ui::Label*>(ControlOf("Explode", "Label1"));
  EXPECT_TRUE(qmtest::TextFitsLabel(*farewell));
  // The farewell must also fit at double scale; the scale is put back to 1 so that nothing after
  // this runs scaled.
  ui::Screens().SetScaleFactor(2.0);
  EXPECT_TRUE(qmtest::TextFitsLabel(*farewell));
  ui::Screens().SetScaleFactor(1.0);

  services.dialogs.Clear();
  // Drawing member 2 of 3 makes Bo the speaker, and a party of three takes "us" and "We".
  // Afterward the story code is 0, SardonisQuest is 2 and the town is active.
  services.random.QueueRoll(2, 3);
  Click("Explode", "Command1");
  Pump();
  EXPECT_EQ(Texts(), QStringList({Thanks("Bo", "us", "We"), kAsYouWish}));
  EXPECT_EQ(Game().StoryEvent, 0);
  EXPECT_EQ(Game().SardonisQuest, 2);
  EXPECT_FALSE(Open("Explode"));
  ASSERT_TRUE(Visible("GenericTown"));
  EXPECT_EQ(ui::Screens().Active(), "GenericTown");

  // The office is closed to the party for good.
  services.dialogs.Clear();
  // From now on the weapon button shows only a refusal message and no longer opens the office.
  Click("GenericTown", "WEAPON");
  EXPECT_EQ(Texts(), QStringList({"You decide that it is not a good idea to go back in there."}));
  EXPECT_FALSE(Open("Office"));
}

// ---------------------------------------------------------------- the explosion's words

TEST_F(OfficeTest, ReznicksThanksByPartySizeAndSpeaker) {
  // drawn is the member the roll picks and drawnStands says whether that member has HP. When the
  // drawn member has fallen, the speaker is the name already stored in RandomMemberName, or the
  // first member when that name is empty.
  struct Case {
    int size;
    QString earlierName;
    int drawn;
    bool drawnStands;
    QString speaker;
    QString me, i;
  };
  const Case cases[] = {
      {1, "", 1, true, "Ann", "me", "I"},
      {2, "", 2, true, "Bo", "us", "We"},
      {3, "", 2, true, "Bo", "us", "We"},
      {3, "Cy", 2, false, "Cy", "us", "We"},  // a fallen member keeps the earlier name
      {3, "", 2, false, "Ann", "us", "We"},   // nobody named yet: the first member
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.speaker.toStdString() + " " + std::to_string(c.size));
    ui::Screens().Reset();
    Enter(3);
    StrongParty(c.size);
    Game().Member(c.drawn).HP = c.drawnStands ? 10 : 0;
    Game().RandomMemberName = c.earlierName;
    Game().StoryEvent = 28;
    ui::Screens().Hide("GenericTown");
    ui::Screens().Show("Explode");
    Pump();
    services.dialogs.Clear();
    // Here the seed is expected to be the clock value itself, 5000.5, not half of it as at the
    // counter.
    services.clock.now = 5000.5f;
    services.random.QueueRoll(c.drawn, c.size);
    // The explosion goes before Reznick speaks; Median comes after him.
    QStringList shownAtBoxes;
    // Both boxes must appear while neither the explosion nor the town is visible: the explosion
    // closes before Reznick speaks, and Median is shown only after the second box.
    services.dialogs.onRecord = [&](const qmtest::BoxRecord&) {
      shownAtBoxes << QString("%1 %2").arg(Visible("Explode")).arg(Visible("GenericTown"));
    };
    Click("Explode", "Command1");
    services.dialogs.onRecord = nullptr;
    EXPECT_EQ(shownAtBoxes, QStringList({"0 0", "0 0"}));
    EXPECT_FALSE(Open("Explode"));
    ASSERT_EQ(services.dialogs.Boxes().size(), 2u);
    EXPECT_EQ(services.dialogs.Boxes()[0].text, Thanks(c.speaker, c.me, c.i));
    EXPECT_EQ(services.dialogs.Boxes()[0].title, ui::kEmptyTitle);
    EXPECT_EQ(services.dialogs.Boxes()[1].title, ui::kEmptyTitle);
    EXPECT_FLOAT_EQ(services.random.Seeds().back(), 5000.5f);
    EXPECT_TRUE(Visible("GenericTown"));
  }
}

}  // namespace
}  // namespace qm

namespace qm {
namespace {

// Height in pixels at scale 1 of text word-wrapped in width twips.
int TextHeight(const QString& text, double points, int widthTw) {
  // Twips are turned into pixels at 15 per pixel. The tall bounding box leaves the text height
  // free, so only the wrap width limits the text.
  const QFontMetrics fm(ui::GameFont(points, 1.0));
  return fm.boundingRect(QRect(0, 0, widthTw / 15, 100000), Qt::TextWordWrap, text).height();
}

TEST(OfficeTexts, FitAboveTheButtonsShownWithThem) {
  // The counter's answers above "Ask about customer service" (3120 twips
  // down, the label starting at 120).
  for (const QString& text : kCustomerService) EXPECT_LE(TextHeight(text, 12, 3975), 3000 / 15);
  // 3000 twips is the room between the label's top (120) and Command1's top (3120), so each
  // counter text must end above the first button.
  EXPECT_LE(TextHeight(kManagerAway, 12, 3975), 3000 / 15);
  EXPECT_LE(TextHeight(kScene24, 12, 3975), 3000 / 15);
  // The scenes with "Continue" alone, above it (4800 twips down).
  for (const QString& text : {kScene22, kScene23, kScene26, kFrown, kSmile, kThousands}) {
    // 4680 twips is the room from the label's top (120) down to Continue's top (4800).
    EXPECT_LE(TextHeight(text, 12, 3975), 4680 / 15) << text.left(30).toStdString();
  }
  // The farewell over the explosion, inside its label.
  EXPECT_LE(TextHeight(story_text::kExplodeFarewell, 9.75, 7815), 1575 / 15);
}

}  // namespace
}  // namespace qm
