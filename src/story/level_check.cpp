/*
 * Checks one level grid against layout rules and fills a LevelReport with each break and a few
 * counts. CheckLevel runs a Checker whose Run calls the rules in a fixed order, each rule
 * appending LevelFaults. Later rules read the exit, the approach cell, the approach facing and the
 * reachable cells that earlier rules stored. Breadth-first searches give the reachable cells, the
 * shortest ways between cells and the shortest walk in clicks (M, L and R) from the start to the
 * door. ReadPlayableLevel refuses a file whose level breaks any rule, and NorthUp draws a grid as
 * text.
 */
#include "story/level_check.h"

#include <QFileInfo>
#include <deque>
#include <functional>

namespace qm {

namespace {

using namespace level_rule;

// A grid position; rows and columns run from 1 to kLevelSide, and row 0 is used below to mean "not
// found".
struct Cell {
  int row, column;
};

// The cell so many steps away in a facing (behind for a negative count).
Cell Toward(const Cell& from, int facing, int steps = 1) {
  const FacingStep step = StepToward(facing);
  return {from.row + steps * step.north, from.column + steps * step.east};
}

// A cell's grid index (LevelGrid::Index), and the cell of one.
int GridIndex(const Cell& cell) {
  return LevelGrid::Index(cell.row, cell.column);
}
// Reads an index as row-major from 0. With S = kLevelSide, index 0 is row 1, column 1, and index S
// + 1 is row 2, column 2.
Cell CellAt(int index) {
  return {index / kLevelSide + 1, index % kLevelSide + 1};
}

bool Inside(int row, int column) {
  return row >= 1 && row <= kLevelSide && column >= 1 && column <= kLevelSide;
}

// Cells the party can stand on; the walk to the exit may not use secret
// passages.
bool Walkable(int code) {
  // Rest spots, doors and walls are never walkable; the party reaches a level's rest spots and its
  // exit by standing next to them.
  return code == kFloor || code == kStartCell || code == kSecretPassage || code == kRandomFight ||
         code == kFixedFight;
}
bool WalkableInTheOpen(int code) {
  return Walkable(code) && code != kSecretPassage;
}
// Cells a way round the fixed fights may take. Secret passages count: a
// hidden way round a fight is a way.
bool WalkableUnguarded(int code) {
  return Walkable(code) && code != kFixedFight;
}

// Steps between two cells, along the rows and columns.
int Apart(const Cell& a, const Cell& b) {
  return std::abs(a.row - b.row) + std::abs(a.column - b.column);
}

// What each level asks for besides the common rules.
enum class Need { None, Some, Any };
enum class Near { Anywhere, Start, Exit };
struct LevelNeeds {
  const char* level;
  Need randomFights;
  Need restSpots;
  Near restNear;
  int within;  // steps from the start or the exit
};
// Levels not named here get only the common rules; within counts only when restNear is Start or
// Exit.
constexpr LevelNeeds kNeeds[] = {
    {"WELL1.MAP", Need::None, Need::Any, Near::Anywhere, 0},
    {"WELL2.MAP", Need::Some, Need::Some, Near::Exit, 6},
    {"Heart1.MAP", Need::Any, Need::Some, Near::Start, 6},
    {"Heart2.MAP", Need::Some, Need::Any, Near::Anywhere, 0},
    {"Heart3.MAP", Need::Some, Need::Any, Near::Anywhere, 0},
    {"Heart4.MAP", Need::Some, Need::Any, Near::Anywhere, 0},
    {"SLYNN.MAP", Need::Some, Need::Any, Near::Anywhere, 0},
    {"SLYNN2.MAP", Need::Some, Need::Some, Near::Anywhere, 0},
    {"SLYNN3.MAP", Need::Any, Need::Some, Near::Exit, 3},
};

// An exact, case-sensitive match on the file name; any other name gives nullptr.
const LevelNeeds* NeedsOf(const QString& name) {
  for (const LevelNeeds& n : kNeeds) {
    if (name == QLatin1String(n.level)) return &n;
  }
  return nullptr;
}

class Checker {
 public:
  Checker(const QString& name, const LevelGrid& level, LevelReport& report)
      : name_(name), level_(level), report_(report) {}

  // An unknown name stops the check with one kName fault and no entry facing. The order matters:
  // CheckExit sets exit_ for the reach and door checks, CheckReach fills reached_ for
  // CheckPictures, and CheckDoorApproach sets near_ and approachFacing_ for CheckNeeds and
  // FindWalk.
  void Run() {
    const LevelLink* link = LevelByName(name_);
    if (!link) {
      Fault(kName, 0, 0, "\"" + name_ + "\" is none of the nine levels");
      return;
    }
    report_.entryFacing = link->entryFacing;
    Count();
    CheckRing();
    CheckStartAndEntrance();
    CheckExit();
    CheckReach();
    CheckFixedFights();
    CheckDoorApproach();
    CheckOneWide();
    CheckPictures();
    CheckNeeds();
    FindWalk();
  }

 private:
  // At reads through ProbeMazeCell and is used where a cell has not been checked with Inside;
  // EachCell, Reach and WayTo read level_.At directly, and only for cells on the grid.
  int At(int row, int column) const { return ProbeMazeCell(level_, row, column); }
  void Fault(const char* rule, int row, int column, const QString& detail = {}) {
    report_.faults.push_back({rule, row, column, detail});
  }
  template <typename F>
  void EachCell(F f) const {
    for (int row = 1; row <= kLevelSide; ++row) {
      for (int column = 1; column <= kLevelSide; ++column) f(row, column, level_.At(row, column));
    }
  }
  std::vector<Cell> CellsOf(int code) const {
    std::vector<Cell> cells;
    EachCell([&](int r, int c, int v) {
      if (v == code) cells.push_back({r, c});
    });
    return cells;
  }

  // These counts feed both the report and CheckNeeds.
  void Count() {
    report_.randomFights = static_cast<int>(CellsOf(kRandomFight).size());
    report_.fixedFights = static_cast<int>(CellsOf(kFixedFight).size());
    report_.restSpots = static_cast<int>(CellsOf(kRestSpot).size());
  }

  // Every cell of the outer ring must be a wall; each other code found there is a fault of its
  // own, which names the code.
  void CheckRing() {
    EachCell([&](int r, int c, int v) {
      const bool edge = r == 1 || c == 1 || r == kLevelSide || c == kLevelSide;
      if (edge && v != kWall) Fault(kRing, r, c, QString("holds %1").arg(v));
    });
  }

  // Each start cell after the first one found is a fault, but the checks use level_.startRow and
  // level_.startColumn. The entrance door must be the cell behind the start, against the entry
  // facing, and no other entrance door may exist. The first cell ahead must be plain floor.
  void CheckStartAndEntrance() {
    const std::vector<Cell> starts = CellsOf(kStartCell);
    for (size_t k = 1; k < starts.size(); ++k) Fault(kOneStart, starts[k].row, starts[k].column);
    const int f = report_.entryFacing;
    const Cell start{level_.startRow, level_.startColumn};
    const Cell behind = Toward(start, f, -1);
    const Cell ahead = Toward(start, f);
    if (At(behind.row, behind.column) != kEntranceDoor) Fault(kEntrance, behind.row, behind.column);
    for (const Cell& e : CellsOf(kEntranceDoor)) {
      if (e.row != behind.row || e.column != behind.column) {
        Fault(kEntrance, e.row, e.column, "a second entrance door");
      }
    }
    if (At(ahead.row, ahead.column) != kFloor) Fault(kFirstView, ahead.row, ahead.column);
  }

  void CheckExit() {
    const std::vector<Cell> exits = CellsOf(kExitDoor);
    // With no exit, the fault has no position (row 0); with two or more, it names the second one
    // found, and the first is kept as exit_.
    if (exits.size() != 1) {
      Fault(kOneExit, exits.empty() ? 0 : exits[1].row, exits.empty() ? 0 : exits[1].column,
            QString("%1 exit doors").arg(exits.size()));
    }
    if (!exits.empty()) exit_ = exits[0];
  }

  // One way in, straight and two cells long, its sides closed.
  void CheckDoorApproach() {
    // With no exit there is nothing to approach, and approachFacing_ stays 0, so FindWalk does
    // nothing.
    if (!exit_.row) return;
    int ways = 0;
    for (int f = kNorth; f <= kWest; ++f) {
      // A way in is a walkable neighbour of the door that lies on the grid; f is the facing from
      // that neighbour toward the door, since the neighbour lies one step behind the door in f.
      const Cell in = Toward(exit_, f, -1);
      // Only from inside the level: the floor beyond it is no way in.
      if (!Inside(in.row, in.column) || !Walkable(At(in.row, in.column))) continue;
      ++ways;
      approachFacing_ = f;
    }
    // When there is not exactly one way in, approachFacing_ goes back to 0 and near_ stays unset.
    if (ways != 1) {
      Fault(kDoorApproach, exit_.row, exit_.column, QString("%1 ways in").arg(ways));
      approachFacing_ = 0;
      return;
    }
    // near_ is the cell just before the door and far is the one before that, both seen facing the
    // door. The approach fails when a side of near_ is walkable, when far is not walkable in the
    // open, or when the views from far and near do not choose the DoorFar and Door2 pictures.
    const int f = approachFacing_;
    near_ = Toward(exit_, f, -1);
    const Cell far = Toward(near_, f, -1);
    const MazePlace atNear{near_.row, near_.column, f};
    const MazePlace atFar{far.row, far.column, f};
    const Cell left = Toward(near_, TurnedLeft(f));
    const Cell right = Toward(near_, TurnedRight(f));
    const bool sidesClosed =
        !Walkable(At(left.row, left.column)) && !Walkable(At(right.row, right.column));
    if (!sidesClosed || !WalkableInTheOpen(At(far.row, far.column)) ||
        ChooseMazePicture(SettledView(level_, atFar, {})) != QString("DoorFar") ||
        ChooseMazePicture(SettledView(level_, atNear, {})) != QString("Door2")) {
      Fault(kDoorApproach, near_.row, near_.column);
    }
  }

  // Cells reachable from the start, stepping through cells open(code).
  std::vector<bool> Reach(const std::function<bool(int)>& open) const {
    // Breadth-first from the start cell, which counts as reached whatever its code; a start off
    // the grid reaches nothing.
    std::vector<bool> seen(kLevelCells, false);
    if (!Inside(level_.startRow, level_.startColumn)) return seen;
    std::deque<Cell> todo{{level_.startRow, level_.startColumn}};
    seen[LevelGrid::Index(level_.startRow, level_.startColumn)] = true;
    while (!todo.empty()) {
      const Cell p = todo.front();
      todo.pop_front();
      for (int f = kNorth; f <= kWest; ++f) {
        const Cell q = Toward(p, f);
        if (!Inside(q.row, q.column) || !open(level_.At(q.row, q.column))) continue;
        if (seen[LevelGrid::Index(q.row, q.column)]) continue;
        seen[LevelGrid::Index(q.row, q.column)] = true;
        todo.push_back(q);
      }
    }
    return seen;
  }
  // True when a cell beside cell was reached. Doors and rest spots are not walkable, so being next
  // to them is how they are reached.
  bool NextTo(const std::vector<bool>& reached, const Cell& cell) const {
    for (int f = kNorth; f <= kWest; ++f) {
      const Cell q = Toward(cell, f);
      if (Inside(q.row, q.column) && reached[LevelGrid::Index(q.row, q.column)]) return true;
    }
    return false;
  }

  void CheckReach() {
    reached_ = Reach(Walkable);
    const std::vector<bool> inTheOpen = Reach(WalkableInTheOpen);
    // The exit must border a cell reached without secret passages. Both this check and the guard
    // check need the level's entry facing and an exit.
    if (report_.entryFacing && exit_.row) {
      if (!NextTo(inTheOpen, exit_)) Fault(kExitReachable, exit_.row, exit_.column);
      CheckFixedFightGuards();
    }
    for (const Cell& r : CellsOf(kRestSpot)) {
      if (!NextTo(reached_, r)) Fault(kRestSpotFaced, r.row, r.column);
    }
    // Every walkable cell must be reachable from the start, with secret passages allowed.
    EachCell([&](int r, int c, int v) {
      if (Walkable(v) && !reached_[LevelGrid::Index(r, c)]) Fault(kAllReachable, r, c);
    });
  }

  // Every way to the exit passes a fixed fight. When one does not, the cell
  // named is the one to change: of the shortest such way, the cell nearest a
  // fixed fight where the way has left the ways through the fights (where it
  // gets round); with no fixed fight at all, the way's last cell before the
  // door.
  void CheckFixedFightGuards() {
    const Cell start{level_.startRow, level_.startColumn};
    // way keeps off fight cells; when no such way exists, every way passes a fight and the rule
    // holds. through marks the shortest ways from the start to each fight and from each fight to
    // the exit, and the cells of way outside them are where it gets round.
    const std::vector<Cell> way = WayTo(start, exit_, WalkableUnguarded);
    if (way.empty()) return;
    const std::vector<Cell> fights = CellsOf(kFixedFight);
    if (fights.empty()) {
      Fault(kFixedFightGuards, way.back().row, way.back().column, "the level has no fixed fight");
      return;
    }
    std::vector<bool> through(kLevelCells, false);
    for (const Cell& fight : fights) {
      for (const Cell& c : WayTo(start, fight, Walkable)) through[GridIndex(c)] = true;
      for (const Cell& c : WayTo(fight, exit_, Walkable)) through[GridIndex(c)] = true;
    }
    std::vector<Cell> round;
    for (const Cell& c : way) {
      if (!through[GridIndex(c)]) round.push_back(c);
    }
    // When every cell of way lies on those ways, the whole way is searched instead.
    if (round.empty()) round = way;
    Cell at = round.front();
    Cell fight = fights.front();
    // Picks the cell and fight that are fewest steps apart along rows and columns; because the
    // comparison is strict, the earliest pair wins a tie.
    for (const Cell& c : round) {
      for (const Cell& f : fights) {
        if (Apart(c, f) < Apart(at, fight)) {
          at = c;
          fight = f;
        }
      }
    }
    Fault(kFixedFightGuards, at.row, at.column,
          QString("a way round the fixed fight at row %1, column %2 passes here")
              .arg(fight.row)
              .arg(fight.column));
  }

  // A fixed fight starts whenever its cell comes ahead. With a turn on
  // either side of it, a party turning the long way round there would face
  // it again; so the fight lies in a straight corridor, and so do the cells
  // on both sides of it.
  void CheckFixedFights() {
    for (const Cell& fight : CellsOf(kFixedFight)) {
      if (!InStraightCorridor(fight)) {
        Fault(kFixedFightStraight, fight.row, fight.column);
        continue;
      }
      for (int f = kNorth; f <= kWest; ++f) {
        const Cell side = Toward(fight, f);
        if (Walkable(At(side.row, side.column)) && !InStraightCorridor(side)) {
          Fault(kFixedFightStraight, fight.row, fight.column,
                QString("a turn beside it at row %1, column %2").arg(side.row).arg(side.column));
        }
      }
    }
  }
  // Open ahead and behind along one line at most, closed on both sides.
  bool InStraightCorridor(const Cell& cell) const {
    // A side counts as open when the cell beyond it is walkable.
    const auto open = [&](int facing) {
      const Cell q = Toward(cell, facing);
      return Walkable(At(q.row, q.column));
    };
    // True when north and south are both closed, or east and west are both closed. Open only north
    // and south is a straight corridor, open north and east is a turn, and a dead end or a closed
    // cell passes.
    return !(open(kNorth) || open(kSouth)) || !(open(kEast) || open(kWest));
  }

  void CheckOneWide() {
    // The loops stop one short of kLevelSide, so the probes at row + 1 and column + 1 stay on the
    // grid. Each 2 x 2 block of walkable cells is reported at its lowest row and column.
    for (int row = 1; row < kLevelSide; ++row) {
      for (int column = 1; column < kLevelSide; ++column) {
        if (Walkable(At(row, column)) && Walkable(At(row + 1, column)) &&
            Walkable(At(row, column + 1)) && Walkable(At(row + 1, column + 1))) {
          Fault(kOneWide, row, column, "a 2 x 2 open block");
        }
      }
    }
  }

  void CheckPictures() {
    EachCell([&](int r, int c, int) {
      // Only cells the party can reach are checked, each in all four facings; a view that yields
      // no picture is a fault.
      if (!reached_[LevelGrid::Index(r, c)]) return;
      for (int f = kNorth; f <= kWest; ++f) {
        if (!ChooseMazePicture(SettledView(level_, {r, c, f}, {}))) {
          Fault(kPicture, r, c, QString("facing %1").arg(CompassLetter(f)));
        }
      }
    });
  }

  // The shortest way from a cell to a cell next to target, stepping through
  // cells open(code): its cells from the first on, empty when there is none.
  std::vector<Cell> WayTo(const Cell& from, const Cell& target,
                          const std::function<bool(int)>& open) const {
    if (!Inside(from.row, from.column)) return {};
    // before holds -2 for unseen cells, -1 for from, and otherwise the index of the cell each cell
    // was reached from; from itself counts whatever its code.
    std::vector<int> before(kLevelCells, -2);
    std::deque<Cell> todo{from};
    before[GridIndex(from)] = -1;
    while (!todo.empty()) {
      const Cell p = todo.front();
      todo.pop_front();
      // The search ends at the first cell one step from target, so target need not be open: a
      // door, a rest spot or a fight can be aimed at. Example: when from already borders target,
      // the way is just {from}.
      if (Apart(p, target) == 1) {
        std::vector<Cell> way;
        // The way is rebuilt backwards from p to from, through CellAt.
        for (int i = GridIndex(p); i != -1; i = before[i]) way.insert(way.begin(), CellAt(i));
        return way;
      }
      for (int f = kNorth; f <= kWest; ++f) {
        const Cell q = Toward(p, f);
        if (!Inside(q.row, q.column) || !open(level_.At(q.row, q.column))) continue;
        if (before[GridIndex(q)] != -2) continue;
        before[GridIndex(q)] = GridIndex(p);
        todo.push_back(q);
      }
    }
    return {};
  }
  // Steps from a cell to the nearest cell next to target.
  int StepsTo(const Cell& from, const Cell& target) const {
    // Gives -1 when no way exists and 0 when from already borders target.
    return static_cast<int>(WayTo(from, target, Walkable).size()) - 1;
  }

  void CheckNeeds() {
    const LevelNeeds* needs = NeedsOf(name_);
    if (!needs) return;
    // Any passes every count; otherwise None needs zero and Some needs at least one. Example: Some
    // with 0 rest spots gives false == true, which is a fault.
    const auto counted = [](Need need, int n) {
      return need == Need::Any || (need == Need::None) == (n == 0);
    };
    if (!counted(needs->randomFights, report_.randomFights)) {
      Fault(kRandomFights, 0, 0, QString("%1 random-fight cells").arg(report_.randomFights));
    }
    if (!counted(needs->restSpots, report_.restSpots)) {
      Fault(kRestSpots, 0, 0, QString("%1 rest spots").arg(report_.restSpots));
    }
    // Nearness is skipped for Anywhere and when the level has no rest spots, since the count check
    // above has already judged that case. Example: for WELL2.MAP, steps are measured from near_,
    // the cell before the exit door, and some rest spot must have StepsTo between 0 and 6.
    if (needs->restNear == Near::Anywhere || report_.restSpots == 0) return;
    const Cell from =
        needs->restNear == Near::Start ? Cell{level_.startRow, level_.startColumn} : near_;
    // near_ is still row 0 when the door approach failed, and the rule is then skipped.
    if (!from.row) return;
    bool close = false;
    for (const Cell& r : CellsOf(kRestSpot)) {
      const int steps = StepsTo(from, r);
      close = close || (steps >= 0 && steps <= needs->within);
    }
    if (!close) {
      Fault(kRestSpots, 0, 0,
            QString("no rest spot within %1 steps of the %2")
                .arg(needs->within)
                .arg(needs->restNear == Near::Start ? "start" : "exit"));
    }
  }

  // The shortest walk in clicks, by a search over cell and facing.
  void FindWalk() {
    // Needs a single approach to the door and a start on the grid.
    if (!approachFacing_ || !Inside(level_.startRow, level_.startColumn)) return;
    struct State {
      int row, column, facing;
    };
    const auto index = [](const State& s) {
      // Each cell has four states, one per facing; facing - 1 assumes facings numbered from 1.
      return (LevelGrid::Index(s.row, s.column)) * 4 + (s.facing - 1);
    };
    std::vector<int> from(kLevelCells * 4, -2);
    std::vector<char> how(kLevelCells * 4, 0);
    const State first{level_.startRow, level_.startColumn, report_.entryFacing};
    std::deque<State> todo{first};
    from[index(first)] = -1;
    while (!todo.empty()) {
      const State s = todo.front();
      todo.pop_front();
      // The goal is standing on near_ facing the door. The clicks are read back through how[] to
      // the start, whose from is -1, and the final "M" is the step into the door. Example: a start
      // facing the door, with near_ two cells ahead, gives "MMM".
      if (s.row == near_.row && s.column == near_.column && s.facing == approachFacing_) {
        QString walk = "M";
        for (int i = index(s); from[i] != -1; i = from[i]) walk.prepend(QChar(how[i]));
        report_.walk = walk;
        return;
      }
      const Cell ahead = Toward({s.row, s.column}, s.facing);
      // Three moves per state: one step ahead, or a turn left or right in place; a turn costs one
      // click, the same as a step.
      const State next[3] = {
          {ahead.row, ahead.column, s.facing},
          {s.row, s.column, TurnedLeft(s.facing)},
          {s.row, s.column, TurnedRight(s.facing)},
      };
      const char clicks[3] = {'M', 'L', 'R'};
      for (int k = 0; k < 3; ++k) {
        const State& n = next[k];
        // The walk keeps to the level: the rows beyond it are no way out.
        if (k == 0 && (!Inside(n.row, n.column) || !WalkableInTheOpen(At(n.row, n.column))))
          continue;
        // States are marked when queued, so each one is queued once. Since every click costs one,
        // the first time the goal is dequeued is a walk of fewest clicks; when it never is,
        // report_.walk stays as it was.
        if (from[index(n)] != -2) continue;
        from[index(n)] = index(s);
        how[index(n)] = clicks[k];
        todo.push_back(n);
      }
    }
  }

  // A Checker lives only inside CheckLevel, so the objects these references name outlive it.
  const QString& name_;
  const LevelGrid& level_;
  LevelReport& report_;
  // Row 0 marks an exit or approach cell that was not found.
  Cell exit_{0, 0};
  Cell near_{0, 0};
  int approachFacing_ = 0;
  std::vector<bool> reached_ = std::vector<bool>(kLevelCells, false);
};

}  // namespace

// Faults with row 0 get no position. Example: a rule with row 3, column 4 and detail "2 ways in"
// reads "<rule> at row 3, column 4 (2 ways in)".
QString DescribeFault(const LevelFault& fault) {
  QString text = fault.rule;
  if (fault.row) text += QString(" at row %1, column %2").arg(fault.row).arg(fault.column);
  if (!fault.detail.isEmpty()) text += " (" + fault.detail + ")";
  return text;
}

LevelLoad ReadPlayableLevel(const QString& path) {
  LevelLoad load = ReadLevelFile(path);
  if (!load) return load;
  // The level is checked under its file name only, which is the name kNeeds and LevelByName use.
  const LevelReport report = CheckLevel(QFileInfo(path).fileName(), *load.level);
  if (report.Good()) return load;
  // Only the first fault is described and the rest are counted. Example: three faults give "it
  // breaks the rule "…", and 2 more.".
  QString why = QString("it breaks the rule \"%1\"").arg(DescribeFault(report.faults.front()));
  const qsizetype more = static_cast<qsizetype>(report.faults.size()) - 1;
  if (more > 0) why += QString(", and %1 more").arg(more);
  // A level that breaks a rule comes back with no grid, only the file error.
  load.level.reset();
  load.error = LevelFileFault(path, why + ".");
  return load;
}

// Matches by rule text; a rule broken several times still makes a single match here.
bool LevelReport::Breaks(const QString& rule) const {
  for (const LevelFault& f : faults) {
    if (f.rule == rule) return true;
  }
  return false;
}

LevelReport CheckLevel(const QString& name, const LevelGrid& level) {
  LevelReport report;
  Checker(name, level, report).Run();
  return report;
}

QStringList NorthUp(const LevelGrid& level) {
  static const char kMarks[] = ".#SXHErFR";  // each at its code
  QStringList lines;
  // Rows are drawn from kLevelSide down to 1, so the highest row is the first line; codes outside
  // 0 to kHighestCellCode show as '?'.
  for (int row = kLevelSide; row >= 1; --row) {
    QString line;
    for (int column = 1; column <= kLevelSide; ++column) {
      const int v = level.At(row, column);
      line += (v >= 0 && v <= kHighestCellCode) ? QChar(kMarks[v]) : QChar('?');
    }
    lines << line;
  }
  return lines;
}

}  // namespace qm
