// What every shop shares: the price rows, the price tier and the purchase.
#pragma once

#include <span>

#include "state/game_state.h"

namespace qm {

// One clickable price row of a shop: the label, its caption (the item and
// the tier-0 price, never changed), the item bought and its price at price
// tiers 0, 1 and 2. The scroll shop's rows have one price at every tier.
struct PriceRow {
  const char* label;
  const char* caption;
  double code;
  int price[3];
};

// The rows of each shop, top to bottom as they stand on the screen.
std::span<const PriceRow> WarbladeRows();
std::span<const PriceRow> ScrollShopRows();
std::span<const PriceRow> HarkusRows();
std::span<const PriceRow> SardonisRows();

// PriceTier from the six member slots, in use or not: 1 with a Merchant, 2
// with a class above 11 (2 wins); otherwise it keeps its value, so it never
// falls back to 0.
void UpdatePriceTier(GameState& g);

// The price of a row at the current tier.
int RowPrice(const GameState& g, const PriceRow& row);

// A click on a price row: a weapon shop first recomputes the tier. With too
// little gold, "You don't have enough gold." and nothing changes (false);
// otherwise the price is taken, ItemInHand holds the code and true says the
// purchase picker is to be shown.
bool BuyItem(GameState& g, const PriceRow& row, bool weaponShop);

}  // namespace qm
