#include "party/roster.h"

#include <optional>

#include "files/character_file.h"
#include "state/screen_names.h"
#include "ui/control.h"
#include "ui/screen.h"
#include "ui/screen_manager.h"
#include "ui/services.h"

namespace qm {

namespace {

// The main menu's buttons the roster sets.
const QString kAddButton = QStringLiteral("Command5");    // "Add Character to Party"
const QString kViewButton = QStringLiteral("Command7");   // "View Characters"
const QString kBeginButton = QStringLiteral("Command1");  // "Begin Adventuring"

void SetMenuButton(const QString& button, bool enabled) {
  ui::Screen* menu = ui::Screens().Find(screen::kMainMenu);
  if (!menu) return;
  if (ui::Control* control = menu->FindControl(button)) control->SetEnabled(enabled);
}

bool AskAddAnother() {
  return ui::MsgBox("Add another character?", ui::Buttons::YesNo, ui::Icon::Question,
                    QString("Add another?")) == ui::Answer::Yes;
}

int PartySize() {
  return static_cast<int>(Game().PartySize);
}

}  // namespace

void ShowMainMenuAgain() {
  ui::Screens().Show(screen::kMainMenu);
}

ChooserNext AddCharacterFromFile(const QString& path) {
  if (path.isEmpty()) return ChooserNext::StayOpen;
  GameState& g = Game();
  if (g.PartySize >= kFileMemberLimit) {
    ui::MsgBox("Your party is full.", ui::Buttons::Ok, ui::Icon::Critical,
               QString("No more room!"));
    ShowMainMenuAgain();
    return ChooserNext::BackToMenu;
  }
  // The file is read and checked before the party grows, so a file that is
  // not there or too short never leaves an empty member behind.
  QString error;
  const std::optional<CharacterRecord> record = ReadCharacterFile(path, &error);
  if (!record) {
    ui::MsgBox(error, ui::Buttons::Ok, ui::Icon::Exclamation);
    return ChooserNext::StayOpen;
  }
  g.PartySize += 1;
  PutCharacterIntoSlot(*record, g.Member(PartySize()));
  if (g.PartySize == kFileMemberLimit) {
    SetMenuButton(kAddButton, false);
  } else if (AskAddAnother()) {
    return ChooserNext::StayOpen;
  }
  ShowMainMenuAgain();
  SetMenuButton(kViewButton, true);
  SetMenuButton(kBeginButton, true);
  if (g.PartySize == kFileMemberLimit) SetMenuButton(kAddButton, false);
  return ChooserNext::BackToMenu;
}

ChooserNext AddPremadeCharacter(PremadeId id) {
  GameState& g = Game();
  // The chooser is never open with six members; should it be, nobody is
  // written past the sixth slot.
  if (g.PartySize >= kPremadeMemberLimit) {
    ShowMainMenuAgain();
    return ChooserNext::BackToMenu;
  }
  g.PartySize += 1;
  PutPremadeIntoSlot(g, id, PartySize());
  if (g.PartySize == kPremadeMemberLimit) {
    SetMenuButton(kAddButton, false);
  } else if (AskAddAnother()) {
    return ChooserNext::StayOpen;
  }
  ShowMainMenuAgain();
  return ChooserNext::BackToMenu;
}

}  // namespace qm
