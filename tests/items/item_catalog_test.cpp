/*
 * Checks the item catalogue and its lookup functions against a table of every item, written out by
 * hand. Each function takes a double item code and matches it by exact equality, so codes that
 * differ only by rounding, NaN and the infinities must all come back as not found. The slot a code
 * is read from changes what it means: 0 is Hands in the weapon slot and Empty in a pack, and 3 is
 * Clothing in the armour slot. The tests also cover price tiers, the nine one-step enchantments
 * and the naming of the Vorn weapons.
 */
#include "state/item_catalog.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <vector>

#include "state/item_codes.h"

namespace {

using qm::ItemKind;

// The catalogue written out from the game's item list with plain literals,
// so that a wrong constant or a wrong row in the game's table shows up here.
// kind: 0 scroll, 1 weapon, 2 armour; enchant -1: cannot be enchanted.
struct Row {
  // Must equal the catalogue's code bit for bit, because every lookup compares doubles exactly.
  double code;
  const char* name;
  int kind;
  // Sell price at tier 0. sell12 is the price at tiers 1 and 2, and SellPrice also gives it for
  // any other nonzero tier.
  int sell0;
  int sell12;
  // Code of the item this one becomes when enchanted; -1 marks no result.
  double enchant;
};

// Fifty-three rows: 29 weapons, 16 armours and 8 scrolls, grouped by kind rather than sorted by
// code.
const Row kExpected[] = {
    {1, "Dagger", 1, 2, 5, 2.1},
    {1.1, "Club", 1, 2, 5, -1},
    {2, "Quarter Staff", 1, 5, 10, -1},
    {2.1, "Dagger +1", 1, 10, 15, -1},
    {3, "Short Sword", 1, 10, 17, 4.2},
    {3.1, "Nunchucks", 1, 20, 25, -1},
    {4, "Long Sword", 1, 15, 22, 5.2},
    {4.1, "Axe", 1, 20, 30, -1},
    {4.2, "Short Sword +1", 1, 30, 40, -1},
    {5, "Mace", 1, 20, 30, 6.2},
    {5.1, "Magic Bow", 1, 30, 40, -1},
    {5.2, "Long Sword +1", 1, 35, 45, -1},
    {5.6, "Dragonpoint", 1, 125, 150, -1},
    {6, "Morningstar", 1, 30, 40, -1},
    {6.1, "Two-Handed Sword", 1, 45, 60, 7.3},
    {6.2, "Mace +1", 1, 45, 60, -1},
    {6.6, "Sword of Golconda", 1, 100, 110, -1},
    {7, "War Hammer", 1, 30, 40, -1},
    {7.1, "Tobin's Machete", 1, 0, 0, -1},
    {7.2, "Psycho Sword", 1, 0, 0, -1},
    {7.3, "2-Handed Sword +1", 1, 110, 160, -1},
    {7.6, "Vorn Long Sword", 1, 0, 0, -1},
    {7.7, "Vorn Mace", 1, 0, 0, -1},
    {7.8, "Vorn Dagger", 1, 0, 0, -1},
    {7.9, "Vorn Spear", 1, 0, 0, -1},
    {7.91, "Vorn Nunchucks", 1, 0, 0, -1},
    {7.92, "Vorn Battle Axe", 1, 0, 0, -1},
    {7.93, "Vorn Crossbow", 1, 0, 0, -1},
    {7.94, "Vorn Morningstar", 1, 0, 0, -1},
    {4.3, "Robe", 2, 5, 10, -1},
    {4.4, "Cloak", 2, 5, 10, -1},
    {5.3, "Leather", 2, 40, 70, 6.5},
    {5.4, "Padded Armor", 2, 50, 80, -1},
    {5.5, "Banded Mail", 2, 55, 85, -1},
    {6.3, "Chain Mail", 2, 75, 100, 7.5},
    {6.4, "Scale Mail", 2, 85, 105, -1},
    {6.5, "Lang's Leather", 2, 90, 170, -1},
    {7.4, "Plate Mail", 2, 150, 200, 8.1},
    {7.5, "Char's Chain", 2, 100, 200, -1},
    {8, "Knight's Mail", 2, 200, 250, 9.1},
    {8.1, "Plate of Power", 2, 200, 300, -1},
    {9, "Hyper Plate", 2, 0, 0, -1},
    {9.1, "Rose Mail", 2, 600, 800, -1},
    {10, "Medallion of Mayhem", 2, 0, 0, -1},
    {10.1, "Jacket of Power", 2, 0, 0, -1},
    {90, "Glitter Scroll", 0, 10, 15, -1},
    {91, "Healing Scroll", 0, 25, 35, -1},
    {92, "Storm Scroll", 0, 25, 35, -1},
    {93, "Mystery Scroll", 0, 37, 50, -1},
    {94, "Charm Scroll", 0, 50, 75, -1},
    {95, "Hold Scroll", 0, 50, 75, -1},
    {96, "Call Scroll", 0, 100, 150, -1},
    {97, "Morph Scroll", 0, 500, 750, -1},
};

// Wraps a literal so it compares directly with the optional captions that the lookups return.
std::optional<QString> Name(const char* text) {
  return QString::fromUtf8(text);
}

TEST(ItemCatalog, EveryRowHasItsNameKindPricesAndEnchantResult) {
  for (const Row& r : kExpected) {
    SCOPED_TRACE(r.name);
    const qm::PackItem pack = qm::PackItemInfo(r.code);
    EXPECT_EQ(pack.name, Name(r.name));
    EXPECT_EQ(static_cast<int>(pack.kind), r.kind);

    // Only weapons have a weapon-slot caption, so armour and scroll rows expect nullopt here.
    EXPECT_EQ(qm::WeaponSlotName(r.code), r.kind == 1 ? Name(r.name) : std::nullopt);
    // 3 in an armour slot is clothing, not the Short Sword.
    const std::optional<QString> armor = r.code == 3   ? Name("Clothing")
                                         : r.kind == 2 ? Name(r.name)
                                                       : std::nullopt;
    EXPECT_EQ(qm::ArmorSlotName(r.code), armor);

    // Tier 0 takes the lower column, and tiers 1 and 2 both take the higher one.
    EXPECT_EQ(qm::SellPrice(r.code, 0), r.sell0);
    EXPECT_EQ(qm::SellPrice(r.code, 1), r.sell12);
    EXPECT_EQ(qm::SellPrice(r.code, 2), r.sell12);

    const std::optional<double> enchant = qm::EnchantResult(r.code);
    if (r.enchant < 0) {
      EXPECT_FALSE(enchant.has_value());
    } else {
      // ASSERT stops this row before an empty result is dereferenced.
      ASSERT_TRUE(enchant.has_value());
      EXPECT_EQ(*enchant, r.enchant);  // exact equality
    }
  }
}

TEST(ItemCatalog, HoldsExactlyTheFiftyThreeItems) {
  // auto makes catalog a value, so the address comparison below can only hold if ItemCatalog
  // returns a view over the same storage that FindCatalogItem searches, not a copy of it.
  const auto catalog = qm::ItemCatalog();
  ASSERT_EQ(catalog.size(), std::size(kExpected));
  std::set<double> expected;
  for (const Row& r : kExpected) expected.insert(r.code);
  std::set<double> seen;
  for (const qm::CatalogItem& item : catalog) {
    EXPECT_TRUE(expected.count(item.code)) << item.name << " " << item.code;
    // insert reports false on a repeat, which catches a code listed twice.
    EXPECT_TRUE(seen.insert(item.code).second) << "code twice: " << item.code;
    EXPECT_EQ(qm::FindCatalogItem(item.code), &item);
  }
}

TEST(ItemCatalog, SlotDecidesTheMeaningOfZeroAndThree) {
  EXPECT_EQ(qm::WeaponSlotName(0), Name("Hands"));
  EXPECT_EQ(qm::PackItemInfo(0).name, Name("Empty"));
  EXPECT_EQ(qm::PackItemInfo(0).kind, ItemKind::kEmptyOrScroll);
  // In an armour slot, 0 has no meaning, unlike in the weapon slot and the pack.
  EXPECT_EQ(qm::ArmorSlotName(0), std::nullopt);

  EXPECT_EQ(qm::ArmorSlotName(3), Name("Clothing"));
  EXPECT_EQ(qm::WeaponSlotName(3), Name("Short Sword"));
  EXPECT_EQ(qm::PackItemInfo(3).name, Name("Short Sword"));
  EXPECT_EQ(qm::PackItemInfo(3).kind, ItemKind::kWeapon);

  // Neither "Hands" nor "Clothing" sells or enchants.
  EXPECT_EQ(qm::SellPrice(0, 0), 0);
  EXPECT_EQ(qm::SellPrice(0, 2), 0);
  EXPECT_EQ(qm::EnchantResult(0), std::nullopt);
}

TEST(ItemCatalog, SlotConstantsAreTheConventionValues) {
  EXPECT_EQ(qm::kHands, 0.0);
  EXPECT_EQ(qm::kEmptySlot, 0.0);
  EXPECT_EQ(qm::kClothing, 3.0);
  // Clothing and the Short Sword share the value 3, so only the slot can tell them apart.
  EXPECT_EQ(qm::kClothing, qm::kShortSword);
}

TEST(ItemCatalog, UnknownCodesGiveTheNotFoundAnswer) {
  // Each value misses every catalogue code under exact comparison; NaN in particular compares
  // unequal to everything, itself included.
  const double unknown[] = {
      0.5,
      999,
      -1,
      -0.1,
      std::numeric_limits<double>::quiet_NaN(),
      std::numeric_limits<double>::infinity(),
      -std::numeric_limits<double>::infinity(),
      4.15,
      89,
      98,
      7.65,                                           // inside the Vorn range, but no item
      std::nextafter(7.91, 8.0),                      // one step off a real code
      static_cast<double>(static_cast<float>(7.91)),  // a single-precision code
      4.1 + 0.1,                                      // not 4.2
  };
  for (double code : unknown) {
    SCOPED_TRACE(code);
    EXPECT_EQ(qm::FindCatalogItem(code), nullptr);
    const qm::PackItem pack = qm::PackItemInfo(code);
    EXPECT_EQ(pack.name, std::nullopt);
    // A code that is not found reports the same kind as an empty slot or a scroll, so only the
    // missing name tells an unknown code apart.
    EXPECT_EQ(pack.kind, ItemKind::kEmptyOrScroll);
    EXPECT_EQ(qm::WeaponSlotName(code), std::nullopt);
    EXPECT_EQ(qm::ArmorSlotName(code), std::nullopt);
    EXPECT_EQ(qm::SellPrice(code, 0), 0);
    EXPECT_EQ(qm::SellPrice(code, 1), 0);
    EXPECT_EQ(qm::EnchantResult(code), std::nullopt);
  }
}

TEST(ItemCatalog, CaptionOfTheWrongSlotKindIsNotFound) {
  EXPECT_EQ(qm::WeaponSlotName(5.3), std::nullopt);  // Leather is armour
  EXPECT_EQ(qm::WeaponSlotName(90), std::nullopt);   // a scroll
  EXPECT_EQ(qm::ArmorSlotName(4), std::nullopt);     // Long Sword
  EXPECT_EQ(qm::ArmorSlotName(97), std::nullopt);    // a scroll
  EXPECT_EQ(qm::ArmorSlotName(5.6), std::nullopt);   // Dragonpoint is a weapon
  EXPECT_EQ(qm::WeaponSlotName(5.5), std::nullopt);  // Banded Mail is armour
}

// Long Sword, code 4: 15 at tier 0, and 22 at every other tier, 3 and -1 included.
TEST(SellPrice, AnyTierButZeroTakesTheHigherColumn) {
  EXPECT_EQ(qm::SellPrice(4, 0), 15);
  EXPECT_EQ(qm::SellPrice(4, 1), 22);
  EXPECT_EQ(qm::SellPrice(4, 2), 22);
  EXPECT_EQ(qm::SellPrice(4, 3), 22);
  EXPECT_EQ(qm::SellPrice(4, -1), 22);
}

TEST(SellPrice, VornRangeSellsForNothing) {
  // 7.61 and 7.989 are not catalogue codes, and unknown codes sell for 0 anyway, so they pin down
  // no more than the listed Vorn items do.
  for (double code : {7.6, 7.61, 7.92, 7.94, 7.989}) {
    for (int tier : {0, 1, 2}) EXPECT_EQ(qm::SellPrice(code, tier), 0) << code << " " << tier;
  }
  // Either side of the range the ordinary rows hold.
  EXPECT_EQ(qm::SellPrice(7.5, 0), 100);
  EXPECT_EQ(qm::SellPrice(8, 0), 200);
  // This zero comes from the Medallion's own row, which lies outside the Vorn range.
  EXPECT_EQ(qm::SellPrice(10, 2), 0);  // Medallion of Mayhem
}

TEST(EnchantResult, NineEnchantmentsEachKeepingItsKind) {
  int count = 0;
  for (const qm::CatalogItem& item : qm::ItemCatalog()) {
    if (!item.enchantResult) continue;
    ++count;
    const qm::CatalogItem* result = qm::FindCatalogItem(*item.enchantResult);
    ASSERT_NE(result, nullptr) << item.name;
    // An enchanted weapon stays a weapon, enchanted armour stays armour, and the result always has
    // a higher code.
    EXPECT_EQ(result->kind, item.kind) << item.name;
    EXPECT_GT(result->code, item.code) << item.name;
  }
  EXPECT_EQ(count, 9);
  EXPECT_EQ(qm::EnchantResult(5.3), 6.5);           // Leather to Lang's Leather
  // None of the nine results can itself be enchanted, so each item improves at most once.
  EXPECT_EQ(qm::EnchantResult(2.1), std::nullopt);  // Dagger +1 cannot be
}

TEST(ItemCodes, ConstantsMatchTheirItemsByName) {
  struct Named {
    double code;
    const char* name;
  };
  // A few producers' codes by constant; the table test above covers the rest
  // through the catalogue, which is built from the same constants.
  const Named cases[] = {
      {qm::kLongSword, "Long Sword"},
      {qm::kTwoHandedSwordPlus1, "2-Handed Sword +1"},
      {qm::kTobinsMachete, "Tobin's Machete"},
      {qm::kPsychoSword, "Psycho Sword"},
      {qm::kVornNunchucks, "Vorn Nunchucks"},
      {qm::kVornMorningstar, "Vorn Morningstar"},
      {qm::kMedallionOfMayhem, "Medallion of Mayhem"},
      {qm::kJacketOfPower, "Jacket of Power"},
      {qm::kLangsLeather, "Lang's Leather"},
      {qm::kGlitterScroll, "Glitter Scroll"},
  };
  for (const Named& c : cases) EXPECT_EQ(qm::PackItemInfo(c.code).name, Name(c.name));
}

TEST(ItemCodes, VornWeaponsAreNamedWithTheVornPrefix) {
  for (double code : {7.6, 7.7, 7.8, 7.9, 7.91, 7.92, 7.93, 7.94}) {
    const std::optional<QString> name = qm::WeaponSlotName(code);
    ASSERT_TRUE(name.has_value()) << code;
    EXPECT_TRUE(name->startsWith(QStringLiteral("Vorn "))) << name->toStdString();
  }
  // No other weapon's caption starts with the four letters the attack tests.
  for (const Row& r : kExpected) {
    // Codes 7.91 to 7.94 lie between 7.9 and 8 numerically, so these bounds exclude exactly the
    // eight Vorn codes.
    if (r.kind == 1 && (r.code < 7.6 || r.code > 7.94)) {
      EXPECT_FALSE(QString::fromUtf8(r.name).startsWith(QStringLiteral("Vorn"))) << r.name;
    }
  }
}

}  // namespace
