// The battle's dice and the few numbers more than one rule works out the
// same way: drawn through the layer's random service, so tests script them.
#pragma once

#include <QString>

#include "state/game_state.h"

namespace qm {

// The whole part of n x Rnd (a roll of 1 to n is 1 + Draw(n)).
double Draw(double n);

// Reseeds the random numbers from the clock divided by divisor, worked in
// single precision as the clock is read.
void Reseed(float divisor);

// A number as the game writes it in a message.
QString Num(double v);

// The monsters' own blow: half their defence and two thirds of their
// strength, rounded down. It strikes the party, and a charmed group itself.
double MonsterOwnBlow(const GameState& g);

// The group's defence lowered by one; it never ends below the floor (a
// defence under it is raised to it).
inline constexpr double kDefenceFloor = 4;
void LowerDefence(GameState& g);

}  // namespace qm
