// The main menu: the hub before play, with its hidden start-point menu.
#pragma once

#include "app/app_layer.h"

#include <QString>

#include "ui/screen.h"

namespace ui {
class CommandButton;
class Label;
class MenuBar;
}  // namespace ui

namespace qm {

// The About box's text: the title line, then two credit lines, CR between.
QString AboutText();
// Asks whether to quit; on Yes shows the exit splash and closes the menu and
// the backdrop. The pointer is the arrow afterwards whatever the answer.
void ConfirmQuit();

class MainMenu : public ui::Screen {
  Q_OBJECT
 public:
  MainMenu();

  void OnLoad() override;
  void OnActivate() override;

  ui::MenuBar* Menu() const { return menu_; }

 private:
  void ConnectButtons();
  void BuildMenu();
  void MakeBlocksOpaque();
  void AddCharacterToParty();

  ui::MenuBar* menu_ = nullptr;
};

}  // namespace qm
