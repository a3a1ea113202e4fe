// The code tables of races, classes, sexes and sound effects. Codes come from
// character files and saved games unchecked, so every lookup is total: a code
// outside its table (0, 14, a fraction, a negative number) gives an empty
// name, no portrait, no special power and no spells.
#pragma once

#include <QString>
#include <optional>

namespace qm {

// RaceCode values by name.
inline constexpr int kRaceDwarf = 1;
inline constexpr int kRaceElf = 2;
inline constexpr int kRaceGnome = 3;
inline constexpr int kRaceHalfling = 4;
inline constexpr int kRaceSprite = 5;
inline constexpr int kRaceTigris = 6;
inline constexpr int kRaceHuman = 7;
inline constexpr int kRaceMinotaur = 8;
inline constexpr int kRaceReptillian = 9;
inline constexpr int kRaceUndeadHuman = 10;
inline constexpr int kRaceHyperReptillian = 11;
inline constexpr int kRaceTitan = 12;
inline constexpr int kRaceVornGolem = 13;

// ClassCode values by name.
inline constexpr int kClassAssassin = 1;
inline constexpr int kClassBarbarian = 2;
inline constexpr int kClassCleric = 3;
inline constexpr int kClassGladiator = 4;
inline constexpr int kClassKnight = 5;
inline constexpr int kClassMage = 6;
inline constexpr int kClassMerchant = 7;
inline constexpr int kClassRanger = 8;
inline constexpr int kClassThief = 9;
inline constexpr int kClassWarrior = 10;
inline constexpr int kClassPowerMage = 11;
inline constexpr int kClassStorywriter = 12;
inline constexpr int kClassProgrammer = 13;
inline constexpr int kClassBodyguard = 14;

// RaceCode: the name on the character sheet, the portrait of each sex (a
// picture name, empty for none) and whether the race alone gives a special
// power.
struct RaceCodeRow {
  int code;
  const char* name;
  const char* malePortrait;
  const char* femalePortrait;
  bool specialPower;
};

// ClassCode: the name on the sheet and battle panel, whether the class gives a
// special power, whether it casts spells, and the portrait of the three
// pre-made classes (empty for the others).
struct ClassCodeRow {
  int code;
  const char* name;
  bool specialPower;
  bool castsSpells;
  const char* portrait;
};

// SexCode: 0 male, 1 female.
struct SexCodeRow {
  int code;
  const char* name;
};

// SoundEffect: the sound number and its file in the game folder. Number 6 has
// two files: fileBareHands when CurWeapon is 0, file otherwise.
struct SoundEffectRow {
  int number;
  const char* file;
  const char* fileBareHands;
};

extern const RaceCodeRow RaceCodeTable[13];
extern const ClassCodeRow ClassCodeTable[14];
extern const SexCodeRow SexCodeTable[2];
extern const SoundEffectRow SoundEffectTable[13];

// Row lookups by exact code; nullptr when the code is not in the table.
const RaceCodeRow* FindRace(double code);
const ClassCodeRow* FindClass(double code);
const SexCodeRow* FindSex(double code);
const SoundEffectRow* FindSoundEffect(double number);

// Names; empty for an unknown code.
QString RaceName(double race);
QString ClassName(double cls);
QString SexName(double sex);

// The portrait standing for a member of that race and sex (sex 0 male, 1
// female); empty when the race, the sex or the portrait is missing.
QString RacePortrait(double race, double sex);
// The class portrait of a pre-made class; empty for every other class.
QString ClassPortrait(double cls);

bool RaceHasPower(double race);
bool ClassHasPower(double cls);
// A member has a special power when its race or its class gives one.
bool HasSpecialPower(double race, double cls);
bool ClassCastsSpells(double cls);

// A cap on a statistic by RaceCode. The caps are tests for equality: a
// member exactly at the cap gains nothing, one above it still gains.
struct StatCapRow {
  int race;
  double cap;
};

// The strength cap of every race but the Vorn Golem, which has none.
extern const StatCapRow StrengthCapTable[12];
// The cap of race in a cap table; nothing for a race without a row.
std::optional<double> StatCap(const StatCapRow* table, int rows, double race);
std::optional<double> StrengthCap(double race);

// The file name (no folder) of sound n, with CurWeapon deciding number 6;
// empty when n is not a sound.
QString SoundEffectFile(double n, double curWeapon);

}  // namespace qm
