// The shops: the weapon shops (the towns' War Blade, Harkus's in Saletes,
// Sardonis's in Median) on one design, the scroll shop and the Enchantress.
#pragma once

#include <cstdint>
#include <span>

#include "items/shop_rules.h"
#include "ui/screen.h"

namespace ui {
class Label;
class CommandButton;
}  // namespace ui

namespace qm {

// Where a weapon shop's design differs from the others'.
struct WeaponShopDesign {
  const char* name;
  const char* caption;
  std::uint32_t back;
  std::span<const PriceRow> rows;
  std::uint32_t rowBack;
  std::uint32_t titleFore;  // Label14 "The Store's Inventory"
  std::uint32_t titleBack;
  int imageWidthTw;
  int imageHeightTw;
  int welcomeTopTw;  // Label15, as wide as the picture
  int welcomeWidthTw;
  const char* welcome;
  int buttonWidthTw;
  int buttonHeightTw;
  int thankTopTw;  // Command3; Inventory and leave follow it
  int buttonStepTw;
  const char* thankCaption;
};

// The weapon shop design: the price rows, the gold display and its timer,
// the keeper's picture and the three buttons.
class WeaponShop : public ui::Screen {
  Q_OBJECT
 public:
  explicit WeaponShop(const WeaponShopDesign& design);

  // Timer1: the gold display catches up with PartyGold.
  void TickGold();

 protected:
  void ShowGold();
  void SetPointerArrow();
  virtual void Thank() = 0;
  virtual void OpenInventory() = 0;
  virtual void Leave() = 0;

 private:
  void Buy(const PriceRow& row);
};

// "A Weapon Isn't a Weapon Unless it's a War Blade."
class Warblade : public WeaponShop {
  Q_OBJECT
 public:
  Warblade();
  void OnLoad() override;
  void OnActivate() override;
  bool Thanked() const { return thanked_; }

 protected:
  void Thank() override;
  void OpenInventory() override;
  void Leave() override;

 private:
  bool thanked_ = false;
};

class HarkusWeapons : public WeaponShop {
  Q_OBJECT
 public:
  HarkusWeapons();
  void OnLoad() override;
  void OnActivate() override;

 protected:
  void Thank() override;
  void OpenInventory() override;
  void Leave() override;

 private:
  void Talk();
};

class SardonisSwords : public WeaponShop {
  Q_OBJECT
 public:
  SardonisSwords();
  void OnLoad() override;
  void OnActivate() override;

 protected:
  void Thank() override;
  void OpenInventory() override;
  void Leave() override;
};

class ScrollShop : public ui::Screen {
  Q_OBJECT
 public:
  ScrollShop();
  void OnLoad() override;
  void OnActivate() override;
  bool Thanked() const { return thanked_; }

 private:
  void Leave();
  bool thanked_ = false;
};

class Enchantress : public ui::Screen {
  Q_OBJECT
 public:
  Enchantress();
  void OnLoad() override;
  void OnActivate() override;
  bool Thanked() const { return thanked_; }

 private:
  void Leave();
  bool thanked_ = false;
};

// Harkus's offer to forge that many weapons, one for each player.
QString ForgingOffer(int weapons);

}  // namespace qm
