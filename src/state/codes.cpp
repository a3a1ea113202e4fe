/*
 * Holds the race, class, sex and sound tables and the strength cap table, with lookups that search
 * them by exact code. Every name, portrait, power and spell query first finds a row through
 * FindByCode and falls back to an empty result or false when there is none, so an unknown code
 * never fails.
 */
#include "state/codes.h"

#include <iterator>

namespace qm {

// The Tigris has only a female portrait, and Titan and Vorn Golem have none, so those lookups give
// an empty portrait.
const RaceCodeRow RaceCodeTable[13] = {
    {1, "Dwarf", "DwarfMale", "DwarfFemale", false},
    {2, "Elf", "ELFMALE", "ELFFEMALE", false},
    {3, "Gnome", "GNOMEMALE", "GNOMEFEMALE", false},
    {4, "Halfling", "HALFLINGMALE", "HALFLINGFEMALE", true},
    {5, "Sprite", "SPRITEMALE", "SPRITEFEMALE", true},
    {6, "Tigris", "", "TIGRIS", false},
    {7, "Human", "HUMANMALE", "HUMANFEMALE", false},
    {8, "Minotaur", "MINOTAUR", "MINOTAUR", true},
    {9, "Reptillian", "REPTILLIAN", "REPTILLIAN", true},
    {10, "Undead Human", "UNDEADMALE", "UNDEADFEMALE", false},
    {11, "Hyper Reptillian", "HYPERREPTILLIAN", "HYPERREPTILLIAN", true},
    {12, "Titan", "", "", false},
    {13, "Vorn Golem", "", "", false},
};

// StrengthCap relies on this array having 12 rows, the count it passes.
const StatCapRow StrengthCapTable[12] = {
    {1, 20}, {2, 18}, {3, 18}, {4, 17},  {5, 9},   {6, 18},
    {7, 18}, {8, 22}, {9, 19}, {10, 20}, {11, 22}, {12, 22},
};

std::optional<double> StatCap(const StatCapRow* table, int rows, double race) {
  for (int i = 0; i < rows; ++i) {
    // The first row whose race equals the code exactly wins, so a fractional race finds none.
    if (table[i].race == race) return table[i].cap;
  }
  return std::nullopt;
}

std::optional<double> StrengthCap(double race) {
  return StatCap(StrengthCapTable, 12, race);
}

// Codes 12 to 14 follow the eleven classes a generated character may take, and their portraits are
// the pre-made characters' picture names.
const ClassCodeRow ClassCodeTable[14] = {
    {1, "Assassin", true, false, ""},
    {2, "Barbarian", true, false, ""},
    {3, "Cleric", false, true, ""},
    {4, "Gladiator", true, false, ""},
    {5, "Knight", true, false, ""},
    {6, "Mage", false, true, ""},
    {7, "Merchant", false, false, ""},
    {8, "Ranger", true, true, ""},
    {9, "Thief", true, false, ""},
    {10, "Warrior", false, false, ""},
    {11, "Power Mage", true, true, ""},
    {12, "Storywriter", true, true, "TOBINCARROW"},
    {13, "Programmer", true, true, "MiloBrask"},
    {14, "Bodyguard", false, false, "Magnus"},
};

const SexCodeRow SexCodeTable[2] = {
    {0, "Male"},
    {1, "Female"},
};

// Numbers run 1 to 11, then 97 and 98, and anything in between finds no row; only number 6 has a
// bare-hands file.
const SoundEffectRow SoundEffectTable[13] = {
    {1, "CAST.WAV", nullptr},     {2, "CHANT.WAV", nullptr},    {3, "Dragon.WAV", nullptr},
    {4, "DEATH.WAV", nullptr},    {5, "HEAL.WAV", nullptr},     {6, "HIT.WAV", "HIT2.WAV"},
    {7, "MISS.WAV", nullptr},     {8, "RAISE.WAV", nullptr},    {9, "KINTUKKI.WAV", nullptr},
    {10, "FGOTHIT.WAV", nullptr}, {11, "MGOTHIT.WAV", nullptr}, {97, "WATER.WAV", nullptr},
    {98, "JIG.WAV", nullptr},
};

namespace {

// Exact match of a stored double against a row's whole-number code.
template <typename Row, size_t N>
const Row* FindByCode(const Row (&table)[N], double code, int Row::*key) {
  for (const Row& row : table) {
    // The int code is widened to double, so 7.0 matches row 7 and 7.5 matches nothing; the pointer
    // to member picks which field holds the code.
    if (static_cast<double>(row.*key) == code) return &row;
  }
  return nullptr;
}

QString Text(const char* s) {
  // A null pointer, as the sound rows use for no bare-hands file, becomes an empty QString.
  return s ? QString::fromLatin1(s) : QString();
}

}  // namespace

const RaceCodeRow* FindRace(double code) {
  return FindByCode(RaceCodeTable, code, &RaceCodeRow::code);
}

const ClassCodeRow* FindClass(double code) {
  return FindByCode(ClassCodeTable, code, &ClassCodeRow::code);
}

const SexCodeRow* FindSex(double code) {
  return FindByCode(SexCodeTable, code, &SexCodeRow::code);
}

const SoundEffectRow* FindSoundEffect(double number) {
  return FindByCode(SoundEffectTable, number, &SoundEffectRow::number);
}

QString RaceName(double race) {
  const RaceCodeRow* row = FindRace(race);
  return row ? Text(row->name) : QString();
}

QString ClassName(double cls) {
  const ClassCodeRow* row = FindClass(cls);
  return row ? Text(row->name) : QString();
}

QString SexName(double sex) {
  const SexCodeRow* row = FindSex(sex);
  return row ? Text(row->name) : QString();
}

QString RacePortrait(double race, double sex) {
  const RaceCodeRow* row = FindRace(race);
  const SexCodeRow* sexRow = FindSex(sex);
  // An unknown sex gives no portrait even when the race is known.
  if (!row || !sexRow) return QString();
  // Sex 0 takes the male portrait; the only other row, 1, takes the female one.
  return Text(sexRow->code == 0 ? row->malePortrait : row->femalePortrait);
}

QString ClassPortrait(double cls) {
  const ClassCodeRow* row = FindClass(cls);
  return row ? Text(row->portrait) : QString();
}

bool RaceHasPower(double race) {
  const RaceCodeRow* row = FindRace(race);
  return row && row->specialPower;
}

bool ClassHasPower(double cls) {
  const ClassCodeRow* row = FindClass(cls);
  return row && row->specialPower;
}

bool HasSpecialPower(double race, double cls) {
  // Example: a Halfling (race power) Warrior (no class power) has a special power.
  return RaceHasPower(race) || ClassHasPower(cls);
}

bool ClassCastsSpells(double cls) {
  const ClassCodeRow* row = FindClass(cls);
  return row && row->castsSpells;
}

QString SoundEffectFile(double n, double curWeapon) {
  const SoundEffectRow* row = FindSoundEffect(n);
  if (!row) return QString();
  // Example: sound 6 with CurWeapon 0 gives HIT2.WAV and with any other weapon HIT.WAV; every
  // other sound has no bare-hands file and always uses file.
  if (row->fileBareHands && curWeapon == 0) return Text(row->fileBareHands);
  return Text(row->file);
}

}  // namespace qm
