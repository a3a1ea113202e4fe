// The rules of Gullus's tavern in Median: the drinks, passing out, and what
// the barkeep says when asked for information. The drinks of a visit are
// counted in StoryEvent (DrinkCount).
#pragma once

#include <QString>
#include <functional>

#include "state/game_state.h"

namespace qm {

enum class Drink { DwarvenAle, EttinsBreath, GoblinSour };

struct DrinkRow {
  Drink drink;
  const char* button;
  double pricePerMember;
  double strength;  // added to DrinkCount
};

extern const DrinkRow kDrinkTable[3];
const DrinkRow& DrinkOf(Drink drink);

// More drinks than this in one visit and the party passes out.
inline constexpr double kDrinksTolerated = 2;

double DrinkPrice(const GameState& g, Drink drink);

// The message of a drink that leaves the party standing (by party size for
// the ale; none for the Goblin Sour and Tonic).
QString DrinkMessage(const GameState& g, Drink drink);

enum class DrinkOutcome { MenuCloses, PassesOut };

// A drink button: the gold check, the Goblin question, the price, the
// count. PassesOut when the visit's drinks went above two.
DrinkOutcome OrderDrink(GameState& g, Drink drink);

// Passing out: "Lush", closeTavern, the purse emptied and the dream.
void PassOut(GameState& g, const std::function<void()>& closeTavern);

// The roasted Borck: the order quotes the button the party pressed.
QString BorckOrderText(const QString& buttonCaption);

// "We want some information.": true when Reznick wants to talk (the tavern
// hands over to him).
bool AskForInformation(GameState& g);

}  // namespace qm
