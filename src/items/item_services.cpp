#include "items/item_services.h"

#include <cmath>

#include "combat/call_animal.h"
#include "combat/heal_party.h"
#include "combat/monster_names.h"
#include "combat/rolls.h"
#include "state/codes.h"
#include "state/item_catalog.h"
#include "state/item_codes.h"
#include "state/number_text.h"
#include "ui/services.h"

namespace qm {

const MysteryScrollRow kMysteryScrollTable[7] = {
    {1, 25, kGlitterScroll}, {26, 45, kHealingScroll}, {46, 65, kStormScroll},
    {66, 75, kCharmScroll},  {76, 85, kHoldScroll},    {86, 95, kCallScroll},
    {96, 100, kMorphScroll},
};

double MysteryScrollResult(int roll) {
  for (const MysteryScrollRow& row : kMysteryScrollTable) {
    if (roll >= row.lowest && roll <= row.highest) return row.becomes;
  }
  return kMysteryScroll;
}

namespace {

const QString kEmptyTitle = QStringLiteral("");

bool Ask(const QString& text, const QString& title) {
  return ui::MsgBox(text, ui::Buttons::YesNo, ui::Icon::None, title) == ui::Answer::Yes;
}

// How the scroll messages name the group, as the battle names it: "The
// Goblin" / "the Goblin", or a named foe ("~" name) by its bare name.
QString GroupSubject(const QString& group) {
  return SpellCasterName(group);
}

QString GroupObject(const QString& group) {
  return IsNamedFoe(group) ? BareName(group) : "the " + group;
}

// The shops reseed in double precision (the battle in single: rolls.h).
void ReseedInDouble(double divisor) {
  ui::Randomize(double(ui::SecondsSinceMidnight()) / divisor);
}

// The item at SelectedSlot: a pack slot 1 to 5, or the weapon and armour
// under the numbers the service uses for them.
double* SlotOf(InventoryWork& w, double slot, double weaponSlot, double armorSlot) {
  if (slot == weaponSlot) return &w.copy.weapon;
  if (slot == armorSlot) return &w.copy.armor;
  for (int n = 1; n <= kPackSlots; ++n) {
    if (slot == n) return &w.copy.Pack(n);
  }
  return nullptr;
}

// -------------------------------------------------------------------- scrolls

void Glitter(GameState& g) {
  LowerDefence(g);
  ui::Say(GroupSubject(g.MonsterGroupName) + " begins to glitter.", "Glitter takes effect!");
}

void Healing(GameState& g) {
  const int amount = ui::Roll(15);
  HealParty(g, amount);
  ui::Say("Each party member heals " + NumberText(amount) + " points of damage.",
          "Healing Successful!");
}

void Storm(GameState& g) {
  const int damage = ui::Roll(15);
  g.MonsterGroupHP -= damage;
  ui::Say("A large storm is summoned, striking " + GroupObject(g.MonsterGroupName) + " for " +
              NumberText(damage) + " points of damage.",
          "Storm Clouds are Forming");
}

void Charm(GameState& g) {
  const double damage = MonsterOwnBlow(g);
  g.MonsterGroupHP -= damage;
  const QString subject = GroupSubject(g.MonsterGroupName);
  const QString text = g.MonstersStanding < 2 ? subject + " is charmed, so it hits itself for "
                                              : subject + " is charmed and hits another " +
                                                    BareName(g.MonsterGroupName) + " for ";
  ui::Say(text + NumberText(damage) + " points of damage.", "Charming, aren't we?");
}

void Hold(GameState& g, const ItemServiceLinks& links) {
  g.MonsterHeldRounds = 1;
  const QString caption = links.monsterCaption ? links.monsterCaption() : QString();
  const QString verb = g.MonstersStanding > 1 ? " are held." : " is held.";
  ui::Say("The " + caption + verb, "Stay put, " + caption);
}

void Call(GameState& g) {
  const CallAnimalRow& animal = CallAnimalAt(ui::Roll(kCallAnimalRows));
  const double damage = DrawAnimalDamage(animal);
  ui::Say(CallAnimalText(animal, damage), "Summoning Successful");
  g.MonsterGroupHP -= damage;
}

void Morph(GameState& g) {
  for (int k = 1; k <= kPartySlots; ++k) {
    PartyMember& m = g.Member(k);
    if (m.Race != kRaceReptillian) continue;
    m.Race = kRaceHyperReptillian;
    ui::Say(m.Name + " is morphed into a Hyper Reptillian!", ui::kEmptyTitle);
    return;
  }
  ui::Say("Nobody in the party could be morphed by the scroll.", ui::kEmptyTitle);
}

// Runs a battle scroll's effect; false for a code that is none.
bool BattleScroll(GameState& g, double code, const ItemServiceLinks& links) {
  if (code == kGlitterScroll) {
    Glitter(g);
  } else if (code == kHealingScroll) {
    Healing(g);
  } else if (code == kStormScroll) {
    Storm(g);
  } else if (code == kCharmScroll) {
    Charm(g);
  } else if (code == kHoldScroll) {
    Hold(g, links);
  } else if (code == kCallScroll) {
    Call(g);
  } else {
    return false;
  }
  return true;
}

// ---------------------------------------------------------------------- sales

enum class Buyer { kNone, kRefuses, kWeaponsAndArmor, kScrolls, kFatal };

// Who buys the code at this shop, with the refusal said where there is one.
Buyer BuyerFor(const GameState& g, double code) {
  double kind = g.ShopKind;
  if (kind == 2) {
    if (g.WellQuest == 0) {
      ui::Say("I don't have enough money to buy any items.  I'm very sorry.", ui::kEmptyTitle);
      return Buyer::kRefuses;
    }
    if (code == kDragonpoint) return Buyer::kFatal;
    kind = 1;
  }
  if (kind == 3) {
    if (code >= 90) return Buyer::kScrolls;
    ui::Say("Sorry.  I do not purchase weapons or armor.", ui::kEmptyTitle);
    return Buyer::kRefuses;
  }
  if (kind == 1) {
    if (code <= 89) return Buyer::kWeaponsAndArmor;
    ui::Say("Sorry.  I don't have any use for scrolls here.", ui::kEmptyTitle);
    return Buyer::kRefuses;
  }
  return Buyer::kNone;
}

void FatalSale(GameState& g, const ItemServiceLinks& links) {
  ui::Say(
      "HOW DARE YOU TRY TO SELL THE GIFT I GAVE YOU BACK TO ME!  NOW YOU WILL DIE YOU "
      "UNGRATEFUL SCUM!",
      "That was Dumb");
  ui::Say(
      "Harkus grabs the Dragonpoint from your hands and points it at you.  He pushes a small, "
      "concealed button releasing the fury of hundreds of slain dragons upon you.",
      "Ouch!");
  if (links.endGame) links.endGame();
  g.GameOver = 1;
}

}  // namespace

bool UseItem(GameState& g, InventoryWork& w, const ItemServiceLinks& links) {
  const int slot = static_cast<int>(g.SelectedSlot);
  g.ItemInHand = w.copy.Pack(slot);
  ReseedInDouble(2.1);
  const bool battle = g.BattleScreenOpen == 1;
  if (battle && g.ItemInHand == kMysteryScroll) {
    ReseedInDouble(3);
    g.ItemInHand = MysteryScrollResult(ui::Roll(100));
  }
  if (battle && BattleScroll(g, g.ItemInHand, links)) {
    if (links.refreshMonsterPanel) links.refreshMonsterPanel();
    w.copy.Pack(slot) = kEmptySlot;
    return false;
  }
  if (g.ItemInHand == kMorphScroll) {
    Morph(g);
    w.copy.Pack(slot) = kEmptySlot;
  } else if (g.ItemInHand >= kGlitterScroll && g.ItemInHand <= kCallScroll) {
    ui::Say("You can only use that during battle.", ui::kEmptyTitle);
  } else {
    ui::Say("Sorry.  You can't use that.", ui::kEmptyTitle);
  }
  return false;
}

bool SellItem(GameState& g, InventoryWork& w, const ItemServiceLinks& links) {
  double* item = SlotOf(w, g.SelectedSlot, 98, 99);
  if (!item) return false;
  g.ItemInHand = *item;
  const Buyer buyer = BuyerFor(g, g.ItemInHand);
  if (buyer == Buyer::kFatal) {
    FatalSale(g, links);
    return true;
  }
  if (buyer != Buyer::kWeaponsAndArmor && buyer != Buyer::kScrolls) return false;
  const int price = SellPrice(g.ItemInHand, static_cast<int>(g.PriceTier));
  if (!Ask("Will you sell it for " + NumberText(price) + " gold pieces?", "Sell Item")) {
    ui::Say("Okay, but it's your loss!  I won't pay more.", ui::kEmptyTitle);
    return false;
  }
  ui::Say("Great!  Here's your gold.", "It's a deal!");
  g.PartyGold += price;
  *item = item == &w.copy.armor ? kClothing : kEmptySlot;
  return false;
}

bool EnchantItem(GameState& g, InventoryWork& w) {
  double* item = SlotOf(w, g.SelectedSlot, 6, 7);
  if (!item) return false;
  g.ItemInHand = *item;
  const std::optional<double> result = EnchantResult(g.ItemInHand);
  const auto refuse = [&g](const QString& text, const QString& title) {
    ui::Say(text, title);
    g.SelectedSlot = 0;
    g.EnchantMode = 0;
  };
  if (!result) {
    refuse("I'm sorry.  It is not in my power to enchant that item.", "Enchant is not possible");
    return false;
  }
  if (!Ask("I can enchant that item for you.  It will cost " + NumberText(kEnchantPrice) +
               " gold pieces.  Are you interested?",
           "Enchant is possible")) {
    ui::Say("Ok, then.  Maybe some other time.", ui::kEmptyTitle);
    return false;
  }
  if (g.PartyGold < kEnchantPrice) {
    refuse("You don't have enough gold to cover the cost of enchanting.", "Sorry...");
    return false;
  }
  ui::Say("Your item has now been enchanted.", ui::kEmptyTitle);
  *item = *result;
  g.PartyGold -= kEnchantPrice;
  return false;
}

}  // namespace qm
