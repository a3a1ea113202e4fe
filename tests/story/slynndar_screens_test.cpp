// Slynndar's castle rising, Kintukki's Continue, the last choice before
// Slynndar and the good ending, played by clicks.
#include <gtest/gtest.h>

#include <QLabel>
#include <QObject>
#include <QRegularExpression>

#include "state/item_codes.h"
#include "state/screen_names.h"
#include "story_test_support.h"
#include "support/battle_harness.h"
#include "ui/pointer.h"

namespace {

using namespace qm;
using namespace qmtest;

// Only a Vorn weapon harms Slynndar.
const MemberRow kArdoWithVornMace = {7, 0, 10, "Ardo", 15, 12, 20, 20, 3, kVornMace};

// Fixture for the Slynndar screens. It sets a three-member party, puts the quest at stage 5 and
// adds a watcher that records game state at the moment the battle and map screens are shown.
class SlynndarTest : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    // Ardo is first; the boxes in these tests name him as the one who speaks and who smashes the
    // stone.
    SetParty(g(), {kArdoWithVornMace,
                   {7, 0, 10, "Bo", 15, 12, 20, 20, 3, 4},
                   {7, 0, 10, "Magnus", 15, 12, 20, 20, 3, 4}});
    g().MainQuestStage = 5;
    // Whether Slynn is still open when the battle screen comes up.
    QObject::connect(&ui::Screens(), &ui::ScreenManager::Shown, &context_,
                     [this](const QString& name) {
                       // Read at the moment the battle screen is shown, so a later close of Slynn
                       // cannot hide that it was still open then.
                       if (name == screen::kBattleScreen) {
                         slynnOpenAtBattle_ = ui::Screens().IsOpen(screen::kSlynn);
                       }
                       // The flight flag is copied when the map is shown, so a test sees its value
                       // at that moment and not after the flight has run on.
                       if (name == screen::kMapScreen) flightAtMap_ = g().ChickenFlight;
                     });
  }
  // Whether each box found the screen visible.
  QStringList* WatchVisible(const char* name) {
    // Replaces the dialog service's whileOpen hook. Every box opened from now on appends shown or
    // hidden to seen_, and this call does not clear the list.
    services.dialogs.whileOpen = [this, name](const BoxRecord&) {
      seen_ << (ui::Screens().IsVisible(name) ? "shown" : "hidden");
    };
    // The caller reads the same list the hook fills, after its clicks.
    return &seen_;
  }
  // Checks that a click on Slynn led straight into the Slynndar fight: the battle screen is up,
  // and Slynn is closed now and was already closed when the battle appeared. The monster must
  // carry Slynndar's figures. The code is the StoryEvent the choice leaves: 667 after Attack and
  // 666 after Smash in the tests below.
  void ExpectSlynndarsFight(double code) {
    EXPECT_TRUE(ui::Screens().IsVisible(screen::kBattleScreen));
    EXPECT_FALSE(ui::Screens().IsOpen(screen::kSlynn));
    EXPECT_FALSE(slynnOpenAtBattle_);
    EXPECT_EQ(g().BattleKind, 2);
    EXPECT_EQ(g().StoryEvent, code);
    // AttackOrSmashFightsTheSameSlynndar sets CurrentMember to 3 before the click, so a 1 here
    // shows the fight set it.
    EXPECT_EQ(g().CurrentMember, 1);
    EXPECT_EQ(g().MonsterGroupName, "~Slynndar");
    EXPECT_EQ(g().MonsterCount, 1);
    EXPECT_EQ(g().MonsterMaxHP, 200);
    EXPECT_EQ(g().MonsterSpellType, 1);
    EXPECT_EQ(g().MonsterSpellPoints, 50);
    EXPECT_EQ(g().MonsterStrength, 18);
    EXPECT_EQ(g().MonsterDefense, 18);
    EXPECT_EQ(Caption(screen::kBattleScreen, "MonPic"), "Slynndar");
  }
  // Wins the fight under way with one blow of a Vorn weapon.
  void WinTheFight() { WinWithOneBlow(services); }
  // Context object for the Shown connection; Qt drops the connection when this object is destroyed
  // with the fixture.
  QObject context_;
  // Starts true, so a battle screen that never shows leaves it true and ExpectSlynndarsFight
  // fails.
  bool slynnOpenAtBattle_ = true;
  // -1 tells a map that never showed apart from one shown with the flag at 0.
  double flightAtMap_ = -1;
  QStringList seen_;
};

// ---------------------------------------------------------------- Raise

TEST_F(SlynndarTest, TheCastleRisesFrameByFrameAndContinueComesOnTheTwelfthTick) {
  OpenStoryScreen(screen::kRaise);
  EXPECT_EQ(ui::Screens().Find(screen::kRaise)->Caption(), "Evil at its Ugliest");
  EXPECT_EQ(Caption(screen::kRaise, "Pix"), "Raise_Castle0");
  EXPECT_FALSE(IsShown(screen::kRaise, "Command1"));
  EXPECT_EQ(ui::CurrentPointer(), ui::Pointer::Hourglass);
  EXPECT_EQ(SoundFiles(services), QStringList({"RAISE.WAV"}));
  QStringList frames;
  // Eleven ticks of 900 each move the picture one frame per tick, from Raise_Castle1 to
  // Raise_Castle11.
  for (int tick = 1; tick <= 11; ++tick) {
    services.timers.Advance(900);
    Pump();
    frames << Caption(screen::kRaise, "Pix");
  }
  EXPECT_EQ(frames, QStringList({"Raise_Castle1", "Raise_Castle2", "Raise_Castle3", "Raise_Castle4",
                                 "Raise_Castle5", "Raise_Castle6", "Raise_Castle7", "Raise_Castle8",
                                 "Raise_Castle9", "Raise_Castle10", "Raise_Castle11"}));
  // After eleven ticks Continue is still hidden, the pointer is still an hourglass and the one
  // timer is still running.
  EXPECT_FALSE(IsShown(screen::kRaise, "Command1"));
  EXPECT_EQ(ui::CurrentPointer(), ui::Pointer::Hourglass);
  EXPECT_EQ(services.timers.Running(), 1);
  // The twelfth tick is tested at its edge: 899 more is not enough, and the last 1 shows Continue.
  services.timers.Advance(899);
  EXPECT_FALSE(IsShown(screen::kRaise, "Command1"));
  services.timers.Advance(1);
  Pump();
  EXPECT_TRUE(IsShown(screen::kRaise, "Command1"));
  // The twelfth tick adds no frame: the last picture stays, the timer stops and the arrow comes
  // back.
  EXPECT_EQ(Caption(screen::kRaise, "Pix"), "Raise_Castle11");
  EXPECT_EQ(services.timers.Running(), 0);
  EXPECT_EQ(ui::CurrentPointer(), ui::Pointer::Arrow);
  // The sound played on opening is not played again.
  EXPECT_EQ(SoundFiles(services), QStringList({"RAISE.WAV"}));
}

TEST_F(SlynndarTest, ComingBackIntoTheRisingCastleStartsNothingAgain) {
  OpenStoryScreen(screen::kRaise);
  // Three ticks in, the picture is at Raise_Castle3.
  services.timers.Advance(900 * 3);
  Pump();
  // The quick-exit window over it, then back.
  const auto backAgain = [this] {
    OpenStoryScreen(screen::kGoodNight);
    ui::RunHandler([] { ui::Screens().Close(screen::kGoodNight); });
    Pump();
    ASSERT_EQ(ui::Screens().Active(), screen::kRaise);
  };
  ui::Screens().ClearActivationLog();
  backAgain();
  // Raise is activated again, yet neither the sound nor the frames start over: the picture stays
  // at frame 3.
  EXPECT_TRUE(ui::Screens().ActivationLog().contains(screen::kRaise));
  EXPECT_EQ(SoundFiles(services), QStringList({"RAISE.WAV"}));
  EXPECT_EQ(Caption(screen::kRaise, "Pix"), "Raise_Castle3");
  // Nine more ticks make twelve in all, enough to show Continue.
  services.timers.Advance(900 * 9);
  Pump();
  ASSERT_TRUE(IsShown(screen::kRaise, "Command1"));
  ASSERT_EQ(services.timers.Running(), 0);
  // Coming back once the rise is over starts no timer and keeps the arrow.
  backAgain();
  EXPECT_EQ(services.timers.Running(), 0);
  EXPECT_EQ(SoundFiles(services), QStringList({"RAISE.WAV"}));
  EXPECT_EQ(ui::CurrentPointer(), ui::Pointer::Arrow);
}

TEST_F(SlynndarTest, RaisesContinueSendsThePartyToMerseFromCarrowsville) {
  // Town 2 is set so the test can show that Continue leaves the town number as it was.
  g().TownNumber = 2;
  OpenStoryScreen(screen::kRaise);
  services.timers.Advance(900 * 12);
  Pump();
  // Clears the boxes from before the click, so only Continue's two are counted.
  services.dialogs.Clear();
  const QStringList* seen = WatchVisible(screen::kRaise);
  Click(screen::kRaise, "Command1");
  Pump();
  // Each line is a box's text, then |, then its title; the second box has an empty title.
  const QStringList boxes = BoxLines(services);
  ASSERT_EQ(boxes.size(), 2);
  EXPECT_EQ(boxes[0],
            "     Now that Slynndar's castle has appeared from the depths of the lake, the only "
            "problem you have is getting to it.  There are no boats in the area, and the lake is "
            "much too cold to swim in.  If only you could fly there.|The Dilemma");
  EXPECT_TRUE(
      boxes[1].startsWith("     Suddenly, Ardo hears the voice of Zalbor.  (He must be "
                          "contacting you telepathically!)"));
  EXPECT_TRUE(boxes[1].endsWith("|"));
  // Both boxes came up with Raise already hidden.
  EXPECT_EQ(*seen, QStringList({"hidden", "hidden"}));
  EXPECT_TRUE(ui::Screens().IsVisible(screen::kMapScreen));
  EXPECT_EQ(g().TownNumber, 2);
  EXPECT_FALSE(ui::Screens().IsOpen(screen::kRaise));
}

// ---------------------------------------------------------------- Kintukki

TEST_F(SlynndarTest, KintukkisWordsShowSevenYellowBucksAndNoBraces) {
  OpenStoryScreen(screen::kKintukki);
  EXPECT_EQ(ui::Screens().Find(screen::kKintukki)->Caption(), "Kintukki the Flying Chicken");
  EXPECT_EQ(Caption(screen::kKintukki, "Image1"), "Kintukki_Image1");
  const QString plain = Caption(screen::kKintukki, "Label1");
  // In the plain caption the seven bucks stay as words and no brace is left.
  EXPECT_EQ(plain.count("buck"), 7);
  EXPECT_FALSE(plain.contains('{'));
  EXPECT_TRUE(plain.startsWith("     Hello.  I am Kintukki the Flying Chicken.  buckI come from"));
  EXPECT_TRUE(plain.endsWith("Just climb buck on my back, and off we go! Cock-a-doodle-doo!"));
  auto* label = qobject_cast<QLabel*>(ControlOf(screen::kKintukki, "Label1")->Widget());
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->textFormat(), Qt::RichText);
  const QString rich = label->text();
  EXPECT_FALSE(rich.contains('{'));
  // In the rich text each buck sits in its own italic span, and the colour appears once per buck.
  EXPECT_EQ(rich.count(QRegularExpression("font-style:italic;\">buck</span>")), 7);
  EXPECT_EQ(rich.count("color:#ffff00"), 7);
  // The rest is plain text: the apostrophe and the blanks as written.
  EXPECT_TRUE(rich.contains("Slynndar's "));
  // pre-wrap keeps the runs of blanks as written, such as the long run in the middle of the text.
  EXPECT_TRUE(rich.contains("white-space:pre-wrap"));
  // Nothing lies over the label.
  for (ui::Control* c : ui::Screens().Find(screen::kKintukki)->Controls()) {
    EXPECT_FALSE(c->Name().startsWith("Label2")) << c->Name().toStdString();
  }
}

TEST_F(SlynndarTest, KintukkisWordsReadWholeWithEveryBuckInPlace) {
  OpenStoryScreen(screen::kKintukki);
  EXPECT_EQ(Caption(screen::kKintukki, "Label1"),
            "     Hello.  I am Kintukki the Flying Chicken.  buckI come from a long line of buck "
            "giant chicken men who have been active buck members of the Light Lancers.  Zalbor "
            "buck informed me that you would be coming.                                I am more "
            "than buck willing to fly you to Slynndar's buck Castle.  Just climb buck on my back, "
            "and off we go! Cock-a-doodle-doo!");
}

TEST_F(SlynndarTest, KintukkisContinueStartsTheFlightOnTheMap) {
  g().TownNumber = 5;
  OpenStoryScreen(screen::kKintukki);
  Click(screen::kKintukki, "Command1");
  Pump();
  // A 1 here means ChickenFlight was already on when the map was shown.
  EXPECT_EQ(flightAtMap_, 1);
  EXPECT_FALSE(ui::Screens().IsOpen(screen::kKintukki));
  EXPECT_TRUE(ui::Screens().IsVisible(screen::kMapScreen));
  EXPECT_TRUE(IsShown(screen::kMapScreen, "ChickenMan"));
  EXPECT_EQ(g().StoryEvent, 1);  // the flight's frames under way
  // At least one timer must be running to drive the flight's frames.
  EXPECT_GE(services.timers.Running(), 1);
}

// ---------------------------------------------------------------- Slynn

TEST_F(SlynndarTest, AttackOrSmashFightsTheSameSlynndar) {
  const struct {
    const char* button;
    double code;
    QStringList boxes;
  } cases[] = {
      {"Command1",
       667,
       {"     \"How dare you insult the elderly, and our leader!\" screams Ardo.|",
        "     You rush the disgusting Slynndar.|"}},
      {"Command2",
       666,
       {"     \"I'll handle this, \" says Ardo.  With that, Ardo smashes the stone with such brute "
        "force you swear you could feel the ground shake.|",
        "     Slynndar screams with unearthly anguish, \"You fools!  I shall obliverate your souls "
        "for that!\"  He attacks.|I think he's mad"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    // Each pass starts clean: the last pass's battle is closed and StoryEvent and CurrentMember
    // are reset. The values ExpectSlynndarsFight checks then come from this click alone.
    ui::Screens().Close(screen::kBattleScreen);
    Pump();
    g().StoryEvent = 0;
    g().CurrentMember = 3;
    OpenStoryScreen(screen::kSlynn);
    EXPECT_EQ(Caption(screen::kSlynn, "SlynnPic"), "Slynndar");
    services.dialogs.Clear();
    // WatchVisible does not clear the list, so the last pass's entries are removed here.
    seen_.clear();
    const QStringList* seen = WatchVisible(screen::kSlynn);
    // Reset so that a false left by the first pass cannot let the second pass through.
    slynnOpenAtBattle_ = true;
    Click(screen::kSlynn, c.button);
    Pump();
    EXPECT_EQ(BoxLines(services), c.boxes);
    // Both boxes appear with Slynn already hidden, before the battle screen.
    EXPECT_EQ(*seen, QStringList({"hidden", "hidden"}));
    ExpectSlynndarsFight(c.code);
  }
}

TEST_F(SlynndarTest, BeggingIsTheEvilEndingWithThePartysSize) {
  OpenStoryScreen(screen::kSlynn);
  services.dialogs.Clear();
  Click(screen::kSlynn, "Command3");
  Pump();
  const QStringList boxes = BoxLines(services);
  // Begging gives three boxes and no fight, the last one titled Evil Rules Supreme.
  ASSERT_EQ(boxes.size(), 3);
  EXPECT_EQ(boxes[0],
            "     You get on your knees and beg for Slynndar's forgiveness.  You pledge your "
            "loyalty to Slynndar's evil cause.  He decides to allow you to join his vile hordes.|");
  EXPECT_EQ(
      boxes[1],
      "     You are initiated by disgusting rituals into Slynndar's evil cult.  You are later "
      "given control of one of the great Demon armies.|Evil 3, Light Lancers 0");
  EXPECT_TRUE(
      boxes[2].startsWith("     You and your vast Demon armies are some of the first "
                          "troops sent by Slynndar to begin the takeover of Dramere."));
  EXPECT_TRUE(boxes[2].endsWith("|Evil Rules Supreme"));
  EXPECT_TRUE(ui::Screens().IsVisible(screen::kRegskorn));
  // GameOver stays 0 on this ending; the program ends through the terminator, after the timers
  // run.
  EXPECT_EQ(g().GameOver, 0);
  EXPECT_FALSE(ui::Screens().IsOpen(screen::kBattleScreen));
  // After 2000 more on the timers, the terminator has been called exactly once.
  services.timers.Advance(2000);
  Pump();
  EXPECT_EQ(services.terminator.calls, 1);
}

// ---------------------------------------------------------------- to the end

TEST_F(SlynndarTest, AFutileWinBringsTheChoiceBackThenTheStoneAndTheGoodEnding) {
  OpenStoryScreen(screen::kSlynn);
  // The stone whole: he rises again.
  Click(screen::kSlynn, "Command1");
  Pump();
  // Attack leaves code 667, the fight that cannot kill him.
  ExpectSlynndarsFight(667);
  services.dialogs.Clear();
  WinTheFight();
  QStringList boxes = BoxLines(services);
  // The last two boxes are the win and then his rising; any boxes before them are not checked.
  ASSERT_GE(boxes.size(), 2);
  EXPECT_EQ(boxes[boxes.size() - 2], "You Win!|(none)");
  EXPECT_EQ(boxes.last(),
            "     Unfortunately, Slynndar rises from the floor, apparently not even weakened by "
            "your attack.  \"You cannot defeat me!  The Defiling Stone grants me immortality!\" "
            "screams the vile Slynndar.|Uh, Oh!");
  // He rises: the battle is gone, and Slynn is back with all three choices and its prompt as
  // designed.
  EXPECT_TRUE(ui::Screens().IsVisible(screen::kSlynn));
  EXPECT_FALSE(ui::Screens().IsOpen(screen::kBattleScreen));
  for (const char* button : {"Command1", "Command2", "Command3"}) {
    EXPECT_TRUE(IsShown(screen::kSlynn, button)) << button;
  }
  EXPECT_EQ(Caption(screen::kSlynn, "Label2"), "You only have time to do one thing:");
  // The stone smashed: he dies, and the good ending plays.
  Click(screen::kSlynn, "Command2");
  Pump();
  // Smash leaves code 666; winning this fight opens the three ending pages in turn.
  ExpectSlynndarsFight(666);
  services.dialogs.Clear();
  WinTheFight();
  EXPECT_EQ(BoxLines(services).last(), "You Win!|(none)");
  const struct {
    const char* screen;
    const char* caption;
    QString textStart;
  } pages[] = {
      {screen::kNoSlynn, "No More Slynndar!",
       "     Slynndar crumbles to the floor with your final mighty blow."},
      {screen::kKings, "The Hall of Kings",
       "     Later, you stand in the Hall of Kings in Median."},
      {screen::kZalRez, "A Meeting of the Minds",
       "     You see Zalbor talking to Reznick in a secluded corner of the room.  Zalbor winks at "
       "you and then turns back to Reznick.  You hear a familiar \"Do you want to bargain?\" and "
       "see Zalbor nod in approval.  You laugh as you step outside."},
  };
  // Each page must be visible and active; its Continue then closes it and brings up the next.
  for (const auto& page : pages) {
    SCOPED_TRACE(page.screen);
    ASSERT_TRUE(ui::Screens().IsVisible(page.screen));
    EXPECT_EQ(ui::Screens().Active(), page.screen);
    EXPECT_EQ(ui::Screens().Find(page.screen)->Caption(), page.caption);
    EXPECT_TRUE(Caption(page.screen, "Label1").startsWith(page.textStart));
    EXPECT_EQ(Caption(page.screen, "Command1"), "Continue");
    Click(page.screen, "Command1");
    Pump();
    EXPECT_FALSE(ui::Screens().IsOpen(page.screen));
  }
  EXPECT_EQ(Caption(screen::kKings, "Image1"), "");  // closed: nothing to read
  // The End comes after the last page with GameOver still 0. Its Continue leads to Regskorn and,
  // after 2000 more on the timers, to the terminator.
  ASSERT_TRUE(ui::Screens().IsVisible(screen::kTheEnd));
  EXPECT_EQ(g().GameOver, 0);
  Click(screen::kTheEnd, "Command1");
  Pump();
  EXPECT_TRUE(ui::Screens().IsVisible(screen::kRegskorn));
  EXPECT_FALSE(ui::Screens().IsOpen(screen::kTheEnd));
  services.timers.Advance(2000);
  Pump();
  EXPECT_EQ(services.terminator.calls, 1);
}

TEST_F(SlynndarTest, BeggingStillWorksAfterAFutileWin) {
  OpenStoryScreen(screen::kSlynn);
  Click(screen::kSlynn, "Command1");
  Pump();
  WinTheFight();
  // The futile win brings Slynn back, and its third choice still gives the three-box evil ending.
  ASSERT_TRUE(ui::Screens().IsVisible(screen::kSlynn));
  services.dialogs.Clear();
  Click(screen::kSlynn, "Command3");
  Pump();
  const QStringList boxes = BoxLines(services);
  ASSERT_EQ(boxes.size(), 3);
  EXPECT_TRUE(boxes[1].endsWith("|Evil 3, Light Lancers 0"));
  EXPECT_TRUE(ui::Screens().IsVisible(screen::kRegskorn));
}

TEST_F(SlynndarTest, TheEndingPagesShowTheirPictures) {
  const struct {
    const char* screen;
    const char* picture;
  } cases[] = {{screen::kKings, "Kings_Image1"}, {screen::kZalRez, "ZalRez_Image1"}};
  // Each page opened on its own shows its picture too, not only when it is reached through the
  // ending.
  for (const auto& c : cases) {
    OpenStoryScreen(c.screen);
    EXPECT_EQ(Caption(c.screen, "Image1"), c.picture);
  }
}

}  // namespace
