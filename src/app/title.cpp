#include "app/title.h"

#include "state/game_state.h"
#include "state/screen_names.h"
#include "ui/colours.h"
#include "ui/controls.h"
#include "ui/geometry.h"
#include "ui/paths.h"
#include "ui/picture_store.h"
#include "ui/pointer.h"
#include "ui/screen_manager.h"
#include "ui/services.h"
#include "ui/wait.h"

namespace qm {

namespace {
const QRect kPictureTwips(0, 0, 7560, 5430);
const QString kPicture = QStringLiteral("TITLE1_Image1");
}  // namespace

// ---------------------------------------------------------------- TITLE1

Title1::Title1() : ui::Screen(screen::kTitle) {
  SetCaption(QString());
  SetBorder(ui::Border::None);
  SetClientSize(7560, 6210);
  SetPosition(1035, 855);
  SetBackColor(ui::kBlack);

  new ui::Image(this, "Image1", kPictureTwips, kPicture);
  auto* begin = new ui::CommandButton(this, "Command1", QRect(2640, 5520, 2175, 615), "Begin");
  begin->SetBackColor(ui::kBlack);
  begin->SetFontSize(13.5);
  begin->onClick = [] {
    ui::Screens().Show(screen::kMainMenu);
    ui::Screens().Close(screen::kTitle);
  };
}

void Title1::OnLoad() {
  ui::PlayFile(ui::FindDataFile(Game().GamePath, ui::InstalledDataDir(), "INTRO.WAV"));
}

void Title1::OnActivate() {
  ui::SetPointer(ui::Pointer::Arrow);
}

void PrepareTitlePicture(double scale) {
  const QSize pixels = ui::TwipsToPixels(kPictureTwips, scale).size();
  ui::PreparePicture(kPicture, pixels, ui::Screens().Window()->devicePixelRatioF());
}

// ---------------------------------------------------------------- GoodNight

GoodNight::GoodNight() : ui::Screen(screen::kGoodNight) {
  SetCaption(QString());
  SetBorder(ui::Border::FixedSingle);
  SetClientSize(1680, 360);
  SetPosition(7860, 75);
  SetBackColor(ui::kBlack);

  // It fills the window: exactly the client area, no wider.
  auto* label = new ui::Label(this, "Label1", QRect(0, 0, 1680, 360), "Quick Exit");
  label->SetBackColor(ui::kRed);
  label->SetAlignment(ui::Align::Center);
  label->SetFontSize(13.5);
  label->onClick = [] { QuickExit(); };
}

// ---------------------------------------------------------------- quick exit

void QuickExit() {
  if (ui::Screens().IsOpen(screen::kRegskorn)) return;
  const ui::Answer answer =
      ui::MsgBox("Are you sure you want to use the quick exit?  Your game will not be saved.",
                 ui::Buttons::YesNo, ui::Icon::None, QString(""));
  if (answer != ui::Answer::Yes) return;
  ui::SetPointer(ui::Pointer::Hourglass);
  ui::Screens().Show(screen::kRegskorn);
  ui::DoEvents();
  ui::Screens().Close(screen::kBackdrop);
  ui::Screens().Close(screen::kGoodNight);
}

}  // namespace qm
