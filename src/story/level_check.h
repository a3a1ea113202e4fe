// The level checker: every rule a shipped level keeps, so the maze never
// shows an empty view, never reads past its grid and can always be left
// through its exit. The maze reads its levels through it, and the levelcheck
// tool and the tests run it.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "story/dungeon_rules.h"
#include "story/level_file.h"

namespace qm {

// The rules by the names the checker gives them.
namespace level_rule {
inline constexpr const char* kName = "a level of the chain";
inline constexpr const char* kRing = "closed ring of wall";
inline constexpr const char* kOneStart = "one start";
inline constexpr const char* kEntrance = "entrance door behind the start";
inline constexpr const char* kOneExit = "one exit door";
inline constexpr const char* kExitReachable = "exit reachable without secret passages";
inline constexpr const char* kFixedFightGuards = "every way to the exit passes a fixed fight";
inline constexpr const char* kFixedFightStraight = "fixed fight in a straight corridor";
inline constexpr const char* kRestSpotFaced = "rest spot faced from a reachable cell";
inline constexpr const char* kAllReachable = "no open cell unreachable";
inline constexpr const char* kFirstView = "floor ahead of the start";
inline constexpr const char* kPicture = "a picture for every view";
inline constexpr const char* kDoorApproach = "exit seen head-on at the end of a straight corridor";
inline constexpr const char* kOneWide = "corridors one cell wide";
inline constexpr const char* kRandomFights = "random fights as the level asks";
inline constexpr const char* kRestSpots = "rest spots as the level asks";
}  // namespace level_rule

struct LevelFault {
  QString rule;
  int row = 0;
  int column = 0;
  QString detail;
};

// A click of the maze's buttons: 'M' Move Forward, 'L' Turn Left, 'R' Turn
// Right.
struct LevelReport {
  std::vector<LevelFault> faults;
  int randomFights = 0, fixedFights = 0, restSpots = 0;
  int entryFacing = 0;
  // The shortest walk from the start to through the exit door, in clicks;
  // empty when there is none.
  QString walk;
  bool Good() const { return faults.empty(); }
  bool Breaks(const QString& rule) const;
};

// Checks the level of that file name (exact case) against every rule.
LevelReport CheckLevel(const QString& name, const LevelGrid& level);

// A broken rule in words: the rule, its cell and what is wrong there.
QString DescribeFault(const LevelFault& fault);

// Reads the level file at path as the maze plays it: the file read and
// checked, then the level checked against every rule by the file's name. A
// level that breaks a rule is refused as a damaged file is, naming the rule.
LevelLoad ReadPlayableLevel(const QString& path);

// The level north-up, one line a row from the north: # wall, . floor, S start,
// X exit door, H secret passage, E entrance door, r random fight, F fixed
// fight, R rest spot.
QStringList NorthUp(const LevelGrid& level);

}  // namespace qm
