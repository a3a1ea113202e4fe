/*
 * Holds the four shops' price rows as file-scope tables handed out as spans, the price tier the
 * weapon shops charge by, and the purchase that every price row's click runs. UpdatePriceTier
 * raises PriceTier from the party's classes, and RowPrice indexes a row's three prices by it.
 * BuyItem takes the gold and leaves the bought code in ItemInHand for the purchase picker to read
 * at its load.
 */
#include "items/shop_rules.h"

#include <algorithm>

#include "state/codes.h"
#include "state/item_codes.h"
#include "ui/services.h"

namespace qm {

namespace {

// The label names follow no screen order: Long Sword is Label5 and stands above Mace's Label4. The
// shops bind clicks by these names, so each label must match a control of its shop.
const PriceRow kWarbladeRows[] = {
    {"Label1", "   Dagger                         10 gp", kDagger, {10, 8, 5}},
    {"Label2", "   Quarter Staff                 15 gp", kQuarterStaff, {15, 12, 10}},
    {"Label3", "   Short Sword                  25 gp", kShortSword, {25, 22, 17}},
    {"Label5", "   Long Sword                   35 gp", kLongSword, {35, 31, 22}},
    {"Label4", "   Mace                            40 gp", kMace, {40, 35, 30}},
    {"Label6", "   Robe                            25 gp", kRobe, {25, 22, 10}},
    {"Label7", "   Cloak                           25 gp", kCloak, {25, 22, 10}},
    {"Label8", "   Leather Armor              125 gp", kLeather, {125, 100, 70}},
    {"Label9", "   Chain Mail                   150 gp", kChainMail, {150, 130, 100}},
    {"Label10", "   Plate Mail                    250 gp", kPlateMail, {250, 225, 200}},
};

// BuyItem charges the scroll shop price[0] at any tier.
const PriceRow kScrollShopRows[] = {
    {"Label3", "Glitter Scroll  -  25 gp  ", kGlitterScroll, {25, 25, 25}},
    {"Label4", "Healing Scroll  -  50 gp  ", kHealingScroll, {50, 50, 50}},
    {"Label5", "Storm Scroll  -  50 gp  ", kStormScroll, {50, 50, 50}},
    {"Label6", "Mystery Scroll  -  75 gp  ", kMysteryScroll, {75, 75, 75}},
    {"Label7", "Charm Scroll  -  100 gp  ", kCharmScroll, {100, 100, 100}},
    {"Label8", "Hold Scroll  -  100 gp  ", kHoldScroll, {100, 100, 100}},
    {"Label9", "Call Scroll  -  200 gp  ", kCallScroll, {200, 200, 200}},
};

// CheatMail lies over Label6 (Knight's Mail at 300, 275, 250) and takes its
// clicks; Label6 itself never sells.
const PriceRow kHarkusRows[] = {
    {"Label1", "   Club                             10 gp", kClub, {10, 8, 5}},
    {"Label2", "   Dagger +1                     25 gp", kDaggerPlus1, {25, 20, 15}},
    {"Label5", "   Axe                              40 gp", kAxe, {40, 35, 30}},
    {"Label3", "   Morningstar                   60 gp", kMorningstar, {60, 50, 40}},
    {"Label4", "   Two Handed Sword        75 gp", kTwoHandedSword, {75, 67, 60}},
    {"Label8", "   Leather Armor              125 gp", kLeather, {125, 100, 70}},
    {"Label9", "   Chain Mail                   150 gp", kChainMail, {150, 130, 100}},
    {"Label7", "   Scale Mail                   155 gp", kScaleMail, {155, 133, 105}},
    {"Label10", "   Plate Mail                    250 gp", kPlateMail, {250, 225, 200}},
    {"CheatMail", "   Knight's Mail                300 gp", kKnightsMail, {300, 275, 0}},
};

const PriceRow kSardonisRows[] = {
    {"Label1", "   Dagger                         10 gp", kDagger, {10, 8, 5}},
    {"Label2", "   Dagger +1                     25 gp", kDaggerPlus1, {25, 20, 15}},
    {"Label5", "   Short Sword                  25 gp", kShortSword, {25, 20, 15}},
    {"Label3", "   Long Sword                   35 gp", kLongSword, {35, 25, 20}},
    {"Label4", "   Two Handed Sword        75 gp", kTwoHandedSword, {75, 67, 60}},
    {"Label8", "   Short Sword +1              80 gp", kShortSwordPlus1, {80, 65, 45}},
    {"Label9", "   Long Sword + 1              95 gp", kLongSwordPlus1, {95, 78, 66}},
    {"Label7", "   2-Handed Sword + 1      320 gp", kTwoHandedSwordPlus1, {320, 250, 165}},
};

}  // namespace

// The spans view the file-scope tables, so the rows stay valid for the program's life and click
// handlers may keep references to them.
std::span<const PriceRow> WarbladeRows() {
  return kWarbladeRows;
}
std::span<const PriceRow> ScrollShopRows() {
  return kScrollShopRows;
}
std::span<const PriceRow> HarkusRows() {
  return kHarkusRows;
}
std::span<const PriceRow> SardonisRows() {
  return kSardonisRows;
}

void UpdatePriceTier(GameState& g) {
  bool merchant = false;
  bool storyClass = false;
  // All six slots are checked, whether in use or not.
  for (int k = 1; k <= kPartySlots; ++k) {
    merchant = merchant || g.Member(k).Class == kClassMerchant;
    storyClass = storyClass || g.Member(k).Class > kClassPowerMage;
  }
  if (merchant) g.PriceTier = 1;
  // Tier 2 is applied after tier 1, so a party with both a Merchant and a class above
  // kClassPowerMage ends at 2.
  if (storyClass) g.PriceTier = 2;
}

int RowPrice(const GameState& g, const PriceRow& row) {
  // PriceTier is clamped before indexing: 5 reads price[2] and -1 reads price[0].
  const int tier = std::clamp(static_cast<int>(g.PriceTier), 0, 2);
  return row.price[tier];
}

bool BuyItem(GameState& g, const PriceRow& row, bool weaponShop) {
  if (weaponShop) UpdatePriceTier(g);
  // Outside a weapon shop the tier is ignored and price[0] is charged.
  const int price = weaponShop ? RowPrice(g, row) : row.price[0];
  // Gold equal to the price is enough: 25 gold buys a 25 gp row and leaves 0.
  if (g.PartyGold < price) {
    ui::MsgBox("You don't have enough gold.", ui::Buttons::Ok, ui::Icon::None,
               QStringLiteral("Sorry."));
    return false;
  }
  g.PartyGold -= price;
  // Nothing else records the purchase; the purchase picker takes ItemInHand at its load.
  g.ItemInHand = row.code;
  return true;
}

}  // namespace qm
