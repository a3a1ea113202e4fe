/*
 * Holds the generator's data tables and the functions that read them. ClassOpenToRace walks
 * kClosedClasses, the name checks share one character test, and RollStats drives RollOne for each
 * entry of kStatSeeds. RollOne reseeds the generator and repeats TryRoll until no in-loop step of
 * kStatSteps asks for a reroll, then applies the after-loop steps once. The four results then feed
 * the hit-point formula, and because steps run in table order, moving a row in kStatSteps changes
 * results.
 */
#include "party/roll_stats.h"

#include <cmath>
#include <iterator>

#include "ui/services.h"

namespace qm {

// Rows are zero-padded to seven entries, and ClassOpenToRace only scans them for codes 1 to 10, so
// a padding zero never matches; Human and Hyper Reptillian have empty lists and Titan and Vorn
// Golem have no row.
const ClosedClassesRow kClosedClasses[11] = {
    {kRaceDwarf, {kClassAssassin, kClassKnight, kClassRanger, kClassMage}},
    {kRaceElf, {kClassKnight}},
    {kRaceGnome, {kClassKnight, kClassAssassin}},
    {kRaceHalfling, {kClassKnight, kClassMage, kClassCleric, kClassBarbarian, kClassGladiator}},
    {kRaceSprite,
     {kClassAssassin, kClassBarbarian, kClassGladiator, kClassKnight, kClassMerchant, kClassRanger,
      kClassWarrior}},
    {kRaceTigris, {kClassBarbarian, kClassCleric, kClassGladiator, kClassKnight, kClassMerchant}},
    {kRaceHuman, {}},
    {kRaceMinotaur,
     {kClassAssassin, kClassCleric, kClassKnight, kClassMage, kClassMerchant, kClassThief}},
    {kRaceReptillian, {kClassKnight, kClassCleric, kClassRanger, kClassMerchant}},
    {kRaceUndeadHuman, {kClassAssassin, kClassCleric, kClassMerchant}},
    {kRaceHyperReptillian, {}},
};

bool ClassOpenToRace(double race, int cls) {
  // Codes 12 to 14, the pre-made classes, and anything below 1 are refused before the table is
  // read.
  if (cls < kClassAssassin || cls > kClassPowerMage) return false;
  if (cls == kClassPowerMage) return race == kRaceHyperReptillian;
  for (const ClosedClassesRow& row : kClosedClasses) {
    if (row.race != race) continue;
    for (int closed : row.closed) {
      if (closed == cls) return false;
    }
    return true;
  }
  // A race without a row (Titan, Vorn Golem or any unknown code) may take no class at all.
  return false;
}

// ---- The name -------------------------------------------------------------

namespace {

bool IsNameCharacter(char16_t c) {
  return c == u' ' || (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') ||
         (c >= u'a' && c <= u'z');
}

}  // namespace

bool NameKeyAllowed(int code) {
  // The range test comes before the narrowing cast, so a code such as 0x10041 cannot wrap into an
  // accepted letter; 8 is Backspace.
  return code == 8 || (code >= 0 && code <= 0xFFFF && IsNameCharacter(char16_t(code)));
}

bool NameCharactersAllowed(const QString& text) {
  for (QChar c : text) {
    if (!IsNameCharacter(c.unicode())) return false;
  }
  return true;
}

NameVerdict CheckName(const QString& text) {
  // The cheat phrase is tested first, ahead of the length check it would fail.
  if (text == QLatin1String(kCheatPhrase)) return NameVerdict::CheatPhrase;
  if (text.size() > kMaxNameLength) return NameVerdict::TooLong;
  if (text.isEmpty()) return NameVerdict::Empty;
  if (!NameCharactersAllowed(text)) return NameVerdict::BadCharacter;
  return NameVerdict::Name;
}

bool IsSafeCharacterName(const QString& name) {
  return name == QLatin1String(kCheatName) || CheckName(name) == NameVerdict::Name;
}

// ---- RollStats ----------------------------------------------------------------

// Each statistic's adjustments, in the order they are applied. A step with a
// reroll condition sends the roll back to the start while it holds.
const StatStep kStatSteps[] = {
    // Strength
    {Stat::Strength, false, kRaceDwarf, 0, 0, StatOp::Add, 2, Reroll::Never, 0},
    {Stat::Strength, false, kRaceSprite, 0, 0, StatOp::HalveToEven, 0, Reroll::Never, 0},
    {Stat::Strength, false, kRaceHalfling, 0, 0, StatOp::Add, -1, Reroll::Never, 0},
    {Stat::Strength, false, kRaceReptillian, 0, 0, StatOp::Add, 1, Reroll::Never, 0},
    {Stat::Strength, false, kRaceUndeadHuman, 0, 0, StatOp::Add, 2, Reroll::Never, 0},
    {Stat::Strength, false, kRaceMinotaur, 0, 0, StatOp::Add, 4, Reroll::WhileBelow, 12},
    {Stat::Strength, true, kRaceHyperReptillian, 0, 0, StatOp::Add, 4, Reroll::Never, 0},
    {Stat::Strength, true, 0, kClassPowerMage, 0, StatOp::Set, 22, Reroll::Never, 0},
    // Dexterity
    {Stat::Dexterity, false, kRaceElf, 0, 0, StatOp::Add, 1, Reroll::Never, 0},
    {Stat::Dexterity, false, kRaceDwarf, 0, 0, StatOp::Add, -1, Reroll::Never, 0},
    {Stat::Dexterity, false, kRaceHalfling, 0, 0, StatOp::Add, 4, Reroll::Never, 0},
    // A Halfling Assassin or Thief is nimble or nothing.
    {Stat::Dexterity, false, kRaceHalfling, kClassAssassin, kClassThief, StatOp::Add, 0,
     Reroll::WhileBelow, 12},
    {Stat::Dexterity, false, kRaceUndeadHuman, 0, 0, StatOp::Add, 2, Reroll::Never, 0},
    {Stat::Dexterity, false, kRaceMinotaur, 0, 0, StatOp::Add, -1, Reroll::Never, 0},
    {Stat::Dexterity, false, kRaceHyperReptillian, 0, 0, StatOp::Add, 4, Reroll::Never, 0},
    {Stat::Dexterity, false, 0, kClassPowerMage, 0, StatOp::Set, 22, Reroll::Never, 0},
    {Stat::Dexterity, false, kRaceSprite, 0, 0, StatOp::Add, 2, Reroll::Never, 0},
    {Stat::Dexterity, false, kRaceTigris, 0, 0, StatOp::Add, 4, Reroll::WhileBelow, 12},
    // Intelligence
    {Stat::Intelligence, false, kRaceHalfling, 0, 0, StatOp::Add, -1, Reroll::Never, 0},
    {Stat::Intelligence, false, kRaceReptillian, 0, 0, StatOp::Add, -1, Reroll::Never, 0},
    {Stat::Intelligence, false, kRaceElf, 0, 0, StatOp::Add, 1, Reroll::Never, 0},
    {Stat::Intelligence, false, kRaceUndeadHuman, 0, 0, StatOp::Add, -2, Reroll::Never, 0},
    {Stat::Intelligence, false, kRaceMinotaur, 0, 0, StatOp::Add, -1, Reroll::WhileAbove, 14},
    {Stat::Intelligence, false, kRaceHyperReptillian, 0, 0, StatOp::Add, 4, Reroll::Never, 0},
    {Stat::Intelligence, false, 0, kClassPowerMage, 0, StatOp::Set, 22, Reroll::Never, 0},
    {Stat::Intelligence, false, kRaceSprite, 0, 0, StatOp::Add, 4, Reroll::WhileBelow, 13},
    {Stat::Intelligence, true, kRaceTigris, 0, 0, StatOp::Add, 2, Reroll::Never, 0},
    // Charisma
    {Stat::Charisma, false, kRaceDwarf, 0, 0, StatOp::Add, -2, Reroll::Never, 0},
    {Stat::Charisma, false, kRaceSprite, 0, 0, StatOp::Add, -1, Reroll::Never, 0},
    {Stat::Charisma, false, kRaceHalfling, 0, 0, StatOp::Add, 1, Reroll::Never, 0},
    {Stat::Charisma, false, kRaceGnome, 0, 0, StatOp::Add, 2, Reroll::Never, 0},
    {Stat::Charisma, false, kRaceReptillian, 0, 0, StatOp::Add, -1, Reroll::Never, 0},
    {Stat::Charisma, false, kRaceUndeadHuman, 0, 0, StatOp::Add, -5, Reroll::WhileAbove, 11},
    {Stat::Charisma, true, kRaceMinotaur, 0, 0, StatOp::Add, -3, Reroll::Never, 0},
    {Stat::Charisma, true, kRaceHyperReptillian, 0, 0, StatOp::Add, 4, Reroll::Never, 0},
    {Stat::Charisma, true, 0, kClassPowerMage, 0, StatOp::Set, 22, Reroll::Never, 0},
    {Stat::Charisma, true, kRaceTigris, 0, 0, StatOp::Add, -1, Reroll::Never, 0},
};
const int kStatStepCount = static_cast<int>(std::size(kStatSteps));

// RollStats rolls in this row order, Strength first; each divisor scales the clock reading that
// seeds that statistic.
const StatSeed kStatSeeds[4] = {
    {Stat::Strength, 3.0f},
    {Stat::Dexterity, 1.0f},
    {Stat::Intelligence, 2.0f},
    {Stat::Charisma, 1.0f},
};

namespace {

bool StepApplies(const StatStep& step, Stat stat, bool afterLoop, double race, double cls) {
  if (step.stat != stat || step.afterLoop != afterLoop) return false;
  if (step.race != 0 && step.race != race) return false;
  // Example: the Halfling Dexterity step with cls Assassin and cls2 Thief applies to a Halfling
  // Thief through cls2 and to no other Halfling class.
  return step.cls == 0 || step.cls == cls || (step.cls2 != 0 && step.cls2 == cls);
}

double Apply(const StatStep& step, double value) {
  switch (step.op) {
    case StatOp::Add:
      return value + step.value;
    case StatOp::HalveToEven:
      // nearbyint under the default rounding mode sends halves to the even number: a Sprite's raw
      // 17 gives 8.5 and then 8, a raw 15 gives 7.5 and then 8, so a Sprite's Strength lies in 3
      // to 8.
      return std::nearbyint(value / 2);
    case StatOp::Set:
      return step.value;
  }
  return value;
}

bool MustReroll(const StatStep& step, double value) {
  switch (step.reroll) {
    case Reroll::Never:
      return false;
    case Reroll::WhileBelow:
      // The test sees the value after this step and every earlier one: a Minotaur's Strength is
      // raw plus 4, so raws 6 and 7 (10 and 11) are rolled again and the result lies in 12 to 21.
      return value < step.limit;
    case Reroll::WhileAbove:
      // Example: a Minotaur's Intelligence is raw minus 1 and is rerolled above 14, so raws 16 and
      // 17 go back and the result is 5 to 14.
      return value > step.limit;
  }
  return false;
}

// A raw roll: 6 to 17.
double RawRoll() {
  return std::floor(ui::Rnd() * 12 + 6);
}

// One pass of the loop: the roll and its in-loop steps; false when a step
// sends it back to the start.
bool TryRoll(Stat stat, double race, double cls, double& value) {
  value = RawRoll();
  for (const StatStep& step : kStatSteps) {
    if (!StepApplies(step, stat, false, race, cls)) continue;
    value = Apply(step, value);
    if (MustReroll(step, value)) return false;
  }
  return true;
}

double RollOne(Stat stat, float divisor, double race, double cls) {
  // The seed is the clock reading over the divisor, narrowed to float, and it is set once per
  // statistic, not once per pass.
  ui::Randomize(static_cast<float>(ui::SecondsSinceMidnight() / divisor));
  double value = 0;
  while (!TryRoll(stat, race, cls, value)) {
  }
  // After-loop steps ignore their reroll field and run in table order, so a Set after an Add wins:
  // a Hyper Reptillian Power Mage's Strength gets the +4, then 22.
  for (const StatStep& step : kStatSteps) {
    if (StepApplies(step, stat, true, race, cls)) value = Apply(step, value);
  }
  return value;
}

double& StatField(GameState& g, Stat stat) {
  switch (stat) {
    case Stat::Strength:
      return g.CurStrength;
    case Stat::Dexterity:
      return g.CurDexterity;
    case Stat::Intelligence:
      return g.CurIntelligence;
    case Stat::Charisma:
      return g.CurCharisma;
  }
  return g.CurStrength;
}

}  // namespace

void RollStats(GameState& g, const RollStatsView& view) {
  for (const StatSeed& seed : kStatSeeds) {
    double& field = StatField(g, seed.stat);
    field = RollOne(seed.stat, seed.divisor, g.CurRace, g.CurClass);
    // Each value is shown as soon as it is rolled, before the next statistic is reseeded; an unset
    // callback is skipped.
    if (view.showStat) view.showStat(seed.stat, field);
  }
  const double r = 1 + std::floor(ui::Rnd() * 2);
  // Example: Strength 12, Dexterity 12 and r 1 give 85 / 6, about 14.17, which the floor below
  // turns into 14.
  g.CurMaxHP = (5 * g.CurStrength + 2 * g.CurDexterity + r) / 6;
  // State 1 marks an installed cheat; moving it to 2 means later rolls no longer show the button.
  if (g.NameCheatState == 1) {
    if (view.showHitPointsButton) view.showHitPointsButton();
    g.NameCheatState = 2;
  }
  g.CurMaxHP = std::floor(g.CurMaxHP);
  if (view.showMaxHP) view.showMaxHP(g.CurMaxHP);
}

// ---- The cheat's hit points ---------------------------------------------------

double HitPointsFromAnswer(const QString& answer, double current) {
  bool ok = false;
  const double typed = answer.trimmed().toDouble(&ok);
  // A parsed NaN is refused too, since it would slip past both range tests below.
  if (!ok || std::isnan(typed)) return current;
  const double whole = std::nearbyint(typed);
  if (whole < 0) return 0;
  // An infinite answer lands on one of the two bounds.
  if (whole > kMaxTypedHP) return kMaxTypedHP;
  return whole + 0.0;  // no negative zero from "-0.4"
}

}  // namespace qm
