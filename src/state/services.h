// Services of the game state used all over the game: the start-up reset, the
// sound effects, handing an item to the party and naming a random member.
// Each comes in two forms: one on a given GameState (tests) and one on Game().
#pragma once

#include <QString>
#include <optional>

#include "state/game_state.h"

namespace qm {

// Number of saved numeric items that the start-up reset sets to 0.
inline constexpr int kResetItems = 146;

// Sets the 146 numeric items of the saved part to 0 (armour too, not to
// clothing) and touches nothing else: names, working fields, ChickenFlight,
// BorckCampOutcome and GamePath keep their values.
void ResetGameState(GameState& g);
void ResetGameState();

// Plays sound effect n (SoundEffect table) without waiting; number 6 is the
// bare-hands hit when CurWeapon is 0 at the moment of the call. A number not
// in the table does nothing. The file is looked up in GamePath first, then in
// the installed data folder.
void PlaySoundEffect(const GameState& g, int n);
void PlaySoundEffect(int n);

// Puts itemCode into the first empty pack slot of the first member who has
// one, walking the members 1 to PartySize. Leaves CurrentMember, CurName and
// CurItem1 to CurItem5 on the member reached and ItemInHand holding the code;
// callers build their message from CurName. With every pack full the item is
// lost and the copy holds the last member. With PartySize below 1 nothing
// changes at all. True when the item was placed: a caller that tells the
// player of the find says so only then.
bool GiveItemToParty(GameState& g, double itemCode);
bool GiveItemToParty(double itemCode);

// Reseeds the random generator from the clock divided by clockDivisor, draws
// a member 1 to PartySize and gives that member's Name if it stands (HP
// above 0); nothing for a member who is down.
std::optional<QString> DrawStandingMemberName(const GameState& g, float clockDivisor);

// Reseeds the random generator from the clock, draws a member 1 to PartySize
// and, if that member stands (HP above 0), puts the member's Name into
// RandomMemberName; a down member leaves it as it was.
void PickRandomMemberName(GameState& g);
void PickRandomMemberName();

}  // namespace qm
