/*
 * Turns battle events into modal boxes and sound effects, and questions into Yes/No boxes.
 */
#include "combat/box_report.h"

#include "state/services.h"

namespace qm {

void BoxReport::Tell(const BattleEvent& event) {
  switch (event.kind) {
    case BattleEvent::Kind::Message:
      ui::MsgBox(event.text, ui::Buttons::Ok, event.icon, event.title);
      break;
    case BattleEvent::Kind::Sound:
      PlaySoundEffect(event.sound);
      break;
    default:
      // Other kinds are left to the screens' overrides.
      break;
  }
}

bool BoxReport::Ask(const QString& text, const ui::Title& title) {
  // Any answer other than Yes counts as no.
  return ui::MsgBox(text, ui::Buttons::YesNo, ui::Icon::None, title) == ui::Answer::Yes;
}

}  // namespace qm
