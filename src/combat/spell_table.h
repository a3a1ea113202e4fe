// The ten spells of each school, as the spell menu's buttons name them.
#pragma once

#include <QString>

namespace qm {

// SpellSchool values: the class whose spell list it is.
inline constexpr double kSchoolCleric = 3;
inline constexpr double kSchoolMage = 6;
inline constexpr double kSchoolRanger = 8;

inline constexpr int kSpellCount = 10;

struct SpellRow {
  const char* mage;
  const char* cleric;
  const char* ranger;
};
// Row N - 1 is spell N, which costs N spell points.
extern const SpellRow SpellTable[kSpellCount];

// The caption of spell n (1 to 10): class 3 the Cleric column, 8 the
// Ranger column, anything else the Mage column.
QString SpellCaption(double school, int n);

}  // namespace qm
