#include "story/continuation.h"

#include "combat/battle_start.h"
#include "combat/victory.h"
#include "state/game_state.h"
#include "state/screen_names.h"
#include "state/services.h"
#include "state/story_codes.h"
#include "story/continuation_rules.h"
#include "story/office.h"
#include "story/story_texts.h"
#include "ui/pointer.h"
#include "ui/screen_manager.h"
#include "ui/services.h"
#include "world/town_options.h"
#include "world/world_model.h"

namespace qm {

namespace {

namespace text = story_text;
using ui::kEmptyTitle;
using ui::Say;
using ui::Screens;

constexpr double kHarpWon = 2;  // HarpQuest: the harp is won
constexpr double kAmbushTextSize = 18;

void StartNextWave() {
  if (const StoryWaveRow* row = WaveAfter(Game().StoryEvent)) StartBattle(WaveStart(*row));
}

void AskTheWizard() {
  Screens().Show(screen::kTalkToZalbor);
}

void IntoTheKeep() {
  ui::SetPointer(ui::Pointer::Hourglass);
  Game().GenericEvent = kSceneKeepAmbush;
  ShowScene(screen::kGenericScreen, text::kAmbushText, kAmbushTextSize, text::kAmbushCaption);
  Game().StoryEvent = kStoryKeepGoblins;
}

void ToTheGoldenDoor() {
  Say(text::kGoldenDoorText, kEmptyTitle);
  Screens().Show(screen::kMeetGolconda);
}

void TheHarpistsPlea() {
  GameState& g = Game();
  const bool setFree = ui::Ask(QString(text::kHarpistPlea) + text::kCr + text::kHarpistQuestion,
                               QString(text::kHarpistTitle));
  if (setFree) {
    Say(QString(text::kHarpistFreedFirst) + text::kCr + text::kHarpistFreedSecond, kEmptyTitle);
    g.HarpistFreed = kHarpistSetFree;
  } else {
    Say(QString(text::kHarpistLeftFirst) + text::kCr + text::kHarpistLeftSecond, kEmptyTitle);
    g.HarpistFreed = kHarpistLeftChained;
  }
  Say(text::kLeaveCastleText, kEmptyTitle);
  g.HarpQuest = kHarpWon;
  g.TownNumber = kCastle;
  Screens().Close(screen::kRewardScreen);
  Screens().Show(screen::kMapScreen);
}

void TheWizardAppears() {
  Say(text::kBadMoveText, QString(text::kBadMoveTitle));
  StartNextWave();
}

void TheTattoo() {
  PickRandomMemberName(Game());
  Say("Just after you finish searching the goblins for loot, " + Game().RandomMemberName +
          " notices a peculiar tattoo on the lead goblin's arm.",
      QString(text::kTattooTitle));
  Screens().Show(screen::kTattoo);
}

void TheSecondWave() {
  Say(text::kDamFirstWaveText, kEmptyTitle);
  StartNextWave();
}

void TheThirdWave() {
  const bool healed = ClericHeal(Game());
  Say(QString(text::kDamSecondWaveText) + (healed ? text::kDamHealedText : text::kDamNotHealedText),
      kEmptyTitle);
  StartNextWave();
}

void TheSlavesCages() {
  if (ui::Ask(text::kSlavesQuestion, kEmptyTitle)) {
    Say(text::kSlavesFreedText, kEmptyTitle);
    Game().SlavesFreed = kSlavesSetFree;
  } else {
    Say(text::kSlavesCagedText, kEmptyTitle);
    Game().SlavesFreed = kSlavesLeftCaged;
  }
  StartNextWave();
}

void TheSlavesRescueYou() {
  Say(text::kLeverText, kEmptyTitle);
  Say(text::kCommandersText, QString(text::kCommandersTitle));
  PickRandomMemberName(Game());
  Say(text::kSlavesRushText + Game().RandomMemberName +
          " looks toward the heavens and says a brief prayer of thanks.",
      kEmptyTitle);
}

// Returns false when the dagger ended the game.
bool TheDagger() {
  GameState& g = Game();
  const bool allDown = ThrowDagger(g);
  const QString hit = g.RandomMemberName + text::kDaggerHitText;
  if (allDown) {
    Say(hit + text::kDaggerDeadEnd, kEmptyTitle);
    g.GameOver = 1;
    Screens().Show(screen::kYouLose);
    return false;
  }
  Say(hit + text::kDaggerRunEnd, kEmptyTitle);
  return true;
}

void TheCommanderFalls() {
  if (Game().SlavesFreed == kSlavesSetFree) TheSlavesRescueYou();
  if (Game().SlavesFreed == kSlavesLeftCaged && !TheDagger()) return;
  Say(text::kDamBreaksText, kEmptyTitle);
  Screens().Show(screen::kGocor);
}

void TheWellIsCleared() {
  Game().WellQuest = kWellQuestCleared;
  Game().StoryEvent = kStoryNone;
  Screens().Show(screen::kMapScreen);
  Say(text::kWellDoneText, kEmptyTitle);
}

void SardonisIsSaved() {
  Game().StoryEvent = kStoryNone;
  Say(text::kRedArrowText, kEmptyTitle);
  Screens().Show(screen::kSardonisSwords);
}

// The office's fights lead back to the office, dressed for the next scene.
void BackToTheOffice() {
  ReturnToOffice(Game().StoryEvent);
}

struct ContinuationRow {
  int code;
  void (*then)();
};

const ContinuationRow kContinuations[] = {
    {kStoryUgh, AskTheWizard},
    {kStoryGateGuards, IntoTheKeep},
    {kStoryKeepGoblins, ToTheGoldenDoor},
    {kStoryGolconda, TheHarpistsPlea},
    {kStoryHarkusOrZalbor, TheWizardAppears},
    {kStoryWellGoblins, TheTattoo},
    {kStoryDamMoblins, TheSecondWave},
    {kStoryDamEliteGoblins, TheThirdWave},
    {kStoryDamGrandMoblins, TheSlavesCages},
    {kStoryDamCommander, TheCommanderFalls},
    {kStoryGocorSlain, TheWellIsCleared},
    {kStoryMercenaries, SardonisIsSaved},
    {kStoryOfficeBorcks, BackToTheOffice},
    {kStoryOfficeCloakers, BackToTheOffice},
    {kStoryOfficeSedrick, BackToTheOffice},
    {kStoryOfficeEliteBorcks, BackToTheOffice},
};

}  // namespace

void ContinueStory() {
  for (const ContinuationRow& row : kContinuations) {
    if (Game().StoryEvent == row.code) {
      row.then();
      return;
    }
  }
}

void InstallStoryContinuation() {
  SetStoryContinuation(ContinueStory);
}

}  // namespace qm
