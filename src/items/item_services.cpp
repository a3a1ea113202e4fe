/*
 * Carries out the inventory's use, sell and enchant actions on the working-copy slot that
 * SelectedSlot names, and puts that item's code into ItemInHand before deciding. Use reads battle
 * scrolls through ReadBattleScroll only while the battle screen is open, with messages going to
 * the battle's report or to boxes, and empties the slot once a scroll is read. Sell asks BuyerFor
 * whether the shop of ShopKind takes the code, then prices it with SellPrice at PriceTier. Enchant
 * looks up EnchantResult and charges kEnchantPrice. Only the fatal sale returns true.
 */
#include "items/item_services.h"

#include "combat/box_report.h"
#include "items/scroll_rules.h"
#include "state/codes.h"
#include "state/item_catalog.h"
#include "state/item_codes.h"
#include "state/number_text.h"
#include "ui/services.h"

namespace qm {

namespace {

// The shops reseed in double precision (the battle in single: rolls.h).
void ReseedInDouble(double divisor) {
  // The seed is the seconds since midnight divided by the divisor.
  ui::Randomize(double(ui::SecondsSinceMidnight()) / divisor);
}

// The item at SelectedSlot: a pack slot 1 to 5, or the weapon and armour
// under the numbers the service uses for them.
double* SlotOf(InventoryWork& w, double slot, double weaponSlot, double armorSlot) {
  // The weapon and armour numbers are tested first. Any value that is neither of them nor 1 to
  // kPackSlots gives null, and the callers then do nothing.
  if (slot == weaponSlot) return &w.copy.weapon;
  if (slot == armorSlot) return &w.copy.armor;
  for (int n = 1; n <= kPackSlots; ++n) {
    if (slot == n) return &w.copy.Pack(n);
  }
  return nullptr;
}

// -------------------------------------------------------------------- scrolls

// Without the battle's report: the scrolls' messages are boxes and a change
// of the group runs the links' panel refresh.
class LinkedReport : public BoxReport {
 public:
  explicit LinkedReport(const ItemServiceLinks& links) : links_(links) {}
  void Tell(const BattleEvent& event) override {
    // Every event except GroupChanged goes to the boxes. GroupChanged only runs the panel refresh,
    // and only when one is linked.
    if (event.kind != BattleEvent::Kind::GroupChanged) return BoxReport::Tell(event);
    if (links_.refreshMonsterPanel) links_.refreshMonsterPanel();
  }

 private:
  const ItemServiceLinks& links_;
};

// ---------------------------------------------------------------------- sales

enum class Buyer { kNone, kRefuses, kWeaponsAndArmor, kScrolls, kFatal };

// Who buys the code at this shop, with the refusal said where there is one.
Buyer BuyerFor(const GameState& g, double code) {
  // Shop 2 refuses everything while WellQuest is 0, treats the Dragonpoint as fatal, and otherwise
  // buys as shop 1. Shop 3 takes codes of 90 and up, and shop 1 takes codes of 89 and down. Any
  // other ShopKind gives kNone with no message.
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
  // The defeat screen runs before GameOver is set; SellItem then returns true so the caller leaves
  // the closed inventory alone.
  if (links.endGame) links.endGame();
  g.GameOver = 1;
}

}  // namespace

bool UseItem(GameState& g, InventoryWork& w, const ItemServiceLinks& links) {
  const int slot = static_cast<int>(g.SelectedSlot);
  g.ItemInHand = w.copy.Pack(slot);
  ReseedInDouble(2.1);
  const bool battle = g.BattleScreenOpen == 1;
  // A Mystery Scroll turns into another scroll only in battle, after a second reseed and a roll on
  // kMysteryScrollTable. Outside battle it stays a Mystery Scroll.
  if (battle && g.ItemInHand == kMysteryScroll) {
    ReseedInDouble(3);
    g.ItemInHand = MysteryScrollResult(ui::Roll(100));
  }
  LinkedReport boxes(links);
  // In battle with a linked report, the scroll talks to the battle; otherwise it talks to the
  // local boxes.
  BattleReport& report = battle && links.report ? *links.report : boxes;
  const QString shownName = battle && links.monsterCaption ? links.monsterCaption() : QString();
  if (battle && ReadBattleScroll(g, g.ItemInHand, shownName, report)) {
    w.copy.Pack(slot) = kEmptySlot;
    return false;
  }
  // The Morph Scroll is used up even when nobody in the party could be morphed.
  if (g.ItemInHand == kMorphScroll) {
    ReadMorphScroll(g, report);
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
  if (!ui::Ask("Will you sell it for " + NumberText(price) + " gold pieces?", "Sell Item")) {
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
  // A refusal also clears SelectedSlot and EnchantMode; answering No leaves both as they are.
  const auto refuse = [&g](const QString& text, const QString& title) {
    ui::Say(text, title);
    g.SelectedSlot = 0;
    g.EnchantMode = 0;
  };
  if (!result) {
    refuse("I'm sorry.  It is not in my power to enchant that item.", "Enchant is not possible");
    return false;
  }
  if (!ui::Ask("I can enchant that item for you.  It will cost " + NumberText(kEnchantPrice) +
                   " gold pieces.  Are you interested?",
               "Enchant is possible")) {
    ui::Say("Ok, then.  Maybe some other time.", ui::kEmptyTitle);
    return false;
  }
  // Gold is checked only after Yes. Exactly 100 is enough and leaves 0.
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
