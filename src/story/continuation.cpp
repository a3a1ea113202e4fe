/*
 * Handlers for won story fights, keyed by StoryEvent through kStoryVictoryOutcomes. Each row gives
 * a handler that runs in place of the ordinary victory and/or one that runs after the reward
 * screen. The handlers show boxes, record choices in GameState (HarpistFreed, SlavesFreed, quest
 * codes, GameOver), then open the next screen or start the chained fight. StartNextWave finds that
 * fight with WaveAfter from the current StoryEvent. The choice stored by TheSlavesCages is read
 * later by TheCommanderFalls, so that wave has to have run before the commander falls.
 */
#include "story/continuation.h"

#include "combat/battle_start.h"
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

constexpr const char* kKaizarBeatenText =
    "     Although you were able to defeat the mighty Kaizar in combat, the Borck Armies quickly "
    "attack and destroy you.  They then sweep across the land, destroying the cities of Dramere "
    "and opening the gateway for the Demon Gods to enter the land.  Your vanity in thinking that "
    "you could defeat the whole Borck army ultimately caused the destruction of the entire world.";
constexpr const char* kSlynndarRisesText =
    "     Unfortunately, Slynndar rises from the floor, apparently not even weakened by your "
    "attack.  \"You cannot defeat me!  The Defiling Stone grants me immortality!\" screams the "
    "vile Slynndar.";

// Looks up the current StoryEvent. With no chained row for it, no fight starts.
void StartNextWave() {
  if (const StoryWaveRow* row = WaveAfter(Game().StoryEvent)) StartScriptedFight(row->next);
}

// ---- in place of the ordinary victory

void TheRainEnds() {
  // The ordinary victory runs first, then the rain stops. The cave's door then follows the dry
  // table.
  OrdinaryVictory();
  Game().CaveRaining = 0;
}

// Winning against Kaizar still ends the game: a box, then the battle is hidden, GameOver is set to
// 1, the lose screen is shown and the battle is closed.
void KaizarBeaten() {
  Say(kKaizarBeatenText, QStringLiteral("Dumb Move"));
  HideBattle();
  Game().GameOver = 1;
  Screens().Show(screen::kYouLose);
  CloseBattle();
}

void SlynndarDies() {
  SayYouWin();
  HideBattle();
  Screens().Show(screen::kNoSlynn);
  CloseBattle();
}

// Chosen over SlynndarDies by which row matched, stone intact or smashed.
void SlynndarRises() {
  SayYouWin();
  Say(kSlynndarRisesText, QStringLiteral("Uh, Oh!"));
  HideBattle();
  Screens().Show(screen::kSlynn);
  CloseBattle();
}

// ---- after the reward screen

void AskTheWizard() {
  Screens().Show(screen::kTalkToZalbor);
}

void IntoTheKeep() {
  // GenericEvent is set before the scene is shown. StoryEvent is changed to the keep's goblins
  // only after ShowScene returns.
  ui::SetPointer(ui::Pointer::Hourglass);
  Game().GenericEvent = kSceneKeepAmbush;
  ShowScene(screen::kGenericScreen, text::kAmbushText, kAmbushTextSize, text::kAmbushCaption);
  Game().StoryEvent = kStoryKeepGoblins;
}

void ToTheGoldenDoor() {
  Say(text::kGoldenDoorText, kEmptyTitle);
  Screens().Show(screen::kMeetGolconda);
}

// The harpist's fate is stored either way. Both answers then mark the harp won, set the town to
// the castle, close the reward screen and open the map.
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
  // Fills RandomMemberName, which the box below reads.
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
  // The heal's result picks the ending of the box: healed or not healed.
  const bool healed = ClericHeal(Game());
  Say(QString(text::kDamSecondWaveText) + (healed ? text::kDamHealedText : text::kDamNotHealedText),
      kEmptyTitle);
  StartNextWave();
}

// The answer is stored in SlavesFreed and read later by TheCommanderFalls.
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
  // ThrowDagger returns true only when no member has 1 HP or more after the hit.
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

// Slaves freed leads to the rescue boxes, then the dam breaks. Slaves left caged leads to the
// dagger, and if that downs the whole party, the game is over and the dam is skipped. Any other
// SlavesFreed value goes straight to the dam breaking.
void TheCommanderFalls() {
  if (Game().SlavesFreed == kSlavesSetFree) TheSlavesRescueYou();
  if (Game().SlavesFreed == kSlavesLeftCaged && !TheDagger()) return;
  Say(text::kDamBreaksText, kEmptyTitle);
  Screens().Show(screen::kGocor);
}

void TheWellIsCleared() {
  // The quest is marked cleared and StoryEvent is reset before the map is shown.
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
  // ReturnToOffice receives the current StoryEvent, so the office scene that follows depends on
  // which of the four office fights was won.
  ReturnToOffice(Game().StoryEvent);
}

}  // namespace

// Each row holds the event code, the handler used in place of the ordinary victory, and the
// handler run after the reward screen. The Kaizar and Slynndar rows give only the first.
const VictoryOutcome kStoryVictoryOutcomes[19] = {
    {kStoryUgh, TheRainEnds, AskTheWizard},
    {kStoryGateGuards, nullptr, IntoTheKeep},
    {kStoryKeepGoblins, nullptr, ToTheGoldenDoor},
    {kStoryGolconda, nullptr, TheHarpistsPlea},
    {kStoryHarkusOrZalbor, nullptr, TheWizardAppears},
    {kStoryWellGoblins, nullptr, TheTattoo},
    {kStoryDamMoblins, nullptr, TheSecondWave},
    {kStoryDamEliteGoblins, nullptr, TheThirdWave},
    {kStoryDamGrandMoblins, nullptr, TheSlavesCages},
    {kStoryDamCommander, nullptr, TheCommanderFalls},
    {kStoryGocorSlain, nullptr, TheWellIsCleared},
    {kStoryMercenaries, nullptr, SardonisIsSaved},
    {kStoryOfficeBorcks, nullptr, BackToTheOffice},
    {kStoryOfficeCloakers, nullptr, BackToTheOffice},
    {kStoryOfficeSedrick, nullptr, BackToTheOffice},
    {kStoryOfficeEliteBorcks, nullptr, BackToTheOffice},
    {kStoryKaizar, KaizarBeaten},
    {kStorySlynndarStoneSmashed, SlynndarDies},
    {kStorySlynndarStoneIntact, SlynndarRises},
};

}  // namespace qm
