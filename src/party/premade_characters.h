// The three fixed characters of the game: Tobin Carrow and M Brask, who join
// through the character file chooser or the start points, and the golem
// Magnus, who joins through the wizard's pledge or the start points. All are
// male. Their portraits go by class wherever a member is shown.
#pragma once

#include <array>

#include "files/character_file.h"
#include "state/game_state.h"

namespace qm {

enum class PremadeId { TobinCarrow, MBrask, Magnus };

struct PremadeCharacter {
  PremadeId id;
  const char* Name;
  double Sex;
  double Race;
  double Class;
  double Strength;
  double Dexterity;
  double Intelligence;
  double Charisma;
  double MaxHP;
  // Further fields of the record; 0 where it has none.
  double HP;
  double Weapon;
  double Armor;
  const char* portrait;  // picture name
};

inline constexpr std::array<PremadeCharacter, 3> kPremadeCharacters = {{
    {PremadeId::TobinCarrow, "Tobin Carrow", 0, 12, 12, 16, 21, 22, 20, 50, 0, 0, 0, "TOBINCARROW"},
    {PremadeId::MBrask, "M Brask", 0, 12, 13, 22, 15, 22, 20, 50, 0, 0, 0, "MiloBrask"},
    // Vorn Mace and Scale Mail.
    {PremadeId::Magnus, "Magnus", 0, 13, 14, 21, 13, 3, 3, 48, 48, 7.7, 6.4, "Magnus"},
}};

const PremadeCharacter& Premade(PremadeId id);

// The record's sex, name, race, class, statistics and maximum hit points.
CharacterRecord PremadeRecord(const PremadeCharacter& premade);
// Puts the record into the working copy: CurName, CurSex, CurRace, CurClass,
// the four Cur statistics, and the maximum hit points into both CurMaxHP and
// ViewMaxHP.
void PutPremadeIntoWorkingCopy(const PremadeCharacter& premade, GameState& g);
// The pre-made character joins as slot k through the working copy: the slot
// comes into the working copy, the record goes over it, and the working copy
// goes back into the slot. So the slot takes the record's Name, Sex, Race,
// Class, statistics and MaxHP and keeps every other field, and the working
// copy holds the new member whole.
void PutPremadeIntoSlot(GameState& g, PremadeId id, int k);
// The record's further fields (HP, Weapon, Armor), where it has them.
void GivePremadeExtras(const PremadeCharacter& premade, PartyMember& slot);

// Whether any of the six slots holds a member of that name.
bool PartyHasName(const GameState& g, const QString& name);

// Whether the member is the golem Magnus: a Bodyguard, the class only he has.
bool IsTheGolem(const PartyMember& member);
// The members of the party (slots 1 to PartySize) who are not the golem.
int PlayersInParty(const GameState& g);

}  // namespace qm
