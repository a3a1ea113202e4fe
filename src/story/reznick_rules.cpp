/*
 * Runs Reznick's bargain as a small table of yes/no questions walked by index, finds his tale
 * pages by StoryEvent, and takes his pay from the party by how much gold it holds. AskToBargain
 * follows each answer to the next row until a negative outcome code ends the walk. ReznickPayment
 * changes GameState and returns a PaymentTaken record, which PaymentMessage turns into the note
 * found on waking. The one-item note reads CurName, which the payment sets, so the payment must
 * run before the message is built.
 */
#include "story/reznick_rules.h"

#include <cmath>

#include "state/item_codes.h"
#include "state/services.h"
#include "story/story_texts.h"
#include "ui/services.h"

namespace qm {

namespace {

// ---- The bargain's questions: each answer either settles the bargain or
// moves on to the question at that index.
constexpr int kStruck = -1;
// Both outcome codes are negative, so the loop in AskToBargain, which runs while the index is at
// least 0, stops on either one.
constexpr int kRefused = -2;

struct BargainQuestion {
  bool whisper;       // the text and title follow the name of the member who speaks
  const char* text;   // whole, or what follows the name
  const char* title;  // whole, or what follows the name
  // The next row of kBargain, or kStruck or kRefused; a value of 0 or more must name a row that
  // exists.
  int onYes;
  int onNo;
};

// Every route through these rows: yes at row 0 strikes at once, no then no strikes, no, yes, no
// strikes, and only no, yes, yes refuses. Each row leads only forward, so no more than three
// questions are asked.
constexpr BargainQuestion kBargain[] = {
    {false,
     "These are very dangerous questions.  I never give out information for free, but this "
     "piece of information will cost quite a bit of gold.  Are you willing to bargain?",
     "", kStruck, 1},
    {true,
     " whispers to nobody in particular, \"Maybe bargaining is a good idea.\"  Are you sure you "
     "don't want to bargain?",
     " may be right", 2, kStruck},
    {false, "Are you sure you don't want to bargain?  You really need the information.",
     "Oh, why not?", kRefused, kStruck},
};

// A whispered row draws a fresh member name first and puts it before both the text and the title;
// a plain row passes its text and title as they are.
bool Ask(GameState& g, const BargainQuestion& q) {
  if (!q.whisper) return ui::Ask(q.text, QString(q.title));
  PickRandomMemberName(g);
  return ui::Ask(g.RandomMemberName + q.text, g.RandomMemberName + q.title);
}

}  // namespace

BargainOutcome AskToBargain(GameState& g) {
  int at = 0;
  while (at >= 0) {
    const BargainQuestion& q = kBargain[at];
    at = Ask(g, q) ? q.onYes : q.onNo;
  }
  return at == kStruck ? BargainOutcome::Struck : BargainOutcome::Refused;
}

// ---- The tale.

const TalePage kTalePages[4] = {
    {1, nullptr, "", story_text::kReznickPage1},
    {2, nullptr, "", story_text::kReznickPage2},
    {3,
     "You thank Reznick for his hospitality, and quickly gulp the bubbling tankard of brew.  You "
     "comment to Reznick on how good the brew is.",
     "Thanks for the brew, Reznick", story_text::kReznickPage3},
    {4, "You feel a bit nauseous.", "",
     "     I advise that you should go and pay Samuel Warblade a little visit when you wake up.  "
     "Don't worry, you'll only be out for a few minutes.  It's nothing personal, I'm just "
     "collecting my pay.  Oh, dear, I seem to have spilled some brew on my new......"},
};

// The StoryEvent is compared exactly as a double, so 2 finds the kReznickPage2 entry, while 2.5 or
// 5 find nothing and give nullptr.
const TalePage* FindTalePage(double storyEvent) {
  for (const TalePage& page : kTalePages) {
    if (page.storyEvent == storyEvent) return &page;
  }
  return nullptr;
}

// ---- The payment.

namespace {

// Covers all kPartySlots slots, used or not: each gets bare hands and clothing, and its whole Item
// array is set to zero.
void TakeEverything(GameState& g) {
  for (int k = 1; k <= kPartySlots; ++k) {
    PartyMember& m = g.Member(k);
    m.Weapon = kHands;
    m.Armor = kClothing;
    m.Item.fill(0);
  }
}

// The first pack item, slot by slot, each slot over the six members.
bool TakeOneItem(GameState& g, PaymentTaken& taken) {
  for (int slot = 1; slot <= kPackSlots; ++slot) {
    for (int k = 1; k <= kPartySlots; ++k) {
      double& item = g.Member(k).Pack(slot);
      // Only a code above zero counts as an item. The code is written into the record before the
      // slot is cleared, so the caller still knows what was taken.
      if (item > 0) {
        taken = {PaymentCase::GoldAndOneItem, k, slot, item};
        item = 0;
        g.CurName = g.Member(k).Name;
        return true;
      }
    }
  }
  return false;
}

}  // namespace

// Examples: 0.5 gold takes every item and leaves the gold alone; 30 gold becomes 0 and at most one
// pack item goes; 75 gold becomes floor(37.5) = 37.
PaymentTaken ReznickPayment(GameState& g) {
  // This starts as HalfTheGold with member, slot and item at 0, and each branch below sets the
  // case.
  PaymentTaken taken;
  if (g.PartyGold < 1) {
    TakeEverything(g);
    taken.what = PaymentCase::Everything;
  } else if (g.PartyGold < 50) {
    g.PartyGold = 0;
    // On success TakeOneItem fills the whole record. On failure only the case changes, and member,
    // slot and item stay 0.
    if (!TakeOneItem(g, taken)) taken.what = PaymentCase::GoldOnly;
  } else {
    g.PartyGold = std::floor(g.PartyGold / 2);
    taken.what = PaymentCase::HalfTheGold;
  }
  return taken;
}

// GoldAndOneItem builds its text from g.CurName, so pass the state as ReznickPayment left it.
QString PaymentMessage(const PaymentTaken& taken, const GameState& g) {
  switch (taken.what) {
    case PaymentCase::Everything:
      return "You awaken later with a slight headache.  You check your belongings and find that "
             "all of your items are missing.  You find a note that reads, \"I took all of your "
             "items as payment for my information.\"  It is not signed, but has a small red arrow "
             "drawn at the bottom of the note.";
    case PaymentCase::GoldAndOneItem:
      return "You awaken later with a slight headache.  You check your belongings and find that "
             "one of " +
             g.CurName +
             "'s items and all your gold pieces are missing.  You find a note that reads, \"I "
             "took your gold and one of your items as payment for my information.\"  It is not "
             "signed, but has a small red arrow drawn at the bottom of the note.";
    case PaymentCase::GoldOnly:
      return story_text::kReznickTookTheGoldOnly;
    case PaymentCase::HalfTheGold:
      return "You awaken later with a slight headache, and find that exactly half of your gold "
             "pieces are missing.  You find a note that reads, \"I took half of your gold as "
             "payment for my information.\"  It is not signed, but has a small red arrow drawn at "
             "the bottom of the note.";
  }
  // Reached only by a PaymentCase value outside the four named cases.
  return QString();
}

}  // namespace qm
