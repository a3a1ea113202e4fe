// The names of the monster group as the battle tells them. A name that
// begins with "~" is a single named foe: it is shown and told without its
// "~", never with "The " and never in the plural.
#pragma once

#include <QString>

namespace qm {

// Whether the group is a single named foe ("~Kaizar").
bool IsNamedFoe(const QString& groupName);
// The name without a leading "~" ("Kaizar"; "Goblin" stays "Goblin").
QString BareName(const QString& groupName);
// The subject of the monsters' spells: "The Goblin", or "Kaizar" for a
// named foe.
QString SpellCasterName(const QString& groupName);
// The plural of a group name: the name and "s", with three corrections.
QString PluralName(const QString& groupName);
// The name shown on the battle panel for that many monsters: the singular
// for one, the plural for more, the bare name for a named foe.
QString PanelName(const QString& groupName, double count);

}  // namespace qm
