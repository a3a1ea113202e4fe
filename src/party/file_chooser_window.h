// The design the two file choosers share (the saved-game chooser and the
// character file chooser): size, place and colour, the name box, the drive,
// folder and file lists, and the OK and Cancel buttons.
#pragma once

#include <QString>

#include "ui/screen.h"

namespace ui {
class CommandButton;
class FileChooser;
class TextBox;
}  // namespace ui

namespace qm {

class FileChooserWindow : public ui::Screen {
 public:
  ui::FileChooser* Chooser() const { return chooser_; }

 protected:
  FileChooserWindow(const char* name, const char* caption, const QString& pattern,
                    double buttonPoints);

  // Opens the lists in a folder under GamePath ("\\SAVE"), or in the game
  // folder when that one cannot be read; neither says anything.
  void OpenIn(const QString& segment);

  virtual void OkClicked() = 0;
  virtual void CancelClicked() = 0;

  ui::TextBox* text_ = nullptr;
  ui::FileChooser* chooser_ = nullptr;
};

}  // namespace qm
