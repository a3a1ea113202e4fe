/*
 * Builds the battle screen and the practice opponent chooser from row tables, and wires their
 * controls to the battle rules. Each load of the battle screen numbers a new fight, marks the game
 * as in combat, blocks the other screens and runs the turn order. RunTurn asks NextPartyTurn for
 * the next member and refills the member panel only when a member is ready and the screen still
 * holds its fight. BattleNarrator forwards the rules' events, refreshing the monster panel when
 * the group changes and closing the screen at the end. RefreshMonsterPanel and
 * BattleScreenMonsterCaption find the open battle screen through the screen manager and leave the
 * screen alone when there is none.
 */
#include "combat/battle_screen.h"

#include <QPointer>
#include <array>

#include "combat/battle_panel.h"
#include "combat/battle_rules.h"
#include "combat/battle_start.h"
#include "combat/monster_names.h"
#include "combat/opponents.h"
#include "combat/spell_menu.h"
#include "combat/victory.h"
#include "state/codes.h"
#include "state/game_state.h"
#include "state/item_catalog.h"
#include "state/number_text.h"
#include "state/screen_names.h"
#include "state/services.h"
#include "ui/colours.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/option_button.h"
#include "ui/pointer.h"
#include "ui/screen_manager.h"
#include "ui/wait.h"

namespace qm {

namespace {

using ui::Kind;

// One back colour for both the screen and the hidden cheat option, so the option blends into the
// background.
constexpr std::uint32_t kBattleBack = ui::kPaleGreen;

// Each load of the battle screen starts a new fight with a new number.
int g_fightCounter = 0;

// Sizes and positions are in twips; the fixed dialog is placed inside its parent at the given
// offset.
const ui::ScreenRow kBattleScreenRow = {
    .name = kBattleScreen,
    .caption = "ATTACK!!!",
    .border = ui::Border::FixedDialog,
    .twips = {6240, 6000},
    .place = ui::Place::Inside,
    .at = {1620, 660},
    .back = kBattleBack,
};

// The constructor looks these rows up by name, and BattleScreenMonsterCaption finds MonsterName
// the same way, so renaming a row means renaming it there too. Cast starts hidden and is shown per
// class in FillMemberPanel. CheatTimer starts disabled with an interval of 10000.
const ui::ControlRow kBattleControls[] = {
    {.kind = Kind::Image,
     .name = "PlayerPic",
     .twips = {240, 240, 2760, 2745},
     .flags = ui::kBorder},
    {.kind = Kind::Image, .name = "MonPic", .twips = {3240, 240, 2760, 2745}, .flags = ui::kBorder},
    ui::BoxedLabelRow("PlayerName", {360, 3120, 2535, 375}, "NAME", 9.75, ui::kGrey),
    ui::BoxedLabelRow("WEAPON", {360, 3600, 2535, 375}, "Weapon", 9.75, ui::kMagenta),
    ui::BoxedLabelRow("PlayerClass", {360, 4080, 2535, 375}, "CLASS", 9.75, ui::kCyan),
    ui::BoxedLabelRow("PlayerHP", {360, 4560, 2535, 375}, "HITPOINTS", 12, kHpGreen),
    ui::BoxedLabelRow("MonsterName", {3360, 3120, 2535, 375}, "NAME", 9.75, ui::kGrey),
    ui::BoxedLabelRow("HP_Each", {3360, 3600, 2535, 375}, "HP Each", 12, ui::kMagenta),
    ui::BoxedLabelRow("MonsterNum", {3360, 4080, 2535, 375}, "HOWMANY?", 12, ui::kCyan),
    ui::BoxedLabelRow("MonsterHP", {3360, 4560, 2535, 375}, "HITPOINTS", 12, kHpGreen),
    ui::ButtonRow("Attack", {960, 5040, 1335, 375}, "Attack", 12),
    ui::ButtonRow("Cast", {2400, 5040, 1335, 375}, "Cast", 12, ui::kHidden),
    ui::ButtonRow("Flee", {3840, 5040, 1335, 375}, "Flee", 12),
    ui::ButtonRow("Special", {960, 5520, 2055, 375}, "Special Power", 12),
    ui::ButtonRow("INVENTORYBUTTON", {3120, 5520, 2055, 375}, "Inventory", 12),
    // The hidden cheat: an invisible spot over the corner of MonsterName.
    {.name = "Cheat", .twips = {5760, 3360, 135, 135}, .caption = " ", .flags = ui::kTransparent},
    {.kind = Kind::Option,
     .name = "CheatOpt",
     .twips = {360, 5640, 255, 255},
     .back = kBattleBack,
     .flags = ui::kHidden},
    {.kind = Kind::Timer, .name = "CheatTimer", .flags = ui::kDisabled, .interval = 10000},
};

// Fixed dialog placed below the battle screen's position, with the opponent options laid onto it
// by the constructor.
const ui::ScreenRow kChooseOpponentScreen = {
    .name = screen::kChooseOpponent,
    .caption = "Which Opponent do you Choose?",
    .border = ui::Border::FixedDialog,
    .twips = {4095, 1860},
    .place = ui::Place::Inside,
    .at = {1620, 4125},
    .back = ui::kWhite,
};

// Where each opponent's option goes, in the order of the opponents' table
// (which names the options and gives their captions).
constexpr QPoint kOpponentPlaces[7] = {{120, 240},  {120, 480},  {120, 720},  {2400, 240},
                                       {2400, 480}, {2400, 720}, {1320, 1080}};

// The constructor wires these buttons by name: Command1 starts the chosen practice fight and
// Command2 backs out.
const ui::ControlRow kChooseOpponentButtons[] = {
    {.kind = Kind::Button,
     .name = "Command1",
     .twips = {480, 1440, 1335, 375},
     .caption = "Let's Fight!"},
    {.kind = Kind::Button,
     .name = "Command2",
     .twips = {2160, 1440, 1335, 375},
     .caption = "Maybe Later"},
};

// The battle screen the manager holds under kBattleScreen, or null when none is open. StillOn
// compares a screen against this to tell whether that screen still holds its fight.
BattleScreen* OpenBattleScreen() {
  return ui::Screens().Find<BattleScreen>(kBattleScreen);
}

}  // namespace

// ---------------------------------------------------------------- narrator

void BattleNarrator::Tell(const BattleEvent& event) {
  // The narrator handles only group changes and the end itself; every other event kind goes to
  // BoxReport.
  switch (event.kind) {
    case BattleEvent::Kind::GroupChanged:
      RefreshMonsterPanel();
      return;
    case BattleEvent::Kind::End:
      // After a defeat the defeat screen is shown before the close. The close happens only while
      // this screen is still the open one, so a replaced screen never closes its successor.
      if (event.end == BattleEnd::PartyFallen) ui::Screens().Show(screen::kYouLose);
      if (screen_->StillOn()) ui::Screens().Close(kBattleScreen);
      return;
    default:
      // Messages become boxes and sounds become sound effects; any other kind is ignored there.
      BoxReport::Tell(event);
  }
}

bool BattleNarrator::Abandoned() const {
  // Once the screen no longer holds its fight, the rules are told the fight is abandoned.
  return !screen_->StillOn();
}

// ---------------------------------------------------------------- screen

BattleScreen::BattleScreen()
    : ui::Screen(kBattleScreen), memberHpColour_(kHpGreen), groupHpColour_(kHpGreen) {
  // Both HP colours start green because HitPointsColour is given the previous colour, so these
  // values seed it.
  ui::ApplyScreenRow(this, kBattleScreenRow);
  const ui::Form form = ui::PlaceRows(this, kBattleControls);
  playerPic_ = form.Get<ui::Image>("PlayerPic");
  monPic_ = form.Get<ui::Image>("MonPic");
  playerName_ = form.Get<ui::Label>("PlayerName");
  weapon_ = form.Get<ui::Label>("WEAPON");
  playerClass_ = form.Get<ui::Label>("PlayerClass");
  playerHP_ = form.Get<ui::Label>("PlayerHP");
  monsterName_ = form.Get<ui::Label>("MonsterName");
  hpEach_ = form.Get<ui::Label>("HP_Each");
  monsterNum_ = form.Get<ui::Label>("MonsterNum");
  monsterHP_ = form.Get<ui::Label>("MonsterHP");
  attack_ = form.Get<ui::CommandButton>("Attack");
  cast_ = form.Get<ui::CommandButton>("Cast");
  flee_ = form.Get<ui::CommandButton>("Flee");
  special_ = form.Get<ui::CommandButton>("Special");
  inventory_ = form.Get<ui::CommandButton>("INVENTORYBUTTON");
  cheat_ = form.Get<ui::Label>("Cheat");
  cheatOpt_ = form.Get<ui::OptionButton>("CheatOpt");
  cheatTimer_ = form.Get<ui::Timer>("CheatTimer");

  attack_->onClick = [this] { OnAttack(); };
  flee_->onClick = [this] { OnFlee(); };
  inventory_->onClick = [this] { OnInventory(); };
  cast_->onClick = [this] { CastButtonClicked(*this); };
  special_->onClick = [this] { SpecialButtonClicked(*this); };
  cheat_->onClick = [this] { OnCheat(); };
  cheatOpt_->onClick = [this] { OnCheatChosen(); };
  // Once the cheat option enables the timer, each tick restores everyone; OnUnload stops it.
  cheatTimer_->onTick = [] { RestoreEveryone(Game()); };
}

bool BattleScreen::StillOn() const {
  // Either a program that is shutting down or a newer battle screen under the same name means this
  // screen's fight is over.
  return !ui::ProgramEnding() && OpenBattleScreen() == this;
}

void BattleScreen::OnLoad() {
  // The counter is shared by every battle screen, so each load gets a number higher than any
  // earlier fight's.
  fight_ = ++g_fightCounter;
  GameState& g = Game();
  // Member 1 acts first, and PassTurn advances CurrentMember from here.
  g.CurrentMember = 1;
  g.InCombat = 1;
  g.MockBattleLost = 0;
  // Every other screen waits while the fight is on; the block lifts when
  // this screen closes.
  ui::Screens().Block(kBattleInputScreens, this);
  // The turn order runs with monstersMayAct false, so the monsters take no half on load.
  RunTurn(false);
}

void BattleScreen::OnActivate() {
  ui::SetPointer(ui::Pointer::Arrow);
  // Reactivation, for example when the inventory's callback shows the screen again, runs the turn
  // order with the monsters allowed. BattleScreenOpen is set only if the screen still holds its
  // fight after that run.
  RunTurn(true);
  if (StillOn()) Game().BattleScreenOpen = 1;
}

void BattleScreen::OnUnload() {
  Game().BattleScreenOpen = 0;
  // The timer is stopped so RestoreEveryone does not keep firing after the screen is gone.
  cheatTimer_->Stop();
}

void BattleScreen::SettleFirstTurn() {
  // StartBattle calls this before the monster panel is filled, and the monsters are kept out of
  // this run.
  RunTurn(false);
}

void BattleScreen::RunTurn(bool monstersMayAct) {
  // The halves never nest: a request while the turn order runs is dropped.
  if (turning_) return;
  turning_ = true;
  // Special stays disabled for the whole run. It is enabled again only for a ready member with
  // special uses left, so it stays off when no member is ready or the screen has closed.
  special_->SetEnabled(false);
  const TurnResult result = NextPartyTurn(Game(), narrator_, monstersMayAct);
  // The flag is cleared before the StillOn check, so an early return still lets the next request
  // through.
  turning_ = false;
  // Any result other than a ready member, or a fight that ended during the run, leaves the member
  // panel as it was.
  if (result != TurnResult::MemberReady || !StillOn()) return;
  FillMemberPanel();
  special_->SetEnabled(Game().CurSpecialUses > 0);
}

void BattleScreen::PassTurn() {
  // A closed screen does not move the turn on.
  if (!StillOn()) return;
  Game().CurrentMember += 1;
  RunTurn(true);
}

void BattleScreen::FillMemberPanel() {
  const GameState& g = Game();
  playerName_->SetCaption(g.Member(g.CurrentMember).Name);
  const QString className = ClassName(g.CurClass);
  // An empty class name leaves the previous caption in place.
  if (!className.isEmpty()) playerClass_->SetCaption(className);
  // The class decides whether Cast is shown and how Attack and Flee share the row at top 5040 and
  // height 375.
  const ButtonLayout layout = ButtonLayoutFor(g.CurClass);
  cast_->SetVisible(layout.castShown);
  attack_->Resize(layout.attackWidthTw, 375);
  flee_->SetDesignRect(QRect(layout.fleeLeftTw, 5040, layout.fleeWidthTw, 375));
  playerHP_->SetCaption(HitPointsCaption(g.CurHP, g.CurMaxHP));
  // The old colour is passed back in, so the new colour is derived from it as well as from the HP
  // values.
  memberHpColour_ = HitPointsColour(g.CurHP, g.CurMaxHP, memberHpColour_);
  playerHP_->SetBackColor(memberHpColour_);
  // The weapon caption changes only when WeaponSlotName yields a name. OnAttack reads this caption
  // back as the weapon used, so a stale caption means a stale weapon.
  if (const auto name = WeaponSlotName(g.CurWeapon)) weapon_->SetCaption(*name);
  playerPic_->SetPicture(CombatantPortrait(g.CurRace, g.CurSex, g.CurClass, playerPic_->Picture()));
}

void BattleScreen::ShowMonsterPanel() {
  GameState& g = Game();
  // Only a random encounter draws its group here, and the result of GenerateMonsterGroup becomes
  // the picture. For other fights StartBattle sets the picture after this call, and it does the
  // same for a random encounter whenever its start has a picture.
  if (g.BattleKind == kRandomEncounter) SetMonsterPicture(GenerateMonsterGroup(g));
  monsterNum_->SetCaption(NumberText(g.MonsterCount));
  monsterName_->SetCaption(PanelName(g.MonsterGroupName, g.MonsterCount));
  monsterHP_->SetCaption(HitPointsCaption(g.MonsterGroupHP, g.MonsterMaxHP));
  // A fresh group resets the HP colour to green instead of deriving it.
  groupHpColour_ = kHpGreen;
  monsterHP_->SetBackColor(groupHpColour_);
  // The count caption and name are set before this step, so a count of 0 is shown as 0. The count
  // is then raised to 1, so MonstersStanding and the HP-each caption see at least one monster.
  if (g.MonsterCount == 0) g.MonsterCount = 1;
  g.MonstersStanding = g.MonsterCount;
  hpEach_->SetCaption(HitPointsEachCaption(g));
}

void BattleScreen::SetMonsterPicture(const QString& picture) {
  monPic_->SetPicture(picture);
}

void BattleScreen::ShowGroupState() {
  const GameState& g = Game();
  // Unlike ShowMonsterPanel, this derives the colour from the previous one. It shows
  // MonstersStanding, which RefreshMonsterPanel recomputes just before calling this.
  groupHpColour_ = HitPointsColour(g.MonsterGroupHP, g.MonsterMaxHP, groupHpColour_);
  monsterHP_->SetBackColor(groupHpColour_);
  monsterNum_->SetCaption(NumberText(g.MonstersStanding));
  monsterName_->SetCaption(PanelName(g.MonsterGroupName, g.MonstersStanding));
  monsterHP_->SetCaption(HitPointsCaption(g.MonsterGroupHP, g.MonsterMaxHP));
}

void BattleScreen::OnAttack() {
  // The weapon comes from the label's caption, so the member panel must already be filled. The
  // turn passes whatever the attack did.
  Attack(Game(), weapon_->Caption(), narrator_);
  PassTurn();
}

void BattleScreen::OnFlee() {
  // Only a flee that ended the half, on a screen that still holds its fight, runs the turn order
  // again. Any other result leaves the same member to act.
  if (Flee(Game(), narrator_) == FleeResult::HalfEnded && StillOn()) RunTurn(true);
}

void BattleScreen::OnInventory() {
  // Against Zalbor the inventory is refused with a box and the member keeps the turn.
  if (Game().MonsterGroupName == kZalbor) {
    ui::MsgBox("Zalbor forbids you to check your inventory.", ui::Buttons::Ok, ui::Icon::None,
               QStringLiteral("Ha Ha Ha!"));
    return;
  }
  // The battle takes no input while the member's items are out (the
  // inventory holds the screen it is opened over); it is active again, on
  // the same member, once the inventory has closed.
  ui::Screens().Show(screen::kInventory);
  // If the inventory did not come up, nothing waits for it.
  if (!ui::Screens().IsVisible(screen::kInventory)) return;
  // The guard lets the callback tell whether this screen was destroyed before the inventory
  // closed.
  QPointer<BattleScreen> self(this);
  ui::WhenNoneVisible(this, {screen::kInventory}, [self] {
    if (!self || !self->StillOn()) return;
    // Showing the screen again reactivates it, which runs OnActivate.
    ui::Screens().Show(kBattleScreen);
  });
}

void BattleScreen::OnCheat() {
  // Against Zalbor the cheat spot only shows a refusal box.
  if (Game().MonsterGroupName == kZalbor) {
    ui::MsgBox("Zalbor forbids you to cheat.", ui::Buttons::Ok, ui::Icon::None,
               QStringLiteral("Ha Ha Ha!"));
    return;
  }
  // Clicking the spot only reveals the option; the timer starts when the option is chosen.
  cheatOpt_->SetVisible(true);
}

void BattleScreen::OnCheatChosen() {
  // The spot is hidden, so it cannot be clicked again on this screen.
  cheat_->SetVisible(false);
  cheatTimer_->SetTimerEnabled(true);
}

// ---------------------------------------------------------------- refresh

bool RefreshMonsterPanel() {
  GameState& g = Game();
  // A group below 1 HP, for example 0 or a negative value after overkill, counts as beaten.
  // BattleWon runs and the panel is not refreshed.
  if (g.MonsterGroupHP < 1) {
    BattleWon();
    return true;
  }
  // The standing count is recomputed even when no battle screen is open.
  g.MonstersStanding = StandingCount(g);
  if (BattleScreen* screen = OpenBattleScreen()) screen->ShowGroupState();
  return false;
}

QString BattleScreenMonsterCaption() {
  ui::Screen* screen = OpenBattleScreen();
  // The label is found by its control name, so this returns the caption that ShowMonsterPanel or
  // ShowGroupState last set.
  return screen ? screen->FindControl("MonsterName")->Text() : QString();
}

// ---------------------------------------------------------------- chooser

ChooseOpponent::ChooseOpponent() : ui::Screen(kChooseOpponentScreen.name) {
  ui::ApplyScreenRow(this, kChooseOpponentScreen);
  // The seven option rows pair MockOpponentTable and kOpponentPlaces by index, so both must stay
  // in the same order and hold at least seven entries.
  std::array<ui::ControlRow, 7> options;
  for (size_t i = 0; i < options.size(); ++i) {
    options[i] = {.kind = Kind::Option,
                  .name = MockOpponentTable[i].option,
                  .twips = {kOpponentPlaces[i], QSize(1575, 255)},
                  .caption = MockOpponentTable[i].caption,
                  .back = ui::kWhite};
  }
  // Goblins is preselected, which relies on the table holding an option named Goblins.
  ui::PlaceRows(this, options).Get<ui::OptionButton>("Goblins")->SetValue(true);
  const ui::Form buttons = ui::PlaceRows(this, kChooseOpponentButtons);
  buttons.Get<ui::CommandButton>("Command1")->onClick = [this] { StartMockCombat(); };
  buttons.Get<ui::CommandButton>("Command2")->onClick = [this] { MaybeLater(); };
}

void ChooseOpponent::StartMockCombat() {
  int chosen = 0;
  // The last checked option wins, and if none is checked index 0 is used.
  for (int i = 0; i < 7; ++i) {
    if (Find<ui::OptionButton>(MockOpponentTable[i].option)->Value()) chosen = i;
  }
  BattleStart start;
  start.kind = kMockCombat;
  // FillMockOpponent sets the chosen opponent in the game state; its result is the picture passed
  // on.
  start.picture = FillMockOpponent(Game(), chosen);
  // No group is set on this start, so StartBattle keeps the monster fields that FillMockOpponent
  // left. As a mock combat it skips StoryEvent and sets InCombat.
  StartBattle(start);
  // The chooser closes only after the battle screen has been started and shown.
  ui::Screens().Close(Name());
}

void ChooseOpponent::MaybeLater() {
  // Backing out clears both the combat flag and the battle kind.
  Game().InCombat = 0;
  Game().BattleKind = 0;
  ui::Screens().Close(Name());
}

}  // namespace qm
