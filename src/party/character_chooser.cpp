#include "party/character_chooser.h"

#include "party/roster.h"
#include "state/game_state.h"
#include "ui/controls.h"
#include "ui/file_chooser.h"
#include "ui/paths.h"
#include "ui/screen_manager.h"
#include "ui/text_box.h"

namespace qm {

namespace {

constexpr std::uint32_t kChooserBack = 0x00FFC0C0;
constexpr double kBigButtonPoints = 13.5;
const ui::ChooserLayout kLayout{QRect(2640, 720, 2775, 315), QRect(2640, 1200, 2775, 1605),
                                QRect(240, 1200, 2295, 1590)};

// The two pre-made buttons: control, caption, place and the record added.
struct PremadeButton {
  const char* control;
  const char* caption;
  QRect place;
  PremadeId premade;
};
const PremadeButton kPremadeButtons[] = {
    {"Command3", "Add Milo Brask", QRect(240, 240, 2535, 375), PremadeId::MBrask},
    {"Command4", "Add Tobin Carrow", QRect(2880, 240, 2535, 375), PremadeId::TobinCarrow},
};

}  // namespace

CharacterChooser::CharacterChooser() : ui::Screen(kCharacterChooserName) {
  SetCaption("Choose a Character File");
  SetBorder(ui::Border::FixedDialog);
  SetClientSize(5670, 4020);
  SetPosition(1095, 1485);
  SetBackColor(kChooserBack);
  for (const PremadeButton& b : kPremadeButtons) {
    auto* button = new ui::CommandButton(this, b.control, b.place, b.caption);
    button->SetVisible(false);
    button->onClick = [this, id = b.premade, button] { AddPremadeCharacter(id, button); };
    (b.premade == PremadeId::MBrask ? addBrask_ : addCarrow_) = button;
  }
  // Only a display: "OK" goes by the file list's selection, not by this text.
  text_ = new ui::TextBox(this, "Text1", QRect(240, 720, 2295, 375));
  chooser_ = new ui::FileChooser(this, kCharacterFilePattern, kLayout);
  chooser_->onFileClick = [this](const QString& name) { text_->SetText(name); };
  auto* ok = new ui::CommandButton(this, "Command1", QRect(240, 3120, 2535, 615), "OK");
  ok->SetFontSize(kBigButtonPoints);
  ok->onClick = [this] { AddCharacterFromFile(); };
  auto* cancel = new ui::CommandButton(this, "Command2", QRect(2880, 3120, 2535, 615), "Cancel");
  cancel->SetFontSize(kBigButtonPoints);
  cancel->onClick = [this] { BackToMenu(); };
}

void CharacterChooser::OnLoad() {
  // A missing CHARS folder falls back to the game folder, and a missing game
  // folder leaves the lists where they opened; neither says anything.
  const QString gamePath = Game().GamePath;
  if (!chooser_->SetPath(ui::JoinGamePath(gamePath, "\\CHARS"))) chooser_->SetPath(gamePath);
  addBrask_->SetVisible(true);
  addCarrow_->SetVisible(true);
  DisablePremadesInParty();
}

void CharacterChooser::OnActivate() {
  DisablePremadesInParty();
}

void CharacterChooser::OnUnload() {
  // However the chooser goes, the menu beneath takes input again.
  ui::Screens().SetEnabled("MainMenu", true);
}

void CharacterChooser::DisablePremadesInParty() {
  if (PartyHasName(Game(), Premade(PremadeId::MBrask).Name)) addBrask_->SetEnabled(false);
  if (PartyHasName(Game(), Premade(PremadeId::TobinCarrow).Name)) addCarrow_->SetEnabled(false);
}

void CharacterChooser::AddCharacterFromFile() {
  if (qm::AddCharacterFromFile(chooser_->FullPathOfSelection()) == ChooserNext::BackToMenu) {
    ui::Screens().Close(kCharacterChooserName);
  }
}

void CharacterChooser::AddPremadeCharacter(PremadeId id, ui::CommandButton* button) {
  if (qm::AddPremadeCharacter(id) == ChooserNext::StayOpen) {
    button->SetEnabled(false);
    return;
  }
  ui::Screens().Close(kCharacterChooserName);
}

void CharacterChooser::BackToMenu() {
  ShowMainMenuAgain();
  ui::Screens().Close(kCharacterChooserName);
}

}  // namespace qm
