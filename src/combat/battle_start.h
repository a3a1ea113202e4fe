// Starting a fight and waiting for it. Every starter of the game opens its
// fight through StartBattle; the starters that go on after their fight (the
// road, the guide's walk, the Borck camp) resume through WhenBattleOver.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace ui {
class Screen;
}  // namespace ui

namespace qm {

struct MonsterGroupSpec {
  QString name;
  double count = 0, maxHP = 0, spellPoints = 0, spellType = 0, strength = 0, defense = 0;
};

struct BattleStart {
  double kind = 0;  // BattleKind: 0 random, 1 mock, 2 scripted
  double storyEvent =
      0;  // StoryEvent for kind 2 (0 for random / fixed maze fights); kind 1 leaves it
  std::optional<MonsterGroupSpec> group;  // filled for kinds 1 and 2
  QString picture;                        // MonPics/CharPics picture name; empty for random
};

// Sets BattleKind, StoryEvent (not for a mock combat), CurrentMember 1 and
// the group (MonsterGroupHP = maxHP), loads the battle screen, settles the
// first turn, fills the monster panel (drawing a random group), puts the
// picture up and shows the screen. A mock combat also sets InCombat 1.
void StartBattle(const BattleStart& start);

// The waiting protocol in resumable form: calls next(lost) once the battle
// screen and then the reward screen are gone (closing a reward screen still
// open); lost = GameOver is 1. Never runs after owner closed or when the
// program ends.
void WhenBattleOver(ui::Screen* owner, std::function<void(bool lost)> next);

// The screens that take input while a battle or its reward screen is open.
extern const QStringList kBattleInputScreens;
// Blocks every other screen while the battle screen or the reward screen is
// open, and lifts the block once both have closed (never a defeat's block).
void UpdateBattleBlock();

}  // namespace qm
