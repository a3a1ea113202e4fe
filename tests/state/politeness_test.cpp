// Manners in Pintaria: the penalty, the exit sequence of a service screen
// and the execution, as rules without any screen.
#include "state/politeness.h"

#include <gtest/gtest.h>

#include "support/fakes.h"

namespace qm {
namespace {

class PolitenessTest : public ::testing::Test {
 protected:
  // Gold and HP are set so the penalty test can show they stay unchanged. The box hook logs each
  // title; an empty title logs "box:", and a box with no title logs "<game>".
  void SetUp() override {
    g.TownNumber = kTownPintaria;
    g.PartyGold = 77;
    g.Member(1).HP = 9;
    services.dialogs.whileOpen = [this](const qmtest::BoxRecord& box) {
      log << "box:" + box.title.value_or("<game>");
    };
  }
  // Steps that write themselves into the log.
  ServiceExitSteps LoggingSteps(const QString& goodbye) {
    // The four steps log cleanUp, hide, the town screen and unload. The town step reads
    // TownScreenOf(g) at the moment it runs.
    return {goodbye, [this] { log << "cleanUp"; }, [this] { log << "hide"; },
            [this] { log << "town:" + TownScreenOf(g); }, [this] { log << "unload"; }};
  }
  qmtest::TestServices services;
  GameState g;
  QStringList log;
};

struct WordingCase {
  ServiceKind kind;
  const char* text;
};

TEST_F(PolitenessTest, FiveWordingsOfTheOfficer) {
  const WordingCase cases[] = {
      {ServiceKind::Inn,
       "     Because you did not thank the Inn Master, the Pintaria Politeness Police (PPP) were "
       "called in.  \"Excuse me, but you forgot to be polite in the inn.  I'm sorry, but you are "
       "going to have to spend the night in prison.\""},
      {ServiceKind::TrainingHall,
       "     Because you did not thank the trainer, the Pintaria Politeness Police (PPP) were "
       "called in.  \"Excuse me, but you forgot to be polite in the training hall.  I'm sorry, "
       "but you are going to have to spend the night in prison.\""},
      {ServiceKind::TownHall,
       "     Because you did not thank the clerk, the Pintaria Politeness Police (PPP) were "
       "called in.  \"Excuse me, but you forgot to be polite in the town hall.  I'm sorry, but "
       "you are going to have to spend the night in prison.\""},
      {ServiceKind::Merchant,
       "     Because you did not thank the merchant, the Pintaria Politeness Police (PPP) were "
       "called in.  \"Excuse me, but you forgot to be polite in that store.  I'm sorry, but you "
       "are going to have to spend the night in prison.\""},
      {ServiceKind::Enchantress,
       "     Because you did not thank the Enchantress, the Pintaria Politeness Police (PPP) were "
       "called in.  \"Excuse me, but you forgot to be polite in that store.  I'm sorry, but you "
       "are going to have to spend the night in prison.\""},
  };
  for (const WordingCase& c : cases) {
    // The box list is cleared for each kind, so exactly two boxes must come from each penalty: the
    // officer's message first, then the release with an empty title.
    services.dialogs.Clear();
    PolitenessPenalty(g, c.kind);
    const auto& boxes = services.dialogs.Boxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, c.text);
    EXPECT_EQ(boxes[0].title, QString("Uh, Oh."));
    EXPECT_EQ(boxes[0].buttons, ui::Buttons::Ok);
    EXPECT_EQ(boxes[1].text,
              "     After a long night in the Sprite Penitentiary, you are released.  \"Have a "
              "nice day!\" shouts the Sprite guard.  You decide that it may be prudent to try to "
              "be polite while in this town.");
    EXPECT_EQ(boxes[1].title, QString(""));
  }
}

TEST_F(PolitenessTest, PenaltyCountsOneOffenceAndChangesNothingElse) {
  g.RudenessCount = 2;
  // Comparing the whole record shows that the penalty raises RudenessCount by one and changes
  // nothing else, gold and HP included.
  GameState expected = g;
  expected.RudenessCount = 3;
  PolitenessPenalty(g, ServiceKind::Inn);
  EXPECT_EQ(g, expected);
}

TEST_F(PolitenessTest, ExitInOrderWithThePenaltyBetweenHidingAndTheTown) {
  LeaveService(g, ServiceKind::Inn, false, LoggingSteps(kGoodbyeText));
  // The goodbye box comes first, then clean-up and hiding. The two penalty boxes come before the
  // town is shown and the screen unloads.
  EXPECT_EQ(log, QStringList({"box:", "cleanUp", "hide", "box:Uh, Oh.", "box:", "town:GenericTown",
                              "unload"}));
  EXPECT_EQ(services.dialogs.Boxes()[0].text, "Goodbye!  Come again!");
  EXPECT_EQ(g.RudenessCount, 1);
}

struct ExitCase {
  double town;
  bool thanked;
  bool penalty;
};

TEST_F(PolitenessTest, OnlyAnUnthankedKeeperInPintariaCallsThePolice) {
  const ExitCase cases[] = {
      {4, false, true}, {4, true, false}, {1, false, false}, {6, false, false}, {3, false, false}};
  for (const ExitCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.town << " " << c.thanked);
    g.TownNumber = c.town;
    g.RudenessCount = 0;
    services.dialogs.Clear();
    // An empty goodbye opens no box, so without the penalty no boxes appear at all.
    LeaveService(g, ServiceKind::TownHall, c.thanked, LoggingSteps({}));
    EXPECT_EQ(g.RudenessCount, c.penalty ? 1 : 0);
    EXPECT_EQ(services.dialogs.Boxes().size(), c.penalty ? 2u : 0u);
  }
}

TEST_F(PolitenessTest, TheWayBackLeadsToSaletesOnlyInSaletes) {
  g.TownNumber = 6;
  EXPECT_EQ(TownScreenOf(g), "Saletes");
  for (double town : {1.0, 4.0, 12.0, 15.0}) {
    g.TownNumber = town;
    EXPECT_EQ(TownScreenOf(g), "GenericTown");
  }
}

// Execution is due once RudenessCount passes two, and only while the town is Pintaria: 2 is not
// enough, 3 is, and town 1 never qualifies.
TEST_F(PolitenessTest, ExecutionAfterMoreThanTwoOffencesAndOnlyInPintaria) {
  g.RudenessCount = 2;
  EXPECT_FALSE(ExecutionDue(g));
  g.RudenessCount = 3;
  EXPECT_TRUE(ExecutionDue(g));
  g.TownNumber = 1;
  EXPECT_FALSE(ExecutionDue(g));
}

TEST_F(PolitenessTest, ExecutionHidesTheTownBetweenItsMessagesAndEndsTheGame) {
  g.RudenessCount = 3;
  // The town is hidden between the two messages, and defeat comes after the second, as the log
  // order checks; GameOver is also set to 1.
  Execute(
      g, [this] { log << "hideTown"; }, [this] { log << "defeat"; });
  EXPECT_EQ(log, QStringList({"box:Repeated Violations = Death", "hideTown",
                              "box:Thank you for playing!", "defeat"}));
  EXPECT_EQ(g.GameOver, 1);
  const auto& boxes = services.dialogs.Boxes();
  EXPECT_TRUE(boxes[0].text.contains("the `Politeness Act #81,' forgetting to say `Thank You,'"));
  EXPECT_TRUE(boxes[0].text.startsWith("     When you attempt to leave the town,"));
  EXPECT_TRUE(boxes[1].text.endsWith("`Politeness Act #109.'  Sorry.  Have A Nice Day!"));
  EXPECT_TRUE(boxes[1].text.contains("GLIMMERSKORN SOFTWARE"));
}

}  // namespace
}  // namespace qm
