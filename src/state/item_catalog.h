// The item catalogue: the read-only table of every weapon, armour and scroll,
// the three ways a code is shown depending on its slot, sell prices, enchant
// results and the class rules for equipping from the pack.
//
// Every lookup matches the code exactly against the rows (no rounding) and is
// total: a code outside the rows, such as one read from a damaged file, gives
// the "not found" answer (no name, kind 0, price 0, no enchant result).
// The lookups are pure: they read no game state and store nothing; where the
// game keeps a result (LookupItemKind, ItemKind1 to ItemKind5, EquipRefused)
// the caller stores it.
#pragma once

#include <QString>
#include <optional>
#include <span>

namespace qm {

// The kind of a pack item, as kept in ItemKind1 to ItemKind5.
enum class ItemKind : int {
  kEmptyOrScroll = 0,
  kWeapon = 1,
  kArmor = 2,
};

// One row of the catalogue. Sell prices are what a shop pays: the first at
// price tier 0, the second at tiers 1 and 2.
struct CatalogItem {
  double code;
  const char* name;
  ItemKind kind;
  int sellTier0;
  int sellTier12;
  std::optional<double> enchantResult;  // none: cannot be enchanted
};

// The 53 rows: 29 weapons, 16 armours, 8 scrolls.
std::span<const CatalogItem> ItemCatalog();

// The row of a code, or nullptr when the code is not in the catalogue.
const CatalogItem* FindCatalogItem(double code);

// What a pack slot shows: 0 is "Empty" (kind 0); a catalogue code gives its
// name and kind. Not found: no name and kind 0.
struct PackItem {
  std::optional<QString> name;
  ItemKind kind = ItemKind::kEmptyOrScroll;
};
PackItem PackItemInfo(double code);

// The caption of a weapon slot: 0 is "Hands", a weapon gives its name.
// Any other code gives no name (the caller leaves its caption as it was).
std::optional<QString> WeaponSlotName(double code);

// The caption of an armour slot: 3 is "Clothing", an armour gives its name.
// Any other code gives no name.
std::optional<QString> ArmorSlotName(double code);

// What a shop pays for the item: the tier-0 column at price tier 0, the other
// column at any other tier. The Vorn weapons (7.6 and every code strictly
// between 7.6 and 7.99) and codes outside the catalogue sell for 0.
int SellPrice(double code, int priceTier);

// The code the item becomes when enchanted, or none.
std::optional<double> EnchantResult(double code);

// Class rules for equipping from a pack slot. Each row covers some classes and
// lists either the codes they may not equip, or (the Mage) the only codes
// they may equip. Classes without a row never refuse.
enum class EquipRuleKind { kRefuses, kAllowsOnly };
struct ClassEquipRule {
  std::span<const int> classes;
  EquipRuleKind kind;
  std::span<const double> codes;
};
std::span<const ClassEquipRule> ClassEquipRules();

// True when a member of the class may not equip the code from the pack.
// The class is taken as the game holds it, a number; a class that is no whole
// number matches no row and so never refuses.
bool ClassRefusesItem(double classCode, double code);

// The refusal message of equipping from the pack.
inline constexpr const char* kWrongClassText = "That character can't use that item.";
inline constexpr const char* kWrongClassTitle = "Wrong Class Type";

// Tests the item about to be equipped (ItemInHand) against the member's class
// (CurClass). A refused item shows the refusal message once (OK button, no
// icon) and gives true; the caller then sets EquipRefused to 1. An allowed
// item shows nothing and gives false.
bool CheckClassCanUse(double curClass, double itemInHand);

}  // namespace qm
