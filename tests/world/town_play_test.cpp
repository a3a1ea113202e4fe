// The towns as a player meets them from the quick start: Wenbury, its inn,
// the way out, and Pintaria's sign.
#include "app/start_points.h"
#include "world/town_test_fixture.h"

namespace qm {
namespace {

class TownPlayTest : public TownTest {
 protected:
  // Each test starts from a default GameState prepared by SetUpGame, not from the state the base
  // fixture's setup leaves.
  void SetUp() override {
    TownTest::SetUp();
    Game() = GameState{};
    SetUpGame();
  }
};

TEST_F(TownPlayTest, QuickStartInnAndTheWayOut) {
  ui::RunHandler([] { RunStartPoint(kStartPoints[0]); });
  Pump();
  ASSERT_TRUE(Visible("GenericTown"));
  EXPECT_EQ(ui::Screens().Find("GenericTown")->Caption(), "Welcome to Wenbury");
  EXPECT_EQ(Caption("GenericTown", "INN"), "Jarnakian's Inn");
  EXPECT_EQ(Caption("GenericTown", "SCROLL"), "Sarto's Scrolls");

  const double gold = Game().PartyGold;
  const double members = Game().PartySize;
  // The inn costs 2 gold per member, and this guard keeps the later check from meeting a refusal
  // instead.
  ASSERT_GE(gold, 2 * members);
  // Setting every HP to 1 makes the rest visible: after it, each slot must read MaxHP/MaxHP.
  for (int k = 1; k <= members; ++k) Game().Member(k).HP = 1;
  Click("GenericTown", "INN");
  Click("LocalInn", "Command1");
  EXPECT_EQ(Game().PartyGold, gold - 2 * members);
  Click("InnRoom", "Command3");
  for (int k = 1; k <= members; ++k) {
    const PartyMember& m = Game().Member(k);
    EXPECT_EQ(Caption("InnRoom", QStringLiteral("STATSLOT%1").arg(k)),
              QStringLiteral("%1/%1").arg(m.MaxHP));
  }
  EXPECT_FALSE(IsEnabled("InnRoom", "Command3"));
  Click("InnRoom", "Command5");
  Click("LocalInn", "Command4");
  // Leaving Wenbury shows the map with TownNumber still 1. Town 4 then shows Pintaria's politeness
  // sign.
  Click("GenericTown", "LEAVE");
  EXPECT_TRUE(Visible("MapScreen"));
  EXPECT_EQ(Game().TownNumber, 1);

  ui::Screens().Close("MapScreen");
  Enter(4);
  EXPECT_TRUE(IsShown("GenericTown", "POLITE"));
  EXPECT_EQ(Caption("GenericTown", "POLITE"), " Please Be Polite.");
}

}  // namespace
}  // namespace qm
