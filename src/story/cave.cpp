// The cave screen Maze: the view for the party's cell and facing, the rain at
// the entrance, and the two event cells (the exit hole and the wizard's door).
#include <memory>

#include "combat/battle_start.h"
#include "state/game_state.h"
#include "state/screen_names.h"
#include "state/town_numbers.h"
#include "story/cave_rules.h"
#include "story/screen_flow.h"
#include "story/story_screens.h"
#include "story/story_texts.h"
#include "ui/colours.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/pointer.h"
#include "ui/screen_manager.h"
#include "ui/services.h"
#include "ui/shapes.h"
#include "ui/wait.h"

namespace qm {

namespace {

using namespace cave;
using ui::Screens;

// The view, its compass, the three move buttons in their rounded frame,
// and the inventory.
const ui::ControlRow kCaveRows[] = {
    {.kind = ui::Kind::Image, .name = "PIC", .twips = {360, 120, 3255, 2535}, .flags = ui::kBorder},
    {.kind = ui::Kind::Label,
     .name = "COMPASS",
     .twips = {360, 120, 315, 315},
     .caption = "N",
     .points = 12,
     .fore = ui::kWhite,
     .back = ui::kBlue,
     .flags = ui::kCentre},
    {.kind = ui::Kind::Shape,
     .name = "Shape1",
     .twips = {360, 2760, 3255, 1335},
     .back = ui::kGrey,
     .shape = ui::ShapeKind::RoundedRectangle,
     .fill = ui::FillStyle::Solid},
    {.kind = ui::Kind::Button,
     .name = "Command2",
     .twips = {600, 2880, 2775, 495},
     .caption = "Move Forward"},
    {.kind = ui::Kind::Button,
     .name = "Command3",
     .twips = {600, 3480, 1335, 495},
     .caption = "Turn Left"},
    {.kind = ui::Kind::Button,
     .name = "Command4",
     .twips = {2040, 3480, 1335, 495},
     .caption = "Turn Right"},
    {.kind = ui::Kind::Button,
     .name = "Command1",
     .twips = {360, 4260, 3255, 495},
     .caption = "Inventory"},
};

// Cave screen that holds the party's place (pos_) and the name of the picture on show (shown_).
// Each move, turn or refusal changes pos_ and then calls DrawCaveView, which decides whether the
// new spot is a view or an event.
class Maze : public ui::Screen {
 public:
  Maze();
  void OnLoad() override;
  void OnActivate() override;

 private:
  void Turn(int facing);
  void MoveForward();
  void DrawCaveView();
  void ShowView();
  void ExitHole();
  void WizardDoor();
  void Refuse(const QString& message);
  void UghFight();
  void RainTick();

  // Set from CaveStart on each load. The shown code writes a position back to GameState only at
  // the wizard's door, and then it writes kOutsideWizardDoor, so the next opening of the cave
  // starts there.
  CavePos pos_;
  // Both MoveForward and the rain timer read this. Passability is judged from the picture on show,
  // not from the plan.
  QString shown_;  // the name of the picture in PIC
  ui::Image* pic_ = nullptr;
  ui::Label* compass_ = nullptr;
  ui::Timer* timer_ = nullptr;
};

Maze::Maze() : ui::Screen(screen::kCave) {
  ui::ApplyScreenRow(this, {.name = screen::kCave, .caption = "The Cave", .twips = {3945, 4890}});

  const ui::Form form = ui::PlaceRows(this, kCaveRows);
  pic_ = form.Get<ui::Image>("PIC");
  compass_ = form.Get<ui::Label>("COMPASS");
  form.Get<ui::CommandButton>("Command2")->onClick = [this] { MoveForward(); };
  form.Get<ui::CommandButton>("Command3")->onClick = [this] { Turn(TurnedLeft(pos_.facing)); };
  form.Get<ui::CommandButton>("Command4")->onClick = [this] { Turn(TurnedRight(pos_.facing)); };
  form.Get<ui::CommandButton>("Command1")->onClick = [] {
    Screens().Show(screen::kInventoryPicker);
  };

  // Runs RainTick. ShowView switches it on when a first rain frame is drawn, and RainTick switches
  // it off once NextRainFrame returns empty.
  timer_ = new ui::Timer(this, "Timer1", 500, true);
  timer_->onTick = [this] { RainTick(); };
}

// CaveStart only returns a position whose cell is in the view table, so this first draw always
// goes to ShowView and never to an event cell.
void Maze::OnLoad() {
  pos_ = CaveStart(Game());
  compass_->SetCaption(CompassLetter(pos_.facing));
  DrawCaveView();
}

void Maze::OnActivate() {
  ui::SetPointer(ui::Pointer::Arrow);
  // Raised on every activation, but only at the entrance facing north while CaveRaining is 1.
  if (Game().CaveRaining == 1 && pos_ == kCaveEntrance) {
    ui::Say(story_text::kCaveWowText, QString("Wow!"));
  }
}

void Maze::Turn(int facing) {
  pos_.facing = facing;
  compass_->SetCaption(CompassLetter(facing));
  DrawCaveView();
}

// A step is allowed only when the current picture is in CavePassableViews. For example, at (2,1)
// facing north the view is "straight", so the party moves to (2,2); facing east the view is
// "turnleft" and nothing happens. When it rains at the entrance facing south, the view is "Rain1"
// or "Rain2", which is passable, so the step lands on the exit hole at (2,0).
void Maze::MoveForward() {
  if (!IsPassableView(shown_)) return;
  pos_ = StepForward(pos_);
  DrawCaveView();
}

void Maze::DrawCaveView() {
  // SpotAt checks the table before the two event cells, so a table cell is never taken for one.
  // OffPlan returns without drawing, which leaves the last picture and shown_ in place.
  switch (SpotAt(pos_.x, pos_.y)) {
    case CaveSpot::Cell:
      ShowView();
      return;
    case CaveSpot::ExitHole:
      ExitHole();
      return;
    case CaveSpot::WizardDoor:
      WizardDoor();
      return;
    case CaveSpot::OffPlan:
      return;
  }
}

void Maze::ShowView() {
  // With rain, the two entrance cells facing south use their rain picture: at (2,1) that is
  // "Rain1" instead of "NoRain".
  shown_ = CaveView(pos_, Game().CaveRaining == 1);
  pic_->SetPicture(shown_);
  if (StartsRain(shown_)) timer_->SetTimerEnabled(true);
  // ViewMessage is checked on every draw, so its box comes back each time the same view is drawn
  // again.
  if (auto message = ViewMessage(pos_, Game())) ui::Say(message->text, message->title);
}

void Maze::ExitHole() {
  // While it rains, the party is put back on (2,1) with its facing kept (south after the step).
  // The redraw shows "Rain1" again and restarts the timer.
  if (Game().CaveRaining == 1) {
    ui::Say(kStillRainingText, QString(kStillRainingTitle));
    pos_.x = 2;
    pos_.y = 1;
    DrawCaveView();
    return;
  }
  ui::SetPointer(ui::Pointer::Hourglass);
  // The town is set before the hand-over so the map opens on Wenbury.
  Game().TownNumber = kTownWenbury;
  HandOver(Name(), screen::kMapScreen);
}

void Maze::WizardDoor() {
  ui::SetPointer(ui::Pointer::Hourglass);
  GameState& g = Game();
  // The place outside the door is stored before the outcome is decided, so whichever branch
  // follows, the next opening of the cave starts there facing east.
  PlaceInCave(g, kOutsideWizardDoor);
  const DoorDecision door = DecideWizardDoor(g);
  switch (door.outcome) {
    case DoorOutcome::UghFight:
      UghFight();
      return;
    case DoorOutcome::Zalbor2:
    case DoorOutcome::Zalbor3:
      // The chosen Zalbor screen is shown before the cave is closed.
      Screens().Show(door.outcome == DoorOutcome::Zalbor2 ? screen::kZalbor2 : screen::kZalbor3);
      Screens().Close(Name());
      ui::SetPointer(ui::Pointer::Arrow);
      return;
    case DoorOutcome::Refused:
      Refuse(door.refusal);
      return;
  }
}

// The party is put back outside the door, facing east, and the compass is reset. The redraw shows
// (1,7) east, which is "farturnleft".
void Maze::Refuse(const QString& message) {
  ui::Say(message, ui::kEmptyTitle);
  pos_ = kOutsideWizardDoor;
  compass_->SetCaption(CompassLetter(pos_.facing));
  DrawCaveView();
  ui::SetPointer(ui::Pointer::Arrow);
}

// The cave is hidden before the box and closed only after StartScriptedFight returns.
void Maze::UghFight() {
  Screens().Hide(Name());
  ui::Say(story_text::kUghText, QString("Ugh-ly People!"));
  ui::DoEvents();
  StartScriptedFight(FightId::Ugh);
  Screens().Close(Name());
}

// NextRainFrame swaps the two frames of a pair, for example "Rain1Far" and "Rain2Far" at (2,2). It
// returns empty once the party has turned or stepped away from the rainy spots, and the tick then
// stops the timer.
void Maze::RainTick() {
  const QString next = NextRainFrame(pos_, shown_);
  if (next.isEmpty()) {
    timer_->SetTimerEnabled(false);
    return;
  }
  shown_ = next;
  pic_->SetPicture(shown_);
}

}  // namespace

void RegisterCaveScreens() {
  // Each creation builds a new Maze, and a new Maze starts from CaveStart in OnLoad.
  Screens().Register(screen::kCave, [] { return std::make_unique<Maze>(); });
}

}  // namespace qm
