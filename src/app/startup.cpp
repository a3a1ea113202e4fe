/*
 * Runs the game's start-up: the Initialization window, three hidden picture holders and the black
 * backdrop. Form1's load reads the settings file, shows the window and calls RunStartup, which
 * walks the fixed kLoaderSteps table, filling progress boxes, letting events run so the boxes
 * repaint and loading each holder in turn. It then shows the backdrop, title and good-night
 * screens, closes Form1 and resets the game state. Each step can be reported to an optional trace
 * function kept in a function-local static.
 */
#include "app/startup.h"

#include <QEvent>

#include "app/picture_names.h"
#include "files/settings_file.h"
#include "state/screen_names.h"
#include "state/services.h"
#include "ui/colours.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/picture_store.h"
#include "ui/pointer.h"
#include "ui/screen_manager.h"
#include "ui/services.h"
#include "ui/shapes.h"
#include "ui/wait.h"

namespace qm {

namespace {

using ui::Kind;

// Must match the eight LoaderBox rows and the size of Form1's boxes_ and filled_ arrays.
constexpr int kBoxCount = 8;

const ui::ScreenRow kStartupScreen = {
    .name = screen::kStartup,
    .caption = "Initialization",
    .border = ui::Border::FixedDialog,
    .twips = {2880, 1215},
    .place = ui::Place::At,
    .at = {3570, 2715},
    .back = ui::kLightGreen,
};

// A box's blue shows once the box is filled.
constexpr ui::ControlRow LoaderBox(const char* name, int left) {
  // Boxes are 255 twips square at y 840 over BigBox, stepped 240 apart from 480; Box8 at 2160 ends
  // at 2415, BigBox's right edge (480 + 1935). Transparent until FillBox makes the blue ground
  // opaque.
  return {.kind = Kind::Shape,
          .name = name,
          .twips = {left, 840, 255, 255},
          .flags = ui::kTransparent,
          .shape = ui::ShapeKind::Square,
          .shapeBack = ui::kBlue};
}

const ui::ControlRow kStartupControls[] = {
    {.name = "Label1",
     .twips = {720, 0, 1500, 330},
     .caption = "Initializing",
     .points = 13.5,
     .flags = ui::kTransparent | ui::kAutoSize},
    {.name = "Label2",
     .twips = {120, 360, 2655, 495},
     .caption = "The Quellmark I. - Vexmorrow",
     .points = 9.75,
     .fore = ui::kRed,
     .flags = ui::kTransparent | ui::kCentre | ui::kWordWrap},
    {.kind = Kind::Shape, .name = "BigBox", .twips = {480, 840, 1935, 255}},
    LoaderBox("Box1", 480),
    LoaderBox("Box2", 720),
    LoaderBox("Box3", 960),
    LoaderBox("Box4", 1200),
    LoaderBox("Box5", 1440),
    LoaderBox("Box6", 1680),
    LoaderBox("Box7", 1920),
    LoaderBox("Box8", 2160),
};

// No caption, border or size: Place::Fill sizes it to the design area.
const ui::ScreenRow kBackdropScreen = {
    .name = screen::kBackdrop,
    .place = ui::Place::Fill,
    .back = ui::kBlack,
};

// One step of the loader.
enum class StepKind { FillBox, LetEventsRun, LoadHolder };
// Only the field for its kind is read; the others are left at 0 or nullptr in the table.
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

// Made on first use, so a trace set before any start-up call is kept; empty until SetStartupTrace
// is called.
StartupTrace& Trace() {
  static StartupTrace trace;
  return trace;
}

// With no trace set, reporting does nothing.
void Report(const QString& step) {
  if (Trace()) Trace()(step);
}

// A box is reported after it is filled, while events and holders are reported before they run, so
// the trace reads "events" before the events actually run.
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

// The names are plain ASCII, so Latin-1 conversion keeps them unchanged.
QStringList ToList(const char* const* first, const char* const* last) {
  QStringList names;
  for (auto* it = first; it != last; ++it) names << QString::fromLatin1(*it);
  return names;
}

}  // namespace

// ---------------------------------------------------------------- Form1

Form1::Form1() : ui::Screen(kStartupScreen.name) {
  ui::ApplyScreenRow(this, kStartupScreen);
  const ui::Form form = ui::PlaceRows(this, kStartupControls);
  label1_ = form.Get<ui::Label>("Label1");
  // Boxes are found by the names "Box1" to "Box8" and stored from index 0, so box k sits at k - 1.
  for (int k = 1; k <= kBoxCount; ++k) boxes_[k - 1] = form.Get<ui::Shape>(QString("Box%1").arg(k));
}

void Form1::OnLoad() {
  ui::SetPointer(ui::Pointer::Hourglass);
  const FileResult settings = ReadSettingsFile();
  // A settings failure only warns; start-up carries on.
  if (!settings.ok) {
    ui::MsgBox(settings.error + "\n\nThe game will start all the same, but saving may not work.",
               ui::Buttons::Ok, ui::Icon::Exclamation);
  }
  // Shown before the loader runs so the window and its boxes are on screen while the holders load.
  ui::Screens().Show(Name());
  label1_->SetCaption(" Initializing ");
  // Start-up runs from here, once per start-up window; changing the caption
  // again later starts nothing.
  RunStartup(*this);
}

// An out-of-range k is ignored, and BoxFilled gives false for it.
void Form1::FillBox(int k) {
  if (k < 1 || k > kBoxCount) return;
  boxes_[k - 1]->SetBackOpaque(true);
  filled_[k - 1] = true;
}

bool Form1::BoxFilled(int k) const {
  return k >= 1 && k <= kBoxCount && filled_[k - 1];
}

// Passing an empty function switches reporting off again.
void SetStartupTrace(StartupTrace trace) {
  Trace() = std::move(trace);
}

// The opening screens show bottom first, backdrop before title before good-night, and only after
// every holder has loaded.
void RunStartup(Form1& form) {
  for (const LoaderStep& step : kLoaderSteps) RunLoaderStep(form, step);
  for (const char* name : kOpeningScreens) {
    Report(QString("show ") + name);
    ui::Screens().Show(name);
  }
  Report("close Form1");
  ui::Screens().Close(form.Name());
  Report("reset");
  // The game state is reset only after the start-up window has closed.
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
  // The UTF-8 bytes are held in a local so the name pointer given to ApplyScreenRow stays valid
  // for the call.
  const QByteArray holder = name.toUtf8();
  ui::ApplyScreenRow(this, {.name = holder.constData(),
                            .border = ui::Border::None,
                            .twips = {15, 15},
                            .place = ui::Place::At});
}

// Names come back in the holder's list order; empty when every picture is present.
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

// The shop keepers are appended after the monsters, so the monsters keep their places at the front
// of the list.
QStringList MonPicsPictures() {
  return ToList(std::begin(kMonsterPictureNames), std::end(kMonsterPictureNames)) +
         ToList(std::begin(kShopKeeperPictureNames), std::end(kShopKeeperPictureNames));
}

// ---------------------------------------------------------------- backdrop

Backdrop::Backdrop() : ui::Screen(kBackdropScreen.name) {
  ui::ApplyScreenRow(this, kBackdropScreen);
}

void Backdrop::OnLoad() {
  // Disabled as soon as it loads, so it never takes input.
  ui::Screens().SetEnabled(Name(), false);
}

bool Backdrop::event(QEvent* e) {
  // Whatever raises it, it goes back under every other screen.
  if (e->type() == QEvent::ZOrderChange && !lowering_) {
    // lower() sends a further z-order change; the flag stops that event from calling lower() again
    // and recursing.
    lowering_ = true;
    lower();
    lowering_ = false;
  }
  return ui::Screen::event(e);
}

}  // namespace qm
