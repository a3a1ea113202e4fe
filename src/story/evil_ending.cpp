/*
 * Shows an ending's two boxes, then the kRegskorn screen.
 */
#include "story/evil_ending.h"

#include "state/screen_names.h"
#include "ui/screen_manager.h"

namespace qm {

void PlayEvilEnding(EvilEnding ending) {
  TellEvilEnding(Game(), ending);
  ui::Screens().Show(screen::kRegskorn);
}

}  // namespace qm
