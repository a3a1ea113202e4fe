#include "state/number_text.h"
#include "story/evil_ending.h"
#include "story/story_texts.h"
#include "ui/services.h"

namespace qm {

namespace {

struct EvilEndingRow {
  EvilEnding ending;
  const char* initiation;
  const char* conquest;
};

// Slynndar's own offer puts the party at the head of a Demon army;
// Doomsblade's pact gives it a Borck army.
constexpr EvilEndingRow kEvilEndings[] = {
    {EvilEnding::OfficePact, story_text::kOfficePactInitiation, story_text::kBorckConquest},
    {EvilEnding::JoinInAntechamber, story_text::kSlynndarInitiation, story_text::kDemonConquest},
    {EvilEnding::BegForgiveness, story_text::kSlynndarInitiation, story_text::kDemonConquest},
};

const EvilEndingRow& RowOf(EvilEnding ending) {
  for (const EvilEndingRow& row : kEvilEndings) {
    if (row.ending == ending) return row;
  }
  return kEvilEndings[0];
}

}  // namespace

QString EvilEndingTitle(const GameState& g) {
  return "Evil " + NumberText(g.PartySize) + ", Light Lancers 0";
}

void TellEvilEnding(const GameState& g, EvilEnding ending) {
  const EvilEndingRow& row = RowOf(ending);
  ui::Say(row.initiation, EvilEndingTitle(g));
  ui::Say(row.conquest, QString("Evil Rules Supreme"));
}

}  // namespace qm
