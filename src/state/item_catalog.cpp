/*
 * Keeps the item table as a compile-time array and answers each item lookup with a linear scan
 * that matches codes exactly. The name, price and enchant lookups first handle the slot
 * conventions (0 as Empty or Hands, 3 as Clothing), because those would collide with real codes;
 * then they go through FindCatalogItem. The equip checks walk a separate table of class rules, and
 * the first row that covers the class decides. CheckClassCanUse adds the refusal message on top of
 * ClassRefusesItem; nothing else here has a side effect.
 */
#include "state/item_catalog.h"

#include <algorithm>
#include <array>

#include "state/item_codes.h"
#include "ui/services.h"

namespace qm {

namespace {

constexpr ItemKind kWeapon = ItemKind::kWeapon;
constexpr ItemKind kArmor = ItemKind::kArmor;
constexpr ItemKind kScroll = ItemKind::kEmptyOrScroll;
constexpr std::optional<double> kNoEnchant = std::nullopt;

// Every code from the Vorn Long Sword up to (not including) this one sells
// for nothing.
constexpr double kVornSellLimit = 7.99;

// Lookups match by code, so row order matters only to callers of ItemCatalog() that walk the
// table. Enchant results name other rows; for example, Leather (5.3) becomes Lang's Leather (6.5).
constexpr std::array<CatalogItem, 53> kCatalog{{
    // Weapons.
    {kDagger, "Dagger", kWeapon, 2, 5, kDaggerPlus1},
    {kClub, "Club", kWeapon, 2, 5, kNoEnchant},
    {kQuarterStaff, "Quarter Staff", kWeapon, 5, 10, kNoEnchant},
    {kDaggerPlus1, "Dagger +1", kWeapon, 10, 15, kNoEnchant},
    {kShortSword, "Short Sword", kWeapon, 10, 17, kShortSwordPlus1},
    {kNunchucks, "Nunchucks", kWeapon, 20, 25, kNoEnchant},
    {kLongSword, "Long Sword", kWeapon, 15, 22, kLongSwordPlus1},
    {kAxe, "Axe", kWeapon, 20, 30, kNoEnchant},
    {kShortSwordPlus1, "Short Sword +1", kWeapon, 30, 40, kNoEnchant},
    {kMace, "Mace", kWeapon, 20, 30, kMacePlus1},
    {kMagicBow, "Magic Bow", kWeapon, 30, 40, kNoEnchant},
    {kLongSwordPlus1, "Long Sword +1", kWeapon, 35, 45, kNoEnchant},
    {kDragonpoint, "Dragonpoint", kWeapon, 125, 150, kNoEnchant},
    {kMorningstar, "Morningstar", kWeapon, 30, 40, kNoEnchant},
    {kTwoHandedSword, "Two-Handed Sword", kWeapon, 45, 60, kTwoHandedSwordPlus1},
    {kMacePlus1, "Mace +1", kWeapon, 45, 60, kNoEnchant},
    {kSwordOfGolconda, "Sword of Golconda", kWeapon, 100, 110, kNoEnchant},
    {kWarHammer, "War Hammer", kWeapon, 30, 40, kNoEnchant},
    {kTobinsMachete, "Tobin's Machete", kWeapon, 0, 0, kNoEnchant},
    {kPsychoSword, "Psycho Sword", kWeapon, 0, 0, kNoEnchant},
    {kTwoHandedSwordPlus1, "2-Handed Sword +1", kWeapon, 110, 160, kNoEnchant},
    {kVornLongSword, "Vorn Long Sword", kWeapon, 0, 0, kNoEnchant},
    {kVornMace, "Vorn Mace", kWeapon, 0, 0, kNoEnchant},
    {kVornDagger, "Vorn Dagger", kWeapon, 0, 0, kNoEnchant},
    {kVornSpear, "Vorn Spear", kWeapon, 0, 0, kNoEnchant},
    {kVornNunchucks, "Vorn Nunchucks", kWeapon, 0, 0, kNoEnchant},
    {kVornBattleAxe, "Vorn Battle Axe", kWeapon, 0, 0, kNoEnchant},
    {kVornCrossbow, "Vorn Crossbow", kWeapon, 0, 0, kNoEnchant},
    {kVornMorningstar, "Vorn Morningstar", kWeapon, 0, 0, kNoEnchant},
    // Armours.
    {kRobe, "Robe", kArmor, 5, 10, kNoEnchant},
    {kCloak, "Cloak", kArmor, 5, 10, kNoEnchant},
    {kLeather, "Leather", kArmor, 40, 70, kLangsLeather},
    {kPaddedArmor, "Padded Armor", kArmor, 50, 80, kNoEnchant},
    {kBandedMail, "Banded Mail", kArmor, 55, 85, kNoEnchant},
    {kChainMail, "Chain Mail", kArmor, 75, 100, kCharsChain},
    {kScaleMail, "Scale Mail", kArmor, 85, 105, kNoEnchant},
    {kLangsLeather, "Lang's Leather", kArmor, 90, 170, kNoEnchant},
    {kPlateMail, "Plate Mail", kArmor, 150, 200, kPlateOfPower},
    {kCharsChain, "Char's Chain", kArmor, 100, 200, kNoEnchant},
    {kKnightsMail, "Knight's Mail", kArmor, 200, 250, kRoseMail},
    {kPlateOfPower, "Plate of Power", kArmor, 200, 300, kNoEnchant},
    {kHyperPlate, "Hyper Plate", kArmor, 0, 0, kNoEnchant},
    {kRoseMail, "Rose Mail", kArmor, 600, 800, kNoEnchant},
    {kMedallionOfMayhem, "Medallion of Mayhem", kArmor, 0, 0, kNoEnchant},
    {kJacketOfPower, "Jacket of Power", kArmor, 0, 0, kNoEnchant},
    // Scrolls.
    {kGlitterScroll, "Glitter Scroll", kScroll, 10, 15, kNoEnchant},
    {kHealingScroll, "Healing Scroll", kScroll, 25, 35, kNoEnchant},
    {kStormScroll, "Storm Scroll", kScroll, 25, 35, kNoEnchant},
    {kMysteryScroll, "Mystery Scroll", kScroll, 37, 50, kNoEnchant},
    {kCharmScroll, "Charm Scroll", kScroll, 50, 75, kNoEnchant},
    {kHoldScroll, "Hold Scroll", kScroll, 50, 75, kNoEnchant},
    {kCallScroll, "Call Scroll", kScroll, 100, 150, kNoEnchant},
    {kMorphScroll, "Morph Scroll", kScroll, 500, 750, kNoEnchant},
}};

// Counts the rows of one kind at compile time, so the asserts below stop the build if a row is
// added, dropped or given another kind without the 29/16/8 split being changed.
constexpr int CountKind(ItemKind kind) {
  return static_cast<int>(std::count_if(kCatalog.begin(), kCatalog.end(),
                                        [kind](const CatalogItem& i) { return i.kind == kind; }));
}
static_assert(CountKind(ItemKind::kWeapon) == 29);
static_assert(CountKind(ItemKind::kArmor) == 16);
static_assert(CountKind(ItemKind::kEmptyOrScroll) == 8);

// Class rules. The Vorn weapons are refused to the Mage only.
constexpr int kLightClasses[] = {1, 7, 9};  // Assassin, Merchant, Thief
constexpr double kLightRefused[] = {
    kMorningstar,         kWarHammer,    kAxe,       kTwoHandedSword,
    kTwoHandedSwordPlus1, kBandedMail,   kChainMail, kPlateMail,
    kKnightsMail,         kPlateOfPower, kRoseMail,
};
constexpr int kBarbarian[] = {2};
constexpr double kBarbarianRefused[] = {
    kBandedMail, kChainMail, kPlateMail, kKnightsMail, kPlateOfPower, kRoseMail,
};
constexpr int kCleric[] = {3};
constexpr double kClericRefused[] = {
    kKnightsMail,     kRoseMail,       kDagger,      kDaggerPlus1,
    kShortSword,      kLongSword,      kAxe,         kShortSwordPlus1,
    kMagicBow,        kLongSwordPlus1, kDragonpoint, kTwoHandedSword,
    kSwordOfGolconda, kTobinsMachete,  kPsychoSword, kTwoHandedSwordPlus1,
};
constexpr int kGladiator[] = {4};
constexpr double kGladiatorRefused[] = {
    kClub,      kNunchucks, kMace,        kMagicBow, kMorningstar,
    kMacePlus1, kWarHammer, kKnightsMail, kRoseMail,
};
// Rows with an empty list, such as the Knight's and the high classes', cover their classes but
// refuse nothing, because Contains finds no code in an empty span.
constexpr int kKnight[] = {5};
constexpr int kMage[] = {6};
// The only codes a Mage may equip; any other code is refused, the Vorn weapons included. For
// example, Long Sword (4) is not listed, so ClassRefusesItem(6, 4) is true.
constexpr double kMageAllowed[] = {
    kDagger, kQuarterStaff, kDaggerPlus1, kRobe, kCloak, kLangsLeather,
};
constexpr int kRangerWarrior[] = {8, 10};
constexpr double kNoKnightsOrRoseMail[] = {kKnightsMail, kRoseMail};
constexpr int kHighClasses[] = {11, 12, 13, 14};  // Power Mage, Storywriter, Programmer, Bodyguard

// Each class number appears in exactly one row. ClassRefusesItem stops at the first row that
// covers the class, so a class placed in two rows would follow only the earlier one.
constexpr ClassEquipRule kClassRules[] = {
    {kLightClasses, EquipRuleKind::kRefuses, kLightRefused},
    {kBarbarian, EquipRuleKind::kRefuses, kBarbarianRefused},
    {kCleric, EquipRuleKind::kRefuses, kClericRefused},
    {kGladiator, EquipRuleKind::kRefuses, kGladiatorRefused},
    {kKnight, EquipRuleKind::kRefuses, {}},
    {kMage, EquipRuleKind::kAllowsOnly, kMageAllowed},
    {kRangerWarrior, EquipRuleKind::kRefuses, kNoKnightsOrRoseMail},
    {kHighClasses, EquipRuleKind::kRefuses, {}},
};

// Uses exact double equality, the same way codes are stored, so only the constant itself matches a
// listed code.
bool Contains(std::span<const double> codes, double code) {
  return std::find(codes.begin(), codes.end(), code) != codes.end();
}

// Compares each int class against the double class code. A class of 6.0 matches the Mage row,
// while 6.5 matches no row.
bool CoversClass(const ClassEquipRule& rule, double classCode) {
  return std::any_of(rule.classes.begin(), rule.classes.end(),
                     [classCode](int c) { return c == classCode; });
}

}  // namespace

std::span<const CatalogItem> ItemCatalog() {
  return kCatalog;
}

const CatalogItem* FindCatalogItem(double code) {
  auto it = std::find_if(kCatalog.begin(), kCatalog.end(),
                         [code](const CatalogItem& i) { return i.code == code; });
  return it == kCatalog.end() ? nullptr : &*it;
}

PackItem PackItemInfo(double code) {
  // This check runs before the lookup because 0 is no catalogue code; an empty slot reads as kind
  // 0, the same kind as a scroll.
  if (code == kEmptySlot) return {QStringLiteral("Empty"), ItemKind::kEmptyOrScroll};
  const CatalogItem* item = FindCatalogItem(code);
  if (!item) return {};
  return {QString::fromUtf8(item->name), item->kind};
}

std::optional<QString> WeaponSlotName(double code) {
  if (code == kHands) return QStringLiteral("Hands");
  const CatalogItem* item = FindCatalogItem(code);
  // A known code of another kind, such as Robe (4.3) in a weapon slot, gives no name, just like an
  // unknown code.
  if (!item || item->kind != ItemKind::kWeapon) return std::nullopt;
  return QString::fromUtf8(item->name);
}

std::optional<QString> ArmorSlotName(double code) {
  // 3 is also the Short Sword's code. Checking it first makes an armour slot holding 3 show
  // "Clothing".
  if (code == kClothing) return QStringLiteral("Clothing");
  const CatalogItem* item = FindCatalogItem(code);
  if (!item || item->kind != ItemKind::kArmor) return std::nullopt;
  return QString::fromUtf8(item->name);
}

int SellPrice(double code, int priceTier) {
  // The Vorn range is tested before the lookup: 7.6 <= code < 7.99. Past it, tier 0 picks the
  // first column and every other tier picks the second; for example, Long Sword (4) sells for 15
  // at tier 0 and 22 at tier 2.
  if (code >= kVornLongSword && code < kVornSellLimit) return 0;
  const CatalogItem* item = FindCatalogItem(code);
  if (!item) return 0;
  return priceTier == 0 ? item->sellTier0 : item->sellTier12;
}

// Dagger (1) gives 2.1, Dagger +1 (2.1) gives none, and a code outside the table also gives none.
std::optional<double> EnchantResult(double code) {
  const CatalogItem* item = FindCatalogItem(code);
  return item ? item->enchantResult : std::nullopt;
}

std::span<const ClassEquipRule> ClassEquipRules() {
  return kClassRules;
}

bool ClassRefusesItem(double classCode, double code) {
  // Returns from the first row that covers the class. A refusing row gives true when the code is
  // listed; an allow-only row gives true when it is not. For example, Gladiator (4) with Mace (5)
  // is listed, so true; Cleric (3) with Mace is not listed, so false. A class in no row falls
  // through to false.
  for (const ClassEquipRule& rule : kClassRules) {
    if (!CoversClass(rule, classCode)) continue;
    bool listed = Contains(rule.codes, code);
    return rule.kind == EquipRuleKind::kRefuses ? listed : !listed;
  }
  return false;
}

bool CheckClassCanUse(double curClass, double itemInHand) {
  // The message appears only for a refused item; recording the refusal is left to the caller.
  if (!ClassRefusesItem(curClass, itemInHand)) return false;
  ui::MsgBox(QString::fromUtf8(kWrongClassText), ui::Buttons::Ok, ui::Icon::None,
             QString::fromUtf8(kWrongClassTitle));
  return true;
}

}  // namespace qm
