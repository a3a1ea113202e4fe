/*
 * Builds the two "Character List" pickers on a shared base that lays out six member buttons and
 * sends each click to Pick with the member's number. At load the base shows one button per party
 * member and captions all six from the party. The trade picker then takes SelectedSlot and the
 * open inventory's member, moves the item through TradeItem on the inventory's working copy, and
 * refreshes the inventory's pack display. The purchase picker takes ItemInHand at load and puts it
 * into the picked member's pack, or closes on a confirmed cancel.
 */
#include "items/item_pickers.h"

#include <algorithm>

#include "items/inventory_rules.h"
#include "items/inventory_screen.h"
#include "state/game_state.h"
#include "state/screen_names.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/screen_manager.h"
#include "ui/services.h"

namespace qm {

namespace {

// A member's button, shown once the party is known.
constexpr ui::ControlRow ListMemberRow(const char* name, int top) {
  // Every member button starts hidden; OnLoad shows only the ones the party fills.
  return {
      .kind = ui::Kind::Button, .name = name, .twips = {480, top, 2055, 255}, .flags = ui::kHidden};
}

// The buttons stand 360 twips apart from 120, so the sixth sits at 1920 and the purchase picker's
// Cancel Sale follows at 2280.
const ui::ControlRow kListControls[] = {
    ListMemberRow("Command1", 120),  ListMemberRow("Command2", 480),
    ListMemberRow("Command3", 840),  ListMemberRow("Command4", 1200),
    ListMemberRow("Command5", 1560), ListMemberRow("Command6", 1920),
};

// The names run Command1 to Command6, so k is also the member's 1-based slot.
QString MemberButton(int k) {
  return QStringLiteral("Command%1").arg(k);
}

const ui::ScreenRow kTradePickerScreen = {
    .name = screen::kTradePicker,
    .caption = "Character List",
    .twips = {3015, 2250},
    .place = ui::Place::At,
    .at = {1695, 3915},
    .back = ui::kLightMagenta,
};

// Under the members' buttons: the purchase can be given up.
const ui::ControlRow kCancelSaleControls[] = {
    {.kind = ui::Kind::Button,
     .name = "Command7",
     .twips = {480, 2280, 2055, 255},
     .caption = "Cancel Sale"},
};

const ui::ScreenRow kPurchasePickerScreen = {
    .name = screen::kPurchasePicker,
    .caption = "Character List",
    .twips = {3015, 2535},
    .place = ui::Place::At,
    .at = {1695, 3915},
    .back = ui::kLightBlue,
};

}  // namespace

CharacterListPicker::CharacterListPicker(const ui::ScreenRow& screenRow)
    : ui::Screen(screenRow.name) {
  ui::ApplyScreenRow(this, screenRow);
  const ui::Form form = ui::PlaceRows(this, kListControls);
  for (int k = 1; k <= kPartySlots; ++k) {
    form.Get<ui::CommandButton>(MemberButton(k))->onClick = [this, k] { Pick(k); };
  }
}

void CharacterListPicker::OnLoad() {
  // PartySize is clamped to 0..kPartySlots before the comparison: with 4 members, buttons 1 to 4
  // are shown. Captions are set on all six, shown or not.
  const double shown = std::clamp(Game().PartySize, 0.0, double(kPartySlots));
  for (int k = 1; k <= kPartySlots; ++k) {
    auto* b = Find<ui::CommandButton>(MemberButton(k));
    if (k <= shown) b->SetVisible(true);
    b->SetCaption(Game().Member(k).Name);
  }
}

// ---------------------------------------------------------------- characterlist

TradePicker::TradePicker() : CharacterListPicker(kTradePickerScreen) {}

void TradePicker::OnLoad() {
  CharacterListPicker::OnLoad();
  // The slot is read once, so the trade moves the item that was selected when the picker opened.
  slot_ = static_cast<int>(Game().SelectedSlot);
  if (auto* inventory = ui::Screens().Find<InventoryScreen>(screen::kInventory)) {
    // A member cannot trade to themselves, so the inventory member's button is disabled.
    Find<ui::CommandButton>(MemberButton(inventory->Work().member))->SetEnabled(false);
  }
  ui::Say("Click on the character to trade to.", QStringLiteral("Trade Item"));
}

void TradePicker::Pick(int k) {
  auto* inventory = ui::Screens().Find<InventoryScreen>(screen::kInventory);
  if (inventory && TradeItem(Game(), inventory->Work(), slot_, k) == TradeResult::kMoved) {
    ui::Say("Trade Completed", QStringLiteral(""));
  }
  // The inventory's pack display is refreshed whether or not the item moved.
  if (inventory) inventory->RefreshPackSlots();
  ui::Screens().Close(Name());
}

// --------------------------------------------------------------- characterlist2

PurchasePicker::PurchasePicker() : CharacterListPicker(kPurchasePickerScreen) {
  ui::PlaceRows(this, kCancelSaleControls).Get<ui::CommandButton>("Command7")->onClick = [this] {
    CancelSale();
  };
}

void PurchasePicker::OnLoad() {
  CharacterListPicker::OnLoad();
  code_ = Game().ItemInHand;
  ui::Say("Click on the character to give the item to.", QStringLiteral("Buy Item"));
}

void PurchasePicker::Pick(int k) {
  // A full pack keeps the picker open so another member can be chosen.
  if (!PutIntoPack(Game(), k, code_)) {
    SayPackFull();
    return;
  }
  ui::Say("Sale Completed", QStringLiteral(""));
  ui::Screens().Close(Name());
}

void PurchasePicker::CancelSale() {
  // On Yes the picker closes without giving code_ to anyone, and the price BuyItem took stays
  // spent.
  if (ui::MsgBox("Are you sure you want to cancel the sale?  Your money will not be refunded.",
                 ui::Buttons::YesNo, ui::Icon::None,
                 QStringLiteral("Really Cancel Sale?")) == ui::Answer::Yes) {
    ui::Screens().Close(Name());
  }
}

}  // namespace qm
