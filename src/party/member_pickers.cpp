/*
 * Builds two member pickers from one shared layout, plus a statistics panel. MemberPicker places
 * six hidden member buttons and a leave button; the subclass constructor supplies the leave
 * button's caption and text size. On load, the picker makes a button visible for each slot up to
 * PartySize and captions every slot with that member's name. Picking sets CurrentMember, shows the
 * inventory or the character sheet, then closes the picker. Leaving closes the picker, and
 * ViewPicker first shows the main menu. StatScreen fills its labels at each activation, from a
 * source function when one is set.
 */
#include "party/member_pickers.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "state/game_state.h"
#include "state/number_text.h"
#include "state/screen_names.h"
#include "ui/colours.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/screen_manager.h"

namespace qm {

namespace {

using ui::Kind;

// The two pickers differ in name and in their way out's caption and text size
// (filled in).
const ui::ScreenRow kMemberPickerScreen = {
    .caption = "Choose a Character to View",
    .twips = {4770, 4395},
    .place = ui::Place::At,
    .at = {2280, 1395},
    .back = ui::kCyan,
};

// A member's button, shown once the party is known.
constexpr ui::ControlRow PickerMemberButton(const char* name, int top) {
  // Member buttons start hidden and stand 600 twips apart: Command1 is at 240, Command2 at 840.
  return {.kind = Kind::Button,
          .name = name,
          .twips = {1200, top, 2295, 495},
          .points = 9.75,
          .flags = ui::kHidden};
}

const ui::ControlRow kMemberPickerControls[] = {
    PickerMemberButton("Command1", 240),
    PickerMemberButton("Command2", 840),
    PickerMemberButton("Command3", 1440),
    PickerMemberButton("Command4", 2040),
    PickerMemberButton("Command5", 2640),
    PickerMemberButton("Command6", 3240),
    {.kind = Kind::Button, .name = "Command7", .twips = {960, 3840, 2775, 495}},
};

// ButtonName(3) gives "Command3", matching the row names so slot k finds its own button.
QString ButtonName(int k) {
  return QStringLiteral("Command%1").arg(k);
}

}  // namespace

MemberPicker::MemberPicker(const char* name, const char* leaveCaption, double leavePoints)
    : ui::Screen(name) {
  ui::ScreenRow screenRow = kMemberPickerScreen;
  screenRow.name = name;
  ui::ApplyScreenRow(this, screenRow);
  // The rows are copied so that each picker can set its own leave caption and size without
  // touching the shared table; rows.back() is Command7.
  std::array<ui::ControlRow, std::size(kMemberPickerControls)> rows;
  std::ranges::copy(kMemberPickerControls, rows.begin());
  rows.back().caption = leaveCaption;
  rows.back().points = leavePoints;
  const ui::Form form = ui::PlaceRows(this, rows);
  // Each handler captures its own k by value, so button k always picks member k.
  for (int k = 1; k <= kPartySlots; ++k) {
    form.Get<ui::CommandButton>(ButtonName(k))->onClick = [this, k] { Pick(k); };
  }
  form.Get<ui::CommandButton>("Command7")->onClick = [this] { Leave(); };
}

void MemberPicker::OnLoad() {
  // PartySize is clamped to the range 0 to kPartySlots. A size of 4 shows Command1 to Command4,
  // 2.5 shows Command1 and Command2, and a negative size shows none.
  const double shown = std::clamp(Game().PartySize, 0.0, double(kPartySlots));
  for (int k = 1; k <= kPartySlots; ++k) {
    auto* b = Find<ui::CommandButton>(ButtonName(k));
    if (k <= shown) b->SetVisible(true);
    // Captions are set for every slot, including buttons that stay hidden.
    b->SetCaption(Game().Member(k).Name);
  }
}

// ------------------------------------------------------------------ INVECHAR

InventoryPicker::InventoryPicker() : MemberPicker(screen::kInventoryPicker, "Exit", 13.5) {}

// The opener is read from the screen registry's ownership; with no owner the result is an empty
// string.
QString InventoryPicker::Opener() const {
  const ui::Screen* owner = ui::Screens().OwnerOf(Name());
  return owner ? owner->Name() : QString();
}

// CurrentMember is set before the inventory is shown, so it is already in place when that screen
// loads.
void InventoryPicker::Pick(int k) {
  Game().CurrentMember = k;
  ui::Screens().Show(screen::kInventory);
  ui::Screens().Close(Name());
}

// This picker shows no other screen on the way out; it only closes itself.
void InventoryPicker::Leave() {
  ui::Screens().Close(Name());
}

// ------------------------------------------------------------------ VIEWCHAR

ViewPicker::ViewPicker() : MemberPicker(screen::kViewPicker, "Return to Main Menu", 12) {}

// CharacterSheet::OnLoad reads CurrentMember, so it must be set before the sheet is shown.
void ViewPicker::Pick(int k) {
  Game().CurrentMember = k;
  ui::Screens().Show(screen::kCharacterSheet);
  ui::Screens().Close(Name());
}

// The main menu is shown before the picker closes itself.
void ViewPicker::Leave() {
  ui::Screens().Show(screen::kMainMenu);
  ui::Screens().Close(Name());
}

// ---------------------------------------------------------------- StatScreen

QString HitPointsText(double hp, double maxHP) {
  return NumberText(hp) + "/" + NumberText(maxHP);
}

namespace {

const ui::ScreenRow kStatScreenRow = {
    .name = screen::kStatScreen,
    .caption = "Statistics",
    .twips = {2910, 2835},
    .place = ui::Place::At,
    .at = {2280, 3990},
    .back = ui::kLightCyan,
};

// Every box uses 13.5 points on cyan; only the value boxes pass kCentre.
constexpr ui::ControlRow PickerStatBox(const char* name, QRect twips, const char* caption,
                                       unsigned flags = 0) {
  return ui::BoxedLabelRow(name, twips, caption, 13.5, ui::kCyan, flags);
}

// Each stat's name and value, then the hit points.
const ui::ControlRow kPickerStatControls[] = {
    PickerStatBox("Label1", {240, 120, 1695, 375}, "Strength"),
    PickerStatBox("STRE", {1920, 120, 735, 375}, "", ui::kCentre),
    PickerStatBox("Label2", {240, 600, 1695, 375}, "Dexterity"),
    PickerStatBox("DEXT", {1920, 600, 735, 375}, "", ui::kCentre),
    PickerStatBox("Label3", {240, 1080, 1695, 375}, "Intelligence"),
    PickerStatBox("Inte", {1920, 1080, 735, 375}, "", ui::kCentre),
    PickerStatBox("Label4", {240, 1560, 1695, 375}, "Charisma"),
    PickerStatBox("Cha", {1920, 1560, 735, 375}, "", ui::kCentre),
    PickerStatBox("HitP", {720, 2040, 1455, 375}, "", ui::kCentre),
    {.kind = Kind::Button, .name = "Command1", .twips = {600, 2520, 1695, 255}, .caption = "Exit"},
};

}  // namespace

StatScreen::StatScreen() : ui::Screen(kStatScreenRow.name) {
  ui::ApplyScreenRow(this, kStatScreenRow);
  ui::PlaceRows(this, kPickerStatControls).Get<ui::CommandButton>("Command1")->onClick = [this] {
    ui::Screens().Close(Name());
  };
}

void StatScreen::SetSource(std::function<StatValues()> source) {
  source_ = std::move(source);
}

// Values are read again at each activation, so the panel follows changes made while it stays open.
// Without a source, the maximum comes from ViewMaxHP instead of a Cur field.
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
