// From the start point after the Heart of Dramere to a Vorn weapon in hand,
// by clicks: the army, Kaizar's offer taken, Harkus's forge.
#include <gtest/gtest.h>

#include "app/start_points.h"
#include "state/item_codes.h"
#include "state/screen_names.h"
#include "story_test_support.h"
#include "support/battle_harness.h"
#include "support/walk_steps.h"

namespace {

using namespace qm;
using namespace qmtest;

using BorckWalkTest = StoryWalkTest;

// Returns the start point whose menu name is "mnuDramere". If no entry matches, it falls back to
// the first entry of kStartPoints, so the walk always has a place to begin. That fallback needs
// kStartPoints to be non-empty.
const StartPoint& AfterTheHeart() {
  for (const StartPoint& point : kStartPoints) {
    if (QString(point.menuName) == "mnuDramere") return point;
  }
  return kStartPoints.front();
}

TEST_F(BorckWalkTest, FromTheMinesToAVornWeaponInHand) {
  Walk& w = walk_;
  // The random source is seeded with 3 before the start point runs, so each run of the walk makes
  // the same rolls.
  services.random.ThenSeeded(3);
  // The start point runs inside ui::RunHandler, as a click handler would. Pump then lets the
  // screens it opens settle before the first box and screen are checked.
  ui::RunHandler([] { RunStartPoint(AfterTheHeart()); });
  Pump();
  w.ExpectBox("you pat yourselves on the back for a job well done.");
  w.ExpectScreen(screen::kBorckArmy);
  w.Click("Continue");
  w.ExpectScreen(screen::kKaizar);
  w.ClickOn(screen::kKaizar,
            "It was necessary for us to enter your lands, mighty Kaizar.  An evil demon seeks to "
            "destroy our world, and many believe that your people are involved.");
  w.Click("Continue");
  w.ClickOn(screen::kKaizar, "We accept your offer.  Your womenfolk will be set free.");
  w.ExpectBox("You make your way back to Guggldyzow.");
  w.ExpectScreen(screen::kGenericTown);
  // Stage 3 and town 12 are the game state that taking Kaizar's offer leaves behind. They are
  // checked before the party is moved on.
  w.Expect("the pact made", Game().MainQuestStage == 3 && Game().TownNumber == 12);
  // The road to Saletes is the map's; the party arrives there.
  transcript_.Add("---- the party travels to Saletes");
  // The journey is done by hand inside one handler: the town screen is closed, the town number is
  // set to 6, and Saletes is shown directly.
  ui::RunHandler([] {
    ui::Screens().Close(screen::kGenericTown);
    Game().TownNumber = 6;
    ui::Screens().Show(screen::kSaletes);
  });
  Pump();
  w.Click("Harkus's Weapons");
  w.ExpectScreen(screen::kHarkusWeapons);
  w.Click("Talk to Harkus");
  // The box names 2 weapons. The choose screen then asks once for each of the first two members,
  // so the third member's pack slot 5 stays 0.
  w.ExpectBox("It looks like you have just enough ore to make 2 weapons.");
  w.ExpectScreen(screen::kChooseYourWeapon);
  w.ExpectCaption(screen::kChooseYourWeapon, "Label1", "What kind of weapon would M Brask like?");
  w.Click("Vorn Long Sword");
  w.ExpectCaption(screen::kChooseYourWeapon, "Label1",
                  "What kind of weapon would Tobin Carrow like?");
  w.Click("Vorn Crossbow");
  w.ExpectBox("Master Zalborius said to bring you to Carrowsville");
  w.ExpectScreen(screen::kHarkusWeapons);
  w.Expect("Harkus has no more to say", !IsShown(screen::kHarkusWeapons, "Chat"));
  w.Expect("the weapons forged",
           Game().MainQuestStage == 4 && Game().Member(1).Pack(5) == kVornLongSword &&
               Game().Member(2).Pack(5) == kVornCrossbow && Game().Member(3).Pack(5) == 0);
  // Equipping goes Inventory, member, Equip, weapon. WEAPONNAME shows the choice, Exit returns to
  // Harkus's screen, and the member's Weapon field then holds the forged sword.
  w.Click("Inventory");
  w.Click("M Brask");
  w.ExpectScreen(screen::kInventory);
  w.Click("Equip");
  w.Click("Vorn Long Sword");
  w.ExpectCaption(screen::kInventory, "WEAPONNAME", "Vorn Long Sword");
  w.Click("Exit");
  w.ExpectScreen(screen::kHarkusWeapons);
  w.Expect("M Brask wields the Vorn Long Sword", Game().Member(1).Weapon == kVornLongSword);
}

}  // namespace
