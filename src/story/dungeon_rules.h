// The dungeon maze's rules: what the party sees ahead, the picture for it,
// the special cells, the step forward, the levels' chain and their fixed
// fights. No widgets: the maze screen calls these, and so does the level
// checker.
#pragma once

#include <QString>
#include <optional>

#include "combat/fight_data.h"
#include "state/game_state.h"
#include "story/facing.h"
#include "story/level_file.h"

namespace qm {

// MazeFacing: see story/facing.h.
// The maze's grid: the level's 20 rows and columns and three more beyond.
inline constexpr int kMazeGridSide = 23;

// The code of a cell of the maze's grid. Rows and columns 21 to 23 were
// never filled and read 0; anything outside 1 to 23 reads as wall.
int ProbeMazeCell(const LevelGrid& level, int row, int column);

// Where the party stands.
struct MazePlace {
  int row = 0;
  int column = 0;
  int facing = kNorth;
  bool operator==(const MazePlace&) const = default;
};

// The six cells of a drawing of the view, by the names the debug boxes give.
struct MazeView {
  int up = 0, up2 = 0, left = 0, left2 = 0, right = 0, right2 = 0;
  bool operator==(const MazeView&) const = default;
};

// The cell one step ahead.
MazePlace StepAhead(const MazePlace& at);
// Reads the six cells around the party. The cell two ahead is read only when
// the cell ahead is not a plain wall; otherwise it keeps previous.up2.
MazeView ProbeView(const LevelGrid& level, const MazePlace& at, const MazeView& previous);
// Rest spots become walls; the start, random and fixed fights become floor
// beside and two ahead (ahead only the start: the fights act first).
MazeView NormaliseView(const MazeView& raw);
// The view as the picture sees it: probed, normalised, a fight ahead settled
// to floor. What the level checker looks at.
MazeView SettledView(const LevelGrid& level, const MazePlace& at, const MazeView& previous);

// The picture for a settled view, or nothing when no rule names one (the
// screen keeps the picture it shows).
std::optional<QString> ChooseMazePicture(const MazeView& view);

// What a drawing of the view does besides the picture, in this order.
class MazeViewActions {
 public:
  virtual ~MazeViewActions() = default;
  virtual void HideRest() = 0;
  virtual void ShowRest() = 0;
  virtual void StartFixedFight() = 0;
  virtual void StartRandomFight() = 0;
  virtual void ShowPicture(const QString& picture) = 0;
};

// A drawing of the view: the six cells read, the rest spot ahead offered (its
// message first), the cells normalised, a fixed fight ahead started, a
// random-fight cell ahead rolled (1 in 5, the generator reseeded from the
// clock), the picture chosen. view keeps what it left, as the maze does.
void DrawMazeView(const LevelGrid& level, const MazePlace& at, MazeView& view,
                  MazeViewActions& actions);

// The roll of a random-fight cell ahead: reseeds from the clock (seconds
// since midnight / 3) and rolls 1 to 5; true on a 1.
bool RollMazeEncounter();

enum class MoveOutcome { Stepped, ThroughDoor, Refused, Stayed };
// Move Forward with the view of the last drawing: a step onto floor or a
// secret passage, the exit door, or the entrance door's refusal (with its
// message). Anything else leaves the party where it stands.
MoveOutcome MoveForward(MazePlace& at, const MazeView& view);

// ---------------------------------------------------------------- the chain

// Where a level's exit door leads.
enum class Handover { NextLevel, Dam, BorckArmy, Antechamber };

struct LevelLink {
  const char* level;    // the file's name, exact case
  int entryFacing;      // MazeFacing on entering it
  Handover handover;    // what its exit door does
  const char* next;     // the next level (NextLevel only)
  bool hideFirst;       // the maze is hidden before the message
  const char* message;  // the door's message, or nullptr
  const char* title;    // its title ("" an empty title bar)
};

// The nine levels, in the order the story plays them.
extern const LevelLink kLevelChain[9];

// The link of the level at the end of mazeFile (compared case-sensitively),
// or nullptr for a level outside the chain.
const LevelLink* LevelChain(const QString& mazeFile);
// The link of a level by its exact name, or nullptr.
const LevelLink* LevelByName(const QString& name);

// The well door's message: a member drawn (the generator reseeded from the
// clock / 2) and named when standing, the sound of water, the box.
QString WellMessageName(const GameState& g);
void ShowWellMessage(const GameState& g);

// The antechamber's speech and question; true when the party joins.
bool AskToJoinSlynndar();
// The boxes after refusing, before the throne room.
void ShowRefusedSlynndar();

// ---------------------------------------------------------------- fights

// The fixed fight of the level at the end of mazeFile, drawing one number for
// its size; nothing for a level outside the chain.
std::optional<BattleStart> MazeFixedFight(const QString& mazeFile, const GameState& g);

}  // namespace qm
