// The battle screen "ATTACK!!!": the acting member on the left, the monster
// group on the right, and the party's actions below. The screen narrates
// what the battle rules (combat/battle_rules.h) tell it.
#pragma once

#include <QString>
#include <cstdint>

#include "combat/box_report.h"
#include "state/screen_names.h"
#include "ui/screen.h"

namespace ui {
class CommandButton;
class Image;
class Label;
class OptionButton;
class Timer;
}  // namespace ui

namespace qm {

using screen::kBattleScreen;
using screen::kRewardScreen;

class BattleScreen;

// Narrates a fight on its battle screen: a change of the group refreshes
// the monster panel, an end closes the screen (after a defeat, the defeat
// screen first). A fight that its screen no longer holds is abandoned.
class BattleNarrator : public BoxReport {
 public:
  explicit BattleNarrator(BattleScreen* screen) : screen_(screen) {}
  void Tell(const BattleEvent& event) override;
  bool Abandoned() const override;

 private:
  BattleScreen* screen_;
};

class BattleScreen : public ui::Screen {
 public:
  BattleScreen();

  void OnLoad() override;
  void OnActivate() override;
  void OnUnload() override;

  // Steps of the start protocol: the first turn (no monsters' half before
  // the group is set), the monster panel (drawing a random group), the
  // group's picture.
  void SettleFirstTurn();
  void ShowMonsterPanel();
  void SetMonsterPicture(const QString& picture);
  // The refresh of the monster panel once the group is not beaten.
  void ShowGroupState();

  // This screen still holds its fight: it is the open battle screen and the
  // program goes on.
  bool StillOn() const;
  int FightNumber() const { return fight_; }
  BattleNarrator& Narrator() { return narrator_; }

  // Runs the turn order and fills the member panel for the member who acts.
  void RunTurn(bool monstersMayAct);
  // Ends the acting member's turn: the next member, or the monsters.
  void PassTurn();

 private:
  void FillMemberPanel();
  void OnAttack();
  void OnFlee();
  void OnInventory();
  void OnCheat();
  void OnCheatChosen();

  int fight_ = 0;
  bool turning_ = false;
  std::uint32_t memberHpColour_;
  std::uint32_t groupHpColour_;
  BattleNarrator narrator_{this};
  ui::Image* playerPic_;
  ui::Image* monPic_;
  ui::Label* playerName_;
  ui::Label* weapon_;
  ui::Label* playerClass_;
  ui::Label* playerHP_;
  ui::Label* monsterName_;
  ui::Label* hpEach_;
  ui::Label* monsterNum_;
  ui::Label* monsterHP_;
  ui::CommandButton* attack_;
  ui::CommandButton* cast_;
  ui::CommandButton* flee_;
  ui::CommandButton* special_;
  ui::CommandButton* inventory_;
  ui::Label* cheat_;
  ui::OptionButton* cheatOpt_;
  ui::Timer* cheatTimer_;
};

// Refreshes the monster panel after anything changed the group (attacks,
// spells, powers, the monsters' heals, the battle scrolls); a beaten group
// runs the victory dispatch instead. Returns whether it did.
bool RefreshMonsterPanel();

// The displayed MonsterName caption of the open battle screen ("" when none).
QString BattleScreenMonsterCaption();

// The practice opponent chooser "Which Opponent do you Choose?".
class ChooseOpponent : public ui::Screen {
 public:
  ChooseOpponent();

 private:
  void StartMockCombat();
  void MaybeLater();
};

}  // namespace qm
