/*
 * Builds the inventory window from the kInventoryScreen and kInventoryControls tables and routes
 * its clicks into the inventory rules. OnLoad clears any armed action and opens a work record for
 * g.CurrentMember. A button arms an action, then a click on the weapon, armour or a pack slot
 * carries it out on the work copy. Most click paths end in ClosingStep, which redraws from the
 * copy and disarms. Use, Sell and Enchant go to the item services with links into the battle
 * screen, and Exit writes the copy back and closes. closed_, set by OnUnload, lets a click path
 * stop after a service has closed the window.
 */
#include "items/inventory_screen.h"

#include <QPointer>

#include "combat/battle_panel.h"
#include "combat/battle_screen.h"
#include "party/member_pickers.h"
#include "state/codes.h"
#include "state/game_state.h"
#include "state/item_catalog.h"
#include "state/item_codes.h"
#include "state/number_text.h"
#include "state/screen_names.h"
#include "ui/colours.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/screen_manager.h"
#include "ui/services.h"

namespace qm {

namespace {

using ui::Kind;

const ui::ScreenRow kInventoryScreen = {
    .name = screen::kInventory,
    .caption = "The Inventory of",
    .twips = {7365, 5610},
    .place = ui::Place::Inside,
    .at = {1545, 1395},
    .back = ui::kLightCyan,
};

// Cyan boxed label, centred unless other flags are given; the Gold caption passes 0 to drop
// centring.
constexpr ui::ControlRow InventoryBox(const char* name, QRect twips, const char* caption,
                                      unsigned flags = ui::kCentre) {
  return ui::BoxedLabelRow(name, twips, caption, 0, ui::kCyan, flags);
}

// Pack slots share left edge and size and sit 360 twips apart from 2400 down; each reads "Empty"
// until RefreshPackSlots fills it.
constexpr ui::ControlRow PackSlot(const char* name, int top) {
  return InventoryBox(name, {720, top, 2895, 255}, "Empty");
}

const ui::ControlRow kInventoryControls[] = {
    {.name = "NAMEPLATE",
     .twips = {1800, 0, 3735, 495},
     .caption = "WWWWWWWWWW",
     .points = 18,
     .fore = ui::kWhite,
     .back = ui::kBlue,
     .flags = ui::kBorder | ui::kCentre},
    InventoryBox("Label1", {120, 120, 615, 255}, "Gold:  ", 0),
    InventoryBox("Label2", {720, 120, 735, 255}, ""),
    {.kind = Kind::Image,
     .name = "Picture1",
     .twips = {480, 720, 660, 690},
     .caption = "Inventory_Picture1"},
    InventoryBox("WEAPONNAME", {1320, 840, 2775, 375}, "WEAPON"),
    {.kind = Kind::Image,
     .name = "Picture2",
     .twips = {480, 1560, 660, 690},
     .caption = "Inventory_Picture2"},
    InventoryBox("ARMORNAME", {1320, 1680, 2775, 375}, "ARMOR"),
    PackSlot("ITEM1", 2400),
    PackSlot("ITEM2", 2760),
    PackSlot("ITEM3", 3120),
    PackSlot("ITEM4", 3480),
    PackSlot("ITEM5", 3840),
    {.kind = Kind::Image, .name = "PlayerPicture", .twips = {4200, 600, 2760, 2745}},
    InventoryBox("RaceLabel", {4200, 3360, 2775, 255}, "Race"),
    InventoryBox("ClassLabel", {4200, 3720, 2775, 255}, "Class"),
    ui::ButtonRow("Command1", {4200, 4080, 1335, 375}, "Trade Item", 9.75),
    ui::ButtonRow("Command2", {5640, 4080, 1335, 375}, "Drop Item", 9.75),
    ui::ButtonRow("Command3", {4200, 4560, 1335, 375}, "Equip", 9.75),
    ui::ButtonRow("Command4", {5640, 4560, 1335, 375}, "Use Item", 9.75),
    ui::ButtonRow("Command8", {4200, 5040, 1335, 375}, "Stats", 9.75),
    ui::ButtonRow("Command5", {5640, 5040, 1335, 375}, "Exit", 13.5),
    ui::ButtonRow("Command6", {720, 4440, 2895, 375}, "Sell an Item", 8.25, ui::kHidden),
    ui::ButtonRow("Command7", {720, 4920, 2895, 375}, "Enchant an Item", 8.25, ui::kHidden),
};

// These names must match the ITEM1 to ITEM5 rows of kInventoryControls, because labels are looked
// up by name.
QString PackLabel(int n) {
  return QStringLiteral("ITEM%1").arg(n);
}

// A nullopt caption leaves the label showing whatever it already shows.
void SetCaptionIf(ui::Label* label, const std::optional<QString>& caption) {
  if (caption) label->SetCaption(*caption);
}

}  // namespace

// The screen row is applied before the controls are placed. Each pack lambda captures its own n,
// so ITEM3 calls ClickPack(3).
InventoryScreen::InventoryScreen() : ui::Screen(kInventoryScreen.name) {
  ui::ApplyScreenRow(this, kInventoryScreen);
  const ui::Form form = ui::PlaceRows(this, kInventoryControls);
  form.Get<ui::Label>("WEAPONNAME")->onClick = [this] { ClickWeapon(); };
  form.Get<ui::Label>("ARMORNAME")->onClick = [this] { ClickArmor(); };
  for (int n = 1; n <= kPackSlots; ++n) {
    form.Get<ui::Label>(PackLabel(n))->onClick = [this, n] { ClickPack(n); };
  }
  const std::pair<const char*, InventoryAction> arming[] = {
      {"Command1", InventoryAction::Trade}, {"Command2", InventoryAction::Drop},
      {"Command3", InventoryAction::Equip}, {"Command4", InventoryAction::Use},
      {"Command6", InventoryAction::Sell},  {"Command7", InventoryAction::Enchant},
  };
  for (const auto& [name, action] : arming) {
    // The action is copied into an init-capture because structured bindings cannot be captured by
    // lambdas before C++20.
    Find<ui::CommandButton>(name)->onClick = [this, action = action] { Arm(action); };
  }
  Find<ui::CommandButton>("Command8")->onClick = [this] { ShowStats(); };
  Find<ui::CommandButton>("Command5")->onClick = [this] { Exit(); };
}

// Trade is disabled for a party of one. Sell shows only in a shop (ShopKind above 0) and outside
// combat. Enchant is only ever made visible here, at the enchantress. Disarming comes first so
// flags left from an earlier opening do not carry over. CurrentMember is read only here;
// afterwards the screen works through work_.member.
void InventoryScreen::OnLoad() {
  GameState& g = Game();
  ShowGold();
  if (g.PartySize == 1) Find<ui::CommandButton>("Command1")->SetEnabled(false);
  Find<ui::CommandButton>("Command6")->SetVisible(g.ShopKind > 0 && g.InCombat == 0);
  if (g.AtEnchantress == 1) Find<ui::CommandButton>("Command7")->SetVisible(true);
  ArmAction(g, InventoryAction::None);
  work_ = OpenInventoryWork(g, static_cast<int>(g.CurrentMember));
  Find<ui::Label>("NAMEPLATE")->SetCaption(work_.view.name);
  Find<ui::Label>("RaceLabel")->SetCaption(RaceName(work_.view.race));
  Find<ui::Label>("ClassLabel")->SetCaption(ClassName(work_.view.cls));
  ShowEquipment();
  RefreshPackSlots();
  auto* portrait = Find<ui::Image>("PlayerPicture");
  portrait->SetPicture(
      CombatantPortrait(work_.view.race, work_.view.sex, work_.view.cls, portrait->Picture()));
}

// RunService reads this flag to learn that a service closed the window during a click.
void InventoryScreen::OnUnload() {
  closed_ = true;
}

void InventoryScreen::ShowGold() {
  Find<ui::Label>("Label2")->SetCaption(NumberText(Game().PartyGold));
}

void InventoryScreen::ShowEquipment() {
  SetCaptionIf(Find<ui::Label>("WEAPONNAME"), WeaponSlotName(work_.copy.weapon));
  SetCaptionIf(Find<ui::Label>("ARMORNAME"), ArmorSlotName(work_.copy.armor));
}

// Also publishes each slot's kind into g.ItemKind[0] to [4], taken from the copy rather than the
// member's record.
void InventoryScreen::RefreshPackSlots() {
  for (int n = 1; n <= kPackSlots; ++n) {
    const PackItem info = PackItemInfo(work_.copy.Pack(n));
    SetCaptionIf(Find<ui::Label>(PackLabel(n)), info.name);
    Game().ItemKind[n - 1] = static_cast<int>(info.kind);
  }
}

void InventoryScreen::Arm(InventoryAction action) {
  ArmAction(Game(), action);
  ShowArmPrompt(action);
}

// report is set only while a battle screen exists. endGame shows the losing screen, then closes
// four screens, this one included.
ItemServiceLinks InventoryScreen::Links() {
  ItemServiceLinks links;
  // A scroll read in battle tells the battle's own report, as a spell does.
  if (auto* battle = ui::Screens().Find<BattleScreen>(screen::kBattleScreen)) {
    links.report = &battle->Narrator();
  }
  links.refreshMonsterPanel = [] { RefreshMonsterPanel(); };
  links.monsterCaption = [] { return BattleScreenMonsterCaption(); };
  links.endGame = [] {
    ui::Screens().Show(screen::kYouLose);
    for (const char* name : {screen::kHarkusWeapons, screen::kInventory, screen::kInventoryPicker,
                             screen::kPurchasePicker}) {
      ui::Screens().Close(name);
    }
  };
  return links;
}

// Returns true when the click must stop without ClosingStep: the service says so, or the window
// was unloaded meanwhile. Trade only opens the picker and stops just if the window is gone.
bool InventoryScreen::RunService(InventoryAction action) {
  GameState& g = Game();
  switch (action) {
    case InventoryAction::Use:
      return UseItem(g, work_, Links()) || closed_;
    case InventoryAction::Sell:
      return SellItem(g, work_, Links()) || closed_;
    case InventoryAction::Enchant:
      return EnchantItem(g, work_) || closed_;
    case InventoryAction::Trade:
      ui::Screens().Show(screen::kTradePicker);
      return closed_;
    default:
      return false;
  }
}

// With nothing armed, the click only redraws. A refused equip disarms without a redraw. Use, Sell,
// Enchant and Trade refuse an empty slot, and otherwise pass the pack slot as SelectedSlot 1 to 5.
void InventoryScreen::ClickPack(int n) {
  GameState& g = Game();
  const InventoryAction action = ArmedAction(g);
  switch (action) {
    case InventoryAction::None:
      break;
    case InventoryAction::Equip:
      EquipFromPack(g, work_, n);
      if (g.EquipRefused == 1) return ArmAction(g, InventoryAction::None);
      break;
    case InventoryAction::Drop:
      DropFromPack(work_, n);
      break;
    default:
      if (work_.copy.Pack(n) == kEmptySlot) {
        SayEmptySlot();
        return ArmAction(g, InventoryAction::None);
      }
      g.SelectedSlot = n;
      if (RunService(action)) return;
  }
  ClosingStep();
}

// The weapon goes to the service as SelectedSlot 6 for Enchant and 98 for Sell. With Equip, Use or
// Trade armed, the click falls through to ClosingStep, which only redraws and disarms.
void InventoryScreen::ClickWeapon() {
  GameState& g = Game();
  const InventoryAction action = ArmedAction(g);
  if (action == InventoryAction::Enchant) {
    g.SelectedSlot = 6;
    if (RunService(action)) return;
  } else if (action == InventoryAction::Sell) {
    if (work_.copy.weapon == kHands) {
      ui::MsgBox("You can't sell your hands.", ui::Buttons::Ok, ui::Icon::None,
                 QStringLiteral("Nice try!"));
      return ArmAction(g, InventoryAction::None);
    }
    g.SelectedSlot = 98;
    if (RunService(action)) return;
  } else if (action == InventoryAction::Drop) {
    DropWeapon(work_);
  }
  ClosingStep();
}

// Mirrors ClickWeapon with SelectedSlot 7 for Enchant and 99 for Sell; clothing can be neither
// enchanted nor sold.
void InventoryScreen::ClickArmor() {
  GameState& g = Game();
  const InventoryAction action = ArmedAction(g);
  const bool clothing = work_.copy.armor == kClothing;
  if (action == InventoryAction::Enchant) {
    if (clothing) {
      ui::MsgBox("Sorry, I can't enchant your clothing.", ui::Buttons::Ok, ui::Icon::None,
                 QStringLiteral("Sorry..."));
      return ArmAction(g, InventoryAction::None);
    }
    g.SelectedSlot = 7;
    if (RunService(action)) return;
  } else if (action == InventoryAction::Sell) {
    if (clothing) {
      ui::MsgBox("You can't sell your clothing, you'd be naked.", ui::Buttons::Ok, ui::Icon::None,
                 QStringLiteral("No nudity allowed"));
      return ArmAction(g, InventoryAction::None);
    }
    g.SelectedSlot = 99;
    if (RunService(action)) return;
  } else if (action == InventoryAction::Drop) {
    DropArmor(work_);
  }
  ClosingStep();
}

// Gold is read again because a sale may change PartyGold; slots and equipment come from the copy.
void InventoryScreen::ClosingStep() {
  RefreshPackSlots();
  ShowEquipment();
  ShowGold();
  ArmAction(Game(), InventoryAction::None);
}

// While the inventory lives, the stats read its current view. Once it is destroyed, the QPointer
// turns null and the view copied at this click is used.
void InventoryScreen::ShowStats() {
  auto* stats = dynamic_cast<StatScreen*>(ui::Screens().Show(screen::kStatScreen));
  if (!stats) return;
  QPointer<InventoryScreen> self(this);
  const MemberView opened = work_.view;
  stats->SetSource([self, opened] {
    const MemberView& v = self ? self->work_.view : opened;
    return StatValues{v.strength, v.dexterity, v.intelligence, v.charisma, v.hp, v.maxHP};
  });
}

// The only place the working copy reaches the member; it must run before the screen closes.
void InventoryScreen::Exit() {
  WriteBack(Game(), work_);
  ui::Screens().Close(Name());
}

}  // namespace qm
