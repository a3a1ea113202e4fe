// The saved-game chooser the main menu opens: drives, folders and the
// "*.GAM" files of the chosen folder, starting in the SAVE folder.
#pragma once

#include "app/app_layer.h"

#include "party/file_chooser_window.h"

namespace qm {

inline constexpr const char* kSavedGamePattern = "*.GAM";

class SavedGameChooser : public FileChooserWindow {
 public:
  SavedGameChooser();

  // Opens the SAVE folder under GamePath, or the game folder when SAVE
  // cannot be read.
  void OnLoad() override;

 private:
  void OkClicked() override;
  void CancelClicked() override;
};

}  // namespace qm
