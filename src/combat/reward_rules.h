// The rewards of victory, free of any window: the random reward of a random
// or fixed fight, the story rewards by StoryEvent, and the caps on the
// strength and dexterity they give.
#pragma once

#include <QString>
#include <optional>

#include "combat/battle_report.h"
#include "state/game_state.h"

namespace qm {

// The item found after a random victory, by a six-sided die.
struct FoundItemRow {
  int die;
  double item;
};
extern const FoundItemRow FoundItemTable[6];

// A member whose Strength equals its race's cap (StrengthCapTable, beside
// the race table) gains no strength. The Vorn Golem has no row: no cap.

// A member whose Dexterity equals one of its race's values gains no
// dexterity; race 0 stands for every race.
struct DexterityCapRow {
  int race;
  double value;
};
extern const DexterityCapRow DexterityCapTable[7];

bool StrengthAtCap(double race, double strength);
bool DexterityAtCap(double race, double dexterity);

enum class RewardGrant {
  None,
  Random,           // the random reward
  Gold,             // amount gold
  GoldAndStrength,  // amount gold, then a point of strength each
  ItemAndStrength,  // the item (amount), then a point of strength each
  Item,             // the item (amount)
  HealAll,          // every slot on full hit points
  Dexterity,        // a point of dexterity each
  Dragonpoint,      // Gocor's hoard
};

// The reward of a story code. The text for a party of one, of two, and of
// more; the item's finder comes before (Item) or after (ItemAndStrength).
struct ScriptedRewardRow {
  double code;
  RewardGrant grant;
  double amount;
  const char* one;
  const char* two;
  const char* many;
  // For an item: what is said instead of the find when every pack is full.
  const char* leftBehind = nullptr;
};
extern const ScriptedRewardRow ScriptedRewardTable[17];

// What the reward screen shows: a new heading (code 19 only) and the text
// of WhatYouGet, in which a CR breaks the line.
struct RewardText {
  std::optional<QString> heading;
  QString text;
};

// Grants the reward of StoryEvent once. Code 19 tells its message to report
// before anything else.
RewardText GrantVictoryReward(GameState& g, BattleReport& report);

}  // namespace qm
