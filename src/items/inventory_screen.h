// Inventory: one member's weapon, armour and pack. Its buttons arm an action
// (trade, drop, equip, use, sell, enchant), a click on an item carries it
// out, "Exit" writes the changes back. The screen keeps its own member and
// working copy from its opening to its "Exit" (items/inventory_rules.h).
#pragma once

#include "items/inventory_rules.h"
#include "items/item_services.h"
#include "ui/screen.h"

namespace qm {

class InventoryScreen : public ui::Screen {
  Q_OBJECT
 public:
  InventoryScreen();
  void OnLoad() override;
  void OnUnload() override;

  const InventoryWork& Work() const { return work_; }
  InventoryWork& Work() { return work_; }

  // The displays: the five pack slots (and their kinds), the weapon and
  // armour, the gold.
  void RefreshPackSlots();
  void ShowEquipment();
  void ShowGold();

 private:
  void Arm(InventoryAction action);
  void ClickPack(int n);
  void ClickWeapon();
  void ClickArmor();
  // Runs a service; true when it closed the inventory.
  bool RunService(InventoryAction action);
  void ClosingStep();
  void ShowStats();
  void Exit();
  ItemServiceLinks Links();

  InventoryWork work_;
  bool closed_ = false;
};

}  // namespace qm
