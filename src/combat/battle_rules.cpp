/*
 * Builds battle events and plays out each part of a fight on the game state, telling every step to
 * a BattleReport. NextPartyTurn drives the round: it skips fallen members and copies the acting
 * member into the working copy. Once CurrentMember passes PartySize, it runs MonstersTurn, which
 * gives each standing monster one MonsterAction: a spell chosen through kCasterChoices, or a blow.
 * Attack and Flee are the party's moves. Fights end or halves close through CurrentMember,
 * GameOver, MockBattleLost, PartyFled and InCombat, which NextPartyTurn reads on its next pass.
 */
#include "combat/battle_rules.h"

#include <QStringBuilder>
#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

#include "combat/monster_names.h"
#include "combat/rolls.h"
#include "state/member_copy.h"
#include "state/number_text.h"

namespace qm {

// ---------------------------------------------------------------- events

BattleEvent BattleEvent::Message(const QString& text, const ui::Title& title) {
  // Each factory starts from a default event and sets only its own kind's fields, so the other
  // fields keep their defaults.
  BattleEvent e;
  e.kind = Kind::Message;
  e.text = text;
  e.title = title;
  return e;
}

BattleEvent BattleEvent::Sound(int effect) {
  BattleEvent e;
  e.kind = Kind::Sound;
  e.sound = effect;
  return e;
}

BattleEvent BattleEvent::Wound(int slot, double hp) {
  BattleEvent e;
  e.kind = Kind::Wound;
  e.slot = slot;
  e.hp = hp;
  return e;
}

BattleEvent BattleEvent::GroupChanged() {
  BattleEvent e;
  e.kind = Kind::GroupChanged;
  return e;
}

BattleEvent BattleEvent::End(BattleEnd end) {
  BattleEvent e;
  e.kind = Kind::End;
  e.end = end;
  return e;
}

// ---------------------------------------------------------------- helpers

bool AnyMemberStanding(const GameState& g) {
  // Capped by both PartySize and kPartySlots, so a PartySize above the slot count never reaches
  // past the slots.
  for (int k = 1; k <= g.PartySize && k <= kPartySlots; ++k) {
    if (g.Member(k).HP >= 1) return true;
  }
  return false;
}

void ReviveFallen(GameState& g, bool memberOneAlways) {
  // Member 1 has no MaxHP test. With memberOneAlways it is set to 1 even when standing, so a
  // member 1 on 20 HP drops to 1.
  if (memberOneAlways || g.Member(1).HP < 1) g.Member(1).HP = 1;
  // Every slot up to kPartySlots, not just PartySize. The MaxHP test keeps slots with MaxHP 0 at
  // their HP.
  for (int k = 2; k <= kPartySlots; ++k) {
    PartyMember& m = g.Member(k);
    if (m.HP < 1 && m.MaxHP > 0) m.HP = 1;
  }
}

void RestoreEveryone(GameState& g) {
  // Covers every slot, including those beyond PartySize.
  for (int k = 1; k <= kPartySlots; ++k) g.Member(k).HP = g.Member(k).MaxHP;
}

// ---------------------------------------------------------------- choices

const CasterChoiceRow kCasterChoices[7] = {
    {true, kCasterMage, 1, 4, MonsterChoice::Mage},
    {true, kCasterHealer, 1, 3, MonsterChoice::Heal},
    {true, 0, 5, 5, MonsterChoice::Nature},
    {true, kCasterNature, 1, 1, MonsterChoice::Nature},
    {false, kCasterMage, 1, 3, MonsterChoice::Mage},
    {false, kCasterHealer, 1, 2, MonsterChoice::Heal},
    {false, kCasterNature, 1, 1, MonsterChoice::Nature},
};

// The first matching row in table order wins. Example: a mage with low HP and r5 5 fails row 1,
// then matches the any-type row 3, giving Nature. A healer not low with r5 3 falls through to
// Blow.
MonsterChoice ChooseMonsterAction(double casterType, bool lowHP, int r5) {
  for (const CasterChoiceRow& row : kCasterChoices) {
    if (row.lowHP != lowHP) continue;
    if (row.casterType != 0 && row.casterType != casterType) continue;
    if (r5 >= row.r5From && r5 <= row.r5To) return row.choice;
  }
  return MonsterChoice::Blow;
}

bool BlowNeedsCoin(double armor, double r) {
  return r == 1 && armor < 4;
}

bool BlowHits(double armor, double r, int coin) {
  // Example: against armour 2, r 1 hits only on coin 2, and r 2 hits.
  if (BlowNeedsCoin(armor, r)) return coin == 2;
  // Example: against armour 6, r 1, 2 and 6 hit, and r 3 misses.
  return r == 1 || r == 2 || r == armor;
}

bool NeedsSecondRoll(double defense, double weapon, double r) {
  return r >= defense + 15 && defense - weapon >= 4;
}

bool BlowLands(double defense, double weapon, double r, double r2) {
  // Example: defence 10 needs r of 25 or more.
  if (r < defense + 15) return false;
  const double gap = defense - weapon;
  if (gap < 4) return true;
  // Example: defence 10 and weapon 3 give a gap of 7, so the blow lands on r2 7 or on r2 of 3 or
  // less. A gap of 2 lets every passing r land.
  return r2 == std::floor(gap) || r2 <= std::floor(gap * 0.5);
}

// ---------------------------------------------------------------- monsters

namespace {

// The end of a fight whose party has fallen.
BattleEnd LoseFight(GameState& g, BattleReport& report) {
  // A mock combat tells its End before setting MockBattleLost. Other fights tell PartyFallen and
  // then set GameOver.
  if (g.BattleKind == kMockCombat) {
    report.Tell(BattleEvent::Message("You lost your mock battle.", ui::kEmptyTitle));
    ReviveFallen(g, true);
    report.Tell(BattleEvent::End(BattleEnd::PracticeLost));
    g.MockBattleLost = 1;
    return BattleEnd::PracticeLost;
  }
  report.Tell(BattleEvent::End(BattleEnd::PartyFallen));
  g.GameOver = 1;
  return BattleEnd::PartyFallen;
}

// Draws a standing member and loads it into the working copy; nullopt once
// the party has fallen.
std::optional<int> PickTarget(GameState& g, bool blow) {
  // Keeps drawing until it finds a standing member. The AnyMemberStanding test stops the loop when
  // nobody stands, which would otherwise draw forever. Each draw overwrites the working copy, so
  // on nullopt it holds the last member drawn.
  for (;;) {
    const int t = 1 + static_cast<int>(Draw(g.PartySize));
    const PartyMember& m = g.Member(t);
    g.CurName = m.Name;
    g.CurArmor = m.Armor;
    g.CurHP = m.HP;
    // Only blows load CurSex, and MonsterBlow reads it to pick its sound.
    if (blow) g.CurSex = m.Sex;
    if (!AnyMemberStanding(g)) return std::nullopt;
    if (m.HP >= 1) return t;
  }
}

// The target loses d once its message has been read.
void Wound(GameState& g, BattleReport& report, int target, double d) {
  // Nothing clamps the result, so HP can go below 0. The Wound event carries the new value.
  g.CurHP -= d;
  g.Member(target).HP = g.CurHP;
  report.Tell(BattleEvent::Wound(target, g.CurHP));
}

void GroupHeals(GameState& g, double h) {
  // Example: a pool of 30 out of 40 healed by 15 stops at 40.
  g.MonsterGroupHP = std::min(g.MonsterGroupHP + h, g.MonsterMaxHP);
}

void SpellFailed(const GameState& g, BattleReport& report) {
  report.Tell(BattleEvent::Message(
      SpellCasterName(g.MonsterGroupName) + " unsuccessfully tries to cast a spell.",
      QStringLiteral("Spell Failed!")));
}

// A spell that strikes one member for d: the cost is taken, the target
// picked, the message told, the wound written.
BattleEnd SpellWound(GameState& g, BattleReport& report, double d, double cost,
                     const std::function<QString()>& text, const QString& title) {
  // The cost is taken before a target is picked, so it is spent even when the party has fallen.
  g.MonsterSpellPoints -= cost;
  const std::optional<int> target = PickTarget(g, false);
  if (!target) return LoseFight(g, report);
  // text() runs only after PickTarget, so the message names the member just drawn.
  report.Tell(BattleEvent::Message(text(), title));
  Wound(g, report, *target, d);
  return BattleEnd::None;
}

BattleEnd CastHeal(GameState& g, BattleReport& report, double s) {
  // Heal fails when s is 12 or more.
  if (s >= 12) {
    SpellFailed(g, report);
    return BattleEnd::None;
  }
  g.MonsterSpellPoints -= 3;
  const double h = 3 + Draw(g.MonsterStrength);
  GroupHeals(g, h);
  report.Tell(BattleEvent::Message(
      SpellCasterName(g.MonsterGroupName) + " casts Heal, gaining " + Num(h) + " hit points.",
      QStringLiteral("Heal Successful")));
  report.Tell(BattleEvent::GroupChanged());
  return BattleEnd::None;
}

BattleEnd CastNature(GameState& g, BattleReport& report, double s) {
  const QString caster = SpellCasterName(g.MonsterGroupName);
  const bool named = IsNamedFoe(g.MonsterGroupName);
  // Coin 2 heals by herbalism and fails at s 14 or more. The other side summons a storm, which
  // fails at s 8 or more and costs 5.
  const double coin = Draw(2) + 1;
  if (coin == 2) {
    if (s >= 14) {
      SpellFailed(g, report);
      return BattleEnd::None;
    }
    g.MonsterSpellPoints -= 3;
    const double h = Draw(3) + 3;
    GroupHeals(g, h);
    const QString how =
        named ? " uses herbalism to heal for " : " uses its knowledge of herbalism to heal for ";
    report.Tell(BattleEvent::Message(caster + how + Num(h) + " hit points.",
                                     QStringLiteral("Heal Successful")));
    report.Tell(BattleEvent::GroupChanged());
    return BattleEnd::None;
  }
  if (s >= 8) {
    SpellFailed(g, report);
    return BattleEnd::None;
  }
  const double d = Draw(15) + 1;
  // The lambda captures by reference because CurName is set later, by PickTarget inside
  // SpellWound.
  return SpellWound(
      g, report, d, 5,
      [&] {
        return caster + " summons a storm.  " + g.CurName + " is hit for " + Num(d) +
               (named ? " points of damage." : " points of damage");
      },
      QStringLiteral("Storm's a Brewing!"));
}

// The mage spells that strike a member: the roll r3 that picks them, the S
// at which they fail, the damage base + Int(spell points x scale x Rnd)
// (from the points before the cost), the cost and the words.
struct WoundingSpell {
  double r3;
  double failsAt;
  double base;
  double scale;
  double cost;
  const char* words;
};
// Example: a Magic Missile with 6 spell points deals 2 + Draw(12) and costs 1.
constexpr WoundingSpell kWoundingSpells[] = {
    {2, 8, 2, 2, 1, " is hit with a Magic Missile, inflicting "},
    {3, 6, 5, 3, 3, " is zapped with a Lightning Bolt, inflicting "},
};

BattleEnd CastMage(GameState& g, BattleReport& report, double s) {
  Reseed(1.0f);
  const double r3 = Draw(3) + 1;
  // r3 of 1 matches no row and falls through to the Aura of Evil.
  for (const WoundingSpell& spell : kWoundingSpells) {
    if (spell.r3 != r3) continue;
    if (s >= spell.failsAt) {
      SpellFailed(g, report);
      return BattleEnd::None;
    }
    const double d = spell.base + Draw(g.MonsterSpellPoints * spell.scale);
    return SpellWound(
        g, report, d, spell.cost,
        [&] { return g.CurName + spell.words + Num(d) + " points of damage"; },
        QStringLiteral("Ouch!"));
  }
  if (s >= 11) {
    SpellFailed(g, report);
    return BattleEnd::None;
  }
  // The Aura raises both strength and defence by 1 and costs 2.
  g.MonsterStrength += 1;
  g.MonsterDefense += 1;
  g.MonsterSpellPoints -= 2;
  report.Tell(BattleEvent::Message(
      "The Aura of Evil takes effect, increasing the enemy's strength and defensive abilities.",
      QStringLiteral("Uh oh!")));
  return BattleEnd::None;
}

BattleEnd MonsterBlow(GameState& g, BattleReport& report) {
  const std::optional<int> target = PickTarget(g, true);
  if (!target) return LoseFight(g, report);
  const double most = MonsterOwnBlow(g);
  const double r = 1 + Draw(g.CurArmor);
  // coin stays 0 when no coin is needed, and BlowHits ignores it then.
  const int coin = BlowNeedsCoin(g.CurArmor, r) ? static_cast<int>(Draw(2)) + 1 : 0;
  // The commonest messages of a fight: each is built in one piece.
  const QString name = BareName(g.MonsterGroupName);
  if (!BlowHits(g.CurArmor, r, coin)) {
    report.Tell(BattleEvent::Sound(7));
    report.Tell(
        BattleEvent::Message(name % QLatin1String(" Missed"), QStringLiteral("You're lucky!")));
    return BattleEnd::None;
  }
  const double d = 1 + Draw(most);
  // Sound 10 when CurSex is 1, otherwise 11.
  report.Tell(BattleEvent::Sound(g.CurSex == 1 ? 10 : 11));
  // The singular wording is used only for exactly 1 point.
  const QLatin1String points(d == 1 ? " point of damage on " : " points of damage on ");
  report.Tell(BattleEvent::Message(
      name % QLatin1String(" hit for ") % Num(d) % points % g.CurName % QLatin1Char('.'),
      QStringLiteral("Ouch!")));
  Wound(g, report, *target, d);
  return BattleEnd::None;
}

BattleEnd MonsterAction(GameState& g, BattleReport& report) {
  Reseed(4.0f);
  const double s = Draw(15) + 1;
  MonsterChoice choice = MonsterChoice::Blow;
  if (g.MonsterSpellType > 0) {
    // Example: with MonsterMaxHP 50, the group is low below 20.
    const bool low = g.MonsterGroupHP < 0.4 * g.MonsterMaxHP;
    // Groups whose MonsterSpellType is not above 0 always strike, and r5 is not drawn for them.
    choice = ChooseMonsterAction(g.MonsterSpellType, low, static_cast<int>(Draw(5)) + 1);
  }
  switch (choice) {
    case MonsterChoice::Heal:
      return CastHeal(g, report, s);
    case MonsterChoice::Nature:
      return CastNature(g, report, s);
    case MonsterChoice::Mage:
      return CastMage(g, report, s);
    case MonsterChoice::Blow:
      break;
  }
  return MonsterBlow(g, report);
}

}  // namespace

BattleEnd MonstersTurn(GameState& g, BattleReport& report) {
  // The number of actions is fixed when the half starts. Example: 2.5 standing gives actions at i
  // 0, 1 and 2.
  const double actions = g.MonstersStanding;
  for (double i = 0; i < actions; ++i) {
    if (report.Abandoned()) return BattleEnd::None;
    const BattleEnd end = MonsterAction(g, report);
    if (end != BattleEnd::None) return end;
    // Once spell points fall below 1, the group is no longer a caster for the rest of the fight.
    if (g.MonsterSpellPoints < 1) g.MonsterSpellType = kCasterNone;
  }
  g.CurrentMember = 1;
  return BattleEnd::None;
}

// ---------------------------------------------------------------- turn order

TurnResult NextPartyTurn(GameState& g, BattleReport& report, bool monstersMayAct) {
  for (;;) {
    // The end flags are checked on every pass, so a monsters' half that ends the fight stops the
    // loop on the next pass.
    if (report.Abandoned()) return TurnResult::Ended;
    if (g.MockBattleLost == 1) {
      ReviveFallen(g, true);
      return TurnResult::Ended;
    }
    if (g.GameOver == 1) return TurnResult::Ended;
    // Each held round spent gives the party another half without a monsters' half between. For
    // example, 2 held rounds give two extra party halves.
    if (g.CurrentMember > g.PartySize && g.MonsterHeldRounds > 0) {
      g.MonsterHeldRounds -= 1;
      g.CurrentMember = 1;
    }
    if (g.CurrentMember > g.PartySize) {
      // CurrentMember is left past PartySize, so the monsters' half runs on the first call that
      // allows it.
      if (!monstersMayAct) return TurnResult::NotShown;
      // Nobody stands and no monster can act to notice it.
      if (!AnyMemberStanding(g) && g.MonstersStanding < 1) {
        LoseFight(g, report);
        return TurnResult::Ended;
      }
      if (MonstersTurn(g, report) != BattleEnd::None) return TurnResult::Ended;
      if (report.Abandoned()) return TurnResult::Ended;
      continue;
    }
    const int k = static_cast<int>(g.CurrentMember);
    // Values below 1 and fallen members are both skipped by moving on one slot.
    if (k < 1 || g.Member(k).HP < 1) {
      g.CurrentMember += 1;
      continue;
    }
    CopyMemberToCurrent(g, k, MemberFields::Battle);
    return TurnResult::MemberReady;
  }
}

// ---------------------------------------------------------------- attack

void Attack(GameState& g, const QString& weaponCaption, BattleReport& report) {
  Reseed(3.0f);
  // The weapon caption's first four characters, without leading spaces, are compared. Example:
  // "Vorn Blade" gives "Vorn" and passes.
  QString head = weaponCaption.left(4);
  while (head.startsWith(QLatin1Char(' '))) head.remove(0, 1);
  if (g.MonsterGroupName == kSlynndar && head != QLatin1String("Vorn")) {
    report.Tell(BattleEvent::Message(
        "     Slynndar laughs when hit by your weapons.  \"Those aren't Vorn weapons!  They "
        "can't hurt ME!",
        ui::kEmptyTitle));
    return;
  }
  if (g.MonsterGroupName == kZalbor) {
    report.Tell(BattleEvent::Message("Zalbor is unaffected by your puny weapons.",
                                     QStringLiteral("Ha Ha Ha!")));
    return;
  }
  // The floor applies before the division. Example: weapon 5, strength 10 and dexterity 8 give 5 +
  // 28 / 4.5 = 11.22.
  const double most = g.CurWeapon + std::floor(2 * g.CurStrength + g.CurDexterity) / 4.5;
  const double r = Draw(100) + 1;
  // r2 stays 0 when it is not needed, and BlowLands does not read it then.
  const double r2 = NeedsSecondRoll(g.MonsterDefense, g.CurWeapon, r)
                        ? 1 + Draw(g.MonsterDefense - g.CurWeapon)
                        : 0;
  if (!BlowLands(g.MonsterDefense, g.CurWeapon, r, r2)) {
    report.Tell(BattleEvent::Sound(7));
    report.Tell(BattleEvent::Message(QStringLiteral("You Missed!"), QStringLiteral("Oops!")));
    return;
  }
  const double d = 1 + Draw(most);
  report.Tell(BattleEvent::Sound(6));
  const bool named = IsNamedFoe(g.MonsterGroupName);
  const QLatin1String hit(named ? "You hit " : "You hit the ");
  const QString whom = named ? BareName(g.MonsterGroupName) : g.MonsterGroupName;
  const QLatin1String points(d == 1 ? " point of damage." : " points of damage.");
  report.Tell(BattleEvent::Message(hit % whom % QLatin1String(" for ") % Num(d) % points,
                                   QStringLiteral("Good Hit!")));
  // The pool is lowered only after the message is told, and it is not clamped at 0.
  g.MonsterGroupHP -= d;
  report.Tell(BattleEvent::GroupChanged());
}

// ---------------------------------------------------------------- flight

namespace {

FleeResult EndPartyHalf(GameState& g) {
  // PartySize + 1 is how NextPartyTurn sees that the party's half is over.
  g.CurrentMember = g.PartySize + 1;
  return FleeResult::HalfEnded;
}

FleeResult Escape(GameState& g, BattleReport& report) {
  report.Tell(BattleEvent::Message("Your party was able to flee.",
                                   QStringLiteral("You successfully fled")));
  g.PartyFled = 1;
  // A mock flight revives the fallen, and member 1 only when it is below 1.
  if (g.BattleKind == kMockCombat) ReviveFallen(g, false);
  report.Tell(BattleEvent::End(BattleEnd::Fled));
  g.InCombat = 0;
  return FleeResult::Fled;
}

}  // namespace

FleeResult Flee(GameState& g, BattleReport& report) {
  // Zalbor blocks the flight before the question and uses up the party's half.
  if (g.MonsterGroupName == kZalbor) {
    report.Tell(
        BattleEvent::Message("Zalbor stops your attempt to flee", QStringLiteral("Ha Ha Ha!")));
    return EndPartyHalf(g);
  }
  if (!report.Ask("Are you sure you want your party to flee?", QStringLiteral("Flee?")))
    return FleeResult::Cancelled;
  // A scripted fight asks first, then refuses, and the half still ends.
  if (g.BattleKind == kScriptedFight) {
    report.Tell(
        BattleEvent::Message("You are unable to flee from battle.", QStringLiteral("Sorry")));
    return EndPartyHalf(g);
  }
  const double r = Draw(30) + 1;
  // A mock combat always escapes. Otherwise, with 4 standing, any r of 4 or more escapes.
  if (g.BattleKind == kMockCombat || r >= g.MonstersStanding) return Escape(g, report);
  report.Tell(
      BattleEvent::Message("You are unable to flee from the battle.", QStringLiteral("Sorry")));
  return EndPartyHalf(g);
}

}  // namespace qm
