// Adding members to the party from the character file chooser: a character
// file, or one of the two pre-made characters. A new member always goes into
// slot PartySize + 1. Files join only while the party has fewer than five
// members; a pre-made character may take the sixth slot.
#pragma once

#include <QString>

#include "party/premade_characters.h"
#include "state/game_state.h"

namespace qm {

// Party sizes: files stop at five members, pre-made characters at six.
inline constexpr int kFileMemberLimit = 5;
inline constexpr int kPremadeMemberLimit = 6;

// Whether the chooser stays open for another pick, or the main menu has been
// shown again and the chooser is to close.
enum class ChooserNext { StayOpen, BackToMenu };

// The chooser's "OK" with the file the player selected (its full path):
// - no file selected: nothing happens, the chooser stays open;
// - five or more members: "Your party is full.", back to the menu, nothing
//   added;
// - a file that cannot be read as a character (missing, unreadable, fewer
//   than 18 bytes): a message, nobody added, the chooser stays open;
// - otherwise the character becomes member PartySize + 1. At five members
//   the menu's "Add Character to Party" is disabled; below five the player
//   is asked "Add another character?" and Yes keeps the chooser open.
//   Going back to the menu shows it and enables "View Characters" and
//   "Begin Adventuring".
ChooserNext AddCharacterFromFile(const QString& path);

// "Add Milo Brask" and "Add Tobin Carrow": the record becomes member
// PartySize + 1 through the working copy. At six members the menu's "Add
// Character to Party" is disabled; below six the player is asked "Add
// another character?" and Yes keeps the chooser open (the chooser then
// disables the button used).
ChooserNext AddPremadeCharacter(PremadeId id);

// Enables the main menu again and shows it (its activation refreshes its
// buttons).
void ShowMainMenuAgain();

}  // namespace qm
