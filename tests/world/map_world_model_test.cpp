// The world's tables: every route walked against the geometry worked out by
// hand from the road table, the places and their lookups.
#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <string>
#include <vector>

#include "world/world_model.h"

namespace qm {
namespace {

// A road check met on the walk: afterStep is the number of single steps taken before it, and
// marker is where the marker stands at that moment.
struct CheckAt {
  int afterStep;
  Point marker;
};

// Expected shape of one route, keyed by destination first and source second, so the entry {1, 16,
// ...} is the route from place 16 to place 1.
struct Geometry {
  int to;
  int from;
  // Total of every move's count, so "L2 DL2" adds four single steps.
  int singleSteps;
  std::vector<CheckAt> checks;
  Point end;  // before the arrival snap
};

// Worked out from the step lists independently of the code.
const std::vector<Geometry> kGeometry = {
    {1, 16, 17, {}, {5435, 1905}},
    {1, 8, 38, {{21, {4950, 1030}}}, {5550, 1830}},
    {1, 7, 35, {{15, {4725, 820}}}, {5525, 1820}},
    {1, 2, 19, {{10, {5000, 2055}}}, {5450, 1905}},
    {1, 4, 25, {{12, {5950, 2415}}}, {5550, 1915}},
    {1, 5, 43, {{15, {5745, 2875}}, {28, {5945, 2525}}}, {5545, 1925}},
    {2, 6, 21, {{10, {4040, 2530}}}, {4440, 2130}},
    {2, 3, 15, {{8, {4075, 2050}}}, {4425, 2050}},
    {2, 1, 19, {{9, {5085, 2055}}}, {4585, 2055}},
    {2, 8, 35, {{17, {3900, 1780}}}, {4400, 2030}},
    {3, 8, 23, {{17, {3900, 1780}}}, {3700, 2080}},
    {3, 2, 15, {{7, {4150, 2055}}}, {3750, 2055}},
    {3, 11, 23, {{11, {2980, 2125}}}, {3580, 2125}},
    {3, 9, 32, {{15, {2870, 2445}}}, {3570, 2095}},
    {4, 1, 23, {{11, {5935, 2305}}}, {6235, 2905}},
    {4, 5, 26, {{13, {5645, 2975}}}, {6295, 2975}},
    {5, 1, 40, {{15, {5935, 2505}}, {28, {5685, 2955}}}, {5085, 3305}},
    {5, 4, 25, {{12, {5700, 2965}}}, {5050, 3365}},
    {5, 6, 22, {{10, {4340, 3380}}}, {4940, 3380}},
    {6, 2, 21, {{9, {4050, 2355}}}, {3850, 2955}},
    {6, 5, 22, {{11, {4445, 3375}}}, {3895, 3075}},
    {7, 1, 35, {{13, {5185, 1255}}, {24, {4835, 705}}}, {5385, 705}},
    {7, 8, 30, {{15, {4650, 830}}}, {5400, 730}},
    {8, 2, 34, {{17, {3850, 1855}}}, {3950, 1005}},
    {8, 3, 22, {{11, {3925, 1550}}}, {3925, 1000}},
    {8, 1, 37, {{22, {4735, 805}}}, {3985, 905}},
    {8, 7, 30, {{14, {4775, 770}}}, {3975, 920}},
    {9, 11, 33, {{15, {2980, 2225}}}, {2880, 3125}},
    {9, 3, 31, {{15, {2925, 2300}}}, {2825, 3100}},
    {9, 10, 26, {{18, {2355, 3525}}}, {2755, 3225}},
    {10, 9, 26, {{11, {2270, 3545}}}, {1520, 3545}},
    {11, 13, 35, {{18, {2370, 795}}}, {2420, 1645}},
    {11, 3, 23, {{14, {2975, 2100}}}, {2525, 1750}},
    {11, 12, 14, {{8, {2080, 2080}}}, {2380, 1780}},
    {11, 9, 34, {{15, {2870, 2445}}}, {2470, 1745}},
    {12, 11, 14, {{7, {2080, 2075}}}, {1730, 2075}},
    {13, 11, 33, {{17, {2380, 875}}}, {1580, 375}},
    {13, 14, 13, {{7, {1085, 440}}}, {1385, 340}},
    {14, 13, 13, {{6, {1170, 395}}}, {820, 495}},
    {14, 15, 17, {{9, {680, 1035}}}, {680, 635}},
    {15, 14, 17, {{10, {685, 1040}}}, {535, 1390}},
    {16, 1, 15, {}, {6285, 1755}},
};

// Walks a route one single step at a time from its source's marker.
Geometry Walk(const Route& route) {
  // Place numbers start at 1 while kPlaces starts at index 0, hence from - 1; end starts on the
  // source's marker and is moved step by step.
  Geometry g{route.to, route.from, 0, {}, kPlaces[route.from - 1].marker};
  for (const RouteStep& s : route.steps) {
    // A check moves nothing. It records the step count and position so far: for the route from 2
    // to 1, the check comes after 10 single steps at (5000, 2055).
    if (s.kind == StepKind::Check) {
      g.checks.push_back({g.singleSteps, g.end});
      continue;
    }
    // A move of count n applies its direction's dx and dy n times, one single step each, so the
    // end is the sum of all unit offsets.
    for (int i = 0; i < s.count; ++i) {
      g.end.x += DirectionOf(s.dir).dx;
      g.end.y += DirectionOf(s.dir).dy;
      ++g.singleSteps;
    }
  }
  return g;
}

TEST(WorldRoutes, EveryRouteWalksTheWorkedOutGeometry) {
  // kGeometry is kept in the same order as kRoutes and matched by index, so the sizes must agree
  // before either is read.
  ASSERT_EQ(kRoutes.size(), kGeometry.size());
  for (size_t i = 0; i < kRoutes.size(); ++i) {
    const Geometry expected = kGeometry[i];
    const Geometry walked = Walk(kRoutes[i]);
    SCOPED_TRACE(testing::Message() << "route " << expected.from << " to " << expected.to);
    EXPECT_EQ(walked.to, expected.to);
    EXPECT_EQ(walked.from, expected.from);
    EXPECT_EQ(walked.singleSteps, expected.singleSteps);
    // Asserted rather than expected, so the loop below never reads past the end of walked.checks.
    ASSERT_EQ(walked.checks.size(), expected.checks.size());
    for (size_t c = 0; c < expected.checks.size(); ++c) {
      EXPECT_EQ(walked.checks[c].afterStep, expected.checks[c].afterStep);
      EXPECT_EQ(walked.checks[c].marker, expected.checks[c].marker);
    }
    EXPECT_EQ(walked.end, expected.end);
    // The library's WalkEnd must land exactly where the step-by-step walk here ends.
    EXPECT_EQ(WalkEnd(kPlaces[expected.from - 1].marker, kRoutes[i].steps), expected.end);
    // Only the arrival snap makes the position exact; the steps end close.
    const Point dest = kPlaces[expected.to - 1].marker;
    // Each axis must end within 110 twips of the destination's marker; the arrival snap covers the
    // rest.
    EXPECT_LE(std::abs(walked.end.x - dest.x), 110);
    EXPECT_LE(std::abs(walked.end.y - dest.y), 110);
  }
}

// insert().second is false for a repeated (from, to) pair, so a route listed twice fails here.
TEST(WorldRoutes, EachOfTheTwentyOneRoadsRunsBothWays) {
  std::set<std::pair<int, int>> directed;
  for (const Route& r : kRoutes) EXPECT_TRUE(directed.insert({r.from, r.to}).second);
  const std::vector<std::pair<int, int>> roads = {
      {1, 2}, {1, 4},  {1, 5},  {1, 7},   {1, 8},   {1, 16},  {2, 3},
      {2, 6}, {2, 8},  {3, 8},  {3, 9},   {3, 11},  {4, 5},   {5, 6},
      {7, 8}, {9, 10}, {9, 11}, {11, 12}, {11, 13}, {13, 14}, {14, 15}};
  // With no repeats and 21 roads, 42 directed routes means every route runs along one of these
  // roads, in one direction or the other.
  EXPECT_EQ(directed.size(), 2 * roads.size());
  for (auto [a, b] : roads) {
    EXPECT_TRUE(directed.count({a, b})) << a << "-" << b;
    EXPECT_TRUE(directed.count({b, a})) << b << "-" << a;
  }
}

// Non-decreasing destinations keep each destination's routes in one contiguous run, ascending from
// 1 to 16.
TEST(WorldRoutes, RoutesToOneDestinationAreTogetherInTableOrder) {
  for (size_t i = 1; i < kRoutes.size(); ++i) EXPECT_LE(kRoutes[i - 1].to, kRoutes[i].to);
}

TEST(WorldRoutes, EachRouteHasItsOwnSelector) {
  // T: TownNumber is the source; M: the marker stands on the source. In
  // table order, destinations 1 to 16.
  const std::string selectors =
      "TMMMMM"
      "TTMM"
      "MTTT"
      "MT"
      "MTT"
      "TT"
      "MM"
      "TMMM"
      "TTT"
      "T"
      "TTTT"
      "T"
      "TT"
      "TT"
      "T"
      "T";
  // The selector string holds one letter per route, in table order, grouped by destination: six
  // for place 1, four for place 2, and so on, 42 in all.
  ASSERT_EQ(selectors.size(), kRoutes.size());
  for (size_t i = 0; i < kRoutes.size(); ++i) {
    // Any selector other than Town is read as M.
    EXPECT_EQ(kRoutes[i].selector == Selector::Town ? 'T' : 'M', selectors[i])
        << "route " << kRoutes[i].from << " to " << kRoutes[i].to;
  }
}

TEST(WorldPlaces, HotSpotsAreTheirControlsAndRectangles) {
  const struct {
    const char* control;
    Rect rect;
  } spots[] = {
      {"Wenbury", {5535, 1905, 210, 225}}, {"CarrowsVille", {4500, 2040, 225, 225}},
      {"Label9", {3675, 2085, 210, 225}},  {"Pintaria", {6300, 3000, 255, 225}},
      {"Label19", {5010, 3360, 210, 240}}, {"Label18", {3870, 3015, 195, 195}},
      {"Label7", {5460, 690, 255, 255}},   {"Label8", {3885, 915, 255, 240}},
      {"Label17", {2835, 3180, 210, 210}}, {"Label16", {1455, 3510, 210, 225}},
      {"Label11", {2430, 1710, 210, 240}}, {"Label12", {1665, 2115, 195, 210}},
      {"Label13", {1470, 345, 180, 195}},  {"Label15", {780, 525, 195, 195}},
      {"Label14", {450, 1470, 240, 225}},  {"Label24", {6360, 1560, 135, 375}},
  };
  // spots is listed by place number, so index i describes place i + 1.
  ASSERT_EQ(std::size(spots), kPlaces.size());
  for (size_t i = 0; i < kPlaces.size(); ++i) {
    SCOPED_TRACE(testing::Message() << "place " << i + 1);
    EXPECT_STREQ(kPlaces[i].hotSpot, spots[i].control);
    const Rect& r = kPlaces[i].hotSpotRect;
    EXPECT_EQ(r.left, spots[i].rect.left);
    EXPECT_EQ(r.top, spots[i].rect.top);
    EXPECT_EQ(r.width, spots[i].rect.width);
    EXPECT_EQ(r.height, spots[i].rect.height);
  }
}

TEST(WorldRoutes, StepNotationIsReadIntoStepLists) {
  // Steps is constexpr, so the notation is parsed at compile time and the static_assert checks its
  // count. "E" becomes a check, not a move.
  constexpr StepList list = Steps("R3 UR12 E DL1");
  static_assert(list.size() == 4);
  EXPECT_EQ(list[0], (RouteStep{StepKind::Move, Dir::R, 3}));
  EXPECT_EQ(list[1], (RouteStep{StepKind::Move, Dir::UR, 12}));
  EXPECT_EQ(list[2].kind, StepKind::Check);
  EXPECT_EQ(list[3], (RouteStep{StepKind::Move, Dir::DL, 1}));
}

// A neighbour entry of 0 is an empty slot. The castle's own list is skipped entirely, so neither
// the light-back check nor the road check applies to it.
TEST(WorldPlaces, NeighboursAreMutualExceptTheCastleFromWenbury) {
  for (const Place& p : kPlaces) {
    for (int n : p.neighbours) {
      if (n == 0 || p.number == kCastle) continue;
      const auto& back = kPlaces[n - 1].neighbours;
      EXPECT_NE(std::find(back.begin(), back.end(), p.number), back.end())
          << p.number << " lights " << n;
      // Every lit neighbour has a road to it.
      bool road = false;
      // Only a route from this place to n counts; the reverse direction is not enough.
      for (const Route& r : kRoutes) road = road || (r.from == p.number && r.to == n);
      EXPECT_TRUE(road) << p.number << " to " << n;
    }
  }
  // Wenbury, place 1, must not light the castle, even though road 1-16 exists in the road table.
  const auto& wenbury = kPlaces[0].neighbours;
  EXPECT_EQ(std::find(wenbury.begin(), wenbury.end(), kCastle), wenbury.end());
}

// Place 10's highlight sits 10 twips lower than its marker (y 3535 against 3525). Every other
// place highlights on its marker.
TEST(WorldPlaces, HighlightsStandOnTheMarkersButParranalsTenBelow) {
  for (const Place& p : kPlaces) {
    if (p.number == 10) {
      EXPECT_EQ(p.highlight, (Point{1455, 3535}));
      EXPECT_EQ(p.marker, (Point{1455, 3525}));
    } else {
      EXPECT_EQ(p.highlight, p.marker) << p.number;
    }
  }
}

TEST(WorldPlaces, StoryWalksEndWhereTheStoryNeedsThem) {
  // kPlaces[10] is place 11. The walk out must end inside kRedMageRect, and the walk back must
  // return exactly to the start, so the two step lists cancel.
  const Point wally = kPlaces[10].marker;
  const Point castle = WalkEnd(wally, kRedMageWalkOut);
  EXPECT_EQ(castle, (Point{3030, 1025}));
  EXPECT_TRUE(kRedMageRect.Contains(castle));
  EXPECT_EQ(WalkEnd(castle, kRedMageWalkBack), wally);

  // kPlaces[11] is place 12. The legs are chained, each starting where the last one ended, and the
  // last leg must finish inside kLandmarks[6].
  Point at = kPlaces[11].marker;
  const std::vector<Point> expected = {{1530, 2230}, {1380, 2330}, {1280, 2330}, {1180, 2230}};
  for (size_t leg = 0; leg < kGuidedTripLegs.size(); ++leg) {
    at = WalkEnd(at, kGuidedTripLegs[leg]);
    EXPECT_EQ(at, expected[leg]) << "leg " << leg;
  }
  EXPECT_TRUE(kLandmarks[6].rect.Contains(at));
}

// 16 is a place but not a town, so FindPlace accepts whole values from 1 to 16 and FindTownData
// only 1 to 15. Fractions, NaN, infinity and huge values match neither.
TEST(WorldPlaces, OnlyWholeNumbersOneToSixteenAreAPlace) {
  struct Case {
    double value;
    int place;  // 0: none
    bool town;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  for (const Case& c :
       {Case{1, 1, true}, Case{15, 15, true}, Case{16, 16, false}, Case{0, 0, false},
        Case{17, 0, false}, Case{-1, 0, false}, Case{2.5, 0, false}, Case{15.999, 0, false},
        Case{nan, 0, false}, Case{inf, 0, false}, Case{1e300, 0, false}}) {
    const Place* p = FindPlace(c.value);
    EXPECT_EQ(p ? p->number : 0, c.place) << c.value;
    EXPECT_EQ(FindTownData(c.value) != nullptr, c.town) << c.value;
  }
  EXPECT_STREQ(FindTownData(3)->scrollKeeper, "Gullus");
  EXPECT_EQ(FindTownData(3)->race, 9);
}

// The castle's name depends on the harp value: 1, 2 or 3 give "Golconda's Keep", while 0, 4, 99,
// 1.5 and -1 give "Castle". A value that is not a place, such as 0 or 3.5, gives an empty name.
TEST(WorldPlaces, NamesAndTheCastleByTheHarpJob) {
  struct Case {
    double town;
    double harp;
    const char* name;
  };
  for (const Case& c :
       {Case{1, 0, "Wenbury"}, Case{15, 1, "Ssland's Crag"}, Case{12, 0, "Guggldyzow"},
        Case{16, 0, "Castle"}, Case{16, 99, "Castle"}, Case{16, 1, "Golconda's Keep"},
        Case{16, 2, "Golconda's Keep"}, Case{16, 3, "Golconda's Keep"}, Case{16, 4, "Castle"},
        Case{16, 1.5, "Castle"}, Case{16, -1, "Castle"}, Case{0, 1, ""}, Case{3.5, 0, ""}}) {
    EXPECT_EQ(PlaceName(c.town, c.harp), QString::fromUtf8(c.name)) << c.town << " " << c.harp;
  }
}

}  // namespace
}  // namespace qm
