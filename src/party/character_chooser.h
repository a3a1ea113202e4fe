// The character file chooser CHOOSECHAR: pick a character file (*.CHA) or
// one of the two pre-made characters to join the party. Shown by the main
// menu, which stays open and disabled beneath it; the chooser enables and
// shows the menu again whenever it closes.
#pragma once

#include "party/file_chooser_window.h"
#include "party/premade_characters.h"
#include "state/screen_names.h"

namespace ui {
class CommandButton;
}  // namespace ui

namespace qm {

inline constexpr const char* kCharacterChooserName = screen::kCharacterChooser;
inline constexpr const char* kCharacterFilePattern = "*.CHA";

class CharacterChooser : public FileChooserWindow {
  Q_OBJECT
 public:
  CharacterChooser();

  void OnLoad() override;
  void OnActivate() override;

  // "OK": adds the character of the file selected in the file list.
  void AddCharacterFromFile();
  // "Add Milo Brask" and "Add Tobin Carrow".
  void AddPremadeCharacter(PremadeId id, ui::CommandButton* button);

 private:
  void OkClicked() override { AddCharacterFromFile(); }
  void CancelClicked() override;
  void DisablePremadesInParty();

  ui::CommandButton* addBrask_ = nullptr;
  ui::CommandButton* addCarrow_ = nullptr;
};

}  // namespace qm
