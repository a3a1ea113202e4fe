// The end of a won fight: the victory dispatch and the reward screen.
#pragma once

#include <QString>

#include "combat/battle_start.h"
#include "ui/screen.h"

namespace ui {
class Label;
}  // namespace ui

namespace qm {

// What a victory leads to, by BattleKind and StoryEvent.
enum class VictoryCase {
  Ordinary,       // "You Win!" and the reward screen
  CaveRain,       // the ordinary victory; the rain at the cave ends
  Practice,       // the practice win: the fallen stand again
  Kaizar,         // a win that ends the game
  Ogre,           // the Ogre's reward, then the world map
  FirstKnights,   // the next wave of Red Knights
  SecondKnights,  // the Red Mage himself
  RedMage,        // the baby returned, then the town
  SlynndarDead,   // the good ending
  SlynndarRises,  // Slynndar rises again
  Unlisted,       // no fight starts so; it ends cleanly without a reward
};

struct VictoryRow {
  double kind;  // BattleKind
  double codeFrom;
  double codeTo;
  VictoryCase what;
};
extern const VictoryRow VictoryTable[13];
VictoryCase FindVictoryCase(double kind, double storyEvent);

// The chained waves of the Red Mage's castle, by their new StoryEvent.
struct ChainedFightRow {
  double storyEvent;
  MonsterGroupSpec group;
  const char* picture;
};
extern const ChainedFightRow ChainedFightTable[2];

// Ends a won fight (run by RefreshMonsterPanel on a beaten group, and
// directly by the scene after Gocor's death with StoryEvent 19).
void BattleWon();

// The reward screen's "Continue": sets CurrentMember 1 and InCombat 0, lets
// the story go on by StoryEvent (the installed continuation) and closes the
// reward screen. For a random or maze fight (and every code the story does
// not name) it only closes the reward screen.
void ContinueAfterVictory();

// What the story does after a victory, by StoryEvent. The story installs it
// at start-up (combat knows nothing of the story); nullptr removes it.
void SetStoryContinuation(void (*continuation)());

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
