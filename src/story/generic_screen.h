// The generic story screen: a caption, one long text and "Continue", which
// plays the scene GenericEvent names (the rain, the keep's two fights, the
// Borck camp, the door to the Heart).
#pragma once

#include "ui/screen.h"

namespace ui {
class CommandButton;
}  // namespace ui

namespace qm {

class GenericScreen : public ui::Screen {
  Q_OBJECT
 public:
  GenericScreen();
  void OnActivate() override;

 private:
  void Continue();
};

// Plays the scene of GenericEvent: 1 the rain, 2 and 3 the fights at
// Golconda's Keep, 4 the Borck camp's chain of fights, 5 the door to the
// Heart after a damaged first mine level; any other value nothing. False
// when the scene did not go on: the door's level was refused again.
bool RunGenericEvent();

}  // namespace qm
