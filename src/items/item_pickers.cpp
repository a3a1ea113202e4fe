#include "items/item_pickers.h"

#include <algorithm>

#include "items/inventory_rules.h"
#include "items/inventory_screen.h"
#include "state/game_state.h"
#include "ui/controls.h"
#include "ui/screen_manager.h"
#include "ui/services.h"
#include "state/screen_names.h"

namespace qm {

namespace {

QString MemberButton(int k) {
  return QStringLiteral("Command%1").arg(k);
}

void Say(const QString& text, const ui::Title& title) {
  ui::MsgBox(text, ui::Buttons::Ok, ui::Icon::None, title);
}

}  // namespace

CharacterListPicker::CharacterListPicker(const QString& name, int heightTw, std::uint32_t back)
    : ui::Screen(name) {
  SetCaption("Character List");
  SetBorder(ui::Border::FixedSingle);
  SetClientSize(3015, heightTw);
  SetPosition(1695, 3915);
  SetBackColor(back);
  for (int k = 1; k <= kPartySlots; ++k) {
    auto* b =
        new ui::CommandButton(this, MemberButton(k), QRect(480, 120 + 360 * (k - 1), 2055, 255));
    b->SetVisible(false);
    b->onClick = [this, k] { Pick(k); };
  }
}

void CharacterListPicker::OnLoad() {
  const double shown = std::clamp(Game().PartySize, 0.0, double(kPartySlots));
  for (int k = 1; k <= kPartySlots; ++k) {
    auto* b = Find<ui::CommandButton>(MemberButton(k));
    if (k <= shown) b->SetVisible(true);
    b->SetCaption(Game().Member(k).Name);
  }
}

// ---------------------------------------------------------------- characterlist

TradePicker::TradePicker() : CharacterListPicker(screen::kTradePicker, 2250, 0x00FF80FF) {}

void TradePicker::OnLoad() {
  CharacterListPicker::OnLoad();
  slot_ = static_cast<int>(Game().SelectedSlot);
  if (auto* inventory = ui::Screens().Find<InventoryScreen>(screen::kInventory)) {
    Find<ui::CommandButton>(MemberButton(inventory->Work().member))->SetEnabled(false);
  }
  Say("Click on the character to trade to.", QStringLiteral("Trade Item"));
}

void TradePicker::Pick(int k) {
  auto* inventory = ui::Screens().Find<InventoryScreen>(screen::kInventory);
  if (inventory && TradeItem(Game(), inventory->Work(), slot_, k) == TradeResult::kMoved) {
    Say("Trade Completed", QStringLiteral(""));
  }
  if (inventory) inventory->RefreshPackSlots();
  ui::Screens().Close(Name());
}

// --------------------------------------------------------------- characterlist2

PurchasePicker::PurchasePicker() : CharacterListPicker(screen::kPurchasePicker, 2535, 0x00FF8080) {
  auto* cancel =
      new ui::CommandButton(this, "Command7", QRect(480, 2280, 2055, 255), "Cancel Sale");
  cancel->onClick = [this] { CancelSale(); };
}

void PurchasePicker::OnLoad() {
  CharacterListPicker::OnLoad();
  code_ = Game().ItemInHand;
  Say("Click on the character to give the item to.", QStringLiteral("Buy Item"));
}

void PurchasePicker::Pick(int k) {
  if (!PutIntoPack(Game(), k, code_)) {
    SayPackFull();
    return;
  }
  Say("Sale Completed", QStringLiteral(""));
  ui::Screens().Close(Name());
}

void PurchasePicker::CancelSale() {
  if (ui::MsgBox("Are you sure you want to cancel the sale?  Your money will not be refunded.",
                 ui::Buttons::YesNo, ui::Icon::None,
                 QStringLiteral("Really Cancel Sale?")) == ui::Answer::Yes) {
    ui::Screens().Close(Name());
  }
}

}  // namespace qm
