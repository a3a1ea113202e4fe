#include "world/town_hall.h"

#include "combat/battle_start.h"
#include "state/game_state.h"
#include "state/screen_names.h"
#include "ui/colours.h"
#include "ui/controls.h"
#include "ui/screen_manager.h"
#include "world/inn_training_rules.h"
#include "world/town_screens.h"

namespace qm {

namespace {
using ui::kBrown;
using ui::kYellow;

using ui::Screens;

const char* const kJobTexts[] = {"No jobs or quests are currently available.",
                                 "We need you to retrieve a magic harp.",
                                 "We need you to make a delivery.",
                                 "We need you to kill an evil beast.",
                                 "There has been a kidnapping.",
                                 "You have not completed your current quest"};

ui::CommandButton* ClerkButton(ui::Screen* s, const char* name, int top, const char* caption) {
  auto* b = new ui::CommandButton(s, name, QRect(4485, top, 2760, 495), caption);
  b->SetFontSize(12);
  return b;
}

}  // namespace

TownHall::TownHall() : ServiceScreen(screen::kTownHall, ServiceKind::TownHall) {
  SetCaption("Welcome to the Town Hall");
  SetBorder(ui::Border::FixedSingle);
  SetClientSize(7365, 5640);
  CenterInDesign();
  SetBackColor(kBrown);
  auto* greeting = new ui::Label(this, "Label1", QRect(240, 240, 4080, 1575),
                                 "Hello.  Welcome to the Town Hall.  I am the town clerk.  The "
                                 "only information I have for you is:");
  greeting->SetTransparent(true);
  greeting->SetForeColor(ui::kWhite);
  greeting->SetWordWrap(true);
  greeting->SetFontSize(13.5);
  new ui::Image(this, "TownClerk", QRect(4485, 120, 2760, 2745));
  for (size_t i = 0; i < std::size(kJobLabels); ++i) {
    auto* l = new ui::Label(this, kJobLabels[i], QRect(240, 2040, 4080, 735), kJobTexts[i]);
    l->SetTransparent(true);
    l->SetForeColor(kYellow);
    l->SetWordWrap(true);
    l->SetFontSize(12);
    l->SetVisible(false);
  }
  auto* inquire =
      new ui::CommandButton(this, "Inquire", QRect(240, 2880, 4080, 495), "Inquire Further");
  inquire->SetFontSize(12);
  inquire->SetVisible(false);
  inquire->onClick = [this] { InquireClicked(); };
  ClerkButton(this, "Command1", 3120, "Thank the Clerk")->onClick = [this] {
    Thank("Oh, you are very welcome.  Enjoy your stay in " + Game().TownName + "!");
  };
  ClerkButton(this, "Command2", 3720, "Inventory")->onClick = [this] { OpenInventory(); };
  ClerkButton(this, "Command3", 4320, "Exit")->onClick = [this] { Leave({}); };
}

void TownHall::OnLoad() {
  ShowBoard(ShowJobBoard(Game()));
}

void TownHall::ShowOnly(const QString& label) {
  // Every job label is hidden first, whatever the screen showed before.
  for (const char* name : kJobLabels) FindControl(name)->SetVisible(name == label);
}

void TownHall::ShowBoard(const JobBoard& board) {
  Find<ui::Image>("TownClerk")->SetPicture(KeeperPortrait(Game().TownRace));
  ShowOnly(board.label);
  job_ = board.job;
  FindControl("Inquire")->SetVisible(job_ != Job::None);
}

void TownHall::InquireClicked() {
  const QString hall = Name();
  const JobOutcome outcome = OfferJob(Game(), job_, [hall] { Screens().Hide(hall); });
  switch (outcome) {
    case JobOutcome::Stay:
      break;
    case JobOutcome::HarpTaken:
      FindControl("Inquire")->SetVisible(false);
      break;
    case JobOutcome::HarpDeclined:
      job_ = Job::None;
      FindControl("Inquire")->SetVisible(false);
      ShowOnly("NOJOBS");
      break;
    case JobOutcome::GrainToMap:
      Screens().Close(hall);
      Screens().Close(screen::kGenericTown);
      Screens().Show(screen::kMapScreen);
      break;
    case JobOutcome::BackToTown:
      Screens().Hide(hall);
      Screens().Close(hall);
      Screens().Show(screen::kGenericTown);
      break;
    case JobOutcome::BeastFight:
      // The town screen stays loaded behind the fight; it is dressed afresh
      // when it next opens for another place.
      Screens().Close(hall);
      StartScriptedFight(FightId::Ogre);
      break;
  }
}

}  // namespace qm
