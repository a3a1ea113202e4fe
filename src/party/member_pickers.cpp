#include "party/member_pickers.h"

#include <algorithm>

#include "state/game_state.h"
#include "state/number_text.h"
#include "state/screen_names.h"
#include "ui/colours.h"
#include "ui/controls.h"
#include "ui/screen_manager.h"

namespace qm {

namespace {

constexpr std::uint32_t kPickerBack = ui::kCyan;
constexpr std::uint32_t kStatBack = ui::kLightCyan;

QString ButtonName(int k) {
  return QStringLiteral("Command%1").arg(k);
}

}  // namespace

MemberPicker::MemberPicker(const QString& name, const QString& leaveCaption, double leavePoints)
    : ui::Screen(name) {
  SetCaption("Choose a Character to View");
  SetBorder(ui::Border::FixedSingle);
  SetClientSize(4770, 4395);
  SetPosition(2280, 1395);
  SetBackColor(kPickerBack);
  for (int k = 1; k <= kPartySlots; ++k) {
    auto* b =
        new ui::CommandButton(this, ButtonName(k), QRect(1200, 240 + 600 * (k - 1), 2295, 495));
    b->SetFontSize(9.75);
    b->SetVisible(false);
    b->onClick = [this, k] { Pick(k); };
  }
  auto* leave = new ui::CommandButton(this, "Command7", QRect(960, 3840, 2775, 495), leaveCaption);
  leave->SetFontSize(leavePoints);
  leave->onClick = [this] { Leave(); };
}

void MemberPicker::OnLoad() {
  const double shown = std::clamp(Game().PartySize, 0.0, double(kPartySlots));
  for (int k = 1; k <= kPartySlots; ++k) {
    auto* b = Find<ui::CommandButton>(ButtonName(k));
    if (k <= shown) b->SetVisible(true);
    b->SetCaption(Game().Member(k).Name);
  }
}

// ------------------------------------------------------------------ INVECHAR

InventoryPicker::InventoryPicker() : MemberPicker(screen::kInventoryPicker, "Exit", 13.5) {}

QString InventoryPicker::Opener() const {
  const ui::Screen* owner = ui::Screens().OwnerOf(Name());
  return owner ? owner->Name() : QString();
}

void InventoryPicker::Pick(int k) {
  Game().CurrentMember = k;
  ui::Screens().Show(screen::kInventory);
  ui::Screens().Close(Name());
}

void InventoryPicker::Leave() {
  ui::Screens().Close(Name());
}

// ------------------------------------------------------------------ VIEWCHAR

ViewPicker::ViewPicker() : MemberPicker(screen::kViewPicker, "Return to Main Menu", 12) {}

void ViewPicker::Pick(int k) {
  Game().CurrentMember = k;
  ui::Screens().Show(screen::kCharacterSheet);
  ui::Screens().Close(Name());
}

void ViewPicker::Leave() {
  ui::Screens().Show(screen::kMainMenu);
  ui::Screens().Close(Name());
}

// ---------------------------------------------------------------- StatScreen

QString HitPointsText(double hp, double maxHP) {
  return NumberText(hp) + "/" + NumberText(maxHP);
}

namespace {

struct PickerStatRow {
  const char* label;
  const char* caption;
  const char* value;
  int top;
};

constexpr PickerStatRow kPickerStatRows[] = {
    {"Label1", "Strength", "STRE", 120},
    {"Label2", "Dexterity", "DEXT", 600},
    {"Label3", "Intelligence", "Inte", 1080},
    {"Label4", "Charisma", "Cha", 1560},
};

ui::Label* StatLabel(ui::Screen* s, const QString& name, const QRect& r, const QString& text) {
  auto* l = new ui::Label(s, name, r, text);
  l->SetBackColor(kPickerBack);
  l->SetBorder(true);
  l->SetFontSize(13.5);
  return l;
}

}  // namespace

StatScreen::StatScreen() : ui::Screen(screen::kStatScreen) {
  SetCaption("Statistics");
  SetBorder(ui::Border::FixedSingle);
  SetClientSize(2910, 2835);
  SetPosition(2280, 3990);
  SetBackColor(kStatBack);
  for (const PickerStatRow& row : kPickerStatRows) {
    StatLabel(this, row.label, QRect(240, row.top, 1695, 375), row.caption);
    StatLabel(this, row.value, QRect(1920, row.top, 735, 375), {})->SetAlignment(ui::Align::Center);
  }
  StatLabel(this, "HitP", QRect(720, 2040, 1455, 375), {})->SetAlignment(ui::Align::Center);
  auto* exit = new ui::CommandButton(this, "Command1", QRect(600, 2520, 1695, 255), "Exit");
  exit->onClick = [this] { ui::Screens().Close(Name()); };
}

void StatScreen::SetSource(std::function<StatValues()> source) {
  source_ = std::move(source);
}

void StatScreen::OnActivate() {
  const GameState& g = Game();
  const StatValues v =
      source_ ? source_() : StatValues{g.CurStrength, g.CurDexterity, g.CurIntelligence,
                                       g.CurCharisma, g.CurHP,        g.ViewMaxHP};
  Find<ui::Label>("STRE")->SetCaption(NumberText(v.strength));
  Find<ui::Label>("DEXT")->SetCaption(NumberText(v.dexterity));
  Find<ui::Label>("Inte")->SetCaption(NumberText(v.intelligence));
  Find<ui::Label>("Cha")->SetCaption(NumberText(v.charisma));
  Find<ui::Label>("HitP")->SetCaption(HitPointsText(v.hp, v.maxHP));
}

}  // namespace qm
