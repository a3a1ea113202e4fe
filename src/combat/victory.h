// The end of a won fight: the victory dispatch and the reward screen.
#pragma once

#include <QString>
#include <cstddef>

#include "combat/battle_start.h"
#include "ui/screen.h"

namespace ui {
class Label;
}  // namespace ui

namespace qm {

// What a victory leads to, by BattleKind and StoryEvent: combat's own
// cases, or the outcome the world or the story gave for the code.
enum class VictoryCase {
  Ordinary,  // "You Win!" and the reward screen
  Practice,  // the practice win: the fallen stand again
  Owned,     // a scripted fight's outcome (VictoryOutcome::won)
  Unlisted,  // no fight starts so; it ends cleanly without a reward
};

struct VictoryRow {
  double kind;  // BattleKind
  double codeFrom;
  double codeTo;
  VictoryCase what;
};
extern const VictoryRow VictoryTable[4];
VictoryCase FindVictoryCase(double kind, double storyEvent);

// What a won scripted fight leads to, by its StoryEvent, as the world and
// the story own it: won runs in place of the ordinary victory (nullptr: the
// ordinary one), then after the reward screen's Continue (nullptr: nothing
// more). The game's set-up fills the table; combat names no later screen.
struct VictoryOutcome {
  int code;
  void (*won)() = nullptr;
  void (*then)() = nullptr;
};
// Adds rows to the table. A code has one row: the first given is used, and
// VictoryOutcomeCount tells how many were given.
void AddVictoryOutcomes(const VictoryOutcome* rows, std::size_t count);
template <std::size_t N>
void AddVictoryOutcomes(const VictoryOutcome (&rows)[N]) {
  AddVictoryOutcomes(rows, N);
}
void ClearVictoryOutcomes();
const VictoryOutcome* FindVictoryOutcome(double storyEvent);
int VictoryOutcomeCount(double storyEvent);

// Pieces of a victory the owners' outcomes are made of.
void SayYouWin();         // "You Win!", no title
void HideBattle();        // the battle screen hidden
void CloseBattle();       // the battle screen closed
void ShowRewardScreen();  // a fresh reward screen (one still open closed first)
void OrdinaryVictory();   // "You Win!", the reward screen, the battle closed

// Ends a won fight (run by RefreshMonsterPanel on a beaten group).
void BattleWon();

// The reward screen's "Continue": sets CurrentMember 1 and InCombat 0, runs
// the outcome's then for StoryEvent and closes the reward screen. For a
// random or maze fight (and every code without an outcome) it only closes
// the reward screen.
void ContinueAfterVictory();

// "The Rewards of Victory": grants the reward once, when it loads.
class RewardScreen : public ui::Screen {
 public:
  RewardScreen();
  void OnLoad() override;
  void OnActivate() override;

 private:
  ui::Label* heading_;
  ui::Label* whatYouGet_;
};

}  // namespace qm
