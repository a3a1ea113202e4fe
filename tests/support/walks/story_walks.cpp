// The walks, one step a line.
#include "state/game_state.h"
#include "support/screen_driver.h"
#include "support/walks/story_walk.h"
#include "ui/screen_manager.h"

namespace qmtest {

namespace {

using ui::Answer;

// "Start at Zalbor's Cave": the Ugh at the door, won, and the wizard asks.
void ToTheWizardsQuestion(StoryRun& r) {
  Walk& w = r.w;
  r.ToTheMainMenu();
  w.Cheat("Start at Zalbor's Cave");
  w.ExpectBox("no ordinary cave");
  w.ExpectScreen("Maze");
  w.Route("Maze", kEntranceToDoor);
  w.ExpectBox("you are their dinner!");
  w.Fight();
  w.Click("Continue");
  w.ExpectScreen("TalkToZalbor");
}

// The wizard's question, answered with the choice so captioned.
void AnswerTheWizard(StoryRun& r, const char* answer) {
  ToTheWizardsQuestion(r);
  r.w.Click(answer);
  r.w.Click("State Your Answer");
}

void D2(StoryRun& r) {
  AnswerTheWizard(r, "\"To pillage, plunder and kill the weak.\"");
  r.ExpectDefeat();
}

void D3(StoryRun& r) {
  AnswerTheWizard(r, "\"Purpose?  The only true purpose in life is to");
  r.ExpectDefeat();
}

// Glory and gold: the wizard sends the party away and his door stays shut.
void S1(StoryRun& r) {
  Walk& w = r.w;
  AnswerTheWizard(r, "\"To seek glory and gold.\"");
  w.ExpectScreen("Maze");
  w.ExpectFlag("WizardQuest", 99);
  w.Route("Maze", "L L F");
  w.ExpectBox("You're not wanted there.");
  w.ExpectScreen("Maze");
  r.State("the door shut");
  w.Route("Maze", kDoorToExit);
  w.ExpectScreen("MapScreen");
  r.State("out of the cave");
}

// Harkus asked every question of his tale, up to his plea for help.
void AskHarkusEverything(Walk& w) {
  for (const char* question :
       {"Who is Zalborius?", "What is the problem?", "How was it destroyed?",
        "What was in the well?", "What was done about it?", "Who were these great warriors?",
        "You mean that we're the great warriors?"}) {
    w.Click(question);
  }
}

// Harkus refused: he fights, the wizard comes for the party and cannot be
// beaten.
void D4(StoryRun& r) {
  Walk& w = r.w;
  r.ToTheMainMenu();
  w.Cheat("Start at Harkus's Shop");
  w.ExpectScreen("HarkusWeapons");
  w.Click("Talk to Harkus");
  w.ExpectScreen("TalkWithHarkus");
  AskHarkusEverything(w);
  w.Click("Zalborius didn't send us.  We can't help you.");
  w.ExpectBox("I WILL DESTROY YOU!");
  r.FightAndContinue(true);
  r.State("Harkus beaten");
  w.Fight();
  r.ExpectDefeat();
}

// In the well: the slaves left in their cages, the last wave leaves one
// member standing with 3 hit points or fewer, and the dagger finds them.
void ToTheLastWave(StoryRun& r, Answer slaves) {
  Walk& w = r.w;
  r.ToTheMainMenu();
  w.NextRolls({0.1});  // who hears the water
  w.Cheat("Start in the Well");
  w.ExpectBox("the sound of water");
  w.ExpectScreen("Dam");
  w.Click("Continue");
  r.FightAndContinue(true);
  r.FightAndContinue(true);
  w.Answer(slaves);
  r.FightAndContinue(true);
  w.Fight(true);
  w.ExpectScreen("RewardScreen");
}

void D5(StoryRun& r) {
  Walk& w = r.w;
  ToTheLastWave(r, Answer::No);
  r.transcript.Add("---- the last wave left M Brask at 2 hit points and Tobin Carrow fallen");
  qm::Game().Member(1).HP = 2;
  qm::Game().Member(2).HP = 0;
  w.NextRolls({0.25});  // the dagger finds member 1
  w.Click("Continue");
  w.ExpectBox("dagger");
  r.ExpectDefeat();
}

// The slaves set free, Gocor slain, the Dragonpoint in hand.
void ToTheDragonpoint(StoryRun& r) {
  Walk& w = r.w;
  ToTheLastWave(r, Answer::Yes);
  w.Click("Continue");
  w.ExpectScreen("Gocor");
  w.Click("Turn and Run");
  w.ExpectScreen("DeadGocor");
  w.Click("Continue");
  w.ExpectBox("Dragonpoint");
  w.ExpectScreen("RewardScreen");
  w.Click("Continue");
  w.ExpectScreen("MapScreen");
  w.ExpectFlag("WellQuest", 2);
  r.State("the well cleared");
}

void D6(StoryRun& r) {
  Walk& w = r.w;
  ToTheDragonpoint(r);
  r.Travel({"Saletes"});
  w.Click("Enter Saletes");
  w.Click("Harkus's Weapons");
  w.ExpectScreen("HarkusWeapons");
  w.Click("Inventory");
  w.Click("M Brask");
  w.ExpectScreen("Inventory");
  w.Click("Sell an Item");
  w.Click("Dragonpoint");
  w.ExpectBox("UNGRATEFUL SCUM!");
  r.ExpectDefeat();
}

void D7(StoryRun& r) {
  Walk& w = r.w;
  ToTheDragonpoint(r);
  r.Travel({"Carrowsville", "Wenbury"});
  w.Click("Enter the Cave");
  w.ExpectScreen("Maze");
  w.Route("Maze", kEntranceToDoor);
  w.ExpectScreen("Zalbor2");
  w.Click("No.  It is much too difficult.");
  r.ExpectDefeat();
}

// "Start on Quest Two": to Median, Sardonis saved from his fight, the
// tavern's keeper sends the party to Reznick.
void ToReznick(StoryRun& r) {
  Walk& w = r.w;
  r.ToTheMainMenu();
  w.Cheat("Start on Quest Two");
  w.ExpectScreen("GenericTown");
  w.Click("Out of the Town");
  r.Travel({"Carrowsville", "Median"});
  w.Click("Enter Median");
  w.ExpectScreen("GenericTown");
  w.Answer(Answer::Yes);
  w.Click("Sardonis's Swords");
  w.ExpectScreen("SardonisSwords");
  w.ExpectFlag("SardonisQuest", 1);
  w.Click("Leave the Shop");
  w.Click("Gullus's Tavern");
  w.Click("We want some information.");
  w.ExpectScreen("Rez");
}

// Reznick's bargain struck, his tale told, the party drugged and robbed;
// Median's office and its three fights, up to Doomsblade's offer.
void ToDoomsbladesOffer(StoryRun& r) {
  Walk& w = r.w;
  ToReznick(r);
  w.Answer(Answer::Yes);
  w.Click("We wish to find the causes of the war that is going on.");
  for (int page = 1; page <= 5; ++page) w.Click("Continue");
  w.ExpectFlag("ReznickDeal", 1);
  w.ExpectScreen("GenericTown");
  r.State("Reznick's tale");
  w.Answer(Answer::Yes);
  w.Click("War Blade Main Office");
  w.ExpectScreen("Office");
  w.Click("Ask to speak with Mr. WarBlade");
  r.FightAndContinue();
  w.Click("Continue");
  r.FightAndContinue();
  w.Click("Continue");
  r.FightAndContinue(true);
}

void E1(StoryRun& r) {
  Walk& w = r.w;
  ToDoomsbladesOffer(r);
  w.Click("How much are you willing to pay?");
  w.ExpectFlag("StoryEvent", 666);
  w.Click("Continue");
  r.State("the pact");
  r.ExpectSplashAndEnd();
}

// No, Yes, Yes: Reznick's bargain turned down; the office's manager never
// comes.
void S2(StoryRun& r) {
  Walk& w = r.w;
  ToReznick(r);
  w.Answer(Answer::No);
  w.Answer(Answer::Yes);
  w.Answer(Answer::Yes);
  w.Click("We wish to find the causes of the war that is going on.");
  w.ExpectFlag("ReznickDeal", 99);
  w.ExpectScreen("GenericTown");
  w.Answer(Answer::Yes);
  w.Click("War Blade Main Office");
  w.ExpectScreen("Office");
  w.Click("Ask to speak with the manager");
  w.ExpectScreen("Office");
  w.Click("Ask to speak with the manager");
  w.ExpectScreen("Office");
  w.ExpectFlag("StoryEvent", 0);
  r.State("the manager never comes");
}

// From the door of the wizard's cave at the third quest: the report, the
// study and the four pages of the history, to the wizard's question.
void ThroughTheHistory(StoryRun& r) {
  ReadTheHistory(r);
  r.w.ExpectScreen("Zalbor4");
}

void ToThePledge(StoryRun& r) {
  Walk& w = r.w;
  r.ToTheMainMenu();
  w.Cheat("Start at Zalbor's Cave - Quest Three");
  w.ExpectScreen("Maze");
  ThroughTheHistory(r);
}

// The million asked for (and the gold taken), then retirement.
void E2(StoryRun& r) {
  Walk& w = r.w;
  ToThePledge(r);
  w.Answer(Answer::Yes);
  w.Click("We will destroy Slynndar for 1,000,000 gold pieces.");
  w.ExpectFlag("PartyGold", 0);
  w.Expect("the million is asked for only once",
           !IsEnabled("Zalbor4", "Command3") || !IsShown("Zalbor4", "Command3"));
  w.Click("No, we have seen enough death and destruction.");
  w.ExpectFlag("PartySize", 0);
  r.State("retired");
  r.ExpectSplashAndEnd();
}

void D8(StoryRun& r) {
  Walk& w = r.w;
  ToThePledge(r);
  w.Click("Your cause is the true evil!  Die Zalbor, you son of an Ettin.");
  r.ExpectDefeat();
}

// Kaizar flattered: he sees through it and fights.
void D9(StoryRun& r) {
  Walk& w = r.w;
  r.ToTheMainMenu();
  w.Cheat("Start after the Heart of Dramere");
  w.ExpectScreen("BorckArmy");
  w.Click("Continue");
  w.ExpectScreen("Kaizar");
  w.Click(
      "We are sorry we entered your lands uninvited, oh mighty Kaizar.  You are obviously the "
      "greatest warrior to ever walk on Dramere.");
  w.Click("Continue");
  w.Fight(true);
  w.ExpectBox("Your vanity in thinking that you could defeat the whole Borck army");
  r.ExpectDefeat();
}

// "Start on Kintukki": the flight to the castle and its three levels, to the
// question in the antechamber.
void ToTheAntechamber(StoryRun& r, Answer join) {
  Walk& w = r.w;
  r.ToTheMainMenu();
  w.Cheat("Start on Kintukki");
  w.Expect("the map is up, held by the flight",
           ui::Screens().IsVisible("MapScreen") && !ui::Screens().TakesInput("MapScreen"));
  w.WaitForScreen("MazeScreen", 60000);
  w.ExpectFlag("ChickenFlight", 2);
  r.WalkLevel("SLYNN.MAP");
  r.WalkLevel("SLYNN2.MAP");
  w.Answer(join);
  r.WalkLevel("SLYNN3.MAP");
}

void E3(StoryRun& r) {
  ToTheAntechamber(r, Answer::Yes);
  r.State("joined");
  r.ExpectSplashAndEnd();
}

void E4(StoryRun& r) {
  Walk& w = r.w;
  ToTheAntechamber(r, Answer::No);
  w.ExpectScreen("Slynn");
  w.Click("Beg for the forgiveness of the great Slynndar the Defiler.");
  r.State("begged");
  r.ExpectSplashAndEnd();
}

// Pintaria: three times out of the inn without a word of thanks, and the
// Sprite guards stop the party at the gate.
void D10(StoryRun& r) {
  Walk& w = r.w;
  r.ToTheMainMenu();
  w.Cheat("Quick Start");
  w.ExpectScreen("GenericTown");
  w.Click("Out of the Town");
  r.Travel({"Pintaria"});
  w.Click("Enter Pintaria");
  w.ExpectScreen("GenericTown");
  for (int visit = 1; visit <= 3; ++visit) {
    w.Click("Brign's Inn");
    w.Click("Exit the Inn");
    w.ExpectBox("Because you did not thank the Inn Master");
    w.ExpectFlag("RudenessCount", visit);
  }
  w.ExpectScreen("GenericTown");
  w.Click("Out of the Town");
  w.ExpectBox("Have A Nice Day!");
  r.ExpectDefeat();
}

// The character generator's hidden phrase: a Human Warrior named Ksarb with
// the hit points typed, saved to the CHARS folder.
void MakeKsarb(StoryRun& r, const QString& hitPoints) {
  Walk& w = r.w;
  w.Click("Create a New Character");
  w.Click("Human");
  w.Click("Male");
  w.Click("Warrior");
  w.Type("QUIET XYLEM GRAVEL");
  w.Key(Qt::Key_Return);
  w.ExpectBox("QXG Cheat Installed.");
  w.ExpectScreen("CHARGEN5");
  w.Enter(hitPoints);
  w.Press("CHARGEN5", "Command5");  // the hidden "Hit Points" button
  w.ExpectCaption("CHARGEN5", "Label16", hitPoints);
  w.Answer(Answer::No);
  w.Click("Save Character");
  w.ExpectScreen("MainMenu");
}

// Out of the main menu into Wenbury, the War Blade visited, the break-in and
// the rain, into the cave.
void IntoTheRain(StoryRun& r) {
  Walk& w = r.w;
  w.Click("Begin Adventuring");
  w.Click("Continue");
  w.Click("Begin");
  w.ExpectScreen("GenericTown");
  w.Click("War Blade Weapon Shop");
  w.Click("Leave the Shop");
  w.ExpectScreen("BreakinScreen");
  w.Click("Continue");
  w.ExpectScreen("GenericScreen");
  w.Click("Continue");
  w.ExpectBox("no ordinary cave");
  w.ExpectScreen("Maze");
}

// A party of one with a single hit point meets the Ugh.
void D1(StoryRun& r) {
  Walk& w = r.w;
  r.ToTheMainMenu();
  MakeKsarb(r, "1");
  w.Click("Add Character to Party");
  w.Pick("CHOOSECHAR", "FILLIST", "Ksarb.CHA");
  w.Answer(Answer::No);
  w.Click("OK");
  w.ExpectBox("Add another character?");
  w.ExpectFlag("PartySize", 1);
  IntoTheRain(r);
  w.Route("Maze", kEntranceToDoor);
  w.Fight();
  r.ExpectDefeat();
}

// The good ending, the whole story from a party made at the main menu, in
// stretches from one stage of the story to the next.

// The party made at the main menu; thrown out into the rain, through the cave
// to the wizard, whose test the party takes.
void TheWizardsTest(StoryRun& r) {
  Walk& w = r.w;
  r.ToTheMainMenu();
  MakeKsarb(r, "255");
  w.Click("Add Character to Party");
  w.Pick("CHOOSECHAR", "FILLIST", "Ksarb.CHA");
  w.Answer(Answer::Yes);
  w.Click("OK");
  w.Answer(Answer::Yes);
  w.Click("Add Milo Brask");
  w.Answer(Answer::No);
  w.Click("Add Tobin Carrow");
  w.ExpectFlag("PartySize", 3);
  IntoTheRain(r);
  w.Route("Maze", kEntranceToDoor);
  r.FightAndContinue();
  w.ExpectScreen("TalkToZalbor");
  w.Click("\"To aid and protect the sick, poor, and weak,");
  w.Answer(Answer::Yes);
  w.Click("State Your Answer");
  w.ExpectScreen("Maze");
  w.Route("Maze", kDoorToExit);
  w.ExpectScreen("MapScreen");
  r.State("the wizard's test taken");
}

// The harp job: Golconda's keep cleared, the harpist set free.
void TheHarpJob(StoryRun& r) {
  Walk& w = r.w;
  r.Travel({"Ironbrier"});
  w.Click("Enter Ironbrier");
  w.Click("Town Hall");
  w.Answer(Answer::Yes);
  w.Click("Inquire Further");
  w.ExpectFlag("HarpQuest", 1);
  w.Click("Exit");
  w.Press("GenericTown", "LEAVE");
  r.Travel({"Wenbury", "Castle"});
  w.Click("Enter Golconda's Keep");
  w.ExpectScreen("GenericScreen");
  w.Click("Continue");
  r.FightAndContinue(true);
  w.ExpectScreen("GenericScreen");
  w.Click("Continue");
  r.FightAndContinue(true);
  w.ExpectScreen("MeetGolconda");
  w.Click("Continue");
  w.Fight(true);
  w.Answer(Answer::Yes);
  w.Click("Continue");
  w.ExpectFlag("HarpistFreed", 1);
  w.ExpectFlag("HarpQuest", 2);
  w.ExpectScreen("MapScreen");
  r.Travel({"Wenbury", "Ironbrier"});
  w.Click("Enter Ironbrier");
  w.Click("Town Hall");
  w.ExpectBox("thank you for retrieving the magic harp!");
  w.ExpectFlag("HarpQuest", 3);
  w.Click("Exit");
  w.Press("GenericTown", "LEAVE");
  r.State("the harp job done");
}

// To Saletes, where Harkus sends the party down the well.
void HarkussMission(StoryRun& r) {
  Walk& w = r.w;
  r.Travel({"Wenbury", "Carrowsville", "Saletes"});
  w.Click("Enter Saletes");
  w.Click("Harkus's Weapons");
  w.Click("Talk to Harkus");
  AskHarkusEverything(w);
  w.Click("Yes.  The evil will be destroyed.");
  w.ExpectFlag("WellQuest", 1);
}

// Down the well, the moblins at the dam, and Gocor slain.
void TheWell(StoryRun& r) {
  Walk& w = r.w;
  w.Click("Visit the Well");
  w.Click("Continue");
  r.FightAndContinue();
  w.ExpectScreen("Tattoo");
  w.Click("Continue");
  r.WalkLevel("WELL1.MAP");
  r.WalkLevel("WELL2.MAP");
  w.ExpectScreen("Dam");
  w.Click("Continue");
  r.FightAndContinue();
  r.FightAndContinue();
  w.Answer(Answer::Yes);
  r.FightAndContinue();
  r.FightAndContinue();
  w.ExpectScreen("Gocor");
  w.Click("Rush and Attack");
  w.ExpectScreen("DeadGocor");
  w.Click("Continue");
  w.ExpectScreen("RewardScreen");
  w.Click("Continue");
  w.ExpectFlag("WellQuest", 2);
  r.State("the well cleared");
}

// Back to the wizard, who makes the party Light Lancers.
void TheInduction(StoryRun& r) {
  ToTheInduction(r);
  r.State("the first quest done");
}

// Median: a saved game and its load, Sardonis, and Reznick's bargain.
void ReznicksBargain(StoryRun& r) {
  Walk& w = r.w;
  r.Travel({"Carrowsville", "Median"});
  w.Click("Enter Median");
  w.Press("GenericTown", "Image2");
  w.ExpectScreen("Options");
  w.Enter("median");
  w.Click("Save Game");
  w.ExpectBox("Game Saved Successfully!");
  w.Enter("median");
  w.Click("Load Game");
  w.ExpectBox("Game Loaded Successfully!");
  w.ExpectScreen("MapScreen");
  w.ExpectFlag("TownNumber", 3);
  w.ExpectFlag("WizardQuest", 2);
  r.State("saved and loaded in Median");
  r.Travel({"Carrowsville", "Median"});
  w.Click("Enter Median");
  w.Answer(Answer::Yes);
  w.Click("Sardonis's Swords");
  w.ExpectScreen("SardonisSwords");
  w.Click("Leave the Shop");
  w.Click("Gullus's Tavern");
  w.Click("We want some information.");
  w.ExpectScreen("Rez");
  w.Answer(Answer::Yes);
  w.Click("We wish to find the causes of the war that is going on.");
  for (int page = 1; page <= 5; ++page) w.Click("Continue");
  w.ExpectFlag("ReznickDeal", 1);
}

// The War Blade office, Doomsblade, and Reznick's thanks.
void TheWarBladeOffice(StoryRun& r) {
  Walk& w = r.w;
  w.Answer(Answer::Yes);
  w.Click("War Blade Main Office");
  w.Click("Ask to speak with Mr. WarBlade");
  r.FightAndContinue();
  w.Click("Continue");
  r.FightAndContinue();
  w.Click("Continue");
  r.FightAndContinue(true);
  w.Click("Never!  The Light Lancers fight only for good.");
  w.Click("Continue");
  r.FightAndContinue(true);
  w.Click("Continue");
  w.ExpectScreen("Explode");
  w.Click("Continue");
  w.ExpectFlag("SardonisQuest", 2);
  w.ExpectScreen("GenericTown");
  r.State("the second quest done");
}

// Through the history to the pledge; Magnus joins the party.
void ThePledge(StoryRun& r) {
  Walk& w = r.w;
  w.Click("Out of the City");
  BackToTheHistory(r);
  w.Click(kThePledge);
  w.ExpectFlag("PartySize", 4);
  w.ExpectFlag("MainQuestStage", 1);
  w.ExpectScreen("MapScreen");
  r.State("pledged");
}

// The Vorn weapons forged in Saletes; Ksarb wields his.
void TheVornWeapons(StoryRun& r) {
  r.w.Press("GenericTown", "LEAVE");
  ToTheForge(r);
  r.w.ExpectScreen("HarkusWeapons");
  WieldInTheShop(r, QStringLiteral("Ksarb"), "Vorn Long Sword");
  OutOfTheForge(r);
}

// Slynndar attacked once, then the stone smashed: the end.
void TheEnd(StoryRun& r) {
  Walk& w = r.w;
  w.Click("Attack Slynndar for his disrespect of the elderly people of Dramere.");
  w.Fight(true);
  w.ExpectBox("The Defiling Stone grants me immortality!");
  w.WaitForScreen("Slynn", 5000);
  SmashTheStone(r);
}

// Each stage where a player could save ends a stretch; the saved games of
// tests/fixtures/saves/ are the game saved there.
constexpr GoodEndingStretch kGoodEnding[] = {
    {"the wizard's test", TheWizardsTest, "wizard_test.GAM"},
    {"the harp job", TheHarpJob, nullptr},
    {"Harkus's mission", HarkussMission, "well_quest.GAM"},
    {"the well", TheWell, "well_cleared.GAM"},
    {"the induction", TheInduction, nullptr},
    {"Reznick's bargain", ReznicksBargain, "reznick.GAM"},
    {"the War Blade office", TheWarBladeOffice, nullptr},
    {"the pledge", ThePledge, "pledged.GAM"},
    {"Kaizar's pact", KaizarsPact, "kaizar_pact.GAM"},
    {"the Vorn weapons", TheVornWeapons, nullptr},
    {"the castle rises", TheCastleRises, "castle_risen.GAM"},
    {"to Slynndar", ToSlynndar, nullptr},
    {"the end", TheEnd, nullptr},
};

void GoodEnding(StoryRun& r) {
  for (const GoodEndingStretch& stretch : kGoodEnding) stretch.play(r);
}

constexpr StoryWalk kWalks[] = {
    {"good-ending", 20261214, GoodEnding},
    {"d1", 1, D1},
    {"d2", 2, D2},
    {"d3", 3, D3},
    {"s1", 101, S1},
    {"d4", 4, D4},
    {"d5", 5, D5},
    {"d6", 6, D6},
    {"d7", 7, D7},
    {"e1", 21, E1},
    {"s2", 102, S2},
    {"e2", 32, E2},
    {"d8", 8, D8},
    {"d9", 9, D9},
    {"e3", 33, E3},
    {"e4", 34, E4},
    {"d10", 10, D10},
};

}  // namespace

void IntoTheCave(StoryRun& r) {
  r.Travel({"Carrowsville", "Wenbury"});
  r.w.Click("Enter the Cave");
}

void ReadTheHistory(StoryRun& r) {
  Walk& w = r.w;
  w.Route("Maze", kEntranceToDoor);
  w.ExpectScreen("Zalbor3");
  for (int page = 1; page <= 5; ++page) w.Click("Continue");
}

void BackToTheHistory(StoryRun& r) {
  IntoTheCave(r);
  ReadTheHistory(r);
}

void ToTheInduction(StoryRun& r) {
  Walk& w = r.w;
  IntoTheCave(r);
  w.Route("Maze", kEntranceToDoor);
  w.ExpectScreen("Zalbor2");
  w.Click("Yes.  Evil will Perish.");
  w.ExpectFlag("WizardQuest", 2);
  w.ExpectScreen("MapScreen");
}

void ToTheForgeChoosing(StoryRun& r, std::span<const char* const> weapons) {
  Walk& w = r.w;
  r.Travel({"Wallydoodle", "Median", "Carrowsville", "Saletes"});
  w.Click("Enter Saletes");
  w.Click("Harkus's Weapons");
  w.Click("Talk to Harkus");
  w.ExpectScreen("ChooseYourWeapon");
  for (const char* weapon : weapons) w.Click(weapon);
  w.ExpectFlag("MainQuestStage", 4);
}

void ToTheForge(StoryRun& r) {
  static constexpr const char* kForFour[] = {"Vorn Long Sword", "Vorn Battle Axe",
                                             "Vorn Morningstar"};
  ToTheForgeChoosing(r, kForFour);
}

void WieldInTheShop(StoryRun& r, const QString& member, const char* weapon) {
  Walk& w = r.w;
  w.Click("Inventory");
  w.Click(member);
  w.ExpectScreen("Inventory");
  w.Click("Equip");
  w.Click(weapon);
  w.ExpectCaption("Inventory", "WEAPONNAME", weapon);
  w.Click("Exit");
}

void OutOfTheForge(StoryRun& r) {
  r.w.Click("Leave the Shop");
  r.w.Press("Saletes", "LEAVE");
  r.State("the Vorn weapons forged");
}

// Down the well: the goblins at its bottom, then the tattoo.
void DownTheWell(StoryRun& r) {
  Walk& w = r.w;
  r.Travel({"Carrowsville", "Saletes"});
  w.Click("Enter Saletes");
  w.Click("Visit the Well");
  w.Click("Continue");
  w.ExpectFlag("StoryEvent", 11);
  r.FightAndContinue();
  w.ExpectScreen("Tattoo");
}

// A guide hired in Guggldyzow, the way fought through to the Borck camp.
void ToTheBorckCamp(StoryRun& r) {
  Walk& w = r.w;
  r.Travel({"Carrowsville", "Median", "Wallydoodle", "Guggldyzow"});
  w.Click("Enter Guggldyzow");
  w.Click("Guides");
  w.Click("We'd like to hire a guide.");
  w.ExpectFlag("MainQuestStage", 2);
  r.FightOnUntil("GenericScreen");
  w.ExpectFlag("GenericEvent", 4);
}

void ToTheCastle(StoryRun& r) {
  Walk& w = r.w;
  r.Travel({"Median", "Wallydoodle", "Bulton", "Merse"});
  w.Click("Enter Merse");
  w.Click("Kintukki's House");
  w.ExpectScreen("Kintukki");
  w.Click("Continue");
  w.WaitForScreen("MazeScreen", 60000);
}

void KaizarsPact(StoryRun& r) {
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

void TheCastleRises(StoryRun& r) {
  Walk& w = r.w;
  r.Travel({"Carrowsville"});
  w.Click("Enter Carrowsville");
  w.WaitForScreen("Raise", 5000);
  w.WaitUntil("the castle has risen",
              [] { return ui::Screens().TakesInput("Raise") && IsShown("Raise", "Command1"); });
  w.Click("Continue");
  w.ExpectScreen("MapScreen");
  w.ExpectFlag("MainQuestStage", 5);
}

void ToSlynndar(StoryRun& r) {
  Walk& w = r.w;
  ToTheCastle(r);
  r.WalkLevel("SLYNN.MAP");
  r.WalkLevel("SLYNN2.MAP");
  w.Answer(Answer::No);
  r.WalkLevel("SLYNN3.MAP");
  w.ExpectScreen("Slynn");
  r.State("before Slynndar");
}

void SmashTheStone(StoryRun& r) {
  Walk& w = r.w;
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

std::span<const StoryWalk> StoryWalks() {
  return kWalks;
}

const StoryWalk& GoodEndingWalk() {
  return kWalks[0];
}

std::span<const GoodEndingStretch> GoodEndingStretches() {
  return kGoodEnding;
}

}  // namespace qmtest
