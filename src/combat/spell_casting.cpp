/*
 * Resolves one spell in battle without any window of its own, and also supplies the Cast button's
 * refusal check, school choice and spell menu values. CastSpell checks the spell number, reseeds,
 * rolls success through SpellSucceeds, then builds a Cast holding the state, the report, the
 * group's three name forms and the standing count. It runs the effect that kEffects holds for that
 * spell row and school. Each effect changes GameState directly (monster hit points, strength,
 * defence, spell type, hold rounds or party healing) and tells its sounds and messages to the
 * BattleReport. Afterwards the points are spent and written back to the member, and GroupChanged
 * is told last.
 */
#include "combat/spell_casting.h"

#include <algorithm>
#include <cmath>

#include "combat/battle_rules.h"
#include "combat/heal_party.h"
#include "combat/monster_names.h"
#include "combat/rolls.h"
#include "combat/spell_table.h"
#include "state/number_text.h"
#include "ui/services.h"

namespace qm {

namespace {

// What an effect works with: the state, the report, the group's names and
// S, the monsters standing when the spell takes effect.
struct Cast {
  GameState& g;
  BattleReport& report;
  // True when the group is a named foe; Pick and several effects choose their wording from it.
  bool named;
  QString storedName;  // the group's name as stored
  QString bareName;    // the name without its "~"
  QString shownName;   // the name as the panel shows it
  // Taken before the effect runs, so damage dealt by the effect does not change it, and plural
  // wording uses the count from before the hit.
  double standing;     // the monsters standing when the spell takes effect

  // Returns the foe text for a named foe and the group text otherwise.
  QString Pick(const QString& group, const QString& foe) const { return named ? foe : group; }
  void Say(const QString& text, const QString& title) const {
    report.Tell(BattleEvent::Message(text, title));
  }
  void Sound(int effect) const { report.Tell(BattleEvent::Sound(effect)); }
  // Subtracts straight from the group's pooled hit points, with no floor applied here.
  void Lose(double d) const { g.MonsterGroupHP -= d; }
  void RemoveMonsters(double k) const {
    // Takes one monster's share of the maximum per monster removed: MonsterMaxHP 30 with
    // MonsterCount 3 loses 10 per monster. A count of 0 is treated as 1.
    g.MonsterGroupHP -= k * g.MonsterMaxHP / std::max(g.MonsterCount, 1.0);
  }
};

using Effect = void (*)(const Cast&);

// ---- damage ----

void MagicMissile(const Cast& c) {
  // Damage scales with the caster's own hit points: CurHP 20 gives 1 + Draw(10).
  const double d = 1 + Draw(c.g.CurHP * 0.5);
  c.Sound(1);
  c.Lose(d);
  if (c.named) {
    c.Say("Magic Missile hits " + c.bareName + " for " + Num(d) + " points of damage.",
          "Good Hit!");
  } else {
    c.Say("Magic Missile hits the " + c.storedName + " for " + Num(d) + " points of damage.",
          "Successful hit!");
  }
}

void SummonInsect(const Cast& c) {
  // A fixed range that does not depend on the caster's hit points.
  const double d = Draw(5) + 1;
  c.Sound(1);
  c.Lose(d);
  c.Say(c.Pick("The summoned insects attack the " + c.storedName,
               "The summoned insects attack " + c.bareName) +
            " for " + Num(d) + " points of damage.",
        "Insect Swarm!");
}

// 5 + Int((HP x 0.5 - 5) x Rnd): below 10 hit points it falls under 5.
double LightningDamage(const GameState& g) {
  return 5 + Draw(g.CurHP * 0.5 - 5);
}

void LightningBolt(const Cast& c) {
  // Shares its damage formula with RangerLightning.
  const double d = LightningDamage(c.g);
  c.Sound(1);
  c.Lose(d);
  const QString rest = " is struck by lightning for " + Num(d) + " points of damage.";
  if (c.named) {
    c.Say(c.bareName + rest, "Zap!");
  } else {
    c.Say("The " + c.storedName + rest, "Lightning");
  }
}

void Spark(const Cast& c) {
  // A quarter of the caster's hit points: CurHP 20 gives 1 + Draw(5).
  const double d = 1 + Draw(c.g.CurHP * 0.25);
  c.Sound(1);
  c.Lose(d);
  const QString rest = ", causing " + Num(d) + " points of damage.";
  if (c.named) {
    c.Say("The spark ignites " + c.bareName + rest, "Burn, Baby Burn!");
  } else {
    c.Say("The spark ignites the " + c.storedName + rest, "Burn, Baby, Burn!");
  }
}

// Damage is a quarter of the group's maximum hit points, not the caster's. MonsterMaxHP 10 gives
// 2.5, which becomes 2, and 14 gives 3.5, which becomes 4.
void FrostTouch(const Cast& c) {
  // Halves go to the even neighbour.
  const double d = std::nearbyint(c.g.MonsterMaxHP * 0.25);
  c.Sound(1);
  c.Lose(d);
  c.Say("You freeze the enemy for " + Num(d) + " points of damage.", "Chill out!");
}

void PlantPower(const Cast& c) {
  static const char* const kPlants[3] = {
      "Vines strangle the ",
      "Some mold releases spores that choke the ",
      "A thorny bush stabs the ",
  };
  // The damage is a fixed 10 and is taken before the text is chosen. For an unnamed group, Draw(3)
  // indexes kPlants.
  c.Lose(10);
  // A named foe always meets the tree: no message roll is drawn.
  const QString text =
      c.named ? "A large tree falls on " + c.bareName + " for 10 points of damage."
              : kPlants[static_cast<int>(Draw(3))] + c.storedName + " for 10 points of damage";
  c.Sound(1);
  c.Say(text, "Plant Power!");
}

void DivineAxe(const Cast& c) {
  // Uses the same quarter-of-hit-points formula as Spark.
  const double d = 1 + Draw(c.g.CurHP * 0.25);
  c.Sound(1);
  c.Lose(d);
  if (c.named) {
    c.Say("You summon a divine axe and throw it at " + c.bareName + " for " + Num(d) +
              " points of damage.",
          "Divine Axe Successful!");
  } else {
    c.Say("You summon a divine axe and throw it at the " + c.storedName + ", causing " + Num(d) +
              " points of damage.",
          "Divine Axe Successful");
  }
}

void Storm(const Cast& c) {
  // Spell 6 fails by itself against named foes, so this text only ever needs the stored name.
  const double d = Draw(15) + 1;
  c.Sound(1);
  c.Lose(d);
  c.Say("A large storm is summoned, striking the " + c.storedName + " for " + Num(d) +
            " points of damage.",
        "Storm Clouds are Forming");
}

// Spell 8 of the Ranger fails against named foes, so only the stored name is used.
void RangerLightning(const Cast& c) {
  const double d = LightningDamage(c.g);
  c.Sound(1);
  c.Lose(d);
  c.Say("Lightning strikes the " + c.storedName + " for " + Num(d) + " points of damage.",
        "Lightning!");
}

void DragonCall(const Cast& c) {
  static const char* const kColours[5] = {"black", "silver", "green", "red", "gold"};
  // Half the caster's hit points, rounded down, plus a draw on one and a half times them: CurHP 20
  // gives 10 + Draw(30). The damage is drawn before the colour.
  const double d = std::floor(c.g.CurHP * 0.5) + Draw(1.5 * c.g.CurHP);
  const QString colour = kColours[static_cast<int>(Draw(5))];
  c.Sound(3);
  c.Lose(d);
  c.Say("A large " + colour + " dragon is summoned, and hits for " + Num(d) + " points of damage.",
        "Dragon Summoned");
}

// ---- the group's own blow turned on itself ----

double GroupBlow(const GameState& g) {
  return MonsterOwnBlow(g);
}

// The group hits itself with its own blow: alone, "itself"; with others
// standing, "another" of them.
void GroupHitsItself(const Cast& c, const QString& alone, const QString& another,
                     const QString& title) {
  // The damage is the group's own blow. With 1 standing the alone text is used; with 2 or more it
  // reads "another " followed by the group's name.
  const double d = GroupBlow(c.g);
  c.Lose(d);
  c.Sound(1);
  const QString points = " for " + Num(d) + " points of damage.";
  c.Say("The " + c.storedName + (c.standing < 2 ? alone : another + c.storedName) + points, title);
}

void Insanity(const Cast& c) {
  GroupHitsItself(c, " goes insane and hits itself", " goes insane and hits another ",
                  "Glimmerskorn");
}

void MinorCharm(const Cast& c) {
  GroupHitsItself(c, " is charmed, so it hits itself", " is charmed and hits another ",
                  "Charming, aren't we?");
}

// ---- weakening ----

void LowerDefense(GameState& g) {
  LowerDefence(g);
}

void LowerStrength(GameState& g) {
  // Strength never drops below 2: 5 becomes 4, and 2 stays 2.
  g.MonsterStrength = std::max(g.MonsterStrength - 1, 2.0);
}

// A weakening spell: its sound, the group one point weaker, its words.
void Weaken(const Cast& c, int sound, void (*lower)(GameState&), const QString& text,
            const QString& title) {
  c.Sound(sound);
  lower(c.g);
  c.Say(text, title);
}

void Glitter(const Cast& c) {
  Weaken(c, 1, LowerDefense, c.Pick("The " + c.storedName, c.bareName) + " begins to glitter.",
         "Glitter takes effect!");
}

void RangerGlitter(const Cast& c) {
  Weaken(c, 1, LowerDefense, "The enemy begins to glitter.", "Glitter takes effect!");
}

void Chant(const Cast& c) {
  Weaken(
      c, 2, LowerDefense,
      c.Pick("Your chanting affects the " + c.storedName, "Your chanting affects " + c.bareName) +
          "'s defense.",
      "Chanting is Successful!");
}

void Nausea(const Cast& c) {
  Weaken(c, 1, LowerStrength, "The enemy becomes sick, losing one point of strength.",
         "A Wave of Nausea");
}

void Curse(const Cast& c) {
  Weaken(c, 1, LowerStrength,
         "Your curse affects the " + c.storedName + ", decreasing its strength by 1.",
         "Curse Successful");
}

void BlockMagic(const Cast& c) {
  // A spell type above 0 marks a caster. The no-use branch plays no sound, but CastSpell still
  // spends the points.
  if (c.g.MonsterSpellType > 0) {
    c.Sound(1);
    c.Say("You successfully stop the " + c.storedName + " from being able to use magic.",
          "Block Successful.");
    c.g.MonsterSpellType = kCasterNone;
    return;
  }
  c.Say("The " + c.storedName + " already can't cast spells, so the spell is of no use.",
        "Why Bother?");
}

void Hold(const Cast& c) {
  c.Sound(1);
  // Set rather than added, so casting it on a group already held still leaves 1.
  c.g.MonsterHeldRounds = 1;
  // Spell 9 fails against named foes, so only unnamed groups reach this. The verb's number follows
  // the standing count.
  c.Say("The " + c.shownName + (c.standing > 1 ? " are held." : " is held."),
        "Stay put, " + c.shownName);
}

// ---- healing ----

void Heal(const Cast& c, double amount, int sound) {
  // One roll is given to every member, and the message reports that rolled amount.
  HealParty(c.g, amount);
  c.Sound(sound);
  c.Say("Each party member heals " + Num(amount) + " points of damage.", "Healing Successful!");
}

void MinorHealing(const Cast& c) {
  Heal(c, Draw(5) + 1, 1);
}

void Herbalist(const Cast& c) {
  Heal(c, Draw(3) + 1, 1);
}

void Healing(const Cast& c) {
  // Uses a different sound from the fixed-range heals: CurHP 20 gives 1 + Draw(5).
  Heal(c, 1 + Draw(c.g.CurHP * 0.25), 5);
}

// ---- removing monsters ----

void DeathWish(const Cast& c) {
  c.Sound(1);
  // Removes one monster's share of hit points, whatever the number standing.
  c.RemoveMonsters(1);
  c.Say("Your Death Wish kills the " + c.storedName + " instantly.", "Die, Evil Beast!");
}

void Scare(const Cast& c) {
  c.Sound(1);
  c.RemoveMonsters(1);
  c.Say("The " + c.storedName + " becomes scared and runs away.", "AAAH!");
}

void Tree(const Cast& c) {
  c.Sound(1);
  c.RemoveMonsters(1);
  c.Say(
      "The " + c.storedName + " is turned into a large tree, effectively removing it from battle.",
      "Life's a Birch");
}

void Disintegrate(const Cast& c) {
  // k monsters' shares are removed even when fewer stand. With 2 standing and k 3, the whole group
  // is named; with 5 standing and k 2, it reads "You disintegrate 2".
  const double k = Draw(3) + 1;
  c.RemoveMonsters(k);
  c.Sound(1);
  const QString title = QStringLiteral("Disintegration Successful");
  if (k == 1 && c.standing <= 1) {
    if (c.named) {
      c.Say(c.bareName + " is disintegrated.", "That must hurt!");
    } else {
      c.Say("The " + c.storedName + " is disintegrated.", title);
    }
  } else if (k == 1) {
    c.Say("You disintegrate 1 " + c.storedName + ".", title);
  } else if (c.standing <= k) {
    c.Say("You disintegrate the " + c.shownName + ".", title);
  } else {
    c.Say("You disintegrate " + Num(k) + " " + c.shownName + ".", title);
  }
}

void WordOfDeath(const Cast& c) {
  const double k = Draw(3) + 1;
  // Follows the same four cases as Disintegrate. A named foe gets the mortal injury text when one
  // falls alone or the draw covers all standing.
  c.RemoveMonsters(k);
  c.Sound(4);
  const QString mortal = "The Word of Death affects " + c.bareName + ", causing mortal injury.";
  if (k == 1 && c.standing <= 1) {
    c.Say(c.Pick("The Word of Death affects the " + c.storedName + ", killing it.", mortal),
          "Death");
  } else if (k == 1) {
    c.Say("Your Word of Death kills 1 " + c.storedName + ".", "Death");
  } else if (c.standing <= k) {
    c.Say(c.Pick("Your Word of Death kills the " + c.shownName + ".", mortal), "Death");
  } else {
    c.Say("Your Word of Death kills " + Num(k) + " " + c.shownName + ".", "Death");
  }
}

// The effects, by spell (row) and school (Mage, Cleric, Ranger).
struct EffectRow {
  Effect mage;
  Effect cleric;
  Effect ranger;
};
// Rows follow SpellTable's order, so each button's caption matches the effect it runs. For
// example, Ranger spell 3 reuses MagicMissile.
constexpr EffectRow kEffects[kSpellCount] = {
    {MagicMissile, MinorHealing, Herbalist},
    {Glitter, Chant, SummonInsect},
    {LightningBolt, Spark, MagicMissile},
    {FrostTouch, Healing, PlantPower},
    {Nausea, DivineAxe, RangerGlitter},
    {DeathWish, Curse, Storm},
    {BlockMagic, BlockMagic, BlockMagic},
    {Insanity, MinorCharm, RangerLightning},
    {Scare, Hold, Tree},
    {Disintegrate, WordOfDeath, DragonCall},
};

Effect EffectOf(double school, int n) {
  // n must be 1 to 10; CastSpell checks this before any lookup.
  const EffectRow& row = kEffects[n - 1];
  if (school == kSchoolCleric) return row.cleric;
  if (school == kSchoolRanger) return row.ranger;
  // Any school other than Cleric or Ranger takes the Mage column, as SpellCaption does.
  return row.mage;
}

bool IsMinorCharm(double school, int n) {
  return school == kSchoolCleric && n == 8;
}

// The success roll Q = 1 + Int(X x Rnd) fails above X - 2 (X the
// intelligence, or for Minor Charm the mean of charisma and intelligence).
// A spell that fails by itself against a named foe draws no roll.
bool SpellSucceeds(const GameState& g, double school, int n) {
  // Intelligence 10 draws q from 1 + Draw(10) and succeeds only for q up to 8. For Minor Charm,
  // charisma 12 and intelligence 8 also give x = 10.
  if (IsNamedFoe(g.MonsterGroupName) && FailsAgainstNamedFoe(school, n)) return false;
  const double x =
      IsMinorCharm(school, n) ? (g.CurCharisma + g.CurIntelligence) / 2 : g.CurIntelligence;
  const double q = 1 + Draw(x);
  return q <= x - 2;
}

// The questions that pick a school for the other casting classes.
struct SchoolQuestionRow {
  const char* text;
  const char* title;
  double school;
};
constexpr SchoolQuestionRow kSchoolQuestions[3] = {
    {"Do you wish to cast a magic spell?", "Mage Powers?", kSchoolMage},
    {"Do you wish to cast a clerical spell?", "Cleric Powers?", kSchoolCleric},
    {"Do you wish to cast a ranger spell?", "Ranger Powers?", kSchoolRanger},
};

}  // namespace

bool CastRefused(const GameState& g, BattleReport& report) {
  struct Refusal {
    bool holds;
    const char* text;
    const char* title;
  };
  // Checked in order, and only the first refusal that holds is told; no spell points outranks the
  // named foes.
  const Refusal refusals[3] = {
      {g.CurSpellPoints < 1, "You do not have enough spell points to cast a spell.",
       "No spell points!"},
      {g.MonsterGroupName == kZalbor, "Zalbor is unaffected by your puny spells.", "Ha Ha Ha!"},
      {g.MonsterGroupName == kSlynndar, "Slynndar's evil presence causes your spell to fizzle.",
       "Uh, Oh!"},
  };
  for (const Refusal& r : refusals) {
    if (!r.holds) continue;
    report.Tell(BattleEvent::Message(QString::fromUtf8(r.text), QString::fromUtf8(r.title)));
    return true;
  }
  return false;
}

std::optional<double> ChooseSpellSchool(double cls, const SchoolQuestion& ask) {
  // A class whose value is a school casts from its own list without being asked.
  if (cls == kSchoolCleric || cls == kSchoolMage || cls == kSchoolRanger) return cls;
  for (const SchoolQuestionRow& row : kSchoolQuestions) {
    // The first Yes wins, and the later questions are not asked.
    if (ask(QString::fromUtf8(row.text), QString::fromUtf8(row.title))) return row.school;
  }
  return std::nullopt;
}

QString SpellMenuCaption(double spellPoints) {
  return NumberText(spellPoints) + " Magic Points remaining.";
}

bool SpellOffered(double spellPoints, int n) {
  // 5 points offers spells 1 to 5, and 0 points offers none.
  return spellPoints > n - 1;
}

bool FailsAgainstNamedFoe(double school, int n) {
  // Spells 6, 7 and 9 fail for every school. Spell 8 fails except for the Cleric's Minor Charm.
  if (n == 6 || n == 7 || n == 9) return true;
  return n == 8 && school != kSchoolCleric;
}

void CastSpell(GameState& g, int n, const QString& shownName, BattleReport& report) {
  // Out of range: nothing is reseeded, spent or told.
  if (n < 1 || n > kSpellCount) return;
  Reseed(3);
  // CurClass holds the school, which CastButtonClicked sets from ChooseSpellSchool before the menu
  // opens.
  const double school = g.CurClass;
  if (SpellSucceeds(g, school, n)) {
    const Cast c{g,
                 report,
                 IsNamedFoe(g.MonsterGroupName),
                 g.MonsterGroupName,
                 BareName(g.MonsterGroupName),
                 shownName,
                 g.MonstersStanding};
    EffectOf(school, n)(c);
  } else {
    report.Tell(
        BattleEvent::Message("You failed to get the spell off.", QStringLiteral("Spell Failed!")));
  }
  // Spell n costs n points, whether the spell worked or failed.
  g.CurSpellPoints -= n;
  const int slot = static_cast<int>(g.CurrentMember);
  // Writes back only when CurrentMember names a party slot.
  if (slot >= 1 && slot <= kPartySlots) g.Member(slot).SpellPoints = g.CurSpellPoints;
  // Told last, so the refresh sees the new hit points and spell points.
  report.Tell(BattleEvent::GroupChanged());
}

}  // namespace qm
