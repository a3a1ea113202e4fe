/*
 * Fetches the three fixed characters' records and copies them into a character record, the working
 * copy or a party slot, and searches and counts the party's members. Joining a slot goes through
 * the working copy by way of the member-copy helpers, which leaves that copy holding slot k.
 */
#include "party/premade_characters.h"

#include "state/codes.h"
#include "state/member_copy.h"

namespace qm {

const PremadeCharacter& Premade(PremadeId id) {
  for (const PremadeCharacter& premade : kPremadeCharacters) {
    if (premade.id == id) return premade;
  }
  // An id not in the table falls back to the first record, Tobin Carrow, so a reference is always
  // returned.
  return kPremadeCharacters.front();
}

CharacterRecord PremadeRecord(const PremadeCharacter& p) {
  return {p.Sex,          QString::fromLatin1(p.Name),
          p.Race,         p.Class,
          p.Strength,     p.Dexterity,
          p.Intelligence, p.Charisma,
          p.MaxHP};
}

void PutPremadeIntoWorkingCopy(const PremadeCharacter& p, GameState& g) {
  g.CurName = QString::fromLatin1(p.Name);
  g.CurSex = p.Sex;
  g.CurRace = p.Race;
  g.CurClass = p.Class;
  g.CurStrength = p.Strength;
  g.CurDexterity = p.Dexterity;
  g.CurIntelligence = p.Intelligence;
  g.CurCharisma = p.Charisma;
  g.CurMaxHP = p.MaxHP;
  g.ViewMaxHP = p.MaxHP;
}

void PutPremadeIntoSlot(GameState& g, PremadeId id, int k) {
  // Without this step, the fields the record leaves alone would come back from whatever the
  // working copy held before.
  CopyMemberToCurrent(g, k);
  PutPremadeIntoWorkingCopy(Premade(id), g);
  CopyCurrentToMember(g, k);
}

void GivePremadeExtras(const PremadeCharacter& p, PartyMember& slot) {
  if (p.HP != 0) slot.HP = p.HP;
  if (p.Weapon != 0) slot.Weapon = p.Weapon;
  if (p.Armor != 0) slot.Armor = p.Armor;
}

bool PartyHasName(const GameState& g, const QString& name) {
  for (int k = 1; k <= kPartySlots; ++k) {
    if (g.Member(k).Name == name) return true;
  }
  return false;
}

bool IsTheGolem(const PartyMember& member) {
  return member.Class == kClassBodyguard;
}

int PlayersInParty(const GameState& g) {
  int players = 0;
  // Bounded by both PartySize and the slot count, so a PartySize above six still stays within the
  // slots.
  for (int k = 1; k <= g.PartySize && k <= kPartySlots; ++k) {
    if (!IsTheGolem(g.Member(k))) ++players;
  }
  return players;
}

}  // namespace qm
