// The character generator's rules: which classes each race may take, the
// key filter and the checks of the name box, the rolling of a new
// character's statistics and the cheat's hit-points answer. Plain functions
// over the game state, free of any window.
#pragma once

#include <QString>
#include <array>
#include <functional>

#include "state/codes.h"
#include "state/game_state.h"

namespace qm {

// ---- Classes per race -------------------------------------------------

// The classes closed to a race (0 ends the list). Power Mage is closed to
// every race but the Hyper Reptillian, which has no other restriction.
struct ClosedClassesRow {
  int race;
  std::array<int, 7> closed;
};
extern const ClosedClassesRow kClosedClasses[11];

// Whether a character of this race may take this class (1 to 11).
bool ClassOpenToRace(double race, int cls);

// ---- The name -----------------------------------------------------------

inline constexpr const char* kCheatPhrase = "QUIET XYLEM GRAVEL";
inline constexpr const char* kCheatName = "Ksarb";
inline constexpr int kMaxNameLength = 10;

// The key filter of the name box: Backspace, the blank, the digits and the
// letters A to Z and a to z are taken as typed. Enter (13) is handled apart.
bool NameKeyAllowed(int code);

// Every character of the text is one the key filter takes as typed (no
// Backspace), whatever way it reached the box.
bool NameCharactersAllowed(const QString& text);

// What accepting the name box's text leads to, in the order the checks run.
enum class NameVerdict {
  CheatPhrase,   // the cheat phrase, exactly
  TooLong,       // more than 10 characters
  Empty,         // nothing typed: nothing happens
  BadCharacter,  // 1 to 10 characters, but one the key filter refuses
  Name,          // a name: taken exactly as typed
};
NameVerdict CheckName(const QString& text);

// A name that may become a character file's name: the cheat's name or 1 to
// 10 letters, digits and blanks.
bool IsSafeCharacterName(const QString& name);

// ---- RollStats ------------------------------------------------------------

enum class Stat { Strength, Dexterity, Intelligence, Charisma };

// What a step does to the statistic being rolled.
enum class StatOp { Add, HalveToEven, Set };
// When a step sends the roll back to the start.
enum class Reroll { Never, WhileBelow, WhileAbove };

// One adjustment of a statistic. race and cls are 0 when any will do; cls2
// is a second class the step also applies to (0 none).
struct StatStep {
  Stat stat;
  bool afterLoop;  // false: inside the reroll loop
  int race;
  int cls;
  int cls2;
  StatOp op;
  int value;
  Reroll reroll;
  int limit;
};
extern const StatStep kStatSteps[];
extern const int kStatStepCount;

// How each statistic reseeds the generator: the clock divided by this.
struct StatSeed {
  Stat stat;
  float divisor;
};
extern const StatSeed kStatSeeds[4];

// The screen's side of a roll: each value is shown as soon as it is rolled;
// the cheat's "Hit Points" button is shown when the cheat is used.
struct RollStatsView {
  std::function<void(Stat, double)> showStat;
  std::function<void(double)> showMaxHP;
  std::function<void()> showHitPointsButton;
};

// Rolls CurStrength, CurDexterity, CurIntelligence, CurCharisma and CurMaxHP
// for CurRace and CurClass, reseeding the generator from the clock before
// each statistic. Uses an installed cheat (NameCheatState 1 becomes 2).
void RollStats(GameState& g, const RollStatsView& view = {});

// ---- The cheat's hit points -------------------------------------------------

inline constexpr int kMaxTypedHP = 255;

// The hit points an answer to the cheat's question gives: empty or not a
// number keeps current; otherwise the nearest whole number (halves to the
// even one) within 0 to 255.
double HitPointsFromAnswer(const QString& answer, double current);

}  // namespace qm
