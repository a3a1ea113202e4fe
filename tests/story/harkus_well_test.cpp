// Harkus and the well on the screen: the talk by clicks, the well mission,
// Harkus's attack, the tattoo, the dam, Gocor and the dead dragon.
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <optional>
#include <span>

#include "combat/battle_screen.h"
#include "state/item_codes.h"
#include "story/harkus_fixture.h"
#include "story/harkus_rules.h"
#include "support/text_fit.h"
#include "ui/controls.h"
#include "ui/pointer.h"

namespace qm {
namespace {

// The opening of every mission box; the tests add the closing words and compare the whole line.
const char* const kMissionStart =
    "     Good.  I knew that you would help us.  Just go to the well at the center of town.  I "
    "will meet you there when you are ready.  ";

// The shortest road to the well, with the side question on the way.
void ShortestRoad(HarkusTest* t, double partySize, void (HarkusTest::*ask)(const QString&)) {
  (t->*ask)("Who is Zalborius?");
  (t->*ask)("What is the problem?");
  (t->*ask)("Why was it so prosporous?");
  (t->*ask)("How was it destroyed?");
  (t->*ask)("What was in the well?");
  (t->*ask)("What was done about it?");
  (t->*ask)("Who were these great warriors?");
  (t->*ask)(partySize < 2 ? "You mean that I am the great warrior?"
                          : "You mean that we're the great warriors?");
}

// Taking &HarkusTalkTest::Ask inside a derived class lets the free function ShortestRoad call the
// fixture's protected Ask through a member pointer.
class HarkusTalkTest : public HarkusTest {
 protected:
  void Road(double partySize) { ShortestRoad(this, partySize, &HarkusTalkTest::Ask); }
};

// Checks the talk screen's caption, border, client size in twips, back colour, picture and button
// placement against the design values.
TEST_F(HarkusTalkTest, TheScreenAsDesigned) {
  StartTalk();
  auto* s = ui::Screens().Find("TalkWithHarkus");
  EXPECT_EQ(s->Caption(), "Chatting with Harkus IronArm");
  EXPECT_EQ(s->BorderStyle(), ui::Border::FixedDialog);
  EXPECT_EQ(s->ClientSizeTw(), QSize(7365, 5820));
  EXPECT_EQ(s->BackColor(), 0x00C0FFC0u);
  EXPECT_EQ(Caption("TalkWithHarkus", "Image1"), "Harkus");
  EXPECT_EQ(qmtest::ControlOf("TalkWithHarkus", "One")->DesignRect(), QRect(360, 3840, 6855, 855));
  EXPECT_EQ(qmtest::ControlOf("TalkWithHarkus", "Two")->DesignRect(), QRect(360, 4800, 6855, 855));
  EXPECT_EQ(qmtest::ControlOf("TalkWithHarkus", "Speak")->FontSize(), 12);
  EXPECT_TRUE(Caption("TalkWithHarkus", "Speak")
                  .startsWith("     You quickly relate the story of the cave and the voice"));
  // The shop closed itself when the talk began.
  EXPECT_FALSE(Open("HarkusWeapons"));
  EXPECT_EQ(Game().ShopKind, 0);
}

// Every non-null speak text in either table is put in turn into the Speak label, which must still
// fit it, as must the opening words.
TEST_F(HarkusTalkTest, EveryAnswerFitsHarkussLabel) {
  StartTalk();
  auto* speak = ui::Screens().Find("TalkWithHarkus")->Find<ui::Label>("Speak");
  ASSERT_NE(speak, nullptr);
  EXPECT_TRUE(qmtest::TextFitsLabel(*speak));
  for (std::span<const HarkusRow> table :
       {std::span<const HarkusRow>(HarkusOneTable), std::span<const HarkusRow>(HarkusTwoTable)}) {
    for (const HarkusRow& row : table) {
      // Rows without speak text are skipped.
      if (!row.speak) continue;
      speak->SetCaption(row.speak);
      EXPECT_TRUE(qmtest::TextFitsLabel(*speak)) << row.shows;
    }
  }
}

// The party size is the parameter, run with 1 and 3 to cover the lone and group forms.
class HarkusRoad : public HarkusTalkTest, public ::testing::WithParamInterface<int> {};

TEST_P(HarkusRoad, TheShortestRoadSendsThePartyIntoTheWell) {
  const int size = GetParam();
  Party(size);
  StartTalk();
  Road(size);
  EXPECT_EQ(Caption("TalkWithHarkus", "Speak"),
            "     Yes.  You are.  So, will you enter the well and attempt to flush out all the "
            "evil?  I would help you, but I'm much too old now.");
  // Harkus's question is the same for every size, but the refusal on Two follows the party size.
  EXPECT_EQ(Caption("TalkWithHarkus", "Two"),
            size < 2 ? "No.  I don't know Zalborius.  I can't help you."
                     : "Zalborius didn't send us.  We can't help you.");
  Ask("Yes.  The evil will be destroyed.");
  EXPECT_EQ(Game().WellQuest, 1);
  // Boxes() lines read as text, a bar and the title; nothing after the bar means the mission box
  // has no title. A full party of 400 of 400 HP hears "see you later".
  EXPECT_EQ(Boxes().last(), QString(kMissionStart) + "I'll see you later.|");
  // Only Saletes is left, set up afresh with its well.
  EXPECT_EQ(ui::Screens().StackingOrder(), QStringList{"Saletes"});
  EXPECT_TRUE(Visible("Saletes"));
  EXPECT_TRUE(qmtest::IsShown("Saletes", "VisitWell"));
  EXPECT_EQ(Game().ShopKind, 0);
  // HarkusWeapons was shown once, when StartTalk clicked WEAPON; the return to town does not pass
  // through the shop again.
  EXPECT_EQ(TimesShown("HarkusWeapons"), 1);
}

INSTANTIATE_TEST_SUITE_P(LoneAndGroup, HarkusRoad, ::testing::Values(1, 3));

TEST_F(HarkusTalkTest, TheMissionTurnsThePointerToTheHourglassBeforeTheTown) {
  Party(3);
  StartTalk();
  // Set to Arrow first, so an Hourglass can only have come from accepting the mission.
  ui::SetPointer(ui::Pointer::Arrow);
  Road(3);
  std::optional<ui::Pointer> atTown;
  // The watch object is the connection's context, so the lambda is disconnected when watch goes
  // out of scope at the end of the test.
  QObject watch;
  QObject::connect(&ui::Screens(), &ui::ScreenManager::Shown, &watch, [&](const QString& name) {
    // Records the pointer at the moment Saletes is shown, which is before the town can set it
    // back.
    if (name == "Saletes") atTown = ui::CurrentPointer();
  });
  Ask("Yes.  The evil will be destroyed.");
  ASSERT_EQ(Game().WellQuest, 1);
  EXPECT_EQ(atTown, ui::Pointer::Hourglass);
}

TEST_F(HarkusTalkTest, AWoundedSlotHearsTheAdviceToRest) {
  // One HP below the fixture's 400 in a single slot is enough for the advice to rest.
  Game().Member(2).HP = 399;
  StartTalk();
  Road(3);
  Ask("Yes.  The evil will be destroyed.");
  EXPECT_EQ(Boxes().last(),
            QString(kMissionStart) + "You should probably rest at the inn, first.|");
  EXPECT_EQ(Game().WellQuest, 1);
}

// Turning One off keeps its caption and the answer visible; the next click on Two turns it back on
// with the new caption from that answer.
TEST_F(HarkusTalkTest, AnAnswerThatTurnsAButtonOffKeepsItsCaptionUntilTheNextClick) {
  StartTalk();
  Ask("Who is Zalborius?");
  Ask("Who are the Light Lancers?");
  EXPECT_FALSE(IsEnabled("TalkWithHarkus", "One"));
  EXPECT_EQ(Caption("TalkWithHarkus", "One"), "Who are the Light Lancers?");
  EXPECT_EQ(Caption("TalkWithHarkus", "Speak"),
            "     The Light Lancers are an organization dedicated to the destruction of evil.");
  Ask("What is the problem?");
  EXPECT_TRUE(IsEnabled("TalkWithHarkus", "One"));
  EXPECT_EQ(Caption("TalkWithHarkus", "One"), "How was it destroyed?");
  // Off on the other side, back by a click on the same side's neighbour.
  Ask("Why was it so prosporous?");
  EXPECT_FALSE(IsEnabled("TalkWithHarkus", "Two"));
  Ask("How was it destroyed?");
  EXPECT_TRUE(IsEnabled("TalkWithHarkus", "Two"));
  EXPECT_EQ(Caption("TalkWithHarkus", "Two"), "Who were the workers?");
}

// Closing and showing the talk again must bring back the opening captions and words and enable
// Two, which the forging question had turned off.
TEST_F(HarkusTalkTest, TheTalkStartsOverWhenTheScreenOpensAgain) {
  StartTalk();
  Ask("What happened to your arm?");
  Ask("You must be good at forging metal.");
  ui::Screens().Close("TalkWithHarkus");
  Pump();
  ui::Screens().Show("TalkWithHarkus");
  Pump();
  EXPECT_EQ(Caption("TalkWithHarkus", "One"), "Who is Zalborius?");
  EXPECT_EQ(Caption("TalkWithHarkus", "Two"), "What happened to your arm?");
  EXPECT_TRUE(IsEnabled("TalkWithHarkus", "Two"));
  EXPECT_TRUE(Caption("TalkWithHarkus", "Speak").startsWith("     You quickly relate"));
}

// Refusing gives Harkus's box, then sets up his fight: battle kind 2, story event 5, a single
// Harkus with 150 of 150 HP, no spells, strength and defence 30.
TEST_F(HarkusTalkTest, RefusingHarkusStartsHisFight) {
  StartTalk();
  Road(3);
  Ask("Zalborius didn't send us.  We can't help you.");
  EXPECT_EQ(Boxes().last(),
            "YOU WILL NOT HELP?  EVEN IF YOU AREN'T FROM ZALBORIUS, ANY DECENT PERSON WOULD "
            "HELP!  YOU ARE BRED OF THE EVIL THAT INHABITS THE WELL.  I WILL DESTROY YOU!|He's "
            "mad.");
  const GameState& g = Game();
  EXPECT_EQ(g.BattleKind, 2);
  EXPECT_EQ(g.StoryEvent, 5);
  EXPECT_EQ(g.CurrentMember, 1);
  EXPECT_EQ(g.MonsterGroupName, "~Harkus IronArm");
  EXPECT_EQ(g.MonsterCount, 1);
  EXPECT_EQ(g.MonsterMaxHP, 150);
  EXPECT_EQ(g.MonsterGroupHP, 150);
  EXPECT_EQ(g.MonsterSpellPoints, 0);
  EXPECT_EQ(g.MonsterSpellType, 0);
  EXPECT_EQ(g.MonsterStrength, 30);
  EXPECT_EQ(g.MonsterDefense, 30);
  EXPECT_EQ(Caption("BattleScreen", "MonPic"), "Harkus");
  EXPECT_TRUE(Visible("BattleScreen"));
  // The talk, the shop and the town are all closed once the battle opens.
  for (const char* gone : {"TalkWithHarkus", "HarkusWeapons", "Saletes"}) {
    EXPECT_FALSE(Open(gone)) << gone;
  }
  // Refusing leaves the well quest at 0.
  EXPECT_EQ(g.WellQuest, 0);
}

// ---------------------------------------------------------------- the scenes

class WellScenesTest : public HarkusTest {};

// Design values of one scene: caption, client size in twips, back colour, picture name and how its
// Label1 text begins.
struct SceneDesign {
  const char* screen;
  const char* caption;
  QSize client;
  std::uint32_t back;
  const char* picture;
  const char* labelStart;
};

TEST_F(WellScenesTest, EachSceneAsDesigned) {
  const SceneDesign scenes[] = {
      {"Tattoo",
       "Nice Tattoo",
       {7770, 6585},
       0x00808080,
       "Tattoo_Image1",
       "     When looking at the odd tattoo on the dead goblin's arm, two things become painfully "
       "obvious."},
      {"Dam",
       "Dam!",
       {8295, 6345},
       0x00FFFFC0,
       "Dam_Image1",
       "     When you enter the next area in the well, your eyes widen at what you see."},
      {"Gocor",
       "Oh!  It was just a dragon.",
       {8205, 6585},
       0x00008000,
       "Gocor_Image1",
       "     You turn toward the dam and see a huge purple dragon emerging from the water."},
      {"DeadGocor",
       "Nice Shot, Harkus!",
       {8190, 6540},
       ui::kGrey,
       "DeadGocor_Image1",
       "     The dragon falls, crushing part of the dam."},
  };
  // Each scene is shown, checked and closed again before the next one, so every check sees only
  // one of them.
  for (const SceneDesign& d : scenes) {
    SCOPED_TRACE(d.screen);
    ui::Screen* s = ui::Screens().Show(d.screen);
    Pump();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->Caption(), d.caption);
    EXPECT_EQ(s->BorderStyle(), ui::Border::FixedSingle);
    EXPECT_EQ(s->ClientSizeTw(), d.client);
    EXPECT_EQ(s->BackColor(), d.back);
    EXPECT_EQ(Caption(d.screen, "Image1"), d.picture);
    EXPECT_TRUE(Caption(d.screen, "Label1").startsWith(d.labelStart));
    EXPECT_TRUE(qmtest::TextFitsLabel(*s->Find<ui::Label>("Label1")));
    // Gocor's Command1 reads "Turn and Run"; every other scene's Command1 reads "Continue".
    EXPECT_EQ(Caption(d.screen, "Command1"),
              d.screen == QString("Gocor") ? "Turn and Run" : "Continue");
    ui::Screens().Close(d.screen);
    Pump();
  }
  // Gocor's second label and button, and DeadGocor's non-bold button, are checked apart from the
  // shared rows.
  ui::Screens().Show("Gocor");
  EXPECT_EQ(Caption("Gocor", "Label2"), "Your Options:");
  EXPECT_EQ(Caption("Gocor", "Command2"), "Rush and Attack");
  ui::Screens().Show("DeadGocor");
  EXPECT_FALSE(qmtest::ControlOf("DeadGocor", "Command1")->FontBold());
}

// Every control of the talk and the four scenes where it was drawn, at its
// size of type.
TEST_F(WellScenesTest, EveryControlInItsPlaceAtItsSize) {
  // Each control's design rectangle in twips and its font size in points.
  const struct {
    const char* screen;
    const char* control;
    QRect twips;
    double points;  // 0: a picture
  } rows[] = {
      {"TalkWithHarkus", "Speak", {120, 120, 4095, 3735}, 12},
      {"TalkWithHarkus", "Image1", {4320, 120, 2760, 2745}, 0},
      {"TalkWithHarkus", "One", {360, 3840, 6855, 855}, 13.5},
      {"TalkWithHarkus", "Two", {360, 4800, 6855, 855}, 13.5},
      {"Tattoo", "Image1", {120, 120, 7530, 4335}, 0},
      {"Tattoo", "Label1", {360, 4560, 7215, 1575}, 8.25},
      {"Tattoo", "Command1", {2520, 6120, 2535, 375}, 13.5},
      {"Dam", "Image1", {120, 120, 8025, 4440}, 0},
      {"Dam", "Label1", {360, 4680, 7575, 1335}, 8.25},
      {"Dam", "Command1", {3000, 5880, 2415, 375}, 8.25},
      {"Gocor", "Image1", {120, 120, 7950, 4095}, 0},
      {"Gocor", "Label1", {120, 4200, 7950, 1335}, 9.75},
      {"Gocor", "Label2", {2640, 5527, 2895, 375}, 12},
      {"Gocor", "Command1", {720, 6000, 3255, 495}, 13.5},
      {"Gocor", "Command2", {4200, 6000, 3255, 495}, 13.5},
      {"DeadGocor", "Image1", {360, 120, 7440, 4890}, 0},
      {"DeadGocor", "Label1", {360, 5040, 7485, 975}, 9.75},
      {"DeadGocor", "Command1", {2760, 6120, 2895, 375}, 13.5},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(std::string(r.screen) + "." + r.control);
    // A screen already open from an earlier row is reused, not shown again.
    if (!Open(r.screen)) {
      ui::Screens().Show(r.screen);
      Pump();
    }
    const ui::Control* c = qmtest::ControlOf(r.screen, r.control);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->DesignRect(), r.twips);
    // Pictures are marked with 0 points and get no font check.
    if (r.points > 0) {
      EXPECT_EQ(c->FontSize(), r.points);
    }
  }
}

TEST_F(WellScenesTest, TheTattooOpensTheFirstLevelFacingSouth) {
  // A game folder that doesn't exist, so WELL1.MAP has to come from the shipped data folder the
  // fixture sets.
  Game().GamePath = "/nowhere/game";
  ui::Screens().Show("Tattoo");
  Pump();
  Click("Tattoo", "Command1");
  EXPECT_EQ(QFileInfo(Game().MazeFile).fileName(), "WELL1.MAP");
  // Facing 3 shows as "S" on the maze's compass.
  EXPECT_EQ(Game().MazeFacing, 3);
  EXPECT_FALSE(Open("Tattoo"));
  EXPECT_TRUE(Visible("MazeScreen"));
  EXPECT_EQ(Caption("MazeScreen", "Compass"), "S");
}

TEST_F(WellScenesTest, ADamagedFirstLevelIsReportedAndTheTattooStaysUp) {
  QTemporaryDir game;
  ASSERT_TRUE(game.isValid());
  // A broken WELL1.MAP in the game folder is found before the shipped copy, so loading it fails.
  QFile bad(game.path() + "/WELL1.MAP");  // the game folder's copy comes first
  ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
  bad.write("not a level");
  bad.close();
  Game().GamePath = game.path();
  ui::Screens().Show("Tattoo");
  Pump();
  Click("Tattoo", "Command1");
  // Exactly one box, with the Critical icon; no maze file is set, no maze opens and the Tattoo
  // stays visible.
  ASSERT_EQ(services.dialogs.Boxes().size(), 1u);
  EXPECT_EQ(services.dialogs.Boxes()[0].icon, ui::Icon::Critical);
  EXPECT_TRUE(Game().MazeFile.isEmpty());
  EXPECT_FALSE(Open("MazeScreen"));
  EXPECT_TRUE(Visible("Tattoo"));
  // The scene still answers, once the file is mended.
  QFile::remove(game.path() + "/WELL1.MAP");
  Click("Tattoo", "Command1");
  EXPECT_TRUE(Visible("MazeScreen"));
  EXPECT_FALSE(Open("Tattoo"));
}

struct DamCase {
  int partySize;
  double rnd;
  // The expected number of Moblins: party size plus the draw times six, cut to a whole number.
  double moblins;
};

class DamWave : public HarkusTest, public ::testing::WithParamInterface<DamCase> {};

// The Dam draws from the queued number without seeding; Seeds() being empty shows that no reseed
// happened.
TEST_P(DamWave, SendsPartySizePlusUpToFiveMoblinsWithoutAReseed) {
  const DamCase& c = GetParam();
  Party(c.partySize);
  services.random.Queue(c.rnd);
  ui::Screens().Show("Dam");
  Pump();
  Click("Dam", "Command1");
  const GameState& g = Game();
  EXPECT_TRUE(services.random.Seeds().empty());
  EXPECT_EQ(g.BattleKind, 2);
  EXPECT_EQ(g.StoryEvent, 12);
  EXPECT_EQ(g.MonsterGroupName, "Moblin");
  EXPECT_EQ(g.MonsterCount, c.moblins);
  // Each Moblin brings 7 HP, so for example 6 Moblins have 42 of 42.
  EXPECT_EQ(g.MonsterMaxHP, c.moblins * 7);
  EXPECT_EQ(g.MonsterGroupHP, c.moblins * 7);
  EXPECT_EQ(g.MonsterSpellPoints, 0);
  EXPECT_EQ(g.MonsterSpellType, 0);
  EXPECT_EQ(g.MonsterStrength, 5);
  EXPECT_EQ(g.MonsterDefense, 6);
  EXPECT_EQ(Caption("BattleScreen", "MonPic"), "Moblin");
  EXPECT_TRUE(Visible("BattleScreen"));
  EXPECT_FALSE(Open("Dam"));
}

INSTANTIATE_TEST_SUITE_P(Draws, DamWave,
                         ::testing::Values(DamCase{1, 0.0, 1}, DamCase{1, 0.999, 6},
                                           DamCase{6, 0.0, 6}, DamCase{6, 0.999, 11},
                                           DamCase{3, 0.5, 6}));

// The titles of the boxes each of Gocor's buttons leads through.
struct GocorChoice {
  const char* button;
  // The titles of every box the click shows, in order; a box without a title counts as "(none)".
  QStringList titles;
  const char* harkusStart;  // how the "Harkus!" box begins
};

class GocorChoices : public HarkusTest, public ::testing::WithParamInterface<GocorChoice> {};

TEST_P(GocorChoices, EndInTheSameShowdown) {
  const GocorChoice& c = GetParam();
  ui::Screens().Show("Gocor");
  Pump();
  Click("Gocor", c.button);
  QStringList titles;
  for (const auto& box : services.dialogs.Boxes()) titles << box.title.value_or("(none)");
  EXPECT_EQ(titles, c.titles);
  const auto& boxes = services.dialogs.Boxes();
  // The last three boxes are the same for both buttons: the "Harkus!" box, Gocor's reply and
  // Harkus's throw.
  ASSERT_GE(boxes.size(), 3u);
  EXPECT_TRUE(boxes[boxes.size() - 3].text.startsWith(c.harkusStart));
  EXPECT_EQ(boxes[boxes.size() - 2].text,
            "\"It is you who will die, old man!\" shouts the dragon.  With those words, he spits "
            "a fireball at Harkus.  Harkus just barely avoids being hit by it.");
  EXPECT_EQ(boxes.back().text,
            "     Harkus hoists his lance in his iron fist and pretends to charge Gocor.  With one "
            "quick motion, he lifts the lance above his shoulder and launches it straight at "
            "Gocor's head, hitting the dragon square in the eye.");
  EXPECT_TRUE(Visible("DeadGocor"));
  EXPECT_FALSE(Open("Gocor"));
  EXPECT_FALSE(Open("BattleScreen"));
}

// Command2 shows one box more than Command1, its own "Say Goodnight, Baby." before the shared
// three.
INSTANTIATE_TEST_SUITE_P(
    BothButtons, GocorChoices,
    ::testing::Values(
        GocorChoice{"Command1",
                    {"Harkus!", "Gocor is Mad", "Harkus in Action"},
                    "You run and duck behind a small pile of stones.  As you are running, you hear "
                    "a familiar voice.  \"Gocor, you have tortured my memories"},
        GocorChoice{"Command2",
                    {"Say Goodnight, Baby.", "Harkus!", "Gocor is Mad", "Harkus in Action"},
                    "Before you can reach the dragon, Harkus IronArm appears from nowhere and "
                    "steps in front of you, wielding a gigantic lance."}));

// The first box of each of Gocor's buttons, word for word.
TEST_F(WellScenesTest, GocorsButtonsOpenWithTheirWholeBoxes) {
  const struct {
    const char* button;
    const char* title;
    const char* text;
  } rows[] = {
      {"Command1", "Harkus!",
       "You run and duck behind a small pile of stones.  As you are running, you hear a familiar "
       "voice.  \"Gocor, you have tortured my memories for as long as I care to remember.  Now you "
       "will die!\"  You peer from behind the rocks and see Harkus IronArm standing near the dam "
       "facing the huge dragon.  He is carrying a huge lance."},
      {"Command2", "Say Goodnight, Baby.",
       "You decide that you should attack the dragon and stop this madness.  You rush forward "
       "screaming, \"DEATH TO EVIL!\""},
  };
  for (const auto& r : rows) {
    // Boxes are cleared before each row, so boxes[0] is the first box of this button's click.
    services.dialogs.Clear();
    ui::Screens().Show("Gocor");
    Pump();
    Click("Gocor", r.button);
    const auto& boxes = services.dialogs.Boxes();
    ASSERT_FALSE(boxes.empty()) << r.button;
    EXPECT_EQ(qmtest::MessageLine(boxes[0].text, boxes[0].title), QString(r.text) + "|" + r.title);
    // Both buttons end on DeadGocor, which is closed so the next row starts from Gocor alone.
    ui::Screens().Close("DeadGocor");
    Pump();
  }
}

TEST_F(WellScenesTest, TheDeadDragonHandsOverTheDragonpointWithoutAFight) {
  // A fixed seed for the stamina draw.
  services.random.ThenSeeded(3);
  // The first pack is full, so the lance has to go to the second member.
  Game().Member(1).Item = {1, 1, 1, 1, 1};  // the first pack is full
  ui::Screens().Show("DeadGocor");
  Pump();
  Click("DeadGocor", "Command1");
  const auto& boxes = services.dialogs.Boxes();
  ASSERT_GE(boxes.size(), 3u);
  EXPECT_EQ(qmtest::MessageLine(boxes[0].text, boxes[0].title),
            "Harkus walks over and rips his lance from the dragon's head.  \"He thought I couldn't "
            "throw my lance anymore because of my iron arm,\" says Harkus.  \"Boy, was he "
            "wrong.\"|");
  EXPECT_EQ(boxes[1].title, "Nice Lance");
  EXPECT_TRUE(boxes[1].text.startsWith(
      "\"I could have come down here anytime to kill Gocor, if it wasn't for his huge hordes of "
      "Moblin and Goblin guards."));
  EXPECT_TRUE(boxes[1].text.endsWith("It is called the Dragonpoint,\" says Harkus."));
  EXPECT_EQ(qmtest::MessageLine(boxes[2].text, boxes[2].title),
            "Harkus presents you with the Dragonpoint.|");
  // Story event 19 is set, DeadGocor and any battle are gone, and the RewardScreen is up.
  EXPECT_EQ(Game().StoryEvent, 19);
  EXPECT_FALSE(Open("DeadGocor"));
  EXPECT_FALSE(Open("BattleScreen"));
  EXPECT_TRUE(Visible("RewardScreen"));
  // The first member with room gets the lance.
  EXPECT_EQ(Game().Member(2).Pack(1), kDragonpoint);
  // The fixture's party of three starts at 400 MaxHP, and each member gains 1 to 5, ending between
  // 401 and 405.
  for (int k = 1; k <= 3; ++k) {
    EXPECT_GE(Game().Member(k).MaxHP, 401) << k;
    EXPECT_LE(Game().Member(k).MaxHP, 405) << k;
  }
}

TEST_F(WellScenesTest, TheDeadDragonIsGoneBeforeHarkusSpeaks) {
  services.random.ThenSeeded(3);
  ui::Screens().Show("DeadGocor");
  Pump();
  QStringList seen;
  // Called while each box is open; records whether DeadGocor is still open at that moment.
  services.dialogs.whileOpen = [&](const qmtest::BoxRecord&) {
    seen << (Open("DeadGocor") ? "open" : "closed");
  };
  Click("DeadGocor", "Command1");
  services.dialogs.whileOpen = nullptr;
  ASSERT_GE(seen.size(), 2);
  // DeadGocor is already closed when the first two boxes show.
  EXPECT_EQ(seen[0], "closed");
  EXPECT_EQ(seen[1], "closed");
}

// A press that arrives before the scene is gone does nothing more.
struct SecondPress {
  const char* screen;
  const char* button;
  // A screen name or a box title; either way, it has to appear exactly once.
  const char* once;  // the screen or box title that must come once
};

class ScenesActOnce : public HarkusTest, public ::testing::WithParamInterface<SecondPress> {};

TEST_P(ScenesActOnce, PerOpening) {
  const SecondPress& p = GetParam();
  services.random.ThenSeeded(5);
  ui::Screens().Show(p.screen);
  Pump();
  auto* button = dynamic_cast<ui::CommandButton*>(qmtest::ControlOf(p.screen, p.button));
  ASSERT_NE(button, nullptr);
  // The second press queued behind the first, inside its handler's time.
  ui::RunHandler([&] {
    button->Click();
    button->Click();
  });
  Pump();
  int boxes = 0;
  // A screen name never matches a box title, and a box title is never shown as a screen, so the
  // sum is 1 when the result came once and 2 when the second press acted again.
  for (const auto& box : services.dialogs.Boxes()) boxes += box.title == QString(p.once);
  EXPECT_EQ(boxes + TimesShown(p.once), 1);
}

INSTANTIATE_TEST_SUITE_P(EveryButton, ScenesActOnce,
                         ::testing::Values(SecondPress{"Dam", "Command1", "BattleScreen"},
                                           SecondPress{"Tattoo", "Command1", "MazeScreen"},
                                           SecondPress{"Gocor", "Command1", "Gocor is Mad"},
                                           SecondPress{"Gocor", "Command2", "Gocor is Mad"},
                                           SecondPress{"DeadGocor", "Command1", "Nice Lance"}));

}  // namespace
}  // namespace qm
