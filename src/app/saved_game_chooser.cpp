#include "app/saved_game_chooser.h"

#include "app/options.h"
#include "state/game_state.h"
#include "ui/controls.h"
#include "ui/file_chooser.h"
#include "ui/paths.h"
#include "ui/screen_manager.h"
#include "ui/text_box.h"

namespace qm {

namespace {
constexpr const char* kScreenName = "CHOOSEGAME";
constexpr std::uint32_t kChooserBack = 0x00FFC0C0;
const ui::ChooserLayout kLayout{QRect(2640, 720, 2775, 315), QRect(2640, 1200, 2775, 1605),
                                QRect(240, 1200, 2295, 1590)};
}  // namespace

SavedGameChooser::SavedGameChooser() : ui::Screen(kScreenName) {
  SetCaption("Choose a Saved Game");
  SetBorder(ui::Border::FixedDialog);
  SetClientSize(5670, 4020);
  SetPosition(1095, 1485);
  SetBackColor(kChooserBack);
  text_ = new ui::TextBox(this, "Text1", QRect(240, 720, 2295, 375));
  chooser_ = new ui::FileChooser(this, kSavedGamePattern, kLayout);
  chooser_->onFileClick = [this](const QString& name) { text_->SetText(name); };
  auto* ok = new ui::CommandButton(this, "Command1", QRect(240, 3120, 2535, 615), "OK");
  ok->onClick = [this] { OkClicked(); };
  auto* cancel = new ui::CommandButton(this, "Command2", QRect(2880, 3120, 2535, 615), "Cancel");
  cancel->onClick = [this] { CancelClicked(); };
}

void SavedGameChooser::OnLoad() {
  // A missing SAVE folder falls back to the game folder, and a missing game
  // folder leaves the chooser where it opened; neither says anything.
  const QString gamePath = Game().GamePath;
  if (!chooser_->SetPath(ui::JoinGamePath(gamePath, "\\SAVE"))) chooser_->SetPath(gamePath);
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
