#include "app/endings.h"

#include <QStringList>

#include "state/game_state.h"
#include "state/screen_names.h"
#include "ui/colours.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/pointer.h"
#include "ui/screen_manager.h"
#include "ui/services.h"

namespace qm {

const QString kTheEndText =
    "       It is a warm, starry night, and a sweet breeze drifts across the land. For now, "
    "peace has returned to Dramere. Its people sleep soundly in their beds once more, and "
    "your names are spoken with wonder in every town. But nobody knows what the future "
    "will hold...";

const QString kDefeatText =
    "You have lost your battle against the forces of evil. You were the last hope of "
    "Dramere, and now nothing can stop evil from flooding the land.";

namespace {

using ui::Kind;

const ui::ScreenRow kTheEndScreen = {
    .name = screen::kTheEnd,
    .caption = "The End",
    .twips = {8070, 6345},
    .place = ui::Place::At,
    .at = {690, 405},
    .back = ui::kPurple,
};

const ui::ControlRow kTheEndControls[] = {
    {.kind = Kind::Image,
     .name = "Image1",
     .twips = {240, 120, 7575, 3975},
     .caption = "TheEnd_Image1",
     .flags = ui::kBorder},
    {.name = "Label1",
     .twips = {240, 4080, 7575, 1695},
     .points = 12,
     .fore = ui::kWhite,
     .back = ui::kRed,
     .flags = ui::kBorder | ui::kWordWrap},
    {.kind = Kind::Button,
     .name = "Command1",
     .twips = {2640, 5880, 2535, 375},
     .caption = "The End",
     .points = 12},
};

const ui::ScreenRow kRegskornScreen = {
    .name = screen::kRegskorn,
    .twips = {6615, 5145},
    .place = ui::Place::At,
    .at = {1515, 1005},
    .back = ui::kBlue,
};

const ui::ControlRow kRegskornControls[] = {
    {.kind = Kind::Image,
     .name = "Image1",
     .twips = {1920, 3000, 2775, 1935},
     .caption = "REGSKORN_Image1",
     .flags = ui::kBorder},
    {.kind = Kind::Timer, .name = "Timer1", .flags = ui::kDisabled, .interval = 2000},
};

const ui::ScreenRow kYouLoseScreen = {
    .name = screen::kYouLose,
    .caption = "You have been defeated",
    .border = ui::Border::FixedDialog,
    .twips = {7365, 4545},
    .place = ui::Place::At,
    .at = {1095, 1485},
    .back = ui::kCyan,
};

const ui::ControlRow kYouLoseControls[] = {
    {.name = "Label1",
     .twips = {1080, 120, 5175, 3615},
     .points = 18,
     .back = ui::kCyan,
     .flags = ui::kCentre | ui::kWordWrap},
    {.kind = Kind::Button,
     .name = "Command1",
     .twips = {2400, 3960, 2415, 495},
     .caption = "Exit",
     .points = 18},
};

// The screens a defeat closes when they are open.
const QStringList kClosedByDefeat = {screen::kTownOptions, screen::kMapScreen};
// The screens that still take input after a defeat: the defeat screen, the
// exit splash, and the quick exit, which leads to the same end.
const QStringList kUsableAfterDefeat = {screen::kYouLose, screen::kRegskorn, screen::kGoodNight};

void CloseDefeatedScreens() {
  for (const QString& name : kClosedByDefeat) ui::Screens().Close(name);
}

}  // namespace

bool AskToQuit() {
  return ui::MsgBox("Are You Sure You Want to Quit?", ui::Buttons::YesNo, ui::Icon::Critical,
                    QString("Leaving Already?")) == ui::Answer::Yes;
}

// ---------------------------------------------------------------- TheEnd

TheEnd::TheEnd() : ui::Screen(kTheEndScreen.name) {
  ui::ApplyScreenRow(this, kTheEndScreen);
  const ui::Form form = ui::PlaceRows(this, kTheEndControls);
  form.Get<ui::Label>("Label1")->SetCaption(kTheEndText);
  form.Get<ui::CommandButton>("Command1")->onClick = [] {
    ui::Screens().Hide(screen::kTheEnd);
    ui::Screens().Show(screen::kRegskorn);
    ui::Screens().Close(screen::kTheEnd);
  };
}

// ---------------------------------------------------------------- REGSKORN

Regskorn::Regskorn() : ui::Screen(kRegskornScreen.name) {
  ui::ApplyScreenRow(this, kRegskornScreen);
  SetBackgroundPicture("REGSKORN_Picture");
  timer_ = ui::PlaceRows(this, kRegskornControls).Get<ui::Timer>("Timer1");
  timer_->onTick = [this] {
    timer_->SetTimerEnabled(false);
    ui::EndProgram();
  };
}

void Regskorn::OnLoad() {
  // Once the splash is up the program is ending: nothing else takes input.
  ui::Screens().Block({screen::kRegskorn}, this);
  // Started as the splash comes up, once: neither a block some other screen
  // left behind (which would keep the splash from becoming active) nor
  // coming back to the splash puts the end off.
  timer_->SetTimerEnabled(true);
}

void Regskorn::OnActivate() {
  ui::SetPointer(ui::Pointer::Arrow);
}

// ---------------------------------------------------------------- YOULOSE

YouLose::YouLose() : ui::Screen(kYouLoseScreen.name) {
  ui::ApplyScreenRow(this, kYouLoseScreen);
  const ui::Form form = ui::PlaceRows(this, kYouLoseControls);
  form.Get<ui::Label>("Label1")->SetCaption(kDefeatText);
  form.Get<ui::CommandButton>("Command1")->onClick = [] {
    Game().PartySize = 0;
    ui::SetPointer(ui::Pointer::Hourglass);
    ui::Screens().Show(screen::kRegskorn);
    ui::Screens().Close(screen::kYouLose);
  };
}

void YouLose::OnLoad() {
  CloseDefeatedScreens();
  // Nothing of the game may go on behind a defeat: every other screen stops
  // taking input (closing them could pull a handler from under its caller).
  // The block stays while the defeat screen is open, whatever other blocks
  // come and go.
  ui::Screens().Block(kUsableAfterDefeat, this);
}

void YouLose::OnActivate() {
  ui::SetPointer(ui::Pointer::Arrow);
  CloseDefeatedScreens();
}

}  // namespace qm
