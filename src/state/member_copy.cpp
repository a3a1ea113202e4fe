#include "state/member_copy.h"

namespace qm {

namespace {

// Applies one function to each pair of fields, slot side first; the same list
// serves both directions so they can never drift apart.
template <typename Slot, typename Copy, typename F>
void ForEachField(Slot& m, Copy& c, MemberFields fields, F&& f) {
  f(m.Race, c.CurRace);
  f(m.Sex, c.CurSex);
  f(m.Class, c.CurClass);
  f(m.Strength, c.CurStrength);
  f(m.Dexterity, c.CurDexterity);
  f(m.Intelligence, c.CurIntelligence);
  f(m.Charisma, c.CurCharisma);
  f(m.MaxHP, c.CurMaxHP);
  f(m.HP, c.CurHP);
  f(m.Weapon, c.CurWeapon);
  f(m.SpecialUses, c.CurSpecialUses);
  f(m.SpellPoints, c.CurSpellPoints);
  f(m.Spare, c.CurSpare);
  if (fields == MemberFields::Battle) return;
  f(m.Name, c.CurName);
  f(m.Armor, c.CurArmor);
  for (int j = 0; j < kPackSlots; ++j) f(m.Item[j], c.CurItem[j]);
}

}  // namespace

void CopyMemberToCurrent(GameState& g, int slot, MemberFields fields) {
  const PartyMember m = g.Member(slot);
  ForEachField(m, g, fields, [](const auto& from, auto& to) { to = from; });
}

void CopyCurrentToMember(GameState& g, int slot, MemberFields fields) {
  PartyMember& m = g.Member(slot);
  ForEachField(m, g, fields, [](auto& to, const auto& from) { to = from; });
}

}  // namespace qm
