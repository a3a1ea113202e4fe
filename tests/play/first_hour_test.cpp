// The first hour of play as a new player meets it: the title, a character
// made and saved, a party, the first town's inn and shop, the break-in and
// the rain, the cave's Ugh and the wizard's test, the road with a won battle
// and a flight, the next town, a saved game and its load.
#include <QDir>
#include <QFile>

#include "app/game.h"
#include "files/saved_game.h"
#include "state/game_state.h"
#include "state/item_codes.h"
#include "support/fresh_game.h"
#include "support/golden.h"
#include "support/screen_driver.h"
#include "support/walk_steps.h"

namespace qmtest {
namespace {

using ui::Answer;

QStringList FileLines(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {QStringLiteral("(cannot read %1)").arg(path)};
  QString text = QString::fromUtf8(file.readAll());
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  if (text.endsWith(QLatin1Char('\n'))) text.chop(1);
  return text.split(QLatin1Char('\n'));
}

class FirstHourTest : public FreshGameTest {
 protected:
  void SetUp() override {
    FreshGameTest::SetUp();
    game_ = GamePath();
    qm::SetUpGame();
  }

  void TearDown() override {
    // A failure outside the steps (a box nobody scripted, a draw too many)
    // names where the walk was.
    if (HasFailure() && walk_.Ok()) ADD_FAILURE() << "The walk stopped here:" << transcript_.Tail();
    FreshGameTest::TearDown();
  }

  void StartTheGame() {
    qm::StartGame();
    Pump();
  }

  // As if the program were started again: nothing left of the last run but
  // the files.
  void StartAgain() {
    ui::Screens().Reset();
    Pump();
    ui::ResetProgramEnding();
    qm::Game() = qm::GameState{};
    transcript_.Add(QStringLiteral("---- the game started again"));
    StartTheGame();
  }

  // The title, a character made and saved, the party filled from its file
  // and the two ready-made characters, and out into Wenbury.
  void FromTheTitleToTheFirstTown() {
    Walk& w = walk_;
    StartTheGame();
    w.ExpectScreen("TITLE1");
    w.Click("Begin");
    w.ExpectScreen("MainMenu");
    // A character of our own.
    w.Click("Create a New Character");
    w.Click("Human");
    w.Click("Male");
    w.Click("Warrior");
    w.Type("Ardo");
    w.Key(Qt::Key_Return);
    w.ExpectScreen("CHARGEN5");
    w.Answer(Answer::No);
    w.Click("Save Character");
    w.ExpectBox("Would you like to make another character?");
    w.ExpectScreen("MainMenu");
    w.Expect("Ardo.CHA in the game's CHARS folder", QFile::exists(game_ + "/CHARS/Ardo.CHA"));
    // The party: our character and the two who are ready made.
    w.Click("Add Character to Party");
    w.Pick("CHOOSECHAR", "FILLIST", "Ardo.CHA");
    w.Answer(Answer::Yes);
    w.Click("OK");
    w.ExpectBox("Add another character?");
    w.Answer(Answer::Yes);
    w.Click("Add Milo Brask");
    w.Answer(Answer::No);
    w.Click("Add Tobin Carrow");
    w.ExpectScreen("MainMenu");
    w.Expect("a party of three", qm::Game().PartySize == 3);
    // Out into the world.
    w.Click("Begin Adventuring");
    w.Click("Continue");
    w.Click("Begin");
    w.ExpectScreen("GenericTown");
  }

  QString game_;
  Transcript transcript_{services};
  Walk walk_{services, transcript_};
};

TEST_F(FirstHourTest, FromTheTitleToTheSecondTownAndBackFromASavedGame) {
  services.random.ThenSeeded(7);
  FromTheTitleToTheFirstTown();
  Walk& w = walk_;
  // A night at the inn.
  for (int k = 1; k <= 3; ++k) qm::Game().Member(k).HP = 1;
  const double goldAtInn = qm::Game().PartyGold;
  w.Click("Jarnakian's Inn");
  w.Click("Rent a Room");
  w.ExpectScreen("InnRoom");
  w.Expect("2 gold a head paid", qm::Game().PartyGold == goldAtInn - 6);
  w.Click("Rest");
  w.Expect("everyone rested to full health", [] {
    for (int k = 1; k <= 3; ++k) {
      if (qm::Game().Member(k).HP != qm::Game().Member(k).MaxHP) return false;
    }
    return true;
  }());
  w.Click("Leave the Room");
  w.Click("Exit the Inn");
  w.ExpectScreen("GenericTown");
  const double goldInTown = qm::Game().PartyGold;
  // A sword at the War Blade, worn at once.
  w.Click("War Blade Weapon Shop");
  w.ExpectScreen("Warblade");
  w.Click("Short Sword 25 gp");
  w.ExpectScreen("characterlist2");
  w.Click("Ardo");
  w.ExpectBox("Sale Completed");
  // Tobin Carrow's class brings the shop's lowest prices.
  w.Expect("17 gold paid", qm::Game().PartyGold == goldInTown - 17);
  w.Click("Inventory");
  w.Click("Ardo");
  w.ExpectScreen("Inventory");
  w.Click("Equip");
  w.ExpectBox("Click on the item you wish to equip");
  w.Click("Short Sword");
  w.ExpectCaption("Inventory", "WEAPONNAME", "Short Sword");
  w.Click("Exit");
  w.Click("Leave the Shop");
  // Blamed for a broken window and thrown out into the rain.
  w.ExpectScreen("BreakinScreen");
  w.Expect("the town is held", !ui::Screens().TakesInput("GenericTown"));
  w.Click("Continue");
  w.ExpectScreen("GenericScreen");
  w.ExpectCaption("GenericScreen", "GENERICLABEL",
                  "Just as you are thrown out of the city, the sky opens up and a steady rain "
                  "begins.  Unfortunately, you are locked out of the city and are unable to get "
                  "back inside to take cover.  The closest city is miles away.  Your only option "
                  "is to take cover in a nearby cave.");
  w.Expect("the town is still held", !ui::Screens().TakesInput("GenericTown"));
  w.Click("Continue");
  w.ExpectScreen("Maze");
  w.Expect("the town and the scenes are gone, the cave is on top",
           !ui::Screens().IsOpen("GenericTown") && !ui::Screens().IsOpen("GenericScreen") &&
               !ui::Screens().IsOpen("BreakinScreen") &&
               ui::Screens().StackingOrder().last() == "Maze");
  w.Expect("in the rain at the cave's entrance",
           qm::Game().CaveRaining == 1 && qm::Game().CaveX == 2 && qm::Game().CaveY == 1);
  // The Ugh at the wizard's door, and the voice after them.
  w.Route("Maze", "F F F R F L F F R F F L F F L F F F L F R F");
  w.ExpectBox("Enter if you dare.");
  w.Route("Maze", "F");
  w.ExpectBox("They are very hungry, and you are their dinner!");
  w.ExpectScreen("BattleScreen");
  w.ClickWhileUp("Attack", "BattleScreen");
  w.ExpectScreen("RewardScreen");
  w.Expect("the rain has stopped", qm::Game().CaveRaining == 0);
  w.Click("Continue");
  w.ExpectScreen("TalkToZalbor");
  w.Click("\"To aid and protect the sick, poor, and weak,");
  w.Answer(Answer::Yes);
  w.Click("State Your Answer");
  w.ExpectBox("There is only one way to answer this question:  a test.");
  w.ExpectScreen("Maze");
  w.Expect("the test accepted", qm::Game().WizardQuest == 1);
  w.Expect("back at the wizard's door",
           qm::Game().CaveX == 1 && qm::Game().CaveY == 7 && qm::Game().CaveFacing == 2);
  w.Route("Maze", "F L F R F F F R F F R F F L F F R F L F F F");
  w.ExpectBox("You can leave the cave through this hole.");
  w.Route("Maze", "F");
  w.ExpectScreen("MapScreen");
  // On the road to Carrowsville a band waits, and is beaten.
  w.NextRolls({0.75});
  w.Press("MapScreen", "CarrowsVille");
  w.WaitForScreen("BattleScreen");
  w.ClickWhileUp("Attack", "BattleScreen");
  w.ExpectScreen("RewardScreen");
  w.Click("Continue");
  w.WaitForScreen("TownOptions");
  w.ExpectFlag("TownNumber", 2);
  w.Click("Keep Moving");
  // On to Median; another band, and the party runs.
  w.NextRolls({0.75});
  w.Press("MapScreen", "Label9");
  w.WaitForScreen("BattleScreen");
  w.ClickWhileUp("Flee", "BattleScreen", Answer::Yes);
  w.WaitForScreen("TownOptions");
  w.Click("Enter Median");
  w.ExpectScreen("GenericTown");
  w.ExpectFlag("TownNumber", 3);
  // The game saved from the town's options window.
  w.Press("GenericTown", "Image2");
  w.ExpectScreen("Options");
  w.Enter("first");
  w.Click("Save Game");
  w.ExpectBox("Game Saved Successfully!");
  w.Expect("first.GAM in the game's SAVE folder", QFile::exists(game_ + "/SAVE/first.GAM"));
  // The saved game is the fixture later walks start from.
  ExpectGolden(FileLines(game_ + "/SAVE/first.GAM"), "../saves/median.GAM");
  const qm::SavedGame saved = qm::CaptureSavedGame(qm::Game());
  const qm::GameState before = qm::Game();
  // Out of the game, through the exit splash.
  w.Answer(Answer::Yes);
  w.Click("Exit Game");
  w.ExpectScreen("REGSKORN");
  w.WaitUntil("the game has ended", [this] { return services.terminator.calls == 1; });
  // The next day: the game started afresh, the save loaded from the main menu.
  StartAgain();
  w.ExpectScreen("TITLE1");
  w.Click("Begin");
  w.Click("Load a Saved Game");
  w.ExpectScreen("CHOOSEGAME");
  w.Pick("CHOOSEGAME", "FILLIST", "first.GAM");
  w.Click("OK");
  w.ExpectBox("Game Loaded Successfully!");
  w.ExpectScreen("MapScreen");
  w.Expect("the same party, gold, items and place", [&] {
    const qm::SavedGame loaded = qm::CaptureSavedGame(qm::Game());
    return loaded.numbers == saved.numbers && loaded.texts == saved.texts;
  }());
  w.Expect("the same members, to the last item", [&] {
    for (int k = 1; k <= qm::kPartySlots; ++k) {
      if (!(qm::Game().Member(k) == before.Member(k))) return false;
    }
    return true;
  }());
  w.Expect("the same gold", qm::Game().PartyGold == before.PartyGold);
  w.ExpectFlag("TownNumber", 3);
  w.Expect("Ardo still wields the Short Sword", qm::Game().Member(1).Weapon == qm::kShortSword);
  EXPECT_TRUE(w.Ok());
  ExpectGolden(transcript_.Lines(), "first_hour.txt");
}

TEST_F(FirstHourTest, ARoadBattleLostEndsTheGameThroughTheExitSplash) {
  services.random.ThenSeeded(3);
  FromTheTitleToTheFirstTown();
  Walk& w = walk_;
  // Out of the town without a rest after a hard day.
  for (int k = 1; k <= 3; ++k) qm::Game().Member(k).HP = 1;
  w.Click("Out of the Town");
  w.NextRolls({0.75});
  w.Press("MapScreen", "CarrowsVille");
  w.WaitForScreen("BattleScreen");
  w.ClickWhileUp("Attack", "BattleScreen");
  w.ExpectScreen("YOULOSE");
  w.Expect("the map is gone", !ui::Screens().IsOpen("MapScreen"));
  w.Click("Exit");
  w.ExpectScreen("REGSKORN");
  w.WaitUntil("the game has ended", [this] { return services.terminator.calls == 1; });
  w.Expect("nothing saved on the way", QDir(game_ + "/SAVE").isEmpty());
  EXPECT_TRUE(w.Ok());
  ExpectGolden(transcript_.Lines(), "first_hour_lost.txt");
}

// From the saved game the first hour ends with: the party in Median, the map
// up, and on to Wenbury's road as if it had never left.
TEST_F(FirstHourTest, AWalkStartsFromTheSavedGameInMedian) {
  services.random.ThenSeeded(11);
  Walk& w = walk_;
  w.StartFrom("median.GAM");
  w.ExpectBox("Game Loaded Successfully!");
  w.ExpectScreen("MapScreen");
  w.ExpectFlag("TownNumber", 3);
  w.ExpectFlag("PartySize", 3);
  w.ExpectFlag("Member1Name", QStringLiteral("Ardo"));
  w.ExpectFlag("Member1Weapon", qm::kShortSword);
  EXPECT_TRUE(w.Ok());
}

}  // namespace
}  // namespace qmtest
