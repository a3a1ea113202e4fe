// Manners in Pintaria. The inn, the training hall, the town hall and three of
// the shops are service screens: each remembers whether the party thanked
// its keeper since the screen last became active, and its exit runs one
// sequence that sends an impolite party in Pintaria to prison for the night.
// Three offences make the next "Out of the Town" in Pintaria fatal.
//
// Rules only: the screen side hands in what hiding, showing and unloading
// mean for it, so the shops and the town's own service screens share them.
#pragma once

#include <QString>
#include <functional>

#include "state/game_state.h"
#include "state/town_numbers.h"

namespace qm {

// Offences after which leaving Pintaria is fatal: above this many.
inline constexpr double kRudenessTolerated = 2;

// The service screens that apply the rule, by the words of the penalty.
enum class ServiceKind { Inn, TrainingHall, TownHall, Merchant, Enchantress };

struct ServiceWords {
  ServiceKind kind;
  const char* whom;   // whom the party did not thank
  const char* where;  // where it forgot its manners
};

extern const ServiceWords kServiceWordsTable[5];
const ServiceWords& WordsOf(ServiceKind kind);

inline constexpr const char* kPenaltyTitle = "Uh, Oh.";
extern const QString kPrisonReleaseText;
extern const QString kExecutionText;
extern const QString kExecutionTitle;
extern const QString kExecutedText;
extern const QString kExecutedTitle;
inline constexpr const char* kGoodbyeText = "Goodbye!  Come again!";

// The officer's words for one keeper and place.
QString PenaltyText(const QString& whom, const QString& where);

// One offence: RudenessCount + 1, the officer's message ("Uh, Oh.") and the
// release from prison. Nothing else changes.
void PolitenessPenalty(GameState& g, const QString& whom, const QString& where);
void PolitenessPenalty(GameState& g, ServiceKind kind);

// Whether leaving a service screen now costs a night in prison.
bool PenaltyDue(const GameState& g, bool thanked);

// The town screen the party goes back to: "Saletes" in Saletes, else
// "GenericTown".
QString TownScreenOf(const GameState& g);

// What an exit does to the screens, step by step.
struct ServiceExitSteps {
  QString goodbye;                 // empty: the screen says no goodbye
  std::function<void()> cleanUp;   // the screen's own clean-up, may be empty
  std::function<void()> hide;      // hourglass pointer, then hide the screen
  std::function<void()> showTown;  // back to TownScreenOf(g)
  std::function<void()> unload;    // unload the service screen
};

// The exit of a service screen, in order: goodbye, clean-up, hide, the
// penalty in Pintaria when the keeper was not thanked, the town, unload.
void LeaveService(GameState& g, ServiceKind kind, bool thanked, const ServiceExitSteps& steps);

// Whether "Out of the Town" ends the game here.
bool ExecutionDue(const GameState& g);

// The execution: the guards' message, hideTown, the court's message, then
// GameOver := 1 and showDefeat (which shows the defeat screen and unloads
// the town screen).
void Execute(GameState& g, const std::function<void()>& hideTown,
             const std::function<void()>& showDefeat);

}  // namespace qm
