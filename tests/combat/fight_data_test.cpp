// The scripted fights as rows: one row for every fight the story codes name,
// one outcome for every code a victory can end with, and the counts.
#include "combat/fight_data.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSet>

#include "app/game.h"
#include "combat/victory.h"
#include "support/screen_driver.h"

namespace {

using namespace qm;
using namespace qmtest;

// The scripted fights the story codes stand for, each with its group.
const struct {
  int code;
  const char* name;
} kStoryFights[] = {
    {1, "Ugh"},
    {2, "Guard"},
    {3, "Golconda's Goblin"},
    {4, "~Golconda"},
    {5, "~Harkus IronArm"},
    {5, "~Zalbor"},
    {11, "Goblin"},
    {12, "Moblin"},
    {13, "Elite Goblin"},
    {14, "Grand Moblin"},
    {15, "Goblin Commander"},
    {21, "Mercenary"},
    {22, "Borck Warrior"},
    {23, "Minor Cloaker"},
    {24, "~Sir Sedrick"},
    {26, "Elite Borck"},
    {96, "~Kaizar"},
    {100, "Ogre"},
    {101, "Red Knights"},
    {102, "Red Knights"},
    {103, "~The Red Mage"},
    {666, "~Slynndar"},
    {667, "~Slynndar"},
};

class FightDataTest : public ScreenTest {};

TEST_F(FightDataTest, EveryStoryFightHasOneRowAndEveryCodeOneOutcome) {
  InstallOutcomes();
  QSet<int> codes;
  for (const auto& fight : kStoryFights) {
    SCOPED_TRACE(fight.code);
    codes.insert(fight.code);
    int rows = 0;
    for (const FightRow& row : kFightTable) {
      rows += row.storyEvent == fight.code && QString(row.name) == fight.name;
    }
    EXPECT_EQ(rows, 1) << fight.name;
  }
  // Gocor's death ends as a victory without a fight.
  for (int code : codes + QSet<int>{19}) {
    EXPECT_EQ(VictoryOutcomeCount(code), 1) << code;
  }
  // No row sets a story code the story does not name; the others are the
  // fights of StoryEvent 0 (the guide's trip, the Borck camp, the maze).
  for (const FightRow& row : kFightTable) {
    EXPECT_TRUE(row.storyEvent == 0 || codes.contains(row.storyEvent)) << row.name;
    EXPECT_EQ(VictoryOutcomeCount(row.storyEvent), row.storyEvent == 0 ? 0 : 1) << row.name;
  }
}

TEST_F(FightDataTest, EveryRowsPictureIsCompiledIn) {
  for (const FightRow& row : kFightTable) {
    EXPECT_TRUE(QFile::exists(QString(":/art/") + row.picture + ".svg")) << row.picture;
  }
}

TEST_F(FightDataTest, EveryFightHasItsOwnRow) {
  QSet<int> seen;
  for (const FightRow& row : kFightTable) {
    EXPECT_FALSE(seen.contains(static_cast<int>(row.fight))) << row.name;
    seen.insert(static_cast<int>(row.fight));
    EXPECT_EQ(&FightRowOf(row.fight), &row) << row.name;
  }
}

// The counts of the scripted fights, by party size N and draw X: the
// number of draws each takes, and what it gives.
TEST_F(FightDataTest, TheCountRulesDrawOnlyWhenTheyDraw) {
  const struct {
    const char* rule;
    MonsterCountRule count;
    double partySize;
    std::optional<double> draw;
    double expected;
  } cases[] = {
      {"fixed 3", FixedCount(3), 6, std::nullopt, 3},
      {"N + 1", PerMember(1), 1, std::nullopt, 2},
      {"N + 3", PerMember(3), 6, std::nullopt, 9},
      {"2 + Int(N x X), low", DrawnCount(2), 6, 0.0, 2},
      {"2 + Int(N x X), high", DrawnCount(2), 6, 0.999, 7},
      {"N + Int(6 x X), low", PartyPlusDraw(6), 1, 0.0, 1},
      {"N + Int(6 x X), high", PartyPlusDraw(6), 4, 0.999, 9},
      {"N + Int(N x X)", PartyPlusPartyDraw(), 4, 0.5, 6},
      {"N + Int(N x X), one", PartyPlusPartyDraw(), 1, 0.999, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rule);
    if (c.draw) services.random.Queue(*c.draw);
    EXPECT_EQ(CountMonsters(c.count, c.partySize), c.expected);
    EXPECT_EQ(services.random.Remaining(), 0u);
  }
  EXPECT_TRUE(services.random.Seeds().empty());
}

// A row and the party make the battle start: the Ogre's hit points come
// from members 1 to 5, the rest from the count.
TEST_F(FightDataTest, TheOgreCountsTheFirstFiveMembers) {
  GameState g;
  g.PartySize = 6;
  const double maxHP[] = {20, 30, 25, 18, 40, 99};
  for (int k = 1; k <= 6; ++k) g.Member(k).MaxHP = maxHP[k - 1];
  const BattleStart ogre = FightStart(FightId::Ogre, g);
  ASSERT_TRUE(ogre.group.has_value());
  EXPECT_EQ(ogre.kind, 2);
  EXPECT_EQ(ogre.storyEvent, 100);
  EXPECT_EQ(ogre.group->count, 1);
  EXPECT_EQ(ogre.group->maxHP, 104);
  EXPECT_EQ(ogre.picture, "Ogre");
  services.random.Queue(0.999);
  const BattleStart goblins = FightStart(FightId::WellGoblins, g);
  EXPECT_EQ(goblins.storyEvent, 11);
  EXPECT_EQ(goblins.group->count, 11);
  EXPECT_EQ(goblins.group->maxHP, 44);
  EXPECT_EQ(goblins.group->strength, 4);
  EXPECT_EQ(goblins.group->defense, 5);
}

}  // namespace
