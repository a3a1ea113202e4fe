// The town hall: the job board, the answers and the beast of Parranal.
#include "world/town_hall.h"

#include "world/town_test_fixture.h"

namespace qm {
namespace {

class HallBoardTest : public TownTest {
 protected:
  // Enters the town and clicks its town hall button, the same way a player reaches the hall.
  void OpenHall(double town) {
    Enter(town);
    Click("GenericTown", "TOWNHALLBUTTON");
  }
  // The one job label shown, or "" for none, "+" for more than one.
  QString ShownLabel() const {
    QString shown;
    for (const char* name : kJobLabels) {
      // The first shown label is kept by name, and any second shown label turns the result into
      // "+". A case expecting one name therefore fails when two labels show.
      if (IsShown("TOWNHALL", name)) shown = shown.isEmpty() ? QString(name) : QString("+");
    }
    return shown;
  }
};

struct BoardCase {
  double town;
  // A pointer to the GameState member the case sets, so one table can drive a different quest flag
  // for each town.
  double GameState::*flag;
  double value;
  double stage;
  const char* label;
  bool inquire;
};

TEST_F(HallBoardTest, TheBoardByTownFlagAndStage) {
  using G = GameState;
  // In town 8, HarpQuest shows the job at 0, NotComplete at 1 and no job at 3 or 99. Grain (town
  // 5), beast (10) and kidnapping (11) also need a main quest stage of 1, 1 and 3, and a flag of
  // 0. Town 1 shows no job. Inquire is shown only with an open job.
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
    // The whole game state is rebuilt from defaults, so only the one flag and the main quest stage
    // differ between cases.
    Game() = GameState{};
    Game().*(c.flag) = c.value;
    Game().MainQuestStage = c.stage;
    OpenHall(c.town);
    EXPECT_EQ(ShownLabel(), c.label);
    EXPECT_EQ(IsShown("TOWNHALL", "Inquire"), c.inquire);
    // Opening the hall raises no box in any of these cases.
    EXPECT_TRUE(Texts().isEmpty());
  }
}

TEST_F(HallBoardTest, TheHarpsRewardComesBeforeTheHallAndOnce) {
  Game().HarpQuest = 2;
  Game().PartyGold = 10;
  // The flag starts true, so the check fails if the callback never runs. The callback records
  // whether the hall was visible while the reward box was up.
  bool hallVisibleDuringBox = true;
  services.dialogs.whileOpen = [&](const qmtest::BoxRecord&) {
    hallVisibleDuringBox = ui::Screens().IsVisible("TOWNHALL");
  };
  OpenHall(8);
  ASSERT_EQ(services.dialogs.Boxes().size(), 1u);
  EXPECT_EQ(services.dialogs.Boxes()[0].title, QString("Well done!"));
  EXPECT_FALSE(hallVisibleDuringBox);
  // The reward adds 75 to the 10 gold and moves HarpQuest from 2 to 3, which empties the board.
  EXPECT_EQ(Game().PartyGold, 85);
  EXPECT_EQ(Game().HarpQuest, 3);
  EXPECT_EQ(ShownLabel(), "NOJOBS");
  // Leaving and entering again gives no gold and no second box, so the reward is paid once.
  Click("TOWNHALL", "Command3");
  Click("GenericTown", "TOWNHALLBUTTON");
  EXPECT_EQ(Game().PartyGold, 85);
  EXPECT_EQ(services.dialogs.Boxes().size(), 1u);
}

// One answer to a job's question and where it leaves the party.
struct AnswerCase {
  const char* what;
  double town;
  double stage;
  bool yes;
  double GameState::*flag;
  double flagAfter;
  const char* title;       // the question's
  const char* shown;       // the screen visible after the answer
  bool inquire;            // "Inquire Further" still shown (with the hall open)
  const char* boardAfter;  // the board's label after, the hall entered again if it closed
};

TEST_F(HallBoardTest, EachAnswerToAJob) {
  using G = GameState;
  // Taking or declining the harp keeps the hall open. Declining grain returns to the town, and
  // taking it opens the map. Declining the beast or the kidnapping leaves the flag at 0 with
  // Inquire still offered. Taking the kidnapping returns to the town.
  const AnswerCase cases[] = {
      {"harp taken", 8, 0, true, &G::HarpQuest, 1, "The Quest", "TOWNHALL", false, "QuestAText"},
      {"harp declined", 8, 0, false, &G::HarpQuest, 99, "The Quest", "TOWNHALL", false, "NOJOBS"},
      {"grain declined", 5, 1, false, &G::GrainQuest, 99, "The Job Description", "GenericTown",
       false, "NOJOBS"},
      {"grain taken", 5, 1, true, &G::GrainQuest, 1, "The Job Description", "MapScreen", false,
       nullptr},
      {"beast declined", 10, 1, false, &G::OgreQuest, 0, "The Beast", "TOWNHALL", true, "Beast"},
      {"kidnapping declined", 11, 1, false, &G::RedMageQuest, 0, "A Kidnapping", "TOWNHALL", true,
       "Kidnapping"},
      {"kidnapping taken", 11, 2, true, &G::RedMageQuest, 1, "A Kidnapping", "GenericTown", false,
       "NOJOBS"},
  };
  for (const AnswerCase& c : cases) {
    SCOPED_TRACE(c.what);
    ui::Screens().Reset();
    Game() = GameState{};
    Game().MainQuestStage = c.stage;
    services.dialogs.Clear();
    OpenHall(c.town);
    if (c.yes) {
      services.dialogs.QueueYes();
    } else {
      services.dialogs.QueueNo();
    }
    Click("TOWNHALL", "Inquire");
    ASSERT_FALSE(services.dialogs.Boxes().empty());
    EXPECT_EQ(services.dialogs.Boxes()[0].title, QString(c.title));
    EXPECT_EQ(services.dialogs.Boxes()[0].buttons, ui::Buttons::YesNo);
    EXPECT_EQ(Game().*(c.flag), c.flagAfter);
    EXPECT_TRUE(Visible(c.shown));
    // When the hall stays open, the board is read without entering again. Otherwise the hall is
    // entered again from the town first. The grain case, left on the map, skips the read.
    const bool hallStays = QString(c.shown) == "TOWNHALL";
    EXPECT_EQ(Open("TOWNHALL"), hallStays);
    if (hallStays) {
      EXPECT_EQ(IsShown("TOWNHALL", "Inquire"), c.inquire);
    }
    EXPECT_EQ(Open("GenericTown"), QString(c.shown) != "MapScreen");
    // None of these answers adds rudeness, whether yes or no.
    EXPECT_EQ(Game().RudenessCount, 0);
    if (!c.boardAfter) continue;
    if (!hallStays) Click("GenericTown", "TOWNHALLBUTTON");
    EXPECT_EQ(ShownLabel(), c.boardAfter);
  }
}

TEST_F(HallBoardTest, TheHarpsQuestTellsItsFourParts) {
  OpenHall(8);
  services.dialogs.QueueYes();
  Click("TOWNHALL", "Inquire");
  ASSERT_EQ(services.dialogs.Boxes().size(), 2u);
  // Three carriage returns in the first box's text divide it into four parts.
  EXPECT_EQ(services.dialogs.Boxes()[0].text.count('\r'), 3);
}

TEST_F(HallBoardTest, TheGrainLeavesForTheMapAndTheNextTownIsItsOwn) {
  Game().MainQuestStage = 1;
  OpenHall(5);
  services.dialogs.QueueYes();
  Click("TOWNHALL", "Inquire");
  EXPECT_TRUE(Visible("MapScreen"));
  // Taking the grain job leaves TownNumber at 5. Entering town 7 afterwards must still dress the
  // town as Anvilton.
  EXPECT_EQ(Game().TownNumber, 5);
  ui::Screens().Close("MapScreen");
  Enter(7);
  EXPECT_EQ(ui::Screens().Find("GenericTown")->Caption(), "Welcome to Anvilton");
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
  // While the box that starts "You immediately head" is open, the hall must already be hidden.
  services.dialogs.whileOpen = [&](const qmtest::BoxRecord& box) {
    if (box.text.startsWith("     You immediately head")) {
      EXPECT_FALSE(ui::Screens().IsVisible("TOWNHALL"));
    }
  };
  Click("TOWNHALL", "Inquire");
  // OgreQuest is read as soon as the click returns and must be 1 by then.
  questSetBeforeFight = Game().OgreQuest == 1;
  EXPECT_TRUE(questSetBeforeFight);
  EXPECT_FALSE(Open("TOWNHALL"));
  ExpectFight({100, "Ogre", 1, 104, 16, 6, "Ogre", "Ogre"});
}

TEST_F(HallBoardTest, ThanksNameTheTownAndNoGoodbye) {
  OpenHall(4);
  // Thanking the clerk names the town. Leaving afterwards raises no further box and adds no
  // rudeness.
  Click("TOWNHALL", "Command1");
  EXPECT_EQ(LastText(), "Oh, you are very welcome.  Enjoy your stay in Pintaria!");
  Click("TOWNHALL", "Command3");
  EXPECT_EQ(services.dialogs.Boxes().size(), 1u);
  EXPECT_EQ(Game().RudenessCount, 0);
  EXPECT_TRUE(Visible("GenericTown"));
}

TEST_F(HallBoardTest, UnthankedClerkInPintaria) {
  OpenHall(4);
  // Leaving Pintaria's hall without thanking adds one to RudenessCount and says so in the first
  // box.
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
