#include "combat/spell_menu.h"

#include "combat/battle_screen.h"
#include "combat/special_powers.h"
#include "combat/spell_casting.h"
#include "combat/spell_table.h"
#include "state/services.h"
#include "ui/colours.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/screen_manager.h"

namespace qm {

namespace {

using ui::Kind;

const ui::ScreenRow kSpellMenuScreen = {
    .name = kSpellMenu,
    .caption = "Spell Menu",
    .twips = {6240, 2985},
    .place = ui::Place::Inside,
    .at = {1605, 4020},
    .back = ui::kYellow,
};

// A spell's button; its caption is the class's spell, given on load.
constexpr ui::ControlRow SpellButton(const char* name, int left, int top) {
  return {.kind = Kind::Button, .name = name, .twips = {left, top, 2535, 375}};
}

// Spells 1 to 5 down the left, 6 to 10 down the right.
const ui::ControlRow kSpellMenuControls[] = {
    SpellButton("Spell1", 360, 240),
    SpellButton("Spell2", 360, 720),
    SpellButton("Spell3", 360, 1200),
    SpellButton("Spell4", 360, 1680),
    SpellButton("Spell5", 360, 2160),
    SpellButton("Spell6", 3360, 240),
    SpellButton("Spell7", 3360, 720),
    SpellButton("Spell8", 3360, 1200),
    SpellButton("Spell9", 3360, 1680),
    SpellButton("Spell10", 3360, 2160),
    {.kind = Kind::Button,
     .name = "Command1",
     .twips = {2280, 2640, 1695, 255},
     .caption = "Cancel"},
};

BattleScreen* OpenBattle() {
  return ui::Screens().Find<BattleScreen>(kBattleScreen);
}

bool AskWithQuestionIcon(const QString& text, const QString& title) {
  return ui::MsgBox(text, ui::Buttons::YesNo, ui::Icon::Question, title) == ui::Answer::Yes;
}

}  // namespace

SpellMenu::SpellMenu() : ui::Screen(kSpellMenu) {
  ui::ApplyScreenRow(this, kSpellMenuScreen);
  const ui::Form form = ui::PlaceRows(this, kSpellMenuControls);
  for (int i = 0; i < kSpellCount; ++i) {
    spells_[i] = form.Get<ui::CommandButton>(QStringLiteral("Spell%1").arg(i + 1));
    spells_[i]->onClick = [this, i] { CastSpellNumber(i + 1); };
  }
  form.Get<ui::CommandButton>("Command1")->onClick = [this] { Cancel(); };
}

void SpellMenu::OnLoad() {
  const GameState& g = Game();
  SetCaption(SpellMenuCaption(g.CurSpellPoints));
  for (int n = 1; n <= kSpellCount; ++n) {
    spells_[n - 1]->SetEnabled(SpellOffered(g.CurSpellPoints, n));
    spells_[n - 1]->SetCaption(SpellCaption(g.CurClass, n));
  }
}

void SpellMenu::CastSpellNumber(int n) {
  if (BattleScreen* battle = OpenBattle()) {
    CastSpell(Game(), n, BattleScreenMonsterCaption(), battle->Narrator());
    // Unless the spell ended the fight: the next member, or the monsters'
    // half, played with the menu still open.
    battle->PassTurn();
  }
  // Closed, the menu no longer holds the battle (a spell that ended the
  // fight has closed it with its battle already).
  ui::Screens().Close(Name());
}

void SpellMenu::Cancel() {
  // The battle screen's activation fills the panel again for the same
  // member, with its own class.
  ui::Screens().Close(Name());
}

void CastButtonClicked(BattleScreen& battle) {
  GameState& g = Game();
  if (CastRefused(g, battle.Narrator())) return;
  const std::optional<double> school = ChooseSpellSchool(g.CurClass, AskWithQuestionIcon);
  if (!school) return;
  g.CurClass = *school;
  ui::Screens().Show(kSpellMenu);
}

void SpecialButtonClicked(BattleScreen& battle) {
  const SpecialPress press = PressSpecial(Game(), battle.Narrator());
  if (!press.used) return;
  if (!press.picture.isEmpty() && battle.StillOn()) battle.SetMonsterPicture(press.picture);
  battle.PassTurn();
}

}  // namespace qm
