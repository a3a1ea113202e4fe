// The map benchmark's walk: it arrives on quiet roads, and it ends (and says
// why) when a road fight comes or time runs out, instead of waiting for ever.
#include <gtest/gtest.h>

#include "map_test_fixture.h"
#include "map_walk.h"
#include "world/journey.h"
#include "world/world_model.h"

namespace qmtest {
namespace {

using qm::Game;
using qm::WalkOutcome;

class MapWalkBenchTest : public MapTest {
 protected:
  // One step's time a call, at most maxCalls calls.
  std::function<bool()> Ticks(int maxCalls) {
    return [this, maxCalls] {
      services.timers.Advance(qm::Journey::kStepMs);
      Pump();
      return ++calls_ < maxCalls;
    };
  }
  int calls_ = 0;
};

TEST_F(MapWalkBenchTest, QuietRoadsArriveWithEveryStepCounted) {
  services.random.Queue(0.2);  // the road's one check: no fight
  ShowMap(1);
  const qm::WalkResult walk = qm::WalkTo(*Map(), 2, Ticks(400));
  EXPECT_EQ(walk.end, WalkOutcome::Arrived);
  EXPECT_EQ(Game().TownNumber, 2);
  EXPECT_EQ(Map()->Marker(), qm::kPlaces[1].marker);
  // L2 DL2 L4 DL1 L10: nineteen single steps, ending 85 twips short, then
  // the arrival's snap onto the place.
  EXPECT_EQ(walk.steps, 20);
  EXPECT_LT(calls_, 400);
}

TEST_F(MapWalkBenchTest, AFightOnTheRoadEndsTheWalkAtOnce) {
  ReadyForBattles();
  services.random.Queue(0.75);  // the check finds a fight: one goblin
  services.random.QueueRoll(4, 8);
  services.random.QueueRoll(3, 9);
  services.random.Queue(0.0);
  ShowMap(1);
  const qm::WalkResult walk = qm::WalkTo(*Map(), 2, Ticks(400));
  EXPECT_EQ(walk.end, WalkOutcome::Fight);
  EXPECT_TRUE(ui::Screens().IsOpen("BattleScreen"));
  EXPECT_EQ(Game().TownNumber, 1);
  // It stopped at the fight, long before the caller would have given up.
  EXPECT_LT(calls_, 30);
  EXPECT_STREQ(qm::WalkOutcomeName(walk.end), "a fight came");
}

TEST_F(MapWalkBenchTest, AWalkThatDoesNotEndIsStuck) {
  services.random.Queue(0.2);
  ShowMap(1);
  // Time never moves: the marker stays where it is until the caller gives up.
  int calls = 0;
  const qm::WalkResult walk = qm::WalkTo(*Map(), 2, [&calls] { return ++calls < 5; });
  EXPECT_EQ(walk.end, WalkOutcome::Stuck);
  EXPECT_EQ(calls, 5);
  EXPECT_EQ(walk.steps, 0);
  EXPECT_EQ(Game().TownNumber, 1);
}

TEST_F(MapWalkBenchTest, NoRouteLeavesTheMarkerStuck) {
  ShowMap(1);
  // No road leads from Wenbury to a place that is not its neighbour.
  const qm::WalkResult walk = qm::WalkTo(*Map(), 15, Ticks(10));
  EXPECT_EQ(walk.end, WalkOutcome::Stuck);
  EXPECT_EQ(calls_, 0);
  EXPECT_EQ(Game().TownNumber, 1);
}

}  // namespace
}  // namespace qmtest
