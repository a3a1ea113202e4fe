// The world of Dramere as read-only data: the sixteen places, the landmarks
// of the map, the forty-two directed routes between neighbours and the two
// story walks off the roads. Positions are integer twips on the world map
// screen (x to the right, y downwards) and name a control's top left corner.
#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "state/town_numbers.h"

namespace qm {

struct Point {
  int x = 0;
  int y = 0;
  friend constexpr bool operator==(const Point&, const Point&) = default;
};

struct Rect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  constexpr bool Contains(Point p) const {
    return p.x >= left && p.x < left + width && p.y >= top && p.y < top + height;
  }
};

// ---------------------------------------------------------------- steps

// One step moves the marker 50 twips along each named axis.
enum class Dir : std::uint8_t { U, D, L, R, UL, UR, DL, DR };

struct Direction {
  Dir dir;
  const char* name;
  int dx;
  int dy;
};

inline constexpr int kStepTw = 50;

inline constexpr std::array<Direction, 8> kDirections = {{
    {Dir::U, "U", 0, -kStepTw},
    {Dir::D, "D", 0, kStepTw},
    {Dir::L, "L", -kStepTw, 0},
    {Dir::R, "R", kStepTw, 0},
    {Dir::UL, "UL", -kStepTw, -kStepTw},
    {Dir::UR, "UR", kStepTw, -kStepTw},
    {Dir::DL, "DL", -kStepTw, kStepTw},
    {Dir::DR, "DR", kStepTw, kStepTw},
}};

constexpr const Direction& DirectionOf(Dir d) {
  return kDirections[static_cast<int>(d)];
}

// A move of count single steps in one direction, or an encounter check.
enum class StepKind : std::uint8_t { Move, Check };

struct RouteStep {
  StepKind kind = StepKind::Move;
  Dir dir = Dir::U;
  int count = 0;
  friend constexpr bool operator==(const RouteStep&, const RouteStep&) = default;
};

inline constexpr int kMaxRouteSteps = 20;

// The steps of a route or story walk, in order.
struct StepList {
  std::array<RouteStep, kMaxRouteSteps> steps{};
  int count = 0;
  constexpr const RouteStep* begin() const { return steps.data(); }
  constexpr const RouteStep* end() const { return steps.data() + count; }
  constexpr int size() const { return count; }
  constexpr const RouteStep& operator[](int i) const { return steps[i]; }
};

namespace detail {
// Compile-time reading of the route notation: "R3 UR2 E D1" (direction and
// count, E an encounter check, single blanks between).
consteval Dir ParseDir(std::string_view text) {
  for (const Direction& d : kDirections) {
    if (text == d.name) return d.dir;
  }
  throw "unknown step direction";
}

consteval RouteStep ParseStep(std::string_view token) {
  if (token == "E") return {StepKind::Check, Dir::U, 0};
  std::size_t digits = token.find_first_of("0123456789");
  if (digits == 0 || digits == std::string_view::npos) throw "step without direction or count";
  int count = 0;
  for (char c : token.substr(digits)) {
    if (c < '0' || c > '9') throw "bad step count";
    count = count * 10 + (c - '0');
  }
  if (count < 1) throw "step count below 1";
  return {StepKind::Move, ParseDir(token.substr(0, digits)), count};
}
}  // namespace detail

consteval StepList Steps(std::string_view text) {
  StepList list;
  while (!text.empty()) {
    std::size_t blank = text.find(' ');
    std::string_view token = text.substr(0, blank);
    if (list.count == kMaxRouteSteps) throw "too many steps";
    list.steps[list.count++] = detail::ParseStep(token);
    text = blank == std::string_view::npos ? std::string_view() : text.substr(blank + 1);
  }
  return list;
}

// ---------------------------------------------------------------- places

inline constexpr int kPlaceCount = 16;
inline constexpr int kNeighbourSlots = 5;

// The people of a town (numbered apart from the race codes): 1 Human,
// 2 Dwarf, 3 Elf, 4 Minotaur, 5 Gnome, 6 Halfling, 7 Sprite, 8 Reptillian,
// 9 Median's own keeper.
struct TownData {
  int race;
  const char* innkeeper;
  const char* scrollKeeper;
};

struct Place {
  int number;
  const char* name;     // the castle's name depends on the harp job
  const char* hotSpot;  // the transparent label clicked to travel there
  Rect hotSpotRect;
  Point marker;                                 // where the marker stands on the place
  Point highlight;                              // where a neighbour's circle lights it
  std::array<int, kNeighbourSlots> neighbours;  // 0 for an empty slot
  TownData town;                                // race 0 for the castle
  const char* infoTitle;                        // right-click box
  const char* infoText;
};

inline constexpr std::array<Place, kPlaceCount> kPlaces = {{
    {1,
     "Wenbury",
     "Wenbury",
     {5535, 1905, 210, 225},
     {5535, 1905},
     {5535, 1905},
     {2, 4, 5, 7, 8},
     {1, "Jarnakian", "Sarto"},
     "Wenbury",
     "A human city of about 3,000 inhabitants.  The capital of Stafford."},
    {2,
     "Carrowsville",
     "CarrowsVille",
     {4500, 2040, 225, 225},
     {4500, 2055},
     {4500, 2055},
     {1, 3, 8, 6, 0},
     {1, "Marhar", "Bolo"},
     "Carrowsville",
     "A human town of about 1,200 inhabitants."},
    {3,
     "Median",
     "Label9",
     {3675, 2085, 210, 225},
     {3675, 2100},
     {3675, 2100},
     {2, 8, 9, 11, 0},
     {9, "Millan", "Gullus"},
     "The Border Town of Median",
     "A large city of about 5,000 people."},
    {4,
     "Pintaria",
     "Pintaria",
     {6300, 3000, 255, 225},
     {6300, 3015},
     {6300, 3015},
     {1, 5, 0, 0, 0},
     {7, "Brign", "Armax"},
     "Pintaria",
     "A Sprite village of about 500 inhabitants."},
    {5,
     "Silvan",
     "Label19",
     {5010, 3360, 210, 240},
     {4995, 3375},
     {4995, 3375},
     {1, 4, 6, 0, 0},
     {3, "Woodsnip", "Zangar"},
     "Silvan",
     "An Elven city of 3,600 inhabitants.  The capital of Elvania."},
    {6,
     "Saletes",
     "Label18",
     {3870, 3015, 195, 195},
     {3840, 3030},
     {3840, 3030},
     {2, 5, 0, 0, 0},
     {3, "Jazz", "Vil"},
     "Saletes",
     "An Elven hamlet of about 150 inhabitants."},
    {7,
     "Anvilton",
     "Label7",
     {5460, 690, 255, 255},
     {5475, 720},
     {5475, 720},
     {1, 8, 0, 0, 0},
     {2, "Breedsteel", "Tesk"},
     "Anvilton",
     "A Dwarven city of about 4,100 inhabitants.  The capital of Rasht."},
    {8,
     "Ironbrier",
     "Label8",
     {3885, 915, 255, 240},
     {3900, 930},
     {3900, 930},
     {1, 7, 2, 3, 0},
     {2, "Olivian", "Ranso"},
     "Ironbrier",
     "A Dwarven town of about 1,100 inhabitants."},
    {9,
     "Yersnip",
     "Label17",
     {2835, 3180, 210, 210},
     {2820, 3195},
     {2820, 3195},
     {3, 10, 11, 0, 0},
     {6, "Karkian", "Jimbi"},
     "Yersnip",
     "A Halfing town of about 1,000 inhabitants."},
    {10,
     "Parranal",
     "Label16",
     {1455, 3510, 210, 225},
     {1455, 3525},
     {1455, 3535},
     {9, 0, 0, 0, 0},
     {6, "Aster", "Ount"},
     "Parranal",
     "A Halfling city of about 2,100 inhabitants."},
    {11,
     "Wallydoodle",
     "Label11",
     {2430, 1710, 210, 240},
     {2430, 1725},
     {2430, 1725},
     {9, 3, 12, 13, 0},
     {5, "Farcry", "Phizzle"},
     "Wallydoodle",
     "A Gnomish village of about 700 inhabitants."},
    {12,
     "Guggldyzow",
     "Label12",
     {1665, 2115, 195, 210},
     {1680, 2130},
     {1680, 2130},
     {11, 0, 0, 0, 0},
     {5, "Dejenaro", "Rio"},
     "Guggldyzow",
     "A Gnomish city of about 2,400 people.  The capital of Tinker."},
    {13,
     "Bulton",
     "Label13",
     {1470, 345, 180, 195},
     {1470, 345},
     {1470, 345},
     {11, 14, 0, 0, 0},
     {4, "Hareeswar", "Larc"},
     "Bulton",
     "A Minotaur city of about 1,700 people."},
    {14,
     "Merse",
     "Label15",
     {780, 525, 195, 195},
     {735, 540},
     {735, 540},
     {13, 15, 0, 0, 0},
     {4, "Scanceo", "Korscie"},
     "Merse",
     "A large Minotaur city of about 4,500 inhabitants."},
    {15,
     "Ssland's Crag",
     "Label14",
     {450, 1470, 240, 225},
     {480, 1485},
     {480, 1485},
     {14, 0, 0, 0, 0},
     {8, "Gibbux", "Yempa"},
     "Ssland's Crag",
     "A Reptillian city of about 2,000 inhabitants."},
    {16,
     "Castle",
     "Label24",
     {6360, 1560, 135, 375},
     {6285, 1755},
     {6285, 1755},
     {1, 0, 0, 0, 0},
     {0, "", ""},
     "Castle",
     "A small castle belonging to an unknown owner."},
}};

// The place of a TownNumber: only the whole numbers 1 to 16 name one; any
// other value (a damaged saved game) is no place.
const Place* FindPlace(double townNumber);
// The town data of places 1 to 15; none for the castle or a bad number.
const TownData* FindTownData(double townNumber);

// The castle's name: "Golconda's Keep" while the harp job is taken or done
// (1, 2 or 3), "Castle" otherwise (0, 99, or a value no job state has).
QString CastleName(double harpQuest);
// The name of a place as the arrival dialog and the town screen show it;
// empty for no place.
QString PlaceName(double townNumber, double harpQuest);

// ---------------------------------------------------------------- landmarks

// Hot-spots with an information box only. A null title is an empty title.
struct Landmark {
  const char* control;
  int index;  // control array index, or -1
  Rect rect;
  const char* text;
};

inline constexpr std::array<Landmark, 7> kLandmarks = {{
    {"BloodSea", 0, {120, 120, 645, 840}, "The Blood Sea"},
    {"BloodSea", 1, {120, 600, 405, 840}, "The Blood Sea"},
    {"BloodSea", 2, {120, 1800, 765, 840}, "The Blood Sea"},
    {"Label21", -1, {4440, 2340, 765, 840}, "Lake Ostrevaal"},
    {"Label22", -1, {5055, 2400, 720, 585}, "Lake Ostrevaal"},
    {"Label20", -1, {3000, 2880, 135, 255}, "Dooslip's Bridge"},
    {"MountainsOfMayhem", -1, {840, 1785, 570, 1770}, "Mountains of Mayhem"},
}};

// The story's landmarks, whose boxes follow the story.
inline constexpr Rect kRedMageRect{2865, 945, 495, 255};
inline constexpr Rect kTobinHeadRect{4800, 2400, 480, 480};
inline constexpr Rect kChickenManRect{720, 240, 480, 480};
inline constexpr Rect kBlackCastleRect{2355, 540, 1230, 1410};
inline constexpr Rect kMapPicRect{120, 120, 7095, 3975};

// ---------------------------------------------------------------- routes

// When a route applies: Town while TownNumber is its source; Marker while
// the marker's top left corner stands exactly on the source's marker
// position, whatever TownNumber holds.
enum class Selector : std::uint8_t { Town, Marker };

struct Route {
  int to;
  int from;
  Selector selector;
  StepList steps;
};

inline constexpr int kRouteCount = 42;

// By destination, each destination's routes in the order they are tried.
inline constexpr std::array<Route, kRouteCount> kRoutes = {{
    {1, 16, Selector::Town, Steps("L10 DL3 L4")},
    {1, 8, Selector::Marker, Steps("R3 UR2 R12 DR4 E R1 DR4 D3 DR7 D2")},
    {1, 7, Selector::Marker, Steps("L2 UL1 L6 DL1 L3 DL2 E DR10 D2 DR6 D2")},
    {1, 2, Selector::Marker, Steps("R10 E UR1 R4 UR2 R2")},
    {1, 4, Selector::Marker, Steps("UL3 U3 UL4 U2 E U5 UL2 L3 UL3")},
    {1, 5, Selector::Marker, Steps("R1 UR2 R3 UR5 R1 UR3 E R6 UR1 U3 UL3 E U7 UL2 L3 UL3")},
    {2, 6, Selector::Town, Steps("U1 UR4 U5 E U2 UR5 R3 U1")},
    {2, 3, Selector::Town, Steps("UR2 DR1 R5 E UR1 R2 DR1 R3")},
    {2, 1, Selector::Marker, Steps("L2 DL2 L4 DL1 E L10")},
    {2, 8, Selector::Marker, Steps("D17 E DL1 D2 DL2 R13")},
    {3, 8, Selector::Marker, Steps("D17 E DL1 D2 DL3")},
    {3, 2, Selector::Town, Steps("L7 E L8")},
    {3, 11, Selector::Town, Steps("DR4 R3 DR4 E R12")},
    {3, 9, Selector::Town, Steps("UR3 U7 UL2 U3 E UR4 U3 R10")},
    {4, 1, Selector::Marker, Steps("DR3 R3 DR2 D3 E D4 DR3 D2 DR3")},
    {4, 5, Selector::Town, Steps("UR2 R5 UR6 E UR2 R5 UR2 DR4")},
    {5, 1, Selector::Marker, Steps("DR3 R3 DR2 D7 E DR3 D2 DL1 L4 DL3 E L1 DL5 L3 DL2 L1")},
    {5, 4, Selector::Town, Steps("UL3 L7 DL2 E DL6 L5 DL2")},
    {5, 6, Selector::Town, Steps("DR5 R3 DR2 E R12")},
    {6, 2, Selector::Town, Steps("DL3 L3 DL3 E D7 DL4 D1")},
    {6, 5, Selector::Town, Steps("L11 E UL1 L5 UL5")},
    {7, 1, Selector::Marker, Steps("U4 UL7 U2 E UL9 UR2 E R4 UR1 R4 DR1 R1")},
    {7, 8, Selector::Marker, Steps("R3 UR2 R10 E UR3 R10 DR1 R1")},
    {8, 2, Selector::Town, Steps("L13 U4 E UR1 U10 UR1 U5")},
    {8, 3, Selector::Marker, Steps("UR5 U6 E U11")},
    {8, 1, Selector::Marker, Steps("U4 UL7 U2 UL9 E L10 DL2 L3")},
    {8, 7, Selector::Marker, Steps("L3 UL1 L8 DL2 E L10 DL3 L3")},
    {9, 11, Selector::Town, Steps("DR3 R2 DR3 R3 DR2 DL2 E D2 DL2 D3 DR2 D7 DL2")},
    {9, 3, Selector::Town, Steps("L11 DL4 E D8 DR1 D4 DL3")},
    {9, 10, Selector::Town, Steps("R18 E UR2 R2 UR4")},
    {10, 9, Selector::Town, Steps("DL6 L4 DL1 E L7 UL1 L4 DL1 L2")},
    {11, 13, Selector::Town, Steps("DR2 R6 DR3 R3 DR4 E D6 DL2 D3 DR3 D3")},
    {11, 3, Selector::Town, Steps("L14 E UL4 L2 UL3")},
    {11, 12, Selector::Town, Steps("UR1 R7 E UR6")},
    {11, 9, Selector::Town, Steps("UR3 U7 UL2 U3 E UR4 U3 L1 UL2 L2 UL2 L2 UL3")},
    {12, 11, Selector::Town, Steps("DL7 E L7")},
    {13, 11, Selector::Town, Steps("U4 UL3 U4 UR2 U4 E UL8 L5 UL2 L1")},
    {13, 14, Selector::Town, Steps("UR2 R5 E UR2 R4")},
    {14, 13, Selector::Town, Steps("L5 DL1 E L4 DL2 L1")},
    {14, 15, Selector::Town, Steps("UR1 U5 UR3 E U8")},
    {15, 14, Selector::Town, Steps("DL1 D9 E DL3 D4")},
    {16, 1, Selector::Town, Steps("R2 UR3 R10")},
}};

// ---------------------------------------------------------------- story walks

// To the castle of the Red Mage from Wallydoodle, and back.
inline constexpr StepList kRedMageWalkOut = Steps("R5 UR7 U7");
inline constexpr StepList kRedMageWalkBack = Steps("D7 DL7 L5");
// The guided trip from Guggldyzow towards the Borck camps: three legs with a
// remark after each (the fight after the third), then the last leg.
inline constexpr std::array<StepList, 4> kGuidedTripLegs = {Steps("L1 DL2"), Steps("L1 DL2"),
                                                            Steps("L2"), Steps("UL2")};

// ---------------------------------------------------------------- helpers

// Where a list of steps leaves a marker that starts at start (checks do not
// move it).
constexpr Point WalkEnd(Point start, const StepList& steps) {
  for (const RouteStep& s : steps) {
    if (s.kind != StepKind::Move) continue;
    const Direction& d = DirectionOf(s.dir);
    start.x += d.dx * s.count;
    start.y += d.dy * s.count;
  }
  return start;
}

}  // namespace qm
