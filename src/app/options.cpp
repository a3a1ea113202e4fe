#include "app/options.h"

#include <optional>

#include "app/endings.h"
#include "files/saved_game.h"
#include "state/game_state.h"
#include "state/screen_names.h"
#include "ui/colours.h"
#include "ui/controls.h"
#include "ui/pointer.h"
#include "ui/screen_manager.h"
#include "ui/services.h"
#include "ui/shapes.h"
#include "ui/wait.h"

namespace qm {

namespace {

using ui::kBlack;
using ui::kRed;

constexpr double kButtonFontPoints = 13.5;
constexpr std::uint32_t kWindowBack = ui::kGrey;

// The window's buttons, top to bottom.
struct ButtonDesign {
  const char* name;
  const char* caption;
  QRect place;
};

constexpr std::array<ButtonDesign, 4> kButtons{{
    {"Save", "Save Game", QRect(240, 120, 2775, 495)},
    {"Load", "Load Game", QRect(240, 720, 2775, 495)},
    {"Exit", "Exit Game", QRect(240, 1320, 2775, 495)},
    {"Command4", "Return to Game", QRect(225, 1920, 2775, 615)},
}};

// The input box that asks for a saved game's name, turned into a path.
// Empty answers and Cancel give nothing.
std::optional<QString> AskForSavedGame(const QString& prompt, const QString& title) {
  return SavedGamePath(ui::InputBox(prompt, title, QString()));
}

void AddBackingShape(ui::Screen* screen, const OptionsVariant& variant) {
  auto* shape =
      new ui::Shape(screen, "Shape1", QRect(variant.shapeLeftTw, 0, variant.shapeWidthTw, 2640),
                    ui::ShapeKind::RoundedRectangle);
  shape->SetBorderColor(kBlack);
  shape->SetBackColor(kBlack);
  shape->SetBackOpaque(true);
  shape->SetFillStyle(ui::FillStyle::DownwardDiagonal);
  shape->SetFillColor(kRed);
  shape->lower();
}

}  // namespace

Options::Options(const OptionsVariant& variant) : ui::Screen(variant.name) {
  SetCaption("Options");
  SetBorder(ui::Border::FixedDialog);
  SetClientSize(3240, 2715);
  SetPosition(5025, 4035);
  SetBackColor(kWindowBack);
  AddBackingShape(this, variant);
  const std::array<std::function<void()>, 4> handlers{[] { SaveGame(); }, [this] { LoadClicked(); },
                                                      [this] { ExitClicked(); },
                                                      [this] { ReturnClicked(); }};
  for (size_t i = 0; i < kButtons.size(); ++i) {
    auto* button =
        new ui::CommandButton(this, kButtons[i].name, kButtons[i].place, kButtons[i].caption);
    button->SetFontSize(kButtonFontPoints);
    button->onClick = handlers[i];
  }
}

QString Options::Town() const {
  const ui::Screen* town = ui::Screens().OwnerOf(Name());
  return town ? town->Name() : QString();
}

void Options::LoadClicked() {
  const std::optional<QString> path = AskForSavedGame("Load Which Game?", "Load Game");
  if (!path) return;
  QStringList toClose{Name()};
  if (const QString town = Town(); !town.isEmpty()) toClose << town;
  LoadGame(*path, toClose);
}

void Options::ExitClicked() {
  if (!AskToQuit()) return;
  // Named before the town goes: the window closes with it.
  const QString town = Town();
  ui::SetPointer(ui::Pointer::Hourglass);
  if (!town.isEmpty()) ui::Screens().Hide(town);
  ui::Screens().Hide(Name());
  ui::DoEvents();
  ui::Screens().Show(screen::kRegskorn);
  // Closed inside its own handler, the window lives on until it returns.
  ui::Screens().Close(Name());
  if (!town.isEmpty()) ui::Screens().Close(town);
  ui::Screens().Close(screen::kBackdrop);
}

void Options::ReturnClicked() {
  // The town takes input again as the window closes.
  ui::Screens().Close(Name());
}

bool SaveGame() {
  const std::optional<QString> path = AskForSavedGame("Save Game As...", "Save Game");
  if (!path) return false;
  const FileResult written = WriteSavedGameFile(*path);
  if (!written) {
    ui::MsgBox(written.error + kSaveKeptText, ui::Buttons::Ok, ui::Icon::Exclamation,
               QString(kSaveFailedTitle));
    return false;
  }
  ui::MsgBox(kSavedText, ui::Buttons::Ok, ui::Icon::None, QString(""));
  return true;
}

bool LoadGame(const QString& path, const QStringList& screensToClose) {
  const SavedGameLoad load = TryReadSavedGame(path);
  if (!load.result) {
    ui::MsgBox(load.result.error + kNothingChangedText, ui::Buttons::Ok, ui::Icon::Exclamation,
               QString(kLoadFailedTitle));
    return false;
  }
  for (const QString& screen : screensToClose) ui::Screens().Close(screen);
  ApplySavedGame(load.game, Game());
  // The story's unsaved flags start over with the loaded game: kept, a game
  // saved before the Borck camp would find the guide refusing for ever.
  Game().BorckCampOutcome = 0;
  Game().ChickenFlight = 0;
  Game().BreakinPending = 0;
  ui::MsgBox(kLoadedText, ui::Buttons::Ok, ui::Icon::None, QString(""));
  ui::Screens().Show(screen::kMapScreen);
  return true;
}

}  // namespace qm
