// The three services the inventory runs on the slot the player clicked:
// reading a scroll, selling to the shop the inventory was opened from, and
// the Enchantress's enchanting. Each works on the inventory's own member and
// copy (never the shared scratch fields) through SelectedSlot, and tells the
// caller whether the inventory was closed meanwhile; the caller then touches
// nothing more of it.
#pragma once

#include <QString>
#include <functional>

#include "combat/battle_report.h"
#include "items/inventory_rules.h"
#include "items/scroll_rules.h"
#include "state/game_state.h"

namespace qm {

// What the services reach beyond the game state: the battle screen and the
// end of the game. The inventory screen fills them in.
struct ItemServiceLinks {
  // The battle's report, told what a battle scroll (or the Morph Scroll in
  // battle) does. Without one its messages are boxes and a change of the
  // group runs refreshMonsterPanel.
  BattleReport* report = nullptr;
  // The battle panel's refresh after a battle scroll; it may end the battle
  // and open the victory screens.
  std::function<void()> refreshMonsterPanel;
  // The battle screen's displayed group name (its MonsterName caption).
  std::function<QString()> monsterCaption;
  // After the fatal sale's messages: shows the defeat screen and closes the
  // shop, the inventory and the pickers.
  std::function<void()> endGame;
};

// Reads the scroll in pack slot SelectedSlot (1 to 5) (items/scroll_rules.h).
// Battle scrolls act while a battle is on, then the scroll leaves the copy;
// the Morph Scroll works anywhere. A weapon or armour is refused and stays.
bool UseItem(GameState& g, InventoryWork& w, const ItemServiceLinks& links);

// Sells the item at SelectedSlot (1 to 5 a pack slot, 98 the weapon, 99 the
// armour) to the shop of ShopKind, at PriceTier. Outside a shop (ShopKind 0)
// nothing happens.
bool SellItem(GameState& g, InventoryWork& w, const ItemServiceLinks& links);

// The price of every enchantment.
inline constexpr int kEnchantPrice = 100;

// Enchants the item at SelectedSlot (1 to 5 a pack slot, 6 the weapon, 7 the
// armour) for 100 gold, asked first and paid after Yes.
bool EnchantItem(GameState& g, InventoryWork& w);

}  // namespace qm
