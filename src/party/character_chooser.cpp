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

constexpr double kBigButtonPoints = 13.5;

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

CharacterChooser::CharacterChooser()
    : FileChooserWindow(kCharacterChooserName, "Choose a Character File", kCharacterFilePattern,
                        kBigButtonPoints) {
  for (const PremadeButton& b : kPremadeButtons) {
    auto* button = new ui::CommandButton(this, b.control, b.place, b.caption);
    button->SetVisible(false);
    button->onClick = [this, id = b.premade, button] { AddPremadeCharacter(id, button); };
    (b.premade == PremadeId::MBrask ? addBrask_ : addCarrow_) = button;
  }
}

void CharacterChooser::OnLoad() {
  OpenIn("\\CHARS");
  addBrask_->SetVisible(true);
  addCarrow_->SetVisible(true);
  DisablePremadesInParty();
}

void CharacterChooser::OnActivate() {
  DisablePremadesInParty();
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

void CharacterChooser::CancelClicked() {
  ShowMainMenuAgain();
  ui::Screens().Close(kCharacterChooserName);
}

}  // namespace qm
