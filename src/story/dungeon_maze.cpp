// The dungeon maze screen: the view ahead, the compass, the turn and move
// buttons, the rest spot's button, the inventory and the debug boxes.
#include "story/dungeon_maze.h"

#include <QKeyEvent>
#include <memory>

#include "combat/battle_start.h"
#include "state/screen_names.h"
#include "story/story_screens.h"
#include "ui/controls.h"
#include "ui/keys.h"
#include "ui/paths.h"
#include "ui/screen_manager.h"
#include "ui/services.h"
#include "ui/shapes.h"
#include "world/inn_training_rules.h"

namespace qm {

namespace {

using namespace screen;

struct ButtonRow {
  const char* name;
  int left, top, width, height;
  const char* caption;
};

// The buttons in their rounded frame below the view, the inventory under it,
// the rest spot's button across the bottom of the view and the small debug
// button in the corner.
constexpr ButtonRow kMoveForward = {"Command2", 720, 2880, 2535, 495, "Move Forward"};
constexpr ButtonRow kTurnLeft = {"Command3", 720, 3435, 1215, 495, "Turn Left"};
constexpr ButtonRow kTurnRight = {"Command1", 2040, 3435, 1215, 495, "Turn Right"};
constexpr ButtonRow kInventoryButton = {"Command5", 1080, 4140, 1815, 495, "Inventory"};
constexpr ButtonRow kRest = {"Rest", 360, 2295, 3255, 360, "Rest"};
constexpr ButtonRow kDebug = {"Command6", 3600, 4560, 255, 195, ""};
constexpr QRect kPicRect(360, 120, 3255, 2535);
constexpr QRect kCompassRect(360, 120, 255, 285);
constexpr QRect kFrameRect(480, 2760, 3015, 1290);

QRect RectOf(const ButtonRow& row) {
  return QRect(row.left, row.top, row.width, row.height);
}

void SayBadLevel(const QString& error) {
  ui::MsgBox(error, ui::Buttons::Ok, ui::Icon::Critical, ui::kNoTitle);
}

QString LevelPath(const QString& name) {
  return ui::FindDataFile(Game().GamePath, ui::InstalledDataDir(), name);
}

}  // namespace

bool EnterMazeLevel(const QString& name, int facing) {
  const QString path = LevelPath(name);
  const LevelLoad load = ReadLevelFile(path);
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
  SetCaption("The Maze");
  SetBorder(ui::Border::FixedDialog);
  SetClientSize(3960, 4875);
  CenterInDesign();
  SetBackColor(ui::kGrey);
  BuildControls();
}

void MazeScreen::BuildControls() {
  auto* frame = new ui::Shape(this, "Shape1", kFrameRect, ui::ShapeKind::RoundedRectangle);
  frame->SetFillStyle(ui::FillStyle::Solid);
  frame->SetFillColor(ui::kDarkGrey);
  pic_ = new ui::Image(this, "PIC", kPicRect);
  pic_->SetBorder(true);
  compass_ = new ui::Label(this, "Compass", kCompassRect);
  compass_->SetForeColor(ui::kWhite);
  compass_->SetBackColor(ui::kBlue);
  compass_->SetAlignment(ui::Align::Center);
  compass_->SetFontSize(12);
  auto button = [this](const ButtonRow& row, std::function<void()> click) {
    auto* b = new ui::CommandButton(this, row.name, RectOf(row), row.caption);
    b->onClick = [this, click = std::move(click)] {
      if (!Busy()) click();
    };
    return b;
  };
  auto* move = button(kMoveForward, [this] { MoveClicked(); });
  move->onKeyDown = [this](QKeyEvent* e) {
    if (ui::IsHiddenChord(e)) debug_->SetVisible(true);
  };
  button(kTurnLeft, [this] { Turn(TurnedLeft(at_.facing)); });
  button(kTurnRight, [this] { Turn(TurnedRight(at_.facing)); });
  button(kInventoryButton, [] { ui::Screens().Show(kInventoryPicker); });
  rest_ = button(kRest, [this] { RestClicked(); });
  rest_->SetVisible(false);
  debug_ = button(kDebug, [this] { ShowDebugBoxes(); });
  debug_->SetVisible(false);
}

QString MazeScreen::Picture() const {
  return pic_->Picture();
}

bool MazeScreen::Busy() const {
  return ui::Screens().IsOpen(kBattleScreen) || ui::Screens().IsOpen(kRewardScreen);
}

void MazeScreen::OnLoad() {
  GameState& g = Game();
  const LevelLoad load = ReadLevelFile(g.MazeFile);
  if (!load) {
    // Shown without a checked level: nothing to play, back to the map.
    SayBadLevel(load.error);
    ui::Screens().Close(kMazeScreen);
    ui::Screens().Show(kMapScreen);
    return;
  }
  level_ = *load.level;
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
  Game().MazeFacing = facing;
  SetCompass();
  Draw();
}

void MazeScreen::MoveClicked() {
  const MoveOutcome outcome = MoveForward(at_, view_);
  if (outcome == MoveOutcome::ThroughDoor) {
    if (const LevelLink* link = LevelChain(Game().MazeFile)) MazeDoor(*link);
    return;
  }
  Draw();
}

void MazeScreen::RestClicked() {
  RestParty(Game());
  rest_->SetVisible(false);
}

void MazeScreen::ShowDebugBoxes() {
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
      const LevelLoad next = ReadLevelFile(LevelPath(link.next));
      if (!next) {
        SayBadLevel(next.error);
        return;
      }
      if (link.hideFirst) screens.Hide(kMazeScreen);
      if (link.message) ui::Say(link.message, QString(link.title));
      screens.Close(kMazeScreen);
      if (!EnterMazeLevel(link.next, LevelByName(link.next)->entryFacing)) {
        screens.Show(kMapScreen);
      }
      return;
    }
    case Handover::Dam:
      ShowWellMessage(Game());
      screens.Show(kDam);
      screens.Close(kMazeScreen);
      return;
    case Handover::BorckArmy:
      screens.Hide(kMazeScreen);
      screens.Show(kBorckArmy);
      screens.Close(kMazeScreen);
      return;
    case Handover::Antechamber:
      screens.Close(kMazeScreen);
      if (AskToJoinSlynndar()) {
        ShowJoinedSlynndar(Game());
        screens.Show(kRegskorn);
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
  if (const std::optional<BattleStart> fight = MazeFixedFight(Game().MazeFile, Game())) {
    StartBattle(*fight);
  }
}

void MazeScreen::StartRandomFight() {
  StartBattle(BattleStart{0, 0, std::nullopt, QString()});
}

void MazeScreen::ShowPicture(const QString& picture) {
  pic_->SetPicture(picture);
}

void RegisterDungeonScreens() {
  ui::Screens().Register(kMazeScreen, [] { return std::make_unique<MazeScreen>(); });
}

}  // namespace qm
