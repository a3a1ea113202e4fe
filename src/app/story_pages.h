// The introduction and the opening pages: screens of two pages each that
// start over at page 1 whenever they become active.
#pragma once

#include "app/app_layer.h"

#include <QString>

#include "ui/screen.h"

namespace ui {
class CommandButton;
class Label;
}  // namespace ui

namespace qm {

// The page texts, for the screens and for tests that check they fit.
extern const QString kIntroUpperText;
extern const QString kIntroLowerText;
extern const QString kIntroSecondPageText;
extern const QString kBeginFirstPageText;
extern const QString kBeginSecondPageText;

// "The Story": two pages, then back to the main menu.
class Intro : public ui::Screen {
 public:
  Intro();
  void OnActivate() override;

 private:
  void ShowFirstPage();
  void NextPage();
  ui::Label* upper_;
  ui::Label* lower_;
  ui::Label* second_;
  ui::CommandButton* button_;
};

// "Welcome": two pages, then the party stands in Wenbury.
class Begin : public ui::Screen {
 public:
  Begin();
  void OnActivate() override;

 private:
  void ShowFirstPage();
  void NextPage();
  ui::Label* first_;
  ui::Label* second_;
  ui::CommandButton* button_;
};

}  // namespace qm
