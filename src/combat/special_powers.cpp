/*
 * Runs a member's special power in battle. PressSpecial spends a use and calls UseSpecialPower,
 * which reseeds and then dances the Storywriter's jig, lets the Programmer warp reality, or tries
 * the member's class power and, when that is declined or absent, the race power. Each power rolls
 * against the group's defence, reports its messages through BattleReport, and changes the group's
 * hit points, hold rounds or stats, or the party's gold or hit points. Foe picks between sentences
 * for an ordinary group and for a named foe.
 */
#include "combat/special_powers.h"

#include <algorithm>
#include <cmath>

#include "combat/battle_rules.h"
#include "combat/call_animal.h"
#include "combat/heal_party.h"
#include "combat/monster_names.h"
#include "combat/rolls.h"
#include "state/number_text.h"
#include "ui/services.h"

namespace qm {

// Maps a class code to its power; a class with no row has no class power, and the same holds for
// races in the table below.
const PowerRow ClassPowerTable[6] = {
    {1, SpecialPower::Assassinate}, {2, SpecialPower::Berserk},    {4, SpecialPower::Decapitate},
    {5, SpecialPower::Intimidate},  {8, SpecialPower::CallAnimal}, {9, SpecialPower::PickPocket},
};
const PowerRow RacePowerTable[4] = {
    {4, SpecialPower::Illusion},
    {5, SpecialPower::Telekinesis},
    {9, SpecialPower::SpitAcid},
    {8, SpecialPower::Charge},
};

namespace {

// Class codes with their own handling: the Power Mage draws any class power, and the Storywriter
// and the Programmer skip the tables.
constexpr double kPowerMage = 11;
constexpr double kStorywriter = 12;
constexpr double kProgrammer = 13;
// A race code, compared only with CurRace; the Hyper Reptillian draws any race power.
constexpr double kHyperReptillian = 11;

template <int N>
SpecialPower Lookup(const PowerRow (&table)[N], double code) {
  for (const PowerRow& row : table) {
    if (row.code == code) return row.power;
  }
  // No row gives None, which matches no entry in the run tables.
  return SpecialPower::None;
}

double EdgeRoll(const GameState& g) {
  // Gives 1 to MonsterDefense. OnTheEdge succeeds on a 1 or on the top value, so defence 5
  // succeeds on 2 draws in 5 and defence 1 always succeeds.
  return 1 + Draw(g.MonsterDefense);
}

void Say(BattleReport& report, const QString& text, const char* title) {
  report.Tell(BattleEvent::Message(text, QString::fromUtf8(title)));
}

// The group lost hit points: the panel is refreshed (or the fight won).
void GroupChanged(BattleReport& report) {
  report.Tell(BattleEvent::GroupChanged());
}

void RemoveOneMonster(GameState& g) {
  // Removes one monster's share of the group's maximum hit points: a maximum of 35 over 7 monsters
  // takes 5. A count of 0 is divided as 1.
  g.MonsterGroupHP -= g.MonsterMaxHP / std::max(g.MonsterCount, 1.0);
}

// The words for the group: "the Goblin" or the named foe's bare name.
struct Foe {
  bool named;
  QString stored;  // the group's name as it stands
  QString bare;    // a named foe's name without its "~"
  // The sentence about "the" group, or the one about the named foe.
  QString Pick(const QString& group, const QString& foe) const { return named ? foe : group; }
};

Foe FoeOf(const GameState& g) {
  // Reads the group name as it stands now, so a Foe built before WarpReality keeps the old name.
  return {IsNamedFoe(g.MonsterGroupName), g.MonsterGroupName, BareName(g.MonsterGroupName)};
}

void Oops(BattleReport& report, const QString& text) {
  Say(report, text, "Oops!");
}

// ---- class powers: true once the power ran (false: declined) ----

bool Assassinate(GameState& g, BattleReport& report, const Foe& foe) {
  // A declined question returns false, so UseSpecialPower tries the race power instead. A failed
  // roll still returns true and uses up the power.
  if (!report.Ask(foe.Pick("Do you wish to assassinate the " + foe.stored + "?",
                           "Do you wish to assassinate " + foe.bare + "?"),
                  QString()))
    return false;
  if (!OnTheEdge(EdgeRoll(g), g.MonsterDefense)) {
    Oops(report, foe.Pick("You fail to assassinate the " + foe.stored,
                          "You fail to assassinate " + foe.bare + "."));
    return true;
  }
  Say(report, foe.Pick("You assassinate one " + foe.stored, "You assassinate " + foe.bare + "."),
      "Assassination Successful!");
  RemoveOneMonster(g);
  GroupChanged(report);
  return true;
}

bool Berserk(GameState& g, BattleReport& report, const Foe& foe) {
  if (!report.Ask("Do you wish to go berserk?", QString())) return false;
  if (!OnTheEdge(EdgeRoll(g), g.MonsterDefense)) {
    Oops(report, "You don't get psyched enough to go berserk.");
    return true;
  }
  // Damage is the group's defence plus the member's strength: defence 6 and strength 12 hit for
  // 18.
  const double d = g.MonsterDefense + g.CurStrength;
  if (foe.named) {
    Say(report,
        "You go berserk and hit " + foe.bare + " for " + NumberText(d) + " points of damage.",
        "Awesome Hit!");
  } else {
    Say(report, "You go berserk and hit for " + NumberText(d) + " on the " + foe.stored,
        "Awesome hit!");
  }
  g.MonsterGroupHP -= d;
  GroupChanged(report);
  return true;
}

bool Decapitate(GameState& g, BattleReport& report, const Foe& foe) {
  if (!report.Ask(foe.Pick("Do you wish to decapitate the " + foe.stored + "?",
                           "Do you wish to decapitate " + foe.bare + "?"),
                  QString()))
    return false;
  if (!OnTheEdge(EdgeRoll(g), g.MonsterDefense)) {
    Oops(report, foe.Pick("You fail to decapitate the " + foe.stored,
                          "You fail to decapitate " + foe.bare + "."));
    return true;
  }
  if (foe.named) {
    Say(report, "You decapitate " + foe.bare + ".", "Good Hit!");
  } else {
    Say(report, "You decapitate one " + foe.stored, "Decapitation Successful!");
  }
  RemoveOneMonster(g);
  GroupChanged(report);
  return true;
}

bool Intimidate(GameState& g, BattleReport& report, const Foe& foe) {
  if (!report.Ask(foe.Pick("Do you wish to intimidate the " + foe.stored + "?",
                           "Do you wish to intimidate " + foe.bare + "?"),
                  QString()))
    return false;
  // The edge roll is drawn before the named-foe check, so it uses up a random number even when a
  // named foe cannot be intimidated.
  const double e = EdgeRoll(g);
  if (foe.named) {
    Say(report, foe.bare + " can't be intimidated!", "Uh Oh!");
    Oops(report, "You don't intimidate the " + foe.stored);
    return true;
  }
  if (!OnTheEdge(e, g.MonsterDefense)) {
    Oops(report, "You don't intimidate the " + foe.stored);
    return true;
  }
  Say(report, "One " + foe.stored + " is intimidated and flees", "Intimidation Successful!");
  RemoveOneMonster(g);
  GroupChanged(report);
  return true;
}

bool CallAnimal(GameState& g, BattleReport& report, const Foe&) {
  if (!report.Ask("Do you wish to call an animal?", QString())) return false;
  // The index is 1 + Draw(CurCharisma / 2): charisma 10 gives rows 1 to 5, and higher charisma
  // reaches later rows.
  const int index = 1 + static_cast<int>(Draw(g.CurCharisma / 2));
  const CallAnimalRow& row = CallAnimalAt(index);
  const double d = DrawAnimalDamage(row);
  Say(report, CallAnimalText(row, d), "Summoning Successful");
  g.MonsterGroupHP -= d;
  GroupChanged(report);
  return true;
}

bool PickPocket(GameState& g, BattleReport& report, const Foe& foe) {
  if (!report.Ask(foe.Pick("Do you wish to pick the " + foe.stored + "'s pocket?",
                           "Do you want to pick " + foe.bare + "'s pocket?"),
                  QString()))
    return false;
  // There is no edge roll, so a pick always succeeds. With s monsters standing, 3 standing with
  // defence 5 and strength 6 yield 3 to 35 gold; none standing yields 0.
  const double s = g.MonstersStanding;
  const double gold = s + Draw(s * (g.MonsterDefense + g.MonsterStrength));
  Say(report, "You managed to steal " + NumberText(gold) + " gold pieces.",
      "Successful Pick Pocket!");
  g.PartyGold += gold;
  return true;
}

// ---- race powers ----

void Illusion(GameState& g, BattleReport& report, const Foe&) {
  if (!OnTheEdge(EdgeRoll(g), g.MonsterDefense)) {
    Oops(report, "You fail to hide the party");
    return;
  }
  // Holds the group for one round; the party's hit points are untouched.
  g.MonsterHeldRounds = 1;
  Say(report, "You manage to hide the party with an illusion.", "Party Hidden");
}

void Telekinesis(GameState& g, BattleReport& report, const Foe&) {
  if (!OnTheEdge(EdgeRoll(g), g.MonsterDefense)) {
    Oops(report, "You couldn't use your special powers.");
    return;
  }
  g.MonsterHeldRounds = 1;
  // Heals the party by 1 to 5 through the shared heal-all rule, on the same turn that holds the
  // group.
  HealParty(g, Draw(5) + 1);
  Say(report,
      "You use your telekinetic powers to simultaneously heal your party and hold the enemy.",
      "Telekinetic Power Use Successful");
}

// The member's strength times the group's defence, over the defence less
// one (never less than one).
double AcidOrChargeDamage(const GameState& g) {
  // Example: strength 12 against defence 4 gives floor(48 / 3) = 16. Defence 1 or 2 gives a
  // divisor of 1, so the damage is strength times defence.
  const double divisor = std::max(g.MonsterDefense - 1, 1.0);
  return std::floor(g.CurStrength * g.MonsterDefense / divisor);
}

void SpitAcid(GameState& g, BattleReport& report, const Foe& foe) {
  if (!OnTheEdge(EdgeRoll(g), g.MonsterDefense)) {
    Oops(report, "You spit acid, but miss");
    return;
  }
  const double d = AcidOrChargeDamage(g);
  const QString dt = NumberText(d);
  Say(report,
      foe.Pick("You spit acid at the " + foe.stored + " and hit for " + dt + " points of damage.",
               "You spit acid at " + foe.bare + " and hit for " + dt + " points of damage."),
      "Take that!");
  g.MonsterGroupHP -= d;
  GroupChanged(report);
}

// Shares the damage rule and the edge odds of SpitAcid; only the messages differ.
void Charge(GameState& g, BattleReport& report, const Foe& foe) {
  if (!OnTheEdge(EdgeRoll(g), g.MonsterDefense)) {
    Oops(report, foe.Pick("You attempt to charge the " + foe.stored + ", but miss",
                          "You attempt to charge " + foe.bare + ", but miss."));
    return;
  }
  const double d = AcidOrChargeDamage(g);
  const QString dt = NumberText(d);
  Say(report,
      foe.Pick("You charge the " + foe.stored + " and hit for " + dt + " points of damage.",
               "You charge " + foe.bare + "and hit for " + dt + " points of damage."),
      "Take that!");
  g.MonsterGroupHP -= d;
  GroupChanged(report);
}

using ClassPowerFn = bool (*)(GameState&, BattleReport&, const Foe&);
using RacePowerFn = void (*)(GameState&, BattleReport&, const Foe&);

// Class powers report whether they ran, so a decline can fall through to the race power; race
// powers return nothing.
struct ClassPowerRun {
  SpecialPower power;
  ClassPowerFn run;
};
constexpr ClassPowerRun kClassPowerRuns[] = {
    {SpecialPower::Assassinate, Assassinate}, {SpecialPower::Berserk, Berserk},
    {SpecialPower::Decapitate, Decapitate},   {SpecialPower::Intimidate, Intimidate},
    {SpecialPower::CallAnimal, CallAnimal},   {SpecialPower::PickPocket, PickPocket},
};

struct RacePowerRun {
  SpecialPower power;
  RacePowerFn run;
};
constexpr RacePowerRun kRacePowerRuns[] = {
    {SpecialPower::Illusion, Illusion},
    {SpecialPower::Telekinesis, Telekinesis},
    {SpecialPower::SpitAcid, SpitAcid},
    {SpecialPower::Charge, Charge},
};

// The Power Mage's and the Hyper Reptillian's draw: any row of the table,
// each as likely as the others.
template <int N>
SpecialPower DrawPower(const PowerRow (&table)[N]) {
  // Draw(N) is 0 to N - 1, so it indexes the table directly.
  return table[static_cast<int>(Draw(N))].power;
}

// True once the class power ran; false when there is none or it was
// declined.
bool UseClassPower(GameState& g, BattleReport& report, const Foe& foe) {
  // A Power Mage draws a fresh class power on each press, and the drawn power may ask a question
  // that the player declines.
  const SpecialPower power =
      g.CurClass == kPowerMage ? DrawPower(ClassPowerTable) : ClassPower(g.CurClass);
  for (const ClassPowerRun& run : kClassPowerRuns) {
    if (run.power == power) return run.run(g, report, foe);
  }
  return false;
}

void UseRacePower(GameState& g, BattleReport& report, const Foe& foe) {
  const SpecialPower power =
      g.CurRace == kHyperReptillian ? DrawPower(RacePowerTable) : RacePower(g.CurRace);
  for (const RacePowerRun& run : kRacePowerRuns) {
    // A race with no power matches no entry, so nothing happens and no message is shown.
    if (run.power == power) run.run(g, report, foe);
  }
}

void Jig(GameState& g, BattleReport& report, const Foe& foe) {
  // Slynndar cancels the jig before any roll is drawn.
  if (g.MonsterGroupName == kSlynndar) {
    Say(report,
        "     Slynndar laughs at your little dance and joins in with one of his own, "
        "effectively negating the powers of the Jig.",
        "Oh, Crap.");
    return;
  }
  // Fails only on an edge roll of 1, so defence 5 succeeds 4 times in 5.
  if (EdgeRoll(g) <= 1) {
    Oops(report, "You fail to use your powers.");
    return;
  }
  g.MonsterHeldRounds = 1;
  // Sets the group's hit points to 1 instead of subtracting from them, and holds the group for one
  // round.
  g.MonsterGroupHP = 1;
  report.Tell(BattleEvent::Sound(98));
  Say(report,
      foe.Pick(
          "Tobin begins dancing a strange little jig, effectively dumbfounding the " + foe.stored +
              ", and draining its will to live.",
          "Tobin begins dancing a strange little jig, effectively dumbfounding, and draining " +
              foe.bare + "'s will to live."),
      "Take That!");
  GroupChanged(report);
}

QString WarpReality(GameState& g, BattleReport& report, const Foe& foe) {
  if (g.MonsterGroupName == kSlynndar) {
    Say(report,
        "     Slynndar, realizing what you are trying to do, uses HIS ability to warp reality to "
        "negate the effects.",
        "Oh, Crap.");
    return QString();
  }
  // Same odds as the jig: only an edge roll of 1 fails.
  if (EdgeRoll(g) <= 1) {
    Oops(report, "You fail to use your powers.");
    return QString();
  }
  Say(report,
      foe.Pick("Milo uses his ability to warp reality to transform the " + foe.stored +
                   " into a little fairy.",
               "Milo uses his ability to warp reality to transform " + foe.bare +
                   " into a little fairy."),
      "Take That!");
  // The group becomes one Fairy with 1 hit point, no spell casting, and strength and defence of 3.
  // MonsterCount and MonsterMaxHP keep their old values.
  g.MonsterGroupName = QStringLiteral("Fairy");
  g.MonsterSpellType = kCasterNone;
  g.MonsterStrength = 3;
  g.MonsterDefense = 3;
  g.MonstersStanding = 1;
  g.MonsterGroupHP = 1;
  GroupChanged(report);
  // The only picture name UseSpecialPower passes back; every other path returns an empty string.
  return kFairyPicture;
}

}  // namespace

SpecialPower ClassPower(double cls) {
  return Lookup(ClassPowerTable, cls);
}

SpecialPower RacePower(double race) {
  return Lookup(RacePowerTable, race);
}

bool PowerNeverRunsOut(double cls, double race) {
  // Members who match here lose no use when they press Special.
  return cls == kPowerMage || cls == kStorywriter || cls == kProgrammer || race == kHyperReptillian;
}

bool OnTheEdge(double e, double defense) {
  return e == 1 || e == defense;
}

QString UseSpecialPower(GameState& g, BattleReport& report) {
  // Reseeds on every press from the clock divided by 3.1, before any power draws.
  Reseed(3.1f);
  const Foe foe = FoeOf(g);
  if (g.CurClass == kStorywriter) {
    Jig(g, report, foe);
    return QString();
  }
  if (g.CurClass == kProgrammer) return WarpReality(g, report, foe);
  // The Storywriter and Programmer checks come first because their powers answer Slynndar with
  // messages of their own.
  if (g.MonsterGroupName == kSlynndar) {
    Say(report,
        "     Slynndar simply laughs and ignores your attempts to use special powers on him.",
        "Nice try.  Ineffective, but nice.");
    return QString();
  }
  // The race power runs only when the class power returned false, either because there is none or
  // because it was declined.
  if (!UseClassPower(g, report, foe)) UseRacePower(g, report, foe);
  return QString();
}

SpecialPress PressSpecial(GameState& g, BattleReport& report) {
  SpecialPress press;
  // Zalbor stops the press before any use is spent, and the returned press stays unused with no
  // picture.
  if (g.MonsterGroupName == kZalbor) {
    Say(report, "Zalbor is unaffected by your puny powers.", "Ha Ha Ha!");
    return press;
  }
  // The member who pressed, kept before the power: a victory can move
  // CurrentMember and refill the working copy.
  const int slot = static_cast<int>(g.CurrentMember);
  // Worked out before the power runs. A use is spent on every press past Zalbor, whether the power
  // succeeds, fails, is declined or does nothing: with 3 uses left, 2 are stored.
  const double uses = g.CurSpecialUses - (PowerNeverRunsOut(g.CurClass, g.CurRace) ? 0 : 1);
  press.used = true;
  press.picture = UseSpecialPower(g, report);
  // Written to the slot that pressed, even if the power moved CurrentMember.
  if (slot >= 1 && slot <= kPartySlots) g.Member(slot).SpecialUses = uses;
  // The working copy gets the new count only while report.Abandoned() is false.
  if (!report.Abandoned()) g.CurSpecialUses = uses;
  return press;
}

}  // namespace qm
