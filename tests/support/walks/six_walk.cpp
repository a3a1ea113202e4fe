// The good ending played by a party of six: the golem finds no room at the
// pledge, and the story goes on to its end without him.
#include "support/walks/six_walk.h"

#include "app/start_points.h"
#include "files/saved_game.h"
#include "state/game_state.h"
#include "support/screen_driver.h"
#include "ui/screen_manager.h"

namespace qmtest {

namespace {

using ui::Answer;

// The two pre-made characters of the third quest's start and four more made
// from them, saved on the way to the pledge and loaded from the main menu.
void LoadAPartyOfSix(StoryRun& r) {
  Walk& w = r.w;
  {
    qm::GameState g;
    for (const qm::StartPoint& point : qm::kStartPoints) {
      if (QString::fromUtf8(point.menuName) == QLatin1String("mnuQuestThree"))
        qm::ApplyStartPoint(g, point);
    }
    const char* names[] = {"Ardo", "Bera", "Cuth", "Dwin"};
    for (int k = 3; k <= qm::kPartySlots; ++k) {
      g.Member(k) = g.Member(k % 2 + 1);
      g.Member(k).Name = QString::fromUtf8(names[k - 3]);
    }
    g.PartySize = qm::kPartySlots;
    const QString path = r.world.GamePath() + QStringLiteral("/SAVE/six.GAM");
    w.Expect("a party of six saved", qm::WriteSavedGameFile(path, g).ok);
  }
  r.ToTheMainMenu();
  w.Click("Load a Saved Game");
  w.Pick("CHOOSEGAME", "FILLIST", "six.GAM");
  w.Click("OK");
  w.ExpectBox("Game Loaded Successfully!");
  w.ExpectScreen("MapScreen");
  w.ExpectFlag("PartySize", 6);
}

// The wizard's study and his history, then the pledge: no room for Magnus.
void PledgeWithoutMagnus(StoryRun& r) {
  Walk& w = r.w;
  r.Travel({"Carrowsville", "Wenbury"});
  w.Click("Enter the Cave");
  w.Route("Maze", kEntranceToDoor);
  w.ExpectScreen("Zalbor3");
  for (int page = 1; page <= 5; ++page) w.Click("Continue");
  w.ExpectScreen("Zalbor4");
  w.Click(
      "Yes, we pledge ourselves to the protection and preservation of Dramere, and to the "
      "destruction of any who seek to harm it.");
  w.ExpectBox("there is no room in it for Magnus.");
  w.ExpectScreen("MapScreen");
  w.ExpectFlag("PartySize", 6);
  w.ExpectFlag("MainQuestStage", 1);
  w.Expect("nobody but the six", qm::Game().Member(6).Name == QLatin1String("Dwin"));
  r.State("pledged without Magnus");
}

// The guide, the Borck camps (spared), the Heart of Dramere and Kaizar's
// pact.
void ToKaizarsPact(StoryRun& r) {
  Walk& w = r.w;
  r.Travel({"Carrowsville", "Median", "Wallydoodle", "Guggldyzow"});
  w.Click("Enter Guggldyzow");
  w.Click("Guides");
  w.Click("We'd like to hire a guide.");
  r.FightOnUntil("GenericScreen");
  w.Click("Continue");
  w.Answer(Answer::Yes);  // Tarmac's question
  w.Answer(Answer::Yes);  // spare the women and children
  r.FightOnUntil("MazeScreen");
  w.ExpectFlag("BorckCampOutcome", 1);
  for (const char* level : {"Heart1.MAP", "Heart2.MAP", "Heart3.MAP", "Heart4.MAP"}) {
    r.WalkLevel(level);
  }
  w.ExpectScreen("BorckArmy");
  w.Click("Continue");
  w.ExpectScreen("Kaizar");
  w.Click(
      "It was necessary for us to enter your lands, mighty Kaizar.  An evil demon seeks to "
      "destroy our world, and many believe that your people are involved.");
  w.Click("Continue");
  w.Click("We accept your offer.  Your womenfolk will be set free.");
  w.ExpectFlag("MainQuestStage", 3);
  r.State("Kaizar's pact");
}

// The five Vorn weapons, in the order Harkus asks the members.
constexpr const char* kVornForFive[] = {"Vorn Long Sword", "Vorn Mace", "Vorn Dagger",
                                        "Vorn Battle Axe", "Vorn Morningstar"};

// Harkus forges a Vorn weapon for each member but the last (who is asked
// nothing); the five wield theirs.
void ForgeForFive(StoryRun& r) {
  Walk& w = r.w;
  w.Press("GenericTown", "LEAVE");
  r.Travel({"Wallydoodle", "Median", "Carrowsville", "Saletes"});
  w.Click("Enter Saletes");
  w.Click("Harkus's Weapons");
  w.Click("Talk to Harkus");
  w.ExpectScreen("ChooseYourWeapon");
  for (const char* weapon : kVornForFive) w.Click(weapon);
  w.ExpectFlag("MainQuestStage", 4);
  w.Expect("the sixth member is given no weapon", qm::Game().Member(6).Pack(5) == 0);
  w.ExpectScreen("HarkusWeapons");
  for (int k = 1; k <= 5; ++k) {
    w.Click("Inventory");
    w.Click(r.Member(k));
    w.ExpectScreen("Inventory");
    w.Click("Equip");
    w.Click(kVornForFive[k - 1]);
    w.ExpectCaption("Inventory", "WEAPONNAME", kVornForFive[k - 1]);
    w.Click("Exit");
  }
  w.Click("Leave the Shop");
  w.Press("Saletes", "LEAVE");
  r.State("the Vorn weapons forged");
}

// The castle rises, Kintukki flies the party in, the stone is smashed and
// Slynndar falls.
void ToTheEnd(StoryRun& r) {
  Walk& w = r.w;
  r.Travel({"Carrowsville"});
  w.Click("Enter Carrowsville");
  w.WaitForScreen("Raise", 5000);
  w.WaitUntil("the castle has risen",
              [] { return ui::Screens().TakesInput("Raise") && IsShown("Raise", "Command1"); });
  w.Click("Continue");
  w.ExpectScreen("MapScreen");
  w.ExpectFlag("MainQuestStage", 5);
  ToTheCastle(r);
  r.WalkLevel("SLYNN.MAP");
  r.WalkLevel("SLYNN2.MAP");
  w.Answer(Answer::No);
  r.WalkLevel("SLYNN3.MAP");
  w.ExpectScreen("Slynn");
  r.State("before Slynndar");
  w.Click("Smash the Defiling Stone.");
  w.Fight(true);
  for (const char* page : {"NoSlynn", "Kings", "ZalRez"}) {
    w.WaitForScreen(page, 5000);
    w.ClickOn(page, "Continue");
  }
  w.WaitForScreen("TheEnd", 5000);
  r.State("the end");
  w.Click("The End");
  r.ExpectSplashAndEnd();
}

void GoodEndingForSix(StoryRun& r) {
  LoadAPartyOfSix(r);
  PledgeWithoutMagnus(r);
  ToKaizarsPact(r);
  ForgeForFive(r);
  ToTheEnd(r);
}

}  // namespace

const StoryWalk& GoodEndingForSixWalk() {
  static const StoryWalk walk{"good-ending-six", 36, GoodEndingForSix};
  return walk;
}

}  // namespace qmtest
