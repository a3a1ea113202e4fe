/*
 * Resolves the scrolls by code. A Mystery Scroll roll maps to a battle scroll through a range
 * table, and each battle scroll is a small function found by a linear search of kBattleScrolls.
 * Each reading works through a Reading that bundles the state, the report and the panel's group
 * name, and says one message. ReadBattleScroll then tells GroupChanged. The Morph Scroll changes
 * the race of one party member.
 */
#include "items/scroll_rules.h"

#include "combat/call_animal.h"
#include "combat/heal_party.h"
#include "combat/monster_names.h"
#include "combat/rolls.h"
#include "state/codes.h"
#include "state/item_codes.h"
#include "state/number_text.h"
#include "ui/services.h"

namespace qm {

// The ranges cover 1 to 100 without gaps or overlaps: a roll of 50 falls in 46 to 65 and gives the
// Storm Scroll.
const MysteryScrollRow kMysteryScrollTable[7] = {
    {1, 25, kGlitterScroll}, {26, 45, kHealingScroll}, {46, 65, kStormScroll},
    {66, 75, kCharmScroll},  {76, 85, kHoldScroll},    {86, 95, kCallScroll},
    {96, 100, kMorphScroll},
};

double MysteryScrollResult(int roll) {
  for (const MysteryScrollRow& row : kMysteryScrollTable) {
    if (roll >= row.lowest && roll <= row.highest) return row.becomes;
  }
  // A roll outside 1 to 100 leaves the scroll a Mystery Scroll.
  return kMysteryScroll;
}

namespace {

// What a battle scroll works with: the state, the report and the group's
// name as the panel shows it.
struct Reading {
  GameState& g;
  BattleReport& report;
  QString shownName;

  void Say(const QString& text, const ui::Title& title) const {
    report.Tell(BattleEvent::Message(text, title));
  }
  // How the messages name the group, as the battle names it: "The Goblin" /
  // "the Goblin", or a named foe ("~" name) by its bare name.
  QString Subject() const { return SpellCasterName(g.MonsterGroupName); }
  // A plain group "Goblin" reads "the Goblin"; a named foe is given its bare name with no article.
  QString Object() const {
    return IsNamedFoe(g.MonsterGroupName) ? BareName(g.MonsterGroupName)
                                          : "the " + g.MonsterGroupName;
  }
};

void Glitter(const Reading& r) {
  LowerDefence(r.g);
  r.Say(r.Subject() + " begins to glitter.", QStringLiteral("Glitter takes effect!"));
}

void Healing(const Reading& r) {
  const int amount = ui::Roll(15);
  HealParty(r.g, amount);
  r.Say("Each party member heals " + NumberText(amount) + " points of damage.",
        QStringLiteral("Healing Successful!"));
}

void Storm(const Reading& r) {
  const int damage = ui::Roll(15);
  r.g.MonsterGroupHP -= damage;
  r.Say("A large storm is summoned, striking " + r.Object() + " for " + NumberText(damage) +
            " points of damage.",
        QStringLiteral("Storm Clouds are Forming"));
}

void Charm(const Reading& r) {
  const double damage = MonsterOwnBlow(r.g);
  r.g.MonsterGroupHP -= damage;
  // With fewer than two monsters standing, the charmed one hits itself; otherwise it hits another
  // of its group.
  const QString text = r.g.MonstersStanding < 2
                           ? r.Subject() + " is charmed, so it hits itself for "
                           : r.Subject() + " is charmed and hits another " +
                                 BareName(r.g.MonsterGroupName) + " for ";
  r.Say(text + NumberText(damage) + " points of damage.", QStringLiteral("Charming, aren't we?"));
}

void Hold(const Reading& r) {
  r.g.MonsterHeldRounds = 1;
  // Hold names the group by the panel's name, with "are" when more than one is standing.
  const QString verb = r.g.MonstersStanding > 1 ? " are held." : " is held.";
  r.Say("The " + r.shownName + verb, "Stay put, " + r.shownName);
}

// The animal's blow lands once the player has read of it.
void Call(const Reading& r) {
  const CallAnimalRow& animal = CallAnimalAt(ui::Roll(kCallAnimalRows));
  const double damage = DrawAnimalDamage(animal);
  r.Say(CallAnimalText(animal, damage), QStringLiteral("Summoning Successful"));
  r.g.MonsterGroupHP -= damage;
}

struct BattleScrollRow {
  double code;
  void (*read)(const Reading&);
};

const BattleScrollRow kBattleScrolls[] = {
    {kGlitterScroll, Glitter}, {kHealingScroll, Healing}, {kStormScroll, Storm},
    {kCharmScroll, Charm},     {kHoldScroll, Hold},       {kCallScroll, Call},
};

}  // namespace

bool ReadBattleScroll(GameState& g, double code, const QString& shownName, BattleReport& report) {
  for (const BattleScrollRow& row : kBattleScrolls) {
    if (row.code != code) continue;
    row.read(Reading{g, report, shownName});
    // GroupChanged follows every battle scroll, including Healing, which changes only the party.
    report.Tell(BattleEvent::GroupChanged());
    return true;
  }
  return false;
}

void ReadMorphScroll(GameState& g, BattleReport& report) {
  // Only the first Reptillian in slots 1 to 6 is morphed; the loop returns right after it.
  for (int k = 1; k <= kPartySlots; ++k) {
    PartyMember& m = g.Member(k);
    if (m.Race != kRaceReptillian) continue;
    m.Race = kRaceHyperReptillian;
    report.Tell(
        BattleEvent::Message(m.Name + " is morphed into a Hyper Reptillian!", ui::kEmptyTitle));
    return;
  }
  report.Tell(
      BattleEvent::Message("Nobody in the party could be morphed by the scroll.", ui::kEmptyTitle));
}

}  // namespace qm
