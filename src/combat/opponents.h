// The random and practice opponents: RandomMonsterTable, drawn by two dice
// for a random encounter, and MockOpponentTable, one row per opponent of
// the training hall's chooser. Rules only: they fill the monster group and
// give the name of the group's picture.
#pragma once

#include <QString>

#include "combat/fight_data.h"
#include "state/game_state.h"

namespace qm {

struct RandomMonsterRow {
  int key;  // the sum of the two dice, 2 to 17
  const char* name;
  MonsterCountRule count;
  double hpEach;
  double strength;
  double defense;
  double spEach;
  double caster;
  const char* picture;
};
extern const RandomMonsterRow RandomMonsterTable[16];

// Draws the group of a random encounter: reseed with T / 3, dice 1 to 8 and
// 1 to 9, then X for the count. Fills every group field but
// MonstersStanding; returns the row's picture.
QString GenerateMonsterGroup(GameState& g);

enum class MockCount { Formula, HalfParty, Party, One };
enum class MockHitPoints { Each, PartyAverage, Total };

struct MockOpponentRow {
  const char* option;   // the option button of ChooseOpponent
  const char* caption;  // its caption
  const char* name;     // MonsterGroupName
  MockCount countKind;
  MonsterCountRule count;  // for MockCount::Formula
  MockHitPoints hpKind;
  double hp;  // each, or in all for Total
  double strength;
  double defense;
  double sp;  // each, or in all for a single foe
  double caster;
  const char* picture;
};
extern const MockOpponentRow MockOpponentTable[7];

// Fills the group from row index (0 to 6) of MockOpponentTable, drawing X
// from the running generator (no reseed); returns the row's picture.
QString FillMockOpponent(GameState& g, int index);

}  // namespace qm
