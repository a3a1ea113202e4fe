/*
 * Opens fights and resumes the caller once they are over. StartBattle writes the fight's settings
 * into the game state and closes any battle screen still open. It then runs the start steps on a
 * fresh screen in order: first turn, monster panel, picture, show. It stops if the screen is
 * destroyed or no longer holds its fight after the first turn. WhenBattleOver waits until neither
 * the battle screen nor the reward screen is visible.
 */
#include "combat/battle_start.h"

#include <QPointer>

#include "combat/battle_rules.h"
#include "combat/battle_screen.h"
#include "state/game_state.h"
#include "state/screen_names.h"
#include "ui/screen_manager.h"
#include "ui/wait.h"

namespace qm {

const QStringList kBattleInputScreens = {
    screen::kBattleScreen, screen::kRewardScreen, screen::kSpellMenu,       screen::kInventory,
    screen::kTradePicker,  screen::kStatScreen,   screen::kInventoryPicker, screen::kGoodNight,
    screen::kYouLose,      screen::kRegskorn,
};

void StartBattle(const BattleStart& start) {
  GameState& g = Game();
  g.BattleKind = start.kind;
  if (start.kind != kMockCombat) g.StoryEvent = start.storyEvent;
  g.CurrentMember = 1;
  // Without a group, the monster fields keep whatever the game state already holds.
  if (start.group) SetMonsterGroup(g, *start.group);
  if (start.kind == kMockCombat) g.InCombat = 1;
  // A new fight replaces one still open (nothing should start one then).
  if (ui::Screens().IsOpen(kBattleScreen)) ui::Screens().Close(kBattleScreen);
  auto* screen = ui::Screens().Get<BattleScreen>(kBattleScreen);
  if (!screen) return;
  // The guard catches the screen being destroyed during the first turn.
  QPointer<BattleScreen> guard(screen);
  screen->SettleFirstTurn();
  if (!guard || !screen->StillOn()) return;
  screen->ShowMonsterPanel();
  // A non-empty picture overrides the one the monster panel drew.
  if (!start.picture.isEmpty()) screen->SetMonsterPicture(start.picture);
  ui::Screens().Show(kBattleScreen);
}

void StartScriptedFight(FightId fight) {
  StartBattle(FightStart(fight, Game()));
}

void WhenBattleOver(ui::Screen* owner, std::function<void(bool lost)> next) {
  QPointer<ui::Screen> guard(owner);
  const bool owned = owner != nullptr;
  const QString ownerName = owned ? owner->Name() : QString();
  ui::WhenNoneVisible(owner, {kBattleScreen, kRewardScreen}, [=] {
    // With an owner, the callback does nothing once that owner is destroyed or another screen
    // holds its name. With no owner, it always runs.
    if (owned && (!guard || ui::Screens().Find(ownerName) != guard.data())) return;
    if (ui::Screens().IsOpen(kRewardScreen)) ui::Screens().Close(kRewardScreen);
    // The result is lost only when GameOver is exactly 1.
    next(Game().GameOver == 1);
  });
}

}  // namespace qm
