/*
 * Builds the character chooser on the shared file chooser window and adds two hidden buttons for
 * the pre-made characters. Loading opens the character folder, shows both buttons and disables any
 * whose character is already in the party. Activation repeats that check. The OK and pre-made
 * handlers pass the work to the qm:: free functions of the same names, whose answer decides
 * whether the chooser stays open or closes. Cancel shows the main menu again before closing.
 */
#include "party/character_chooser.h"

#include "party/roster.h"
#include "state/game_state.h"
#include "ui/controls.h"
#include "ui/file_chooser.h"
#include "ui/form.h"
#include "ui/paths.h"
#include "ui/screen_manager.h"
#include "ui/text_box.h"

namespace qm {

namespace {

constexpr double kBigButtonPoints = 13.5;

// The two pre-made buttons, shown once the window has loaded.
const ui::ControlRow kPremadeControls[] = {
    {.kind = ui::Kind::Button,
     .name = "Command3",
     .twips = {240, 240, 2535, 375},
     .caption = "Add Milo Brask",
     .flags = ui::kHidden},
    {.kind = ui::Kind::Button,
     .name = "Command4",
     .twips = {2880, 240, 2535, 375},
     .caption = "Add Tobin Carrow",
     .flags = ui::kHidden},
};

}  // namespace

CharacterChooser::CharacterChooser()
    : FileChooserWindow(kCharacterChooserName, "Choose a Character File", kCharacterFilePattern,
                        kBigButtonPoints) {
  // The buttons start hidden in the table and are only shown by OnLoad.
  const ui::Form form = ui::PlaceRows(this, kPremadeControls);
  addBrask_ = form.Get<ui::CommandButton>("Command3");
  addCarrow_ = form.Get<ui::CommandButton>("Command4");
  // Each lambda passes its own button, so AddPremadeCharacter disables exactly the one that was
  // clicked.
  addBrask_->onClick = [this] { AddPremadeCharacter(PremadeId::MBrask, addBrask_); };
  addCarrow_->onClick = [this] { AddPremadeCharacter(PremadeId::TobinCarrow, addCarrow_); };
}

void CharacterChooser::OnLoad() {
  OpenIn("\\CHARS");
  addBrask_->SetVisible(true);
  addCarrow_->SetVisible(true);
  // This also runs on every activation, so a character added while the chooser was covered still
  // greys out its button. Nothing here enables a button again.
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
  // The chooser closes only when the add answers BackToMenu; any other answer leaves it open for
  // another pick.
  if (qm::AddCharacterFromFile(chooser_->FullPathOfSelection()) == ChooserNext::BackToMenu) {
    ui::Screens().Close(kCharacterChooserName);
  }
}

void CharacterChooser::AddPremadeCharacter(PremadeId id, ui::CommandButton* button) {
  // StayOpen disables the clicked button so the same pre-made character cannot be added twice;
  // every other answer closes the chooser.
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
