/*
 * Turns the party's answer to the voice in the cave into a judgement. A table maps each
 * ZalborAnswer to a handler that says the voice's reply and sets WizardQuest or GameOver, and the
 * caller acts on the Judgement it gets back. Reject and Destroy are the two shared endings the
 * handlers return through. ReturnToTheDoor puts the party back at the wizard's door.
 */
#include "story/wizard_rules.h"

#include "state/story_codes.h"
#include "story/cave_rules.h"
#include "story/story_texts.h"
#include "ui/services.h"

namespace qm {

namespace {

namespace text = story_text;
using ui::kEmptyTitle;

Judgement Reject(GameState& g) {
  g.WizardQuest = kWizardQuestRejected;
  return Judgement::Return;
}

Judgement Destroy(GameState& g) {
  g.GameOver = 1;
  return Judgement::Defeat;
}

Judgement Glory(GameState& g) {
  ui::Say(text::kGloryAnswerText, kEmptyTitle);
  return Reject(g);
}

Judgement Pillage(GameState& g) {
  ui::Say(text::kPillageAnswerText, kEmptyTitle);
  ui::Say(text::kFireballText, QStringLiteral("Uh Oh!"));
  return Destroy(g);
}

Judgement Fate(GameState&) {
  ui::Say(text::kFateAnswerText, kEmptyTitle);
  return Judgement::Stay;
}

Judgement Psycho(GameState& g) {
  ui::Say(text::kPsychoAnswerText, kEmptyTitle);
  return Destroy(g);
}

Judgement TheTest(GameState& g) {
  const QString test = QString(text::kTheTestFirst) + text::kCr + text::kTheTestSecond + text::kCr +
                       text::kTheTestThird;
  // Only a Yes to the test accepts the quest. A No says the wimps message and ends as a rejection,
  // just like the glory answer.
  if (ui::Ask(test, QStringLiteral("The Test"))) {
    g.WizardQuest = kWizardQuestAccepted;
    return Judgement::Return;
  }
  ui::Say(text::kWimpsText, QStringLiteral("Wimps"));
  return Reject(g);
}

struct AnswerRow {
  ZalborAnswer answer;
  Judgement (*judge)(GameState&);
};

const AnswerRow kAnswers[] = {
    {ZalborAnswer::GloryandGold, Glory},
    {ZalborAnswer::AidandProtect, TheTest},
    {ZalborAnswer::PillageandPlunder, Pillage},
    {ZalborAnswer::Fate, Fate},
    {ZalborAnswer::Psycho, Psycho},
};

}  // namespace

// A linear search of kAnswers. An answer with no row changes nothing and leaves the question open.
Judgement JudgeZalborAnswer(GameState& g, ZalborAnswer answer) {
  for (const AnswerRow& row : kAnswers) {
    if (row.answer == answer) return row.judge(g);
  }
  return Judgement::Stay;
}

void ReturnToTheDoor(GameState& g) {
  cave::PlaceInCave(g, cave::kOutsideWizardDoor);
  // The rain flag is cleared after the party has been placed at the door.
  g.CaveRaining = 0;
}

}  // namespace qm
