/*
 * Implements the maze's rules without widgets. DrawMazeView reads the six cells around the party
 * through facing-dependent offsets, reports a rest spot while it is still raw, and normalises the
 * special codes. It then acts on a fight ahead, settles that cell to floor and picks a picture
 * from the rule tables, calling MazeViewActions in that fixed order. The view it leaves is kept by
 * the caller: it feeds the next probe, which may reuse up2, and MoveForward. The level chain is
 * looked up by file suffix or exact name, and that lookup also picks a level's fixed fight.
 */
#include "story/dungeon_rules.h"

#include <cmath>

#include "combat/battle_rules.h"
#include "state/services.h"
#include "state/story_codes.h"
#include "story/story_texts.h"
#include "ui/services.h"

namespace qm {

namespace {

using namespace story_text;

// Played by ShowWellMessage before its box.
constexpr int kWaterSound = 97;

// The six cells of the view as row and column steps from the party, in the
// order they are read: ahead, two ahead, left, left ahead, right, right ahead.
struct ViewOffsets {
  // Each pair is a row step, then a column step. Facing north, ahead is one row up ({1, 0}) and
  // left is one column down ({0, -1}).
  int up[2], up2[2], left[2], left2[2], right[2], right2[2];
};
// Indexed by facing minus one, so the rows follow kNorth to kWest.
constexpr ViewOffsets kViewOffsets[4] = {
    {{1, 0}, {2, 0}, {0, -1}, {1, -1}, {0, 1}, {1, 1}},      // north
    {{0, 1}, {0, 2}, {1, 0}, {1, 1}, {-1, 0}, {-1, 1}},      // east
    {{-1, 0}, {-2, 0}, {0, 1}, {-1, 1}, {0, -1}, {-1, -1}},  // south
    {{0, -1}, {0, -2}, {-1, 0}, {-1, -1}, {1, 0}, {1, -1}},  // west
};

// A value outside 1 to 4 reads with north's offsets.
const ViewOffsets& OffsetsFor(int facing) {
  return kViewOffsets[IsFacing(facing) ? facing - 1 : 0];
}

// Adds one offset pair to the party's place; a cell off the grid comes back as wall from
// ProbeMazeCell.
int Probe(const LevelGrid& level, const MazePlace& at, const int (&d)[2]) {
  return ProbeMazeCell(level, at.row + d[0], at.column + d[1]);
}

// Beside and two ahead: rest spots are walls; the start and the fights floor.
int NormaliseSide(int v) {
  if (v == kRestSpot) return kWall;
  // Fights act only from the cell ahead, so beside or two ahead they draw as floor.
  if (v == kStartCell || v == kRandomFight || v == kFixedFight) return kFloor;
  return v;
}

// ---- pictures

enum class Ahead2 { Door, Floor, Wall };
// A side cell in a picture rule: open, closed, or either.
enum Side : char { O = 'o', C = 'c', A = '*' };

// One row of the floor-ahead table; the first row that matches gives the picture.
struct PictureRule {
  Ahead2 ahead2;
  Side left, left2, right, right2;
  const char* picture;
};

// The view with floor ahead, by the cell two ahead and the four cells beside.
constexpr PictureRule kFloorAheadPictures[] = {
    {Ahead2::Door, A, A, A, A, "DoorFar"},
    {Ahead2::Floor, O, C, O, C, "straight"},
    {Ahead2::Floor, C, C, O, C, "TURNRIGHTANDSTRAIGHT"},
    {Ahead2::Floor, O, C, C, C, "TURNLEFTANDSTRAIGHT"},
    {Ahead2::Floor, C, C, C, C, "straight"},
    {Ahead2::Floor, C, C, C, O, "straight"},
    {Ahead2::Floor, C, O, C, C, "straight"},
    {Ahead2::Floor, C, O, C, O, "straight"},
    {Ahead2::Wall, C, C, C, C, "WALLAHEAD"},
    {Ahead2::Wall, C, C, O, C, "TURNRIGHTANDSTRAIGHT"},
    {Ahead2::Wall, O, C, C, C, "TURNLEFTANDSTRAIGHT"},
    {Ahead2::Wall, C, C, C, O, "farturnright"},
    {Ahead2::Wall, C, O, C, C, "farturnleft"},
    {Ahead2::Wall, C, O, C, O, "TurnBothAhead"},
};

// The view with a wall (or a secret passage) ahead, by the cells beside.
struct WallRule {
  bool leftOpen, rightOpen;
  const char* picture;
};
// The four rows cover every open/closed pair, so a wall or secret passage ahead always finds a
// picture.
constexpr WallRule kWallAheadPictures[] = {
    {true, true, "turnboth"},
    {true, false, "turnleft"},
    {false, true, "turnright"},
    {false, false, "noturn"},
};

// Closed matches any code but floor, doors included. For example, want C with v == kExitDoor gives
// true.
bool Matches(Side want, int v) {
  return want == A || (want == O) == (v == kFloor);
}

// Any other code has no class, and the view then gets no picture.
std::optional<Ahead2> ClassOfAhead2(int v) {
  if (v == kExitDoor || v == kEntranceDoor) return Ahead2::Door;
  if (v == kFloor) return Ahead2::Floor;
  if (v == kWall || v == kSecretPassage) return Ahead2::Wall;
  return std::nullopt;
}

// ---- fixed fights

struct FixedFight {
  // Unused slots are null pointers from aggregate initialisation; MazeFixedFight skips them.
  const char* levels[5];
  FightId fight;
};

constexpr FixedFight kFixedFights[] = {
    {{"WELL1.MAP"}, FightId::MazeGoblins},
    {{"WELL2.MAP", "Heart1.MAP", "Heart2.MAP", "Heart3.MAP", "Heart4.MAP"}, FightId::MazeMoblins},
    {{"SLYNN.MAP"}, FightId::DemonKnights1},
    {{"SLYNN2.MAP"}, FightId::DemonKnights2},
    {{"SLYNN3.MAP"}, FightId::DemonKnights3},
};

}  // namespace

// The checks run in order: outside 1 to kMazeGridSide is wall, and past kLevelSide is floor. For
// example, (0, 5) is wall and (22, 5) is floor.
int ProbeMazeCell(const LevelGrid& level, int row, int column) {
  if (row < 1 || row > kMazeGridSide || column < 1 || column > kMazeGridSide) return kWall;
  if (row > kLevelSide || column > kLevelSide) return kFloor;
  return level.At(row, column);
}

// Uses the same offset as the cell ahead, so the step lands on view.up's cell.
MazePlace StepAhead(const MazePlace& at) {
  const ViewOffsets& d = OffsetsFor(at.facing);
  return {at.row + d.up[0], at.column + d.up[1], at.facing};
}

MazeView ProbeView(const LevelGrid& level, const MazePlace& at, const MazeView& previous) {
  const ViewOffsets& d = OffsetsFor(at.facing);
  MazeView v = previous;
  v.up = Probe(level, at, d.up);
  // Only a plain wall ahead skips this, so up2 keeps the previous drawing's value. A secret
  // passage ahead still rereads it.
  if (v.up != kWall) v.up2 = Probe(level, at, d.up2);
  v.left = Probe(level, at, d.left);
  v.left2 = Probe(level, at, d.left2);
  v.right = Probe(level, at, d.right);
  v.right2 = Probe(level, at, d.right2);
  return v;
}

MazeView NormaliseView(const MazeView& raw) {
  MazeView v;
  // Ahead, fight codes are kept so that DrawMazeView can start or roll them.
  v.up = raw.up == kRestSpot ? kWall : raw.up == kStartCell ? kFloor : raw.up;
  v.up2 = NormaliseSide(raw.up2);
  v.left = NormaliseSide(raw.left);
  v.left2 = NormaliseSide(raw.left2);
  v.right = NormaliseSide(raw.right);
  v.right2 = NormaliseSide(raw.right2);
  return v;
}

MazeView SettledView(const LevelGrid& level, const MazePlace& at, const MazeView& previous) {
  MazeView v = NormaliseView(ProbeView(level, at, previous));
  // Settles a fight ahead without starting or rolling it.
  if (v.up == kFixedFight || v.up == kRandomFight) v.up = kFloor;
  return v;
}

std::optional<QString> ChooseMazePicture(const MazeView& v) {
  if (v.up == kExitDoor || v.up == kEntranceDoor) return QString("Door2");
  if (v.up == kWall || v.up == kSecretPassage) {
    for (const WallRule& r : kWallAheadPictures) {
      if (r.leftOpen == (v.left == kFloor) && r.rightOpen == (v.right == kFloor)) {
        return QString(r.picture);
      }
    }
  }
  // Reached only when nothing ahead is a door, wall or secret passage, because the wall table
  // always matches.
  if (v.up != kFloor) return std::nullopt;
  const std::optional<Ahead2> ahead2 = ClassOfAhead2(v.up2);
  if (!ahead2) return std::nullopt;
  // Door rows take any sides. Floor patterns that are not listed, such as left, right and right2
  // all open, give nothing. Example: floor ahead, wall two ahead, and only right2 open gives
  // "farturnright".
  for (const PictureRule& r : kFloorAheadPictures) {
    if (r.ahead2 == *ahead2 && Matches(r.left, v.left) && Matches(r.left2, v.left2) &&
        Matches(r.right, v.right) && Matches(r.right2, v.right2)) {
      return QString(r.picture);
    }
  }
  return std::nullopt;
}

bool RollMazeEncounter() {
  ui::Randomize(ui::SecondsSinceMidnight() / 3);
  return ui::Roll(5) == 1;
}

void DrawMazeView(const LevelGrid& level, const MazePlace& at, MazeView& view,
                  MazeViewActions& actions) {
  view = ProbeView(level, at, view);
  actions.HideRest();
  // Checked on the raw view, because NormaliseView turns a rest spot into wall. HideRest runs
  // first, so the rest control shows only when a rest spot is ahead.
  if (view.up == kRestSpot) {
    ui::Say(kRestSpotText, ui::kEmptyTitle);
    actions.ShowRest();
  }
  // The fight checks below depend on NormaliseView keeping fight codes in up.
  view = NormaliseView(view);
  if (view.up == kFixedFight) {
    actions.StartFixedFight();
    // Set to floor so that the picture and a later MoveForward treat the cell as open.
    view.up = kFloor;
  }
  if (view.up == kRandomFight) {
    if (RollMazeEncounter()) actions.StartRandomFight();
    view.up = kFloor;
  }
  // With no picture, ShowPicture is not called and the screen keeps its last one.
  if (const std::optional<QString> picture = ChooseMazePicture(view)) actions.ShowPicture(*picture);
}

// Reads the view DrawMazeView left. A rest spot ahead is wall by then and gives Stayed; a fight
// cell is floor and gives Stepped. Only Stepped changes at.
MoveOutcome MoveForward(MazePlace& at, const MazeView& view) {
  switch (view.up) {
    case kFloor:
    case kSecretPassage:
      at = StepAhead(at);
      return MoveOutcome::Stepped;
    case kExitDoor:
      return MoveOutcome::ThroughDoor;
    case kEntranceDoor:
      ui::Say(kEntranceDoorText, ui::kEmptyTitle);
      return MoveOutcome::Refused;
    default:
      return MoveOutcome::Stayed;
  }
}

// ---------------------------------------------------------------- the chain

const LevelLink kLevelChain[9] = {
    {"WELL1.MAP", kSouth, Handover::NextLevel, "WELL2.MAP", false, kWellDoorText, kWellDoorTitle},
    {"WELL2.MAP", kSouth, Handover::Dam, nullptr, false, nullptr, nullptr},
    {"Heart1.MAP", kNorth, Handover::NextLevel, "Heart2.MAP", false, kMineStairsText, ""},
    {"Heart2.MAP", kWest, Handover::NextLevel, "Heart3.MAP", true, kOakDoorText, kOakDoorTitle},
    {"Heart3.MAP", kEast, Handover::NextLevel, "Heart4.MAP", false, nullptr, nullptr},
    {"Heart4.MAP", kWest, Handover::BorckArmy, nullptr, true, nullptr, nullptr},
    {"SLYNN.MAP", kNorth, Handover::NextLevel, "SLYNN2.MAP", false, kLadderText, kLadderTitle},
    {"SLYNN2.MAP", kSouth, Handover::NextLevel, "SLYNN3.MAP", false, kThirdLevelText,
     kThirdLevelTitle},
    {"SLYNN3.MAP", kNorth, Handover::Antechamber, nullptr, false, nullptr, nullptr},
};

// Matches the tail of mazeFile, so a path ending in "WELL1.MAP" finds the first link. "well1.map"
// finds nothing.
const LevelLink* LevelChain(const QString& mazeFile) {
  for (const LevelLink& link : kLevelChain) {
    if (mazeFile.endsWith(QLatin1String(link.level), Qt::CaseSensitive)) return &link;
  }
  return nullptr;
}

// Whole-string equality, with no path allowed.
const LevelLink* LevelByName(const QString& name) {
  for (const LevelLink& link : kLevelChain) {
    if (name == QLatin1String(link.level)) return &link;
  }
  return nullptr;
}

// Empty when no member is drawn.
QString WellMessageName(const GameState& g) {
  // This pick leaves RandomMemberName alone.
  return DrawStandingMemberName(g, 2.0f).value_or(QString());
}

// The sound plays before the box; an empty name leaves the start and end texts joined.
void ShowWellMessage(const GameState& g) {
  const QString name = WellMessageName(g);
  PlaySoundEffect(g, kWaterSound);
  ui::Say(kWaterDoorStart + name + kWaterDoorEnd, QString(kWaterDoorTitle));
}

bool AskToJoinSlynndar() {
  ui::Say(kAntechamberText, QString(kAntechamberTitle));
  return ui::AskWithoutDefault(kJoinQuestion, QString(kJoinTitle));
}

void ShowRefusedSlynndar() {
  ui::Say(kRefuseText, QString(kRefuseTitle));
  ui::Say(kThroneRoomText, QString(kThroneRoomTitle));
}

// ---------------------------------------------------------------- fights

std::optional<BattleStart> MazeFixedFight(const QString& mazeFile, const GameState& g) {
  // Resolves the chain link first and matches its name in the table, so a full path works. Every
  // chain level has a row; for example, ".../Heart3.MAP" gives MazeMoblins.
  const LevelLink* link = LevelChain(mazeFile);
  if (!link) return std::nullopt;
  for (const FixedFight& f : kFixedFights) {
    for (const char* level : f.levels) {
      if (!level || QLatin1String(level) != QLatin1String(link->level)) continue;
      return FightStart(f.fight, g);
    }
  }
  return std::nullopt;
}

}  // namespace qm
