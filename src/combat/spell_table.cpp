/*
 * Gives each school's spell names for the menu buttons and picks one by school value and spell
 * number.
 */
#include "combat/spell_table.h"

namespace qm {

// Must keep the row order of the effects table, so each caption names the effect its button casts.
const SpellRow SpellTable[kSpellCount] = {
    {"Magic Missile", "Minor Healing", "Herbalist"},
    {"Glitter", "Chant", "Summon Insect"},
    {"Lightning Bolt", "Spark", "Magic Missile"},
    {"Frost Touch", "Healing", "Plant Power"},
    {"Nausea", "Divine Axe", "Glitter"},
    {"Death Wish", "Curse", "Storm"},
    {"Block Magic", "Block Magic", "Block Magic"},
    {"Insanity", "Minor Charm", "Lightning Bolt"},
    {"Scare", "Hold", "Tree"},
    {"Disintegrate", "Word of Death", "Dragon Call"},
};

QString SpellCaption(double school, int n) {
  // An out-of-range n gives an empty caption.
  if (n < 1 || n > kSpellCount) return QString();
  const SpellRow& row = SpellTable[n - 1];
  if (school == kSchoolCleric) return QString::fromUtf8(row.cleric);
  if (school == kSchoolRanger) return QString::fromUtf8(row.ranger);
  return QString::fromUtf8(row.mage);
}

}  // namespace qm
