// The town hall: the job board, the answers and the beast of Parranal.
#include "world/town_hall.h"

#include "world/town_test_fixture.h"

namespace qm {
namespace {

using qmtest::Caption;
using qmtest::Click;
using qmtest::IsShown;
using qmtest::Pump;

class HallBoardTest : public TownTest {
 protected:
  void OpenHall(double town) {
    Enter(town);
    Click("GenericTown", "TOWNHALLBUTTON");
  }
  // The one job label shown, or "" for none, "+" for more than one.
  QString ShownLabel() const {
    QString shown;
    for (const char* name : kJobLabels) {
      if (IsShown("TOWNHALL", name)) shown = shown.isEmpty() ? QString(name) : QString("+");
    }
    return shown;
  }
};

struct BoardCase {
  double town;
  double GameState::*flag;
  double value;
  double stage;
  const char* label;
  bool inquire;
};

TEST_F(HallBoardTest, TheBoardByTownFlagAndStage) {
  using G = GameState;
  const BoardCase cases[] = {
      {8, &G::HarpQuest, 0, 0, "QuestAText", true},
      {8, &G::HarpQuest, 1, 0, "NotComplete", false},
      {8, &G::HarpQuest, 3, 0, "NOJOBS", false},
      {8, &G::HarpQuest, 99, 0, "NOJOBS", false},
      {5, &G::GrainQuest, 0, 0, "NOJOBS", false},
      {5, &G::GrainQuest, 0, 1, "Delivery", true},
      {5, &G::GrainQuest, 99, 1, "NOJOBS", false},
      {10, &G::OgreQuest, 0, 0, "NOJOBS", false},
      {10, &G::OgreQuest, 0, 1, "Beast", true},
      {10, &G::OgreQuest, 2, 1, "NOJOBS", false},
      {11, &G::RedMageQuest, 0, 0, "NOJOBS", false},
      {11, &G::RedMageQuest, 0, 3, "Kidnapping", true},
      {11, &G::RedMageQuest, 1, 3, "NOJOBS", false},
      {1, &G::HarpQuest, 0, 3, "NOJOBS", false},
  };
  for (const BoardCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.town << " " << c.value << " " << c.stage);
    ui::Screens().Reset();
    Game() = GameState{};
    Game().*(c.flag) = c.value;
    Game().MainQuestStage = c.stage;
    OpenHall(c.town);
    EXPECT_EQ(ShownLabel(), c.label);
    EXPECT_EQ(IsShown("TOWNHALL", "Inquire"), c.inquire);
    EXPECT_TRUE(Texts().isEmpty());
  }
}

TEST_F(HallBoardTest, TheHarpsRewardComesBeforeTheHallAndOnce) {
  Game().HarpQuest = 2;
  Game().PartyGold = 10;
  bool hallVisibleDuringBox = true;
  services.dialogs.whileOpen = [&](const qmtest::BoxRecord&) {
    hallVisibleDuringBox = ui::Screens().IsVisible("TOWNHALL");
  };
  OpenHall(8);
  ASSERT_EQ(services.dialogs.Boxes().size(), 1u);
  EXPECT_EQ(services.dialogs.Boxes()[0].title, QString("Well done!"));
  EXPECT_FALSE(hallVisibleDuringBox);
  EXPECT_EQ(Game().PartyGold, 85);
  EXPECT_EQ(Game().HarpQuest, 3);
  EXPECT_EQ(ShownLabel(), "NOJOBS");
  Click("TOWNHALL", "Command3");
  Click("GenericTown", "TOWNHALLBUTTON");
  EXPECT_EQ(Game().PartyGold, 85);
  EXPECT_EQ(services.dialogs.Boxes().size(), 1u);
}

TEST_F(HallBoardTest, TheHarpTakenKeepsTheHallOpen) {
  OpenHall(8);
  services.dialogs.QueueYes();
  Click("TOWNHALL", "Inquire");
  const auto& boxes = services.dialogs.Boxes();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].title, QString("The Quest"));
  EXPECT_EQ(boxes[0].text.count('\r'), 3);
  EXPECT_EQ(boxes[0].buttons, ui::Buttons::YesNo);
  EXPECT_EQ(Game().HarpQuest, 1);
  EXPECT_FALSE(IsShown("TOWNHALL", "Inquire"));
  EXPECT_TRUE(Visible("TOWNHALL"));
}

TEST_F(HallBoardTest, DeclinedHarpAndGrainAreNeverOfferedAgain) {
  OpenHall(8);
  services.dialogs.QueueNo();
  Click("TOWNHALL", "Inquire");
  EXPECT_EQ(Game().HarpQuest, 99);
  EXPECT_EQ(ShownLabel(), "NOJOBS");
  EXPECT_FALSE(IsShown("TOWNHALL", "Inquire"));
  EXPECT_TRUE(Visible("TOWNHALL"));

  ui::Screens().Reset();
  Game().MainQuestStage = 1;
  OpenHall(5);
  services.dialogs.QueueNo();
  Click("TOWNHALL", "Inquire");
  EXPECT_EQ(Game().GrainQuest, 99);
  EXPECT_FALSE(Open("TOWNHALL"));
  EXPECT_TRUE(Visible("GenericTown"));
  Click("GenericTown", "TOWNHALLBUTTON");
  EXPECT_EQ(ShownLabel(), "NOJOBS");
}

TEST_F(HallBoardTest, DeclinedBeastAndKidnappingAreOfferedAgain) {
  Game().MainQuestStage = 1;
  for (double town : {10.0, 11.0}) {
    ui::Screens().Reset();
    OpenHall(town);
    services.dialogs.QueueNo();
    Click("TOWNHALL", "Inquire");
    EXPECT_EQ(Game().OgreQuest + Game().RedMageQuest, 0);
    EXPECT_TRUE(Visible("TOWNHALL"));
    EXPECT_TRUE(IsShown("TOWNHALL", "Inquire"));
  }
}

TEST_F(HallBoardTest, TheGrainLeavesForTheMapAndTheNextTownIsItsOwn) {
  Game().MainQuestStage = 1;
  OpenHall(5);
  services.dialogs.QueueYes();
  Click("TOWNHALL", "Inquire");
  EXPECT_EQ(Game().GrainQuest, 1);
  EXPECT_EQ(services.dialogs.Boxes()[0].title, QString("The Job Description"));
  EXPECT_FALSE(Open("TOWNHALL"));
  EXPECT_FALSE(Open("GenericTown"));
  EXPECT_TRUE(Visible("MapScreen"));
  EXPECT_EQ(Game().TownNumber, 5);
  ui::Screens().Close("MapScreen");
  Enter(7);
  EXPECT_EQ(ui::Screens().Find("GenericTown")->Caption(), "Welcome to Anvilton");
}

TEST_F(HallBoardTest, TheKidnappingTakenBackToTheTown) {
  Game().MainQuestStage = 2;
  OpenHall(11);
  services.dialogs.QueueYes();
  Click("TOWNHALL", "Inquire");
  EXPECT_EQ(Game().RedMageQuest, 1);
  EXPECT_EQ(services.dialogs.Boxes()[0].title, QString("A Kidnapping"));
  EXPECT_FALSE(Open("TOWNHALL"));
  EXPECT_TRUE(Visible("GenericTown"));
  EXPECT_EQ(Game().RudenessCount, 0);
}

TEST_F(HallBoardTest, TheBeastIsAsStrongAsThePartysFirstFive) {
  Game().MainQuestStage = 1;
  Game().PartySize = 6;
  const double hp[] = {20, 30, 25, 18, 40, 999};
  for (int k = 1; k <= 6; ++k) Game().Member(k).MaxHP = hp[k - 1];
  ReadyToFight();
  OpenHall(10);
  services.dialogs.QueueYes();
  bool questSetBeforeFight = false;
  services.dialogs.whileOpen = [&](const qmtest::BoxRecord& box) {
    if (box.text.startsWith("     You immediately head")) {
      EXPECT_FALSE(ui::Screens().IsVisible("TOWNHALL"));
    }
  };
  Click("TOWNHALL", "Inquire");
  questSetBeforeFight = Game().OgreQuest == 1;
  EXPECT_TRUE(questSetBeforeFight);
  const GameState& g = Game();
  EXPECT_EQ(g.MonsterMaxHP, 104);
  EXPECT_EQ(g.MonsterGroupHP, 104);
  EXPECT_EQ(g.MonsterCount, 1);
  EXPECT_EQ(g.MonsterGroupName, "Ogre");
  EXPECT_EQ(g.MonsterStrength, 16);
  EXPECT_EQ(g.MonsterDefense, 6);
  EXPECT_EQ(g.StoryEvent, 100);
  EXPECT_EQ(g.BattleKind, 2);
  EXPECT_FALSE(Open("TOWNHALL"));
  ExpectBattleShows("Ogre", "Ogre", "104 HP Each");
  EXPECT_EQ(OgreHitPoints(g), 104);
}

TEST_F(HallBoardTest, ThanksNameTheTownAndNoGoodbye) {
  OpenHall(4);
  Click("TOWNHALL", "Command1");
  EXPECT_EQ(LastText(), "Oh, you are very welcome.  Enjoy your stay in Pintaria!");
  Click("TOWNHALL", "Command3");
  EXPECT_EQ(services.dialogs.Boxes().size(), 1u);
  EXPECT_EQ(Game().RudenessCount, 0);
  EXPECT_TRUE(Visible("GenericTown"));
}

TEST_F(HallBoardTest, UnthankedClerkInPintaria) {
  OpenHall(4);
  Click("TOWNHALL", "Command3");
  EXPECT_EQ(Game().RudenessCount, 1);
  EXPECT_TRUE(Texts().first().contains("thank the clerk"));
}

TEST_F(HallBoardTest, TheClerkByThePeopleOfTheTown) {
  OpenHall(11);
  EXPECT_EQ(Caption("TOWNHALL", "TownClerk"), "GNOMEMALE");
  ui::Screens().Reset();
  Game().TownNumber = 3;  // Median has no town hall button; its keeper has no clerk picture
  Game().TownRace = 9;
  ui::Screens().Show("TOWNHALL");
  Pump();
  EXPECT_EQ(Caption("TOWNHALL", "TownClerk"), "");
}

}  // namespace
}  // namespace qm
