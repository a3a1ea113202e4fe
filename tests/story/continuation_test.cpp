// What the reward screen's "Continue" leads to after each story fight.
#include <gtest/gtest.h>

#include "combat/victory.h"
#include "continuation_fixture.h"
#include "state/game_state.h"
#include "story/continuation_rules.h"
#include "ui/controls.h"
#include "ui/pointer.h"
#include "ui/screen_manager.h"

namespace qmtest {
namespace {

using qm::Game;

// Skips the fights themselves: each test sets the state a won story fight leaves, shows the reward
// screen and presses its Continue, then checks boxes, shown screens and game fields.
class ContinuationTest : public StoryFightTest {
 protected:
  void SetUp() override {
    StoryFightTest::SetUp();
    services.random.ThenSeeded(3);  // the rewards' own draws
  }
  // The reward screen of a won fight with StoryEvent code, as the battle
  // leaves it.
  void RewardFor(double code) {
    // The state is set inside a handler, as the battle would set it. CurrentMember 3 and InCombat
    // 1 are left deliberately stale so the tests can see Continue reset them to 1 and 0.
    ui::RunHandler([code] {
      Game().BattleKind = 2;
      Game().StoryEvent = code;
      Game().InCombat = 1;
      Game().CurrentMember = 3;
      ui::Screens().Show("RewardScreen");
    });
    // Lets the queued show take effect before the visibility check.
    Pump();
    ASSERT_TRUE(Visible("RewardScreen"));
  }
  void ContinueAfter(double code) {
    RewardFor(code);
    // Clearing the boxes and the shown list here leaves only what Continue itself produces. The
    // reward screen's own show, for example, is not counted in shows.
    services.dialogs.Clear();
    shows.clear();
    Continue();
  }
};

// The state after each code: the battle over before anything else, the
// reward screen closed.
TEST_F(ContinuationTest, EveryCodeEndsTheBattleAndClosesTheReward) {
  // Both named and unnamed codes. Only 4 and 14 ask a yes/no question, so only they get a queued
  // answer below.
  const double codes[] = {0, 1, 2, 3, 4, 5, 6, 11, 12, 13, 14, 15, 19, 21, 22, 23, 24, 25, 26, 99};
  for (double code : codes) {
    SCOPED_TRACE(code);
    // Each code starts from no open screens, so a battle opened by one code cannot pass for the
    // next code's.
    ui::Screens().Reset();
    // Code 14's answer writes SlavesFreed, and code 15 branches on it. Resetting it keeps one
    // code's outcome from steering the next.
    Game().SlavesFreed = 0;
    if (code == 4 || code == 14) services.dialogs.QueueYes();
    // -1 means no box has been recorded yet.
    double memberAtFirstBox = -1, inCombatAtFirstBox = -1;
    // Captures the member and combat fields only at the first box. The early return at the top
    // keeps later boxes from overwriting them.
    services.dialogs.onRecord = [&](const BoxRecord&) {
      if (memberAtFirstBox >= 0) return;
      memberAtFirstBox = Game().CurrentMember;
      inCombatAtFirstBox = Game().InCombat;
    };
    ContinueAfter(code);
    EXPECT_FALSE(Open("RewardScreen"));
    EXPECT_EQ(Game().CurrentMember, 1);
    // A battle still open means the code started another wave. Its first message must already see
    // the previous battle ended: member 1, not in combat.
    if (Open("BattleScreen")) {
      // The next wave: the battle was over when its message came.
      EXPECT_EQ(memberAtFirstBox, 1);
      EXPECT_EQ(inCombatAtFirstBox, 0);
    } else {
      EXPECT_EQ(Game().InCombat, 0);
    }
    // Every queued answer was used, so codes 4 and 14 each asked their question exactly once.
    EXPECT_TRUE(services.dialogs.QueuesEmpty());
    // The hook captures loop locals by reference, so it is dropped before they go out of scope.
    services.dialogs.onRecord = nullptr;
  }
}

// Includes 27 and 103, which are absent from the list above. None of these codes shows a box or a
// screen, and none rewrites StoryEvent.
TEST_F(ContinuationTest, UnnamedCodesOnlyClose) {
  for (double code : {0.0, 6.0, 25.0, 27.0, 99.0, 103.0}) {
    SCOPED_TRACE(code);
    ContinueAfter(code);
    EXPECT_TRUE(services.dialogs.Boxes().empty());
    EXPECT_TRUE(shows.isEmpty());
    EXPECT_EQ(Game().StoryEvent, code);
  }
}

TEST_F(ContinuationTest, TheUghLeadsToTheWizardsQuestion) {
  ContinueAfter(1);
  EXPECT_EQ(shows, QStringList{"TalkToZalbor"});
  EXPECT_TRUE(services.dialogs.Boxes().empty());
}

// Code 2 does not start a fight directly. It moves both GenericEvent and StoryEvent to 3 and puts
// up the generic story screen.
TEST_F(ContinuationTest, TheGateGuardsLeadToTheAmbushScene) {
  ContinueAfter(2);
  EXPECT_EQ(Game().GenericEvent, 3);
  EXPECT_EQ(Game().StoryEvent, 3);
  ASSERT_TRUE(Visible("GenericScreen"));
  EXPECT_EQ(ui::Screens().Find("GenericScreen")->Caption(), "What Lovely Music!");
  EXPECT_EQ(Caption("GenericScreen", "GENERICLABEL"),
            "Once inside the castle, you notice beautiful music coming from a hallway to the "
            "north.  As you make your way to the hallway, you are ambushed by more of Golconda's "
            "minions.");
  EXPECT_EQ(ui::Screens().Find("GenericScreen")->Find<ui::Label>("GENERICLABEL")->FontSize(), 18);
  // Its Continue starts the ambush.
  Click("GenericScreen", "Command1");
  Pump();
  EXPECT_EQ(Game().MonsterGroupName, "Golconda's Goblin");
  EXPECT_TRUE(Visible("BattleScreen"));
}

TEST_F(ContinuationTest, TheGoblinsLeadToTheGoldenDoor) {
  ContinueAfter(3);
  // The trailing "|" is an empty title in the "text|title" lines.
  EXPECT_EQ(BoxLines(services),
            QStringList{"You make your way through the hallway and come to a large golden door.  "
                        "You promptly kick the door in, and find your self inside a large room.|"});
  EXPECT_EQ(shows, QStringList{"MeetGolconda"});
}

// Whatever the answer to code 4's question, HarpQuest becomes 2, the town moves to 16 and the map
// is shown. Only HarpistFreed differs: 1 for yes, 99 for no.
TEST_F(ContinuationTest, TheHarpistsPleaEitherWayEndsOnTheMapAtTheKeep) {
  const struct {
    bool yes;
    double freed;
    const char* first;
  } cases[] = {
      {true, 1,
       "   Looking at the chain around the harpist's neck, you realize that it is much too thick "
       "to break by hand.  You use the longsword that Golconda was wielding to slice the chain in "
       "two.  \"Thank you kindly,\" states the harpist with a smile. \r   With those parting "
       "words, he snaps his fingers and disappears into thin air.  You grab the harp and begin "
       "your exit.|"},
      {false, 99,
       "   Thinking twice about setting the man free, you decide that it would be much more safe "
       "to leave him where he is.  The man smiles and says, \"Well, if you won't help me, I'll "
       "have to do it myself.\" With this, he snaps his fingers and disappears, the chain just "
       "falls to the floor.\r   You begin your exit from the castle.|"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.yes);
    ui::Screens().Reset();
    // Starting from town 3 shows that 16 is written by Continue, not left over.
    Game().TownNumber = 3;
    services.dialogs.QueueAnswer(c.yes ? ui::Answer::Yes : ui::Answer::No);
    ContinueAfter(4);
    const QStringList boxes = BoxLines(services);
    // Three boxes: the question, the answer's own message, then the exit line shared by both
    // paths.
    ASSERT_EQ(boxes.size(), 3);
    EXPECT_EQ(boxes[0],
              "After defeating Golconda, you are left alone in the large room with the harpist.  "
              "\"Please, \" he begs. \"set me free so I can return to my family.\"  He remains "
              "silent as you ponder your next move.\rDo you set him free?|The Harpist's Plea");
    // Only the first box, the question, is checked for its Yes/No buttons.
    EXPECT_EQ(services.dialogs.Boxes()[0].buttons, ui::Buttons::YesNo);
    EXPECT_EQ(boxes[1], c.first);
    EXPECT_EQ(boxes[2],
              "You quickly leave the now empty castle.  Now you must return the harp to the "
              "priests!|");
    EXPECT_EQ(Game().HarpistFreed, c.freed);
    EXPECT_EQ(Game().HarpQuest, 2);
    EXPECT_EQ(Game().TownNumber, 16);
    // StoryEvent is left at 4 after this continuation.
    EXPECT_EQ(Game().StoryEvent, 4);
    EXPECT_TRUE(Visible("MapScreen"));
  }
}

// Round two repeats the first round's outcome exactly, so the continuation for code 5 does not
// depend on having run before.
TEST_F(ContinuationTest, HarkusBeatenBringsTheWizardAndEveryWinBringsHimBack) {
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    ContinueAfter(5);
    EXPECT_EQ(BoxLines(services),
              QStringList{"After defeating Harkus, you are left alone in his shop.  This doesn't "
                          "last long, though.  With a puff of smoke, an old man appears.  \"HOW "
                          "DARE YOU KILL MY LOYAL FOLLOWER?  YOU WILL PAY FOR THIS "
                          "TREACHERY!|Bad Move"});
    ASSERT_TRUE(Visible("BattleScreen"));
    EXPECT_EQ(Game().StoryEvent, 5);
    EXPECT_EQ(Game().MonsterGroupName, "~Zalbor");
    // The battle is closed rather than won, so the next round's reward screen starts with no
    // battle open.
    ui::Screens().Close("BattleScreen");
    Pump();
  }
}

TEST_F(ContinuationTest, TheWellsGoblinsShowTheTattoo) {
  SetParty(g(),
           {{7, 0, 10, "Tobin", 15, 12, 20, 20, 3, 4}, {7, 0, 10, "Milo", 15, 12, 20, 20, 3, 4}});
  // Fixes the clock, which Continue's reseed reads.
  services.clock.now = 5000;
  RewardFor(11);
  services.dialogs.Clear();
  shows.clear();
  // Taken after RewardFor, so only the seeds Continue adds are counted.
  const size_t seedsBefore = services.random.Seeds().size();
  services.random.Queue(0.75);  // member 2
  Continue();
  EXPECT_EQ(BoxLines(services),
            QStringList{"Just after you finish searching the goblins for loot, Milo notices a "
                        "peculiar tattoo on the lead goblin's arm.|Whoa.  Cool tattoo."});
  // Continue reseeds the generator exactly once before drawing the member.
  EXPECT_EQ(services.random.Seeds().size(), seedsBefore + 1);
  EXPECT_EQ(shows, QStringList{"Tattoo"});
}

// The dam's four waves by clicks, each with its own reward screen.
TEST_F(ContinuationTest, TheDamsWavesByClicks) {
  // Class 3 is the class ClericHeal looks for. Having this member lets the healing sentence appear
  // in the second wave's message.
  const MemberRow cleric = {7, 0, 3, "Brother", 15, 12, 20, 20, 3, 4};
  SetParty(g(), {{7, 0, 10, "Tobin", 15, 12, 20, 20, 3, 4}, cleric});
  // The opening fight carries code 12, so each later win advances the code: 12, 13, 14, 15.
  StartFight(Scripted({"Moblin", 3, 27, 0, 0, 6, 5}, 12, "Moblin"));
  const struct {
    const char* name;
    double count, hp, strength, defense, code;
    const char* picture;
  } waves[] = {
      {"Elite Goblin", 4, 32, 7, 6, 13, "Goblin"},
      {"Grand Moblin", 2, 18, 8, 6, 14, "Moblin"},
      {"Goblin Commander", 1, 15, 8, 7, 15, "Goblin"},
  };
  // A single Yes, consumed by code 14's question about the cages.
  services.dialogs.QueueYes();  // the slaves
  for (const auto& w : waves) {
    SCOPED_TRACE(w.name);
    WinTheFight();
    const int rewardsBefore = Shows("RewardScreen");
    // Each win adds one reward screen. When the fight for code 13 is next, one reward has been
    // shown (13 - 12 = 1); before code 15's wave, three have.
    EXPECT_EQ(rewardsBefore, static_cast<int>(w.code) - 12);
    Continue();
    ASSERT_TRUE(Visible("BattleScreen"));
    EXPECT_FALSE(Open("RewardScreen"));
    EXPECT_EQ(Game().StoryEvent, w.code);
    EXPECT_EQ(Game().BattleKind, 2);
    EXPECT_EQ(Game().MonsterGroupName, w.name);
    EXPECT_EQ(Game().MonsterCount, w.count);
    // Max and group HP match, so each wave starts at full health.
    EXPECT_EQ(Game().MonsterMaxHP, w.hp);
    EXPECT_EQ(Game().MonsterGroupHP, w.hp);
    EXPECT_EQ(Game().MonsterSpellPoints, 0);
    EXPECT_EQ(Game().MonsterSpellType, 0);
    EXPECT_EQ(Game().MonsterStrength, w.strength);
    EXPECT_EQ(Game().MonsterDefense, w.defense);
    EXPECT_EQ(Caption("BattleScreen", "MonPic"), w.picture);
  }
  // The Yes given at code 14 is what sets this to 1.
  EXPECT_EQ(Game().SlavesFreed, 1);
  WinTheFight();
  services.random.Queue(0.2);  // the prayer: member 1
  Continue();
  // Three wave rewards plus the final one after the lone commander.
  EXPECT_EQ(Shows("RewardScreen"), 4);
  EXPECT_EQ(Shows("Gocor"), 1);
  EXPECT_FALSE(Open("BattleScreen"));
  EXPECT_FALSE(Open("RewardScreen"));
  // StoryBoxes drops the battle's own blow and victory lines. The last eight boxes are then the
  // story messages, in order.
  const QStringList boxes = StoryBoxes();
  ASSERT_GE(boxes.size(), 8);
  const QStringList story = boxes.mid(boxes.size() - 8);
  EXPECT_EQ(story[0],
            "After defeating the moblin guards, a group of elite goblins is instantly on you.|");
  // The "wounds begin to heal" wording appears because the party has a Cleric. Compare the
  // cleric-free sentence checked further down.
  EXPECT_EQ(story[1],
            "After you defeat the second wave of guards, you are able to pause for a minute.  The "
            "slaves have begun to cheer for you.  Their oppressors are confused by this and just "
            "begin to whip them harder.  Just as your wounds begin to heal, more guards are upon "
            "you.|");
  EXPECT_EQ(
      story[2],
      "     After defeating the third wave of guards, you notice a large row of cages on your "
      "left.  They are filled with dozens of slaves. \"Set us free, and we will help you!\" "
      "screams one of the slaves.  Do you wish to run over and set them free?|");
  EXPECT_EQ(story[3],
            "     Before you can reach the cages, you are intercepted by a single goblin "
            "commander.|");
  EXPECT_EQ(story[4],
            "You finally are able to reach the lever that will open the cages.  You flip the "
            "switch and set the slaves free.  One of the slaves says, \"Oh, thank you so much!  "
            "We have been trapped for so long.  You have saved us!  Thank you.......\"  The "
            "man's voice is drowned out by the sound of footsteps on the stone floor.  You "
            "quickly turn around and gasp at what you see.|");
  EXPECT_EQ(story[5],
            "A huge party of about 25 goblin commanders begins running in your direction.  "
            "Prepare for battle.|Uh, Oh!  This could be messy.");
  EXPECT_EQ(story[6],
            "Just as the goblin commanders are about to attack, the slaves rush upon them.  Within "
            "seconds, the goblin commanders are overwhelmed by the seemingly endless onslaught of "
            "the screaming slaves.  Tobin looks toward the heavens and says a brief prayer of "
            "thanks.|");
  EXPECT_EQ(story[7],
            "From the direction of the dam, you hear the sound of something huge emerging from "
            "the water.|");
}

// Leaving the slaves caged: the other message, SlavesFreed 99, and the lone
// commander all the same.
TEST_F(ContinuationTest, TheSlavesLeftCagedMeetTheLoneCommander) {
  // The No answers code 14's question. It gives the other message and SlavesFreed 99, yet the same
  // lone commander as the Yes path.
  services.dialogs.QueueNo();
  ContinueAfter(14);
  EXPECT_EQ(Game().SlavesFreed, 99);
  EXPECT_EQ(BoxLines(services),
            (QStringList{"     After defeating the third wave of guards, you notice a large row of "
                         "cages on your left.  They are filled with dozens of slaves. \"Set us "
                         "free, and we will help you!\" screams one of the slaves.  Do you wish "
                         "to run over and set them free?|",
                         "     You decide that it would be wise to leave the slaves where they "
                         "are.  They will be safe in their cages.  A lone goblin commander "
                         "attacks you.|"}));
  ASSERT_TRUE(Visible("BattleScreen"));
  EXPECT_EQ(Game().StoryEvent, 15);
  EXPECT_EQ(Game().MonsterGroupName, "Goblin Commander");
  EXPECT_EQ(Game().MonsterCount, 1);
}

// Both clicks land in one handler before any event is processed. Still only one battle starts and
// only one elite goblin message appears.
TEST_F(ContinuationTest, ADoubleClickOnContinueStartsOneWave) {
  RewardFor(12);
  auto* next = ui::Screens().Find("RewardScreen")->Find<ui::CommandButton>("Command1");
  ASSERT_NE(next, nullptr);
  shows.clear();
  ui::RunHandler([&] {
    next->Click();
    next->Click();
  });
  Pump();
  EXPECT_EQ(Shows("BattleScreen"), 1);
  EXPECT_EQ(BoxLines(services).filter("elite goblins").size(), 1);
}

// The rows show the rule. 16 of 20 gains four to reach 20. 17 of 20 is left as is. -2 rises to 2.
// Members with MaxHP 0 are untouched, even at -5.
TEST(ClericHeal, FourForEveryoneFourBelowTheirMaximum) {
  qm::GameState g;
  const struct {
    double maxHP, hp, after;
  } rows[] = {{20, -2, 2}, {20, 16, 20}, {20, 17, 17}, {20, 20, 20}, {0, 0, 0}, {0, -5, -5}};
  for (int k = 0; k < 6; ++k) {
    g.Member(k + 1).MaxHP = rows[k].maxHP;
    g.Member(k + 1).HP = rows[k].hp;
  }
  // The Cleric sits in slot 6, so the search covers all six slots.
  g.Member(6).Class = 3;  // a Cleric in the last slot counts
  EXPECT_TRUE(qm::ClericHeal(g));
  for (int k = 0; k < 6; ++k) EXPECT_EQ(g.Member(k + 1).HP, rows[k].after) << k + 1;

  // With no Class 3 member the call returns false and heals nobody: member 1 stays at 5.
  g.Member(6).Class = 2;
  g.Member(1).HP = 5;
  EXPECT_FALSE(qm::ClericHeal(g));
  EXPECT_EQ(g.Member(1).HP, 5);
}

TEST_F(ContinuationTest, NoClericNoHealAndTheOtherSentence) {
  // The member's class is 10, not 3, and HP is 5 of 20. A heal would show up as a change to 5.
  SetParty(g(), {{7, 0, 10, "Tobin", 15, 12, 20, 5, 3, 4}});
  ContinueAfter(13);
  EXPECT_EQ(g().Member(1).HP, 5);
  EXPECT_TRUE(BoxLines(services).first().endsWith(
      "just begin to whip them harder.  More guards are suddenly upon you.|"));
}

// The dagger when the slaves stay caged.
struct DaggerCase {
  const char* what;
  std::vector<MemberRow> party;
  // The random value queued for choosing which member the dagger targets.
  double draw;
  // RandomMemberName before Continue. It is expected to stay when the draw lands on a fallen
  // member.
  QString nameBefore;
  // True when the hit is expected to end the game.
  bool defeat;
  int hit;  // the member hit, 0 for none
  const char* named;
};

// With SlavesFreed 99, code 15 ends in the dagger. It takes 3 HP from the drawn member, skips a
// member whose HP is 0, and ends the game when the drawn member falls.
TEST_F(ContinuationTest, TheDaggerWhenTheSlavesStayCaged) {
  const MemberRow lone3 = {7, 0, 10, "Tobin", 15, 12, 20, 3, 3, 4};
  const MemberRow lone4 = {7, 0, 10, "Tobin", 15, 12, 20, 4, 3, 4};
  const MemberRow fallen = {7, 1, 10, "Milo", 15, 12, 20, 0, 3, 4};
  // A lone member at 3 HP drops to 0 and loses. At 4 HP the member keeps 1 and stands. Draw 0.9 in
  // the two-member party lands on Milo, who is already at 0, so nobody is hit.
  const DaggerCase cases[] = {
      {"a lone member at 3 falls", {lone3}, 0.5, "Someone", true, 1, "Tobin"},
      {"a lone member at 4 stands", {lone4}, 0.5, "Someone", false, 1, "Tobin"},
      {"a fallen member drawn", {lone4, fallen}, 0.9, "Earlier", false, 0, "Earlier"},
  };
  for (const DaggerCase& c : cases) {
    SCOPED_TRACE(c.what);
    ui::Screens().Reset();
    Game().GameOver = 0;
    SetParty(g(), c.party);
    Game().SlavesFreed = 99;
    // The clock value becomes the single new seed checked below.
    services.clock.now = 43210.5f;
    RewardFor(15);
    services.dialogs.Clear();
    shows.clear();
    Game().RandomMemberName = c.nameBefore;
    const size_t seedsBefore = services.random.Seeds().size();
    services.random.Queue(c.draw);
    std::vector<double> hpBefore;
    // A snapshot of all six slots, so the check can confirm only the hit member loses HP, and by
    // exactly 3.
    for (int k = 1; k <= 6; ++k) hpBefore.push_back(Game().Member(k).HP);
    Continue();
    ASSERT_EQ(services.random.Seeds().size(), seedsBefore + 1);
    EXPECT_FLOAT_EQ(services.random.Seeds().back(), 43210.5f);
    for (int k = 1; k <= 6; ++k) {
      EXPECT_EQ(Game().Member(k).HP, hpBefore[k - 1] - (k == c.hit ? 3 : 0)) << k;
    }
    EXPECT_EQ(Game().RandomMemberName, c.named);
    const QString hit =
        QString(c.named) + " is hit from behind by a throwing dagger for 3 points of damage.  ";
    // A fatal hit shows YOULOSE and never reaches Gocor. A survivable one adds the dam line and
    // shows Gocor once.
    if (c.defeat) {
      EXPECT_EQ(BoxLines(services), QStringList{hit + "You don't live long enough to retaliate.|"});
      EXPECT_EQ(Game().GameOver, 1);
      EXPECT_TRUE(Visible("YOULOSE"));
      EXPECT_EQ(Shows("Gocor"), 0);
    } else {
      EXPECT_EQ(BoxLines(services),
                (QStringList{hit + "You turn to see the moblin who threw it run off.|",
                             "From the direction of the dam, you hear the sound of something "
                             "huge emerging from the water.|"}));
      EXPECT_EQ(Game().GameOver, 0);
      EXPECT_EQ(Shows("Gocor"), 1);
    }
    EXPECT_FALSE(Open("RewardScreen"));
  }
}

// WellQuest moves from 1 to 2 and the map appears before Harkus speaks. StoryEvent then drops to 0
// while the town stays 6.
TEST_F(ContinuationTest, GocorSlainClearsTheWellThenHarkusSpeaksOverTheMap) {
  Game().TownNumber = 6;
  Game().WellQuest = 1;
  double wellAtBox = -1;
  bool mapAtBox = false;
  // Captures the quest and map state only when Harkus's box is recorded.
  services.dialogs.onRecord = [&](const BoxRecord& box) {
    if (!box.text.contains("says Harkus")) return;
    wellAtBox = Game().WellQuest;
    mapAtBox = Visible("MapScreen");
  };
  // Gocor's death first, as the scene plays it: the Dragonpoint and the
  // reward screen.
  ui::Screens().Show("DeadGocor");
  // The scene's own Continue sets code 19 and shows the reward screen, as a won fight would.
  Click("DeadGocor", "Command1");
  Pump();
  ASSERT_EQ(Game().StoryEvent, 19);
  ASSERT_TRUE(Visible("RewardScreen"));
  Continue();
  EXPECT_EQ(wellAtBox, 2);
  EXPECT_TRUE(mapAtBox);
  EXPECT_EQ(BoxLines(services).last(),
            "\"Return to Zalborius, and tell him about our success in the well.  I'm sure he will "
            "be pleased,\" says Harkus.|");
  EXPECT_EQ(Game().WellQuest, 2);
  EXPECT_EQ(Game().StoryEvent, 0);
  EXPECT_EQ(Game().TownNumber, 6);
  EXPECT_TRUE(Visible("MapScreen"));
}

TEST_F(ContinuationTest, TheRedArrowSavesSardonis) {
  double codeAtBox = -1;
  // Overwritten at each box, so the check sees the code at the last box. That code must already be
  // 0.
  services.dialogs.onRecord = [&](const BoxRecord&) { codeAtBox = Game().StoryEvent; };
  ContinueAfter(21);
  EXPECT_EQ(codeAtBox, 0);
  ASSERT_FALSE(BoxLines(services).isEmpty());
  EXPECT_EQ(BoxLines(services).first(),
            QString{"The fourth mercenary is just about to execute Sardonis, when an arrow "
                    "flys from nowhere and strikes him in the chest.  \"The Red Arrow!\" gasps "
                    "the mercenary in his dying breath.  You turn to see where the arrow came "
                    "from, but see nobody.|"});
  EXPECT_EQ(shows.first(), "SardonisSwords");
}

TEST_F(ContinuationTest, TheOfficesFightsLeadBackToTheOffice) {
  // Each of the three codes leads to the office once and leaves StoryEvent as it was.
  for (double code : {22.0, 23.0, 24.0}) {
    SCOPED_TRACE(code);
    ui::Screens().Reset();
    ContinueAfter(code);
    EXPECT_EQ(Shows("Office"), 1);
    EXPECT_EQ(Game().StoryEvent, code);
  }
}

TEST_F(ContinuationTest, TheEliteBorcksHideTheRewardAndBringTheClerk) {
  bool rewardVisibleAtBox = true;
  double codeAtBox = -1;
  // Only the first box is captured: whether the reward screen was still visible then, and the code
  // at that moment.
  services.dialogs.onRecord = [&](const BoxRecord&) {
    if (codeAtBox >= 0) return;
    rewardVisibleAtBox = Visible("RewardScreen");
    codeAtBox = Game().StoryEvent;
  };
  ContinueAfter(26);
  EXPECT_FALSE(rewardVisibleAtBox);
  // The code is already 27 before the first box. Code 27 is one of the codes that only close, so
  // it starts nothing further.
  EXPECT_EQ(codeAtBox, 27);
  EXPECT_EQ(Game().StoryEvent, 27);
  EXPECT_EQ(BoxLines(services),
            (QStringList{"     You defeat the Borcks, and notice that Reznick's men have defeated "
                         "the other ones.  Reznick and Doomsblade continue to attack each other "
                         "furiously.|Go Reznick!",
                         "     A burst of light sends Reznick flying across the room.  The "
                         "squinty-eyed clerk floats into the room.  His eyes are rolled back into "
                         "his head, and a disgusting green glow emanates from him.  He glides into "
                         "the room and speaks in a voice that is not his own.|Return of the Clerk "
                         "- Part II."}));
  EXPECT_EQ(Shows("Office"), 1);
}

}  // namespace
}  // namespace qmtest
