/*
 * Holds the victory handlers for the world's scripted fights, which kWorldVictoryOutcomes lists by
 * story code. Each handler announces the win and hides the battle before its story text. The Ogre
 * and Red Mage handlers set their quest to 2 and give the party an item. The two knight waves
 * instead close their battle and start the next scripted fight, so the castle's fights run as a
 * chain.
 */
#include "world/world_victories.h"

#include "combat/battle_start.h"
#include "state/game_state.h"
#include "state/item_codes.h"
#include "state/screen_names.h"
#include "state/services.h"
#include "state/story_codes.h"
#include "ui/screen_manager.h"
#include "ui/services.h"

namespace qm {

namespace {

void OgreBeaten() {
  GameState& g = Game();
  SayYouWin();
  HideBattle();
  ui::Say(
      "     Upon defeating the evil Ogre, the townspeople who have been hiding in the forest, "
      "watching your every move, run out to applaud your victory.  You are presented with "
      "some Plate of Power.",
      QStringLiteral("Hooray!"));
  g.OgreQuest = 2;
  GiveItemToParty(g, kPlateOfPower);
  // The map is shown before the battle closes, and StoryEvent is cleared only after both.
  ui::Screens().Show(screen::kMapScreen);
  CloseBattle();
  g.StoryEvent = kStoryNone;
}

void FirstKnightsBeaten() {
  SayYouWin();
  HideBattle();
  ui::Say(
      "     After defeating the knights, you barge in through the castle door.  Unlike the "
      "outside, which is dark and ominous, the inside of the castle is beautifully decorated "
      "with gold and jewels.  You would like to stop and look at some of these decorations, "
      "but are attacked by another unit of knights.",
      ui::kEmptyTitle);
  // The first wave's battle is closed before StartScriptedFight opens the second wave,
  // RedKnights2.
  CloseBattle();
  StartScriptedFight(FightId::RedKnights2);
}

void SecondKnightsBeaten() {
  SayYouWin();
  HideBattle();
  ui::Say(
      "     After you defeat the second wave of guards, you enter the chambers of the Red "
      "Mage.  You find him in the room looking into the crib of the kidnapped Gnomish baby.  "
      "\"So, you have come to retrieve the child, eh?\" asks the Red Mage.  \"He is mine "
      "now.  For years I have lived with only my red knights with whom I could discuss my "
      "evil ideas and philosophies.  Now I have a son to whom I can teach my evil ways and "
      "beliefs.  You will not take him from me!\"",
      QStringLiteral("What a Psycho!"));
  // The same order as the first wave: close this battle, then start the RedMage fight.
  CloseBattle();
  StartScriptedFight(FightId::RedMage);
}

void RedMageBeaten() {
  GameState& g = Game();
  SayYouWin();
  HideBattle();
  ui::Say(
      "     You defeat the Red Mage and retrieve the baby.  You decide to return to Wallydoodle.",
      ui::kEmptyTitle);
  // The battle closes between the two texts, so the return to Wallydoodle is told with no battle
  // on screen.
  CloseBattle();
  ui::Say(
      "     When you return to the village, you are greeted by all the people of the town.  The "
      "mayor of the village approaches you to shake your hand.  \"Thank you so much for "
      "retrieving my son.  I can never thank you enough for bringing him back to me.  As a small "
      "token of my gratitude, here is one of my family heirlooms.  You are welcome in Wallydoodle "
      "anytime.\"",
      QStringLiteral("Here's your baby"));
  g.RedMageQuest = 2;
  GiveItemToParty(g, kTwoHandedSwordPlus1);
  // All five member slots are checked, and only a positive maximum grows by 5: a maximum of 12
  // becomes 17, while 0 stays 0.
  for (int k = 1; k <= 5; ++k) {
    if (g.Member(k).MaxSpellPoints > 0) g.Member(k).MaxSpellPoints += 5;
  }
  // This handler ends on the town screen rather than the map, and it leaves StoryEvent as it was.
  ui::Screens().Show(screen::kGenericTown);
}

}  // namespace

// Each row pairs a story event code with the handler that runs when that fight is won.
const VictoryOutcome kWorldVictoryOutcomes[4] = {
    {kStoryOgre, OgreBeaten},
    {kStoryRedKnights, FirstKnightsBeaten},
    {kStoryRedKnights2, SecondKnightsBeaten},
    {kStoryRedMage, RedMageBeaten},
};

}  // namespace qm
