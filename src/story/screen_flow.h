// Small steps the story's screens share: a screen giving way to the next,
// and a thing a screen does once per opening.
#pragma once

#include <QString>
#include <utility>

#include "ui/screen_manager.h"

namespace qm {

// Hides the screen, shows the next one, then closes the first: nothing of
// the old screen shows while the next one loads.
inline void HandOver(const QString& from, const QString& to) {
  ui::Screens().Hide(from);
  ui::Screens().Show(to);
  ui::Screens().Close(from);
}

// The same, with a step taken while neither screen shows (what is said on
// the way, the state the next screen loads with).
template <typename Step>
void HandOver(const QString& from, const QString& to, Step between) {
  ui::Screens().Hide(from);
  between();
  ui::Screens().Show(to);
  ui::Screens().Close(from);
}

// Something a screen does once per opening on its activation (a greeting, a
// scene that starts): a second activation, as when the player clicks back
// into the screen, finds it spent. A new opening builds the screen, and
// this, afresh. (A second press on a button needs nothing of the kind: the
// layer drops it.)
class Once {
 public:
  // True the first time only.
  bool First() { return !std::exchange(spent_, true); }

 private:
  bool spent_ = false;
};

}  // namespace qm
