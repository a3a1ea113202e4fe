// The fourth chapter's opening by clicks: Carrowsville with the Vorn weapons,
// the castle rising from the lake, Zalbor's voice, Kintukki in Merse and his
// flight starting on the map.
#include <gtest/gtest.h>

#include "state/screen_names.h"
#include "story_test_support.h"
#include "support/battle_harness.h"
#include "support/walk_steps.h"
#include "world/map_screen.h"

namespace {

using namespace qm;
using namespace qmtest;

using SlynndarWalkTest = StoryWalkTest;

TEST_F(SlynndarWalkTest, FromCarrowsvilleToKintukkisFlight) {
  Walk& w = walk_;
  services.random.ThenSeeded(9);
  SetParty(Game(), {{7, 0, 10, "Ardo", 15, 12, 20, 20, 3, 7.7},
                    {13, 0, 13, "Magnus", 21, 13, 48, 48, 6.4, 7.7}});
  Game().MainQuestStage = 4;
  Game().TownNumber = 2;
  // The party arrives at Carrowsville on the map.
  ui::RunHandler([] {
    ui::Screens().Show(screen::kMapScreen);
    ui::Screens().Find<MapScreen>(screen::kMapScreen)->SnapToPlace(1);
  });
  Pump();
  w.ExpectScreen(screen::kTownOptions);
  w.Click("Enter Carrowsville");
  w.ExpectScreen(screen::kRaise);
  w.Expect("the castle rising", Game().MainQuestStage == 5);
  w.Expect("RAISE.WAV", SoundFiles(services).contains("RAISE.WAV"));
  w.WaitUntil("Continue shows", [] {
    return ui::Screens().IsVisible(screen::kRaise) &&
           ui::Screens().Find(screen::kRaise)->FindControl("Command1")->Visible();
  });
  w.Click("Continue");
  w.ExpectBox("Ardo hears the voice of Zalbor.");
  w.ExpectScreen(screen::kMapScreen);
  w.Expect("on the map at Carrowsville", Game().TownNumber == 2);
  // The road to Merse is the map's; the party arrives there.
  transcript_.Add("---- the party travels to Merse");
  ui::RunHandler([] {
    ui::Screens().Close(screen::kMapScreen);
    Game().TownNumber = 14;
    ui::Screens().Show(screen::kGenericTown);
  });
  Pump();
  w.Click("Kintukki's House");
  w.ExpectScreen(screen::kKintukki);
  w.Click("Continue");
  // The map takes no input while the chicken flies.
  w.Expect("the flight under way",
           ui::Screens().IsVisible(screen::kMapScreen) &&
               !ui::Screens().IsOpen(screen::kKintukki) && Game().ChickenFlight == 1 &&
               ui::Screens().Find(screen::kMapScreen)->FindControl("ChickenMan")->Visible());
}

}  // namespace
