#include "world/training_hall.h"

#include "state/game_state.h"
#include "state/screen_names.h"
#include "ui/colours.h"
#include "ui/controls.h"
#include "ui/pointer.h"
#include "ui/screen_manager.h"

namespace qm {

namespace {
using ui::kCharcoal;
using ui::kLightGreen;
using ui::kPaleGreen;

constexpr const char* kTrainerPicture = "Trainer";

ui::CommandButton* HallButton(ui::Screen* s, const QString& name, const QRect& r,
                              const char* caption, double points = 12) {
  auto* b = new ui::CommandButton(s, name, r, caption);
  b->SetFontSize(points);
  return b;
}

ui::Label* Speech(ui::Screen* s, const QRect& r, const char* text, std::uint32_t colour) {
  auto* l = new ui::Label(s, "Label1", r, text);
  l->SetTransparent(true);
  l->SetWordWrap(true);
  l->SetForeColor(colour);
  l->SetFontSize(12);
  return l;
}

}  // namespace

// ---------------------------------------------------------------- TrainingHall

TrainingHall::TrainingHall() : ServiceScreen(screen::kTrainingHall, ServiceKind::TrainingHall) {
  SetCaption("Welcome to the Training Hall");
  SetBorder(ui::Border::FixedSingle);
  SetClientSize(7395, 5655);
  CenterInDesign();
  SetBackColor(kCharcoal);
  Speech(this, QRect(240, 120, 4200, 2745),
         "Welcome to the Training Hall.  Here, you can train to become a more powerful fighter.  "
         "We will allow you to fight in mock combat to hone your battle skills, or you can train "
         "with me personally to improve your physical attributes.  What would you like to do?",
         ui::kWhite);
  new ui::Image(this, "Trainer", QRect(4515, 120, 2760, 2745), kTrainerPicture);
  HallButton(this, "Command4", QRect(240, 3120, 3975, 615), "Mock Combat", 13.5)->onClick = [this] {
    MockCombatClicked();
  };
  HallButton(this, "Command5", QRect(240, 3960, 3975, 615), "Physical Training", 13.5)->onClick =
      [] { ui::Screens().Show(screen::kPhysicalTraining); };
  HallButton(this, "Command1", QRect(4515, 3120, 2760, 495), "Thank the Trainer")->onClick =
      [this] { Thank("Oh, you are very welcome.  May your battle skills serve you well."); };
  HallButton(this, "Command2", QRect(4515, 3720, 2760, 495), "Inventory")->onClick = [this] {
    Game().InCombat = 0;
    OpenInventory();
  };
  HallButton(this, "Command3", QRect(4515, 4320, 2760, 495), "Exit")->onClick = [this] {
    Game().BattleKind = 0;
    Game().InCombat = 0;
    Leave(kGoodbyeText);
  };
}

void TrainingHall::OnActivate() {
  ServiceScreen::OnActivate();
  Game().MockBattleLost = 0;
}

void TrainingHall::MockCombatClicked() {
  GameState& g = Game();
  g.CurrentMember = 1;
  g.InCombat = 1;
  g.BattleKind = 1;  // a mock combat
  // The chooser holds the hall; the fight it starts blocks every screen
  // but its own until it is over.
  ui::Screens().Show(screen::kChooseOpponent);
}

// ---------------------------------------------------------------- PhysicalTraining

PhysicalTraining::PhysicalTraining() : ui::Screen(screen::kPhysicalTraining) {
  SetCaption("Welcome to the Training Room");
  SetBorder(ui::Border::FixedSingle);
  SetClientSize(7455, 5805);
  CenterInDesign();
  SetBackColor(kLightGreen);
  Speech(this, QRect(240, 120, 4200, 2745),
         "Welcome to the Physical Training room.  Here you can improve your physical "
         "attributes.  A small fee will be charged for the use of the facilities, but the "
         "effects will help you always.  What would you like to train in?",
         ui::kBlack);
  new ui::Image(this, "Trainer", QRect(4575, 120, 2760, 2745), kTrainerPicture);
  struct Row {
    const char* name;
    const char* caption;
    TrainingKind kind;
  };
  const Row rows[] = {
      {"Command2", "Dexterity Exercises     - 20 gold pieces", TrainingKind::Dexterity},
      {"Command1", "Strength Training        - 25 gold pieces", TrainingKind::Strength},
      {"Command3", "Stamina Improvement - 50 gold pieces", TrainingKind::Stamina},
  };
  int top = 3000;
  for (const Row& row : rows) {
    const TrainingKind kind = row.kind;
    HallButton(this, row.name, QRect(360, top, 6735, 495), row.caption)->onClick = [this, kind] {
      TrainClicked(kind);
    };
    top += 600;
  }
  HallButton(this, "Command5", QRect(360, top, 6735, 495), "Exit")->onClick = [this] {
    ui::Screens().Close(Name());
  };
}

void PhysicalTraining::TrainClicked(TrainingKind kind) {
  if (OfferTraining(Game(), kind)) ui::Screens().Show(screen::kTrainingPicker);
}

// ---------------------------------------------------------------- characterlist3

TrainingPicker::TrainingPicker() : ui::Screen(screen::kTrainingPicker) {
  SetCaption("Character List");
  SetBorder(ui::Border::FixedSingle);
  SetClientSize(3015, 2535);
  CenterInDesign();
  SetBackColor(kPaleGreen);
  for (int k = 1; k <= kPartySlots; ++k) {
    const QRect r(120 + ((k - 1) % 2) * 1440, 120 + ((k - 1) / 2) * 480, 1335, 375);
    auto* b = HallButton(this, QStringLiteral("Command%1").arg(k), r, "", 9.75);
    b->SetVisible(false);
    b->onClick = [this, k] { Pick(k); };
  }
  HallButton(this, "Command7", QRect(120, 1680, 2775, 495), "Cancel Sale")->onClick = [this] {
    Cancel();
  };
}

void TrainingPicker::OnLoad() {
  for (int k = 1; k <= kPartySlots; ++k) {
    auto* b = Find<ui::CommandButton>(QStringLiteral("Command%1").arg(k));
    if (k <= Game().PartySize) b->SetVisible(true);
    b->SetCaption(Game().Member(k).Name);
  }
}

void TrainingPicker::Pick(int k) {
  CopyTrainee(Game(), k);
  ApplyTraining(Game());
  ui::Screens().Close(Name());
}

void TrainingPicker::Cancel() {
  ClearPendingTraining(Game());
  ui::Screens().Close(Name());
}

}  // namespace qm
