#include "combat/spell_menu.h"

#include "combat/battle_screen.h"
#include "combat/special_powers.h"
#include "combat/spell_casting.h"
#include "combat/spell_table.h"
#include "state/services.h"
#include "ui/colours.h"
#include "ui/controls.h"
#include "ui/screen_manager.h"

namespace qm {

namespace {

constexpr std::uint32_t kSpellMenuBack = ui::kYellow;

BattleScreen* OpenBattle() {
  return ui::Screens().Find<BattleScreen>(kBattleScreen);
}

bool AskWithQuestionIcon(const QString& text, const QString& title) {
  return ui::MsgBox(text, ui::Buttons::YesNo, ui::Icon::Question, title) == ui::Answer::Yes;
}

}  // namespace

SpellMenu::SpellMenu() : ui::Screen(kSpellMenu) {
  SetCaption("Spell Menu");
  SetBorder(ui::Border::FixedSingle);
  SetClientSize(6240, 2985);
  SetPositionInside(1605, 4020);
  SetBackColor(kSpellMenuBack);
  constexpr int kColumns[2] = {360, 3360};
  constexpr int kRows[5] = {240, 720, 1200, 1680, 2160};
  for (int i = 0; i < kSpellCount; ++i) {
    const QRect place(kColumns[i / 5], kRows[i % 5], 2535, 375);
    spells_[i] = new ui::CommandButton(this, QStringLiteral("Spell%1").arg(i + 1), place);
    spells_[i]->onClick = [this, i] { CastSpellNumber(i + 1); };
  }
  auto* cancel = new ui::CommandButton(this, "Command1", QRect(2280, 2640, 1695, 255), "Cancel");
  cancel->onClick = [this] { Cancel(); };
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
