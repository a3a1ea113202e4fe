// Which way the party faces in the cave and the dungeon maze: 1 north,
// 2 east, 3 south, 4 west.
#pragma once

#include <QString>

namespace qm {

inline constexpr int kNorth = 1;
inline constexpr int kEast = 2;
inline constexpr int kSouth = 3;
inline constexpr int kWest = 4;

constexpr bool IsFacing(int facing) {
  return facing >= kNorth && facing <= kWest;
}

// One step in a facing, northward and eastward (the cave's y and x, the
// maze's row and column); no step for a value outside 1 to 4.
struct FacingStep {
  int north = 0;
  int east = 0;
};
constexpr FacingStep StepToward(int facing) {
  constexpr FacingStep kSteps[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
  return IsFacing(facing) ? kSteps[facing - 1] : FacingStep{};
}

// A quarter turn; a value outside 1 to 4 comes back as the nearest end.
int TurnedLeft(int facing);
int TurnedRight(int facing);
// The compass's letter, "N", "E", "S" or "W"; empty for any other value.
QString CompassLetter(int facing);

}  // namespace qm
