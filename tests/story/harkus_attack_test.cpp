// Refusing Harkus: his fight, his treasury and the wizard who never falls.
#include "combat/victory.h"
#include "story/harkus_fixture.h"

namespace qm {
namespace {

class HarkusAttack : public HarkusTest {
 protected:
  void Refuse() {
    StartTalk();
    for (const char* q :
         {"Who is Zalborius?", "What is the problem?", "How was it destroyed?",
          "What was in the well?", "What was done about it?", "Who were these great warriors?",
          "You mean that we're the great warriors?",
          "Zalborius didn't send us.  We can't help you."}) {
      Ask(q);
    }
  }
  // The wizard's fight as it starts after each win.
  void ExpectZalbor() {
    const GameState& g = Game();
    EXPECT_EQ(Boxes().last(),
              "After defeating Harkus, you are left alone in his shop.  This doesn't last long, "
              "though.  With a puff of smoke, an old man appears.  \"HOW DARE YOU KILL MY LOYAL "
              "FOLLOWER?  YOU WILL PAY FOR THIS TREACHERY!|Bad Move");
    EXPECT_TRUE(Visible("BattleScreen"));
    EXPECT_EQ(g.StoryEvent, 5);
    EXPECT_EQ(g.MonsterGroupName, "~Zalbor");
    EXPECT_EQ(g.MonsterCount, 1);
    EXPECT_EQ(g.MonsterGroupHP, 45);
    EXPECT_EQ(g.MonsterSpellPoints, 100);
    EXPECT_EQ(g.MonsterSpellType, 1);
    EXPECT_EQ(g.MonsterStrength, 50);
    EXPECT_EQ(g.MonsterDefense, 50);
    EXPECT_EQ(Caption("BattleScreen", "MonPic"), "Zalbor");
  }
};

TEST_F(HarkusAttack, AWinBringsHisTreasuryAndThenTheWizardAfterEveryWin) {
  services.random.ThenSeeded(31);
  Refuse();
  ASSERT_TRUE(Visible("BattleScreen"));
  Game().MonsterGroupHP = 1;  // Harkus worn down to his last point
  qmtest::PlayToEnd("Attack", 300);
  ASSERT_TRUE(Visible("RewardScreen"));
  EXPECT_EQ(Caption("RewardScreen", "WhatYouGet"),
            "In Harkus's treasury, you find 5000 gold pieces.");
  EXPECT_EQ(Game().PartyGold, 5000);
  Click("RewardScreen", "Command1");
  ExpectZalbor();
  // The wizard refuses every blow; were he beaten all the same, he would
  // come again.
  ui::RunHandler([] { BattleWon(); });
  Pump();
  ASSERT_TRUE(Visible("RewardScreen"));
  Click("RewardScreen", "Command1");
  ExpectZalbor();
  EXPECT_EQ(Game().WellQuest, 0);
}

}  // namespace
}  // namespace qm
