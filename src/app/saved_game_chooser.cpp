#include "app/saved_game_chooser.h"

#include "app/options.h"
#include "ui/file_chooser.h"
#include "ui/screen_manager.h"

namespace qm {

namespace {
constexpr const char* kScreenName = "CHOOSEGAME";
constexpr double kButtonPoints = 8.25;
}  // namespace

SavedGameChooser::SavedGameChooser()
    : FileChooserWindow(kScreenName, "Choose a Saved Game", kSavedGamePattern, kButtonPoints) {}

void SavedGameChooser::OnLoad() {
  OpenIn("\\SAVE");
}

void SavedGameChooser::OkClicked() {
  // What was typed into the text box is not used: only a selected file.
  const QString path = chooser_->FullPathOfSelection();
  if (path.isEmpty()) return;
  LoadGame(path, {kScreenName, "MainMenu"});
}

void SavedGameChooser::CancelClicked() {
  ui::Screens().Show("MainMenu");
  ui::Screens().Close(kScreenName);
}

}  // namespace qm
