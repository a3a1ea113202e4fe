// Starting a fight and waiting for it. Every starter of the game opens its
// fight through StartBattle; the starters that go on after their fight (the
// road, the guide's walk, the Borck camp) resume through WhenBattleOver.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

#include "combat/fight_data.h"

namespace ui {
class Screen;
}  // namespace ui

namespace qm {

// Sets BattleKind, StoryEvent (not for a mock combat), CurrentMember 1 and
// the group (MonsterGroupHP = maxHP), loads the battle screen, settles the
// first turn, fills the monster panel (drawing a random group), puts the
// picture up and shows the screen. A mock combat also sets InCombat 1.
void StartBattle(const BattleStart& start);

// StartBattle with the scripted fight's row for the party as it stands.
void StartScriptedFight(FightId fight);

// The waiting protocol in resumable form: calls next(lost) once the battle
// screen and then the reward screen are gone (closing a reward screen still
// open); lost = GameOver is 1. Never runs after owner closed or when the
// program ends.
void WhenBattleOver(ui::Screen* owner, std::function<void(bool lost)> next);

// The screens that take input while a battle or its reward screen is open:
// each of the two holds a block of every other screen, owned by it, that
// lifts when it closes.
extern const QStringList kBattleInputScreens;

}  // namespace qm
