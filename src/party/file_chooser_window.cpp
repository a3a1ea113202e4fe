#include "party/file_chooser_window.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <span>

#include "state/game_state.h"
#include "ui/colours.h"
#include "ui/controls.h"
#include "ui/file_chooser.h"
#include "ui/form.h"
#include "ui/paths.h"
#include "ui/text_box.h"

namespace qm {

namespace {

const ui::ChooserLayout kLayout{QRect(2640, 720, 2775, 315), QRect(2640, 1200, 2775, 1605),
                                QRect(240, 1200, 2295, 1590)};

// The two windows differ in name, caption and the size of their buttons'
// text (filled in).
const ui::ScreenRow kChooserScreen = {
    .border = ui::Border::FixedDialog,
    .twips = {5670, 4020},
    .place = ui::Place::At,
    .at = {1095, 1485},
    .back = ui::kLavender,
};

// The lists lie between the text box and the buttons (kLayout).
const ui::ControlRow kChooserControls[] = {
    // Only a display: "OK" goes by the file list's selection, not by this text.
    {.kind = ui::Kind::TextBox, .name = "Text1", .twips = {240, 720, 2295, 375}},
    {.kind = ui::Kind::Button,
     .name = "Command1",
     .twips = {240, 3120, 2535, 615},
     .caption = "OK"},
    {.kind = ui::Kind::Button,
     .name = "Command2",
     .twips = {2880, 3120, 2535, 615},
     .caption = "Cancel"},
};

}  // namespace

FileChooserWindow::FileChooserWindow(const char* name, const char* caption, const QString& pattern,
                                     double buttonPoints)
    : ui::Screen(name) {
  ui::ScreenRow screenRow = kChooserScreen;
  screenRow.name = name;
  screenRow.caption = caption;
  ui::ApplyScreenRow(this, screenRow);
  std::array<ui::ControlRow, std::size(kChooserControls)> rows;
  std::ranges::copy(kChooserControls, rows.begin());
  rows[1].points = rows[2].points = buttonPoints;
  // The lists come after the text box in tab order, before the buttons.
  text_ = ui::PlaceRows(this, std::span(rows).first(1)).Get<ui::TextBox>("Text1");
  chooser_ = new ui::FileChooser(this, pattern, kLayout);
  chooser_->onFileClick = [this](const QString& file) { text_->SetText(file); };
  const ui::Form buttons = ui::PlaceRows(this, std::span(rows).subspan(1));
  buttons.Get<ui::CommandButton>("Command1")->onClick = [this] { OkClicked(); };
  buttons.Get<ui::CommandButton>("Command2")->onClick = [this] { CancelClicked(); };
}

void FileChooserWindow::OpenIn(const QString& segment) {
  const QString gamePath = Game().GamePath;
  if (!chooser_->SetPath(ui::JoinGamePath(gamePath, segment))) chooser_->SetPath(gamePath);
}

}  // namespace qm
