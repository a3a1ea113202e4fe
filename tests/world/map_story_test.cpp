// The story on the map: the chicken flight, the guided trip, the Red Mage's
// castle and the boxes that follow the story.
#include "world/map_story.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "combat/battle_screen.h"
#include "map_test_fixture.h"
#include "story/story_screens.h"
#include "support/golden.h"
#include "ui/paths.h"
#include "ui/pointer.h"

namespace qmtest {
namespace {

using qm::Game;
using qm::Point;

class MapStoryTest : public MapTest {
 protected:
  // Each test gets its own temporary data directory, set as the installed data directory and
  // holding the castle level. TearDown clears the setting before the directory is removed.
  void SetUp() override {
    MapTest::SetUp();
    qm::RegisterDungeonScreens();
    ui::SetInstalledDataDir(data_.path());
    InstallCastle();
  }
  void TearDown() override {
    ui::SetInstalledDataDir(QString());
    MapTest::TearDown();
  }
  // The castle's first level: the shipped one, or these bytes.
  void InstallCastle(const QByteArray& bytes = {}) {
    // QFile::copy will not overwrite an existing file, so any previous level is removed first.
    QFile::remove(CastleFile());
    // Empty bytes mean the shipped level is copied from QM_SOURCE_DIR; otherwise the given bytes
    // become the level file.
    if (bytes.isEmpty()) {
      ASSERT_TRUE(
          QFile::copy(qEnvironmentVariable("QM_SOURCE_DIR") + "/data/SLYNN.MAP", CastleFile()));
      return;
    }
    QFile file(CastleFile());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }
  QString CastleFile() const { return data_.path() + "/SLYNN.MAP"; }
  // Each pass advances one flight tick and pumps, so the flight's handlers run at every tick.
  void Tick(int n = 1) {
    for (int i = 0; i < n; ++i) {
      services.timers.Advance(qm::kFlightTickMs);
      Pump();
    }
  }
  Point ChickenAt() {
    ui::Control* c = ControlOf("MapScreen", "ChickenMan");
    // If the control is missing, a failure is recorded and the origin is returned, so the test can
    // go on and report more.
    if (!c) {
      ADD_FAILURE() << "no ChickenMan; map open " << ui::Screens().IsOpen("MapScreen");
      return {};
    }
    const QRect r = c->DesignRect();
    return {r.left(), r.top()};
  }

 private:
  // QTemporaryDir deletes the directory and its files when the fixture is destroyed.
  QTemporaryDir data_;
};

TEST_F(MapStoryTest, TheFlightTakesTwentyEightTicksAndEndsInTheMaze) {
  Game().ChickenFlight = 1;
  // GamePath points nowhere, so the level can only be found in the installed data directory.
  Game().GamePath = "/nowhere/game";
  ShowMap(14);
  EXPECT_TRUE(IsShown("MapScreen", "ChickenMan"));
  EXPECT_FALSE(IsShown("MapScreen", "You"));
  for (int k = 0; k < 5; ++k) EXPECT_FALSE(IsShown("MapScreen", QString("Hilight(%1)").arg(k)));
  EXPECT_EQ(Game().StoryEvent, 1);
  EXPECT_TRUE(Map()->Busy());
  std::vector<int> soundTicks;
  for (int t = 1; t <= 27; ++t) {
    const int before = services.sound.played.size();
    Tick();
    if (services.sound.played.size() > before) soundTicks.push_back(t);
    // The chicken moves 144 twips right and 76 down on each tick. At tick 27 that gives 720+3888 =
    // 4608 and 240+2052 = 2292.
    EXPECT_EQ(ChickenAt(), (Point{720 + 144 * t, 240 + 76 * t})) << t;
    EXPECT_FALSE(ui::Screens().TakesInput("MapScreen"));
    EXPECT_EQ(ui::CurrentPointer(), ui::Pointer::Hourglass);
  }
  // The sound plays on ticks 1, 10 and 19, which are nine ticks apart.
  EXPECT_EQ(soundTicks, (std::vector<int>{1, 10, 19}));
  for (const QString& path : services.sound.played) EXPECT_TRUE(path.endsWith("KINTUKKI.WAV"));
  EXPECT_TRUE(Texts().isEmpty());
  EXPECT_EQ(ChickenAt(), (Point{4608, 2292}));
  // The 28th tick lands. It shows two boxes, resets StoryEvent to 0, sets ChickenFlight to 2,
  // restores the arrow pointer, and swaps the map for the maze.
  Tick();
  ASSERT_EQ(services.dialogs.Boxes().size(), 2u);
  EXPECT_EQ(services.dialogs.Boxes()[0].title, ui::Title(QString("The Buck Stops Here")));
  EXPECT_EQ(services.dialogs.Boxes()[1].title,
            ui::Title(QString("Gee.  I hope he doesn't get hijacked!")));
  EXPECT_TRUE(services.dialogs.Boxes()[1].text.contains("replies Tobin Carrow.  \"Have"));
  EXPECT_EQ(Game().StoryEvent, 0);
  EXPECT_EQ(Game().ChickenFlight, 2);
  EXPECT_EQ(Game().MazeFacing, 1);
  EXPECT_TRUE(Game().MazeFile.endsWith("SLYNN.MAP"));
  EXPECT_EQ(ui::CurrentPointer(), ui::Pointer::Arrow);
  EXPECT_TRUE(ui::Screens().IsVisible("MazeScreen"));
  EXPECT_FALSE(ui::Screens().IsOpen("MapScreen"));
  // Ticks after the landing play no more sound.
  Tick(3);
  EXPECT_EQ(services.sound.played.size(), 3);
}

TEST_F(MapStoryTest, TheInstalledLevelIsFound) {
  Game().ChickenFlight = 1;
  Game().GamePath = "/nowhere/game";
  ShowMap(14);
  Tick(28);
  EXPECT_EQ(Game().MazeFile, CastleFile());
  EXPECT_EQ(Game().MazeFacing, 1);
  EXPECT_TRUE(ui::Screens().IsVisible("MazeScreen"));
}

// The map's markers as a player sees them: the party's and the lit places.
QStringList Markers() {
  QStringList seen;
  QStringList names{"You"};
  for (int k = 0; k < 5; ++k) names << QString("Hilight(%1)").arg(k);
  for (const QString& name : names) {
    const ui::Control* c = ControlOf("MapScreen", name);
    if (c && IsShown("MapScreen", name)) {
      seen << QString("%1 at %2,%3")
                  .arg(name)
                  .arg(c->DesignRect().left())
                  .arg(c->DesignRect().top());
    }
  }
  return seen;
}

TEST_F(MapStoryTest, ADamagedCastleLevelEndsNoFlightAndLeavesTheMapAsItWas) {
  ShowMap(14);
  const QStringList before = Markers();
  ASSERT_FALSE(before.isEmpty());
  // The markers are first recorded with no flight. Then the screens are reset and the damaged
  // level is installed before the flight starts.
  ui::Screens().Reset();
  Pump();
  QFile damaged(FixturePath("levels/nul_byte.MAP"));
  ASSERT_TRUE(damaged.open(QIODevice::ReadOnly));
  InstallCastle(damaged.readAll());
  Game().ChickenFlight = 1;
  Game().GamePath = "/nowhere/game";
  ShowMap(14);
  // A copy of the game state at takeoff. After the refused landing, the whole state must match it
  // except StoryEvent.
  const qm::GameState atTakeOff = Game();
  Tick(28);
  ASSERT_EQ(services.dialogs.Boxes().size(), 1u);
  EXPECT_EQ(services.dialogs.Boxes()[0].icon, ui::Icon::Critical);
  EXPECT_TRUE(services.dialogs.Boxes()[0].text.contains(CastleFile()));
  // The critical box names the level file and the bad byte. ChickenFlight stays at 1 and no maze
  // file is set.
  EXPECT_TRUE(services.dialogs.Boxes()[0].text.contains("<byte 0>"));
  EXPECT_EQ(Game().ChickenFlight, 1);
  EXPECT_EQ(Game().MazeFile, "");
  EXPECT_EQ(Game().StoryEvent, 0);
  qm::GameState landed = Game();
  landed.StoryEvent = atTakeOff.StoryEvent;  // the flight's tick count
  EXPECT_EQ(landed, atTakeOff);
  EXPECT_FALSE(ui::Screens().IsOpen("MazeScreen"));
  EXPECT_TRUE(ui::Screens().IsVisible("MapScreen"));
  EXPECT_TRUE(ui::Screens().TakesInput("MapScreen"));
  EXPECT_EQ(services.timers.Running(), 0);
  // The map as before the flight: the marker on Merse, its roads lit,
  // Kintukki gone.
  EXPECT_EQ(Markers(), before);
  EXPECT_FALSE(IsShown("MapScreen", "ChickenMan"));
  EXPECT_EQ(ChickenAt(), (Point{720, 240}));
  // Mended, the flight starts again with the map's next activation and
  // lands in the castle.
  InstallCastle();
  // The activation runs inside RunHandler like a real event. With the level mended, it starts the
  // flight again, and the flight lands.
  ui::RunHandler([this] { Map()->OnActivate(); });
  EXPECT_TRUE(IsShown("MapScreen", "ChickenMan"));
  Tick(28);
  EXPECT_EQ(Game().ChickenFlight, 2);
  EXPECT_TRUE(ui::Screens().IsVisible("MazeScreen"));
}

TEST_F(MapStoryTest, ANewActivationMidFlightDoesNotRestartIt) {
  Game().ChickenFlight = 1;
  ShowMap(14);
  Tick(5);
  const Point at = ChickenAt();
  Map()->OnActivate();
  // StoryEvent was 1 when the map was shown and goes up by one each tick, so after 5 ticks it is
  // 6. The extra activation leaves both it and the chicken where they were.
  EXPECT_EQ(Game().StoryEvent, 6);
  EXPECT_EQ(ChickenAt(), at);
  // Clicks in the flight start nothing.
  ClickAt("MapScreen", 900, 600);
  EXPECT_TRUE(Texts().isEmpty());
}

TEST_F(MapStoryTest, NoInputFromTheFlightsStart) {
  Game().ChickenFlight = 1;
  ShowMap(14);
  EXPECT_FALSE(ui::Screens().TakesInput("MapScreen"));
  // TravelTo is ignored during the flight: the town stays 14, and the flight's timer is the only
  // one running.
  Map()->TravelTo(13);
  EXPECT_EQ(Game().TownNumber, 14);
  EXPECT_EQ(services.timers.Running(), 1);
}

// At place 12, stage 2 would start the guided trip, but the flight goes first and the trip never
// starts (GenericEvent stays 0).
TEST_F(MapStoryTest, TheFlightComesBeforeTheTrip) {
  Game().ChickenFlight = 1;
  Game().MainQuestStage = 2;
  ShowMap(12);
  Tick(28);
  EXPECT_EQ(services.dialogs.Boxes().size(), 2u);
  EXPECT_TRUE(ui::Screens().IsVisible("MazeScreen"));
  EXPECT_EQ(Game().GenericEvent, 0);
}

// The flight's block: nothing but its boxes takes input from its start to
// its landing, and none is left behind however it ends.
TEST_F(MapStoryTest, TheFlightsBlockStandsFromItsStartToItsLanding) {
  Game().ChickenFlight = 1;
  Game().GamePath = "/nowhere/game";
  ShowMainWindow();
  ShowMap(14);
  EXPECT_EQ(ui::Screens().BlockCount(), 1);
  // The map stays enabled while the block is up.
  EXPECT_TRUE(ui::Screens().IsEnabled("MapScreen"));  // a block, not the game's disabling
  Tick(5);
  EXPECT_EQ(ui::Screens().BlockCount(), 1);
  // Neither the hidden chord nor Enter nor Space reaches the map.
  Chord();
  Key(Qt::Key_Return);
  Key(Qt::Key_Space);
  EXPECT_EQ(Game().DebugMode, 0);
  EXPECT_TRUE(Texts().isEmpty());
  // At the landing the castle's level takes input under the boxes, the map
  // none.
  std::vector<std::pair<bool, bool>> mazeAndMapAtBoxes;
  // Records, at each box, whether the maze and the map take input.
  services.dialogs.whileOpen = [&](const BoxRecord&) {
    mazeAndMapAtBoxes.emplace_back(ui::Screens().TakesInput("MazeScreen"),
                                   ui::Screens().TakesInput("MapScreen"));
  };
  // After 5 + 22 = 27 ticks the block is still there. The next tick is the landing, where both
  // boxes see the maze taking input and the map not, and the block is removed.
  Tick(22);
  EXPECT_EQ(ui::Screens().BlockCount(), 1);
  Tick();
  EXPECT_EQ(mazeAndMapAtBoxes, (std::vector<std::pair<bool, bool>>{{true, false}, {true, false}}));
  EXPECT_EQ(ui::Screens().BlockCount(), 0);
  EXPECT_FALSE(ui::Screens().IsOpen("MapScreen"));
  EXPECT_EQ(ui::Screens().Active(), "MazeScreen");
}

TEST_F(MapStoryTest, ADamagedLevelFreesTheMapAndTheNextActivationFliesAgain) {
  // Installs these bytes as a damaged level, so the landing is refused. The block is removed, no
  // timer is left running, and the map becomes active again.
  InstallCastle("1,1,1,\n");
  Game().ChickenFlight = 1;
  Game().GamePath = "/nowhere/game";
  ShowMap(14);
  Tick(28);
  EXPECT_EQ(ui::Screens().BlockCount(), 0);
  EXPECT_EQ(ui::Screens().Active(), "MapScreen");
  EXPECT_EQ(services.timers.Running(), 0);
  // The arrival dialog over the map, then "Keep Moving": the map's next
  // activation starts the flight again, with its block.
  Map()->SnapToPlace(1);
  Pump();
  // Keep Moving activates the map again, which starts the flight once more with one timer and one
  // block, and takes away the map's input.
  Click("TownOptions", "KeepMoving");
  Pump();
  EXPECT_EQ(services.timers.Running(), 1);
  EXPECT_EQ(ui::Screens().BlockCount(), 1);
  EXPECT_FALSE(ui::Screens().TakesInput("MapScreen"));
}

// After a refused landing the party walks on, and a fight on the road
// comes: the map's activation after the reward starts no flight in the
// middle of the walk. The arrival dialog opens usable, with the marker on
// the map, and the flight starts once the dialog is left.
TEST_F(MapStoryTest, AfterARefusedLandingTheFlightWaitsForAWalkToEnd) {
  ReadyForBattles();
  InstallCastle("1,1,1,\n");
  Game().ChickenFlight = 1;
  Game().GamePath = "/nowhere/game";
  ShowMap(14);
  Tick(28);
  ASSERT_TRUE(ui::Screens().TakesInput("MapScreen"));
  InstallCastle();  // mended meanwhile
  // The one check on the way to Bulton finds a goblin.
  services.random.Queue(0.75);
  services.random.QueueRoll(4, 8);
  services.random.QueueRoll(3, 9);
  services.random.Queue(0.0);
  Click("MapScreen", "Label13");
  WalkOn(30);
  ASSERT_TRUE(ui::Screens().IsVisible("BattleScreen"));
  WinTheFight();
  ASSERT_TRUE(ui::Screens().IsVisible("RewardScreen"));
  Click("RewardScreen", "Command1");  // "Continue"
  EXPECT_FALSE(ui::Screens().IsOpen("RewardScreen"));
  // When the map activates after the reward, the walk is still going, so no flight starts: the
  // party marker stays, the chicken stays hidden, and there is no block.
  EXPECT_FALSE(IsShown("MapScreen", "ChickenMan"));
  EXPECT_TRUE(IsShown("MapScreen", "You"));
  EXPECT_EQ(ui::Screens().BlockCount(), 0);
  WalkOn();
  EXPECT_EQ(Game().TownNumber, 13);
  // The arrival dialog opens with both of its buttons usable, and the flight has still not
  // happened.
  ASSERT_TRUE(ui::Screens().TakesInput("TownOptions"));
  EXPECT_TRUE(IsEnabled("TownOptions", "EnterCity"));
  EXPECT_TRUE(IsEnabled("TownOptions", "KeepMoving"));
  EXPECT_FALSE(IsShown("MapScreen", "ChickenMan"));
  EXPECT_TRUE(IsShown("MapScreen", "You"));
  EXPECT_EQ(Game().ChickenFlight, 1);
  // Left by "Keep Moving", the map flies the party on.
  Click("TownOptions", "KeepMoving");
  EXPECT_TRUE(IsShown("MapScreen", "ChickenMan"));
  EXPECT_FALSE(IsShown("MapScreen", "You"));
  EXPECT_EQ(ui::Screens().BlockCount(), 1);
  Tick(28);
  EXPECT_EQ(Game().ChickenFlight, 2);
  EXPECT_TRUE(ui::Screens().IsVisible("MazeScreen"));
}

TEST_F(MapStoryTest, TheMapClosedMidFlightTakesItsBlockWithIt) {
  Game().ChickenFlight = 1;
  ShowMap(14);
  Tick(3);
  ASSERT_EQ(ui::Screens().BlockCount(), 1);
  LoseTheFight();
  EXPECT_FALSE(ui::Screens().IsOpen("MapScreen"));
  EXPECT_EQ(ui::Screens().BlockCount(), 0);
}

// Every trip test runs at quest stage 2 with battles ready. WalkTo(n) moves exactly n steps,
// unlike WalkOn, which keeps going until the walk stops.
class GuidedTripTest : public MapStoryTest {
 protected:
  void SetUp() override {
    MapStoryTest::SetUp();
    ReadyForBattles();
    Game().MainQuestStage = 2;
  }
  void WalkTo(int moves) {
    for (int i = 0; i < moves; ++i) {
      services.timers.Advance(qm::Journey::kStepMs);
      Pump();
    }
  }
};

TEST_F(GuidedTripTest, WonTheTripGoesOnAfterTheRewardAndEndsAtTheBorckCamps) {
  std::vector<Point> markersAtBoxes;
  // Records the marker at each box, so the test can see where along the trip each box appeared.
  services.dialogs.whileOpen = [&](const BoxRecord&) { markersAtBoxes.push_back(Map()->Marker()); };
  ShowMap(12);
  WalkOn(40);
  ASSERT_NE(ui::Screens().Find<qm::BattleScreen>("BattleScreen"), nullptr);
  ASSERT_TRUE(ui::Screens().IsVisible("BattleScreen"));
  // Three boxes come before the battle, each after the marker has left place 12's marker at
  // 1680,2130.
  EXPECT_EQ(markersAtBoxes, (std::vector<Point>{{1530, 2230}, {1380, 2330}, {1280, 2330}}));
  EXPECT_EQ(services.dialogs.Boxes()[0].title, ui::Title(QString("An Interesting Fact")));
  EXPECT_TRUE(services.dialogs.Boxes()[0].text.contains("known as `Cressida's Path.'"));
  EXPECT_EQ(Game().BattleKind, 2);
  EXPECT_EQ(Game().StoryEvent, 0);
  EXPECT_EQ(Game().MonsterGroupName, "Borck Warrior");
  EXPECT_EQ(Game().MonsterCount, 2);
  EXPECT_EQ(Game().MonsterMaxHP, 28);
  EXPECT_EQ(Game().MonsterGroupHP, 28);
  EXPECT_EQ(Game().MonsterStrength, 11);
  EXPECT_EQ(Game().MonsterDefense, 5);
  EXPECT_EQ(Caption("BattleScreen", "MonPic"), "Borck");
  EXPECT_EQ(Caption("BattleScreen", "MonsterName"), "Borck Warriors");
  EXPECT_FALSE(ui::Screens().TakesInput("MapScreen"));
  // An activation while the trip waits starts no second trip.
  Map()->OnActivate();

  WinTheFight();
  EXPECT_EQ(BoxLines(services).last(), "You Win!|(none)");
  EXPECT_FALSE(ui::Screens().IsOpen("BattleScreen"));
  ASSERT_TRUE(ui::Screens().IsVisible("RewardScreen"));
  // The random reward of the dungeon's fixed fights, drawn after a reseed.
  ASSERT_FALSE(services.random.Seeds().empty());
  // Seeds keeps every reseed, so back() is the latest one, made just before the reward was drawn.
  EXPECT_FLOAT_EQ(services.random.Seeds().back(), 36000.0f / 3.0f);
  EXPECT_EQ(Caption("RewardScreen", "WhatYouGet"),
            "You have not gained anything from this battle other than the thought of knowing "
            "that you banished more evil from this land.");
  // The trip waits for the reward screen.
  services.timers.Advance(10 * qm::Journey::kStepMs);
  Pump();
  ASSERT_EQ(services.dialogs.Boxes().size(), 5u);  // the blow and "You Win!" came last
  EXPECT_FALSE(ui::Screens().TakesInput("MapScreen"));

  Click("RewardScreen", "Command1");  // "Continue"
  EXPECT_FALSE(ui::Screens().IsOpen("RewardScreen"));
  // After Continue the trip goes on, with two more boxes at 1280,2330 and then 1180,2230. It ends
  // on GenericScreen with event 4, while the town and quest stage are left unchanged.
  WalkOn(40);
  ASSERT_EQ(markersAtBoxes.size(), 7u);
  EXPECT_EQ(markersAtBoxes[5], (Point{1280, 2330}));
  EXPECT_EQ(markersAtBoxes[6], (Point{1180, 2230}));
  EXPECT_TRUE(services.dialogs.Boxes()[5].text.startsWith("     Dabanka rejoins you."));
  EXPECT_EQ(services.dialogs.Boxes()[6].title, ui::Title(QString("Goodbye Gupta!")));
  EXPECT_EQ(Game().GenericEvent, 4);
  EXPECT_TRUE(ui::Screens().IsVisible("GenericScreen"));
  EXPECT_FALSE(ui::Screens().IsOpen("MapScreen"));
  EXPECT_EQ(Game().TownNumber, 12);
  EXPECT_EQ(Game().MainQuestStage, 2);
}

TEST_F(GuidedTripTest, TheBorckBandGrowsWithTheParty) {
  for (double size : {1.0, 6.0}) {
    qm::GameState g;
    g.PartySize = size;
    const qm::BattleStart b = qm::FightStart(qm::FightId::BorckTrip, g);
    ASSERT_TRUE(b.group.has_value());
    // The band has one more member than the party, with 14 HP each: a party of 1 gives 2 and 28,
    // and a party of 6 gives 7 and 98.
    EXPECT_EQ(b.group->count, size + 1);
    EXPECT_EQ(b.group->maxHP, (size + 1) * 14);
    EXPECT_EQ(b.kind, 2);
    EXPECT_EQ(b.storyEvent, 0);
  }
}

// After a lost fight the trip shows only the three boxes from before the battle and never opens
// GenericScreen.
TEST_F(GuidedTripTest, LostNothingFollowsTheFight) {
  ShowMap(12);
  WalkOn(40);
  ASSERT_TRUE(ui::Screens().IsVisible("BattleScreen"));
  LoseTheFight();
  WalkTo(20);
  EXPECT_EQ(services.dialogs.Boxes().size(), 3u);
  EXPECT_FALSE(ui::Screens().IsOpen("GenericScreen"));
  EXPECT_EQ(Game().GenericEvent, 0);
}

TEST_F(GuidedTripTest, OneTripHoweverOftenTheMapActivates) {
  ShowMap(12);
  WalkTo(2);
  // Activating the map again during the trip, or after the battle is closed, starts no second
  // trip. The box count of five fits a single trip.
  for (int i = 0; i < 3; ++i) Map()->OnActivate();
  WalkOn(40);
  ui::Screens().Close("BattleScreen");
  Pump();
  Map()->OnActivate();
  WalkOn(40);
  EXPECT_EQ(services.dialogs.Boxes().size(), 5u);
  EXPECT_EQ(ui::Screens().IsOpen("MapScreen"), false);
}

TEST_F(GuidedTripTest, OnlyTheSecondStageOfTheQuestStartsTheTrip) {
  for (double stage : {1.0, 3.0}) {
    SCOPED_TRACE(stage);
    ui::Screens().Reset();
    services.dialogs.Clear();
    Game().MainQuestStage = stage;
    ShowMap(12);
    WalkOn(40);
    EXPECT_TRUE(services.dialogs.Boxes().empty());
    EXPECT_FALSE(ui::Screens().IsOpen("BattleScreen"));
    ASSERT_NE(Map(), nullptr);
    // At stages 1 and 3 nothing happens: the marker stays on place 12's marker (index 11), and no
    // walk is running.
    EXPECT_EQ(Map()->Marker(), qm::kPlaces[11].marker);
    EXPECT_FALSE(Map()->Busy());
  }
}

TEST_F(MapStoryTest, RedMageTable) {
  struct Case {
    double town;
    double quest;
    QStringList texts;
  };
  const QString approach = qm::RedMageApproachText();
  // From place 3, nothing answers. From place 11, quest value 2 gives one box, while 0 and 99 give
  // the approach and leave texts.
  for (const Case& c : {Case{3, 0, {}}, Case{11, 2, {"You do not want to go there.  It is empty."}},
                        Case{11, 0, {approach, "You leave the castle."}},
                        Case{11, 99, {approach, "You leave the castle."}}}) {
    SCOPED_TRACE(testing::Message() << c.town << " " << c.quest);
    services.dialogs.Clear();
    Game().RedMageQuest = c.quest;
    std::vector<Point> at;
    services.dialogs.whileOpen = [&](const BoxRecord&) { at.push_back(Map()->Marker()); };
    ShowMap(c.town);
    Click("MapScreen", "RedMage");
    WalkOn();
    EXPECT_EQ(Texts(), c.texts);
    if (c.texts.size() == 2) {
      EXPECT_EQ(at[0], (Point{3030, 1025}));
      // When the walk reaches the castle, the first box appears at 3030,1025. The marker then
      // returns to 2430,1725, which is place 11's marker, with no dialog open.
      EXPECT_EQ(Map()->Marker(), (Point{2430, 1725}));
    }
    EXPECT_EQ(Map()->Marker(), qm::kPlaces[static_cast<int>(c.town) - 1].marker);
    EXPECT_EQ(Game().TownNumber, c.town);
    EXPECT_FALSE(ui::Screens().IsOpen("TownOptions"));
    EXPECT_TRUE(ui::Screens().TakesInput("MapScreen"));
    // The box hook and the map are reset at the end of each case, so the next case starts a fresh
    // map.
    services.dialogs.whileOpen = nullptr;
    ui::Screens().Close("MapScreen");
    Pump();
  }
}

// Quest value 1 goes straight into the fight: two boxes, then the map closes and the Red Knights
// battle opens with StoryEvent 101 and no timer left.
TEST_F(MapStoryTest, TheRedKnightsFightWithoutWaiting) {
  ReadyForBattles();
  Game().RedMageQuest = 1;
  ShowMap(11);
  Click("MapScreen", "RedMage");
  WalkOn();
  ASSERT_EQ(services.dialogs.Boxes().size(), 2u);
  EXPECT_EQ(services.dialogs.Boxes()[1].text, "You attack the knights.");
  EXPECT_EQ(services.dialogs.Boxes()[1].title, ui::Title(QString("Liars.")));
  EXPECT_FALSE(ui::Screens().IsOpen("MapScreen"));
  EXPECT_TRUE(ui::Screens().IsVisible("BattleScreen"));
  EXPECT_EQ(Game().BattleKind, 2);
  EXPECT_EQ(Game().StoryEvent, 101);
  EXPECT_EQ(Game().MonsterGroupName, "Red Knights");
  EXPECT_EQ(Game().MonsterCount, 4);
  EXPECT_EQ(Game().MonsterMaxHP, 64);
  EXPECT_EQ(Game().MonsterStrength, 10);
  EXPECT_EQ(Game().MonsterDefense, 6);
  EXPECT_EQ(Caption("BattleScreen", "MonPic"), "RedKnight");
  EXPECT_EQ(services.timers.Running(), 0);
}

TEST_F(MapStoryTest, NoSecondWalkInsideTheRedMageWalk) {
  ShowMap(11);
  Click("MapScreen", "RedMage");
  WalkOn(3);
  // After three steps, clicks on the castle and on Label9 start nothing new. The walk still ends
  // back at place 11 with its two texts.
  Click("MapScreen", "RedMage");
  Click("MapScreen", "Label9");
  WalkOn();
  EXPECT_EQ(Texts().size(), 2);
  EXPECT_EQ(Game().TownNumber, 11);
  EXPECT_EQ(Map()->Marker(), (Point{2430, 1725}));
}

TEST_F(MapStoryTest, StoryBoxesFollowTheStory) {
  struct Case {
    qm::StoryBox box;
    double harp;
    double redMage;
    const char* title;
    const char* text;
  };
  for (const Case& c : {
           Case{qm::StoryBox::Castle, 0, 0, "Castle",
                "A small castle belonging to an unknown owner."},
           Case{qm::StoryBox::Castle, 99, 0, "Castle",
                "A small castle belonging to an unknown owner."},
           Case{qm::StoryBox::Castle, 1, 0, "Golconda's Keep",
                "A small castle belonging to a thief."},
           Case{qm::StoryBox::Castle, 2, 0, "Golconda's Keep",
                "A small castle belonging to a former thief."},
           Case{qm::StoryBox::Castle, 3, 0, "Golconda's Keep",
                "A small castle belonging to a former thief."},
           Case{qm::StoryBox::RedMage, 0, 0, "Castle of the Red Mage",
                "A large, ominous castle.  Home of the Red Mage."},
           Case{qm::StoryBox::RedMage, 0, 1, "Castle of the Red Mage",
                "A large, ominous castle.  Home of the Red Mage."},
           Case{qm::StoryBox::RedMage, 0, 2, "Castle of the Red Mage",
                "A large, ominous castle.  The former home of the Red Mage."},
           Case{qm::StoryBox::TobinHead, 0, 0, "", "Slynndar's Castle"},
       }) {
    qm::GameState g;
    g.HarpQuest = c.harp;
    g.RedMageQuest = c.redMage;
    // StoryBoxFor reads only the state it is given. Castle's text depends on HarpQuest (0 and 99
    // give the unknown owner, 1 the thief, 2 and 3 the former thief), and RedMage's text depends
    // on RedMageQuest (2 gives the former home).
    const qm::InfoBox b = qm::StoryBoxFor(c.box, g);
    EXPECT_EQ(b.title, QString::fromUtf8(c.title));
    EXPECT_EQ(b.text, QString::fromUtf8(c.text));
  }
}

TEST_F(MapStoryTest, TobinHeadAnswersOnlyWhileShown) {
  Game().MainQuestStage = 4;
  ShowMap(3);
  EXPECT_FALSE(IsShown("MapScreen", "TobinHead"));
  // At stage 4 TobinHead is hidden, so a right click at this point reaches the lake's Label21
  // instead.
  EXPECT_EQ(ClickAt("MapScreen", 4900, 2500, Qt::RightButton), "Label21");
  EXPECT_EQ(Texts(), QStringList{"Lake Ostrevaal"});
}

}  // namespace
}  // namespace qmtest
