#include "app/endings.h"

#include <QStringList>

#include "state/game_state.h"
#include "state/screen_names.h"
#include "ui/colours.h"
#include "ui/controls.h"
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

using ui::kRed;
using ui::kWhite;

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

TheEnd::TheEnd() : ui::Screen(screen::kTheEnd) {
  SetCaption("The End");
  SetBorder(ui::Border::FixedSingle);
  SetClientSize(8070, 6345);
  SetPosition(690, 405);
  SetBackColor(0x00800080);

  auto* image = new ui::Image(this, "Image1", QRect(240, 120, 7575, 3975), "TheEnd_Image1");
  image->SetBorder(true);

  auto* label = new ui::Label(this, "Label1", QRect(240, 4080, 7575, 1695), kTheEndText);
  label->SetForeColor(kWhite);
  label->SetBackColor(kRed);
  label->SetBorder(true);
  label->SetFontSize(12);
  label->SetWordWrap(true);

  auto* end = new ui::CommandButton(this, "Command1", QRect(2640, 5880, 2535, 375), "The End");
  end->SetFontSize(12);
  end->onClick = [] {
    ui::Screens().Hide(screen::kTheEnd);
    ui::Screens().Show(screen::kRegskorn);
    ui::Screens().Close(screen::kTheEnd);
  };
}

// ---------------------------------------------------------------- REGSKORN

Regskorn::Regskorn() : ui::Screen(screen::kRegskorn) {
  SetCaption(QString());
  SetBorder(ui::Border::FixedSingle);
  SetClientSize(6615, 5145);
  SetPosition(1515, 1005);
  SetBackColor(ui::kBlue);
  SetBackgroundPicture("REGSKORN_Picture");

  auto* image = new ui::Image(this, "Image1", QRect(1920, 3000, 2775, 1935), "REGSKORN_Image1");
  image->SetBorder(true);

  timer_ = new ui::Timer(this, "Timer1", 2000, false);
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

YouLose::YouLose() : ui::Screen(screen::kYouLose) {
  SetCaption("You have been defeated");
  SetBorder(ui::Border::FixedDialog);
  SetClientSize(7365, 4545);
  SetPosition(1095, 1485);
  SetBackColor(0x00FFFF00);

  auto* label = new ui::Label(this, "Label1", QRect(1080, 120, 5175, 3615), kDefeatText);
  label->SetBackColor(0x00FFFF00);
  label->SetAlignment(ui::Align::Center);
  label->SetFontSize(18);
  label->SetWordWrap(true);

  auto* exit = new ui::CommandButton(this, "Command1", QRect(2400, 3960, 2415, 495), "Exit");
  exit->SetFontSize(18);
  exit->onClick = [] {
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
