/*
 * Rules of the cave, kept apart from the screen. Cells are found by a linear search of
 * CaveViewTable, and each coordinate is classed as a cell, the exit hole, the wizard's door or off
 * the plan. A saved position is checked before use, and the picture and message for a place are
 * picked. The rain animation swaps two frames, and the door is settled by an ordered table of
 * predicates. PlaceInCave is the only function here that writes GameState; the rest only read it.
 */
#include "story/cave_rules.h"

#include <algorithm>

#include "combat/battle_rules.h"
#include "state/story_codes.h"

namespace qm::cave {

namespace {

bool NotWanted(const GameState& g) {
  return g.WizardQuest == kWizardQuestRejected;
}
bool AcceptedWellNotCleared(const GameState& g) {
  return g.WizardQuest == kWizardQuestAccepted && g.WellQuest != kWellQuestCleared;
}
bool AcceptedWellCleared(const GameState& g) {
  return g.WizardQuest == kWizardQuestAccepted && g.WellQuest == kWellQuestCleared;
}
bool InductedOfficeNotDone(const GameState& g) {
  return g.WizardQuest == kWizardQuestInducted && g.SardonisQuest < kSardonisOfficeDone;
}
bool InductedOfficeDone(const GameState& g) {
  // Requires MainQuestStage below pledged, so a pledged party falls through to the Pledged row
  // below.
  return g.WizardQuest == kWizardQuestInducted && g.SardonisQuest == kSardonisOfficeDone &&
         g.MainQuestStage < kMainQuestPledged;
}
bool Pledged(const GameState& g) {
  return g.MainQuestStage == kMainQuestPledged;
}
bool Always(const GameState&) {
  return true;
}

constexpr const char* kLocked = "The door now seems to be locked.";

}  // namespace

// Searched top to bottom and the first match wins. For example, WizardQuest accepted with
// WellQuest cleared gives Zalbor2; inducted with the office done but pledged skips Zalbor3 and is
// locked; any other WizardQuest value reaches the Always row.
const std::array<DoorRow, 7> kDryDoorTable = {{
    {NotWanted, DoorOutcome::Refused, "You're not wanted there."},
    {AcceptedWellNotCleared, DoorOutcome::Refused, kLocked},
    {AcceptedWellCleared, DoorOutcome::Zalbor2, nullptr},
    {InductedOfficeNotDone, DoorOutcome::Refused, kLocked},
    {InductedOfficeDone, DoorOutcome::Zalbor3, nullptr},
    {Pledged, DoorOutcome::Refused, kLocked},
    {Always, DoorOutcome::Refused, "You can't go in there now."},
}};

// Linear search over the 22 rows; returns nullptr when no row has this x, y.
const CaveViewRow* FindCaveCell(int x, int y) {
  for (const CaveViewRow& row : CaveViewTable) {
    if (row.x == x && row.y == y) return &row;
  }
  return nullptr;
}

// The exit hole and the door are matched on x and y only; the facing stored in kCaveExitHole and
// kWizardDoor is not compared.
CaveSpot SpotAt(int x, int y) {
  if (FindCaveCell(x, y)) return CaveSpot::Cell;
  if (x == kCaveExitHole.x && y == kCaveExitHole.y) return CaveSpot::ExitHole;
  if (x == kWizardDoor.x && y == kWizardDoor.y) return CaveSpot::WizardDoor;
  return CaveSpot::OffPlan;
}

CavePos CaveStart(const GameState& g) {
  const CavePos pos{static_cast<int>(g.CaveX), static_cast<int>(g.CaveY),
                    static_cast<int>(g.CaveFacing)};
  // The stored values are converted to int, and any that lose part of their value on the way fail
  // this check. For example, a CaveX of 2.5 becomes 2, which differs from 2.5, so the cave starts
  // at the entrance.
  const bool whole = pos.x == g.CaveX && pos.y == g.CaveY && pos.facing == g.CaveFacing;
  if (!whole || !IsFacing(pos.facing) || !FindCaveCell(pos.x, pos.y)) return kCaveEntrance;
  return pos;
}

void PlaceInCave(GameState& g, const CavePos& pos) {
  g.CaveX = pos.x;
  g.CaveY = pos.y;
  g.CaveFacing = pos.facing;
}

QString CaveView(const CavePos& pos, bool raining) {
  const CaveViewRow* row = FindCaveCell(pos.x, pos.y);
  if (!row || !IsFacing(pos.facing)) return {};
  // Only the two entrance cells have a southInRain view. Every other cell shows its usual view
  // even in rain.
  if (raining && pos.facing == kSouth && row->southInRain) return row->southInRain;
  // The view array is indexed by facing - 1, after IsFacing has checked the facing.
  return row->view[pos.facing - 1];
}

bool IsPassableView(const QString& view) {
  return std::any_of(CavePassableViews.begin(), CavePassableViews.end(),
                     [&](const char* v) { return view == v; });
}

// The cell one step ahead, from StepToward's east and north offsets; the facing is kept.
CavePos StepForward(const CavePos& pos) {
  const FacingStep step = StepToward(pos.facing);
  return {pos.x + step.east, pos.y + step.north, pos.facing};
}

std::optional<CaveMessage> ViewMessage(const CavePos& pos, const GameState& g) {
  const bool raining = g.CaveRaining == 1;
  // The exit hint belongs to the entrance facing south, and only when it is dry. Raining there
  // shows "Rain1" instead.
  if (pos == CavePos{2, 1, kSouth} && !raining) {
    return CaveMessage{"You can leave the cave through this hole.", QString("The Exit")};
  }
  // Every other message belongs to the door view at (1,7) facing west. While it rains the Zalbor?
  // box appears whatever the quest state; when dry, it depends on WizardQuest, and other values
  // give no box.
  if (pos != CavePos{1, 7, kWest}) return std::nullopt;
  if (raining) {
    return CaveMessage{
        "Zalbor... What could this mean?  You know of no such word in any "
        "language.  Enter if you dare.",
        QString("Zalbor?")};
  }
  if (g.WizardQuest == kWizardQuestAccepted) {
    return CaveMessage{"You have found the door marked \"Zalbor.\"", ui::kEmptyTitle};
  }
  if (g.WizardQuest == kWizardQuestRejected) {
    return CaveMessage{"You feel as though you shouldn't go in there.  You're not wanted.",
                       ui::kEmptyTitle};
  }
  return std::nullopt;
}

bool StartsRain(const QString& view) {
  return std::any_of(kCaveRainFrames.begin(), kCaveRainFrames.end(),
                     [&](const RainFrames& f) { return view == f.first; });
}

QString NextRainFrame(const CavePos& pos, const QString& shown) {
  // Only x = 2, y = 1 or 2, facing south, keeps the animation running.
  const bool rainyPlace = pos.facing == kSouth && pos.x == 2 && (pos.y == 1 || pos.y == 2);
  if (!rainyPlace) return {};
  // Swaps a frame for its partner (Rain1 ↔ Rain2). A picture that is in neither pair returns
  // empty.
  for (const RainFrames& f : kCaveRainFrames) {
    if (shown == f.first) return f.second;
    if (shown == f.second) return f.first;
  }
  return {};
}

DoorDecision DecideWizardDoor(const GameState& g) {
  // Rain overrides every quest state: the door always leads to the Ugh fight.
  if (g.CaveRaining == 1) return {DoorOutcome::UghFight, {}};
  for (const DoorRow& row : kDryDoorTable) {
    if (row.applies(g)) return {row.outcome, row.refusal ? QString(row.refusal) : QString()};
  }
  // Reached only if no row matches. Because the table ends with Always, that does not happen while
  // the table keeps that row.
  return {DoorOutcome::Refused, {}};
}

}  // namespace qm::cave
