// VIEWIT, the character sheet of member CurrentMember: name, sex, race,
// class, portrait, the four statistics and the maximum hit points.
#pragma once

#include <QString>

#include "ui/screen.h"

namespace qm {

// The sheet's portrait: the class portrait first; unless the race is 13
// (Vorn Golem) the race-and-sex portrait replaces it where there is one.
// Empty when neither gives a picture.
QString SheetPortrait(double race, double sex, double cls);

class CharacterSheet : public ui::Screen {
  Q_OBJECT
 public:
  CharacterSheet();
  void OnLoad() override;
  void OnActivate() override;
};

}  // namespace qm
