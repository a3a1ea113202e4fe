// The scrolls tell the battle's report what they do, as spells do: each its
// one message, then a change of the group (never a sound); the Morph Scroll
// its message alone. Read from the inventory in battle, they tell the report
// the inventory was given instead of opening boxes of their own.
#include "items/scroll_rules.h"

#include <gtest/gtest.h>

#include "items/item_services.h"
#include "state/codes.h"
#include "state/item_codes.h"
#include "support/battle_harness.h"
#include "support/fakes.h"

namespace qm {
namespace {

using qmtest::RecordingReport;

// The line EventLines writes for a change of the group; the expected lists use the same constant,
// so both sides compare the same text.
const QString kChanged = QStringLiteral("group changed");

// One line for each event: "text|title" for a message ("(none)" for no
// title), "sound N", "group changed", "wound", "end".
QStringList EventLines(const RecordingReport& report) {
  // Events are listed in the order the report was told them, so comparing lists also checks order,
  // for instance that a message comes before its change of the group.
  QStringList lines;
  for (const BattleEvent& e : report.events) {
    switch (e.kind) {
      case BattleEvent::Kind::Message:
        lines << qmtest::MessageLine(e.text, e.title);
        break;
      case BattleEvent::Kind::Sound:
        lines << QStringLiteral("sound %1").arg(e.sound);
        break;
      case BattleEvent::Kind::GroupChanged:
        lines << kChanged;
        break;
      case BattleEvent::Kind::Wound:
        lines << "wound";
        break;
      case BattleEvent::Kind::End:
        lines << "end";
        break;
    }
  }
  return lines;
}

// Every member is a human warrior, and the Goblin group starts at 40 HP, defence 5, strength 6,
// with 2 standing; the table cases below override only defence, strength and standing.
class ScrollRulesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::vector<qmtest::MemberRow> party;
    for (int k = 1; k <= 6; ++k) {
      party.push_back({kRaceHuman, 0, kClassWarrior, QStringLiteral("M%1").arg(k), 12, 12, 20, 10,
                       kLeather, kDagger});
    }
    qmtest::SetParty(g, party);
    g.MonsterGroupName = "Goblin";
    g.MonsterGroupHP = 40;
    g.MonsterDefense = 5;
    g.MonsterStrength = 6;
    g.MonstersStanding = 2;
  }
  // The scroll rules take their rolls from svc's random queue; the tests check Remaining() is 0 so
  // every queued draw has been used.
  qmtest::TestServices svc;
  GameState g;
  RecordingReport report;
};

struct Group {
  double defense, strength, standing;
};
// A roll k of n (none when n is 0), then a plain Rnd value (none when -1).
struct Draws {
  int roll = 0, of = 0;
  double rnd = -1;
};
// The group's defence, its HP and its held rounds once the scroll has been read.
struct After {
  double defense, hp, held;
};
struct ScrollCase {
  const char* scroll;
  double code;
  Group before;
  const char* shownName;
  Draws draws;
  QStringList events;  // what the report is told
  After after;
};

TEST_F(ScrollRulesTest, EachBattleScrollTellsItsMessageThenTheChangeOfTheGroup) {
  // Traced numbers: Storm's roll of 15 takes HP from 40 to 25; Call with roll 1 of 11 and Rnd 0.99
  // brings a goat for 9 (40 to 31), with roll 11 and 0.5 a boar for 35 (40 to 5); Glitter leaves
  // defence at 4 whether it was 5 or 2; Charm at strength 9 and defence 10 hits for 11 whether the
  // message names the group or the last one.
  const ScrollCase cases[] = {
      {"Glitter",
       kGlitterScroll,
       {5, 6, 2},
       "Goblins",
       {},
       {"The Goblin begins to glitter.|Glitter takes effect!", kChanged},
       {4, 40, 0}},
      {"Glitter raises a low defence to 4",
       kGlitterScroll,
       {2, 6, 2},
       "Goblins",
       {},
       {"The Goblin begins to glitter.|Glitter takes effect!", kChanged},
       {4, 40, 0}},
      {"Healing",
       kHealingScroll,
       {5, 6, 2},
       "Goblins",
       {7, 15},
       {"Each party member heals 7 points of damage.|Healing Successful!", kChanged},
       {5, 40, 0}},
      {"Storm",
       kStormScroll,
       {5, 6, 2},
       "Goblins",
       {15, 15},
       {"A large storm is summoned, striking the Goblin for 15 points of damage.|Storm Clouds "
        "are Forming",
        kChanged},
       {5, 25, 0}},
      {"Charm on the last one",
       kCharmScroll,
       {10, 9, 1},
       "Goblin",
       {},
       {"The Goblin is charmed, so it hits itself for 11 points of damage.|Charming, aren't we?",
        kChanged},
       {10, 29, 0}},
      {"Charm on a group",
       kCharmScroll,
       {10, 9, 3},
       "Goblins",
       {},
       {"The Goblin is charmed and hits another Goblin for 11 points of damage.|Charming, "
        "aren't we?",
        kChanged},
       {10, 29, 0}},
      {"Hold on a group",
       kHoldScroll,
       {5, 6, 3},
       "Goblins",
       {},
       {"The Goblins are held.|Stay put, Goblins", kChanged},
       {5, 40, 1}},
      {"Hold on the last one",
       kHoldScroll,
       {5, 6, 1},
       "Goblin",
       {},
       {"The Goblin is held.|Stay put, Goblin", kChanged},
       {5, 40, 1}},
      {"Call draws a goat",
       kCallScroll,
       {5, 6, 2},
       "Goblins",
       {1, 11, 0.99},
       {"You summon a goat, which inflicts 9 points of damage.|Summoning Successful", kChanged},
       {5, 31, 0}},
      {"Call draws a razor-backed boar",
       kCallScroll,
       {5, 6, 2},
       "Goblins",
       {11, 11, 0.5},
       {"You summon a razor-backed boar, which inflicts 35 points of damage.|Summoning "
        "Successful",
        kChanged},
       {5, 5, 0}},
  };
  for (const ScrollCase& c : cases) {
    SCOPED_TRACE(c.scroll);
    // Rerunning SetUp puts the group's HP back to 40, so no case sees the damage of the one
    // before; the report is replaced separately because SetUp does not touch it.
    SetUp();
    report = RecordingReport{};
    g.MonsterDefense = c.before.defense;
    g.MonsterStrength = c.before.strength;
    g.MonstersStanding = c.before.standing;
    // SetUp never sets the held rounds, so they are cleared here for each case.
    g.MonsterHeldRounds = 0;
    // Only the draws a scroll takes are queued: a roll k of n first, then a plain Rnd; Glitter,
    // Charm and Hold queue none.
    if (c.draws.of > 0) svc.random.QueueRoll(c.draws.roll, c.draws.of);
    if (c.draws.rnd >= 0) svc.random.Queue(c.draws.rnd);
    // shownName goes into titles, as in "Stay put, Goblins", while the message text follows the
    // standing count: "The Goblins are held" with 3 standing, "The Goblin is held" with 1.
    EXPECT_TRUE(ReadBattleScroll(g, c.code, c.shownName, report));
    EXPECT_EQ(EventLines(report), c.events);
    EXPECT_EQ(g.MonsterDefense, c.after.defense);
    EXPECT_EQ(g.MonsterGroupHP, c.after.hp);
    EXPECT_EQ(g.MonsterHeldRounds, c.after.held);
    EXPECT_EQ(svc.random.Remaining(), 0u);
    EXPECT_TRUE(svc.dialogs.Boxes().empty());  // the report alone is told
  }
}

TEST_F(ScrollRulesTest, HealingOnTheReportHealsEverySlotUpToItsMaximum) {
  // The slot at -1 is left as it is; 0 rises by the roll of 7; 15 and 19 stop at 20 rather than
  // reaching 22 and 26; 3 becomes 10.
  const double before[] = {-1, 0, 15, 19, 20, 3};
  const double after[] = {-1, 7, 20, 20, 20, 10};
  for (int k = 1; k <= 6; ++k) g.Member(k).HP = before[k - 1];
  svc.random.QueueRoll(7, 15);
  ASSERT_TRUE(ReadBattleScroll(g, kHealingScroll, "Goblins", report));
  for (int k = 1; k <= 6; ++k) EXPECT_EQ(g.Member(k).HP, after[k - 1]) << k;
}

TEST_F(ScrollRulesTest, TheCalledAnimalStrikesOnceItsMessageIsRead) {
  // The storm has struck when its message is told; the animal strikes after.
  struct HpAtMessage : RecordingReport {
    explicit HpAtMessage(const GameState& state) : g(state) {}
    void Tell(const BattleEvent& e) override {
      if (e.kind == BattleEvent::Kind::Message) hp.push_back(g.MonsterGroupHP);
      RecordingReport::Tell(e);
    }
    const GameState& g;
    std::vector<double> hp;
  } seen(g);
  // Storm's roll of 4 takes 40 to 36 before its message is told, so the first entry is 36.
  svc.random.QueueRoll(4, 15);
  ReadBattleScroll(g, kStormScroll, "Goblins", seen);
  svc.random.QueueRoll(9, 11);  // a psychotic mountain lion: 10 + Int(30 x Rnd)
  svc.random.Queue(0.5);
  ReadBattleScroll(g, kCallScroll, "Goblins", seen);
  // The Call message also sees 36; the lion's 10 + Int(30 x 0.5) = 25 lands only after it, leaving
  // 11.
  EXPECT_EQ(seen.hp, (std::vector<double>{36, 36}));
  EXPECT_EQ(g.MonsterGroupHP, 11);
}

TEST_F(ScrollRulesTest, ANamedFoeIsNamedByHisBareName) {
  // The stored name carries a leading tilde; every expected message uses the bare Slynndar,
  // without the tilde and without the article the Goblin messages carry.
  g.MonsterGroupName = "~Slynndar";
  g.MonstersStanding = 1;
  g.MonsterDefense = 10;
  g.MonsterStrength = 9;
  svc.random.QueueRoll(3, 15);
  // Order matters: Glitter sets defence to 4 before Charm runs, and Charm then hits for 10 where
  // the table's Charm at defence 10 hit for 11; Storm takes 3 in between.
  for (double code : {kGlitterScroll, kStormScroll, kCharmScroll}) {
    ReadBattleScroll(g, code, "Slynndar", report);
  }
  EXPECT_EQ(
      report.Messages(),
      (QStringList{"Slynndar begins to glitter.|Glitter takes effect!",
                   "A large storm is summoned, striking Slynndar for 3 points of damage.|Storm "
                   "Clouds are Forming",
                   "Slynndar is charmed, so it hits itself for 10 points of damage.|Charming, "
                   "aren't we?"}));
}

TEST_F(ScrollRulesTest, NoOtherCodeIsABattleScroll) {
  // Even the Morph and Mystery scrolls return false here, and nothing is told or changed for any
  // of these codes.
  for (double code : {kMorphScroll, kMysteryScroll, kLongSword, kChainMail, kEmptySlot}) {
    EXPECT_FALSE(ReadBattleScroll(g, code, "Goblins", report)) << code;
  }
  EXPECT_TRUE(report.events.empty());
  EXPECT_EQ(g.MonsterGroupHP, 40);
  EXPECT_EQ(g.MonsterDefense, 5);
}

TEST_F(ScrollRulesTest, MorphTellsItsMessageAloneWithAnEmptyTitle) {
  const struct {
    std::vector<int> reptillians;
    QStringList events;
    int morphed;
  } cases[] = {
      {{2, 4}, {"M2 is morphed into a Hyper Reptillian!|"}, 2},
      {{6}, {"M6 is morphed into a Hyper Reptillian!|"}, 6},
      {{}, {"Nobody in the party could be morphed by the scroll.|"}, 0},
  };
  for (const auto& c : cases) {
    SetUp();
    report = RecordingReport{};
    // With several reptillians only the first in slot order is morphed: {2, 4} morphs member 2 and
    // leaves member 4 a reptillian.
    for (int k : c.reptillians) g.Member(k).Race = kRaceReptillian;
    ReadMorphScroll(g, report);
    EXPECT_EQ(EventLines(report), c.events);
    for (int k = 1; k <= 6; ++k) {
      const bool wasReptillian =
          std::find(c.reptillians.begin(), c.reptillians.end(), k) != c.reptillians.end();
      const double race =
          k == c.morphed ? kRaceHyperReptillian : (wasReptillian ? kRaceReptillian : kRaceHuman);
      EXPECT_EQ(g.Member(k).Race, race) << k;
    }
  }
}

// ------------------------------------------------------------ from the pack

class ScrollUseTest : public ScrollRulesTest {
 protected:
  void SetUp() override {
    ScrollRulesTest::SetUp();
    // The work holds a copy for member 3; Read edits w.copy, so that is where the emptied slot is
    // checked.
    w = OpenInventoryWork(g, 3);
    links.report = &report;
    // Counts calls to refresh the monster panel; reads in battle must leave it at 0.
    links.refreshMonsterPanel = [this] { ++refreshes; };
    links.monsterCaption = [] { return QStringLiteral("Goblins"); };
  }
  void Read(double code, bool battle = true) {
    // Slot 2 gets the code and is selected, so UseItem reads that item; BattleScreenOpen decides
    // between telling the report and opening boxes.
    w.copy.Pack(2) = code;
    g.SelectedSlot = 2;
    g.BattleScreenOpen = battle ? 1 : 0;
    // UseItem returns false for every read here, whether the scroll takes effect or is refused.
    EXPECT_FALSE(UseItem(g, w, links));
  }
  InventoryWork w;
  ItemServiceLinks links;
  int refreshes = 0;
};

TEST_F(ScrollUseTest, AMysteryScrollInBattleTellsTheBattlesReport) {
  const struct {
    int roll;
    QStringList events;
  } cases[] = {
      {30, {"Each party member heals 4 points of damage.|Healing Successful!", kChanged}},
      {80, {"The Goblins are held.|Stay put, Goblins", kChanged}},
      {97, {"Nobody in the party could be morphed by the scroll.|"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.roll);
    report = RecordingReport{};
    // The roll out of 100 picks the scroll: 30 heals, 80 holds, 97 morphs; only the healing case
    // needs a second roll, 4 of 15, for the amount healed.
    svc.random.QueueRoll(c.roll, 100);
    if (c.roll < 46) svc.random.QueueRoll(4, 15);
    Read(kMysteryScroll);
    EXPECT_EQ(EventLines(report), c.events);
    // The mystery scroll is used up in each case, leaving slot 2 empty.
    EXPECT_EQ(w.copy.Pack(2), kEmptySlot);
    EXPECT_EQ(svc.random.Remaining(), 0u);
  }
  EXPECT_TRUE(svc.dialogs.Boxes().empty());
  EXPECT_EQ(refreshes, 0);  // the report's change of the group stands for it
}

TEST_F(ScrollUseTest, OutsideBattleTheInventorySpeaksForItself) {
  // Only the battle is told through its report; the refusals and a Morph
  // Scroll read on the road are boxes.
  g.Member(5).Race = kRaceReptillian;
  // Storm read outside battle is refused with a box; the Long Sword is refused even in battle;
  // Morph on the road morphs member 5, the only reptillian.
  Read(kStormScroll, false);
  Read(kLongSword, true);
  Read(kMorphScroll, false);
  // None of the three reach the report, though the Long Sword read had BattleScreenOpen set.
  EXPECT_TRUE(report.events.empty());
  EXPECT_EQ(svc.dialogs.Texts(),
            (QStringList{"You can only use that during battle.", "Sorry.  You can't use that.",
                         "M5 is morphed into a Hyper Reptillian!"}));
}

}  // namespace
}  // namespace qm
