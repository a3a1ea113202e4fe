/*
 * Builds the town hall screen from a table of controls. The table stacks six job labels in one
 * rectangle, all hidden, plus an "Inquire Further" button that is also hidden. On load the screen
 * asks ShowJobBoard what to show. ShowBoard then reveals one label, stores the job in job_ and
 * shows "Inquire" only when there is a job. The clicked "Inquire" passes job_ to OfferJob along
 * with a callback that hides the hall. The returned JobOutcome then either adjusts the controls in
 * place or swaps screens through the screen manager.
 */
#include "world/town_hall.h"

#include "combat/battle_start.h"
#include "state/game_state.h"
#include "state/screen_names.h"
#include "ui/colours.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/screen_manager.h"
#include "world/inn_training_rules.h"
#include "world/town_screens.h"

namespace qm {

namespace {
using ui::Screens;

// Kept index for index with kJobLabels, so JobText pairs each label with its text; index 0 is the
// no-jobs text.
constexpr const char* kJobTexts[] = {"No jobs or quests are currently available.",
                                     "We need you to retrieve a magic harp.",
                                     "We need you to make a delivery.",
                                     "We need you to kill an evil beast.",
                                     "There has been a kidnapping.",
                                     "You have not completed your current quest"};

using ui::Kind;

// The board's texts lie on one another: the load shows one of them.
constexpr ui::ControlRow JobText(const char* name, const char* caption) {
  // All six labels share the same rectangle and start hidden, which is why only one may be visible
  // at a time.
  return {.name = name,
          .twips = {240, 2040, 4080, 735},
          .caption = caption,
          .points = 12,
          .fore = ui::kYellow,
          .flags = ui::kTransparent | ui::kWordWrap | ui::kHidden};
}

// The clerk's buttons stand in one column under the picture.
constexpr ui::ControlRow ClerkButton(const char* name, int top, const char* caption) {
  return {.kind = Kind::Button,
          .name = name,
          .twips = {4485, top, 2760, 495},
          .caption = caption,
          .points = 12};
}

// "Inquire" starts hidden; ShowBoard decides whether it appears.
const ui::ControlRow kTownHallControls[] = {
    {.name = "Label1",
     .twips = {240, 240, 4080, 1575},
     .caption = "Hello.  Welcome to the Town Hall.  I am the town clerk.  The only information I "
                "have for you is:",
     .points = 13.5,
     .fore = ui::kWhite,
     .flags = ui::kTransparent | ui::kWordWrap},
    {.kind = Kind::Image, .name = "TownClerk", .twips = {4485, 120, 2760, 2745}},
    JobText(kJobLabels[0], kJobTexts[0]),
    JobText(kJobLabels[1], kJobTexts[1]),
    JobText(kJobLabels[2], kJobTexts[2]),
    JobText(kJobLabels[3], kJobTexts[3]),
    JobText(kJobLabels[4], kJobTexts[4]),
    JobText(kJobLabels[5], kJobTexts[5]),
    {.kind = Kind::Button,
     .name = "Inquire",
     .twips = {240, 2880, 4080, 495},
     .caption = "Inquire Further",
     .points = 12,
     .flags = ui::kHidden},
    ClerkButton("Command1", 3120, "Thank the Clerk"),
    ClerkButton("Command2", 3720, "Inventory"),
    ClerkButton("Command3", 4320, "Exit"),
};

}  // namespace

TownHall::TownHall() : ServiceScreen(screen::kTownHall, ServiceKind::TownHall) {
  ui::ApplyScreenRow(this, {.name = screen::kTownHall,
                            .caption = "Welcome to the Town Hall",
                            .twips = {7365, 5640},
                            .back = ui::kBrown});
  // The six JobText rows below index kJobLabels up to 5, so the label array must hold exactly six
  // names.
  static_assert(std::size(kJobLabels) == 6);
  const ui::Form form = ui::PlaceRows(this, kTownHallControls);
  form.Get<ui::CommandButton>("Inquire")->onClick = [this] { InquireClicked(); };
  form.Get<ui::CommandButton>("Command1")->onClick = [this] {
    // TownName is read at click time, so the thanks name the current town.
    Thank("Oh, you are very welcome.  Enjoy your stay in " + Game().TownName + "!");
  };
  form.Get<ui::CommandButton>("Command2")->onClick = [this] { OpenInventory(); };
  form.Get<ui::CommandButton>("Command3")->onClick = [this] { Leave({}); };
}

void TownHall::OnLoad() {
  ShowBoard(ShowJobBoard(Game()));
}

// A label that matches none of kJobLabels leaves every job label hidden.
void TownHall::ShowOnly(const QString& label) {
  // Every job label is hidden first, whatever the screen showed before.
  for (const char* name : kJobLabels) FindControl(name)->SetVisible(name == label);
}

void TownHall::ShowBoard(const JobBoard& board) {
  // The portrait is set on every load because one screen serves each town.
  Find<ui::Image>("TownClerk")->SetPicture(KeeperPortrait(Game().TownRace));
  ShowOnly(board.label);
  // Remembered for InquireClicked, which runs later.
  job_ = board.job;
  FindControl("Inquire")->SetVisible(job_ != Job::None);
}

void TownHall::InquireClicked() {
  // The callback captures the hall's name by value and hides the hall through the screen manager.
  const QString hall = Name();
  const JobOutcome outcome = OfferJob(Game(), job_, [hall] { Screens().Hide(hall); });
  switch (outcome) {
    case JobOutcome::Stay:
      break;
    case JobOutcome::HarpTaken:
      // HarpQuest is now 1, so the next load shows "NotComplete"; until then the offer label stays
      // up without its button.
      FindControl("Inquire")->SetVisible(false);
      break;
    case JobOutcome::HarpDeclined:
      // OfferHarp set HarpQuest to 99, so a reload would also show NOJOBS; this makes the open
      // screen match now.
      job_ = Job::None;
      FindControl("Inquire")->SetVisible(false);
      ShowOnly("NOJOBS");
      break;
    case JobOutcome::GrainToMap:
      // The hall and town close before the map shows, so going back leads to neither of them.
      Screens().Close(hall);
      Screens().Close(screen::kGenericTown);
      Screens().Show(screen::kMapScreen);
      break;
    case JobOutcome::BackToTown:
      // Hidden, then closed, then the town is shown.
      Screens().Hide(hall);
      Screens().Close(hall);
      Screens().Show(screen::kGenericTown);
      break;
    case JobOutcome::BeastFight:
      // The town screen stays loaded behind the fight; it is dressed afresh
      // when it next opens for another place.
      Screens().Close(hall);
      // The fight starts only after the hall is closed.
      StartScriptedFight(FightId::Ogre);
      break;
  }
}

}  // namespace qm
