/*
 * Maps the office's StoryEvent codes to their fights and supplies two pieces of office text: a
 * clerk's answer picked at random and Reznick's thanks worded for the party. OfficeFightStart
 * scans the four fights in order and builds a start, against the given game state, for the first
 * fight whose row carries the code. CustomerServiceAnswer reseeds the generator before each roll,
 * and ReznickThanks refreshes the game's random member name before it builds its line.
 */
#include "story/office_rules.h"

#include "combat/battle_rules.h"
#include "state/services.h"
#include "ui/services.h"

namespace qm {

// The order matters only to OfficeFightStart's scan, which stops at the first fight whose code
// matches.
const FightId kOfficeFights[4] = {
    FightId::OfficeBorcks,
    FightId::OfficeCloakers,
    FightId::OfficeSedrick,
    FightId::OfficeEliteBorcks,
};

std::optional<BattleStart> OfficeFightStart(const GameState& g, double code) {
  for (FightId f : kOfficeFights) {
    // Codes are compared exactly as doubles, so a value such as 22.5 matches no fight and the
    // result is nullopt.
    if (FightRowOf(f).storyEvent == code) return FightStart(f, g);
  }
  return std::nullopt;
}

namespace {

const char* const kCustomerService[] = {
    "     Customer satisfaction is our number one priority.  If a War Blade Weapon breaks during "
    "battle, and the customer who bought it is severely injured or killed, he or she may return "
    "it for a full refund.",
    "     We have received few complaints about our customer service.  We have the best customer "
    "satisfaction rating of any weapon shop in most towns.",
    "     I'm sorry.  I wasn't listening.  What did you ask me about?",
    "     Mr. WarBlade, our manager, has specially trained employees who will deal with "
    "complaints about service.",
};

}  // namespace

QString CustomerServiceAnswer() {
  ui::Randomize(ui::SecondsSinceMidnight() / 2);
  // Roll(4) less one is the index into the four answers.
  return kCustomerService[ui::Roll(4) - 1];
}

QString ReznickThanks(GameState& g) {
  PickRandomMemberName(g);
  // An empty random name falls back to member 1.
  const QString speaker = g.RandomMemberName.isEmpty() ? g.Member(1).Name : g.RandomMemberName;
  // More than one member picks "us" and "We"; a party of one gets "me" and "I".
  const bool party = g.PartySize > 1;
  return "     You turn around to find Reznick dusting himself off.  " + speaker +
         " exclaims, \"You used " + (party ? "us" : "me") +
         "!\"  \"Yes, of course I did.  Now I owe you a favor.  What is it that you want?\"  The "
         "rage and anguish seem to have left him.  As he stands before you, cold grey eyes "
         "staring expectantly, you notice many cuts and wounds on him.  \"" +
         (party ? "We" : "I") +
         " want nothing of you now, but your favor may be required in the future.\"";
}

}  // namespace qm
