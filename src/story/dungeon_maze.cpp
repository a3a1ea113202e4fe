// The dungeon maze screen: the view ahead, the compass, the turn and move
// buttons, the rest spot's button, the inventory and the debug boxes.
#include "story/dungeon_maze.h"

#include <QKeyEvent>
#include <memory>

#include "combat/battle_rules.h"
#include "combat/battle_start.h"
#include "state/screen_names.h"
#include "state/story_codes.h"
#include "story/evil_ending.h"
#include "story/level_check.h"
#include "story/screen_flow.h"
#include "story/story_screens.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/keys.h"
#include "ui/paths.h"
#include "ui/screen_manager.h"
#include "ui/services.h"
#include "ui/shapes.h"
#include "world/inn_training_rules.h"

namespace qm {

namespace {

using namespace screen;

// The view with the compass over its corner, the three moving buttons in
// their rounded frame below it, the inventory under them, the rest spot's
// button across the bottom of the view and the small debug button.
const ui::ControlRow kDungeonRows[] = {
    {.kind = ui::Kind::Shape,
     .name = "Shape1",
     .twips = {480, 2760, 3015, 1290},
     .back = ui::kDarkGrey,
     .shape = ui::ShapeKind::RoundedRectangle,
     .fill = ui::FillStyle::Solid},
    {.kind = ui::Kind::Image, .name = "PIC", .twips = {360, 120, 3255, 2535}, .flags = ui::kBorder},
    {.kind = ui::Kind::Label,
     .name = "Compass",
     .twips = {360, 120, 255, 285},
     .points = 12,
     .fore = ui::kWhite,
     .back = ui::kBlue,
     .flags = ui::kCentre},
    {.kind = ui::Kind::Button,
     .name = "Command2",
     .twips = {720, 2880, 2535, 495},
     .caption = "Move Forward"},
    {.kind = ui::Kind::Button,
     .name = "Command3",
     .twips = {720, 3435, 1215, 495},
     .caption = "Turn Left"},
    {.kind = ui::Kind::Button,
     .name = "Command1",
     .twips = {2040, 3435, 1215, 495},
     .caption = "Turn Right"},
    {.kind = ui::Kind::Button,
     .name = "Command5",
     .twips = {1080, 4140, 1815, 495},
     .caption = "Inventory"},
    {.kind = ui::Kind::Button,
     .name = "Rest",
     .twips = {360, 2295, 3255, 360},
     .caption = "Rest",
     .flags = ui::kHidden},
    {.kind = ui::Kind::Button,
     .name = "Command6",
     .twips = {3600, 4560, 255, 195},
     .flags = ui::kHidden},
};

// A critical box with no title, used for every level that fails to load.
void SayBadLevel(const QString& error) {
  ui::MsgBox(error, ui::Buttons::Ok, ui::Icon::Critical, ui::kNoTitle);
}

// Searches for the level under the game's own path and the installed data directory.
QString LevelPath(const QString& name) {
  return ui::FindDataFile(Game().GamePath, ui::InstalledDataDir(), name);
}

}  // namespace

// The level is checked before anything changes. On failure the box is shown and false is returned
// with MazeFile and MazeFacing untouched. On success the path and facing are stored, and OnLoad
// reads them back.
bool EnterMazeLevel(const QString& name, int facing) {
  const QString path = LevelPath(name);
  const LevelLoad load = ReadPlayableLevel(path);
  if (!load) {
    SayBadLevel(load.error);
    return false;
  }
  GameState& g = Game();
  g.MazeFile = path;
  g.MazeFacing = facing;
  ui::ScreenManager& screens = ui::Screens();
  // Every entry builds the screen afresh.
  if (screens.IsOpen(kMazeScreen)) screens.Close(kMazeScreen);
  screens.Show(kMazeScreen);
  // A fight the first view started stays above the maze.
  if (screens.IsOpen(kBattleScreen)) screens.Show(kBattleScreen);
  return true;
}

MazeScreen::MazeScreen() : ui::Screen(kMazeScreen) {
  ui::ApplyScreenRow(this, {.name = kMazeScreen,
                            .caption = "The Maze",
                            .border = ui::Border::FixedDialog,
                            .twips = {3960, 4875}});
  BuildControls();
}

void MazeScreen::BuildControls() {
  const ui::Form form = ui::PlaceRows(this, kDungeonRows);
  pic_ = form.Get<ui::Image>("PIC");
  compass_ = form.Get<ui::Label>("Compass");
  rest_ = form.Get<ui::CommandButton>("Rest");
  debug_ = form.Get<ui::CommandButton>("Command6");
  // A fight and its reward screen block the maze's input while they are open.
  const std::pair<const char*, std::function<void()>> clicks[] = {
      {"Command2", [this] { MoveClicked(); }},
      {"Command3", [this] { Turn(TurnedLeft(at_.facing)); }},
      {"Command1", [this] { Turn(TurnedRight(at_.facing)); }},
      {"Command5", [] { ui::Screens().Show(kInventoryPicker); }},
      {"Rest", [this] { RestClicked(); }},
      {"Command6", [this] { ShowDebugBoxes(); }},
  };
  // Each named button gets its click handler from the list above.
  for (const auto& [name, click] : clicks) form.Get<ui::CommandButton>(name)->onClick = click;
  // Only the key chord on Move Forward reveals the hidden debug button.
  form.Get<ui::CommandButton>("Command2")->onKeyDown = [this](QKeyEvent* e) {
    if (ui::IsHiddenChord(e)) debug_->SetVisible(true);
  };
}

QString MazeScreen::Picture() const {
  return pic_->Picture();
}

// The file is read again here because OnLoad only has the path stored in MazeFile. Showing the
// screen without checking the level first lands in this branch.
void MazeScreen::OnLoad() {
  GameState& g = Game();
  const LevelLoad load = ReadPlayableLevel(g.MazeFile);
  if (!load) {
    // Shown without a checked level: nothing to play, back to the map.
    SayBadLevel(load.error);
    ui::Screens().Close(kMazeScreen);
    ui::Screens().Show(kMapScreen);
    return;
  }
  level_ = *load.level;
  // The start cell comes from the level, and the facing comes from MazeFacing.
  at_ = {level_.startRow, level_.startColumn, static_cast<int>(g.MazeFacing)};
  Draw();
}

void MazeScreen::OnActivate() {
  SetCompass();
}

void MazeScreen::SetCompass() {
  compass_->SetCaption(CompassLetter(at_.facing));
}

void MazeScreen::Draw() {
  DrawMazeView(level_, at_, view_, *this);
}

void MazeScreen::Turn(int facing) {
  at_.facing = facing;
  // The facing is stored too, so a rebuilt screen opens facing the same way.
  Game().MazeFacing = facing;
  SetCompass();
  Draw();
}

void MazeScreen::MoveClicked() {
  const MoveOutcome outcome = MoveForward(at_, view_);
  // Passing through a door redraws nothing here. When LevelChain has no link for this file, the
  // click does nothing more.
  if (outcome == MoveOutcome::ThroughDoor) {
    if (const LevelLink* link = LevelChain(Game().MazeFile)) MazeDoor(*link);
    return;
  }
  Draw();
}

void MazeScreen::RestClicked() {
  // The button hides after one rest, and only whatever shows it again can make it reappear.
  RestParty(Game());
  rest_->SetVisible(false);
}

void MazeScreen::ShowDebugBoxes() {
  // The debug boxes show view_'s six neighbour values, one box each.
  const std::pair<const char*, int> values[] = {
      {"Upval = ", view_.up},       {"Up2val = ", view_.up2},     {"Leftval = ", view_.left},
      {"Left2val = ", view_.left2}, {"Rightval = ", view_.right}, {"Right2val = ", view_.right2},
  };
  for (const auto& [label, value] : values) {
    ui::Say(label + QString::number(value), ui::kNoTitle);
  }
}

void MazeScreen::MazeDoor(const LevelLink& link) {
  ui::ScreenManager& screens = ui::Screens();
  switch (link.handover) {
    case Handover::NextLevel: {
      // The next level is checked first: on a bad one the party stays here.
      const LevelLoad next = ReadPlayableLevel(LevelPath(link.next));
      if (!next) {
        SayBadLevel(next.error);
        return;
      }
      if (link.hideFirst) screens.Hide(kMazeScreen);
      if (link.message) ui::Say(link.message, QString(link.title));
      screens.Close(kMazeScreen);
      // By this point the maze is already closed, so if entering the next level still fails, the
      // map is shown so that some screen stays open.
      if (!EnterMazeLevel(link.next, LevelByName(link.next)->entryFacing)) {
        screens.Show(kMapScreen);
      }
      return;
    }
    case Handover::Dam:
      // The well message comes first, then the dam opens before the maze closes.
      ShowWellMessage(Game());
      screens.Show(kDam);
      screens.Close(kMazeScreen);
      return;
    case Handover::BorckArmy:
      HandOver(kMazeScreen, kBorckArmy);
      return;
    case Handover::Antechamber:
      // The maze is closed before the question, so either answer leads away from it.
      screens.Close(kMazeScreen);
      if (AskToJoinSlynndar()) {
        PlayEvilEnding(EvilEnding::JoinInAntechamber);
      } else {
        ShowRefusedSlynndar();
        screens.Show(kSlynn);
      }
      return;
  }
}

void MazeScreen::HideRest() {
  rest_->SetVisible(false);
}

void MazeScreen::ShowRest() {
  rest_->SetVisible(true);
}

void MazeScreen::StartFixedFight() {
  // Starts a fight only when MazeFixedFight has one for the current file and game state.
  if (const std::optional<BattleStart> fight = MazeFixedFight(Game().MazeFile, Game())) {
    StartBattle(*fight);
  }
}

void MazeScreen::StartRandomFight() {
  // A random encounter with no story event, so a win runs no story handler.
  StartBattle(BattleStart{kRandomEncounter, kStoryNone, std::nullopt, QString()});
}

void MazeScreen::ShowPicture(const QString& picture) {
  pic_->SetPicture(picture);
}

void RegisterDungeonScreens() {
  // A new MazeScreen is built on each creation, which is what EnterMazeLevel relies on when it
  // closes the screen and shows it again.
  ui::Screens().Register(kMazeScreen, [] { return std::make_unique<MazeScreen>(); });
}

}  // namespace qm
