/*
 * Rules that follow a won story fight. StoryWaveTable and WaveAfter chain one scripted fight to
 * the next by StoryEvent. ClericHeal heals between the dam's waves, and ThrowDagger is the dagger
 * scene, which reseeds the random generator from the clock.
 */
#include "story/continuation_rules.h"

#include <cmath>

#include "combat/battle_rules.h"
#include "state/codes.h"
#include "state/story_codes.h"
#include "ui/services.h"

namespace qm {

const StoryWaveRow StoryWaveTable[4] = {
    {kStoryHarkusOrZalbor, FightId::Zalbor},
    {kStoryDamMoblins, FightId::DamEliteGoblins},
    {kStoryDamEliteGoblins, FightId::DamGrandMoblins},
    {kStoryDamGrandMoblins, FightId::DamCommander},
};

namespace {
constexpr double kClericHeal = 4;
constexpr double kDaggerDamage = 3;
}  // namespace

const StoryWaveRow* WaveAfter(double code) {
  for (const StoryWaveRow& row : StoryWaveTable) {
    // A double code is compared exactly with the table's int, so only whole codes match.
    if (row.after == code) return &row;
  }
  return nullptr;
}

bool ClericHeal(GameState& g) {
  bool cleric = false;
  for (int k = 1; k <= kPartySlots; ++k) cleric = cleric || g.Member(k).Class == kClassCleric;
  if (!cleric) return false;
  for (int k = 1; k <= kPartySlots; ++k) {
    PartyMember& m = g.Member(k);
    // Only members at least 4 below their maximum are healed. For example, MaxHP 20 with HP 16
    // becomes 20, while HP 17 is left unchanged.
    if (m.MaxHP > 0 && m.HP <= m.MaxHP - kClericHeal) m.HP += kClericHeal;
  }
  return true;
}

bool ThrowDagger(GameState& g) {
  ui::Randomize(ui::SecondsSinceMidnight());
  // Draws from 1 to PartySize. For example, PartySize 4 with Rnd 0.6 gives 1 + floor(2.4) = 3.
  const double drawn = 1 + std::floor(g.PartySize * ui::Rnd());
  const int k = static_cast<int>(drawn);
  if (k >= 1 && k <= kPartySlots && g.Member(k).HP > 0) {
    g.RandomMemberName = g.Member(k).Name;
    g.Member(k).HP -= kDaggerDamage;
  }
  for (int m = 1; m <= kPartySlots; ++m) {
    if (g.Member(m).HP >= 1) return false;
  }
  return true;
}

}  // namespace qm
