// The arrival dialog: the place's name, its "Enter" button, "Keep Moving"
// and, at Wenbury and Pintaria, one special option.
#pragma once

#include "ui/screen.h"

namespace qm {

class TownOptions : public ui::Screen {
  Q_OBJECT
 public:
  TownOptions();
  void OnLoad() override;
  void OnActivate() override;

 private:
  void EnterCity();
  void KeepMoving();
  void SpecialOption();
};

// Opens the arrival dialog without waiting for it; on a dialog already open
// its load runs again, so it names the place the party stands on.
void ShowArrivalDialog();

// Shows a story scene on a screen of the generic kind: its GENERICLABEL gets
// the text at the font size, the screen the caption (each when the control
// exists; a screen not built yet is shown as it is).
void ShowScene(const QString& screen, const QString& text, double fontSize, const QString& caption);

}  // namespace qm
