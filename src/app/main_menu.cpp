/*
 * Builds the main menu from a control table and a menu bar, connects each button to the screen it
 * leads to, and keeps Begin, Add and View enabled or not according to the party size each time the
 * menu loads or comes back to the front. A hand-over shows the next screen and then closes the
 * menu. The menu bar carries a Cheats menu with one item per start point; OnLoad hides it, and a
 * hidden key chord on the Exit button shows it. The Exit button and File, Exit both quit through
 * ConfirmQuit.
 */
#include "app/main_menu.h"

#include <QKeyEvent>

#include "app/endings.h"
#include "app/start_points.h"
#include "party/party_preparation.h"
#include "state/game_state.h"
#include "state/screen_names.h"
#include "ui/colours.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/keys.h"
#include "ui/menu_bar.h"
#include "ui/pointer.h"
#include "ui/screen_manager.h"
#include "ui/services.h"

namespace qm {

namespace {

using ui::Kind;

const ui::ScreenRow kMainMenuScreen = {
    .name = screen::kMainMenu,
    .caption = "The Quellmark I. - Vexmorrow",
    .twips = {7350, 5070},
    // With its menu bar the menu is taller than the room below its place.
    .place = ui::Place::Inside,
    .at = {1110, 1650},
};

// The menu's buttons, top to bottom, all at left 1800, 3735 wide, 495 high.
const ui::ControlRow kMainMenuControls[] = {
    {.name = "Label1",
     .twips = {1560, 0, 4215, 615},
     .caption = "Main Menu",
     .points = 24,
     .back = ui::kRed,
     .flags = ui::kBorder | ui::kCentre},
    {.name = "Label3",
     .twips = {1680, 120, 255, 375},
     .caption = " ",
     .back = ui::kBlue,
     .flags = ui::kTransparent},
    {.name = "Label2",
     .twips = {5400, 120, 255, 375},
     .caption = " ",
     .back = ui::kBlue,
     .flags = ui::kTransparent},
    {.kind = Kind::Button,
     .name = "Command6",
     .twips = {1800, 840, 3735, 495},
     .caption = "Introduction",
     .points = 13.5,
     .flags = ui::kDefault},
    {.kind = Kind::Button,
     .name = "Command1",
     .twips = {1800, 1440, 3735, 495},
     .caption = "Begin Adventuring",
     .points = 13.5},
    {.kind = Kind::Button,
     .name = "Command2",
     .twips = {1800, 2040, 3735, 495},
     .caption = "Load a Saved Game",
     .points = 13.5},
    {.kind = Kind::Button,
     .name = "Command3",
     .twips = {1800, 2640, 3735, 495},
     .caption = "Create a New Character",
     .points = 13.5},
    {.kind = Kind::Button,
     .name = "Command5",
     .twips = {1800, 3240, 3735, 495},
     .caption = "Add Character to Party",
     .points = 13.5},
    {.kind = Kind::Button,
     .name = "Command7",
     .twips = {1800, 3840, 3735, 495},
     .caption = "View Characters",
     .points = 13.5,
     .flags = ui::kDisabled},
    {.kind = Kind::Button,
     .name = "Command4",
     .twips = {1800, 4440, 3735, 495},
     .caption = "Exit",
     .points = 18},
};

// Looks a button up by the name it has in kMainMenuControls.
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

// The menu and the backdrop close only on Yes; the pointer reset runs either way, undoing the
// hourglass the Exit button sets.
void ConfirmQuit() {
  if (AskToQuit()) {
    ui::Screens().Show(screen::kRegskorn);
    ui::Screens().Close(screen::kMainMenu);
    ui::Screens().Close(screen::kBackdrop);
  }
  ui::SetPointer(ui::Pointer::Arrow);
}

MainMenu::MainMenu() : ui::Screen(kMainMenuScreen.name) {
  // The menu bar first: where the screen goes depends on its height.
  BuildMenu();
  ui::ApplyScreenRow(this, kMainMenuScreen);
  ui::PlaceRows(this, kMainMenuControls);
  // Buttons are found by name, so they can be connected only once PlaceRows has placed them.
  ConnectButtons();
}

void MainMenu::ConnectButtons() {
  Button(this, "Command6")->onClick = [] {
    ui::SetPointer(ui::Pointer::Hourglass);
    HandOver(screen::kIntro);
  };
  Button(this, "Command1")->onClick = [] {
    PreparePartyForAdventure();
    HandOver(screen::kBegin);
  };
  Button(this, "Command2")->onClick = [] {
    // Loading a game hides the menu first, then hands over as the other buttons do.
    ui::Screens().Hide(screen::kMainMenu);
    HandOver(screen::kSavedGameChooser);
  };
  Button(this, "Command3")->onClick = [] { HandOver(screen::kRaceScreen); };
  // Captures this because adding checks and disables the menu's own Add button.
  Button(this, "Command5")->onClick = [this] { AddCharacterToParty(); };
  Button(this, "Command7")->onClick = [] { HandOver(screen::kViewPicker); };
  ui::CommandButton* exit = Button(this, "Command4");
  exit->onClick = [] {
    ui::SetPointer(ui::Pointer::Hourglass);
    ConfirmQuit();
  };
  // Only the Exit button listens for the chord; once shown, the Cheats menu stays until the next
  // OnLoad hides it.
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
  // The Cheats menu is built hidden, holding every start point in kStartPoints order.
  menu_->AddMenu("mnuCheats", "&Cheats", false);
  for (const StartPoint& point : kStartPoints) {
    // point refers to the element of kStartPoints itself, so each item runs its own start point.
    menu_->AddItem("mnuCheats", point.menuName, point.caption, [&point] { RunStartPoint(point); });
  }
}

// Both labels are placed with kTransparent; every load and activation turns that off.
void MainMenu::MakeBlocksOpaque() {
  Find<ui::Label>("Label2")->SetTransparent(false);
  Find<ui::Label>("Label3")->SetTransparent(false);
}

// On load, Begin and Add can only be turned off and View only on: with PartySize 0, Begin is off
// and View stays disabled from the table; with 5, View is on and Add off.
void MainMenu::OnLoad() {
  menu_->SetVisible("mnuCheats", false);
  Game().GameOver = 0;
  MakeBlocksOpaque();
  const double size = Game().PartySize;
  if (size > 0) Button(this, "Command7")->SetEnabled(true);
  if (size < 1) Button(this, "Command1")->SetEnabled(false);
  if (size > 4) Button(this, "Command5")->SetEnabled(false);
}

// Unlike OnLoad, activation turns Begin back on once the party has a member, as after one is added
// through the chooser; Add is never turned back on here.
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
  // Above 4 members Add goes off while View and Begin are forced on.
  if (size > 4) {
    Button(this, "Command5")->SetEnabled(false);
    view->SetEnabled(true);
    begin->SetEnabled(true);
  }
}

void MainMenu::AddCharacterToParty() {
  // With exactly 5 members Add is turned off before the chooser opens; the chooser still opens for
  // this one.
  if (Game().PartySize == 5) Button(this, "Command5")->SetEnabled(false);
  // The chooser is owned by the menu (see the screen table): the menu takes
  // no input while it is open, so the party cannot set out (or a game be
  // loaded) with members still being added, and is active again after it.
  ui::Screens().Show(screen::kCharacterChooser);
}

}  // namespace qm
