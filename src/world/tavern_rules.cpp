/*
 * Implements the tavern as free functions over GameState, which the tavern screen calls and which
 * talk to the player through ui::Say and ui::MsgBox. A fixed table gives each drink its button
 * text, price per party member and strength. OrderDrink checks gold, asks for confirmation for the
 * Goblin Sour, charges the party, adds the strength to the visit's count in StoryEvent, and then
 * reports whether the party passed out. PassOut tells the pass-out story and empties the purse.
 * AskForInformation picks the barkeep's answer from SardonisQuest and ReznickDeal, and returns
 * true only when Reznick takes over.
 */
#include "world/tavern_rules.h"

#include "state/services.h"
#include "ui/services.h"

namespace qm {

namespace {

// Used twice: as the whole answer before the Sardonis quest, and as the opening line of the
// Sardonis exchange.
const char* const kStrangersText =
    "I don't give information out to strangers.  Even if I knew you, it would not be for free.";

}  // namespace

// One row per Drink value. For example, Ettin's Breath for a party of 4 costs 3 * 4 = 12 gold and
// adds 2 to the count.
const DrinkRow kDrinkTable[3] = {
    {Drink::DwarvenAle, "Dwarven Ale", 2, 1},
    {Drink::EttinsBreath, "Ettin's Breath", 3, 2},
    {Drink::GoblinSour, "Goblin Sour and Tonic", 2, 3},
};

// A linear search. A value found in no row falls back to the first row (Dwarven Ale) instead of
// failing.
const DrinkRow& DrinkOf(Drink drink) {
  for (const DrinkRow& row : kDrinkTable) {
    if (row.drink == drink) return row;
  }
  return kDrinkTable[0];
}

// The price scales with the party, so a party of 3 pays 6 gold for ale.
double DrinkPrice(const GameState& g, Drink drink) {
  return DrinkOf(drink).pricePerMember * g.PartySize;
}

QString DrinkMessage(const GameState& g, Drink drink) {
  switch (drink) {
    case Drink::DwarvenAle: {
      // Three cases: "You all sip" for 3 or more, "You both sip" for exactly 2, and "You sip"
      // otherwise.
      const QString who = g.PartySize > 2    ? "You all sip"
                          : g.PartySize == 2 ? "You both sip"
                                             : "You sip";
      return who + " slowly on your Dwarven Ale.  You wouldn't want to get drunk.";
    }
    case Drink::EttinsBreath:
      return "You quickly gulp down your Ettin's Breath.  Mmmm, it tastes so good.  You don't "
             "think you should have another, though.  They are quite intoxicating.";
    // The Goblin Sour's strength of 3 alone is above kDrinksTolerated (2), so with a non-negative
    // count OrderDrink returns PassesOut before it would say this empty message.
    case Drink::GoblinSour:
      break;
  }
  return {};
}

DrinkOutcome OrderDrink(GameState& g, Drink drink) {
  const double price = DrinkPrice(g, drink);
  // Gold is checked before the Goblin question, so a poor party is never asked; a refused order
  // changes no state.
  if (g.PartyGold < price) {
    ui::Say("\"Hey, you lowlife!  You don't have enough gold for one of those.\"", ui::kEmptyTitle);
    return DrinkOutcome::MenuCloses;
  }
  // Answering anything but Yes closes the menu with no charge and no count.
  if (drink == Drink::GoblinSour) {
    const ui::Answer a = ui::MsgBox(
        "A Goblin Sour and Tonic?  Are you sure?  Only the largest, most powerful warriors can "
        "handle one of those.  Do you really want one?",
        ui::Buttons::YesNo, ui::Icon::None, QString("A Goblin Sour and Tonic?  Wow!"));
    if (a != ui::Answer::Yes) {
      ui::Say("Good choice.  Those are much too powerful for the likes of you.", ui::kEmptyTitle);
      return DrinkOutcome::MenuCloses;
    }
  }
  // Gold is taken even when the drink then makes the party pass out.
  g.PartyGold -= price;
  g.StoryEvent += DrinkOf(drink).strength;  // DrinkCount
  // With ale (1) then Ettin's Breath (2), the count goes 1 then 3, and 3 > 2 passes out. Two ales
  // reach exactly 2 and the party still stands; a third ale makes 3.
  if (g.StoryEvent > kDrinksTolerated) return DrinkOutcome::PassesOut;
  ui::Say(DrinkMessage(g, drink), ui::kEmptyTitle);
  return DrinkOutcome::MenuCloses;
}

// The tavern closes after the "Lush" message and before the purse is emptied; an empty closeTavern
// is skipped.
void PassOut(GameState& g, const std::function<void()>& closeTavern) {
  ui::Say(
      "You become so intoxicated that you can barely stand up.  After vomiting a few times, you "
      "finally pass out.",
      "Lush");
  if (closeTavern) closeTavern();
  // The whole purse is lost, whatever it held.
  g.PartyGold = 0;
  ui::Say("While passed out, you have a strange dream.", ui::kEmptyTitle);
  ui::Say(
      "   You dream that you are at the War Blade Weapon Shop.  After shopping for a few hours, "
      "you decide that it is time to leave.  When you leave the shop, you find yourself in a "
      "small town.  It looks just like the town that you were in before you entered the War "
      "Blade shop, except for the fact that it is completely empty.  Confused by this you sit "
      "down near a large oak tree.  A small man runs up to you and introduces himself as Steve "
      "the Imp.  He guides you from the strange town explaining that you had entered a parallel "
      "dimension.",
      "Whoa.  Strange dream.");
  ui::Say(
      "You wake up.  That was one strange dream.  You are now outside the tavern.  Your purse "
      "feels much lighter.",
      ui::kEmptyTitle);
}

QString BorckOrderText(const QString& buttonCaption) {
  return "\"" + buttonCaption + "\" you say to the barkeep.";
}

// Returns true only on the path where SardonisQuest is 1 and ReznickDeal is 0.
bool AskForInformation(GameState& g) {
  if (g.SardonisQuest == 0) {
    ui::Say(kStrangersText, ui::kEmptyTitle);
    return false;
  }
  // Both deal values 1 and 99 get the same refusal, whatever non-zero SardonisQuest holds.
  if (g.ReznickDeal == 1 || g.ReznickDeal == 99) {
    ui::Say("Rez isn't here now, and I don't like you.", ui::kEmptyTitle);
    return false;
  }
  // Any other combination, such as SardonisQuest 2, ends silently with false.
  if (g.SardonisQuest != 1 || g.ReznickDeal != 0) return false;
  ui::Say(kStrangersText, ui::kEmptyTitle);
  // Fills g.RandomMemberName, which the next message reads.
  PickRandomMemberName(g);
  // "me" for a party under 2, "us" otherwise.
  const QString us = g.PartySize < 2 ? "me" : "us";
  ui::Say(g.RandomMemberName + " triumphantly proclaims, \"Sardonis sent " + us + ".\"",
          ui::kEmptyTitle);
  ui::Say(
      "A flash of recognition appears on his face, and then fades.  \"I don't know anyone named "
      "Sardonis.\"",
      "Sardonis?  Sardonis who?");
  ui::Say(
      "A slight \"ahem\" from a man sitting at a table in the far corner of the tavern causes "
      "Gullus's eyes to open wide.  \"You wanna talk to them?\" asks Gullus.  The only answer is "
      "a slight nod.",
      ui::kEmptyTitle);
  ui::Say("Rez would like to talk to you.", ui::kEmptyTitle);
  return true;
}

}  // namespace qm
