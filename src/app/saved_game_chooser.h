// The saved-game chooser the main menu opens: drives, folders and the
// "*.GAM" files of the chosen folder, starting in the SAVE folder.
#pragma once

#include <QString>

#include "ui/screen.h"

namespace ui {
class FileChooser;
class TextBox;
}  // namespace ui

namespace qm {

inline constexpr const char* kSavedGamePattern = "*.GAM";

class SavedGameChooser : public ui::Screen {
 public:
  SavedGameChooser();

  ui::FileChooser* Chooser() const { return chooser_; }

  // Opens the SAVE folder under GamePath, or the game folder when SAVE
  // cannot be read.
  void OnLoad() override;

 private:
  void OkClicked();
  void CancelClicked();

  ui::TextBox* text_;
  ui::FileChooser* chooser_;
};

}  // namespace qm
