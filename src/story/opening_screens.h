// The opening of the story: the break-in at Wenbury's weapon shop, the
// voice in the cave that tests the party, and the wizard who inducts it.
#pragma once

#include <optional>

#include "story/wizard_rules.h"
#include "ui/screen.h"

namespace ui {
class Label;
class OptionButton;
}  // namespace ui

namespace qm {

// "Uh Oh!": the party is blamed for a broken window and thrown out of town.
class BreakinScreen : public ui::Screen {
  Q_OBJECT
 public:
  BreakinScreen();
  void OnLoad() override;

 private:
  void Continue();
};

// "Inside the Cave": the voice asks the purpose of the party's adventuring.
class TalkToZalbor : public ui::Screen {
  Q_OBJECT
 public:
  TalkToZalbor();

 private:
  void Choose(const char* option);
  std::optional<ZalborAnswer> Chosen() const;
  void StateYourAnswer();
};

// "Inside Zalborius's Cave": the wizard asks the party to join him.
class Zalbor2 : public ui::Screen {
  Q_OBJECT
 public:
  Zalbor2();
  void OnLoad() override;

 private:
  void Join();
  void Refuse();
};

}  // namespace qm
