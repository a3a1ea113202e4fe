/*
 * Builds the training hall, its physical training room and the member picker from control tables.
 * The hall sets the combat flags before showing the opponent chooser, and clears them before the
 * inventory or leaving. The room asks OfferTraining whether a training may go ahead and only then
 * shows the picker. The picker either copies the chosen member in and applies the pending
 * training, or clears the pending training on cancel, and then closes itself.
 */
#include "world/training_hall.h"

#include "state/game_state.h"
#include "state/screen_names.h"
#include "ui/colours.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/pointer.h"
#include "ui/screen_manager.h"

namespace qm {

namespace {

// Both the hall and the training room show the same trainer picture.
constexpr const char* kTrainerPicture = "Trainer";

using ui::Kind;

// Both screens place their Label1 speech in the same box; only the text colour differs.
constexpr ui::ControlRow Speech(const char* text, std::uint32_t colour) {
  return {.name = "Label1",
          .twips = {240, 120, 4200, 2745},
          .caption = text,
          .points = 12,
          .fore = colour,
          .flags = ui::kTransparent | ui::kWordWrap};
}

// The button names do not follow their order on screen; the constructor wires each one by name.
const ui::ControlRow kHallControls[] = {
    Speech("Welcome to the Training Hall.  Here, you can train to become a more powerful "
           "fighter.  We will allow you to fight in mock combat to hone your battle skills, or "
           "you can train with me personally to improve your physical attributes.  What would "
           "you like to do?",
           ui::kWhite),
    {.kind = Kind::Image,
     .name = "Trainer",
     .twips = {4515, 120, 2760, 2745},
     .caption = kTrainerPicture},
    ui::ButtonRow("Command4", {240, 3120, 3975, 615}, "Mock Combat", 13.5),
    ui::ButtonRow("Command5", {240, 3960, 3975, 615}, "Physical Training", 13.5),
    ui::ButtonRow("Command1", {4515, 3120, 2760, 495}, "Thank the Trainer", 12),
    ui::ButtonRow("Command2", {4515, 3720, 2760, 495}, "Inventory", 12),
    ui::ButtonRow("Command3", {4515, 4320, 2760, 495}, "Exit", 12),
};

// Dexterity is listed first on screen though its button is Command2; the constructor pairs each
// name with its training.
const ui::ControlRow kTrainingRoomControls[] = {
    Speech("Welcome to the Physical Training room.  Here you can improve your physical "
           "attributes.  A small fee will be charged for the use of the facilities, but the "
           "effects will help you always.  What would you like to train in?",
           ui::kBlack),
    {.kind = Kind::Image,
     .name = "Trainer",
     .twips = {4575, 120, 2760, 2745},
     .caption = kTrainerPicture},
    ui::ButtonRow("Command2", {360, 3000, 6735, 495}, "Dexterity Exercises     - 20 gold pieces",
                  12),
    ui::ButtonRow("Command1", {360, 3600, 6735, 495}, "Strength Training        - 25 gold pieces",
                  12),
    ui::ButtonRow("Command3", {360, 4200, 6735, 495}, "Stamina Improvement - 50 gold pieces", 12),
    ui::ButtonRow("Command5", {360, 4800, 6735, 495}, "Exit", 12),
};

// The members' buttons in two columns, shown on load for the members there
// are; their captions are the members' names.
constexpr ui::ControlRow TraineeButton(const char* name, int k) {
  // Two columns 1440 twips apart and rows 480 apart. For example, k 1 sits at 120 by 120, k 2 at
  // 1560 by 120, k 3 at 120 by 600 and k 6 at 1560 by 1080.
  return ui::ButtonRow(name, {120 + ((k - 1) % 2) * 1440, 120 + ((k - 1) / 2) * 480, 1335, 375}, "",
                       9.75, ui::kHidden);
}

// Six member buttons fill three rows ending at 1455 twips; Cancel sits below them at 1680.
const ui::ControlRow kTrainingPickerControls[] = {
    TraineeButton("Command1", 1),
    TraineeButton("Command2", 2),
    TraineeButton("Command3", 3),
    TraineeButton("Command4", 4),
    TraineeButton("Command5", 5),
    TraineeButton("Command6", 6),
    ui::ButtonRow("Command7", {120, 1680, 2775, 495}, "Cancel Sale", 12),
};

}  // namespace

// ---------------------------------------------------------------- TrainingHall

TrainingHall::TrainingHall() : ServiceScreen(screen::kTrainingHall, ServiceKind::TrainingHall) {
  // The hall's screen row gives no place or position, unlike the town screens.
  ui::ApplyScreenRow(this, {.name = screen::kTrainingHall,
                            .caption = "Welcome to the Training Hall",
                            .twips = {7395, 5655},
                            .back = ui::kCharcoal});
  const ui::Form form = ui::PlaceRows(this, kHallControls);
  form.Get<ui::CommandButton>("Command4")->onClick = [this] { MockCombatClicked(); };
  // The training room is shown over the hall without hiding it.
  form.Get<ui::CommandButton>("Command5")->onClick = [] {
    ui::Screens().Show(screen::kPhysicalTraining);
  };
  form.Get<ui::CommandButton>("Command1")->onClick = [this] {
    Thank("Oh, you are very welcome.  May your battle skills serve you well.");
  };
  form.Get<ui::CommandButton>("Command2")->onClick = [this] {
    // InCombat is cleared so the inventory opens outside combat.
    Game().InCombat = 0;
    OpenInventory();
  };
  form.Get<ui::CommandButton>("Command3")->onClick = [this] {
    // Exit clears BattleKind and InCombat, undoing what MockCombatClicked sets.
    Game().BattleKind = 0;
    Game().InCombat = 0;
    Leave(kGoodbyeText);
  };
}

void TrainingHall::OnActivate() {
  ServiceScreen::OnActivate();
  // MockBattleLost is reset each time the hall becomes active again.
  Game().MockBattleLost = 0;
}

void TrainingHall::MockCombatClicked() {
  GameState& g = Game();
  // The first member is made current, and the combat flags are set before the chooser opens.
  g.CurrentMember = 1;
  g.InCombat = 1;
  g.BattleKind = 1;  // a mock combat
  // The chooser holds the hall; the fight it starts blocks every screen
  // but its own until it is over.
  ui::Screens().Show(screen::kChooseOpponent);
}

// ---------------------------------------------------------------- PhysicalTraining

PhysicalTraining::PhysicalTraining() : ui::Screen(screen::kPhysicalTraining) {
  ui::ApplyScreenRow(this, {.name = screen::kPhysicalTraining,
                            .caption = "Welcome to the Training Room",
                            .twips = {7455, 5805},
                            .back = ui::kLightGreen});
  const ui::Form form = ui::PlaceRows(this, kTrainingRoomControls);
  const std::pair<const char*, TrainingKind> trainings[] = {
      {"Command2", TrainingKind::Dexterity},
      {"Command1", TrainingKind::Strength},
      {"Command3", TrainingKind::Stamina},
  };
  for (const auto& [name, kind] : trainings) {
    // kind = kind copies the structured binding into the lambda, so each button keeps its own
    // training.
    form.Get<ui::CommandButton>(name)->onClick = [this, kind = kind] { TrainClicked(kind); };
  }
  form.Get<ui::CommandButton>("Command5")->onClick = [this] { ui::Screens().Close(Name()); };
}

void PhysicalTraining::TrainClicked(TrainingKind kind) {
  // The picker is shown only when OfferTraining returns true; otherwise the room stays as it is.
  if (OfferTraining(Game(), kind)) ui::Screens().Show(screen::kTrainingPicker);
}

// ---------------------------------------------------------------- characterlist3

TrainingPicker::TrainingPicker() : ui::Screen(screen::kTrainingPicker) {
  ui::ApplyScreenRow(this, {.name = screen::kTrainingPicker,
                            .caption = "Character List",
                            .twips = {3015, 2535},
                            .back = ui::kPaleGreen});
  const ui::Form form = ui::PlaceRows(this, kTrainingPickerControls);
  for (int k = 1; k <= kPartySlots; ++k) {
    // Each slot's button passes its own number k to Pick.
    form.Get<ui::CommandButton>(QStringLiteral("Command%1").arg(k))->onClick = [this, k] {
      Pick(k);
    };
  }
  form.Get<ui::CommandButton>("Command7")->onClick = [this] { Cancel(); };
}

void TrainingPicker::OnLoad() {
  for (int k = 1; k <= kPartySlots; ++k) {
    auto* b = Find<ui::CommandButton>(QStringLiteral("Command%1").arg(k));
    // Buttons are made visible only for members within PartySize, but every slot gets a caption.
    if (k <= Game().PartySize) b->SetVisible(true);
    b->SetCaption(Game().Member(k).Name);
  }
}

void TrainingPicker::Pick(int k) {
  // The trainee is copied in before ApplyTraining runs, so the training acts on the chosen member.
  CopyTrainee(Game(), k);
  ApplyTraining(Game());
  ui::Screens().Close(Name());
}

void TrainingPicker::Cancel() {
  ClearPendingTraining(Game());
  ui::Screens().Close(Name());
}

}  // namespace qm
