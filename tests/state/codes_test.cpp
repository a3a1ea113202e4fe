/*
 * Checks the lookups that turn numeric codes into text and flags: race names, portraits and
 * powers; class names, powers, spell casting and portraits; sex names; and sound effect files. The
 * codes are doubles, so the cases include zero, negatives, large values, fractions and NaN. For
 * each of these the expected result is an empty string or false.
 */
#include "state/codes.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

struct RaceCase {
  double race;
  double sex;
  const char* name;
  const char* portrait;
  bool power;
};

TEST(RaceCode, NamesPortraitsAndPowers) {
  // The portrait depends on both race and sex, and a few races have none for one sex or for both.
  // A sex outside 0 and 1 still yields the race name (Human for 7) but an empty portrait.
  const RaceCase cases[] = {
      {1, 0, "Dwarf", "DwarfMale", false},
      {1, 1, "Dwarf", "DwarfFemale", false},
      {2, 0, "Elf", "ELFMALE", false},
      {4, 1, "Halfling", "HALFLINGFEMALE", true},
      {5, 0, "Sprite", "SPRITEMALE", true},
      {6, 0, "Tigris", "", false},
      {6, 1, "Tigris", "TIGRIS", false},
      {8, 1, "Minotaur", "MINOTAUR", true},
      {9, 0, "Reptillian", "REPTILLIAN", true},
      {10, 1, "Undead Human", "UNDEADFEMALE", false},
      {11, 0, "Hyper Reptillian", "HYPERREPTILLIAN", true},
      {12, 0, "Titan", "", false},
      {13, 1, "Vorn Golem", "", false},
      // Codes outside the table, and sexes outside 0 and 1.
      {0, 0, "", "", false},
      {14, 0, "", "", false},
      {200, 1, "", "", false},
      {-4, 0, "", "", false},
      {1.5, 0, "", "", false},
      {std::numeric_limits<double>::quiet_NaN(), 0, "", "", false},
      {7, 2, "Human", "", false},
      {7, -1, "Human", "", false},
      {7, 0.5, "Human", "", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "race " << c.race << " sex " << c.sex);
    EXPECT_EQ(qm::RaceName(c.race), QString(c.name));
    EXPECT_EQ(qm::RacePortrait(c.race, c.sex), QString(c.portrait));
    EXPECT_EQ(qm::RaceHasPower(c.race), c.power);
  }
}

struct ClassCase {
  double cls;
  const char* name;
  bool power;
  bool casts;
  const char* portrait;
};

TEST(ClassCode, NamesPowersCastersAndPortraits) {
  // Only classes 12 to 14 carry a portrait of their own; every other class, valid or not, yields
  // an empty string.
  const ClassCase cases[] = {
      {1, "Assassin", true, false, ""},
      {3, "Cleric", false, true, ""},
      {6, "Mage", false, true, ""},
      {7, "Merchant", false, false, ""},
      {8, "Ranger", true, true, ""},
      {10, "Warrior", false, false, ""},
      {11, "Power Mage", true, true, ""},
      {12, "Storywriter", true, true, "TOBINCARROW"},
      {13, "Programmer", true, true, "MiloBrask"},
      {14, "Bodyguard", false, false, "Magnus"},
      {0, "", false, false, ""},
      {15, "", false, false, ""},
      {-1, "", false, false, ""},
      {3.5, "", false, false, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "class " << c.cls);
    EXPECT_EQ(qm::ClassName(c.cls), QString(c.name));
    EXPECT_EQ(qm::ClassHasPower(c.cls), c.power);
    EXPECT_EQ(qm::ClassCastsSpells(c.cls), c.casts);
    EXPECT_EQ(qm::ClassPortrait(c.cls), QString(c.portrait));
  }
}

TEST(ClassCode, CastersAreExactlyTheSixSpellClasses) {
  std::vector<int> casters;
  // Scanning every integer from -2 to 20 proves that no class other than these six casts spells.
  for (int c = -2; c <= 20; ++c) {
    if (qm::ClassCastsSpells(c)) casters.push_back(c);
  }
  EXPECT_EQ(casters, (std::vector<int>{3, 6, 8, 11, 12, 13}));
}

TEST(SpecialPower, RaceOrClassGivesIt) {
  // The special power comes from the race or the class, whichever grants it; codes outside both
  // tables give none.
  EXPECT_TRUE(qm::HasSpecialPower(4, 10));   // Halfling Warrior: by race
  EXPECT_TRUE(qm::HasSpecialPower(7, 1));    // Human Assassin: by class
  EXPECT_FALSE(qm::HasSpecialPower(7, 10));  // Human Warrior
  EXPECT_FALSE(qm::HasSpecialPower(0, 0));
  EXPECT_FALSE(qm::HasSpecialPower(99, 99));
}

TEST(SexCode, Names) {
  EXPECT_EQ(qm::SexName(0), "Male");
  EXPECT_EQ(qm::SexName(1), "Female");
  EXPECT_EQ(qm::SexName(2), "");
  EXPECT_EQ(qm::SexName(-1), "");
}

TEST(SoundEffect, FileByNumber) {
  // For effect 6, the second argument chooses the file: 0 gives HIT2.WAV, while 7.1 and -1 give
  // HIT.WAV. Unknown or fractional effects give an empty name.
  EXPECT_EQ(qm::SoundEffectFile(3, 0), "Dragon.WAV");
  EXPECT_EQ(qm::SoundEffectFile(6, 0), "HIT2.WAV");
  EXPECT_EQ(qm::SoundEffectFile(6, 7.1), "HIT.WAV");
  EXPECT_EQ(qm::SoundEffectFile(6, -1), "HIT.WAV");
  EXPECT_EQ(qm::SoundEffectFile(12, 0), "");
  EXPECT_EQ(qm::SoundEffectFile(1.5, 0), "");
}

}  // namespace
