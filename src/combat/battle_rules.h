// The rules of a fight, free of any window: the party's turn order, the
// monsters' half of a round, the attack, the flight and the hidden cheat's
// heal. Each works on the game state and tells what happened to a
// BattleReport (combat/battle_report.h).
#pragma once

#include <QString>

#include "combat/battle_report.h"
#include "state/game_state.h"

namespace qm {

// BattleKind values.
inline constexpr double kRandomEncounter = 0;
inline constexpr double kMockCombat = 1;
inline constexpr double kScriptedFight = 2;

// MonsterSpellType values.
inline constexpr double kCasterNone = 0;
inline constexpr double kCasterMage = 1;
inline constexpr double kCasterHealer = 2;
inline constexpr double kCasterNature = 3;

// Named foes the actions know.
inline constexpr const char* kZalbor = "~Zalbor";
inline constexpr const char* kSlynndar = "~Slynndar";

// Where NextPartyTurn left the fight.
enum class TurnResult {
  MemberReady,  // CurrentMember acts; the working copy holds that member
  NotShown,     // the party's half is over before the fight was shown
  Ended,        // the fight is over (or stopped: a lost mock combat, GameOver)
};

// Settles the turn on CurrentMember if that member stands, otherwise on the
// next standing member, running the monsters' half between rounds (as a
// loop: the halves never nest). monstersMayAct is false until the battle
// screen is shown: no monsters' half runs before the group is set.
TurnResult NextPartyTurn(GameState& g, BattleReport& report, bool monstersMayAct = true);

// The monsters' half of a round; on its own ends it returns the end it
// reached (the party fallen or a lost practice), otherwise it hands the turn
// back to member 1 and returns None.
BattleEnd MonstersTurn(GameState& g, BattleReport& report);

// The acting member's blow (the working copy filled by NextPartyTurn).
// weaponCaption is the panel's weapon caption ("~Slynndar" reads it). A hit
// lowers MonsterGroupHP and tells GroupChanged. It does not hand the turn on.
void Attack(GameState& g, const QString& weaponCaption, BattleReport& report);

enum class FleeResult {
  Cancelled,  // No to the question: the turn stays
  HalfEnded,  // the party's half is over: CurrentMember is PartySize + 1
  Fled,       // the party left; End(Fled) was told
};
FleeResult Flee(GameState& g, BattleReport& report);

// The practice revival: member 1 on 1 hit point (always, or only when it is
// below 1), and every other member below 1 with MaxHP above 0 on 1.
void ReviveFallen(GameState& g, bool memberOneAlways);

// The hidden cheat's tick: every slot's HP becomes its MaxHP.
void RestoreEveryone(GameState& g);

// Whether any member 1 to PartySize has 1 hit point or more.
bool AnyMemberStanding(const GameState& g);

// ---- The monsters' choices, as tables ---------------------------------

enum class MonsterChoice { Blow, Mage, Heal, Nature };

// The caster's choice: the first row that holds for the group's caster
// type, its hit points (low: below 0.4 of MonsterMaxHP) and the roll r5.
struct CasterChoiceRow {
  bool lowHP;
  double casterType;  // 0: any type
  int r5From;
  int r5To;
  MonsterChoice choice;
};
extern const CasterChoiceRow kCasterChoices[7];
MonsterChoice ChooseMonsterAction(double casterType, bool lowHP, int r5);

// Whether a monster's blow lands on armour rating armor with the armour roll
// r (and the coin, drawn only for r 1 against armour below 4).
bool BlowNeedsCoin(double armor, double r);
bool BlowHits(double armor, double r, int coin);

// The party's to-hit: the first roll r, and the second roll r2 (0 when not
// drawn: it is drawn only when r passes and G = defence - weapon is 4 or
// more).
bool NeedsSecondRoll(double defense, double weapon, double r);
bool BlowLands(double defense, double weapon, double r, double r2);

}  // namespace qm
