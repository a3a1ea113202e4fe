#include "combat/monster_names.h"

namespace qm {

namespace {

struct PluralCorrection {
  const char* from;
  const char* to;
};

// The only plurals that are not the name with an "s".
constexpr PluralCorrection kPluralCorrections[] = {
    {"Thiefs", "Thieves"},
    {"Mercenarys", "Mercenaries"},
    {"Borck Witchs", "Borck Witches"},
};

}  // namespace

bool IsNamedFoe(const QString& groupName) {
  return groupName.startsWith(QLatin1Char('~'));
}

QString BareName(const QString& groupName) {
  return IsNamedFoe(groupName) ? groupName.mid(1) : groupName;
}

QString SpellCasterName(const QString& groupName) {
  return IsNamedFoe(groupName) ? BareName(groupName) : QStringLiteral("The ") + groupName;
}

QString PluralName(const QString& groupName) {
  // A group already named in the plural ("Red Knights") keeps its name.
  if (groupName.endsWith(QLatin1Char('s'))) return groupName;
  QString plural = groupName + QLatin1Char('s');
  for (const PluralCorrection& c : kPluralCorrections) {
    if (plural == QLatin1String(c.from)) return QString::fromLatin1(c.to);
  }
  return plural;
}

QString PanelName(const QString& groupName, double count) {
  if (IsNamedFoe(groupName)) return BareName(groupName);
  return count > 1 ? PluralName(groupName) : groupName;
}

}  // namespace qm
