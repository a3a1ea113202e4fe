#include "app/saved_game_chooser.h"

#include "app/options.h"
#include "state/screen_names.h"
#include "ui/file_chooser.h"
#include "ui/screen_manager.h"

namespace qm {

namespace {
constexpr double kButtonPoints = 8.25;
}  // namespace

SavedGameChooser::SavedGameChooser()
    : FileChooserWindow(screen::kSavedGameChooser, "Choose a Saved Game", kSavedGamePattern,
                        kButtonPoints) {}

void SavedGameChooser::OnLoad() {
  OpenIn("\\SAVE");
}

void SavedGameChooser::OkClicked() {
  // What was typed into the text box is not used: only a selected file.
  const QString path = chooser_->FullPathOfSelection();
  if (path.isEmpty()) return;
  LoadGame(path, {screen::kSavedGameChooser, screen::kMainMenu});
}

void SavedGameChooser::CancelClicked() {
  ui::Screens().Show(screen::kMainMenu);
  ui::Screens().Close(screen::kSavedGameChooser);
}

}  // namespace qm
