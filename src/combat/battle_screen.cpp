#include "combat/battle_screen.h"

#include <QPointer>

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
#include "ui/option_button.h"
#include "ui/pointer.h"
#include "ui/screen_manager.h"
#include "ui/wait.h"

namespace qm {

namespace {

constexpr std::uint32_t kBattleBack = ui::kPaleGreen;
using ui::kCyan;
using ui::kMagenta;

// Each load of the battle screen starts a new fight with a new number.
int g_fightCounter = 0;

ui::Label* PanelLabel(ui::Screen* s, const char* name, QRect twips, const char* caption,
                      double points, std::uint32_t back) {
  auto* label = new ui::Label(s, name, twips, caption);
  label->SetBorder(true);
  label->SetAlignment(ui::Align::Center);
  label->SetFontSize(points);
  label->SetBackColor(back);
  return label;
}

ui::CommandButton* Button(ui::Screen* s, const char* name, QRect twips, const char* caption) {
  auto* button = new ui::CommandButton(s, name, twips, caption);
  button->SetFontSize(12);
  return button;
}

ui::Image* Picture(ui::Screen* s, const char* name, QRect twips) {
  auto* image = new ui::Image(s, name, twips);
  image->SetBorder(true);
  return image;
}

BattleScreen* OpenBattleScreen() {
  return ui::Screens().Find<BattleScreen>(kBattleScreen);
}

}  // namespace

// ---------------------------------------------------------------- narrator

void BattleNarrator::Tell(const BattleEvent& event) {
  switch (event.kind) {
    case BattleEvent::Kind::GroupChanged:
      RefreshMonsterPanel();
      return;
    case BattleEvent::Kind::End:
      if (event.end == BattleEnd::PartyFallen) ui::Screens().Show(screen::kYouLose);
      if (screen_->StillOn()) ui::Screens().Close(kBattleScreen);
      return;
    default:
      BoxReport::Tell(event);
  }
}

bool BattleNarrator::Abandoned() const {
  return !screen_->StillOn();
}

// ---------------------------------------------------------------- screen

BattleScreen::BattleScreen()
    : ui::Screen(kBattleScreen), memberHpColour_(kHpGreen), groupHpColour_(kHpGreen) {
  SetCaption("ATTACK!!!");
  SetBorder(ui::Border::FixedDialog);
  SetClientSize(6240, 6000);
  SetPositionInside(1620, 660);
  SetBackColor(kBattleBack);

  playerPic_ = Picture(this, "PlayerPic", QRect(240, 240, 2760, 2745));
  monPic_ = Picture(this, "MonPic", QRect(3240, 240, 2760, 2745));
  playerName_ =
      PanelLabel(this, "PlayerName", QRect(360, 3120, 2535, 375), "NAME", 9.75, ui::kGrey);
  weapon_ = PanelLabel(this, "WEAPON", QRect(360, 3600, 2535, 375), "Weapon", 9.75, kMagenta);
  playerClass_ = PanelLabel(this, "PlayerClass", QRect(360, 4080, 2535, 375), "CLASS", 9.75, kCyan);
  playerHP_ = PanelLabel(this, "PlayerHP", QRect(360, 4560, 2535, 375), "HITPOINTS", 12, kHpGreen);
  monsterName_ =
      PanelLabel(this, "MonsterName", QRect(3360, 3120, 2535, 375), "NAME", 9.75, ui::kGrey);
  hpEach_ = PanelLabel(this, "HP_Each", QRect(3360, 3600, 2535, 375), "HP Each", 12, kMagenta);
  monsterNum_ = PanelLabel(this, "MonsterNum", QRect(3360, 4080, 2535, 375), "HOWMANY?", 12, kCyan);
  monsterHP_ =
      PanelLabel(this, "MonsterHP", QRect(3360, 4560, 2535, 375), "HITPOINTS", 12, kHpGreen);

  attack_ = Button(this, "Attack", QRect(960, 5040, 1335, 375), "Attack");
  cast_ = Button(this, "Cast", QRect(2400, 5040, 1335, 375), "Cast");
  cast_->SetVisible(false);
  flee_ = Button(this, "Flee", QRect(3840, 5040, 1335, 375), "Flee");
  special_ = Button(this, "Special", QRect(960, 5520, 2055, 375), "Special Power");
  inventory_ = Button(this, "INVENTORYBUTTON", QRect(3120, 5520, 2055, 375), "Inventory");

  // The hidden cheat: an invisible spot over the corner of MonsterName.
  cheat_ = new ui::Label(this, "Cheat", QRect(5760, 3360, 135, 135), " ");
  cheat_->SetTransparent(true);
  cheatOpt_ = new ui::OptionButton(this, "CheatOpt", QRect(360, 5640, 255, 255));
  cheatOpt_->SetBackColor(kBattleBack);
  cheatOpt_->SetVisible(false);
  cheatTimer_ = new ui::Timer(this, "CheatTimer", 10000, false);

  attack_->onClick = [this] { OnAttack(); };
  flee_->onClick = [this] { OnFlee(); };
  inventory_->onClick = [this] { OnInventory(); };
  cast_->onClick = [this] { CastButtonClicked(*this); };
  special_->onClick = [this] { SpecialButtonClicked(*this); };
  cheat_->onClick = [this] { OnCheat(); };
  cheatOpt_->onClick = [this] { OnCheatChosen(); };
  cheatTimer_->onTick = [] { RestoreEveryone(Game()); };
}

bool BattleScreen::StillOn() const {
  return !ui::ProgramEnding() && OpenBattleScreen() == this;
}

void BattleScreen::OnLoad() {
  fight_ = ++g_fightCounter;
  GameState& g = Game();
  g.CurrentMember = 1;
  g.InCombat = 1;
  g.MockBattleLost = 0;
  // Every other screen waits while the fight is on; the block lifts when
  // this screen closes.
  ui::Screens().Block(kBattleInputScreens, this);
  RunTurn(false);
}

void BattleScreen::OnActivate() {
  ui::SetPointer(ui::Pointer::Arrow);
  RunTurn(true);
  if (StillOn()) Game().BattleScreenOpen = 1;
}

void BattleScreen::OnUnload() {
  Game().BattleScreenOpen = 0;
  cheatTimer_->Stop();
}

void BattleScreen::SettleFirstTurn() {
  RunTurn(false);
}

void BattleScreen::RunTurn(bool monstersMayAct) {
  // The halves never nest: a request while the turn order runs is dropped.
  if (turning_) return;
  turning_ = true;
  special_->SetEnabled(false);
  const TurnResult result = NextPartyTurn(Game(), narrator_, monstersMayAct);
  turning_ = false;
  if (result != TurnResult::MemberReady || !StillOn()) return;
  FillMemberPanel();
  special_->SetEnabled(Game().CurSpecialUses > 0);
}

void BattleScreen::PassTurn() {
  if (!StillOn()) return;
  Game().CurrentMember += 1;
  RunTurn(true);
}

void BattleScreen::FillMemberPanel() {
  const GameState& g = Game();
  playerName_->SetCaption(g.Member(g.CurrentMember).Name);
  const QString className = ClassName(g.CurClass);
  if (!className.isEmpty()) playerClass_->SetCaption(className);
  const ButtonLayout layout = ButtonLayoutFor(g.CurClass);
  cast_->SetVisible(layout.castShown);
  attack_->Resize(layout.attackWidthTw, 375);
  flee_->SetDesignRect(QRect(layout.fleeLeftTw, 5040, layout.fleeWidthTw, 375));
  playerHP_->SetCaption(HitPointsCaption(g.CurHP, g.CurMaxHP));
  memberHpColour_ = HitPointsColour(g.CurHP, g.CurMaxHP, memberHpColour_);
  playerHP_->SetBackColor(memberHpColour_);
  if (const auto name = WeaponSlotName(g.CurWeapon)) weapon_->SetCaption(*name);
  playerPic_->SetPicture(CombatantPortrait(g.CurRace, g.CurSex, g.CurClass, playerPic_->Picture()));
}

void BattleScreen::ShowMonsterPanel() {
  GameState& g = Game();
  if (g.BattleKind == kRandomEncounter) SetMonsterPicture(GenerateMonsterGroup(g));
  monsterNum_->SetCaption(NumberText(g.MonsterCount));
  monsterName_->SetCaption(PanelName(g.MonsterGroupName, g.MonsterCount));
  monsterHP_->SetCaption(HitPointsCaption(g.MonsterGroupHP, g.MonsterMaxHP));
  groupHpColour_ = kHpGreen;
  monsterHP_->SetBackColor(groupHpColour_);
  if (g.MonsterCount == 0) g.MonsterCount = 1;
  g.MonstersStanding = g.MonsterCount;
  hpEach_->SetCaption(HitPointsEachCaption(g));
}

void BattleScreen::SetMonsterPicture(const QString& picture) {
  monPic_->SetPicture(picture);
}

void BattleScreen::ShowGroupState() {
  const GameState& g = Game();
  groupHpColour_ = HitPointsColour(g.MonsterGroupHP, g.MonsterMaxHP, groupHpColour_);
  monsterHP_->SetBackColor(groupHpColour_);
  monsterNum_->SetCaption(NumberText(g.MonstersStanding));
  monsterName_->SetCaption(PanelName(g.MonsterGroupName, g.MonstersStanding));
  monsterHP_->SetCaption(HitPointsCaption(g.MonsterGroupHP, g.MonsterMaxHP));
}

void BattleScreen::OnAttack() {
  Attack(Game(), weapon_->Caption(), narrator_);
  PassTurn();
}

void BattleScreen::OnFlee() {
  if (Flee(Game(), narrator_) == FleeResult::HalfEnded && StillOn()) RunTurn(true);
}

void BattleScreen::OnInventory() {
  if (Game().MonsterGroupName == kZalbor) {
    ui::MsgBox("Zalbor forbids you to check your inventory.", ui::Buttons::Ok, ui::Icon::None,
               QStringLiteral("Ha Ha Ha!"));
    return;
  }
  // The battle takes no input while the member's items are out (the
  // inventory holds the screen it is opened over); it is active again, on
  // the same member, once the inventory has closed.
  ui::Screens().Show(screen::kInventory);
  if (!ui::Screens().IsVisible(screen::kInventory)) return;
  QPointer<BattleScreen> self(this);
  ui::WhenNoneVisible(this, {screen::kInventory}, [self] {
    if (!self || !self->StillOn()) return;
    ui::Screens().Show(kBattleScreen);
  });
}

void BattleScreen::OnCheat() {
  if (Game().MonsterGroupName == kZalbor) {
    ui::MsgBox("Zalbor forbids you to cheat.", ui::Buttons::Ok, ui::Icon::None,
               QStringLiteral("Ha Ha Ha!"));
    return;
  }
  cheatOpt_->SetVisible(true);
}

void BattleScreen::OnCheatChosen() {
  cheat_->SetVisible(false);
  cheatTimer_->SetTimerEnabled(true);
}

// ---------------------------------------------------------------- refresh

bool RefreshMonsterPanel() {
  GameState& g = Game();
  if (g.MonsterGroupHP < 1) {
    BattleWon();
    return true;
  }
  g.MonstersStanding = StandingCount(g);
  if (BattleScreen* screen = OpenBattleScreen()) screen->ShowGroupState();
  return false;
}

QString BattleScreenMonsterCaption() {
  ui::Screen* screen = OpenBattleScreen();
  return screen ? screen->FindControl("MonsterName")->Text() : QString();
}

// ---------------------------------------------------------------- chooser

ChooseOpponent::ChooseOpponent() : ui::Screen(screen::kChooseOpponent) {
  SetCaption("Which Opponent do you Choose?");
  SetBorder(ui::Border::FixedDialog);
  SetClientSize(4095, 1860);
  SetPositionInside(1620, 4125);
  SetBackColor(ui::kWhite);
  struct Place {
    int left, top;
  };
  constexpr Place kPlaces[7] = {{120, 240},  {120, 480},  {120, 720},  {2400, 240},
                                {2400, 480}, {2400, 720}, {1320, 1080}};
  for (int i = 0; i < 7; ++i) {
    const MockOpponentRow& row = MockOpponentTable[i];
    auto* option = new ui::OptionButton(
        this, row.option, QRect(kPlaces[i].left, kPlaces[i].top, 1575, 255), row.caption);
    option->SetBackColor(ui::kWhite);
  }
  Find<ui::OptionButton>("Goblins")->SetValue(true);
  auto* fight =
      new ui::CommandButton(this, "Command1", QRect(480, 1440, 1335, 375), "Let's Fight!");
  fight->onClick = [this] { StartMockCombat(); };
  auto* later =
      new ui::CommandButton(this, "Command2", QRect(2160, 1440, 1335, 375), "Maybe Later");
  later->onClick = [this] { MaybeLater(); };
}

void ChooseOpponent::StartMockCombat() {
  int chosen = 0;
  for (int i = 0; i < 7; ++i) {
    if (Find<ui::OptionButton>(MockOpponentTable[i].option)->Value()) chosen = i;
  }
  BattleStart start;
  start.kind = kMockCombat;
  start.picture = FillMockOpponent(Game(), chosen);
  StartBattle(start);
  ui::Screens().Close(Name());
}

void ChooseOpponent::MaybeLater() {
  Game().InCombat = 0;
  Game().BattleKind = 0;
  ui::Screens().Close(Name());
}

}  // namespace qm
