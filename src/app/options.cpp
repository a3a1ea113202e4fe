#include "app/options.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <optional>

#include "app/endings.h"
#include "files/saved_game.h"
#include "state/game_state.h"
#include "state/screen_names.h"
#include "ui/colours.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/pointer.h"
#include "ui/screen_manager.h"
#include "ui/services.h"
#include "ui/shapes.h"
#include "ui/wait.h"

namespace qm {

namespace {

using ui::Kind;

// The two windows differ only in their backing shape (a variant's name and
// shape are filled in).
const ui::ScreenRow kOptionsScreen = {
    .caption = "Options",
    .border = ui::Border::FixedDialog,
    .twips = {3240, 2715},
    .place = ui::Place::At,
    .at = {5025, 4035},
};

const ui::ControlRow kOptionsControls[] = {
    {.kind = Kind::Shape,
     .name = "Shape1",
     .twips = {0, 0, 0, 2640},
     .fore = ui::kBlack,
     .back = ui::kRed,
     .shape = ui::ShapeKind::RoundedRectangle,
     .fill = ui::FillStyle::DownwardDiagonal,
     .shapeBack = ui::kBlack},
    {.kind = Kind::Button,
     .name = "Save",
     .twips = {240, 120, 2775, 495},
     .caption = "Save Game",
     .points = 13.5},
    {.kind = Kind::Button,
     .name = "Load",
     .twips = {240, 720, 2775, 495},
     .caption = "Load Game",
     .points = 13.5},
    {.kind = Kind::Button,
     .name = "Exit",
     .twips = {240, 1320, 2775, 495},
     .caption = "Exit Game",
     .points = 13.5},
    {.kind = Kind::Button,
     .name = "Command4",
     .twips = {225, 1920, 2775, 615},
     .caption = "Return to Game",
     .points = 13.5},
};

// The input box that asks for a saved game's name, turned into a path.
// Empty answers and Cancel give nothing.
std::optional<QString> AskForSavedGame(const QString& prompt, const QString& title) {
  return SavedGamePath(ui::InputBox(prompt, title, QString()));
}

}  // namespace

Options::Options(const OptionsVariant& variant) : ui::Screen(variant.name) {
  ui::ScreenRow screenRow = kOptionsScreen;
  screenRow.name = variant.name;
  ui::ApplyScreenRow(this, screenRow);
  std::array<ui::ControlRow, std::size(kOptionsControls)> rows;
  std::ranges::copy(kOptionsControls, rows.begin());
  rows[0].twips = QRect(variant.shapeLeftTw, 0, variant.shapeWidthTw, 2640);
  const ui::Form form = ui::PlaceRows(this, rows);
  form.Get<ui::CommandButton>("Save")->onClick = [] { SaveGame(); };
  form.Get<ui::CommandButton>("Load")->onClick = [this] { LoadClicked(); };
  form.Get<ui::CommandButton>("Exit")->onClick = [this] { ExitClicked(); };
  form.Get<ui::CommandButton>("Command4")->onClick = [this] { ReturnClicked(); };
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
