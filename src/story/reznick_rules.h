// Reznick's bargain in Gullus's tavern: the three questions before the deal,
// the tale he tells once it is struck, and the price he takes while the
// party sleeps off his brew.
#pragma once

#include <QString>

#include "state/game_state.h"

namespace qm {

// ---- The bargain.

enum class BargainOutcome { Struck, Refused };

// Asks the bargain's questions until one answer settles it. The whisper
// names RandomMemberName as a fresh pick from the clock leaves it (a member
// drawn who is down keeps the earlier name). Changes nothing else.
BargainOutcome AskToBargain(GameState& g);

// ---- The tale.

// One page of the tale, by StoryEvent after the count grows.
struct TalePage {
  double storyEvent;
  const char* message;  // a box before the page, or nullptr
  const char* title;    // the box's title ("" an empty one)
  const char* page;
};
extern const TalePage kTalePages[4];

// The page for a StoryEvent, or nullptr (the last page and beyond).
const TalePage* FindTalePage(double storyEvent);

// ---- The payment.

enum class PaymentCase {
  Everything,      // no gold: every weapon, armour and pack item of all six slots
  GoldAndOneItem,  // under 50 gold: the gold and the first pack item found
  GoldOnly,        // under 50 gold and nothing in any pack: the gold alone
  HalfTheGold,     // 50 gold or more: half of it, rounded down
};

struct PaymentTaken {
  PaymentCase what = PaymentCase::HalfTheGold;
  int member = 0;   // GoldAndOneItem: the member whose item went (1 to 6)
  int slot = 0;     // and the pack slot (1 to 5)
  double item = 0;  // and its code
};

// Reznick takes his pay from PartyGold and the six member slots, used or
// not. The pack search goes slot by slot, each slot over members 1 to 6; the
// member robbed gives CurName. Equipped weapons and armour are kept unless
// the party has no gold at all.
PaymentTaken ReznickPayment(GameState& g);

// The note the party finds on waking, for what was taken.
QString PaymentMessage(const PaymentTaken& taken, const GameState& g);

}  // namespace qm
