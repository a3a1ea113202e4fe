#include "app/main_menu.h"

#include <QKeyEvent>

#include "app/endings.h"
#include "app/start_points.h"
#include "party/party_preparation.h"
#include "state/game_state.h"
#include "state/screen_names.h"
#include "ui/colours.h"
#include "ui/controls.h"
#include "ui/keys.h"
#include "ui/menu_bar.h"
#include "ui/pointer.h"
#include "ui/screen_manager.h"
#include "ui/services.h"

namespace qm {

namespace {

using ui::kBlue;
using ui::kGrey;
using ui::kRed;

struct ButtonSpec {
  const char* name;
  const char* caption;
  int top;
  double points;
};

// Top to bottom; all at left 1800, 3735 wide, 495 high.
constexpr ButtonSpec kMenuButtons[] = {
    {"Command6", "Introduction", 840, 13.5},
    {"Command1", "Begin Adventuring", 1440, 13.5},
    {"Command2", "Load a Saved Game", 2040, 13.5},
    {"Command3", "Create a New Character", 2640, 13.5},
    {"Command5", "Add Character to Party", 3240, 13.5},
    {"Command7", "View Characters", 3840, 13.5},
    {"Command4", "Exit", 4440, 18},
};

ui::CommandButton* Button(const ui::Screen* s, const char* name) {
  return s->Find<ui::CommandButton>(QString::fromLatin1(name));
}

// The menu hands over to another screen and closes.
void HandOver(const QString& next) {
  ui::Screens().Show(next);
  ui::Screens().Close(screen::kMainMenu);
}

}  // namespace

QString AboutText() {
  return QStringLiteral(
      " The Quellmark I. -  Vexmorrow \r"
      "Written and drawn by the Quellmark team\r"
      "Thanks to every traveller who tried the early maps");
}

void ConfirmQuit() {
  if (AskToQuit()) {
    ui::Screens().Show(screen::kRegskorn);
    ui::Screens().Close(screen::kMainMenu);
    ui::Screens().Close(screen::kBackdrop);
  }
  ui::SetPointer(ui::Pointer::Arrow);
}

MainMenu::MainMenu() : ui::Screen(screen::kMainMenu) {
  SetCaption("The Quellmark I. - Vexmorrow");
  SetBorder(ui::Border::FixedSingle);
  SetClientSize(7350, 5070);
  SetBackColor(kGrey);
  BuildMenu();
  // With its menu bar the menu is taller than the room below its place.
  SetPositionInside(1110, 1650);

  auto* title = new ui::Label(this, "Label1", QRect(1560, 0, 4215, 615), "Main Menu");
  title->SetBackColor(kRed);
  title->SetBorder(true);
  title->SetAlignment(ui::Align::Center);
  title->SetFontSize(24);
  for (auto [name, left] : {std::pair{"Label3", 1680}, std::pair{"Label2", 5400}}) {
    auto* block = new ui::Label(this, name, QRect(left, 120, 255, 375), " ");
    block->SetBackColor(kBlue);
    block->SetTransparent(true);
  }
  BuildButtons();
}

void MainMenu::BuildButtons() {
  for (const ButtonSpec& b : kMenuButtons) {
    auto* button = new ui::CommandButton(this, b.name, QRect(1800, b.top, 3735, 495), b.caption);
    button->SetFontSize(b.points);
  }
  Button(this, "Command6")->SetDefault(true);
  Button(this, "Command7")->SetEnabled(false);

  Button(this, "Command6")->onClick = [] {
    ui::SetPointer(ui::Pointer::Hourglass);
    HandOver(screen::kIntro);
  };
  Button(this, "Command1")->onClick = [] {
    PreparePartyForAdventure();
    HandOver(screen::kBegin);
  };
  Button(this, "Command2")->onClick = [] {
    ui::Screens().Hide(screen::kMainMenu);
    HandOver(screen::kSavedGameChooser);
  };
  Button(this, "Command3")->onClick = [] { HandOver(screen::kRaceScreen); };
  Button(this, "Command5")->onClick = [this] { AddCharacterToParty(); };
  Button(this, "Command7")->onClick = [] { HandOver(screen::kViewPicker); };
  ui::CommandButton* exit = Button(this, "Command4");
  exit->onClick = [] {
    ui::SetPointer(ui::Pointer::Hourglass);
    ConfirmQuit();
  };
  exit->onKeyDown = [this](QKeyEvent* event) {
    if (ui::IsHiddenChord(event)) menu_->SetVisible("mnuCheats", true);
  };
}

void MainMenu::BuildMenu() {
  menu_ = new ui::MenuBar(this);
  menu_->AddMenu("mnuFile", "&File");
  menu_->AddItem("mnuFile", "mnuExit", "E&xit", [] { ConfirmQuit(); });
  menu_->AddActionItem("mnuAbout", "&About the Game", [] {
    ui::MsgBox(AboutText(), ui::Buttons::Ok, ui::Icon::Information,
               QStringLiteral("About the Game"));
  });
  menu_->AddMenu("mnuCheats", "&Cheats", false);
  for (const StartPoint& point : kStartPoints) {
    menu_->AddItem("mnuCheats", point.menuName, point.caption, [&point] { RunStartPoint(point); });
  }
}

void MainMenu::MakeBlocksOpaque() {
  Find<ui::Label>("Label2")->SetTransparent(false);
  Find<ui::Label>("Label3")->SetTransparent(false);
}

void MainMenu::OnLoad() {
  menu_->SetVisible("mnuCheats", false);
  Game().GameOver = 0;
  MakeBlocksOpaque();
  const double size = Game().PartySize;
  if (size > 0) Button(this, "Command7")->SetEnabled(true);
  if (size < 1) Button(this, "Command1")->SetEnabled(false);
  if (size > 4) Button(this, "Command5")->SetEnabled(false);
}

void MainMenu::OnActivate() {
  Game().GameOver = 0;
  MakeBlocksOpaque();
  const double size = Game().PartySize;
  ui::CommandButton* begin = Button(this, "Command1");
  ui::CommandButton* view = Button(this, "Command7");
  if (size > 0) {
    view->SetEnabled(true);
    begin->SetEnabled(true);
  }
  if (size < 1) begin->SetEnabled(false);
  if (size > 4) {
    Button(this, "Command5")->SetEnabled(false);
    view->SetEnabled(true);
    begin->SetEnabled(true);
  }
}

void MainMenu::AddCharacterToParty() {
  if (Game().PartySize == 5) Button(this, "Command5")->SetEnabled(false);
  // The chooser is owned by the menu (see the screen table): the menu takes
  // no input while it is open, so the party cannot set out (or a game be
  // loaded) with members still being added, and is active again after it.
  ui::Screens().Show(screen::kCharacterChooser);
}

}  // namespace qm
