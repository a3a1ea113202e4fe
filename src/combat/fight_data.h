// What a fight is made of, before any screen: the monster group a starter
// names and how the fight is started. StartBattle (battle_start.h) opens the
// battle screen with it.
#pragma once

#include <QString>
#include <optional>

#include "state/game_state.h"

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

// Puts the group into the game: its name, count, hit points (the group's
// MonsterGroupHP starts at maxHP), spell points and kind, strength and
// defence. How many stand is left to the monster panel.
void SetMonsterGroup(GameState& g, const MonsterGroupSpec& group);

}  // namespace qm
