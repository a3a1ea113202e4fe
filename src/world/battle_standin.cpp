/*
 * Starts a battle by copying a BattleStart into the game state and showing the battle screen by
 * name. It then waits for the battle and reward screens to go before control returns to the caller
 * through a callback.
 */
#include "world/battle_standin.h"

#include <QPointer>

#include "state/game_state.h"
#include "ui/screen_manager.h"
#include "ui/wait.h"

namespace qm {

namespace {
const QString kBattle = QStringLiteral("BattleScreen");
const QString kReward = QStringLiteral("RewardScreen");
}  // namespace

void StartBattle(const BattleStart& start) {
  GameState& g = Game();
  g.BattleKind = start.kind;
  g.StoryEvent = start.storyEvent;
  // Each battle begins with member 1.
  g.CurrentMember = 1;
  // Without a group, the monster fields keep whatever values they already held.
  if (start.group) {
    const MonsterGroupSpec& m = *start.group;
    g.MonsterGroupName = m.name;
    g.MonsterCount = m.count;
    g.MonsterMaxHP = m.maxHP;
    g.MonsterGroupHP = m.maxHP;
    g.MonsterSpellPoints = m.spellPoints;
    g.MonsterSpellType = m.spellType;
    g.MonsterStrength = m.strength;
    g.MonsterDefense = m.defense;
  }
  ui::Screens().Show(kBattle);
}

void WhenBattleOver(ui::Screen* owner, std::function<void(bool lost)> next) {
  QPointer<ui::Screen> guard(owner);
  auto finish = [guard, next = std::move(next)] {
    ui::Screens().Close(kReward);
    // The QPointer clears if owner is destroyed. The Find check also skips next when a different
    // screen now holds owner's name.
    if (!guard || ui::Screens().Find(guard->Name()) != guard) return;
    next(Game().GameOver == 1);
  };
  // With no battle screen registered there is nothing to wait for, so finish runs at once.
  if (!ui::Screens().IsRegistered(kBattle)) {
    ui::Screens().Close(kBattle);
    finish();
    return;
  }
  ui::WhenNoneVisible({kBattle, kReward}, finish);
}

}  // namespace qm
