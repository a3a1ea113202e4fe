#include "party/file_chooser_window.h"

#include "state/game_state.h"
#include "ui/colours.h"
#include "ui/controls.h"
#include "ui/file_chooser.h"
#include "ui/paths.h"
#include "ui/text_box.h"

namespace qm {

namespace {
constexpr std::uint32_t kChooserBack = ui::kLavender;
const ui::ChooserLayout kLayout{QRect(2640, 720, 2775, 315), QRect(2640, 1200, 2775, 1605),
                                QRect(240, 1200, 2295, 1590)};
}  // namespace

FileChooserWindow::FileChooserWindow(const QString& name, const QString& caption,
                                     const QString& pattern, double buttonPoints)
    : ui::Screen(name) {
  SetCaption(caption);
  SetBorder(ui::Border::FixedDialog);
  SetClientSize(5670, 4020);
  SetPosition(1095, 1485);
  SetBackColor(kChooserBack);
  // Only a display: "OK" goes by the file list's selection, not by this text.
  text_ = new ui::TextBox(this, "Text1", QRect(240, 720, 2295, 375));
  chooser_ = new ui::FileChooser(this, pattern, kLayout);
  chooser_->onFileClick = [this](const QString& file) { text_->SetText(file); };
  auto* ok = new ui::CommandButton(this, "Command1", QRect(240, 3120, 2535, 615), "OK");
  ok->SetFontSize(buttonPoints);
  ok->onClick = [this] { OkClicked(); };
  auto* cancel = new ui::CommandButton(this, "Command2", QRect(2880, 3120, 2535, 615), "Cancel");
  cancel->SetFontSize(buttonPoints);
  cancel->onClick = [this] { CancelClicked(); };
}

void FileChooserWindow::OpenIn(const QString& segment) {
  const QString gamePath = Game().GamePath;
  if (!chooser_->SetPath(ui::JoinGamePath(gamePath, segment))) chooser_->SetPath(gamePath);
}

}  // namespace qm
