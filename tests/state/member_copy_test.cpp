// The one pair of functions that carries a party slot into the working copy
// and back.
#include "state/member_copy.h"

#include <gtest/gtest.h>

#include "support/qt_print.h"

namespace {

using namespace qm;

// Every field is set to a nonzero or non-empty value, so a field the copy skips shows up as a
// mismatch.
PartyMember Sample() {
  PartyMember m;
  m.Race = 2;
  m.Sex = 1;
  m.Class = 6;
  m.Name = "Elna";
  m.Strength = 11;
  m.Dexterity = 17;
  m.Intelligence = 18;
  m.Charisma = 9;
  m.MaxHP = 15;
  m.HP = 7;
  m.Armor = 5.3;
  m.Weapon = 7.91;
  m.Item = {91, 0, 3.1, 0, 97};
  m.Trainings = 2;
  m.SpecialUses = 1;
  m.SpellPoints = 12;
  m.MaxSpellPoints = 20;
  m.Spare = 4;
  return m;
}

// The member goes from slot 3 into the working copy and back out to slot 5. Trainings and
// MaxSpellPoints come back as 0 because the copy does not carry them.
TEST(MemberCopy, AllFieldsGoThereAndBackUnchanged) {
  GameState g;
  g.Member(3) = Sample();
  CopyMemberToCurrent(g, 3);
  EXPECT_EQ(g.CurName, "Elna");
  EXPECT_EQ(g.CurWeapon, 7.91);
  EXPECT_EQ(g.CurArmor, 5.3);
  EXPECT_EQ(g.CurItem[4], 97);
  EXPECT_EQ(g.CurSpare, 4);
  EXPECT_EQ(g.CurrentMember, 0);  // left alone
  CopyCurrentToMember(g, 5);
  PartyMember expected = Sample();
  expected.Trainings = 0;  // the working copy has neither
  expected.MaxSpellPoints = 0;
  EXPECT_EQ(g.Member(5), expected);
}

// The Battle set moves HP and spell points only. Name, armour and pack stay as they were on both
// sides of the copy.
TEST(MemberCopy, TheBattleCopyLeavesNameArmourAndPackAlone) {
  GameState g;
  g.Member(1) = Sample();
  g.CurName = "other";
  g.CurArmor = 3;
  g.CurItem = {1, 1, 1, 1, 1};
  CopyMemberToCurrent(g, 1, MemberFields::Battle);
  EXPECT_EQ(g.CurName, "other");
  EXPECT_EQ(g.CurArmor, 3);
  EXPECT_EQ(g.CurItem[1], 1);
  EXPECT_EQ(g.CurHP, 7);
  EXPECT_EQ(g.CurSpellPoints, 12);
  g.CurHP = 2;
  CopyCurrentToMember(g, 1, MemberFields::Battle);
  EXPECT_EQ(g.Member(1).HP, 2);
  EXPECT_EQ(g.Member(1).Name, "Elna");
  EXPECT_EQ(g.Member(1).Armor, 5.3);
}

TEST(MemberCopy, ASlotOutsideTheParty) {
  GameState g;
  g.CurName = "x";
  // Copying from slot 7 blanks the working copy instead of keeping its old name.
  CopyMemberToCurrent(g, 7);
  EXPECT_EQ(g.CurName, "");
  CopyCurrentToMember(g, 0);  // goes nowhere
  // After writing to slot 0, every slot from 1 to kPartySlots must still equal a default member.
  for (int k = 1; k <= kPartySlots; ++k) EXPECT_EQ(g.Member(k), PartyMember{});
}

}  // namespace
