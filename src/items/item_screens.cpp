// Registers the screens of the items, the pickers and the shops.
#include "items/item_screens.h"

#include <memory>

#include "items/inventory_screen.h"
#include "items/item_pickers.h"
#include "items/shop_screens.h"
#include "state/screen_names.h"
#include "ui/screen_manager.h"

namespace qm {

void RegisterItemScreens() {
  ui::ScreenManager& s = ui::Screens();
  s.Register(screen::kInventory, [] { return std::make_unique<InventoryScreen>(); });
  s.Register(screen::kTradePicker, [] { return std::make_unique<TradePicker>(); });
  s.Register(screen::kPurchasePicker, [] { return std::make_unique<PurchasePicker>(); });
  s.Register(screen::kWarblade, [] { return std::make_unique<Warblade>(); });
  s.Register(screen::kScrollShop, [] { return std::make_unique<ScrollShop>(); });
  s.Register(screen::kEnchantress, [] { return std::make_unique<Enchantress>(); });
  s.Register(screen::kHarkusWeapons, [] { return std::make_unique<HarkusWeapons>(); });
  s.Register(screen::kSardonisSwords, [] { return std::make_unique<SardonisSwords>(); });
  // The inventory blocks the screen it opened over and stays when that one
  // goes (INVECHAR passes it on to the shop; a won battle to nobody); the
  // pickers block their owner and close with it.
  s.SetOwnedRule(screen::kInventory, {true, ui::OnOwnerGone::PassOn});
  s.SetOwnedRule(screen::kTradePicker, {true, ui::OnOwnerGone::Close});
  s.SetOwnedRule(screen::kPurchasePicker, {true, ui::OnOwnerGone::Close});
}

}  // namespace qm
