// Registers the screens of the items, the pickers and the shops.
#include <memory>

#include "app/game.h"
#include "items/inventory_screen.h"
#include "items/item_pickers.h"
#include "ui/screen_manager.h"

namespace qm {

void RegisterItemScreens() {
  ui::ScreenManager& s = ui::Screens();
  s.Register("Inventory", [] { return std::make_unique<InventoryScreen>(); });
  s.Register("characterlist", [] { return std::make_unique<TradePicker>(); });
  s.Register("characterlist2", [] { return std::make_unique<PurchasePicker>(); });
}

}  // namespace qm
