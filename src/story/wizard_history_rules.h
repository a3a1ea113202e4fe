// The wizard's history and the pledge: the report in the wizard's study, the
// five pages of the history counted in StoryEvent, and the four answers to
// his request, the pledge among them, by which the golem Magnus joins.
#pragma once

#include <QString>
#include <array>

#include "state/game_state.h"

namespace qm {

// The report when the party comes in: StoryEvent 0, the report, the bath and
// the meal, a full rest, the study and the wizard's confession.
void GiveZalborReport(GameState& g);
// The study's message: a chair for each member and three more.
QString StudyText(double partySize);

// The history: page 0 is shown first, pages 1 to 4 follow.
inline constexpr int kHistoryPages = 5;
QString HistoryPage(int page);
// Turns the page: StoryEvent grows by 1. Returns the page now to show, or
// kHistoryPages when the history is over (StoryEvent is then set back to 0).
int AdvanceHistoryPage(GameState& g);
// The hand-over after the last page: the party's offer and the wizard's
// answer.
void TellSargonyExpress();

// The four answers of the pledge screen: the caption for a party and for
// one adventurer alone.
struct PledgeAnswer {
  const char* button;
  const char* party;
  const char* alone;
};
extern const std::array<PledgeAnswer, 4> kPledgeAnswers;
QString AnswerCaption(const PledgeAnswer& answer, double partySize);

// The retirement's two messages, then the party is gone.
void Retire(GameState& g);
// The insult's message; the defeat follows.
void InsultZalbor(GameState& g);
// The million gold: the question, and on Yes the party's gold goes to the
// poor.
void AskForTheMillion(GameState& g);

// The pledge up to the golem's joining: the two messages of the ore, spell
// casters get the wizard's gift, then Magnus takes the next slot. A party
// that already has six members has no slot for him: it is told so and he
// stays out. Returns whether he joined.
bool PledgeAndTakeMagnus(GameState& g);
// The wizard's hidden gift: members 1 to 5 with spell points may hold 12.
void GiveHiddenGift(GameState& g);

}  // namespace qm
