/*
 * Works out what a won fight pays. GrantVictoryReward finds the StoryEvent in ScriptedRewardTable
 * and switches on its grant kind, changing gold, packs, stats or hit points in GameState and
 * returning the text for the reward screen. The random grant weighs the defeated group's count,
 * strength and defence, and may place an item with the first member who has a free pack slot. Stat
 * gains go member by member through the CurrentMember working copy, so CurrentMember and the Cur
 * fields end on the last member visited.
 */
#include "combat/reward_rules.h"

#include <cmath>

#include "state/codes.h"
#include "state/item_codes.h"
#include "state/number_text.h"
#include "state/services.h"
#include "state/story_codes.h"
#include "ui/services.h"

namespace qm {

const FoundItemRow FoundItemTable[6] = {
    {1, kShortSword}, {2, kLongSword}, {3, kLeather}, {4, kNunchucks}, {5, kCloak}, {6, kMace},
};

// Race-specific caps come first. The two race-0 rows hold for every race, so a Dwarf at 17 or at
// 22 dexterity gains nothing.
const DexterityCapRow DexterityCapTable[7] = {
    {kRaceDwarf, 17},  {kRaceMinotaur, 17},    {kRaceElf, 19},
    {kRaceSprite, 20}, {kRaceUndeadHuman, 20}, {0, 22},
    {0, 22},
};

// Searched by code in order. The first row, for no story event, sends the fight to the random
// reward. Rows whose two and many texts are null use the one text for every party size.
const ScriptedRewardRow ScriptedRewardTable[17] = {
    {kStoryNone, RewardGrant::Random, 0, "", "", ""},
    {kStoryUgh, RewardGrant::GoldAndStrength, 400,
     "You have won 400 gold pieces, and increased your strength by one point.",
     "The party has won 400 gold pieces.  Both of you also gain one point of strength.",
     "The party has won 400 gold pieces.  Everyone in the party has also gained one point of "
     "strength."},
    {kStoryGateGuards, RewardGrant::None, 0, "The guards carried nothing of value.", nullptr,
     nullptr},
    {kStoryKeepGoblins, RewardGrant::Gold, 7, "You find 7 gold pieces.", nullptr, nullptr},
    {kStoryGolconda, RewardGrant::ItemAndStrength, kSwordOfGolconda,
     "You have increased your strength by one point.", "Both of you gain one point of strength.",
     "Everyone in the party has gained one point of strength.",
     "Nobody has room to carry the Sword of Golconda, so you leave it behind."},
    {kStoryHarkusOrZalbor, RewardGrant::Gold, 5000,
     "In Harkus's treasury, you find 5000 gold pieces.", nullptr, nullptr},
    {kStoryWellGoblins, RewardGrant::None, 0, "The goblins carried nothing of value.", nullptr,
     nullptr},
    {kStoryDamMoblins, RewardGrant::None, 0, "The guards carried nothing of value.", nullptr,
     nullptr},
    {kStoryDamEliteGoblins, RewardGrant::None, 0, "The guards carried nothing of value.", nullptr,
     nullptr},
    {kStoryDamGrandMoblins, RewardGrant::None, 0, "The guards carried nothing of value.", nullptr,
     nullptr},
    {kStoryDamCommander, RewardGrant::None, 0, "The guard carried nothing of value.", nullptr,
     nullptr},
    {kStoryGocorSlain, RewardGrant::Dragonpoint, kDragonpoint, "", nullptr, nullptr,
     "Nobody has room to carry the Dragonpoint, so you leave it with Harkus."},
    {kStoryMercenaries, RewardGrant::None, 0, "The mercenaries carried nothing of value.", nullptr,
     nullptr},
    {kStoryOfficeBorcks, RewardGrant::None, 0, "The Borck Warriors carried nothing of value.",
     nullptr, nullptr},
    {kStoryOfficeCloakers, RewardGrant::HealAll, 0,
     "When searching the Cloakers, you find a healing scroll, which you promptly use.", nullptr,
     nullptr},
    {kStoryOfficeSedrick, RewardGrant::Item, kTwoHandedSwordPlus1, " retrieves Sedrick's sword.",
     nullptr, nullptr, "Nobody has room to carry Sedrick's sword, so you leave it behind."},
    {kStoryOfficeEliteBorcks, RewardGrant::Dexterity, 0, "You gain one point of Dexterity.",
     "You both gain one point of Dexterity.", "You all gain one point of Dexterity."},
};

bool StrengthAtCap(double race, double strength) {
  const std::optional<double> cap = StrengthCap(race);
  // A race with no strength cap is never at its cap.
  return cap && strength == *cap;
}

bool DexterityAtCap(double race, double dexterity) {
  for (const DexterityCapRow& row : DexterityCapTable) {
    // Only an exact match stops a gain: an Elf at 18 gains a point, while an Elf at 19 or 22 gains
    // none.
    if ((row.race == 0 || row.race == race) && dexterity == row.value) return true;
  }
  return false;
}

namespace {

constexpr const char* kCR = "\r";

QString Num(double v) {
  return NumberText(v);
}

const ScriptedRewardRow* FindRow(double code) {
  for (const ScriptedRewardRow& row : ScriptedRewardTable) {
    if (row.code == code) return &row;
  }
  // An unknown code grants nothing, and GrantVictoryReward then returns an empty text.
  return nullptr;
}

QString ForPartySize(const ScriptedRewardRow& row, double n) {
  // A single member, or a row with no two-member text, gets the one text; 2 members get the two
  // text, and 3 or more get the many text.
  if (n < 2 || !row.two) return QString::fromLatin1(row.one);
  if (n == 2) return QString::fromLatin1(row.two);
  return QString::fromLatin1(row.many);
}

// A point of strength or dexterity for each member 1 to PartySize not at
// its cap, through the working copy (left on the last member).
void GainPoint(GameState& g, double PartyMember::*stat, double CurrentMemberCopy::*cur,
               bool (*atCap)(double, double)) {
  // Bounded by both PartySize and the slot count. A member at its cap is skipped but still becomes
  // the current member.
  for (int k = 1; k <= g.PartySize && k <= kPartySlots; ++k) {
    g.CurrentMember = k;
    g.CurRace = g.Member(k).Race;
    g.*cur = g.Member(k).*stat;
    if (atCap(g.CurRace, g.*cur)) continue;
    g.*cur += 1;
    g.Member(k).*stat = g.*cur;
  }
}

void GainStrength(GameState& g) {
  GainPoint(g, &PartyMember::Strength, &CurrentMemberCopy::CurStrength, StrengthAtCap);
}

void GainDexterity(GameState& g) {
  GainPoint(g, &PartyMember::Dexterity, &CurrentMemberCopy::CurDexterity, DexterityAtCap);
}

double FoundItem(int die) {
  for (const FoundItemRow& row : FoundItemTable) {
    if (row.die == die) return row.item;
  }
  return FoundItemTable[0].item;
}

int FirstEmptySlot(const PartyMember& m) {
  for (int j = 1; j <= kPackSlots; ++j) {
    // A pack slot holding 0 counts as empty; a return of 0 means the pack is full.
    if (m.Pack(j) == 0) return j;
  }
  return 0;
}

QString FoundItemReward(GameState& g) {
  double gold = 0;
  // Members are tried in order. Each one reseeds, then draws an item and 1 to 50 gold before its
  // pack is checked, so the draws advance even for a full pack. The first member with room gets
  // both the item and the gold, and the search stops.
  for (int k = 1; k <= g.PartySize && k <= kPartySlots; ++k) {
    PartyMember& m = g.Member(k);
    g.CurrentMember = k;
    for (int j = 1; j <= kPackSlots; ++j) g.CurPack(j) = m.Pack(j);
    g.CurName = m.Name;
    ui::Randomize(ui::SecondsSinceMidnight() / 2.1f);
    g.ItemInHand = FoundItem(ui::Roll(6));
    gold = 1 + std::floor(50 * ui::Rnd());
    const int slot = FirstEmptySlot(m);
    if (slot == 0) continue;
    m.Pack(slot) = g.ItemInHand;
    g.CurPack(slot) = g.ItemInHand;
    g.PartyGold += gold;
    return "You have found " + Num(gold) + " gold pieces.  " + kCR + m.Name + " has found an item.";
  }
  // When every pack is full, the party gets the last member's gold draw plus 15 and the drawn item
  // stays in ItemInHand, unplaced; with no members the gold is just 15.
  g.PartyGold += gold + 15;
  return "Your enemy, once defeated, left you " + Num(gold + 15) +
         " gold pieces.  You willingly accept the gift.";
}

QString RandomReward(GameState& g) {
  ui::Randomize(ui::SecondsSinceMidnight() / 3.0f);
  // worth is the count times defence plus strength, and r falls in 1 to worth. Example: 3 monsters
  // with defence 5 and strength 5 give worth 30; r = 10 pays 1 to floor(10 x 30 / 3) = 100 gold,
  // and an r above 20 goes to a found item.
  const double worth = g.MonsterCount * (g.MonsterDefense + g.MonsterStrength);
  const double r = 1 + std::floor(worth * ui::Rnd());
  // A worth of 3 or less always lands here.
  if (r <= 3) {
    return "You have not gained anything from this battle other than the thought of knowing "
           "that you banished more evil from this land.";
  }
  if (r <= 20) {
    const double most = std::floor(r * worth / 3);
    const double gold = 1 + std::floor(most * ui::Rnd());
    g.PartyGold += gold;
    return "You have won from your enemy " + Num(gold) + " gold pieces.";
  }
  return FoundItemReward(g);
}

RewardText Dragonpoint(GameState& g, const ScriptedRewardRow& row, BattleReport& report) {
  // Told to report before the heading and text are built, so it is shown ahead of the reward
  // screen.
  report.Tell(BattleEvent::Message(
      "You all decide that it is time to leave.  One of the slaves tells you about a secret "
      "passage that will lead you out of the underground caverns.",
      QString()));
  RewardText out;
  out.heading =
      QStringLiteral("   After the long quest, you take a few minutes to rest.  You realize that:");
  // The finder's name is read from CurName once GiveItemToParty has returned true.
  const QString given = GiveItemToParty(g, row.amount)
                            ? "Harkus presents " + g.CurName + " with the Dragonpoint."
                            : QString::fromLatin1(row.leftBehind);
  out.text = given + kCR + "You have gained some stamina.";
  ui::Randomize(ui::SecondsSinceMidnight() / 3.0f);
  // Each member up to PartySize draws 1 to 5, one draw per slot even when the slot is empty. Only
  // slots with MaxHP above 0 add the draw to MaxHP; current hit points do not rise.
  for (int k = 1; k <= g.PartySize && k <= kPartySlots; ++k) {
    const int r = ui::Roll(5);
    if (g.Member(k).MaxHP > 0) g.Member(k).MaxHP += r;
  }
  return out;
}

}  // namespace

// One switch over the row's grant. Every case except Dragonpoint fills only the text and leaves
// the heading empty.
RewardText GrantVictoryReward(GameState& g, BattleReport& report) {
  const ScriptedRewardRow* row = FindRow(g.StoryEvent);
  if (!row) return {};
  RewardText out;
  switch (row->grant) {
    case RewardGrant::None:
      out.text = QString::fromLatin1(row->one);
      break;
    case RewardGrant::Random:
      out.text = RandomReward(g);
      break;
    case RewardGrant::Gold:
      g.PartyGold += row->amount;
      out.text = QString::fromLatin1(row->one);
      break;
    case RewardGrant::GoldAndStrength:
      g.PartyGold += row->amount;
      GainStrength(g);
      out.text = ForPartySize(*row, g.PartySize);
      break;
    case RewardGrant::ItemAndStrength: {
      // The item is placed before strength is given, and the finder's name is kept from that point
      // for the message.
      const bool placed = GiveItemToParty(g, row->amount);
      const QString finder = g.CurName;
      GainStrength(g);
      out.text = ForPartySize(*row, g.PartySize) + kCR +
                 (placed ? finder + " has found the Sword of Golconda."
                         : QString::fromLatin1(row->leftBehind));
      break;
    }
    case RewardGrant::Item:
      // The row's one text starts with a space, so it follows the finder's name directly.
      out.text = GiveItemToParty(g, row->amount) ? g.CurName + QString::fromLatin1(row->one)
                                                 : QString::fromLatin1(row->leftBehind);
      break;
    case RewardGrant::HealAll:
      // Unlike HealParty, this sets all six slots to full, members below 0 included.
      for (int k = 1; k <= kPartySlots; ++k) g.Member(k).HP = g.Member(k).MaxHP;
      out.text = QString::fromLatin1(row->one);
      break;
    case RewardGrant::Dexterity:
      GainDexterity(g);
      out.text = ForPartySize(*row, g.PartySize);
      break;
    case RewardGrant::Dragonpoint:
      return Dragonpoint(g, *row, report);
  }
  return out;
}

}  // namespace qm
