/*
 * Builds the arrival dialog shown over the world map. The constructor places three buttons at one
 * default spot. Each load rearranges them from OfferArrival: the special option is shown, enabled,
 * captioned and moved only when an offer exists, "Keep Moving" moves under it, and the dialog's
 * height grows to fit. The handlers either close the dialog or leave through LeaveFor, which hides
 * and closes both the map and the dialog before showing the next screen. ShowArrivalDialog reruns
 * the load on a dialog that is already open, and ShowScene fills the generic label of a story
 * screen.
 */
#include "world/town_options.h"

#include "state/game_state.h"
#include "state/screen_names.h"
#include "state/town_numbers.h"
#include "ui/colours.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/pointer.h"
#include "ui/screen_manager.h"
#include "world/arrival.h"

namespace qm {

namespace {
const QString kDialog = screen::kTownOptions;

// The same width serves the screen row, every button and the outer size set on load.
constexpr int kWidthTw = 3735;
constexpr int kButtonHeightTw = 615;
// Outer heights: with two buttons the special option at 1900 lies below the
// visible part; with three it shows.
constexpr int kTwoButtonHeightTw = 2185;
// 2810 - 2185 = 625 twips: room for one more button of 615.
constexpr int kThreeButtonHeightTw = 2810;

// Its size and caption come with the place it offers, on load.
const ui::ScreenRow kTownOptionsScreen = {
    .name = screen::kTownOptions,
    .twips = {kWidthTw, kTwoButtonHeightTw},
    .place = ui::Place::At,
    .at = {1095, 2745},
};

// The load moves the buttons to their places for the offer.
constexpr ui::ControlRow OptionChoice(const char* name, const char* caption = "") {
  // Every button starts at top 600 at full width; only SpecialOption and KeepMoving are moved on
  // load, so "Enter" stays at 600.
  return {.kind = ui::Kind::Button,
          .name = name,
          .twips = {0, 600, kWidthTw, kButtonHeightTw},
          .caption = caption,
          .points = 13.5};
}

const ui::ControlRow kTownOptionsControls[] = {
    {.name = "Label1",
     .twips = {360, 0, 3015, 495},
     .caption = "Your Options:",
     .points = 18,
     .back = ui::kCyan,
     .flags = ui::kBorder | ui::kCentre},
    OptionChoice("EnterCity"),
    OptionChoice("KeepMoving", "Keep Moving"),
    OptionChoice("SpecialOption"),
};

// The name is converted as Latin-1 before the lookup.
ui::CommandButton* Button(const ui::Screen* s, const char* name) {
  return s->Find<ui::CommandButton>(QString::fromLatin1(name));
}

// Leaves the map and the dialog for another screen.
void LeaveFor(const QString& next) {
  // Both screens are hidden before either is closed, and the next screen is shown last.
  ui::Screens().Hide(screen::kMapScreen);
  ui::Screens().Hide(kDialog);
  ui::Screens().Close(screen::kMapScreen);
  ui::Screens().Close(kDialog);
  ui::Screens().Show(next);
}
}  // namespace

TownOptions::TownOptions() : ui::Screen(kDialog) {
  ui::ApplyScreenRow(this, kTownOptionsScreen);
  ui::PlaceRows(this, kTownOptionsControls);
  Button(this, "EnterCity")->onClick = [this] { EnterCity(); };
  Button(this, "KeepMoving")->onClick = [this] { KeepMoving(); };
  Button(this, "SpecialOption")->onClick = [this] { SpecialOption(); };
}

void TownOptions::OnLoad() {
  // The dialog holds the map while it is open: the map takes input again
  // when the dialog closes, however it closes.
  ui::Screens().SetOwner(kDialog, ui::Screens().Find(screen::kMapScreen));
  const ArrivalOffer offer = OfferArrival(Game());
  ui::CommandButton* special = Button(this, "SpecialOption");
  ui::CommandButton* keep = Button(this, "KeepMoving");
  // An empty special text means this place has no special option.
  const bool offered = !offer.special.isEmpty();
  special->SetEnabled(offered);
  special->SetVisible(offered);
  special->SetCaption(offered ? offer.special : QString());
  // With an offer: Enter at 600, special at 1200, Keep Moving at 1800, height 2810. Without one:
  // Enter at 600, Keep Moving at 1200, special hidden at 1900, height 2185.
  special->Move(0, offered ? 1200 : 1900);
  keep->Move(0, offered ? 1800 : 1200);
  SetCaption(offer.townName);
  // The border width is added once for each side.
  SetOuterSize(kWidthTw + 2 * BorderTw(), offered ? kThreeButtonHeightTw : kTwoButtonHeightTw);
  Button(this, "EnterCity")->SetCaption("Enter " + offer.townName);
}

void TownOptions::OnActivate() {
  // Checked on each activation, so a game that ended while the dialog was covered closes it.
  if (Game().GameOver == 1) ui::Screens().Close(kDialog);
}

void TownOptions::KeepMoving() {
  ui::Screens().Close(kDialog);
}

void TownOptions::SpecialOption() {
  // Only Wenbury and Pintaria act here; in any other town the click does nothing.
  if (Game().TownNumber == kTownWenbury) {
    ui::SetPointer(ui::Pointer::Hourglass);
    SetCaveEntrance(Game());
    LeaveFor(screen::kCave);
  } else if (Game().TownNumber == kTownPintaria) {
    AskAboutCustoms();
  }
}

void TownOptions::EnterCity() {
  ui::SetPointer(ui::Pointer::Hourglass);
  switch (EnterPlace(Game())) {
    case Entry::Saletes:
      LeaveFor(screen::kSaletes);
      break;
    case Entry::StayOpen:
      // The hourglass was set above, so staying open must restore the arrow.
      ui::SetPointer(ui::Pointer::Arrow);
      break;
    case Entry::CastleGate:
      // Closed without hiding first, then the gate scene is shown.
      ui::Screens().Close(screen::kMapScreen);
      ui::Screens().Close(kDialog);
      ShowScene(screen::kGenericScreen, CastleGateText(), 18, "The Entrance");
      break;
    case Entry::LakeRises:
      LeaveFor(screen::kRaise);
      break;
    case Entry::Town:
      // The town is set up afresh for the place.
      ui::Screens().Close(screen::kGenericTown);
      LeaveFor(screen::kGenericTown);
      break;
  }
}

void ShowArrivalDialog() {
  // Read before Show, since after Show the dialog is always open.
  const bool wasOpen = ui::Screens().IsOpen(kDialog);
  ui::Screen* dialog = ui::Screens().Show(kDialog);
  // The load runs here only for an already open dialog, so that it names the new place.
  if (wasOpen && dialog) dialog->OnLoad();
}

void ShowScene(const QString& screen, const QString& text, double fontSize,
               const QString& caption) {
  // If Load returns null, the screen is shown unchanged.
  ui::Screen* s = ui::Screens().Load(screen);
  if (s) {
    if (auto* label = s->Find<ui::Label>("GENERICLABEL")) {
      label->SetCaption(text);
      label->SetFontSize(fontSize);
    }
    // The caption depends on a control named GENERICLABEL existing, even if it is not a Label.
    if (s->FindControl("GENERICLABEL")) s->SetCaption(caption);
  }
  ui::Screens().Show(screen);
}

}  // namespace qm
