// Walks without a window: the walker's single steps, the route chosen for a
// click, and whole journeys with scripted rolls and a fake fight.
#include "world/walker.h"

#include <gtest/gtest.h>

#include <vector>

#include "state/game_state.h"
#include "support/fakes.h"
#include "world/journey.h"

namespace qm {
namespace {

using qmtest::TestServices;

// Places are numbered from 1 and kPlaces is indexed from 0.
Point MarkerOf(int place) {
  return kPlaces[place - 1].marker;
}

// Each step is 50 units, and y grows downward. From (100,100), R2 gives two moves to (200,100). E
// is a check that leaves the marker still. DL1 goes to (150,150). Done repeats once the steps run
// out, and the check is not counted among the 3 moves.
TEST(Walker, ExpandsMovesIntoSingleStepsAndStopsAtChecks) {
  Walker w(Steps("R2 E DL1"), {100, 100});
  EXPECT_EQ(w.Next(), Walker::Event::Moved);
  EXPECT_EQ(w.Marker(), (Point{150, 100}));
  EXPECT_EQ(w.Next(), Walker::Event::Moved);
  EXPECT_EQ(w.Next(), Walker::Event::Check);
  EXPECT_EQ(w.Marker(), (Point{200, 100}));
  EXPECT_EQ(w.Next(), Walker::Event::Moved);
  EXPECT_EQ(w.Marker(), (Point{150, 150}));
  EXPECT_EQ(w.Next(), Walker::Event::Done);
  EXPECT_EQ(w.Next(), Walker::Event::Done);
  EXPECT_EQ(w.Moves(), 3);
}

// (TownNumber, marker, click) -> what happens.
TEST(RouteChoice, EachPlacesClicks) {
  // For a walk, the route's source and target are checked too; the target always equals the click.
  struct Case {
    double town;
    Point marker;
    int click;
    TravelKind kind;
    int from;  // the route's source when walking
  };
  // One step up from Wenbury: the marker is no longer on it, though TownNumber still says 1.
  const Point offWenbury = Moved(MarkerOf(1), Dir::U);
  const std::vector<Case> cases = {
      // From Wenbury: its five lit neighbours and the castle walk.
      {1, MarkerOf(1), 2, TravelKind::Walk, 1},
      {1, MarkerOf(1), 4, TravelKind::Walk, 1},
      {1, MarkerOf(1), 5, TravelKind::Walk, 1},
      {1, MarkerOf(1), 7, TravelKind::Walk, 1},
      {1, MarkerOf(1), 8, TravelKind::Walk, 1},
      {1, MarkerOf(1), 16, TravelKind::Walk, 1},
      {1, MarkerOf(1), 1, TravelKind::Reopen, 0},
      {1, MarkerOf(1), 3, TravelKind::Nothing, 0},
      {1, MarkerOf(1), 12, TravelKind::Nothing, 0},
      // The castle: only Wenbury; a click on the castle itself does nothing.
      {16, MarkerOf(16), 1, TravelKind::Walk, 16},
      {16, MarkerOf(16), 16, TravelKind::Nothing, 0},
      {16, MarkerOf(16), 2, TravelKind::Nothing, 0},
      // Marker stepped off Wenbury: marker routes refused, the town route
      // to the castle still walks, a click on Wenbury snaps back.
      {1, offWenbury, 2, TravelKind::Nothing, 0},
      {1, offWenbury, 4, TravelKind::Nothing, 0},
      {1, offWenbury, 5, TravelKind::Nothing, 0},
      {1, offWenbury, 7, TravelKind::Nothing, 0},
      {1, offWenbury, 8, TravelKind::Nothing, 0},
      {1, offWenbury, 16, TravelKind::Walk, 1},
      {1, offWenbury, 1, TravelKind::Reopen, 0},
      // Marker routes follow the marker whatever TownNumber says.
      {16, MarkerOf(1), 2, TravelKind::Walk, 1},
      {9, MarkerOf(8), 2, TravelKind::Walk, 8},
      // The first row that holds wins: Median's town route before the
      // marker route from Ironbrier.
      {3, MarkerOf(8), 2, TravelKind::Walk, 3},
      // Town routes follow TownNumber.
      {12, MarkerOf(12), 11, TravelKind::Walk, 12},
      {10, MarkerOf(10), 9, TravelKind::Walk, 10},
      {10, MarkerOf(10), 3, TravelKind::Nothing, 0},
      {15, MarkerOf(15), 14, TravelKind::Walk, 15},
      {15, MarkerOf(15), 13, TravelKind::Nothing, 0},
      // No place at all: nothing reopens.
      {0, MarkerOf(1), 2, TravelKind::Walk, 1},
      {2.5, MarkerOf(2), 3, TravelKind::Nothing, 0},
  };
  // A route is needed only for walks. Reopen and Nothing are judged by the kind alone.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "town " << c.town << " click " << c.click);
    const TravelChoice choice = ChooseTravel(c.town, c.marker, c.click);
    EXPECT_EQ(choice.kind, c.kind);
    if (c.kind == TravelKind::Walk) {
      ASSERT_NE(choice.route, nullptr);
      EXPECT_EQ(choice.route->from, c.from);
      EXPECT_EQ(choice.route->to, c.click);
    }
  }
}

// DL3 then L12 from the castle lands exactly on Wenbury's marker. With TownNumber still 16, the
// walk to place 2 takes the route from Wenbury.
TEST(RouteChoice, StepsFromTheCastleOntoWenburyLetItsMarkerRoutesRun) {
  Point marker = WalkEnd(MarkerOf(16), Steps("DL3 L12"));
  EXPECT_EQ(marker, MarkerOf(1));
  const TravelChoice choice = ChooseTravel(16, marker, 2);
  ASSERT_EQ(choice.kind, TravelKind::Walk);
  EXPECT_EQ(choice.route->from, 1);
}

// 0.4999 and 0.5 sit on either side of the split: draws below a half give no encounter, draws from
// a half up give one. Each call reseeds, every time with 30000.5 / 3.
TEST(RoadEncounter, RollsOneToFourAfterReseedingFromTheClock) {
  TestServices s;
  s.clock.now = 30000.5f;
  s.random.Queue({0.4999, 0.5, 0.0, 0.9999});
  EXPECT_FALSE(RollRoadEncounter());
  EXPECT_TRUE(RollRoadEncounter());
  EXPECT_FALSE(RollRoadEncounter());
  EXPECT_TRUE(RollRoadEncounter());
  ASSERT_EQ(s.random.Seeds().size(), 4u);
  for (double seed : s.random.Seeds()) EXPECT_FLOAT_EQ(seed, 30000.5f / 3.0f);
}

// A journey driven headless: fake timers, scripted rolls, a fake fight.
class JourneyTest : public ::testing::Test {
 protected:
  // What the state looked like at the moment each fight began.
  struct FightLog {
    double town;
    Point marker;
    double kind;
    double storyEvent;
  };

  // A fresh state at Wenbury. The table test calls this again for each case.
  void SetUp() override {
    g = GameState();
    g.TownNumber = 1;
  }

  // The fight hook logs the fight and notes enableCalls at its start, so later checks can prove
  // the map was not touched after. A lost fight sets GameOver, and done is called before the hook
  // returns.
  JourneyHooks Hooks() {
    JourneyHooks h;
    h.moved = [this](Point p) { marker = p; };
    h.setEnabled = [this](bool e) {
      enabled = e;
      ++enableCalls;
    };
    h.alive = [this] { return mapOpen; };
    h.fight = [this](const BattleStart& b, std::function<void(bool)> done) {
      fights.push_back({g.TownNumber, marker, b.kind, b.storyEvent});
      touchedAtFight = enableCalls;
      const bool lose = loseFights;
      if (lose) g.GameOver = 1;
      if (closeMapInFight) mapOpen = false;
      done(lose);
    };
    return h;
  }

  // Hooks whose fight is held: its result comes when the test gives it.
  JourneyHooks HeldFightHooks() {
    // The fight keeps its callback without calling it, so the journey waits until the test gives
    // the result.
    JourneyHooks h = Hooks();
    h.fight = [this](const BattleStart&, std::function<void(bool)> done) {
      heldFight = std::move(done);
    };
    return h;
  }
  // From Wenbury towards Carrowsville, a fight at the road's check, run
  // until the fight has started.
  void TravelIntoAFight(Journey& j) {
    // 0.75 draws a fight at the check on the road to place 2. Fifty ticks are enough to reach it.
    s.random.Queue({0.75});
    PlanTravel(j, g, *ChooseTravel(1, marker, 2).route, [this] { ++arrivals; });
    Run(j, 50);
  }

  // Advances the fake timers one step at a time until the journey stops. maxTicks ends a journey
  // that never would.
  void Run(Journey& j, int maxTicks = 200) {
    j.Start();
    for (int i = 0; i < maxTicks && j.Running(); ++i) s.timers.Advance(Journey::kStepMs);
  }

  TestServices s;
  GameState g;
  Point marker;
  std::function<void(bool)> heldFight;
  bool enabled = true;
  int enableCalls = 0;
  int touchedAtFight = 0;
  bool mapOpen = true;
  bool loseFights = false;
  bool closeMapInFight = false;
  std::vector<FightLog> fights;
  int arrivals = 0;
};

// Draws 0.75 then 0.2: the first check fights and the second does not. The clock stays put, so
// both reseeds are 43210 / 3. The road fight has kind 0 and no story event. Arrival takes 40 moves
// and sets TownNumber to 5.
TEST_F(JourneyTest, WenburyToSilvanFightsOnceAndArrives) {
  s.clock.now = 43210.0f;
  s.random.Queue({0.75, 0.2});
  const Route* route = ChooseTravel(1, MarkerOf(1), 5).route;
  ASSERT_NE(route, nullptr);
  marker = MarkerOf(1);
  Journey j(g, Hooks(), marker);
  PlanTravel(j, g, *route, [this] { ++arrivals; });
  Run(j);
  EXPECT_TRUE(j.Finished());
  ASSERT_EQ(fights.size(), 1u);
  EXPECT_EQ(fights[0].town, 1);
  EXPECT_EQ(fights[0].marker, (Point{5935, 2505}));
  EXPECT_EQ(fights[0].kind, 0);
  EXPECT_EQ(fights[0].storyEvent, 0);
  ASSERT_EQ(s.random.Seeds().size(), 2u);
  EXPECT_FLOAT_EQ(s.random.Seeds()[0], 43210.0f / 3);
  EXPECT_FLOAT_EQ(s.random.Seeds()[1], 43210.0f / 3);
  EXPECT_EQ(j.Moves(), 40);
  EXPECT_EQ(g.TownNumber, 5);
  EXPECT_EQ(arrivals, 1);
  EXPECT_TRUE(enabled);
}

// One step per tick. The first goes to (5585,1955), and TownNumber stays 1 until arrival.
TEST_F(JourneyTest, StepsComeOnePerTick) {
  s.random.Queue({0.2, 0.2});
  marker = MarkerOf(1);
  Journey j(g, Hooks(), marker);
  PlanTravel(j, g, *ChooseTravel(1, marker, 5).route, [this] { ++arrivals; });
  j.Start();
  EXPECT_EQ(j.Moves(), 0);
  s.timers.Advance(Journey::kStepMs);
  EXPECT_EQ(j.Moves(), 1);
  EXPECT_EQ(marker, (Point{5585, 1955}));
  s.timers.Advance(10 * Journey::kStepMs);
  EXPECT_EQ(j.Moves(), 11);
  EXPECT_EQ(g.TownNumber, 1);  // still the place of departure on the road
}

// Won and fled both end with done(false) and walk on to 40 moves. A loss stops at move 15 with no
// arrival, leaving the 0.2 draw unused.
TEST_F(JourneyTest, OutcomeOfTheFirstCheckDecidesTheRest) {
  struct Case {
    const char* outcome;
    bool lose;
    int moves;
    int arrivals;
  };
  for (const Case& c :
       {Case{"won", false, 40, 1}, Case{"fled", false, 40, 1}, Case{"lost", true, 15, 0}}) {
    SCOPED_TRACE(c.outcome);
    SetUp();
    fights.clear();
    arrivals = 0;
    enableCalls = 0;
    loseFights = c.lose;
    s.random.Queue({0.75, 0.2});
    marker = MarkerOf(1);
    Journey j(g, Hooks(), marker);
    PlanTravel(j, g, *ChooseTravel(1, marker, 5).route, [this] { ++arrivals; });
    Run(j);
    EXPECT_EQ(j.Moves(), c.moves);
    EXPECT_EQ(arrivals, c.arrivals);
    EXPECT_EQ(fights.size(), 1u);
    if (c.lose) {
      // Nothing touches the map after the lost fight.
      EXPECT_EQ(enableCalls, touchedAtFight);
      EXPECT_EQ(marker, (Point{5935, 2505}));
      EXPECT_EQ(g.TownNumber, 1);
      EXPECT_FALSE(j.Running());
    }
    EXPECT_EQ(s.random.Remaining(), c.lose ? 1u : 0u);
  }
}

// alive turns false during the fight. The journey stops after 9 moves with no further setEnabled
// and no arrival.
TEST_F(JourneyTest, AMapClosedDuringTheFightIsNotTouchedAfter) {
  closeMapInFight = true;
  s.random.Queue({0.75});
  marker = MarkerOf(1);
  Journey j(g, Hooks(), marker);
  PlanTravel(j, g, *ChooseTravel(1, marker, 2).route, [this] { ++arrivals; });
  Run(j);
  EXPECT_EQ(j.Moves(), 9);
  EXPECT_EQ(enableCalls, touchedAtFight);
  EXPECT_EQ(arrivals, 0);
}

// 0.4999 gives no encounter, so the story event and battle kind stay as set and the party reaches
// place 2.
TEST_F(JourneyTest, NoFightLeavesTheStoryEventAlone) {
  g.StoryEvent = 103;
  g.BattleKind = 2;
  s.random.Queue({0.4999});
  marker = MarkerOf(1);
  Journey j(g, Hooks(), marker);
  PlanTravel(j, g, *ChooseTravel(1, marker, 2).route, [this] { ++arrivals; });
  Run(j);
  EXPECT_TRUE(fights.empty());
  EXPECT_EQ(g.StoryEvent, 103);
  EXPECT_EQ(g.BattleKind, 2);
  EXPECT_EQ(g.TownNumber, 2);
  EXPECT_EQ(arrivals, 1);
}

// No check means no draw and no reseed, both there and back.
TEST_F(JourneyTest, TheCastleRoadHasNoCheckEitherWay) {
  // The scripted random numbers fail the test on any draw.
  marker = MarkerOf(1);
  Journey there(g, Hooks(), marker);
  PlanTravel(there, g, *ChooseTravel(1, marker, 16).route, [this] { ++arrivals; });
  Run(there);
  EXPECT_EQ(marker, MarkerOf(16));
  Journey back(g, Hooks(), marker);
  PlanTravel(back, g, *ChooseTravel(16, marker, 1).route, [this] { ++arrivals; });
  Run(back);
  EXPECT_EQ(g.TownNumber, 1);
  EXPECT_EQ(arrivals, 2);
  EXPECT_TRUE(s.random.Seeds().empty());
}

// Steps, messages, a story fight and the final callback run in the order queued. The fight starts
// one step left of place 12, before the walk back.
TEST_F(JourneyTest, MessagesAndStoryFightsComeInOrder) {
  marker = MarkerOf(12);
  Journey j(g, Hooks(), marker);
  j.Walk(Steps("L1"));
  j.Message("one", QString("First"));
  j.Fight(BattleStart{2, 7, std::nullopt, "Borck"});
  j.Walk(Steps("R1"));
  j.Message("two");
  j.Then([this] { ++arrivals; });
  Run(j);
  ASSERT_EQ(s.dialogs.Texts(), (QStringList{"one", "two"}));
  EXPECT_EQ(s.dialogs.Boxes()[0].title, ui::Title(QString("First")));
  ASSERT_EQ(fights.size(), 1u);
  EXPECT_EQ(fights[0].marker, Moved(MarkerOf(12), Dir::L));
  EXPECT_EQ(fights[0].kind, 2);
  EXPECT_EQ(fights[0].storyEvent, 7);
  EXPECT_EQ(marker, MarkerOf(12));
  EXPECT_EQ(arrivals, 1);
}

// While the fight is held, the journey stays running at 9 moves with the map disabled. The result
// re-enables it, and the walk resumes to 19 moves and arrival.
TEST_F(JourneyTest, AFightThatEndsLaterResumesTheWalk) {
  marker = MarkerOf(1);
  Journey j(g, HeldFightHooks(), marker);
  TravelIntoAFight(j);
  EXPECT_TRUE(j.Running());
  EXPECT_EQ(j.Moves(), 9);
  EXPECT_FALSE(enabled);
  heldFight(false);
  EXPECT_TRUE(enabled);
  Run(j);
  EXPECT_EQ(j.Moves(), 19);
  EXPECT_EQ(arrivals, 1);
}

// After the journey is destroyed, the late result calls no hook and leaves no timer running.
TEST_F(JourneyTest, AJourneyDestroyedMidFightIgnoresTheLateResult) {
  marker = MarkerOf(1);
  {
    Journey j(g, HeldFightHooks(), marker);
    TravelIntoAFight(j);
  }
  ASSERT_TRUE(heldFight);
  const int calls = enableCalls;
  heldFight(false);
  EXPECT_EQ(enableCalls, calls);
  EXPECT_EQ(s.timers.Running(), 0);
}

}  // namespace
}  // namespace qm
