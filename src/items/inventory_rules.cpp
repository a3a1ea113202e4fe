/*
 * Applies the inventory rules to an InventoryWork record. Opening takes member k's statistics once
 * and its equipment twice: once as a working copy and once as it stood at opening. Equip and drop
 * change only the copy, and WriteBack compares the two so that only changed slots reach the
 * member. The armed action is stored as six 0/1 flags in GameState, driven by kActionRows, which
 * also supplies each prompt. Trades and PutIntoPack write straight into the target member's
 * record.
 */
#include "items/inventory_rules.h"

#include "state/item_catalog.h"
#include "state/item_codes.h"
#include "ui/services.h"

namespace qm {

namespace {

// Backs out-of-range Pack(n) calls. Each such call resets it to 0, so a read gives 0 and a write
// through it is lost.
double scratch = 0;

struct ActionRow {
  InventoryAction action;
  double GameState::*flag;
  const char* prompt;
  ui::Title title;
};

// Each button's flag and the prompt it shows when it arms its action.
const ActionRow kActionRows[] = {
    {InventoryAction::Trade, &GameState::TradeMode, "Click on the item you wish to trade.",
     QStringLiteral("Trade Item")},
    {InventoryAction::Drop, &GameState::DropMode, "Click on the item you wish to drop",
     std::nullopt},
    {InventoryAction::Equip, &GameState::EquipMode, "Click on the item you wish to equip",
     QStringLiteral("Choose an Item")},
    {InventoryAction::Use, &GameState::UseMode, "Click on the item you wish to use.", QString("")},
    {InventoryAction::Sell, &GameState::SellMode, "Click on the item you wish to sell.",
     QStringLiteral("Sell Item")},
    {InventoryAction::Enchant, &GameState::EnchantMode, "Click on the item you wish to enchant.",
     QStringLiteral("Enchant Item")},
};

// True only when the player answers Yes; any other answer keeps the item.
bool AskDrop(const QString& name) {
  return ui::MsgBox("Are you sure you want to drop the " + name + "?", ui::Buttons::YesNo,
                    ui::Icon::None, QStringLiteral("Are you sure?")) == ui::Answer::Yes;
}

}  // namespace

// Slots are 1-based: n = 1 maps to item[0] and n = 5 to item[4]; n = 0 or 6 returns the scratch
// value.
double& Equipment::Pack(int n) {
  if (n < 1 || n > kPackSlots) {
    scratch = 0;
    return scratch;
  }
  return item[n - 1];
}

double Equipment::Pack(int n) const {
  return n < 1 || n > kPackSlots ? 0 : item[n - 1];
}

Equipment EquipmentOf(const PartyMember& m) {
  return {m.Weapon, m.Armor, m.Item};
}

// Both copy and opened start from the same snapshot, and view is never refreshed, so the screen
// shows statistics as they were at opening.
InventoryWork OpenInventoryWork(const GameState& g, int k) {
  const PartyMember& m = g.Member(k);
  InventoryWork w;
  w.member = k;
  w.view = {m.Name,      m.Race,         m.Sex,      m.Class, m.Strength,
            m.Dexterity, m.Intelligence, m.Charisma, m.HP,    m.MaxHP};
  w.copy = EquipmentOf(m);
  w.opened = w.copy;
  return w;
}

// Example: at opening pack slot 3 is empty. Loot then fills the member's slot 3, while the copy's
// slot 3 stays empty. Copy and opened agree, so the loot is kept. If the player dropped slot 2,
// the copy differs from opened there, so the member's slot 2 is emptied.
void WriteBack(GameState& g, const InventoryWork& w) {
  PartyMember& m = g.Member(w.member);
  if (w.copy.weapon != w.opened.weapon) m.Weapon = w.copy.weapon;
  if (w.copy.armor != w.opened.armor) m.Armor = w.copy.armor;
  for (int n = 1; n <= kPackSlots; ++n) {
    if (w.copy.Pack(n) != w.opened.Pack(n)) m.Pack(n) = w.copy.Pack(n);
  }
}

// Every flag is written, so at most one flag is 1 afterwards; None matches no row and clears all
// six.
void ArmAction(GameState& g, InventoryAction action) {
  for (const ActionRow& row : kActionRows) g.*row.flag = row.action == action ? 1 : 0;
}

// Takes the first flag equal to exactly 1, in table order Trade, Drop, Equip, Use, Sell, Enchant.
InventoryAction ArmedAction(const GameState& g) {
  for (const ActionRow& row : kActionRows) {
    if (g.*row.flag == 1) return row.action;
  }
  return InventoryAction::None;
}

// None has no row, so it shows nothing.
void ShowArmPrompt(InventoryAction action) {
  for (const ActionRow& row : kActionRows) {
    if (row.action == action) ui::Say(row.prompt, row.title);
  }
}

void SayEmptySlot() {
  ui::Say("That slot is empty.", QStringLiteral("No item there!"));
}

// ItemInHand is set before the class test. A true result from CheckClassCanUse is treated as a
// refusal: it sets EquipRefused and leaves the copy untouched.
void EquipFromPack(GameState& g, InventoryWork& w, int n) {
  g.EquipRefused = 0;
  g.ItemInHand = w.copy.Pack(n);
  if (CheckClassCanUse(w.view.cls, g.ItemInHand)) {
    g.EquipRefused = 1;
    return;
  }
  const PackItem info = PackItemInfo(w.copy.Pack(n));
  switch (info.kind) {
    case ItemKind::kWeapon:
      g.SwapTemp = w.copy.weapon;
      w.copy.weapon = w.copy.Pack(n);
      w.copy.Pack(n) = g.SwapTemp;
      break;
    case ItemKind::kArmor:
      // Clothing is turned into an empty slot before the swap, so the pack slot receives
      // kEmptySlot, not clothing.
      if (w.copy.armor == kClothing) w.copy.armor = kEmptySlot;
      g.SwapTemp = w.copy.armor;
      w.copy.armor = w.copy.Pack(n);
      w.copy.Pack(n) = g.SwapTemp;
      break;
    case ItemKind::kEmptyOrScroll:
      if (w.copy.Pack(n) == kEmptySlot) {
        SayEmptySlot();
      } else {
        ui::Say("You can't use the " + info.name.value_or(QString()) + " as a weapon or armor.",
                QStringLiteral("Sorry."));
      }
      break;
  }
}

// Only the copy changes; the member's record sees the drop at WriteBack.
void DropFromPack(InventoryWork& w, int n) {
  if (w.copy.Pack(n) == kEmptySlot) {
    SayEmptySlot();
    return;
  }
  if (AskDrop(PackItemInfo(w.copy.Pack(n)).name.value_or(QString()))) w.copy.Pack(n) = kEmptySlot;
}

// kHands marks the bare weapon slot, so dropping a weapon returns the slot to kHands.
void DropWeapon(InventoryWork& w) {
  if (w.copy.weapon == kHands) {
    ui::Say("You are not wielding a weapon.", QStringLiteral("No item there!"));
    return;
  }
  if (AskDrop(WeaponSlotName(w.copy.weapon).value_or(QString()))) w.copy.weapon = kHands;
}

void DropArmor(InventoryWork& w) {
  if (w.copy.armor == kClothing) {
    ui::Say("You can't drop your clothing.  You'd be naked.", QStringLiteral("Not in this game!"));
    return;
  }
  if (AskDrop(ArmorSlotName(w.copy.armor).value_or(QString()))) w.copy.armor = kClothing;
}

// Reads the member's record, not an open copy, so a slot emptied in a copy but not yet written
// back still counts as taken.
int FirstEmptyPackSlot(const GameState& g, int k) {
  for (int j = 1; j <= kPackSlots; ++j) {
    if (g.Member(k).Pack(j) == kEmptySlot) return j;
  }
  return 0;
}

void SayPackFull() {
  ui::Say("That character can carry no more items.", QStringLiteral("Inventory Full"));
}

bool PutIntoPack(GameState& g, int k, double code) {
  // A member number outside 1 to kPartySlots fails without touching state.
  if (k < 1 || k > kPartySlots) return false;
  const int j = FirstEmptyPackSlot(g, k);
  if (j == 0) return false;
  g.Member(k).Pack(j) = code;
  return true;
}

// The item is placed first and removed from the copy only after that, so a full pack leaves the
// copy as it was. The receiver gets the item at once, while the giver loses it at WriteBack, where
// the emptied slot differs from opened.
TradeResult TradeItem(GameState& g, InventoryWork& w, int n, int k) {
  if (k == w.member || w.copy.Pack(n) == kEmptySlot) return TradeResult::kNotAllowed;
  if (!PutIntoPack(g, k, w.copy.Pack(n))) {
    SayPackFull();
    return TradeResult::kPackFull;
  }
  w.copy.Pack(n) = kEmptySlot;
  return TradeResult::kMoved;
}

}  // namespace qm
