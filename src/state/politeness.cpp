/*
 * Applies the Pintaria politeness rules to the shared GameState. Leaving a service screen without
 * thanking its keeper adds one to RudenessCount and shows the prison messages, and more than
 * kRudenessTolerated offences make leaving the town end the game. The screen-specific work comes
 * in as callbacks, and LeaveService and Execute run them in a fixed order between their own
 * messages.
 */
#include "state/politeness.h"

#include "state/screen_names.h"
#include "state/steps.h"
#include "ui/services.h"

namespace qm {

// One row per ServiceKind, holding the words spliced into the penalty text; Merchant and
// Enchantress share the same place words.
const ServiceWords kServiceWordsTable[5] = {
    {ServiceKind::Inn, "the Inn Master", "in the inn"},
    {ServiceKind::TrainingHall, "the trainer", "in the training hall"},
    {ServiceKind::TownHall, "the clerk", "in the town hall"},
    {ServiceKind::Merchant, "the merchant", "in that store"},
    {ServiceKind::Enchantress, "the Enchantress", "in that store"},
};

const QString kPrisonReleaseText =
    "     After a long night in the Sprite Penitentiary, you are released.  \"Have a nice day!\" "
    "shouts the Sprite guard.  You decide that it may be prudent to try to be polite while in "
    "this town.";

// The guards open their quotations with a grave accent.
const QString kExecutionText =
    "     When you attempt to leave the town, you are stopped by several Sprite guards.  "
    "\"Excuse me, but you have been extremely impolite during your stay in Pintaria.  You have "
    "been identified as having committed several acts of rudeness.  I'm very sorry to inform "
    "you, but repeated violations of the `Politeness Act #81,' forgetting to say `Thank You,' "
    "is punishable by DEATH.  I'll have to request that you follow me to the courthouse.\"";
const QString kExecutionTitle = "Repeated Violations = Death";
const QString kExecutedText =
    "     You are lead to the Pintaria Superior Court and convicted of your crimes.  You are "
    "eventually put to death by a magical firing squad.  We here at GLIMMERSKORN SOFTWARE would "
    "love to show you a picture of this, but are unable to because that would be in violation "
    "of `Politeness Act #109.'  Sorry.  Have A Nice Day!";
const QString kExecutedTitle = "Thank you for playing!";

const ServiceWords& WordsOf(ServiceKind kind) {
  for (const ServiceWords& w : kServiceWordsTable) {
    if (w.kind == kind) return w;
  }
  // A kind missing from the table falls back to the first row, the Inn's words.
  return kServiceWordsTable[0];
}

QString PenaltyText(const QString& whom, const QString& where) {
  return "     Because you did not thank " + whom +
         ", the Pintaria Politeness Police (PPP) were called in.  \"Excuse me, but you forgot "
         "to be polite " +
         where + ".  I'm sorry, but you are going to have to spend the night in prison.\"";
}

void PolitenessPenalty(GameState& g, const QString& whom, const QString& where) {
  // The count rises before any message, so the next ExecutionDue check already includes this
  // offence.
  g.RudenessCount += 1;
  ui::MsgBox(PenaltyText(whom, where), ui::Buttons::Ok, ui::Icon::None, QString(kPenaltyTitle));
  ui::MsgBox(kPrisonReleaseText, ui::Buttons::Ok, ui::Icon::None, QString(""));
}

void PolitenessPenalty(GameState& g, ServiceKind kind) {
  const ServiceWords& w = WordsOf(kind);
  PolitenessPenalty(g, w.whom, w.where);
}

bool PenaltyDue(const GameState& g, bool thanked) {
  // Outside Pintaria no exit is ever penalised, whether or not the party thanked the keeper.
  return g.TownNumber == kTownPintaria && !thanked;
}

QString TownScreenOf(const GameState& g) {
  return g.TownNumber == kTownSaletes ? screen::kSaletes : screen::kGenericTown;
}

void LeaveService(GameState& g, ServiceKind kind, bool thanked, const ServiceExitSteps& steps) {
  if (!steps.goodbye.isEmpty()) {
    ui::MsgBox(steps.goodbye, ui::Buttons::Ok, ui::Icon::None, QString(""));
  }
  RunStep(steps.cleanUp);
  RunStep(steps.hide);
  // The penalty runs after the service screen is hidden and before the town is shown, so its two
  // messages appear between the two screens.
  if (PenaltyDue(g, thanked)) PolitenessPenalty(g, kind);
  RunStep(steps.showTown);
  RunStep(steps.unload);
}

bool ExecutionDue(const GameState& g) {
  // The test is strictly greater: with kRudenessTolerated at 2, counts 0 to 2 pass, and after the
  // third offence (count 3) the next exit is fatal.
  return g.TownNumber == kTownPintaria && g.RudenessCount > kRudenessTolerated;
}

void Execute(GameState& g, const std::function<void()>& hideTown,
             const std::function<void()>& showDefeat) {
  ui::MsgBox(kExecutionText, ui::Buttons::Ok, ui::Icon::None, kExecutionTitle);
  RunStep(hideTown);
  ui::MsgBox(kExecutedText, ui::Buttons::Ok, ui::Icon::None, kExecutedTitle);
  // GameOver is set before showDefeat runs, so it already reads 1 during that step.
  g.GameOver = 1;
  RunStep(showDefeat);
}

}  // namespace qm
