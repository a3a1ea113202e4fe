// Golconda's Keep played through by clicks: the job taken at Ironbrier's
// town hall, the gate, the ambush, the harp room, Golconda, the harpist's
// plea and the reward back at the town hall.
#include <QObject>

#include "state/item_codes.h"
#include "story/harkus_fixture.h"
#include "support/transcript.h"
#include "support/walk_steps.h"

namespace qm {
namespace {

using qmtest::Walk;
using ui::Answer;

class KeepWalk : public HarkusTest {
 protected:
  void SetUp() override {
    HarkusTest::SetUp();
    ui::Screens().Window()->show();
    services.random.ThenSeeded(17);
  }
  void TearDown() override {
    if (HasFailure() && walk_.Ok()) ADD_FAILURE() << "The walk stopped here:" << transcript_.Tail();
    HarkusTest::TearDown();
  }

  // The party stands in Ironbrier's streets.
  void InIronbrier() {
    Game().TownNumber = 8;
    ui::Screens().Show("GenericTown");
    Pump();
  }

  // From the map to a neighbouring place, with no fight on the road.
  void TravelTo(const QString& hotSpot) {
    walk_.NextRolls({0.1});
    walk_.Press("MapScreen", hotSpot);
    walk_.WaitUntil("the party arrives", [] { return ui::Screens().IsVisible("TownOptions"); });
  }

  // A fight fought to its end by attacking: won, or lost when it is the
  // fight the test has the party lose (its members weak and on their last
  // legs).
  bool Fight(const QString& what, double count) {
    walk_.WaitUntil(what + " starts", [] { return ui::Screens().IsVisible("BattleScreen"); });
    walk_.Expect(QStringLiteral("%1 of them").arg(count), Game().MonsterCount == count);
    if (++fights_ == loseAt_) {
      for (int k = 1; k <= Game().PartySize; ++k) {
        PartyMember& m = Game().Member(k);
        m.HP = 1;
        m.Strength = m.Dexterity = 3;
      }
      walk_.ClickWhileUp("Attack", "BattleScreen", std::nullopt, 400);
      walk_.ExpectScreen("YOULOSE");
      walk_.Expect("the game is over", Game().GameOver == 1);
      walk_.Expect("the harp still to win", Game().HarpQuest == 1);
      return false;
    }
    walk_.ClickWhileUp("Attack", "BattleScreen", std::nullopt, 400);
    walk_.ExpectScreen("RewardScreen");
    return true;
  }

  // Ironbrier's job taken, the keep played to the harpist's plea, answered.
  void PlayTheKeep(Answer setFree) {
    Walk& w = walk_;
    const double n = Game().PartySize;
    InIronbrier();
    w.Click("Town Hall");
    w.ExpectScreen("TOWNHALL");
    w.Answer(Answer::Yes);
    w.Click("Inquire Further");
    w.ExpectBox("That is very kind of you.");
    w.Expect("the harp job taken", Game().HarpQuest == 1);
    w.Click("Exit");
    w.Click("Out of the Town");
    w.ExpectScreen("MapScreen");
    TravelTo("Wenbury");
    w.Click("Keep Moving");
    TravelTo("Label24");
    w.Click("Enter Golconda's Keep");
    w.ExpectScreen("GenericScreen");
    w.Expect("The Entrance", CaptionOf("GenericScreen") == "The Entrance");
    w.Click("Continue");
    if (!Fight("the gate guards' fight", n + 2)) return;
    w.ExpectCaption("RewardScreen", "WhatYouGet", "The guards carried nothing of value.");
    w.Click("Continue");
    w.ExpectScreen("GenericScreen");
    w.Expect("What Lovely Music!", CaptionOf("GenericScreen") == "What Lovely Music!");
    const double gold = Game().PartyGold;
    w.Click("Continue");
    if (!Fight("the ambush", n + 3)) return;
    w.ExpectCaption("RewardScreen", "WhatYouGet", "You find 7 gold pieces.");
    w.Expect("7 gold found", Game().PartyGold == gold + 7);
    w.Click("Continue");
    w.ExpectBox(
        "You make your way through the hallway and come to a large golden door.  You promptly "
        "kick the door in, and find your self inside a large room.");
    w.ExpectScreen("MeetGolconda");
    w.Click("Continue");
    if (!Fight("Golconda's fight", 1)) return;
    w.Expect("Golconda beaten", Game().MonsterGroupName == "~Golconda");
    w.ExpectCaption("RewardScreen", "WhatYouGet",
                    QString(n == 1 ? "You have increased your strength by one point."
                                   : "Everyone in the party has gained one point of strength.") +
                        "\rAnn has found the Sword of Golconda.");
    w.Answer(setFree);
    w.Click("Continue");
    w.ExpectBox("Do you set him free?");
    w.Expect("the way out of the castle",
             Saw("You quickly leave the now empty castle.  Now you must return the harp to the "
                 "priests!"));
    w.ExpectScreen("MapScreen");
    w.Expect("the harp won", Game().HarpQuest == 2);
    w.Expect("at the keep", Game().TownNumber == 16);
  }

  static QString CaptionOf(const QString& screen) {
    ui::Screen* s = ui::Screens().Find(screen);
    return s ? s->Caption() : QString();
  }

  // Back to the gate, then to Ironbrier for the reward, twice.
  void BackForTheReward() {
    Walk& w = walk_;
    TravelTo("Wenbury");
    w.Click("Keep Moving");
    TravelTo("Label24");
    w.Click("Enter Golconda's Keep");
    w.ExpectBox("The castle has been cleared of all evil.  You don't need to go there.");
    w.Click("Keep Moving");
    TravelTo("Wenbury");
    w.Click("Keep Moving");
    TravelTo("Label8");
    w.Click("Enter Ironbrier");
    const double gold = Game().PartyGold;
    w.Click("Town Hall");
    w.ExpectBox("Oh, thank you for retrieving the magic harp!");
    w.Expect("75 gold paid", Game().PartyGold == gold + 75);
    w.Expect("the job done", Game().HarpQuest == 3);
    w.Click("Exit");
    w.Click("Town Hall");
    w.Expect("paid once", Game().PartyGold == gold + 75);
  }

  int loseAt_ = 0;  // the fight the party loses, 1 to 3; 0 wins them all
  int fights_ = 0;
  qmtest::Transcript transcript_{services};
  qmtest::Walk walk_{services, transcript_};
};

TEST_F(KeepWalk, APartyOfOneFreesTheHarpistAndIsPaidOnce) {
  Party(1);
  PlayTheKeep(Answer::Yes);
  Walk& w = walk_;
  w.Expect("the harpist set free", Game().HarpistFreed == 1);
  w.Expect("the sword in Ann's pack", Game().Member(1).Pack(1) == kSwordOfGolconda);
  w.Expect("Ann one point stronger", Game().Member(1).Strength == 19);
  BackForTheReward();
  EXPECT_TRUE(w.Ok());
}

TEST_F(KeepWalk, APartyOfSixLeavesTheHarpistChainedAndStillWinsTheHarp) {
  Party(6);
  Game().Member(4).Race = 7;  // a Human, at its cap of 18
  PlayTheKeep(Answer::No);
  Walk& w = walk_;
  w.Expect("the harpist left chained", Game().HarpistFreed == 99);
  w.Expect("the sword in Ann's pack", Game().Member(1).Pack(1) == kSwordOfGolconda);
  w.Expect("everyone below the cap one point stronger", [] {
    for (int k : {1, 2, 3, 5, 6}) {
      if (Game().Member(k).Strength != 19) return false;
    }
    return Game().Member(4).Strength == 18;
  }());
  BackForTheReward();
  EXPECT_TRUE(w.Ok());
}

class KeepLost : public KeepWalk, public ::testing::WithParamInterface<int> {};

TEST_P(KeepLost, AFightLostAnywhereInTheKeepIsADefeat) {
  Party(3);
  loseAt_ = GetParam();
  PlayTheKeep(Answer::Yes);
  EXPECT_EQ(fights_, loseAt_);
  EXPECT_TRUE(walk_.Ok());
}

// The gate guards, the ambush, Golconda.
INSTANTIATE_TEST_SUITE_P(EachFight, KeepLost, ::testing::Values(1, 2, 3));

}  // namespace
}  // namespace qm
