// The maze screen driven by clicks and keys: the first view, turns, steps,
// fights and their input block, the rest spot, the doors of every level,
// Slynndar's antechamber, damaged levels and the debug boxes.
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QPointer>

#include "combat/battle_screen.h"
#include "dungeon_test_support.h"
#include "story/level_check.h"
#include "ui/controls.h"

namespace qmtest {
namespace {

using qm::Game;

constexpr const char* kAllLevels[] = {"WELL1.MAP",  "WELL2.MAP",  "Heart1.MAP",
                                      "Heart2.MAP", "Heart3.MAP", "Heart4.MAP",
                                      "SLYNN.MAP",  "SLYNN2.MAP", "SLYNN3.MAP"};

// Builds on DungeonTest with helpers that change the shared game state and the scripted random
// numbers, so each test calls them after Enter and before the moves they are meant to steer.
class DungeonMazeTest : public DungeonTest {
 protected:
  // Whether the maze's buttons would take a player's click.
  bool MazeTakesInput() const { return ui::Screens().TakesInput("MazeScreen"); }
  ui::Control* Button(const char* name) const { return ControlOf("MazeScreen", name); }
  // A party that outlasts any fight of the castle.
  void Toughen() {
    for (int k = 1; k <= 2; ++k) Game().Member(k).MaxHP = Game().Member(k).HP = 999;
  }
  // Forward along a playable level until the exit door is straight ahead,
  // winning the fights on the way (the random numbers from a stream).
  bool WalkToTheDoor() {
    Toughen();
    // Once the queued values run out, rolls come from a stream seeded with 7, so the fights met on
    // the way have the same outcome on every run.
    services.random.ThenSeeded(7);
    // The door is checked before each step, so a party already facing it returns true without
    // moving. The loop also ends if Maze() becomes null, which happens when a step leaves the
    // level, and it allows at most ten steps.
    for (int k = 0; k < 10 && Maze(); ++k) {
      if (Maze()->View().up == qm::kExitDoor) return true;
      MoveForward();
      Pump();
      // A step can start a fight that blocks the maze, so any fight is won here before the next
      // check of the view.
      WinAnyFight();
    }
    ADD_FAILURE() << "no exit door ahead";
    return false;
  }
  // Forward until the cell two ahead is the door (the party at row 13 of the
  // drawing).
  void WalkToTheFarDoorView() {
    Toughen();
    services.random.ThenSeeded(7);
    // Stops when the exit door is the second cell ahead. The maze draws that view as DoorFar,
    // which the assert then checks.
    for (int k = 0; k < 10 && Maze()->View().up2 != qm::kExitDoor; ++k) {
      MoveForward();
      Pump();
      WinAnyFight();
    }
    ASSERT_EQ(Picture(), "DoorFar");
  }
};

TEST_F(DungeonMazeTest, EntersOnTheStartFacingAsAskedWithTheFirstViewDrawn) {
  PutLevel("WELL1.MAP", PlayableLevel("WELL1.MAP"));
  ASSERT_TRUE(Enter("WELL1.MAP", qm::kSouth));
  EXPECT_EQ(Game().MazeFile, DataFile("WELL1.MAP"));
  EXPECT_EQ(Game().MazeFacing, 3);
  ASSERT_NE(Maze(), nullptr);
  EXPECT_TRUE(ui::Screens().IsVisible("MazeScreen"));
  EXPECT_EQ(Maze()->Place(), (qm::MazePlace{18, 4, qm::kSouth}));
  EXPECT_EQ(Picture(), "straight");
  EXPECT_EQ(Compass(), "S");
  EXPECT_EQ(Maze()->Caption(), "The Maze");
  // The form's client size and the picture box's design rectangle are fixed numbers; they change
  // only if the screen's layout changes.
  EXPECT_EQ(Maze()->ClientSizeTw(), QSize(3960, 4875));
  EXPECT_EQ(ControlOf("MazeScreen", "PIC")->DesignRect(), QRect(360, 120, 3255, 2535));
  // The control names do not follow the button order: Command2 moves, Command3 turns left,
  // Command1 turns right and Command5 opens the inventory.
  const std::pair<const char*, const char*> buttons[] = {{"Command2", "Move Forward"},
                                                         {"Command3", "Turn Left"},
                                                         {"Command1", "Turn Right"},
                                                         {"Command5", "Inventory"}};
  for (const auto& [name, caption] : buttons) {
    EXPECT_EQ(Caption("MazeScreen", name), caption);
    EXPECT_TRUE(IsShown("MazeScreen", name)) << name;
  }
  EXPECT_FALSE(IsShown("MazeScreen", "Rest"));
  EXPECT_FALSE(IsShown("MazeScreen", "Command6"));
  EXPECT_TRUE(services.dialogs.Boxes().empty());
}

TEST_F(DungeonMazeTest, AGameFolderLevelComesBeforeTheInstalledOne) {
  PutLevel("SLYNN.MAP", PlayableLevel("SLYNN.MAP"));
  // The data folder holds the drawn level and the game folder a copy of the shipped one. The
  // expected start of {4, 6} proves that the game-folder copy was loaded.
  ASSERT_TRUE(QFile::copy(ShippedFile("SLYNN.MAP"), GameFile("SLYNN.MAP")));
  ASSERT_TRUE(Enter("SLYNN.MAP", qm::kNorth));
  EXPECT_EQ(Game().MazeFile, GameFile("SLYNN.MAP"));
  // The shipped castle's start, not the drawn one's.
  EXPECT_EQ(Maze()->Place(), (qm::MazePlace{4, 6, qm::kNorth}));
}

TEST_F(DungeonMazeTest, TurnsWrapSetTheCompassAndDrawAgainButActivationOnlySetsTheCompass) {
  PutLevel("SLYNN2.MAP", PlayableLevel("SLYNN2.MAP"));
  ASSERT_TRUE(Enter("SLYNN2.MAP", qm::kSouth));
  // No seed is recorded because the first view's drawing rolls nothing; each entry in Seeds()
  // stands for one roll.
  EXPECT_TRUE(services.random.Seeds().empty());  // floor ahead: no roll
  services.random.Queue(0.5);                    // the random fight ahead: no fight
  MoveForward();
  // The step to row 17 puts the random fight straight ahead, and that drawing takes the queued 0.5
  // as its one roll.
  EXPECT_EQ(services.random.Seeds().size(), 1u);
  // Activation again: the compass, no drawing (no roll).
  Maze()->OnActivate();
  EXPECT_EQ(services.random.Seeds().size(), 1u);
  const struct {
    bool right;
    const char* compass;
    int facing;
  } turns[] = {{false, "E", 2}, {false, "N", 1}, {true, "E", 2}, {true, "S", 3},
               {true, "W", 4},  {true, "N", 1},  {true, "E", 2}, {true, "S", 3}};
  for (const auto& t : turns) {
    if (t.facing == qm::kSouth) services.random.Queue(0.5);
    t.right ? TurnRight() : TurnLeft();
    EXPECT_EQ(Compass(), t.compass);
    EXPECT_EQ(Game().MazeFacing, t.facing);
    EXPECT_EQ(Maze()->Place().facing, t.facing);
  }
  // One roll a drawing with the random fight ahead, each reseeded from the
  // clock / 3.
  EXPECT_EQ(services.random.Seeds().size(), 3u);
  for (double seed : services.random.Seeds()) EXPECT_FLOAT_EQ(seed, 36000.0f / 3);
  EXPECT_EQ(services.random.Remaining(), 0u);
  EXPECT_FALSE(ui::Screens().IsOpen("BattleScreen"));
}

TEST_F(DungeonMazeTest, ARollOfOneStartsARandomFightAndTheMazeStaysBehind) {
  PutLevel("SLYNN2.MAP", PlayableLevel("SLYNN2.MAP"));
  ASSERT_TRUE(Enter("SLYNN2.MAP", qm::kSouth));
  services.random.Queue(0.1);     // the roll: 1
  // The seeded stream also drives the choice of monster group and the order of turns, which keeps
  // the fight repeatable.
  services.random.ThenSeeded(3);  // the group and the first turn
  MoveForward();
  EXPECT_TRUE(ui::Screens().IsVisible("BattleScreen"));
  EXPECT_EQ(Game().BattleKind, 0);
  EXPECT_EQ(Game().StoryEvent, 0);
  EXPECT_GT(Game().MonsterCount, 0);
  EXPECT_TRUE(ui::Screens().IsVisible("MazeScreen"));
  EXPECT_FALSE(MazeTakesInput());
  // After the fight the step goes on: the random cell is floor.
  Game().MonsterGroupHP = 1;
  PlayToEnd();
  Click("RewardScreen", "Command1");
  Pump();
  EXPECT_TRUE(MazeTakesInput());
  Toughen();
  // The first step only reached row 17, where the roll started the fight; after the fight this
  // step goes on to row 16, the random cell.
  MoveForward();
  EXPECT_EQ(Maze()->Place(), (qm::MazePlace{16, 4, qm::kSouth}));
}

TEST_F(DungeonMazeTest, AWalkPastAFixedFightToTheExitAndIntoTheNextLevel) {
  PutLevel("WELL1.MAP", PlayableLevel("WELL1.MAP"));
  PutLevel("WELL2.MAP", PlayableLevel("WELL2.MAP"));
  ASSERT_TRUE(Enter("WELL1.MAP", qm::kSouth));
  MoveForward();
  EXPECT_FALSE(ui::Screens().IsOpen("BattleScreen"));
  services.random.Queue(0.0);  // the goblins: N + Int(N x 0) = 2
  services.random.ThenSeeded(11);
  MoveForward();  // onto row 16: the fight is ahead
  EXPECT_EQ(Maze()->Place(), (qm::MazePlace{16, 4, qm::kSouth}));
  ASSERT_TRUE(ui::Screens().IsVisible("BattleScreen"));
  EXPECT_EQ(Game().BattleKind, 2);
  EXPECT_EQ(Game().StoryEvent, 0);
  EXPECT_EQ(Game().CurrentMember, 1);
  EXPECT_EQ(Game().MonsterGroupName, "Goblin");
  EXPECT_EQ(Game().MonsterCount, 2);
  EXPECT_EQ(Game().MonsterMaxHP, 8);
  EXPECT_EQ(Caption("BattleScreen", "MonPic"), "Goblin");
  // The maze takes no input in the fight: not through the layer, and not
  // through its own buttons fired directly.
  EXPECT_FALSE(MazeTakesInput());
  for (const char* name : {"Command1", "Command2", "Command3", "Command5"}) {
    // Each handler runs inside RunHandler as a real click would. The checks after the loop show
    // that none of the four acted while the fight was on.
    ui::RunHandler([&] { Button(name)->Click(); });
  }
  EXPECT_EQ(Maze()->Place(), (qm::MazePlace{16, 4, qm::kSouth}));
  EXPECT_EQ(Game().MazeFacing, 3);
  EXPECT_FALSE(ui::Screens().IsOpen("INVECHAR"));
  PlayToEnd();
  ASSERT_EQ(Game().GameOver, 0);
  ASSERT_TRUE(ui::Screens().IsVisible("RewardScreen"));
  EXPECT_FALSE(MazeTakesInput());
  // The reward screen still blocks the maze: even a direct click on Move Forward leaves the party
  // on row 16.
  ui::RunHandler([&] { Button("Command2")->Click(); });
  EXPECT_EQ(Maze()->Place().row, 16);
  Click("RewardScreen", "Command1");
  Pump();
  // Back in the maze: the activation sets the compass and starts nothing.
  EXPECT_TRUE(MazeTakesInput());
  EXPECT_FALSE(ui::Screens().IsOpen("BattleScreen"));
  EXPECT_EQ(Compass(), "S");
  services.dialogs.Clear();
  // The won fight's cell is now passed like floor, and the party ends on row 15.
  MoveForward();  // onto the fight's cell: nothing
  EXPECT_EQ(Maze()->Place().row, 15);
  EXPECT_FALSE(ui::Screens().IsOpen("BattleScreen"));
  EXPECT_EQ(Picture(), "straight");
  MoveForward();
  EXPECT_EQ(Picture(), "straight");
  // Row 13 has the door two cells ahead, so the view is DoorFar; one more step to row 12 shows
  // Door2 with the door straight ahead.
  MoveForward();
  EXPECT_EQ(Picture(), "DoorFar");
  MoveForward();
  EXPECT_EQ(Picture(), "Door2");
  EXPECT_EQ(Maze()->Place().row, 12);
  // The QPointer turns null when its screen is deleted, which shows whether entering the next
  // level replaced the maze screen or reused it.
  const QPointer<qm::MazeScreen> first = Maze();
  MoveForward();  // through the door
  Pump();
  // The step through the door shows the door's own message box before the next level loads.
  ASSERT_EQ(services.dialogs.Boxes().size(), 1u);
  EXPECT_EQ(services.dialogs.Boxes()[0].title, ui::Title(QString("A Door in a Well?")));
  EXPECT_EQ(Game().MazeFile, DataFile("WELL2.MAP"));
  EXPECT_EQ(Game().MazeFacing, 3);
  ASSERT_NE(Maze(), nullptr);
  EXPECT_TRUE(first.isNull());  // the first level's screen is gone
  EXPECT_EQ(Maze()->Place(), (qm::MazePlace{18, 4, qm::kSouth}));
  EXPECT_EQ(Picture(), "straight");
  EXPECT_EQ(Compass(), "S");
}

TEST_F(DungeonMazeTest, TurningAwayFromAFixedFightAndBackStartsItAgain) {
  PutLevel("SLYNN2.MAP", PlayableLevel("SLYNN2.MAP"));
  Toughen();
  ASSERT_TRUE(Enter("SLYNN2.MAP", qm::kSouth));
  services.random.Queue(0.5);  // the random fight ahead: no fight
  MoveForward();
  services.random.Queue(0.0);
  services.random.ThenSeeded(2);
  MoveForward();
  ASSERT_TRUE(ui::Screens().IsOpen("BattleScreen"));
  // The last name in StackingOrder is the topmost screen, so the fight sits above the maze.
  EXPECT_EQ(ui::Screens().StackingOrder().back(), "BattleScreen");
  EXPECT_EQ(Game().MonsterGroupName, "Demon Knight");
  EXPECT_EQ(Game().MonsterCount, 2);
  Game().MonsterGroupHP = 1;
  PlayToEnd();
  Click("RewardScreen", "Command1");
  Pump();
  // After the reward no fight restarts until the view is drawn again. The turn away draws a view
  // without the fight, and the turn back draws the fight ahead again, which starts it again.
  TurnRight();
  EXPECT_FALSE(ui::Screens().IsOpen("BattleScreen"));
  TurnLeft();
  EXPECT_TRUE(ui::Screens().IsOpen("BattleScreen"));
}

TEST_F(DungeonMazeTest, ARestSpotOffersItsRestAtEveryDrawing) {
  PutLevel("Heart1.MAP", PlayableLevel("Heart1.MAP"));
  ASSERT_TRUE(Enter("Heart1.MAP", qm::kNorth));
  ASSERT_TRUE(WalkToTheDoor());
  services.dialogs.Clear();
  // The party stands on the cell before the door facing north, so turning right faces the rest
  // spot.
  TurnRight();  // the rest spot beside the cell before the door
  ASSERT_EQ(services.dialogs.Boxes().size(), 1u);
  EXPECT_EQ(services.dialogs.Boxes()[0].text, "This appears to be a safe place to rest.");
  EXPECT_EQ(services.dialogs.Boxes()[0].title, ui::Title(QString()));
  EXPECT_TRUE(IsShown("MazeScreen", "Rest"));
  EXPECT_EQ(Caption("MazeScreen", "Rest"), "Rest");
  // The rest spot counts as a wall when the view is picked, so the picture is the same as for a
  // plain wall on the right.
  EXPECT_EQ(Picture(), "turnright");  // drawn as a wall
  Game().Member(1).HP = 3;
  Game().Member(2).HP = 1;
  // Resting lifts each member's HP back to the 999 that Toughen set as MaxHP, and the Rest button
  // hides.
  Click("MazeScreen", "Rest");
  EXPECT_EQ(Game().Member(1).HP, 999);
  EXPECT_EQ(Game().Member(2).HP, 999);
  EXPECT_FALSE(IsShown("MazeScreen", "Rest"));
  // Pressing against it draws again: its message and button come back.
  const qm::MazePlace at = Maze()->Place();
  // PlayablePlace gives the drawn level's row 12, column 4 as placed for a level entered facing
  // north, with the party facing west.
  EXPECT_EQ(at, PlayablePlace(qm::kNorth, 12, 4, qm::kWest));
  // The rest spot cannot be entered: the party stays on its cell, but the view is drawn again,
  // which repeats the message and shows the button again.
  MoveForward();
  EXPECT_EQ(Maze()->Place(), at);
  EXPECT_EQ(services.dialogs.Boxes().size(), 2u);
  EXPECT_TRUE(IsShown("MazeScreen", "Rest"));
  // Turned away, the button goes.
  TurnRight();
  EXPECT_FALSE(IsShown("MazeScreen", "Rest"));
  EXPECT_EQ(services.dialogs.Boxes().size(), 2u);
}

TEST_F(DungeonMazeTest, TheEntranceDoorRefusesAndTheViewIsDrawnAgain) {
  PutLevel("SLYNN2.MAP", PlayableLevel("SLYNN2.MAP"));
  ASSERT_TRUE(Enter("SLYNN2.MAP", qm::kSouth));
  TurnRight();
  // Two right turns from the start face north, where the entrance door sits right behind the
  // starting cell.
  TurnRight();
  EXPECT_EQ(Picture(), "Door2");
  MoveForward();
  ASSERT_EQ(services.dialogs.Boxes().size(), 1u);
  EXPECT_EQ(services.dialogs.Boxes()[0].text,
            "This is where you started.  You do not want to go through this door.");
  EXPECT_EQ(services.dialogs.Boxes()[0].title, ui::Title(QString()));
  // The refusal leaves the party on its start cell, now facing north.
  EXPECT_EQ(Maze()->Place(), (qm::MazePlace{18, 4, qm::kNorth}));
  EXPECT_TRUE(ui::Screens().IsVisible("MazeScreen"));
}

TEST_F(DungeonMazeTest, ASecretPassageLooksLikeAWallButLetsThePartyThrough) {
  PutLevel("SLYNN2.MAP", PlayableLevel("SLYNN2.MAP"));
  ASSERT_TRUE(Enter("SLYNN2.MAP", qm::kSouth));
  WalkToTheFarDoorView();
  EXPECT_EQ(Maze()->Place(), (qm::MazePlace{13, 4, qm::kSouth}));
  // The passage is drawn as a wall, and the cells to its left and right are open, which gives the
  // turnboth picture.
  TurnLeft();  // east: the passage, drawn as a wall between two open sides
  EXPECT_EQ(Picture(), "turnboth");
  MoveForward();
  EXPECT_EQ(Maze()->Place(), (qm::MazePlace{13, 5, qm::kEast}));
  MoveForward();
  EXPECT_EQ(Maze()->Place(), (qm::MazePlace{13, 6, qm::kEast}));
  // Two steps east, the view ahead offers no turn, showing that the passage really led on into the
  // level.
  EXPECT_EQ(Picture(), "noturn");
}

TEST_F(DungeonMazeTest, TheHiddenChordShowsTheDebugButtonAndItsSixBoxes) {
  PutLevel("SLYNN2.MAP", PlayableLevel("SLYNN2.MAP"));
  ASSERT_TRUE(Enter("SLYNN2.MAP", qm::kSouth));
  // Facing south the door lies two ahead; facing west a plain wall, with the
  // rest spot at the left diagonal.
  WalkToTheFarDoorView();
  TurnRight();
  // The window has to be shown before setFocus can work; with the focus on a button, the keys go
  // through the screen's key handling.
  ShowMainWindow();
  ControlOf("MazeScreen", "Command2")->Widget()->setFocus();
  // Ctrl+Shift+F11 alone leaves the debug button hidden; only the chord with F12 shows it.
  Type(Qt::Key_F11, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_FALSE(IsShown("MazeScreen", "Command6"));
  Type(Qt::Key_F12, Qt::ControlModifier | Qt::ShiftModifier);
  ASSERT_TRUE(IsShown("MazeScreen", "Command6"));
  services.dialogs.Clear();
  Click("MazeScreen", "Command6");
  // Command6 shows one box for each of the view's six cells, in the order ahead, two ahead, left,
  // two left, right and two right, each with no title.
  EXPECT_EQ(services.dialogs.Texts(),
            QStringList({"Upval = 1", "Up2val = 3", "Leftval = 0", "Left2val = 1", "Rightval = 0",
                         "Right2val = 1"}));
  for (const BoxRecord& box : services.dialogs.Boxes()) EXPECT_EQ(box.title, ui::kNoTitle);
}

TEST_F(DungeonMazeTest, InventoryOpensThePickerOverTheMaze) {
  PutLevel("SLYNN.MAP", PlayableLevel("SLYNN.MAP"));
  ASSERT_TRUE(Enter("SLYNN.MAP", qm::kNorth));
  Click("MazeScreen", "Command5");
  Pump();
  EXPECT_TRUE(ui::Screens().IsVisible("INVECHAR"));
  EXPECT_TRUE(ui::Screens().IsOpen("MazeScreen"));
  // The maze screen stays open under the picker but takes no input while the picker is up.
  EXPECT_FALSE(MazeTakesInput());
}

// ---------------------------------------------------------------- doors

struct DoorCase {
  const char* level;
  const char* text;  // the door's message, nullptr for none
  const char* title;
  // Null is never used here, because every case in the table names its next level.
  const char* next;  // the level entered, or nullptr
  int facing;
  // True only for the Vorn Ore door, whose box must appear after the maze has been hidden.
  bool hiddenFirst;
};

TEST_F(DungeonMazeTest, EachExitDoorLeadsOnAsTheChainSays) {
  const DoorCase cases[] = {
      {"WELL1.MAP",
       "You stop for a moment to think about why there are doors in a well.  After a few seconds "
       "you realize that they must have been placed here after the well dried up.  (Probably by "
       "those goblins you killed back there!)",
       "A Door in a Well?", "WELL2.MAP", 3, false},
      {"Heart1.MAP",
       "You enter the door, and descend down a small staircase.  You find yourself in another "
       "level of mines.",
       "", "Heart2.MAP", 4, false},
      {"Heart2.MAP",
       "     You step through the large oak door, and are amazed at what you see.  You find "
       "yourself in a huge cavernous area that is filled with gigantic stalagmites and "
       "stalactites.  Lying exactly in the center of this huge room is a pile of the Vorn Ore "
       "that you are looking for.  Apparently, someone else has been mining the ore.  You "
       "quickly grab as much ore as you can fit in your packs, and begin your return to the "
       "surface.",
       "Vorn Ore", "Heart3.MAP", 2, true},
      {"Heart3.MAP", nullptr, nullptr, "Heart4.MAP", 4, false},
      {"SLYNN.MAP",
       "     You enter the door, and carefully climb down a shaky old ladder that is apparently "
       "made of large bones. (Possibly leg bones of humans.)  You enter the next level of his "
       "dungeon-like abode.",
       "Whoa.  Cool ladder.", "SLYNN2.MAP", 3, false},
      {"SLYNN2.MAP",
       "     You enter the third level of Slynndar's beautiful home.  The air here is damp and "
       "musty.  This can't be a healthy place for a demon lord to live.",
       "WARNING:  Slynndar's Castle May Be Hazardous to Your Health", "SLYNN3.MAP", 1, false},
  };
  for (const char* level : kAllLevels) PutLevel(level, PlayableLevel(level));
  for (const DoorCase& c : cases) {
    SCOPED_TRACE(c.level);
    // Each case starts from an empty screen stack, so screens left over from the last door cannot
    // affect the next.
    ui::Screens().Reset();
    ASSERT_TRUE(Enter(c.level, qm::LevelByName(c.level)->entryFacing));
    ASSERT_TRUE(WalkToTheDoor());
    services.dialogs.Clear();
    bool mazeShownInBox = false;
    // Records whether the maze is visible at the moment the box is shown, not afterwards.
    services.dialogs.onRecord = [&](const BoxRecord&) {
      mazeShownInBox = ui::Screens().IsVisible("MazeScreen");
    };
    const QPointer<qm::MazeScreen> before = Maze();
    MoveForward();
    Pump();
    // The hook is cleared before the local it writes goes out of scope at the end of this round.
    services.dialogs.onRecord = nullptr;
    if (c.text) {
      ASSERT_EQ(services.dialogs.Boxes().size(), 1u);
      EXPECT_EQ(services.dialogs.Boxes()[0].text, c.text);
      EXPECT_EQ(services.dialogs.Boxes()[0].title, ui::Title(QString(c.title)));
      EXPECT_EQ(mazeShownInBox, !c.hiddenFirst);
    } else {
      EXPECT_TRUE(services.dialogs.Boxes().empty());
    }
    EXPECT_EQ(Game().MazeFile, DataFile(c.next));
    EXPECT_EQ(Game().MazeFacing, c.facing);
    ASSERT_NE(Maze(), nullptr);
    EXPECT_TRUE(before.isNull());  // the old level's screen is gone
    EXPECT_TRUE(ui::Screens().IsVisible("MazeScreen"));
    // The next level is entered at the start of its drawn level, with the facing given by its own
    // case.
    EXPECT_EQ(Maze()->Place(), PlayableStart(c.next));
  }
}

TEST_F(DungeonMazeTest, TheLastMineDoorHandsOverToTheBorckArmy) {
  PutLevel("Heart4.MAP", PlayableLevel("Heart4.MAP"));
  ASSERT_TRUE(Enter("Heart4.MAP", qm::kWest));
  ASSERT_TRUE(WalkToTheDoor());
  // The door has no words of its own: any box comes from the scene, with the
  // maze already hidden.
  int boxesBeforeTheScene = 0;
  // Counts any box shown while the army scene is not yet open or the maze is still visible; the
  // count must stay at 0.
  services.dialogs.onRecord = [&](const BoxRecord&) {
    if (!ui::Screens().IsOpen("BorckArmy") || ui::Screens().IsVisible("MazeScreen")) {
      ++boxesBeforeTheScene;
    }
  };
  MoveForward();
  Pump();
  services.dialogs.onRecord = nullptr;
  EXPECT_EQ(boxesBeforeTheScene, 0);
  EXPECT_TRUE(ui::Screens().IsVisible("BorckArmy"));
  // The maze screen is closed, not only hidden, once the army scene takes over.
  EXPECT_FALSE(ui::Screens().IsOpen("MazeScreen"));
}

TEST_F(DungeonMazeTest, TheWaterDoorNamesADrawnMemberWhoStandsAndOpensTheDam) {
  const struct {
    int member;
    int hp;
    const char* text;
  } cases[] = {
      {2, 18,
       "You immediatly hear the sound of water from behind this door.  M Brask realizes that "
       "this must be the way to the source of the well."},
      {1, 0,
       "You immediatly hear the sound of water from behind this door.   realizes that this must "
       "be the way to the source of the well."},
  };
  PutLevel("WELL2.MAP", PlayableLevel("WELL2.MAP"));
  for (const auto& c : cases) {
    ui::Screens().Reset();
    ASSERT_TRUE(Enter("WELL2.MAP", qm::kSouth));
    ASSERT_TRUE(WalkToTheDoor());
    services.dialogs.Clear();
    services.sound.played.clear();
    // Only the drawn member's HP is set, so each case checks the name that this member's state
    // gives.
    Game().Member(c.member).HP = c.hp;
    const size_t seeds = services.random.Seeds().size();
    services.random.QueueRoll(c.member, 2);
    MoveForward();
    Pump();
    // Exactly one roll, with its own reseed, is made for the door.
    ASSERT_EQ(services.random.Seeds().size(), seeds + 1);
    EXPECT_FLOAT_EQ(services.random.Seeds().back(), 36000.0f / 2);
    EXPECT_EQ(SoundFiles(services), QStringList({"WATER.WAV"}));
    ASSERT_EQ(services.dialogs.Boxes().size(), 1u);
    EXPECT_EQ(services.dialogs.Boxes()[0].text, c.text);
    EXPECT_EQ(services.dialogs.Boxes()[0].title, ui::Title(QString("Observant, Aren't We?")));
    EXPECT_TRUE(ui::Screens().IsVisible("Dam"));
    EXPECT_FALSE(ui::Screens().IsOpen("MazeScreen"));
  }
}

TEST_F(DungeonMazeTest, TheAntechamberJoinedEndsInEvilWithThePartysSize) {
  // The party size shows up only in the title of the third box, so two sizes prove that the title
  // is built from it.
  for (int size : {4, 6}) {
    SCOPED_TRACE(size);
    ui::Screens().Reset();
    services.dialogs.Clear();
    PutLevel("SLYNN3.MAP", PlayableLevel("SLYNN3.MAP"));
    ASSERT_TRUE(Enter("SLYNN3.MAP", qm::kNorth));
    ASSERT_TRUE(WalkToTheDoor());
    services.dialogs.Clear();
    Game().PartySize = size;
    // Answers yes to the question in the second box, the only question in this sequence.
    services.dialogs.QueueYes();
    MoveForward();
    Pump();
    const auto& boxes = services.dialogs.Boxes();
    ASSERT_EQ(boxes.size(), 4u);
    EXPECT_EQ(boxes[0].text,
              "     You enter Slynndar's antechamber and hear a hollow laugh \"Ha Ha Ha!  It is a "
              "shame you have suffered through life, only to fail now.  I, Slynndar the Defiler, "
              "can end your suffering.  Join me and you shall know ecstacy and power as you have "
              "never known before.\"");
    EXPECT_EQ(boxes[0].title, ui::Title(QString("Welcome to Slynndar's Antechamber")));
    EXPECT_EQ(boxes[1].text, "Do you join Slynndar the Defiler and his evil minions?");
    // The question is asked with Yes and No and no default button, so Enter alone cannot answer
    // it.
    EXPECT_EQ(boxes[1].buttons, ui::Buttons::YesNoWithoutDefault);
    EXPECT_EQ(boxes[1].icon, ui::Icon::None);
    EXPECT_EQ(boxes[1].title, ui::Title(QString("Wow.  What an offer!")));
    EXPECT_EQ(boxes[2].text,
              "     You are initiated by disgusting rituals into Slynndar's evil cult.  You are "
              "later given control of one of the great Demon armies.");
    EXPECT_EQ(boxes[2].title, ui::Title(QString("Evil %1, Light Lancers 0").arg(size)));
    EXPECT_TRUE(
        boxes[3].text.startsWith("     You and your vast Demon armies are some of the "
                                 "first troops sent by Slynndar"));
    EXPECT_TRUE(boxes[3].text.endsWith("and as the bringers of darkness into the land."));
    EXPECT_EQ(boxes[3].title, ui::Title(QString("Evil Rules Supreme")));
    EXPECT_TRUE(ui::Screens().IsVisible("REGSKORN"));
    EXPECT_FALSE(ui::Screens().IsOpen("MazeScreen"));
    // Joining ends the game in the REGSKORN scene: neither the maze nor the throne room stays
    // open.
    EXPECT_FALSE(ui::Screens().IsOpen("Slynn"));
  }
}

TEST_F(DungeonMazeTest, TheAntechamberRefusedLeadsToTheThroneRoom) {
  PutLevel("SLYNN3.MAP", PlayableLevel("SLYNN3.MAP"));
  ASSERT_TRUE(Enter("SLYNN3.MAP", qm::kNorth));
  ASSERT_TRUE(WalkToTheDoor());
  services.dialogs.Clear();
  // Answering no keeps the same first two boxes; only the third and fourth change.
  services.dialogs.QueueNo();
  MoveForward();
  Pump();
  const auto& boxes = services.dialogs.Boxes();
  ASSERT_EQ(boxes.size(), 4u);
  EXPECT_EQ(boxes[2].text,
            "     \"We shall never join you or your evil army.  If you defeat us in combat it "
            "doesn't matter;  the good people of this land will never live under your "
            "tyranny!\"  you sternly say to Slynndar.");
  EXPECT_EQ(boxes[2].title, ui::Title(QString("You tell 'em guys!")));
  EXPECT_EQ(boxes[3].text,
            "     You charge into Slynndar's throne room.  The whole chamber is bathed in a "
            "sickly green glow.  In the center of the room lies the Defiling Stone, the source "
            "of Slynndar's power and the key to the eternal prison of the Demon Gods.  "
            "Slynndar's hollow laugh interrupts your admiration of this strangely beautiful, yet "
            "extremely evil object.");
  EXPECT_EQ(boxes[3].title, ui::Title(QString("Wow.  That's kind of pretty.")));
  EXPECT_TRUE(ui::Screens().IsVisible("Slynn"));
  EXPECT_FALSE(ui::Screens().IsOpen("MazeScreen"));
  // Refusing leads to the throne room only; the evil ending is never opened.
  EXPECT_FALSE(ui::Screens().IsOpen("REGSKORN"));
}

// ---------------------------------------------------------------- bad levels

struct BadLevel {
  const char* what;
  // Empty bytes mean that the file is removed and not written, which tests the missing-file path.
  QByteArray bytes;  // empty: no file at all
  const char* fault;
};

struct CellChange {
  // The row and column are read in the south-entry drawing and mapped with PlayablePlace to the
  // level's own entry facing.
  int row, column, code;  // a cell of kPlayableSouth
};

// Damaged copies of the playable level of that name, and copies that break
// a rule of the level checker: the game refuses what the checker refuses.
std::vector<BadLevel> BadLevels(const QString& name) {
  // Each level is drawn in its own entry direction, so the cell changes below are mapped through
  // this facing.
  const int entry = qm::LevelByName(name)->entryFacing;
  const QByteArray good = qm::LevelFileText(PlayableLevel(name));
  // Starts from a fresh copy of the playable level for each case, so changes never pile up from
  // one case to the next.
  const auto changed = [&](std::initializer_list<CellChange> changes) {
    qm::LevelGrid level = PlayableLevel(name);
    for (const CellChange& c : changes) {
      const qm::MazePlace at = PlayablePlace(entry, c.row, c.column);
      level.Set(at.row, at.column, c.code);
    }
    return qm::LevelFileText(level);
  };
  // Opens the outer ring: rows 1 and kLevelSide, and columns 1 and 20, become floor all along
  // their length.
  qm::LevelGrid open = PlayableLevel(name);
  for (int k = 1; k <= qm::kLevelSide; ++k) {
    for (const auto& [row, column] : {std::pair{1, k}, {k, 1}, {qm::kLevelSide, k}, {k, 20}}) {
      open.Set(row, column, qm::kFloor);
    }
  }
  using namespace qm::level_rule;
  return {
      {"missing", QByteArray(), "missing"},
      {"short", good.left(good.lastIndexOf(',')), "399 numbers"},
      {"a 9", QByteArray(good).replace("1,1,1", "1,9,1"), "\"9\""},
      {"an empty field", QByteArray(good).replace("1,1,1", "1,,1"), "empty field"},
      {"no start", QByteArray(good).replace("2", "0"), "no start"},
      {"no exit", changed({{11, 4, qm::kWall}}), kOneExit},
      {"a walled exit", changed({{12, 4, qm::kWall}}), kExitReachable},
      {"no outer wall", qm::LevelFileText(open), kRing},
      // The box names the cell to change: the fight's own, and the way round
      // where it passes beside the fight.
      {"a fixed fight beside a turn", changed({{15, 4, qm::kFloor}, {13, 4, qm::kFixedFight}}),
       "\"fixed fight in a straight corridor at row 13, column 4\""},
      {"a secret passage around the fixed fight",
       changed({{17, 5, qm::kSecretPassage},
                {17, 6, qm::kFloor},
                {16, 6, qm::kFloor},
                {15, 6, qm::kFloor},
                {14, 6, qm::kFloor}}),
       "\"every way to the exit passes a fixed fight at row 15, column 6 (a way round the fixed "
       "fight at row 15, column 4 passes here)\""},
  };
}

TEST_F(DungeonMazeTest, ABadLevelIsNotEnteredAndChangesNothing) {
  for (const BadLevel& bad : BadLevels("WELL1.MAP")) {
    SCOPED_TRACE(bad.what);
    QFile::remove(DataFile("WELL1.MAP"));
    if (!bad.bytes.isEmpty()) PutBytes("WELL1.MAP", bad.bytes);
    services.dialogs.Clear();
    Game().MazeFile = "before";
    Game().MazeFacing = 2;
    const qm::GameState before = Game();
    // The screen stack before the attempt; a refused level must neither open nor close any screen.
    const QStringList screens = ui::Screens().StackingOrder();
    EXPECT_FALSE(Enter("WELL1.MAP", qm::kSouth));
    EXPECT_EQ(Game(), before);
    EXPECT_EQ(ui::Screens().StackingOrder(), screens);
    ASSERT_EQ(services.dialogs.Boxes().size(), 1u);
    const BoxRecord& box = services.dialogs.Boxes()[0];
    EXPECT_EQ(box.icon, ui::Icon::Critical);
    // A missing level is looked for in the game folder first.
    const QString path = bad.bytes.isEmpty() ? GameFile("WELL1.MAP") : DataFile("WELL1.MAP");
    EXPECT_TRUE(box.text.contains("\"" + path + "\"")) << box.text.toStdString();
    EXPECT_TRUE(box.text.contains(bad.fault)) << box.text.toStdString();
  }
}

TEST_F(DungeonMazeTest, ALevelOutsideTheChainIsRefused) {
  // The file exists with correct content, but its lower-case name is not in the chain, so the name
  // rule alone refuses it.
  PutLevel("heart1.map", PlayableLevel("Heart1.MAP"));
  const qm::GameState before = Game();
  EXPECT_FALSE(Enter("heart1.map", qm::kNorth));
  ASSERT_EQ(services.dialogs.Boxes().size(), 1u);
  EXPECT_TRUE(services.dialogs.Boxes()[0].text.contains(qm::level_rule::kName));
  EXPECT_FALSE(ui::Screens().IsOpen("MazeScreen"));
  EXPECT_EQ(Game(), before);
}

TEST_F(DungeonMazeTest, ABadNextLevelKeepsThePartyBeforeTheDoorUntilItIsMended) {
  PutLevel("SLYNN.MAP", PlayableLevel("SLYNN.MAP"));
  for (const BadLevel& bad : BadLevels("SLYNN2.MAP")) {
    SCOPED_TRACE(bad.what);
    QFile::remove(DataFile("SLYNN2.MAP"));
    if (!bad.bytes.isEmpty()) PutBytes("SLYNN2.MAP", bad.bytes);
    // Each bad case walks from a fresh SLYNN.MAP, since the mended file at the end of the last
    // round would otherwise have moved the party on.
    ui::Screens().Reset();
    ASSERT_TRUE(Enter("SLYNN.MAP", qm::kNorth));
    ASSERT_TRUE(WalkToTheDoor());
    ASSERT_EQ(Picture(), "Door2");
    qm::MazeScreen* maze = Maze();
    const qm::GameState before = Game();
    services.dialogs.Clear();
    MoveForward();
    Pump();
    ASSERT_EQ(services.dialogs.Boxes().size(), 1u);
    EXPECT_EQ(services.dialogs.Boxes()[0].icon, ui::Icon::Critical);
    const QString path = bad.bytes.isEmpty() ? GameFile("SLYNN2.MAP") : DataFile("SLYNN2.MAP");
    EXPECT_TRUE(services.dialogs.Boxes()[0].text.contains(path));
    EXPECT_TRUE(services.dialogs.Boxes()[0].text.contains(bad.fault))
        << services.dialogs.Boxes()[0].text.toStdString();
    // The same screen object stays in place: a failed door neither closes the maze nor builds a
    // new one.
    EXPECT_EQ(Maze(), maze);
    EXPECT_TRUE(MazeTakesInput());
    // The party is still on row 12, column 4 facing south in the north-entry drawing, so the door
    // is still straight ahead.
    EXPECT_EQ(Maze()->Place(), PlayablePlace(qm::kNorth, 12, 4, qm::kSouth));
    EXPECT_EQ(Game(), before);
    // Mended, the same door leads on.
    PutLevel("SLYNN2.MAP", PlayableLevel("SLYNN2.MAP"));
    // The very same step, now that the file is good, loads the next level and needs no new walk.
    MoveForward();
    Pump();
    EXPECT_EQ(Game().MazeFile, DataFile("SLYNN2.MAP"));
    ASSERT_NE(Maze(), nullptr);
    EXPECT_EQ(Maze()->Place(), PlayableStart("SLYNN2.MAP"));
  }
}

TEST_F(DungeonMazeTest, AMazeShownWithAnUncheckedBadLevelGoesBackToTheMap) {
  // Three numbers are far too few to be a level; this file is never checked because the screen is
  // shown directly and not through Enter.
  PutBytes("SLYNN.MAP", "1,2,3");
  Game().MazeFile = DataFile("SLYNN.MAP");
  Game().MazeFacing = 1;
  Game().TownNumber = 14;
  // Showing the screen in a handler, as the game would, makes it load the level it was given. The
  // failed load closes it and returns to the map screen.
  ui::RunHandler([] { ui::Screens().Show("MazeScreen"); });
  Pump();
  ASSERT_EQ(services.dialogs.Boxes().size(), 1u);
  EXPECT_EQ(services.dialogs.Boxes()[0].icon, ui::Icon::Critical);
  EXPECT_TRUE(services.dialogs.Boxes()[0].text.contains(DataFile("SLYNN.MAP")));
  EXPECT_FALSE(ui::Screens().IsOpen("MazeScreen"));
  EXPECT_TRUE(ui::Screens().IsVisible("MapScreen"));
}

}  // namespace
}  // namespace qmtest
