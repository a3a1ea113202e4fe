// The battle screen played by clicks: the start, a whole fight to its
// reward, defeat, a lost practice, flight, the hidden cheat, the inventory
// from battle, and the starters that wait for their fight.
#include "combat/battle_screen.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QTest>

#include "combat/battle_start.h"
#include "state/item_codes.h"
#include "support/battle_harness.h"
#include "ui/controls.h"
#include "ui/option_button.h"
#include "ui/wait.h"

namespace {

using namespace qm;
using namespace qmtest;

// Two Goblins sharing 10 hit points, with no spells, strength 4 and defence 5; the panel shows
// them as 5 HP each.
const MonsterGroupSpec kTwoGoblins = {"Goblin", 2, 10, 0, 0, 4, 5};

// Each test starts with a one-member party, kHero, and the road screen as the place a fight starts
// from and returns to.
class BattleScreenTest : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    RegisterRoad();
    SetParty(g(), {kHero});
  }
  // Starts the fight from the road and resumes there once it is over.
  void StartFromRoad(const BattleStart& start) {
    ui::Screens().Show("Road");
    Pump();
    // Starts the fight inside a handler and asks to be called back on the road when it ends. The
    // callback counts its calls and keeps whether the fight was lost.
    ui::RunHandler([&] {
      StartBattle(start);
      WhenBattleOver(ui::Screens().Find("Road"), [this](bool lost) {
        resumed++;
        lostFlag = lost;
      });
    });
    // Pump runs pending events, so the test sees the battle screen as shown.
    Pump();
  }
  // How many times the road was resumed, and the lost flag it last received.
  int resumed = 0;
  bool lostFlag = false;
};

TEST_F(BattleScreenTest, TheStartDrawsNothingAndFillsBothPanels) {
  StartFight(Scripted(kTwoGoblins));
  EXPECT_EQ(Caption("BattleScreen", "PlayerName"), "Hero");
  EXPECT_EQ(Caption("BattleScreen", "WEAPON"), "Long Sword");
  EXPECT_EQ(Caption("BattleScreen", "PlayerClass"), "Warrior");
  EXPECT_EQ(Caption("BattleScreen", "PlayerHP"), "20/20");
  EXPECT_EQ(Caption("BattleScreen", "PlayerPic"), "HUMANMALE");
  EXPECT_EQ(Caption("BattleScreen", "MonsterName"), "Goblins");
  EXPECT_EQ(Caption("BattleScreen", "MonsterNum"), "2");
  EXPECT_EQ(Caption("BattleScreen", "HP_Each"), "5 HP Each");
  EXPECT_EQ(Caption("BattleScreen", "MonsterHP"), "10/10");
  EXPECT_EQ(Caption("BattleScreen", "MonPic"), "Goblin");
  // Cast is hidden and Special disabled for this Warrior. The Cheat button shows, while its option
  // stays hidden until clicked.
  EXPECT_FALSE(IsShown("BattleScreen", "Cast"));
  EXPECT_FALSE(IsEnabled("BattleScreen", "Special"));
  EXPECT_TRUE(IsShown("BattleScreen", "Cheat"));
  EXPECT_FALSE(IsShown("BattleScreen", "CheatOpt"));
  // Opening the fight sets both flags, with member 1 to act and both Goblins standing.
  EXPECT_EQ(g().BattleScreenOpen, 1);
  EXPECT_EQ(g().InCombat, 1);
  EXPECT_EQ(g().CurrentMember, 1);
  EXPECT_EQ(g().MonstersStanding, 2);
  // Only the battle screen was activated.
  EXPECT_EQ(ui::Screens().ActivationLog(), QStringList{"BattleScreen"});
  // Starting draws no random values and shows no box.
  EXPECT_TRUE(services.random.Seeds().empty());
  EXPECT_TRUE(services.dialogs.Boxes().empty());
  Screenshot("BattleScreen", "battle_screen");
}

TEST_F(BattleScreenTest, AWholeFightByClicksFromTheStartToContinue) {
  QStringList atBoxes;  // what had happened when each box was up
  // At each box, the hook notes the box's first ten characters, how many sounds had played, and
  // Hero's hit points at that moment.
  services.dialogs.whileOpen = [&](const BoxRecord& box) {
    atBoxes << box.text.left(10) + " sounds " + QString::number(services.sound.played.size()) +
                   " hp " + QString::number(g().Member(1).HP);
  };
  StartFromRoad(Scripted(kTwoGoblins));
  // 0.50 and 0.35 are Hero's first hit, for 5. 0.10, 0.00, 0.50 and 0.50 are the Goblin's S,
  // target, armour roll 2 and 3 damage. The last four serve the second blow and the win, and all
  // are used by the end.
  services.random.Queue({0.50, 0.35, 0.10, 0.00, 0.50, 0.50, 0.90, 0.50, 0.50, 0.50});
  // One click plays Hero's blow and then the whole monsters' half; one Goblin fell, so the caption
  // turns singular.
  Click("BattleScreen", "Attack");
  EXPECT_EQ(Caption("BattleScreen", "MonsterName"), "Goblin");
  EXPECT_EQ(BattleScreenMonsterCaption(), "Goblin");
  EXPECT_EQ(Caption("BattleScreen", "MonsterNum"), "1");
  EXPECT_EQ(Caption("BattleScreen", "MonsterHP"), "5/10");
  // 17/20 after the Goblin's 3.
  EXPECT_EQ(Caption("BattleScreen", "PlayerHP"), "17/20");
  // The second blow, for 7, takes the last 5 points and wins the fight.
  Click("BattleScreen", "Attack");
  EXPECT_EQ(BoxLines(services), QStringList({"You hit the Goblin for 5 points of damage.|Good Hit!",
                                             "Goblin hit for 3 points of damage on Hero.|Ouch!",
                                             "You hit the Goblin for 7 points of damage.|Good Hit!",
                                             "You Win!|(none)"}));
  // The win box plays no sound of its own.
  EXPECT_EQ(SoundFiles(services), QStringList({"HIT.WAV", "MGOTHIT.WAV", "HIT.WAV"}));
  // Each blow's sound plays before its box; the wound lands after it.
  EXPECT_EQ(atBoxes, QStringList({"You hit th sounds 1 hp 20", "Goblin hit sounds 2 hp 20",
                                  "You hit th sounds 3 hp 17", "You Win! sounds 3 hp 17"}));
  // One reseed for each of the two blows and for the Goblin's action, plus a fourth 12000 after
  // the last blow.
  EXPECT_EQ(services.random.Seeds(), std::vector<double>({12000, 9000, 12000, 12000}));
  EXPECT_FALSE(ui::Screens().IsOpen("BattleScreen"));
  EXPECT_EQ(g().BattleScreenOpen, 0);
  EXPECT_EQ(g().InCombat, 0);
  // The reward screen names the gold, and the party already holds it while the screen is up.
  EXPECT_EQ(Caption("RewardScreen", "WhatYouGet"), "You have won from your enemy 31 gold pieces.");
  EXPECT_EQ(g().PartyGold, 31);
  EXPECT_EQ(g().Member(1).HP, 17);
  // The road is not resumed until the reward screen closes.
  EXPECT_EQ(resumed, 0);
  EXPECT_FALSE(ui::Screens().TakesInput("Road"));  // blocked while the reward screen is open
  // Continue closes the reward and resumes the road with a win.
  Click("RewardScreen", "Command1");
  EXPECT_FALSE(ui::Screens().IsOpen("RewardScreen"));
  EXPECT_EQ(resumed, 1);
  EXPECT_FALSE(lostFlag);
  EXPECT_EQ(g().PartyGold, 31);  // granted once
  EXPECT_TRUE(ui::Screens().TakesInput("Road"));
  EXPECT_EQ(services.random.Remaining(), 0u);
}

TEST_F(BattleScreenTest, TheOrdinaryVictoryTellsHidesGrantsShowsThenCloses) {
  QStringList seen;
  // Each box notes whether the battle screen was still visible and whether the reward screen was
  // open.
  services.dialogs.whileOpen = [&](const BoxRecord& box) {
    seen << box.text +
                (ui::Screens().IsVisible("BattleScreen") ? " battle shown" : " battle hidden") +
                (ui::Screens().IsOpen("RewardScreen") ? " reward open" : " no reward");
  };
  StartFight(Scripted({"Goblin", 1, 1, 0, 0, 4, 5}));
  // A hit for 1 point fells the lone one-point Goblin at once, so the monsters never act.
  services.random.Queue({0.5, 0.0, 0.0});
  Click("BattleScreen", "Attack");
  // Both boxes come while the battle screen is up and before the reward opens; only after them
  // does the battle close and the reward show.
  EXPECT_EQ(seen, QStringList({"You hit the Goblin for 1 point of damage. battle shown no reward",
                               "You Win! battle shown no reward"}));
  EXPECT_TRUE(ui::Screens().IsVisible("RewardScreen"));
  EXPECT_FALSE(ui::Screens().IsOpen("BattleScreen"));
  // A fight that yields no gold shows this line in place of the gold one.
  EXPECT_EQ(Caption("RewardScreen", "WhatYouGet"),
            "You have not gained anything from this battle other than the thought of knowing "
            "that you banished more evil from this land.");
}

TEST_F(BattleScreenTest, TheWaitRunsWhileTheStarterWaitsAndAScriptThatRunsOutFails) {
  ui::Screens().Show("Road");
  Pump();
  services.random.Queue({0.5, 0.0, 0.0});
  ClickScript script;
  script.Then("BattleScreen", "Attack").Then("RewardScreen", "Command1");
  ui::RunHandler([&] {
    StartBattle(Scripted({"Goblin", 1, 1, 0, 0, 4, 5}));
    script.Start();
    // The wait holds the handler while either screen is visible. The scripted clicks close both,
    // so it returns.
    ui::WaitWhileVisible({"BattleScreen", "RewardScreen"});
  });
  EXPECT_TRUE(script.Done());
  EXPECT_FALSE(script.RanOut());
  // Ending the wait does not end the program.
  EXPECT_FALSE(ui::ProgramEnding());
  EXPECT_EQ(BoxLines(services).last(), "You Win!|(none)");

  ClickScript shortScript;  // not enough clicks to end the fight
  // The same fight, but the script has no clicks, so the fight cannot end.
  auto runShort = [&] {
    ui::RunHandler([&] {
      StartBattle(Scripted({"Goblin", 1, 1, 0, 0, 4, 5}));
      shortScript.Start();
      ui::WaitWhileVisible({"BattleScreen", "RewardScreen"});
    });
  };
  // The script running out is reported as a nonfatal failure mentioning "ran out". The macro
  // checks that this failure happened, instead of failing the test.
  EXPECT_NONFATAL_FAILURE(runShort(), "ran out");
  EXPECT_TRUE(shortScript.RanOut());
}

TEST_F(BattleScreenTest, ADefeatShowsTheDefeatScreenAndStopsTheWaitingStarter) {
  // Two hit points, so one Ogre blow is enough.
  g().Member(1).HP = 2;
  StartFromRoad(Scripted({"Ogre", 2, 100, 0, 0, 10, 10}));
  // Hero's R 1 misses. The first Ogre's S, target, armour roll 2 and top damage Int(10 / 2 + 2 x
  // 10 / 3) = 11 follow. The second Ogre's S and target draw then find nobody standing.
  services.random.Queue({0.0, 0.1, 0.0, 0.5, 0.999, 0.1, 0.0});
  Click("BattleScreen", "Attack");
  EXPECT_EQ(BoxLines(services),
            QStringList({"You Missed!|Oops!", "Ogre hit for 11 points of damage on Hero.|Ouch!"}));
  EXPECT_EQ(SoundFiles(services), QStringList({"MISS.WAV", "MGOTHIT.WAV"}));
  // The defeat opens YOULOSE, and neither the battle nor a reward stays open.
  EXPECT_TRUE(ui::Screens().IsVisible("YOULOSE"));
  EXPECT_FALSE(ui::Screens().IsOpen("BattleScreen"));
  EXPECT_FALSE(ui::Screens().IsOpen("RewardScreen"));
  EXPECT_EQ(g().GameOver, 1);
  // 2 - 11: hit points go below zero.
  EXPECT_EQ(g().Member(1).HP, -9);
  Pump();
  // After a Pump, the road's callback has run once, with the lost flag set.
  EXPECT_EQ(resumed, 1);
  EXPECT_TRUE(lostFlag);
  EXPECT_FALSE(ui::Screens().TakesInput("Road"));  // the defeat's block stands
  EXPECT_TRUE(ui::Screens().TakesInput("YOULOSE"));
}

TEST_F(BattleScreenTest, ALostPracticeRevivesTheParty) {
  // A has 1 hit point of 20; B has 0 of 10.
  SetParty(g(), {{7, 0, 10, "A", 15, 12, 20, 1, 3, 4}, {7, 1, 10, "B", 15, 12, 10, 0, 3, 4}});
  BattleStart start = Scripted({"Ogre", 2, 100, 0, 0, 10, 10});
  // Kind 1 makes this a practice fight.
  start.kind = 1;
  g().StoryEvent = 42;
  StartFight(start);
  EXPECT_EQ(g().StoryEvent, 42);
  // The same rolls as the defeat: A takes 11 and falls, and the second Ogre finds nobody.
  services.random.Queue({0.0, 0.1, 0.0, 0.5, 0.999, 0.1, 0.0});
  Click("BattleScreen", "Attack");
  EXPECT_EQ(BoxLines(services).last(), "You lost your mock battle.|");
  EXPECT_FALSE(ui::Screens().IsOpen("BattleScreen"));
  // Each is revived to 1, B too though it started fallen; slot 3, outside the party, stays 0.
  EXPECT_EQ(g().Member(1).HP, 1);
  EXPECT_EQ(g().Member(2).HP, 1);
  EXPECT_EQ(g().Member(3).HP, 0);
  EXPECT_EQ(g().MockBattleLost, 1);
  EXPECT_EQ(g().GameOver, 0);
  // The next fight starts clean.
  StartFight(Scripted(kTwoGoblins));
  EXPECT_EQ(g().MockBattleLost, 0);
  EXPECT_EQ(Caption("BattleScreen", "PlayerName"), "A");
}

TEST_F(BattleScreenTest, FlightFromARandomFightEndsTheWaitAndTheStarterGoesOn) {
  BattleStart start;  // random: the dice draw the group when the panel fills
  // These values are what the random start draws to pick its group; here they give a Goblin.
  services.random.QueueRoll(4, 8);
  services.random.QueueRoll(3, 9);
  services.random.Queue(0.0);
  StartFromRoad(start);
  EXPECT_EQ(Caption("BattleScreen", "MonsterName"), "Goblin");
  EXPECT_EQ(Caption("BattleScreen", "MonPic"), "Goblin");
  // No to the first question: the flight is called off and the battle stays.
  services.dialogs.QueueNo();
  Click("BattleScreen", "Flee");
  EXPECT_TRUE(ui::Screens().IsOpen("BattleScreen"));
  services.dialogs.QueueYes();
  services.random.Queue(0.0);  // R 1 is at least the one Goblin standing
  Click("BattleScreen", "Flee");
  EXPECT_EQ(BoxLines(services),
            QStringList({"Are you sure you want your party to flee?|Flee?",
                         "Are you sure you want your party to flee?|Flee?",
                         "Your party was able to flee.|You successfully fled"}));
  // The flight question shows no icon.
  EXPECT_EQ(services.dialogs.Boxes()[0].icon, ui::Icon::None);
  EXPECT_FALSE(ui::Screens().IsOpen("BattleScreen"));
  EXPECT_EQ(g().PartyFled, 1);
  EXPECT_EQ(g().InCombat, 0);
  // After a Pump, the road's callback runs, with no loss.
  Pump();
  EXPECT_EQ(resumed, 1);
  EXPECT_FALSE(lostFlag);
  // Fleeing skips the reward.
  EXPECT_FALSE(ui::Screens().IsOpen("RewardScreen"));
}

TEST_F(BattleScreenTest, AFailedFlightFromAStoryFightEndsThePartysHalf) {
  SetParty(g(), {kHero, {7, 1, 10, "Two", 15, 12, 20, 20, 3, 4}});
  // Kind 2 is a fight that cannot be fled.
  StartFight(Scripted({"Goblin", 1, 10, 0, 0, 4, 5}, 2));
  services.dialogs.QueueYes();
  services.random.Queue({0.1, 0.0, 0.0, 0.0});  // the monster: S, target 1, R 1, coin 1: a miss
  Click("BattleScreen", "Flee");
  // The first box is the question. The refusal ends the party's half, so the Goblin acts at once.
  EXPECT_EQ(BoxLines(services).mid(1), QStringList({"You are unable to flee from battle.|Sorry",
                                                    "Goblin Missed|You're lucky!"}));
  EXPECT_EQ(g().CurrentMember, 1);  // member 2 never acted
  EXPECT_EQ(Caption("BattleScreen", "PlayerName"), "Hero");
}

TEST_F(BattleScreenTest, TheHiddenCheatHealsEveryoneEveryTenSecondsForOneFight) {
  // Two starts fallen at 0 of 25, and Hero is set to 5 of 20.
  SetParty(g(), {kHero, {7, 1, 10, "Two", 15, 12, 25, 0, 3, 4}});
  g().Member(1).HP = 5;
  StartFight(Scripted({"Goblin", 3, 300, 0, 0, 4, 5}));
  EXPECT_FALSE(IsShown("BattleScreen", "CheatOpt"));
  // The first click only reveals the option; clicking the option starts the cheat and hides the
  // Cheat button.
  Click("BattleScreen", "Cheat");
  EXPECT_TRUE(IsShown("BattleScreen", "CheatOpt"));
  Click("BattleScreen", "CheatOpt");
  EXPECT_FALSE(IsShown("BattleScreen", "Cheat"));
  // One timer is running for the cheat.
  EXPECT_EQ(services.timers.Running(), 1);
  // 9999 ms is not yet ten seconds, so nothing is healed.
  services.timers.Advance(9999);
  EXPECT_EQ(g().Member(2).HP, 0);
  // At 10000 ms every party member is back at the maximum, the fallen Two as well; slot 3, outside
  // the party, stays 0.
  services.timers.Advance(1);
  EXPECT_EQ(g().Member(1).HP, 20);
  EXPECT_EQ(g().Member(2).HP, 25);
  EXPECT_EQ(g().Member(3).HP, 0);
  EXPECT_EQ(g().CurrentMember, 1);  // the cheat costs no turn
  services.random.Queue({0.0});     // a miss; the fallen member acts next
  Click("BattleScreen", "Attack");
  // Two, revived by the cheat, takes the next turn.
  EXPECT_EQ(Caption("BattleScreen", "PlayerName"), "Two");
  // Closing the battle stops the timer.
  ui::Screens().Close("BattleScreen");
  EXPECT_EQ(services.timers.Running(), 0);
  // The next fight shows the Cheat button again and starts no timer.
  StartFight(Scripted(kTwoGoblins));
  EXPECT_TRUE(IsShown("BattleScreen", "Cheat"));
  EXPECT_FALSE(IsShown("BattleScreen", "CheatOpt"));
  EXPECT_EQ(services.timers.Running(), 0);
}

TEST_F(BattleScreenTest, ZalborRefusesTheCheatTheInventoryAndTheFlightQuestion) {
  StartFight(Scripted({"~Zalbor", 1, 500, 0, 0, 10, 10}, 5));
  EXPECT_EQ(Caption("BattleScreen", "MonsterName"), "Zalbor");
  // Both clicks are refused with a box and change nothing: the option stays hidden and the
  // inventory stays closed.
  Click("BattleScreen", "Cheat");
  Click("BattleScreen", "INVENTORYBUTTON");
  EXPECT_FALSE(IsShown("BattleScreen", "CheatOpt"));
  EXPECT_FALSE(ui::Screens().IsOpen("Inventory"));
  EXPECT_EQ(BoxLines(services),
            QStringList({"Zalbor forbids you to cheat.|Ha Ha Ha!",
                         "Zalbor forbids you to check your inventory.|Ha Ha Ha!"}));
  // The refusals draw nothing.
  EXPECT_TRUE(services.random.Seeds().empty());
}

TEST_F(BattleScreenTest, TheInventoryFromBattleCostsNoTurnAndGivesTheSameMemberBack) {
  SetParty(g(), {kHero, {7, 1, 10, "Two", 15, 12, 25, 25, 3, 4}});
  StartFight(Scripted(kTwoGoblins));
  // The inventory opens over the battle, which takes no input while it is up.
  Click("BattleScreen", "INVENTORYBUTTON");
  EXPECT_TRUE(ui::Screens().IsVisible("Inventory"));
  EXPECT_FALSE(ui::Screens().TakesInput("BattleScreen"));
  g().Member(1).Weapon = kVornMace;  // as if the member took up another weapon
  // Cleared so that the log shows only what the exit activates.
  ui::Screens().ClearActivationLog();
  Click("Inventory", "Command5");  // "Exit"
  Pump();
  EXPECT_FALSE(ui::Screens().IsOpen("Inventory"));
  // Exit hands input back to the battle screen, reactivating only that screen.
  EXPECT_TRUE(ui::Screens().TakesInput("BattleScreen"));
  EXPECT_EQ(ui::Screens().ActivationLog(), QStringList{"BattleScreen"});
  // Member 1 keeps the turn, and the panel shows the weapon taken up in the inventory.
  EXPECT_EQ(g().CurrentMember, 1);
  EXPECT_EQ(Caption("BattleScreen", "PlayerName"), "Hero");
  EXPECT_EQ(Caption("BattleScreen", "WEAPON"), "Vorn Mace");
  // No draws: opening the inventory costs no turn.
  EXPECT_TRUE(services.random.Seeds().empty());
}

TEST_F(BattleScreenTest, TheKeyboardPlaysTheFightAsWell) {
  StartFight(Scripted({"Goblin", 1, 1, 0, 0, 4, 5}));
  services.random.Queue({0.5, 0.0, 0.0});
  auto* attack = dynamic_cast<ui::CommandButton*>(ControlOf("BattleScreen", "Attack"));
  ASSERT_NE(attack, nullptr);
  // Focus comes first, so that Space goes to the Attack button and acts as its click.
  attack->setFocus();
  QTest::keyClick(attack, Qt::Key_Space);
  Pump();
  // The one-point Goblin falls and the reward opens, as with a mouse click.
  EXPECT_EQ(BoxLines(services).last(), "You Win!|(none)");
  EXPECT_TRUE(ui::Screens().IsVisible("RewardScreen"));
}

TEST_F(BattleScreenTest, ThePracticeChooserStartsTheChosenOpponentOrLeaves) {
  // Story event 4 is set before the chooser, to check that it stays.
  g().StoryEvent = 4;
  ui::Screens().Show("ChooseOpponent");
  Pump();
  // The chooser opens with Goblins selected.
  EXPECT_TRUE(dynamic_cast<ui::OptionButton*>(ControlOf("ChooseOpponent", "Goblins"))->Value());
  Click("ChooseOpponent", "Trainer");
  // Choosing the Trainer and then Command1 starts a practice fight, kind 1, against it.
  Click("ChooseOpponent", "Command1");
  EXPECT_FALSE(ui::Screens().IsOpen("ChooseOpponent"));
  EXPECT_EQ(g().BattleKind, 1);
  EXPECT_EQ(g().InCombat, 1);
  EXPECT_EQ(g().StoryEvent, 4);
  EXPECT_EQ(Caption("BattleScreen", "MonsterName"), "The Trainer");
  EXPECT_EQ(Caption("BattleScreen", "HP_Each"), "44 HP Each");
  EXPECT_EQ(Caption("BattleScreen", "MonPic"), "Trainer");
  // Starting the chosen opponent draws nothing.
  EXPECT_TRUE(services.random.Seeds().empty());
  ui::Screens().Close("BattleScreen");

  ui::Screens().Show("ChooseOpponent");
  Pump();
  // Command2 leaves without any fight: combat stays off and the kind stays 0.
  Click("ChooseOpponent", "Command2");
  EXPECT_FALSE(ui::Screens().IsOpen("ChooseOpponent"));
  EXPECT_EQ(g().InCombat, 0);
  EXPECT_EQ(g().BattleKind, 0);
  EXPECT_FALSE(ui::Screens().IsOpen("BattleScreen"));
}

TEST_F(BattleScreenTest, AFightOpenedWithNobodyStandingEndsAsAFallenPartyOnceShown) {
  g().Member(1).HP = 0;
  services.random.Queue({0.1, 0.0});  // the first monster picks, finds nobody
  StartFight(Scripted(kTwoGoblins));
  // Opening the fight runs the monsters' half before any click. Finding nobody, it ends as a
  // fallen party and shows YOULOSE.
  EXPECT_EQ(g().GameOver, 1);
  EXPECT_TRUE(ui::Screens().IsVisible("YOULOSE"));
  EXPECT_FALSE(ui::Screens().IsOpen("BattleScreen"));
  EXPECT_EQ(g().BattleScreenOpen, 0);
}

TEST_F(BattleScreenTest, AHoldLeftFromTheLastFightGivesAFreeRound) {
  // A hold left over from a previous fight carries into this one.
  g().MonsterHeldRounds = 1;
  StartFight(Scripted({"Goblin", 2, 100, 0, 0, 4, 5}));
  services.random.Queue({0.0});  // a miss, then the held monsters lose their turn
  Click("BattleScreen", "Attack");
  EXPECT_EQ(g().MonsterHeldRounds, 0);
  // Only one box and one value used, and the hold is now spent.
  EXPECT_EQ(BoxLines(services), QStringList{"You Missed!|Oops!"});
  EXPECT_EQ(services.random.Remaining(), 0u);
  // The turn wraps back to Hero, the only member.
  EXPECT_EQ(g().CurrentMember, 1);
}

}  // namespace
