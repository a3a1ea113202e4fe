// The rules of the inn and the training hall: renting a room, resting the
// party, the keepers' portraits and slogans, and physical training. Plain
// functions over GameState; the screens in inn.h and training_hall.h call
// them.
#pragma once

#include <QString>

#include "state/codes.h"
#include "state/game_state.h"

namespace qm {

// ------------------------------------------------------------------ keepers

// The keeper's portrait by TownRaceCode 1 to 8 (empty for other values).
QString KeeperPortrait(double townRace);
// The innkeeper's: as KeeperPortrait, and Median's own keeper (9) Gullus.
QString InnkeeperPortrait(double townRace);
// The inn's slogan by TownNumber (empty outside 1 to 15).
QString InnSlogan(double townNumber);

// --------------------------------------------------------------------- inn

inline constexpr double kRoomPricePerMember = 2;

// Rents a room: pays 2 gold per member, or whatever gold the party has with
// the keeper's word; with no gold at all the keeper refuses. Gives whether
// the room opens.
bool RentRoom(GameState& g);

// A night's rest for all six slots, in use or not: hit points and spell
// points to their maximum, and the special power ready for every member
// whose race or class has one. Every other SpecialUses stays as it was.
void RestParty(GameState& g);

// ---------------------------------------------------------------- training

enum class TrainingKind { Strength, Dexterity, Stamina };

struct TrainingOffer {
  TrainingKind kind;
  double price;
  const char* shortOfGold;  // the refusal when the party cannot pay
  double GameState::*pending;
};

extern const TrainingOffer kTrainingOffers[3];
const TrainingOffer& OfferOf(TrainingKind kind);

// The training hall's dexterity caps, by RaceCode (the Vorn Golem has none).
extern const StatCapRow TrainingDexterityCapTable[12];

inline constexpr double kMaxTrainings = 5;
inline constexpr double kStaminaLimit = 243;  // no stamina training from here on

// The training button: the price check and the question. Yes makes this
// kind the one pending (the others are cleared) and gives true: the picker
// opens. Nothing is paid yet.
bool OfferTraining(GameState& g, TrainingKind kind);

// The picker's member button: copies member k into the working fields.
void CopyTrainee(GameState& g, int k);

// Trains the copied member in the pending kind, or refuses; then clears the
// pending kinds. A refusal costs nothing.
void ApplyTraining(GameState& g);

// "Cancel Sale": nothing pending any more.
void ClearPendingTraining(GameState& g);

}  // namespace qm
