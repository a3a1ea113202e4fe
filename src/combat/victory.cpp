#include "combat/victory.h"

#include <cmath>

#include "combat/battle_rules.h"
#include "combat/battle_screen.h"
#include "combat/box_report.h"
#include "combat/reward_rules.h"
#include "state/game_state.h"
#include "state/item_codes.h"
#include "state/screen_names.h"
#include "state/services.h"
#include "state/story_codes.h"
#include "ui/colours.h"
#include "ui/controls.h"
#include "ui/pointer.h"
#include "ui/screen_manager.h"
#include "ui/services.h"

namespace qm {

const VictoryRow VictoryTable[13] = {
    {kRandomEncounter, 0, 0, VictoryCase::Ordinary},
    {kMockCombat, 0, 0, VictoryCase::Practice},  // any code
    {kScriptedFight, 0, 0, VictoryCase::Ordinary},
    {kScriptedFight, kStoryUgh, kStoryUgh, VictoryCase::CaveRain},
    {kScriptedFight, 2, 18, VictoryCase::Ordinary},
    {kScriptedFight, 20, 95, VictoryCase::Ordinary},
    {kScriptedFight, kStoryKaizar, kStoryKaizar, VictoryCase::Kaizar},
    {kScriptedFight, kStoryOgre, kStoryOgre, VictoryCase::Ogre},
    {kScriptedFight, kStoryRedKnights, kStoryRedKnights, VictoryCase::FirstKnights},
    {kScriptedFight, kStoryRedKnights2, kStoryRedKnights2, VictoryCase::SecondKnights},
    {kScriptedFight, kStoryRedMage, kStoryRedMage, VictoryCase::RedMage},
    {kScriptedFight, kStorySlynndarStoneSmashed, kStorySlynndarStoneSmashed,
     VictoryCase::SlynndarDead},
    {kScriptedFight, kStorySlynndarStoneIntact, kStorySlynndarStoneIntact,
     VictoryCase::SlynndarRises},
};

const ChainedFightRow ChainedFightTable[2] = {
    {kStoryRedKnights2, {"Red Knights", 8, 128, 0, kCasterNone, 10, 6}, "RedKnight"},
    {kStoryRedMage, {"~The Red Mage", 1, 44, 55, kCasterMage, 5, 8}, "RedMage"},
};

VictoryCase FindVictoryCase(double kind, double storyEvent) {
  for (const VictoryRow& row : VictoryTable) {
    if (row.kind != kind) continue;
    if (kind == kMockCombat) return row.what;  // any code
    // Codes are whole numbers; a fraction names no fight.
    if (storyEvent != std::floor(storyEvent)) break;
    if (storyEvent >= row.codeFrom && storyEvent <= row.codeTo) return row.what;
  }
  return VictoryCase::Unlisted;
}

namespace {

void YouWin() {
  ui::Say("You Win!", ui::kNoTitle);
}

void HideBattle() {
  ui::Screens().Hide(kBattleScreen);
}

void CloseBattle() {
  ui::Screens().Close(kBattleScreen);
}

void OrdinaryVictory() {
  YouWin();
  HideBattle();
  // A reward screen still open has granted its reward already.
  if (ui::Screens().IsOpen(kRewardScreen)) ui::Screens().Close(kRewardScreen);
  ui::Screens().Show(kRewardScreen);
  CloseBattle();
}

void StartChainedFight(double storyEvent) {
  for (const ChainedFightRow& row : ChainedFightTable) {
    if (row.storyEvent != storyEvent) continue;
    BattleStart start;
    start.kind = kScriptedFight;
    start.storyEvent = row.storyEvent;
    start.group = row.group;
    start.picture = row.picture;
    StartBattle(start);
  }
}

void RedMageBeaten() {
  GameState& g = Game();
  YouWin();
  HideBattle();
  ui::Say(
      "     You defeat the Red Mage and retrieve the baby.  You decide to return to Wallydoodle.",
      ui::kEmptyTitle);
  CloseBattle();
  ui::Say(
      "     When you return to the village, you are greeted by all the people of the town.  The "
      "mayor of the village approaches you to shake your hand.  \"Thank you so much for "
      "retrieving my son.  I can never thank you enough for bringing him back to me.  As a small "
      "token of my gratitude, here is one of my family heirlooms.  You are welcome in Wallydoodle "
      "anytime.\"",
      QStringLiteral("Here's your baby"));
  g.RedMageQuest = 2;
  GiveItemToParty(g, kTwoHandedSwordPlus1);
  for (int k = 1; k <= 5; ++k) {
    if (g.Member(k).MaxSpellPoints > 0) g.Member(k).MaxSpellPoints += 5;
  }
  ui::Screens().Show(screen::kGenericTown);
}

void Dispatch(VictoryCase what) {
  GameState& g = Game();
  switch (what) {
    case VictoryCase::Ordinary:
      OrdinaryVictory();
      return;
    case VictoryCase::CaveRain:
      OrdinaryVictory();
      g.CaveRaining = 0;
      return;
    case VictoryCase::Practice:
      ui::Say("You defeated your opponent in mock combat.", ui::kEmptyTitle);
      ReviveFallen(g, false);
      CloseBattle();
      return;
    case VictoryCase::Kaizar:
      ui::Say(
          "     Although you were able to defeat the mighty Kaizar in combat, the Borck Armies "
          "quickly attack and destroy you.  They then sweep across the land, destroying the "
          "cities of Dramere and opening the gateway for the Demon Gods to enter the land.  Your "
          "vanity in thinking that you could defeat the whole Borck army ultimately caused the "
          "destruction of the entire world.",
          QStringLiteral("Dumb Move"));
      HideBattle();
      g.GameOver = 1;
      ui::Screens().Show(screen::kYouLose);
      CloseBattle();
      return;
    case VictoryCase::Ogre:
      YouWin();
      HideBattle();
      ui::Say(
          "     Upon defeating the evil Ogre, the townspeople who have been hiding in the forest, "
          "watching your every move, run out to applaud your victory.  You are presented with "
          "some Plate of Power.",
          QStringLiteral("Hooray!"));
      g.OgreQuest = 2;
      GiveItemToParty(g, kPlateOfPower);
      ui::Screens().Show(screen::kMapScreen);
      CloseBattle();
      g.StoryEvent = kStoryNone;
      return;
    case VictoryCase::FirstKnights:
      YouWin();
      HideBattle();
      ui::Say(
          "     After defeating the knights, you barge in through the castle door.  Unlike the "
          "outside, which is dark and ominous, the inside of the castle is beautifully decorated "
          "with gold and jewels.  You would like to stop and look at some of these decorations, "
          "but are attacked by another unit of knights.",
          ui::kEmptyTitle);
      CloseBattle();
      StartChainedFight(kStoryRedKnights2);
      return;
    case VictoryCase::SecondKnights:
      YouWin();
      HideBattle();
      ui::Say(
          "     After you defeat the second wave of guards, you enter the chambers of the Red "
          "Mage.  You find him in the room looking into the crib of the kidnapped Gnomish baby.  "
          "\"So, you have come to retrieve the child, eh?\" asks the Red Mage.  \"He is mine "
          "now.  For years I have lived with only my red knights with whom I could discuss my "
          "evil ideas and philosophies.  Now I have a son to whom I can teach my evil ways and "
          "beliefs.  You will not take him from me!\"",
          QStringLiteral("What a Psycho!"));
      CloseBattle();
      StartChainedFight(kStoryRedMage);
      return;
    case VictoryCase::RedMage:
      RedMageBeaten();
      return;
    case VictoryCase::SlynndarDead:
      YouWin();
      HideBattle();
      ui::Screens().Show(screen::kNoSlynn);
      CloseBattle();
      return;
    case VictoryCase::SlynndarRises:
      YouWin();
      ui::Say(
          "     Unfortunately, Slynndar rises from the floor, apparently not even weakened by your "
          "attack.  \"You cannot defeat me!  The Defiling Stone grants me immortality!\" screams "
          "the vile Slynndar.",
          QStringLiteral("Uh, Oh!"));
      HideBattle();
      ui::Screens().Show(screen::kSlynn);
      CloseBattle();
      return;
    case VictoryCase::Unlisted:
      YouWin();
      CloseBattle();
      return;
  }
}

}  // namespace

void BattleWon() {
  GameState& g = Game();
  g.InCombat = 0;
  if (g.StoryEvent == kStoryGocorSlain) {
    ui::Say("Harkus presents you with the Dragonpoint.", ui::kEmptyTitle);
    if (ui::Screens().IsOpen(kRewardScreen)) ui::Screens().Close(kRewardScreen);
    ui::Screens().Show(kRewardScreen);
    ui::Screens().Close(screen::kDeadGocor);
    return;
  }
  Dispatch(FindVictoryCase(g.BattleKind, g.StoryEvent));
}

namespace {
void (*g_storyContinuation)() = nullptr;
}  // namespace

void SetStoryContinuation(void (*continuation)()) {
  g_storyContinuation = continuation;
}

void ContinueAfterVictory() {
  Game().CurrentMember = 1;
  Game().InCombat = 0;
  if (g_storyContinuation) g_storyContinuation();
  ui::Screens().Close(kRewardScreen);
}

// ---------------------------------------------------------------- reward screen

namespace {
constexpr std::uint32_t kRewardBack = ui::kTeal;
}  // namespace

RewardScreen::RewardScreen() : ui::Screen(kRewardScreen) {
  SetCaption("The Rewards of Victory");
  SetBorder(ui::Border::FixedDialog);
  SetClientSize(6270, 5535);
  SetPositionInside(1590, 1140);
  SetBackColor(kRewardBack);
  heading_ = new ui::Label(this, "Label1", QRect(960, 120, 4335, 1215),
                           "After the battle, you take a few minutes to rest and take a good look "
                           "at the situation.  You realize that:");
  whatYouGet_ = new ui::Label(this, "WhatYouGet", QRect(840, 1560, 4575, 2535));
  const struct {
    ui::Label* label;
    std::uint32_t back;
    double points;
  } looks[] = {{heading_, ui::kCyan, 12}, {whatYouGet_, ui::kLightCyan, 13.5}};
  for (const auto& look : looks) {
    look.label->SetBackColor(look.back);
    look.label->SetBorder(true);
    look.label->SetAlignment(ui::Align::Center);
    look.label->SetWordWrap(true);
    look.label->SetFontSize(look.points);
  }
  auto* inventory =
      new ui::CommandButton(this, "Command2", QRect(1680, 4200, 2895, 495), "Inventory");
  inventory->SetFontSize(18);
  inventory->onClick = [] { ui::Screens().Show(screen::kInventoryPicker); };
  auto* next = new ui::CommandButton(this, "Command1", QRect(1680, 4800, 2895, 495), "Continue");
  next->SetFontSize(18);
  next->SetBackColor(kRewardBack);
  next->onClick = [] { ContinueAfterVictory(); };
}

void RewardScreen::OnLoad() {
  // The reward screen holds its own block (the battle's lifts as the battle
  // screen closes under it).
  ui::Screens().Block(kBattleInputScreens, this);
  BoxReport report;
  const RewardText reward = GrantVictoryReward(Game(), report);
  if (reward.heading) heading_->SetCaption(*reward.heading);
  whatYouGet_->SetCaption(reward.text);
}

void RewardScreen::OnActivate() {
  ui::SetPointer(ui::Pointer::Arrow);
}

}  // namespace qm
