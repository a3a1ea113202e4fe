/*
 * Builds the title screen and the small quick-exit window from fixed screen and control rows, and
 * holds the quick-exit question. Each constructor applies its ScreenRow, places its ControlRows
 * and wires up the one control that can be clicked: Begin opens the main menu and closes the
 * title, and the label calls QuickExit. The Image row and PrepareTitlePicture share one twips
 * rectangle, so the picture rendered ahead of time is the size the control is given.
 */
#include "app/title.h"

#include "state/game_state.h"
#include "state/screen_names.h"
#include "ui/colours.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/geometry.h"
#include "ui/paths.h"
#include "ui/picture_store.h"
#include "ui/pointer.h"
#include "ui/screen_manager.h"
#include "ui/services.h"
#include "ui/wait.h"

namespace qm {

namespace {

using ui::Kind;

// Shared by the Image control row and PrepareTitlePicture, so both work from the same size.
const QRect kPictureTwips(0, 0, 7560, 5430);
const QString kPicture = QStringLiteral("TITLE1_Image1");

const ui::ScreenRow kTitleScreen = {
    .name = screen::kTitle,
    .border = ui::Border::None,
    .twips = {7560, 6210},
    .place = ui::Place::At,
    .at = {1035, 855},
    .back = ui::kBlack,
};

const ui::ControlRow kTitleControls[] = {
    {.kind = Kind::Image, .name = "Image1", .twips = kPictureTwips, .caption = "TITLE1_Image1"},
    {.kind = Kind::Button,
     .name = "Command1",
     .twips = {2640, 5520, 2175, 615},
     .caption = "Begin",
     .points = 13.5,
     .back = ui::kBlack},
};

const ui::ScreenRow kGoodNightScreen = {
    .name = screen::kGoodNight,
    .twips = {1680, 360},
    .place = ui::Place::At,
    .at = {7860, 75},
    .back = ui::kBlack,
};

const ui::ControlRow kGoodNightControls[] = {
    {.name = "Label1",
     .twips = {0, 0, 1680, 360},  // the client area, no wider
     .caption = "Quick Exit",
     .points = 13.5,
     .back = ui::kRed,
     .flags = ui::kCentre},
};

}  // namespace

// ---------------------------------------------------------------- TITLE1

Title1::Title1() : ui::Screen(kTitleScreen.name) {
  ui::ApplyScreenRow(this, kTitleScreen);
  // PlaceRows hands back the placed controls, so the button can be looked up by the name given in
  // its row. The main menu is shown before the title is closed.
  ui::PlaceRows(this, kTitleControls).Get<ui::CommandButton>("Command1")->onClick = [] {
    ui::Screens().Show(screen::kMainMenu);
    ui::Screens().Close(screen::kTitle);
  };
}

void Title1::OnLoad() {
  // The sound file is looked up through both the game path and the installed data directory.
  ui::PlayFile(ui::FindDataFile(Game().GamePath, ui::InstalledDataDir(), "INTRO.WAV"));
}

void Title1::OnActivate() {
  ui::SetPointer(ui::Pointer::Arrow);
}

void PrepareTitlePicture(double scale) {
  // The picture is prepared at the pixel size of the Image control at this scale, multiplied by
  // the window's device pixel ratio.
  const QSize pixels = ui::TwipsToPixels(kPictureTwips, scale).size();
  ui::PreparePicture(kPicture, pixels, ui::Screens().Window()->devicePixelRatioF());
}

// ---------------------------------------------------------------- GoodNight

GoodNight::GoodNight() : ui::Screen(kGoodNightScreen.name) {
  ui::ApplyScreenRow(this, kGoodNightScreen);
  ui::PlaceRows(this, kGoodNightControls).Get<ui::Label>("Label1")->onClick = [] { QuickExit(); };
}

// ---------------------------------------------------------------- quick exit

void QuickExit() {
  // Once kRegskorn is open, another call returns at once, without asking the question again.
  if (ui::Screens().IsOpen(screen::kRegskorn)) return;
  const ui::Answer answer =
      ui::MsgBox("Are you sure you want to use the quick exit?  Your game will not be saved.",
                 ui::Buttons::YesNo, ui::Icon::None, QString(""));
  if (answer != ui::Answer::Yes) return;
  ui::SetPointer(ui::Pointer::Hourglass);
  ui::Screens().Show(screen::kRegskorn);
  // DoEvents runs between showing kRegskorn and closing the backdrop and this window.
  ui::DoEvents();
  ui::Screens().Close(screen::kBackdrop);
  ui::Screens().Close(screen::kGoodNight);
}

}  // namespace qm
