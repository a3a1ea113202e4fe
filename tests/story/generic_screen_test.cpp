// The generic story screen: its design, the rain, the fights at Golconda's
// Keep and the chain of fights in the Borck camp, played by clicks.
#include "story/generic_screen.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "continuation_fixture.h"
#include "state/game_state.h"
#include "story/generic_rules.h"
#include "support/text_fit.h"
#include "ui/controls.h"
#include "ui/pointer.h"
#include "ui/screen_manager.h"
#include "world/arrival.h"
#include "world/map_story.h"
#include "world/town_options.h"

namespace qmtest {
namespace {

using qm::Game;

// The rain scene's words, passed to ShowScene as the label text and then compared verbatim against
// GENERICLABEL's caption.
const QString kRainText =
    "Just as you are thrown out of the city, the sky opens up and a steady rain begins.  "
    "Unfortunately, you are locked out of the city and are unable to get back inside to take "
    "cover.  The closest city is miles away.  Your only option is to take cover in a nearby "
    "cave.";

// Each helper ends with Pump, so work queued by a handler has run before the calling test makes
// its checks.
class GenericScreenTest : public StoryFightTest {
 protected:
  // A caller's way in: the scene code, then the screen dressed and shown.
  void ShowScene(double scene, const QString& text = "Some words.", double size = 18,
                 const QString& caption = "A Scene") {
    // GenericEvent is set before qm::ShowScene within the same handler call, so the scene code is
    // already in place when the screen is shown.
    ui::RunHandler([&] {
      Game().GenericEvent = scene;
      qm::ShowScene("GenericScreen", text, size, caption);
    });
    Pump();
  }
  void ClickContinue() {
    // Command1 is the screen's Continue button, as DesignAndDressing checks.
    Click("GenericScreen", "Command1");
    Pump();
  }
};

TEST_F(GenericScreenTest, DesignAndDressing) {
  // Load, not ShowScene, so the bare design values are read before any dressing replaces the
  // caption, label text or font size.
  ui::Screen* s = ui::Screens().Load("GenericScreen");
  ASSERT_NE(s, nullptr);
  // Undressed, the caption is a single space; ShowScene replaces it with the scene's own caption.
  EXPECT_EQ(s->Caption(), " ");
  EXPECT_EQ(s->ClientSizeTw(), QSize(7455, 5745));
  EXPECT_EQ(s->BackColor(), 0x00FFFF80u);
  EXPECT_EQ(s->BorderStyle(), ui::Border::FixedSingle);
  auto* label = s->Find<ui::Label>("GENERICLABEL");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->DesignRect(), QRect(360, 120, 6735, 4575));
  EXPECT_FALSE(label->autoFillBackground());
  EXPECT_TRUE(label->font().bold());
  auto* next = s->Find<ui::CommandButton>("Command1");
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(next->Caption(), "Continue");
  EXPECT_EQ(next->DesignRect(), QRect(4320, 4920, 2655, 615));
  EXPECT_EQ(next->FontSize(), 18);
  // Closed so the dressed showing below is checked apart from the bare design.
  ui::Screens().Close("GenericScreen");

  // The 12-point size differs from the button's 18 and the caption from the bare space, so each
  // passed value is seen to reach its own control.
  ShowScene(1, kRainText, 12, "It's Raining!");
  EXPECT_EQ(ui::Screens().Find("GenericScreen")->Caption(), "It's Raining!");
  EXPECT_EQ(Caption("GenericScreen", "GENERICLABEL"), kRainText);
  EXPECT_EQ(ui::Screens().Find("GenericScreen")->Find<ui::Label>("GENERICLABEL")->FontSize(), 12);
  // Its activation gives the arrow back.
  EXPECT_EQ(ui::CurrentPointer(), ui::Pointer::Arrow);
}

// The words the keep's gate and the end of the guided trip put on the scene.
TEST(GenericSceneTexts, TheGateAndTheCampReadAsWritten) {
  EXPECT_EQ(qm::CastleGateText(),
            "When you approach the gate to Golconda's Keep, some guards come out to stop you.  "
            "\"In the name of Golconda, I command you to stop!\" shouts one guard.  You attack "
            "the guards.");
  EXPECT_EQ(qm::BorckCampsText(),
            "     You look just to the north of where you are standing.  Dabanka knew what he was "
            "talking about.  You are just south of a huge camp of Borcks.  Just past the camp is "
            "a large door.  It is marked \"To the Heart.\"  It is safe to assume that it is the "
            "entrance to the Heart of Dramere.");
  EXPECT_EQ(qm::kBorckCampsTextSize, 14);
  EXPECT_STREQ(qm::kBorckCampsCaption, "The Entrance to the Borck Camps");
}

// Five is the door to the Heart, shown again after a damaged first mine level.
TEST_F(GenericScreenTest, ScenesOutsideOneToFiveOnlyClose) {
  // Zero and the values above five start nothing; 2.5 shows that a fractional code lying between
  // the keep's scenes 2 and 3 starts no fight either.
  for (double scene : {0.0, 6.0, 99.0, 2.5}) {
    SCOPED_TRACE(scene);
    ShowScene(scene);
    ClickContinue();
    EXPECT_FALSE(Open("GenericScreen"));
    EXPECT_FALSE(Open("BattleScreen"));
    EXPECT_TRUE(services.dialogs.Boxes().empty());
    // Continue leaves GenericEvent as it was set; only the screen goes away.
    EXPECT_EQ(Game().GenericEvent, scene);
  }
}

TEST_F(GenericScreenTest, TheRainLeavesOnlyTheCaveOpenAtItsEntrance) {
  // A town is shown first so the test can see that the rain closes it as well as the scene.
  Game().TownNumber = 1;
  ui::Screens().Show("GenericTown");
  Pump();
  // The cave position is set away from the entrance, so the reset to (2, 1) facing 1 is visible
  // afterward.
  Game().CaveX = 5;
  Game().CaveY = 6;
  Game().CaveFacing = 3;
  ShowScene(1, kRainText, 12, "It's Raining!");
  ClickContinue();
  EXPECT_EQ(Game().CaveX, 2);
  EXPECT_EQ(Game().CaveY, 1);
  EXPECT_EQ(Game().CaveFacing, 1);
  EXPECT_EQ(Game().CaveRaining, 1);
  // Both the town and the scene are gone; the maze is the only screen left.
  EXPECT_EQ(ui::Screens().StackingOrder(), QStringList{"Maze"});
  EXPECT_TRUE(Visible("Maze"));
}

// The group of each fight, by party size and draw.
struct FightCase {
  int scene;  // 2, 3: the keep; 10 to 13: the camp's fights in order
  double partySize;
  double draw;  // the shamans' Rnd
  const char* name;
  // The group's stats, compared field by field with start.group.
  double count, hp, spellPoints, spellType, strength, defense;
  const char* picture;
  // The expected BattleStart storyEvent: 2 or 3 for the keep, 0 for every camp fight.
  double storyEvent;
};

// Counts grow by one per member and HP is count times a per-member value: guards 3 at one and 8 at
// six (54 = 3 x 18, 144 = 8 x 18). The shamans' count rides on the draw: at six, 0 gives 2 and
// 0.999 gives 7, while at one even 0.999 gives 2.
const FightCase kFights[] = {
    {2, 1, 0, "Guard", 3, 54, 0, 0, 6, 5, "SomeGuy", 2},
    {2, 6, 0, "Guard", 8, 144, 0, 0, 6, 5, "SomeGuy", 2},
    {3, 1, 0, "Golconda's Goblin", 4, 24, 0, 0, 5, 4, "Goblin", 3},
    {3, 6, 0, "Golconda's Goblin", 9, 54, 0, 0, 5, 4, "Goblin", 3},
    {10, 1, 0, "Borck Guard", 2, 24, 0, 0, 10, 4, "Borck", 0},
    {10, 6, 0, "Borck Guard", 7, 84, 0, 0, 10, 4, "Borck", 0},
    {11, 1, 0.999, "Borck Shaman", 2, 26, 10, 2, 8, 6, "BorckShaman", 0},
    {11, 6, 0, "Borck Shaman", 2, 26, 10, 2, 8, 6, "BorckShaman", 0},
    {11, 6, 0.999, "Borck Shaman", 7, 91, 35, 2, 8, 6, "BorckShaman", 0},
    {12, 6, 0, "Borck Witch", 1, 25, 10, 1, 8, 8, "BorckWitch", 0},
    {13, 6, 0, "~Tarmac", 1, 45, 0, 0, 12, 8, "Borck", 0},
};

TEST_F(GenericScreenTest, EachFightsGroupBySizeAndDraw) {
  for (const FightCase& c : kFights) {
    SCOPED_TRACE(QString("%1 at %2").arg(c.name).arg(c.partySize).toStdString());
    // A fresh GameState rather than the game's, so FightStart is checked against only the state
    // passed in plus the queued draw.
    qm::GameState state;
    state.PartySize = c.partySize;
    // 103 is set as a leftover value; since the camp rows expect storyEvent 0, the start does not
    // carry it through.
    state.StoryEvent = 103;
    // Only the shaman fight draws, so a draw is queued for scene 11 alone and the Remaining check
    // below sees it used up.
    const bool drawn = c.scene == 11;
    if (drawn) services.random.Queue(c.draw);
    const qm::FightId fight =
        c.scene < 10 ? qm::KeepFightTable[c.scene - 2] : qm::CampFightTable[c.scene - 10];
    const qm::BattleStart start = qm::FightStart(fight, state);
    EXPECT_EQ(services.random.Remaining(), 0u);
    ASSERT_TRUE(start.group.has_value());
    EXPECT_EQ(start.kind, 2);
    EXPECT_EQ(start.storyEvent, c.storyEvent);
    EXPECT_EQ(start.group->name, c.name);
    EXPECT_EQ(start.group->count, c.count);
    EXPECT_EQ(start.group->maxHP, c.hp);
    EXPECT_EQ(start.group->spellPoints, c.spellPoints);
    EXPECT_EQ(start.group->spellType, c.spellType);
    EXPECT_EQ(start.group->strength, c.strength);
    EXPECT_EQ(start.group->defense, c.defense);
    EXPECT_EQ(start.picture, c.picture);
  }
  // The shamans' count draws without reseeding.
  EXPECT_TRUE(services.random.Seeds().empty());
}

TEST_F(GenericScreenTest, TheKeepsFightsStartFromContinue) {
  // Six members, so the fights take the party-size-six counts: 8 guards and 9 goblins.
  SetParty(g(), std::vector<MemberRow>(6, {7, 0, 10, "Tobin", 15, 12, 20, 20, 3, 4}));
  const struct {
    double scene;
    const char* group;
    double count;
  } cases[] = {{2, "Guard", 8}, {3, "Golconda's Goblin", 9}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.group);
    ShowScene(c.scene);
    ClickContinue();
    EXPECT_FALSE(Open("GenericScreen"));
    ASSERT_TRUE(Visible("BattleScreen"));
    EXPECT_EQ(Game().StoryEvent, c.scene);
    EXPECT_EQ(Game().BattleKind, 2);
    EXPECT_EQ(Game().MonsterGroupName, c.group);
    EXPECT_EQ(Game().MonsterCount, c.count);
    // The group starts at full HP.
    EXPECT_EQ(Game().MonsterGroupHP, Game().MonsterMaxHP);
    // The battle is closed so the next case's ShowScene starts with no battle open.
    ui::Screens().Close("BattleScreen");
    Pump();
  }
}

TEST_F(GenericScreenTest, ContinueActsOnceAnOpening) {
  ShowScene(2);
  auto* next = ui::Screens().Find("GenericScreen")->Find<ui::CommandButton>("Command1");
  ASSERT_NE(next, nullptr);
  // The second click queued behind the first, inside its handler's time.
  ui::RunHandler([&] {
    next->Click();
    next->Click();
  });
  Pump();
  // A single battle shown means the queued second click did not start the fight again.
  EXPECT_EQ(Shows("BattleScreen"), 1);
  EXPECT_FALSE(Open("GenericScreen"));
}

// ---------------------------------------------------------------- the camp

class BorckCampTest : public GenericScreenTest {
 protected:
  void SetUp() override {
    GenericScreenTest::SetUp();
    services.random.ThenSeeded(5);  // the rewards' draws
    // The level the mine opens on, in the game folder.
    ASSERT_TRUE(gameDir.isValid());
    // GamePath points at the temporary folder, so the mine level is looked up there, as the
    // MazeFile check later confirms.
    Game().GamePath = gameDir.path();
    // The shipped first mine level (the maze checks what it opens).
    ASSERT_TRUE(QFile::copy(qEnvironmentVariable("QM_SOURCE_DIR") + "/data/Heart1.MAP",
                            gameDir.filePath("Heart1.MAP")));
    // 250 gold is a known base; goldAtMercy records the gold when the mercy question appears, so
    // the final check proves nothing changes gold after that box.
    Game().PartyGold = 250;
    Game().StoryEvent = 103;  // left over from the Red Mage
    // Runs for each recorded box; only the mercy question's text triggers the capture.
    services.dialogs.onRecord = [this](const BoxRecord& box) {
      if (box.text.contains("pleading for mercy")) goldAtMercy = Game().PartyGold;
    };
    // Scene 4 is the camp entrance; each camp test starts with it shown.
    ShowScene(4, "The camps.", 14, "The Entrance to the Borck Camps");
  }
  // Wins fight n (0 to 3) and checks it was the right one.
  void WinCampFight(const char* group) {
    ASSERT_TRUE(Visible("BattleScreen"));
    EXPECT_EQ(Game().MonsterGroupName, group);
    // The camp fights run with StoryEvent 0, so the leftover 103 has been replaced by then.
    EXPECT_EQ(Game().StoryEvent, 0);
    WinTheFight();
    Continue();
  }
  // Stays -1 if the mercy box never appears, which makes the final gold comparison fail.
  double goldAtMercy = -1;
  // A fixture member, so the folder outlives every step that reads Heart1.MAP from it.
  QTemporaryDir gameDir;
};

TEST_F(BorckCampTest, WonToTheEndTheMineOpensOnTheHeart) {
  for (bool spare : {true, false}) {
    SCOPED_TRACE(spare);
    if (!spare) {
      services.dialogs.Clear();
      shows.clear();
      // The second pass clears the boxes and show counts, then shows the scene again, so its
      // checks count from zero.
      ShowScene(4, "The camps.", 14, "The Entrance to the Borck Camps");
    }
    services.dialogs.QueueAnswer(spare ? ui::Answer::Yes : ui::Answer::No);  // Tarmac
    services.dialogs.QueueAnswer(spare ? ui::Answer::Yes : ui::Answer::No);  // mercy
    ClickContinue();
    EXPECT_FALSE(Open("GenericScreen"));
    WinCampFight("Borck Guard");
    WinCampFight("Borck Shaman");
    WinCampFight("Borck Witch");
    WinCampFight("~Tarmac");

    // Each entry joins a box's text and caption with '|', as the expected strings show.
    const QStringList boxes = StoryBoxes();
    // Asserted before indexing up to 8 so a short list fails without reading out of range; the
    // exact size of 9 is checked at the end.
    ASSERT_GE(boxes.size(), 9);
    EXPECT_TRUE(
        boxes[0].startsWith("     You quietly sneak into the Borck camp and have a look "
                            "around."));
    EXPECT_TRUE(boxes[0].endsWith("|The Camp"));
    EXPECT_EQ(boxes[1], "You are attacked by Borck Shamans.|");
    EXPECT_EQ(boxes[2],
              "     A booming female voice attracts your attention.  \"YOU HAVE INVADED OUR CAMP, "
              "AND NOW YOU MUST PAY!\"  The Borck Witch who screamed that message steps in front "
              "of you. \"YOU WILL DIE!\" she shouts.|Yo.  She Witch, lets go.");
    EXPECT_EQ(boxes[3],
              "     After you slay the vile Borck witch, a huge Borck comes to speak with you.  He "
              "is nearly seven feet tall, and must weigh about 350 lbs.  \"I am Tarmac.  If you "
              "stop now, I will not destroy you.\"  Do you stop?|What a big Borck you've got "
              "there!  The better to beat you with, my dear.");
    EXPECT_EQ(boxes[4], spare ? "You decide to attempt to communicate with the Borcks.|"
                              : "You decide to destroy the evil beast.|");
    EXPECT_EQ(boxes[5], "Tarmac lets out a war cry and rushes you.|");
    EXPECT_EQ(boxes[6],
              "     Tarmac was apparently the last of the able-bodied Borck warriors.  The women "
              "and children that are left in the camp are all huddled together, pleading for "
              "mercy.  The path to the entrance to the heart of Dramere is clear.  Do you wish "
              "to leave the women and children alone, and enter the heart of Dramere?|");
    if (spare) {
      EXPECT_TRUE(
          boxes[7].startsWith("     Despite the hundreds of murders that the Borcks have "
                              "committed, you decide to spare the lives of the women and "
                              "children."));
      EXPECT_TRUE(boxes[7].endsWith("|Run away, you're safe now!"));
    } else {
      EXPECT_TRUE(
          boxes[7].startsWith("     You decide that it would be a smart idea to kill off "
                              "the remaining Borcks, so that they can not spread the "
                              "word about your invasion."));
      EXPECT_TRUE(boxes[7].endsWith("|"));
    }
    EXPECT_TRUE(
        boxes[8].startsWith("     You open the door marked \"To the Heart\" and go inside, "
                            "closing and barring the door behind you."));
    EXPECT_TRUE(boxes[8].endsWith("|Heart?  It looks like a mine to me."));
    EXPECT_EQ(boxes.size(), 9);

    // 1 when the party spares the camp, 99 when it does not.
    EXPECT_EQ(Game().BorckCampOutcome, spare ? 1 : 99);
    EXPECT_EQ(Game().PartyGold, goldAtMercy);
    EXPECT_EQ(Game().MazeFile, gameDir.filePath("Heart1.MAP"));
    EXPECT_EQ(Game().MazeFacing, 1);
    EXPECT_EQ(ui::Screens().StackingOrder().last(), "MazeScreen");
    EXPECT_FALSE(Open("BattleScreen"));
    EXPECT_FALSE(Open("RewardScreen"));
    EXPECT_EQ(Shows("RewardScreen"), 4);  // each fight's reward once
    EXPECT_EQ(Shows("BattleScreen"), 4);
    // Both queued answers were used, one for Tarmac and one for mercy.
    EXPECT_TRUE(services.dialogs.QueuesEmpty());
    // Closed so the second pass starts without the maze open.
    ui::Screens().Close("MazeScreen");
    Pump();
  }
}

// The scene's window goes before the camp's first words, and is gone after.
TEST_F(BorckCampTest, TheSceneIsHiddenBeforeTheCampsFirstWords) {
  // Starts true so the check fails if the camp's opening box is never recorded.
  bool sceneShownAtCamp = true;
  ui::Pointer pointerAtCamp = ui::Pointer::Arrow;
  services.dialogs.onRecord = [&](const BoxRecord& box) {
    if (box.text.contains("sneak into the Borck camp")) {
      sceneShownAtCamp = Visible("GenericScreen");
      pointerAtCamp = ui::CurrentPointer();
    }
  };
  // The arrow is set first, so an hourglass seen at the box can only have come from Continue.
  ui::SetPointer(ui::Pointer::Arrow);
  ClickContinue();
  // Cleared before the captured locals go out of scope, and so later boxes cannot overwrite what
  // was captured.
  services.dialogs.onRecord = nullptr;
  // Only the camp's opening box comes before the first battle.
  ASSERT_EQ(services.dialogs.Boxes().size(), 1u);
  EXPECT_FALSE(sceneShownAtCamp);
  EXPECT_EQ(pointerAtCamp, ui::Pointer::Hourglass);  // Continue's own, while the chain runs
  EXPECT_FALSE(Open("GenericScreen"));
  ASSERT_TRUE(Visible("BattleScreen"));
  EXPECT_EQ(Game().MonsterGroupName, "Borck Guard");
}

TEST_F(BorckCampTest, ALostFightEndsTheChainThere) {
  const char* groups[] = {"Borck Guard", "Borck Shaman", "Borck Witch", "~Tarmac"};
  for (int lostAt = 0; lostAt < 4; ++lostAt) {
    SCOPED_TRACE(lostAt);
    if (lostAt > 0) {
      // Reset, GameOver cleared and records emptied after the previous pass's YOULOSE, so each
      // pass starts fresh.
      ui::Screens().Reset();
      Game().GameOver = 0;
      services.dialogs.Clear();
      shows.clear();
      ShowScene(4, "The camps.", 14, "The Entrance to the Borck Camps");
    }
    // Reaching Tarmac's fight needs the "Do you stop?" question answered, so a Yes is queued only
    // for that pass.
    if (lostAt == 3) services.dialogs.QueueYes();
    ClickContinue();
    for (int n = 0; n < lostAt; ++n) WinCampFight(groups[n]);
    ASSERT_TRUE(Visible("BattleScreen"));
    EXPECT_EQ(Game().MonsterGroupName, groups[lostAt]);
    const size_t boxesBefore = services.dialogs.Boxes().size();
    LoseTheFight();
    Pump();
    // No new box after the loss shows the chain stops at the lost fight.
    EXPECT_EQ(services.dialogs.Boxes().size(), boxesBefore);
    EXPECT_FALSE(Open("BattleScreen"));
    EXPECT_FALSE(Open("MazeScreen"));
    EXPECT_TRUE(Visible("YOULOSE"));
    EXPECT_EQ(Game().BorckCampOutcome, 0);
    // Battles shown are the fights won plus the one lost.
    EXPECT_EQ(Shows("BattleScreen"), lostAt + 1);
  }
}

TEST_F(BorckCampTest, TheProgramsEndStopsTheChain) {
  ClickContinue();
  WinTheFight();
  ASSERT_TRUE(Visible("RewardScreen"));
  // The program ends while a reward screen is still up; the terminator runs once.
  ui::EndProgram();
  EXPECT_EQ(services.terminator.calls, 1);
  const size_t boxesBefore = services.dialogs.Boxes().size();
  // Closing the reward screen afterward raises no box and shows no second battle, so the chain
  // does not go on.
  ui::RunHandler([] { ui::Screens().Close("RewardScreen"); });
  Pump();
  EXPECT_EQ(services.dialogs.Boxes().size(), boxesBefore);
  EXPECT_EQ(Shows("BattleScreen"), 1);
}

}  // namespace
}  // namespace qmtest
