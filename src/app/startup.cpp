#include "app/startup.h"

#include <QEvent>

#include "app/picture_names.h"
#include "files/settings_file.h"
#include "state/screen_names.h"
#include "state/services.h"
#include "ui/colours.h"
#include "ui/controls.h"
#include "ui/picture_store.h"
#include "ui/pointer.h"
#include "ui/screen_manager.h"
#include "ui/services.h"
#include "ui/shapes.h"
#include "ui/wait.h"

namespace qm {

namespace {

constexpr std::uint32_t kBoxColor = ui::kBlue;
constexpr int kBoxCount = 8;

// One step of the loader.
enum class StepKind { FillBox, LetEventsRun, LoadHolder };
struct LoaderStep {
  StepKind kind;
  int box;             // FillBox
  const char* holder;  // LoadHolder
};

// The loader's order: each holder loads between two groups of boxes, and
// events run after each group so the boxes are drawn.
constexpr LoaderStep kLoaderSteps[] = {
    {StepKind::FillBox, 1, nullptr},
    {StepKind::LetEventsRun, 0, nullptr},
    {StepKind::LoadHolder, 0, screen::kCharPics},
    {StepKind::FillBox, 2, nullptr},
    {StepKind::FillBox, 3, nullptr},
    {StepKind::LetEventsRun, 0, nullptr},
    {StepKind::LoadHolder, 0, screen::kMazePics},
    {StepKind::FillBox, 4, nullptr},
    {StepKind::FillBox, 5, nullptr},
    {StepKind::LetEventsRun, 0, nullptr},
    {StepKind::LoadHolder, 0, screen::kMonPics},
    {StepKind::FillBox, 6, nullptr},
    {StepKind::FillBox, 7, nullptr},
    {StepKind::FillBox, 8, nullptr},
    {StepKind::LetEventsRun, 0, nullptr},
};

// The screens that open once the pictures are in, bottom first.
constexpr const char* kOpeningScreens[] = {screen::kBackdrop, screen::kTitle, screen::kGoodNight};

StartupTrace& Trace() {
  static StartupTrace trace;
  return trace;
}

void Report(const QString& step) {
  if (Trace()) Trace()(step);
}

void RunLoaderStep(Form1& form, const LoaderStep& step) {
  switch (step.kind) {
    case StepKind::FillBox:
      form.FillBox(step.box);
      Report(QString("Box%1").arg(step.box));
      break;
    case StepKind::LetEventsRun:
      Report("events");
      ui::DoEvents();
      break;
    case StepKind::LoadHolder:
      Report(step.holder);
      ui::Screens().Load(step.holder);
      break;
  }
}

QStringList ToList(const char* const* first, const char* const* last) {
  QStringList names;
  for (auto* it = first; it != last; ++it) names << QString::fromLatin1(*it);
  return names;
}

}  // namespace

// ---------------------------------------------------------------- Form1

Form1::Form1() : ui::Screen(screen::kStartup) {
  SetCaption("Initialization");
  SetBorder(ui::Border::FixedDialog);
  SetClientSize(2880, 1215);
  SetPosition(3570, 2715);
  SetBackColor(0x0080FF80);

  label1_ = new ui::Label(this, "Label1", QRect(720, 0, 1500, 330), "Initializing");
  label1_->SetFontSize(13.5);
  label1_->SetTransparent(true);
  label1_->SetAutoSize(true);

  auto* label2 =
      new ui::Label(this, "Label2", QRect(120, 360, 2655, 495), "The Quellmark I. - Vexmorrow");
  label2->SetAlignment(ui::Align::Center);
  label2->SetForeColor(ui::kRed);
  label2->SetFontSize(9.75);
  label2->SetTransparent(true);
  label2->SetWordWrap(true);

  new ui::Shape(this, "BigBox", QRect(480, 840, 1935, 255), ui::ShapeKind::Rectangle);
  for (int k = 1; k <= kBoxCount; ++k) {
    auto* box = new ui::Shape(this, QString("Box%1").arg(k),
                              QRect(480 + 240 * (k - 1), 840, 255, 255), ui::ShapeKind::Square);
    box->SetBackColor(kBoxColor);
    box->SetBackOpaque(false);
    boxes_[k - 1] = box;
  }
}

void Form1::OnLoad() {
  ui::SetPointer(ui::Pointer::Hourglass);
  const FileResult settings = ReadSettingsFile();
  if (!settings.ok) {
    ui::MsgBox(settings.error + "\n\nThe game will start all the same, but saving may not work.",
               ui::Buttons::Ok, ui::Icon::Exclamation);
  }
  ui::Screens().Show(Name());
  label1_->SetCaption(" Initializing ");
  // Start-up runs from here, once per start-up window; changing the caption
  // again later starts nothing.
  RunStartup(*this);
}

void Form1::FillBox(int k) {
  if (k < 1 || k > kBoxCount) return;
  boxes_[k - 1]->SetBackOpaque(true);
  filled_[k - 1] = true;
}

bool Form1::BoxFilled(int k) const {
  return k >= 1 && k <= kBoxCount && filled_[k - 1];
}

void SetStartupTrace(StartupTrace trace) {
  Trace() = std::move(trace);
}

void RunStartup(Form1& form) {
  for (const LoaderStep& step : kLoaderSteps) RunLoaderStep(form, step);
  for (const char* name : kOpeningScreens) {
    Report(QString("show ") + name);
    ui::Screens().Show(name);
  }
  Report("close Form1");
  ui::Screens().Close(form.Name());
  Report("reset");
  ResetGameState();
  // The quick-exit window opened last and took the activation from the
  // title; the hourglass ends with the start-up all the same.
  ui::SetPointer(ui::Pointer::Arrow);
  // The keyboard stays with the title's "Begin" all the same, so Enter
  // starts the game without a Tab first.
  if (ui::Screen* title = ui::Screens().Find(screen::kTitle)) title->TakeFocus();
}

// ---------------------------------------------------------------- holders

PictureHolder::PictureHolder(const QString& name, QStringList pictures)
    : ui::Screen(name), pictures_(std::move(pictures)) {
  SetBorder(ui::Border::None);
  SetClientSize(15, 15);
}

QStringList PictureHolder::Missing() const {
  QStringList missing;
  for (const QString& name : pictures_) {
    if (!ui::HasPicture(name)) missing << name;
  }
  return missing;
}

QStringList CharPicsPictures() {
  return ToList(std::begin(kPortraitNames), std::end(kPortraitNames));
}

// The cave's and the dungeon's views.
QStringList MazePicsPictures() {
  return ToList(std::begin(kMazePictureNames), std::end(kMazePictureNames));
}

QStringList MonPicsPictures() {
  return ToList(std::begin(kMonsterPictureNames), std::end(kMonsterPictureNames)) +
         ToList(std::begin(kShopKeeperPictureNames), std::end(kShopKeeperPictureNames));
}

// ---------------------------------------------------------------- backdrop

Backdrop::Backdrop() : ui::Screen(screen::kBackdrop) {
  SetCaption(QString());
  SetBorder(ui::Border::FixedSingle);
  SetBackColor(ui::kBlack);
  FillDesignArea();
}

void Backdrop::OnLoad() {
  ui::Screens().SetEnabled(Name(), false);
}

bool Backdrop::event(QEvent* e) {
  // Whatever raises it, it goes back under every other screen.
  if (e->type() == QEvent::ZOrderChange && !lowering_) {
    lowering_ = true;
    lower();
    lowering_ = false;
  }
  return ui::Screen::event(e);
}

}  // namespace qm
