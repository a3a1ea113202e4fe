/*
 * Checks the shared game services against GameState: ResetGameState must zero exactly the numeric
 * saved items, PlaySoundEffect must pick a wave file by sound number and current weapon,
 * GiveItemToParty must fill the first free pack slot, and PickRandomMemberName must reseed from
 * the clock and name a standing member. Most tests build a state, keep a copy, call the service
 * and compare the result with the copy, field by field or with operator==. The sound fixture
 * points the installed data folder and the game path at two temporary folders, and clears the
 * installed folder again in TearDown. The last test runs the argument-free forms on the shared
 * Game() state and then puts its old value back.
 */
#include "state/services.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <set>

#include "state/state_test_fields.h"
#include "support/fakes.h"
#include "ui/paths.h"

namespace {

using qm::GameState;

// The 146 numeric saved items, by name, as the reset list gives them.
std::set<std::string> ResetNames() {
  // Twenty game-wide items; with 21 fields for each of six members below, this gives 20 + 126 =
  // 146.
  std::set<std::string> names = {
      "TownNumber",    "StoryEvent",    "PartySize",      "WizardQuest",    "WellQuest",
      "SardonisQuest", "ReznickDeal",   "MainQuestStage", "SaletesVisited", "HarpQuest",
      "HarpistFreed",  "SlavesFreed",   "SpareFlag",      "BreakinArmed",   "CaveRaining",
      "PartyGold",     "RudenessCount", "GrainQuest",     "OgreQuest",      "RedMageQuest"};
  // Spelt the way the field table names member fields, so "Member" + slot + field finds each one
  // by name.
  const char* memberFields[] = {
      "Race",           "Sex",   "Class", "Strength", "Dexterity", "Intelligence", "Charisma",
      "MaxHP",          "HP",    "Armor", "Weapon",   "Trainings", "SpecialUses",  "SpellPoints",
      "MaxSpellPoints", "Spare", "Item1", "Item2",    "Item3",     "Item4",        "Item5"};
  for (int k = 1; k <= 6; ++k) {
    for (const char* field : memberFields) names.insert("Member" + std::to_string(k) + field);
  }
  return names;
}

TEST(ResetGameState, ZeroesExactlyTheNumericSavedItems) {
  const std::set<std::string> reset = ResetNames();
  // A repeated name would collapse in the set, so the size guards the list itself before it is
  // used.
  ASSERT_EQ(reset.size(), 146u);
  GameState g;
  // Seed 1 gives every number a nonzero value of its own, so a zero after the reset can only come
  // from ResetGameState.
  qmtest::FillDistinct(g, 1);
  GameState before = g;
  qm::ResetGameState(g);
  int zeroed = 0;
  // Each field falls in one of three cases: text must survive untouched, a listed number must be
  // 0, and any other number must keep its filled value.
  for (const auto& f : qmtest::AllGameStateFields()) {
    if (f.text) {
      EXPECT_EQ(*f.text(g), *f.text(before)) << f.name;
    } else if (reset.count(f.name)) {
      EXPECT_EQ(*f.number(g), 0.0) << f.name;
      ++zeroed;
    } else {
      EXPECT_EQ(*f.number(g), *f.number(before)) << f.name;
    }
  }
  // Counts only listed names that the field table also has, so a listed name that matches no field
  // leaves this short of 146.
  EXPECT_EQ(zeroed, 146);
}

TEST(ResetGameState, ArmourBecomesZeroNotClothing) {
  GameState g;
  // A nonzero Armor on every slot; the reset must leave a plain 0 and not some other starting
  // armour.
  for (int k = 1; k <= 6; ++k) g.Member(k).Armor = 3;
  qm::ResetGameState(g);
  for (int k = 1; k <= 6; ++k) EXPECT_EQ(g.Member(k).Armor, 0) << k;
}

class SoundTest : public testing::Test {
 protected:
  void SetUp() override {
    // Both folders must exist; the installed data folder and the game path then point at separate
    // empty folders, so a test decides which one holds a sound by creating files.
    ASSERT_TRUE(gameDir.isValid() && dataDir.isValid());
    ui::SetInstalledDataDir(dataDir.path());
    g.GamePath = gameDir.path();
  }
  // The temporary folder is removed with the fixture, so the installed data folder is cleared
  // rather than left pointing at it.
  void TearDown() override { ui::SetInstalledDataDir(QString()); }

  qmtest::TestServices services;
  QTemporaryDir gameDir;
  QTemporaryDir dataDir;
  GameState g;
};

struct SoundCase {
  int number;
  double curWeapon;
  const char* file;  // nullptr: nothing plays
};

// With neither folder holding any file, the expected path is still under the game folder. Sound 6
// depends on CurWeapon: 0 gives HIT2.WAV, while 3 and 7.1 give HIT.WAV. The numbers 0, 12, 96, 99
// and -1 play nothing.
TEST_F(SoundTest, PlaysTheFileOfEachNumber) {
  const SoundCase cases[] = {
      {1, 0, "CAST.WAV"},     {2, 0, "CHANT.WAV"},  {3, 0, "Dragon.WAV"},   {4, 0, "DEATH.WAV"},
      {5, 0, "HEAL.WAV"},     {6, 0, "HIT2.WAV"},   {6, 7.1, "HIT.WAV"},    {6, 3, "HIT.WAV"},
      {7, 0, "MISS.WAV"},     {8, 0, "RAISE.WAV"},  {9, 0, "KINTUKKI.WAV"}, {10, 0, "FGOTHIT.WAV"},
      {11, 0, "MGOTHIT.WAV"}, {97, 0, "WATER.WAV"}, {98, 0, "JIG.WAV"},     {0, 0, nullptr},
      {12, 0, nullptr},       {96, 0, nullptr},     {99, 0, nullptr},       {-1, 0, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "sound " << c.number << " weapon " << c.curWeapon);
    // The fake keeps every path played, so it is emptied before each case.
    services.sound.played.clear();
    g.CurWeapon = c.curWeapon;
    qm::PlaySoundEffect(g, c.number);
    if (!c.file) {
      EXPECT_TRUE(services.sound.played.isEmpty());
    } else {
      EXPECT_EQ(services.sound.played, QStringList{gameDir.path() + "/" + c.file});
    }
  }
}

// The data folder gets MISS.WAV first and is used for sound 7; once the game folder has one too,
// that copy is played instead.
TEST_F(SoundTest, TakesTheInstalledFileUnlessTheGameFolderHasOne) {
  const auto touch = [](const QString& path) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  };
  touch(dataDir.filePath("MISS.WAV"));
  qm::PlaySoundEffect(g, 7);
  touch(gameDir.filePath("MISS.WAV"));
  qm::PlaySoundEffect(g, 7);
  EXPECT_EQ(services.sound.played,
            (QStringList{dataDir.filePath("MISS.WAV"), gameDir.filePath("MISS.WAV")}));
}

// A party of `size` whose packs are full of 1s, with the given empty slots.
GameState PartyWithFullPacks(int size) {
  GameState g;
  g.PartySize = size;
  const char* names[] = {"Ann", "Bo Ray", "Cy", "Dee", "Ed", "Flo"};
  for (int k = 1; k <= 6; ++k) {
    g.Member(k).Name = names[k - 1];
    g.Member(k).Item.fill(1);
  }
  // Values the call would not leave as they are (member 9, a made-up name, a pack of 8s, item 55),
  // so the tests see whether each one is rewritten.
  g.CurrentMember = 9;
  g.CurName = "old";
  g.CurItem.fill(8);
  g.ItemInHand = 55;
  return g;
}

struct GiveCase {
  const char* what;
  int partySize;
  std::vector<std::pair<int, int>> emptySlots;  // (member, slot)
  int expectMember;                             // 0: nobody receives it
  int expectSlot;
  // When nobody receives the item, this is the party's last member, as the cases below show.
  double expectCurrentMember;
  const char* expectCurName;
};

// Worked case: with member 1 full and member 2's slots 3 and 5 free, slot 3 of member 2 takes
// 7.91. A free slot of member 3 in a party of two is never reached, and the call then returns
// false with member 2 as the working copy. In every case ItemInHand becomes the item.
TEST(GiveItemToParty, FirstEmptySlotOfFirstMemberWithOne) {
  const GiveCase cases[] = {
      {"first member, first slot", 3, {{1, 1}, {1, 2}}, 1, 1, 1, "Ann"},
      {"member 1 full, member 2 slot 3", 3, {{2, 3}, {2, 5}, {3, 1}}, 2, 3, 2, "Bo Ray"},
      {"last slot of the last member", 6, {{6, 5}}, 6, 5, 6, "Flo"},
      {"only the first member's last slot", 3, {{1, 5}}, 1, 5, 1, "Ann"},
      {"a slot beyond the party is not used", 2, {{3, 1}}, 0, 0, 2, "Bo Ray"},
      {"every pack full", 4, {}, 0, 0, 4, "Dee"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    GameState g = PartyWithFullPacks(c.partySize);
    for (auto [k, j] : c.emptySlots) g.Member(k).Pack(j) = 0;
    GameState expected = g;
    // True exactly when somebody received it.
    EXPECT_EQ(qm::GiveItemToParty(g, 7.91), c.expectMember != 0);
    // The pack is updated before CurItem is copied from it, so the expected working copy holds the
    // new item.
    if (c.expectMember) expected.Member(c.expectMember).Pack(c.expectSlot) = 7.91;
    expected.CurrentMember = c.expectCurrentMember;
    expected.CurName = c.expectCurName;
    expected.CurItem = expected.Member(c.expectCurrentMember).Item;
    expected.ItemInHand = 7.91;
    EXPECT_TRUE(g == expected);
    for (int k = 1; k <= 6; ++k) {
      for (int j = 1; j <= 5; ++j) EXPECT_EQ(g.Member(k).Pack(j), expected.Member(k).Pack(j));
    }
    EXPECT_EQ(g.CurrentMember, c.expectCurrentMember);
    EXPECT_EQ(g.CurName, c.expectCurName);
  }
}

// PartySize 0, -1 and 0.5 all count as no party; member 1 is given an empty pack so that a refusal
// can only come from the size.
TEST(GiveItemToParty, AnEmptyPartyChangesNothing) {
  for (double size : {0.0, -1.0, 0.5}) {
    GameState g = PartyWithFullPacks(0);
    g.PartySize = size;
    g.Member(1).Item.fill(0);
    const GameState before = g;
    EXPECT_FALSE(qm::GiveItemToParty(g, 90)) << size;
    EXPECT_TRUE(g == before) << size;
    EXPECT_EQ(g.ItemInHand, 55) << size;
  }
}

struct PickCase {
  const char* what;
  int partySize;
  double rnd;
  // Positive: that member has -3 hit points; negative: that member has exactly 0.
  int downMember;  // 0: everyone stands
  const char* expect;
};

// The draws agree with member int(rnd × PartySize) + 1: 0.25 of 4 is member 2, 0.99 of 3 is member
// 3, and 0.9 of an empty party is member 1. When the drawn member is down, RandomMemberName keeps
// its old text.
TEST(PickRandomMemberName, ReseedsFromTheClockAndNamesAStandingMember) {
  const PickCase cases[] = {
      {"member 1 of 3", 3, 0.0, 0, "Ann"},
      {"member 3 of 3", 3, 0.99, 0, "Cy"},
      {"member 2 of 4", 4, 0.25, 0, "Bo Ray"},
      {"down member keeps the old name", 3, 0.5, 2, "previous"},
      {"hit points exactly 0 are down", 3, 0.5, -2, "previous"},
      {"an empty party draws member 1", 0, 0.9, 0, "Ann"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    qmtest::TestServices services;
    services.clock.now = 41234.5f;
    services.random.Queue(c.rnd);
    GameState g = PartyWithFullPacks(c.partySize);
    for (int k = 1; k <= 6; ++k) g.Member(k).HP = 5;
    if (c.downMember > 0) g.Member(c.downMember).HP = -3;
    if (c.downMember < 0) g.Member(-c.downMember).HP = 0;
    g.RandomMemberName = "previous";
    GameState expected = g;
    qm::PickRandomMemberName(g);
    expected.RandomMemberName = c.expect;
    EXPECT_TRUE(g == expected);
    EXPECT_EQ(g.RandomMemberName, c.expect);
    // Exactly one reseed, with the clock's time, and exactly the one queued draw used up.
    ASSERT_EQ(services.random.Seeds().size(), 1u);
    EXPECT_EQ(services.random.Seeds()[0], 41234.5);
    EXPECT_EQ(services.random.Remaining(), 0u);
  }
}

// Saves the shared state and restores it at the end, since other tests use the same Game().
TEST(SharedServices, GlobalFormsWorkOnGame) {
  qmtest::TestServices services;
  GameState& g = qm::Game();
  const GameState saved = g;
  g = GameState();
  g.PartySize = 1;
  g.Member(1).Name = "Zed";
  g.Member(1).HP = 1;
  // Slot 1 is taken, so the item must go to slot 2.
  g.Member(1).Pack(1) = 9;
  g.GamePath = "/nowhere";
  qm::GiveItemToParty(4.4);
  EXPECT_EQ(g.Member(1).Pack(2), 4.4);
  services.random.Queue(0.1);
  qm::PickRandomMemberName();
  EXPECT_EQ(g.RandomMemberName, "Zed");
  g.CurWeapon = 0;
  qm::PlaySoundEffect(6);
  ASSERT_EQ(services.sound.played.size(), 1);
  // CurWeapon 0 picks HIT2.WAV; only the file name is checked, since GamePath is set to /nowhere.
  EXPECT_TRUE(services.sound.played[0].endsWith("/HIT2.WAV"));
  qm::ResetGameState();
  EXPECT_EQ(g.PartySize, 0);
  // The reset zeroes PartySize but leaves the member's name, which is a text field.
  EXPECT_EQ(g.Member(1).Name, "Zed");
  g = saved;
}

}  // namespace
