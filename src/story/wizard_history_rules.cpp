/*
 * Carries out the story rules behind the wizard's two study screens. It writes the arrival report
 * and rests the party, counts history pages in StoryEvent, chooses answer captions by party size,
 * and applies each answer's effect on the game state. StoryEvent is reset by the report and again
 * when the history ends, so the report has to run before the first page turn. The pledge path
 * gives the spell point gift first, then puts Magnus into the next slot when one is free.
 */
#include "story/wizard_history_rules.h"

#include <algorithm>

#include "party/premade_characters.h"
#include "state/member_copy.h"
#include "state/number_text.h"
#include "state/story_codes.h"
#include "story/story_texts.h"
#include "ui/services.h"
#include "world/inn_training_rules.h"

namespace qm {

namespace {

using namespace story_text;

// The kCr separator goes only between paragraphs, so none leads or trails, and an empty list gives
// an empty string. An empty first paragraph leaves text empty, so the second gets no separator
// before it.
QString Joined(std::initializer_list<const char*> paragraphs) {
  QString text;
  for (const char* p : paragraphs) {
    if (!text.isEmpty()) text += kCr;
    text += QString::fromUtf8(p);
  }
  return text;
}

}  // namespace

// Order matters, because the pledge screen binds handlers by index: entry 0 is retirement, 1 the
// insult, 2 the price and 3 the pledge. The insult has the same wording for a party and for one
// alone.
const std::array<PledgeAnswer, 4> kPledgeAnswers = {{
    {"Command1", "No, we have seen enough death and destruction.",
     "No, I have seen enough death and destruction."},
    {"Command2", "Your cause is the true evil!  Die Zalbor, you son of an Ettin.",
     "Your cause is the true evil!  Die Zalbor, you son of an Ettin."},
    {"Command3", "We will destroy Slynndar for 1,000,000 gold pieces.",
     "I will destroy Slynndar for 1,000,000 gold pieces."},
    {"Command4",
     "Yes, we pledge ourselves to the protection and preservation of Dramere, and to the "
     "destruction of any who seek to harm it.",
     "Yes, I pledge myself to the protection and presevation of Dramere, and to the destruction "
     "of any who seek to harm it."},
}};

QString StudyText(double partySize) {
  // The chair count is party size plus three, written out by NumberText; a party of 4 gives
  // NumberText(7).
  return QString(kStudyBefore) + NumberText(partySize + 3) + kStudyAfter;
}

void GiveZalborReport(GameState& g) {
  g.StoryEvent = kStoryNone;
  ui::Say(Joined({kReportArrival, kReportTold}), ui::kEmptyTitle);
  ui::Say(kRefreshed, ui::kNoTitle);
  // The full rest falls between the refreshed message and the study text.
  RestParty(g);
  ui::Say(StudyText(g.PartySize), ui::kEmptyTitle);
  ui::Say(kNotHonest, ui::kEmptyTitle);
}

QString HistoryPage(int page) {
  switch (page) {
    case 0:
      return kHistoryPage0;
    case 1:
      return kHistoryPage1;
    case 2:
      return Joined({kHistoryPage2a, kHistoryPage2b});
    case 3:
      return Joined({kHistoryPage3a, kHistoryPage3b, kHistoryPage3c});
    case 4:
      return kHistoryPage4;
    default:
      // Any page outside 0 to 4 gives an empty caption.
      return {};
  }
}

int AdvanceHistoryPage(GameState& g) {
  g.StoryEvent += 1;
  // Only 1 to kHistoryPages minus 1 count as pages to show. Any other value after the increment,
  // such as a counter already at or past 5, resets the counter and ends the history.
  if (g.StoryEvent >= 1 && g.StoryEvent < kHistoryPages) return static_cast<int>(g.StoryEvent);
  g.StoryEvent = kStoryNone;
  return kHistoryPages;
}

void TellSargonyExpress() {
  ui::Say(kCarryTheMessage, ui::kEmptyTitle);
  ui::Say(kSargonyExpress, QString("The Sargony Express"));
}

QString AnswerCaption(const PledgeAnswer& answer, double partySize) {
  // Anything below 2 counts as alone, so a size of 1 or 0 takes the singular caption.
  return partySize < 2 ? answer.alone : answer.party;
}

void Retire(GameState& g) {
  ui::Say(kRetireFarewell, ui::kEmptyTitle);
  ui::Say(kRetireFarm, ui::kEmptyTitle);
  g.PartySize = 0;
}

void InsultZalbor(GameState&) {
  ui::Say(kInsult, QString("Dumb"));
}

void AskForTheMillion(GameState& g) {
  if (ui::Ask(kExcuseMe, QString("Excuse me?"))) {
    ui::Say(kNotAGoodIdea, QString("Not a Good Idea"));
    // Yes costs all of the party's gold, while No only gets the joking reply and changes nothing.
    g.PartyGold = 0;
  } else {
    ui::Say(kJustKidding, ui::kEmptyTitle);
  }
}

void GiveHiddenGift(GameState& g) {
  // The golem has not joined yet: the gift reaches slots 1 to 5, and the
  // sixth too when a sixth player holds it.
  const int last = std::max(5, static_cast<int>(g.PartySize));
  // Only members who already have spell points change, and their maximum becomes exactly 12
  // whether it was higher or lower before. k also stops at kPartySlots.
  for (int k = 1; k <= last && k <= kPartySlots; ++k) {
    PartyMember& m = g.Member(k);
    if (m.MaxSpellPoints > 0) m.MaxSpellPoints = 12;
  }
}

bool PledgeAndTakeMagnus(GameState& g) {
  ui::Say(kWhatIsThisStuff, QString("What is this stuff?"));
  ui::Say(kVornOre, ui::kEmptyTitle);
  GiveHiddenGift(g);
  // A party of six has no slot left: the golem stays out of it, and the
  // party is told so before the wizard sends it off.
  if (g.PartySize >= kPartySlots) {
    ui::Say(kNoRoomForMagnus, ui::kEmptyTitle);
    return false;
  }
  g.PartySize += 1;
  // The new size is the golem's slot: a party of 3 grows to 4, and Magnus goes into slot 4.
  const int slot = static_cast<int>(g.PartySize);
  PutPremadeIntoSlot(g, PremadeId::Magnus, slot);
  GivePremadeExtras(Premade(PremadeId::Magnus), g.Member(slot));
  // The working copy holds the golem whole, his hit points and gear too.
  CopyMemberToCurrent(g, slot);
  return true;
}

}  // namespace qm
