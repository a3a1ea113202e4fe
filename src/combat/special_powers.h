// The special powers behind the battle screen's "Special Power" button: a
// class power, or a race power when there is none or the player declines
// it. Rules only: they work on the game state and tell a BattleReport.
#pragma once

#include <QString>

#include "combat/battle_report.h"
#include "state/game_state.h"

namespace qm {

// The picture a power puts up in place of the group's (the fairy).
inline const QString kFairyPicture = QStringLiteral("SPRITEMALE");

enum class SpecialPower {
  None,
  Assassinate,
  Berserk,
  Decapitate,
  Intimidate,
  CallAnimal,
  PickPocket,
  Illusion,
  Telekinesis,
  SpitAcid,
  Charge,
};

// Which power a class or a race gives. The Power Mage and the Hyper
// Reptillian have no power of their own: they get one of the others at
// random each time.
struct PowerRow {
  double code;
  SpecialPower power;
};
extern const PowerRow ClassPowerTable[6];
extern const PowerRow RacePowerTable[4];
SpecialPower ClassPower(double cls);
SpecialPower RacePower(double race);

// Members whose power never runs out: the Power Mage, the Storywriter, the
// Programmer and the Hyper Reptillian.
bool PowerNeverRunsOut(double cls, double race);

// A roll from 1 to the group's defence is on the edge when it is the lowest
// or the highest it can be.
bool OnTheEdge(double e, double defense);

// Resolves the acting member's power with its questions and messages.
// Returns the picture the group now shows, or an empty string when it
// keeps its own.
QString UseSpecialPower(GameState& g, BattleReport& report);

// What the button did.
struct SpecialPress {
  bool used = false;  // false: refused, no use spent, the turn stays
  QString picture;    // a new picture for the group, or empty
};

// The button's rule: the refusal of "~Zalbor", or the power and the use
// spent on the member who pressed (kept by the exempt). The working copy
// follows only while the fight still runs (report.Abandoned() is false).
// Handing the turn on is the caller's.
SpecialPress PressSpecial(GameState& g, BattleReport& report);

}  // namespace qm
