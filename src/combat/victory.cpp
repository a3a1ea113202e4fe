/*
 * Decides what a won fight leads to and runs it, then drives the reward screen that follows.
 * BattleWon clears InCombat, asks FindVictoryCase for a case from BattleKind and StoryEvent, and
 * runs the matching sequence. A scripted fight whose code has a registered VictoryOutcome with a
 * won function hands the whole ending to that function. The ordinary path hides the battle, opens
 * a fresh RewardScreen that grants the reward in OnLoad, and then closes the battle, and the
 * reward screen's Continue runs the outcome's then function before closing itself.
 */
#include "combat/victory.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "combat/battle_rules.h"
#include "combat/box_report.h"
#include "combat/reward_rules.h"
#include "state/game_state.h"
#include "state/screen_names.h"
#include "ui/colours.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/pointer.h"
#include "ui/screen_manager.h"
#include "ui/services.h"

namespace qm {

// Rows are tried in order, and a kind matches a row only when StoryEvent lies in its inclusive
// code range. So a random encounter is ordinary only with code 0, and scripted code 19 falls
// between the two scripted rows and ends Unlisted.
const VictoryRow VictoryTable[4] = {
    {kRandomEncounter, 0, 0, VictoryCase::Ordinary},
    {kMockCombat, 0, 0, VictoryCase::Practice},  // any code
    {kScriptedFight, 0, 18, VictoryCase::Ordinary},
    {kScriptedFight, 20, 95, VictoryCase::Ordinary},
};

namespace {
// Filled by AddVictoryOutcomes at set-up; lookups scan it in insertion order, so with duplicate
// codes the earliest row wins.
std::vector<VictoryOutcome> g_outcomes;
}  // namespace

void AddVictoryOutcomes(const VictoryOutcome* rows, std::size_t count) {
  g_outcomes.insert(g_outcomes.end(), rows, rows + count);
}

void ClearVictoryOutcomes() {
  g_outcomes.clear();
}

const VictoryOutcome* FindVictoryOutcome(double storyEvent) {
  for (const VictoryOutcome& o : g_outcomes) {
    if (o.code == storyEvent) return &o;
  }
  return nullptr;
}

int VictoryOutcomeCount(double storyEvent) {
  return static_cast<int>(
      std::count_if(g_outcomes.begin(), g_outcomes.end(),
                    [&](const VictoryOutcome& o) { return o.code == storyEvent; }));
}

VictoryCase FindVictoryCase(double kind, double storyEvent) {
  if (kind == kScriptedFight) {
    const VictoryOutcome* owned = FindVictoryOutcome(storyEvent);
    // An outcome with only a then function does not take over; the fight still goes through the
    // table.
    if (owned && owned->won) return VictoryCase::Owned;
  }
  for (const VictoryRow& row : VictoryTable) {
    if (row.kind != kind) continue;
    if (kind == kMockCombat) return row.what;  // any code
    // Codes are whole numbers; a fraction names no fight.
    if (storyEvent != std::floor(storyEvent)) break;
    if (storyEvent >= row.codeFrom && storyEvent <= row.codeTo) return row.what;
  }
  return VictoryCase::Unlisted;
}

void SayYouWin() {
  ui::Say("You Win!", ui::kNoTitle);
}

void HideBattle() {
  ui::Screens().Hide(screen::kBattleScreen);
}

void CloseBattle() {
  ui::Screens().Close(screen::kBattleScreen);
}

void ShowRewardScreen() {
  // A reward screen still open has granted its reward already.
  if (ui::Screens().IsOpen(screen::kRewardScreen)) ui::Screens().Close(screen::kRewardScreen);
  ui::Screens().Show(screen::kRewardScreen);
}

void OrdinaryVictory() {
  SayYouWin();
  HideBattle();
  ShowRewardScreen();
  // The battle screen is only hidden until the reward screen is up and is closed last, so the
  // reward screen's own block on battle input is in place before the battle's block lifts.
  CloseBattle();
}

void BattleWon() {
  GameState& g = Game();
  // InCombat is cleared before dispatch, so every case, an owner's won function included, runs
  // with it at 0.
  g.InCombat = 0;
  switch (FindVictoryCase(g.BattleKind, g.StoryEvent)) {
    case VictoryCase::Ordinary:
      OrdinaryVictory();
      return;
    case VictoryCase::Practice:
      ui::Say("You defeated your opponent in mock combat.", ui::kEmptyTitle);
      ReviveFallen(g, false);
      CloseBattle();
      return;
    case VictoryCase::Owned:
      // FindVictoryCase returns Owned only when this outcome exists with won set.
      FindVictoryOutcome(g.StoryEvent)->won();
      return;
    case VictoryCase::Unlisted:
      SayYouWin();
      CloseBattle();
      return;
  }
}

void ContinueAfterVictory() {
  // CurrentMember and InCombat are reset before then runs, so an outcome sees those values.
  Game().CurrentMember = 1;
  Game().InCombat = 0;
  const VictoryOutcome* outcome = FindVictoryOutcome(Game().StoryEvent);
  if (outcome && outcome->then) outcome->then();
  ui::Screens().Close(screen::kRewardScreen);
}

// ---------------------------------------------------------------- reward screen

namespace {

// Shared by the screen and its Continue button.
constexpr std::uint32_t kRewardBack = ui::kTeal;

const ui::ScreenRow kRewardScreenRow = {
    .name = screen::kRewardScreen,
    .caption = "The Rewards of Victory",
    .border = ui::Border::FixedDialog,
    .twips = {6270, 5535},
    .place = ui::Place::Inside,
    .at = {1590, 1140},
    .back = kRewardBack,
};

const ui::ControlRow kRewardControls[] = {
    {.name = "Label1",
     .twips = {960, 120, 4335, 1215},
     .caption = "After the battle, you take a few minutes to rest and take a good look at the "
                "situation.  You realize that:",
     .points = 12,
     .back = ui::kCyan,
     .flags = ui::kBorder | ui::kCentre | ui::kWordWrap},
    {.name = "WhatYouGet",
     .twips = {840, 1560, 4575, 2535},
     .points = 13.5,
     .back = ui::kLightCyan,
     .flags = ui::kBorder | ui::kCentre | ui::kWordWrap},
    ui::ButtonRow("Command2", {1680, 4200, 2895, 495}, "Inventory", 18),
    {.kind = ui::Kind::Button,
     .name = "Command1",
     .twips = {1680, 4800, 2895, 495},
     .caption = "Continue",
     .points = 18,
     .back = kRewardBack},
};

}  // namespace

RewardScreen::RewardScreen() : ui::Screen(screen::kRewardScreen) {
  ui::ApplyScreenRow(this, kRewardScreenRow);
  const ui::Form form = ui::PlaceRows(this, kRewardControls);
  heading_ = form.Get<ui::Label>("Label1");
  whatYouGet_ = form.Get<ui::Label>("WhatYouGet");
  // Inventory only shows the inventory picker; the reward screen stays open until Continue.
  form.Get<ui::CommandButton>("Command2")->onClick = [] {
    ui::Screens().Show(screen::kInventoryPicker);
  };
  form.Get<ui::CommandButton>("Command1")->onClick = [] { ContinueAfterVictory(); };
}

void RewardScreen::OnLoad() {
  // The reward screen holds its own block (the battle's lifts as the battle
  // screen closes under it).
  ui::Screens().Block(kBattleInputScreens, this);
  BoxReport report;
  const RewardText reward = GrantVictoryReward(Game(), report);
  // Label1 keeps its designed caption unless the reward supplies a heading; WhatYouGet always
  // takes the reward text.
  if (reward.heading) heading_->SetCaption(*reward.heading);
  whatYouGet_->SetCaption(reward.text);
}

void RewardScreen::OnActivate() {
  ui::SetPointer(ui::Pointer::Arrow);
}

}  // namespace qm
