// Registers the screens of the items, the pickers and the shops.
#include <memory>

#include "items/item_screens.h"
#include "items/inventory_screen.h"
#include "items/item_pickers.h"
#include "items/shop_screens.h"
#include "ui/screen_manager.h"

namespace qm {

void RegisterItemScreens() {
  ui::ScreenManager& s = ui::Screens();
  s.Register("Inventory", [] { return std::make_unique<InventoryScreen>(); });
  s.Register("characterlist", [] { return std::make_unique<TradePicker>(); });
  s.Register("characterlist2", [] { return std::make_unique<PurchasePicker>(); });
  s.Register("Warblade", [] { return std::make_unique<Warblade>(); });
  s.Register("ScrollShop", [] { return std::make_unique<ScrollShop>(); });
  s.Register("Enchantress", [] { return std::make_unique<Enchantress>(); });
  s.Register("HarkusWeapons", [] { return std::make_unique<HarkusWeapons>(); });
  s.Register("SardonisSwords", [] { return std::make_unique<SardonisSwords>(); });
  // The inventory blocks the screen it opened over and stays when that one
  // goes (INVECHAR passes it on to the shop; a won battle to nobody); the
  // pickers block their owner and close with it.
  s.SetOwnedRule("Inventory", {true, ui::OnOwnerGone::PassOn});
  s.SetOwnedRule("characterlist", {true, ui::OnOwnerGone::Close});
  s.SetOwnedRule("characterlist2", {true, ui::OnOwnerGone::Close});
}

}  // namespace qm
