/*
 * Holds the town hall's rules as plain functions over GameState. ShowJobBoard picks the label and
 * job. Ironbrier follows its HarpQuest steps; other towns check kStageJobs, but only once
 * MainQuestStage is above 0 and only while that town's quest flag is 0. OfferJob sends the job to
 * one offer function, which asks a yes/no question, says the result and sets the quest flag. That
 * flag is 1 when accepted, and 99 when the harp or grain is declined. The JobOutcome it returns
 * tells the screen what to do, and hideHall runs between messages for the grain and the beast.
 */
#include "world/town_hall_rules.h"

#include <cmath>

#include "state/steps.h"
#include "ui/services.h"
#include "world/town_rules.h"

namespace qm {

namespace {

// Only Yes counts; any other answer is treated as no.
bool AskYes(const QString& text, const QString& title) {
  return ui::MsgBox(text, ui::Buttons::YesNo, ui::Icon::None, title) == ui::Answer::Yes;
}

// HarpQuest steps: 0 offers the harp, 1 shows "not complete", 2 pays and moves to 3, and 3, 99 or
// any other value shows no jobs.
JobBoard IronbrierBoard(GameState& g) {
  if (g.HarpQuest == 0) return {"QuestAText", Job::Harp};
  if (g.HarpQuest == 1) return {"NotComplete", Job::None};
  if (g.HarpQuest == 2) {
    ui::MsgBox(
        "Oh, thank you for retrieving the magic harp!  Here is your gold.  The priests will be "
        "most grateful.  I plan to personally spread the word about your great deed!",
        ui::Buttons::Ok, ui::Icon::None, QString("Well done!"));
    // Moving to 3 means a later load of the board no longer pays the reward.
    g.HarpQuest = 3;
    g.PartyGold += kHarpReward;
  }
  return {"NOJOBS", Job::None};
}

// The jobs offered once the party has pledged itself to the main quest.
struct StageJob {
  // Compared with g.TownNumber.
  double town;
  // Selects which quest flag of GameState guards the row; the job is offered while that flag is 0.
  double GameState::*flag;
  const char* label;
  Job job;
};

// The first row whose town matches wins; each row names a different town.
constexpr StageJob kStageJobs[] = {
    {kTownSilvan, &GameState::GrainQuest, "Delivery", Job::Grain},
    {kTownParranal, &GameState::OgreQuest, "Beast", Job::Beast},
    {kTownWallydoodle, &GameState::RedMageQuest, "Kidnapping", Job::Kidnapping},
};

JobOutcome OfferHarp(GameState& g) {
  const QString quest =
      "     At one time, the local temple posessed a magic harp.  This harp, when played, caused "
      "a feeling of happiness and tranquility to take hold of anyone who could hear it.\r"
      "     The priests at the temple played this harp when treating the injured.  It eased the "
      "pain and suffering until the patient could be fully healed.\r"
      "     A man by the name of Golconda stole this harp and has taken it to his castle.  A "
      "small reward of 75 gold pieces is being offered.  That is all the priests can afford.\r"
      "     Will you retrieve it for them?";
  if (AskYes(quest, "The Quest")) {
    ui::Say(
        "That is very kind of you.  The castle is to the south and east.  Return here to collect "
        "the reward.",
        ui::kEmptyTitle);
    g.HarpQuest = 1;
    return JobOutcome::HarpTaken;
  }
  ui::Say(
      "I should have known that adventurers such as yourselves would not be interested in such a "
      "small quest.  I'll just find someone else.  Thanks, anyway!",
      ui::kEmptyTitle);
  // With 99 the harp is never offered again, because IronbrierBoard offers it only at 0.
  g.HarpQuest = 99;
  return JobOutcome::HarpDeclined;
}

JobOutcome OfferGrain(GameState& g, const std::function<void()>& hideHall) {
  const QString job =
      "     You see, we here in Silvan have a very good relationship with the Dwarves in "
      "Anvilton.  They are noble people, like us, and powerful warriors.  Right now, though, "
      "they need our help.  They have a terrible shortage of grain in Anvilton.  If you could "
      "deliver the grain for us, which they have already paid for, they are willing to give you "
      "a Glitter Scroll, which they have no use for, in return.  Although the payment is "
      "probably below your usual standards, it is a very easy job.  Will you do this for us?";
  if (AskYes(job, "The Job Description")) {
    ui::Say(
        "     Thank you very much.  Here are the bags of grain.  Please deliver them immediatly.  "
        "Thank you again.",
        ui::kEmptyTitle);
    // The hall goes out of sight between the thanks and the cart message.
    RunStep(hideHall);
    ui::Say(
        "     You pick up the bags of grain and put them on a small cart that the elves provided "
        "you.  Now all you must do is go to Anvilton.",
        ui::kEmptyTitle);
    g.GrainQuest = 1;
    return JobOutcome::GrainToMap;
  }
  ui::Say(
      "     Well, I'm very sorry you can't help.  I'll just have to find someone else.  Good "
      "day.",
      ui::kEmptyTitle);
  // Any non-zero flag takes "Delivery" off Silvan's board, so declining ends the offer for good.
  g.GrainQuest = 99;
  return JobOutcome::BackToTown;
}

JobOutcome OfferBeast(GameState& g, const std::function<void()>& hideHall) {
  const QString job =
      "     A great evil beast of unknown origin lives in the forest just outside the town.  It "
      "is so huge, it uses uprooted trees as weapons.  Every night this beast attacks the town, "
      "killing our farm animals and eating them.  If you destroy this beast, we will present you "
      "with some great armor.  Will you go destroy the beast now?";
  if (AskYes(job, "The Beast")) {
    RunStep(hideHall);
    ui::Say(
        "     You immediately head toward the woods behind Parranal.  You easily spot the lair of "
        "the beast because of the scattered carcasses of goats and cows that surround it.  You "
        "attempt to enter quietly and unnoticed, but it seems as though the beast anticipated "
        "your attack.",
        ui::kEmptyTitle);
    // The flag is set only on acceptance.
    g.OgreQuest = 1;
    return JobOutcome::BeastFight;
  }
  ui::Say(
      "     Oh.  It is too bad that you cannot help us now.  Maybe in the near future you will "
      "change your mind.",
      ui::kEmptyTitle);
  // No flag changes, so the beast is offered again on the next visit.
  return JobOutcome::Stay;
}

JobOutcome OfferKidnapping(GameState& g) {
  const QString job =
      "     Just recently, the mayor of the village, Probincul, and his wife had a baby.  He is "
      "the first son of the mayor and is very important to him.  Unfortunately, just a few days "
      "ago, the Red Mage, the man who lives in the large black castle in southeastern Minosia, "
      "had some of his goons kidnap the child.  Although the mayor has not specified the value "
      "of the reward for the retrieval of his son, I suspect that he would give you something "
      "special.  Will you attempt this dangerous quest?";
  if (AskYes(job, "A Kidnapping")) {
    ui::Say(
        "     That is very kind of you.  Only a true hero would accept a quest without knowing "
        "what rewards await him.  There is a road that you can take to get to the castle of the "
        "Red Mage.  You should rest at the inn first, then attempt the quest.  Be careful, his "
        "guards are pretty tough.",
        ui::kEmptyTitle);
    // Accepting takes "Kidnapping" off the board; the party goes back to town to prepare.
    g.RedMageQuest = 1;
    return JobOutcome::BackToTown;
  }
  ui::Say(
      "     Oh.  Too bad you can't help us.  Maybe you'll reconsider when you think you're up to "
      "it.",
      ui::kEmptyTitle);
  // Declining leaves RedMageQuest at 0, so the offer stays.
  return JobOutcome::Stay;
}

}  // namespace

JobBoard ShowJobBoard(GameState& g) {
  if (g.TownNumber == kTownIronbrier) return IronbrierBoard(g);
  // Before the main quest has started, no town but Ironbrier offers a job.
  if (g.MainQuestStage > 0) {
    for (const StageJob& j : kStageJobs) {
      // For example, Parranal with MainQuestStage 1 and OgreQuest 0 gives {"Beast", Job::Beast};
      // with OgreQuest 1 it falls through to NOJOBS.
      if (g.TownNumber == j.town && g.*(j.flag) == 0) return {j.label, j.job};
    }
  }
  return {"NOJOBS", Job::None};
}

// Job::None, or any value outside the switch, returns Stay with no message.
JobOutcome OfferJob(GameState& g, Job job, const std::function<void()>& hideHall) {
  switch (job) {
    case Job::Harp:
      return OfferHarp(g);
    case Job::Grain:
      return OfferGrain(g, hideHall);
    case Job::Beast:
      return OfferBeast(g, hideHall);
    case Job::Kidnapping:
      return OfferKidnapping(g);
    case Job::None:
      break;
  }
  return JobOutcome::Stay;
}

}  // namespace qm
