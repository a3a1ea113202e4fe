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
#include "ui/screen_manager.h"
#include "ui/services.h"

namespace qm {

namespace {

constexpr std::uint32_t kWindowBack = ui::kLightCyan;
constexpr std::uint32_t kLabelBack = ui::kCyan;

struct ButtonRow {
  const char* name;
  int left;
  int top;
  int width;
  const char* caption;
  double points;
  bool shown;
};

const ButtonRow kButtons[] = {
    {"Command1", 4200, 4080, 1335, "Trade Item", 9.75, true},
    {"Command2", 5640, 4080, 1335, "Drop Item", 9.75, true},
    {"Command3", 4200, 4560, 1335, "Equip", 9.75, true},
    {"Command4", 5640, 4560, 1335, "Use Item", 9.75, true},
    {"Command8", 4200, 5040, 1335, "Stats", 9.75, true},
    {"Command5", 5640, 5040, 1335, "Exit", 13.5, true},
    {"Command6", 720, 4440, 2895, "Sell an Item", 8.25, false},
    {"Command7", 720, 4920, 2895, "Enchant an Item", 8.25, false},
};

QString PackLabel(int n) {
  return QStringLiteral("ITEM%1").arg(n);
}

ui::Label* BoxLabel(ui::Screen* s, const QString& name, const QRect& r, const QString& caption) {
  auto* l = new ui::Label(s, name, r, caption);
  l->SetBackColor(kLabelBack);
  l->SetBorder(true);
  l->SetAlignment(ui::Align::Center);
  return l;
}

void SetCaptionIf(ui::Label* label, const std::optional<QString>& caption) {
  if (caption) label->SetCaption(*caption);
}

}  // namespace

InventoryScreen::InventoryScreen() : ui::Screen(screen::kInventory) {
  SetCaption("The Inventory of");
  SetBorder(ui::Border::FixedSingle);
  SetClientSize(7365, 5610);
  SetPositionInside(1545, 1395);
  SetBackColor(kWindowBack);

  auto* plate = BoxLabel(this, "NAMEPLATE", QRect(1800, 0, 3735, 495), "WWWWWWWWWW");
  plate->SetForeColor(ui::kWhite);
  plate->SetBackColor(ui::kBlue);
  plate->SetFontSize(18);
  BoxLabel(this, "Label1", QRect(120, 120, 615, 255), "Gold:  ")->SetAlignment(ui::Align::Left);
  BoxLabel(this, "Label2", QRect(720, 120, 735, 255), {});
  new ui::Image(this, "Picture1", QRect(480, 720, 660, 690), "Inventory_Picture1");
  BoxLabel(this, "WEAPONNAME", QRect(1320, 840, 2775, 375), "WEAPON")->onClick = [this] {
    ClickWeapon();
  };
  new ui::Image(this, "Picture2", QRect(480, 1560, 660, 690), "Inventory_Picture2");
  BoxLabel(this, "ARMORNAME", QRect(1320, 1680, 2775, 375), "ARMOR")->onClick = [this] {
    ClickArmor();
  };
  for (int n = 1; n <= kPackSlots; ++n) {
    auto* slot = BoxLabel(this, PackLabel(n), QRect(720, 2400 + 360 * (n - 1), 2895, 255), "Empty");
    slot->onClick = [this, n] { ClickPack(n); };
  }
  new ui::Image(this, "PlayerPicture", QRect(4200, 600, 2760, 2745));
  BoxLabel(this, "RaceLabel", QRect(4200, 3360, 2775, 255), "Race");
  BoxLabel(this, "ClassLabel", QRect(4200, 3720, 2775, 255), "Class");
  for (const ButtonRow& row : kButtons) {
    auto* b = new ui::CommandButton(this, row.name, QRect(row.left, row.top, row.width, 375),
                                    row.caption);
    b->SetFontSize(row.points);
    b->SetVisible(row.shown);
  }
  const std::pair<const char*, InventoryAction> arming[] = {
      {"Command1", InventoryAction::Trade}, {"Command2", InventoryAction::Drop},
      {"Command3", InventoryAction::Equip}, {"Command4", InventoryAction::Use},
      {"Command6", InventoryAction::Sell},  {"Command7", InventoryAction::Enchant},
  };
  for (const auto& [name, action] : arming) {
    Find<ui::CommandButton>(name)->onClick = [this, action = action] { Arm(action); };
  }
  Find<ui::CommandButton>("Command8")->onClick = [this] { ShowStats(); };
  Find<ui::CommandButton>("Command5")->onClick = [this] { Exit(); };
}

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

void InventoryScreen::ClosingStep() {
  RefreshPackSlots();
  ShowEquipment();
  ShowGold();
  ArmAction(Game(), InventoryAction::None);
}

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

void InventoryScreen::Exit() {
  WriteBack(Game(), work_);
  ui::Screens().Close(Name());
}

}  // namespace qm
