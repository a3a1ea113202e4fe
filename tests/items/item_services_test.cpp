// Reading scrolls, selling and enchanting, on an inventory's own copy.
#include "items/item_services.h"

#include <gtest/gtest.h>

#include "items/items_fixture.h"
#include "state/item_codes.h"
#include "support/fakes.h"

namespace qm {
namespace {

using qmtest::Click;
using qmtest::Pump;

// Builds six member slots of humans at 10 of 20 HP with a party size of four, and opens member 3's
// inventory into the working copy w that every service call edits.
class ServicesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g = GameState{};
    g.PartySize = 4;
    for (int k = 1; k <= 6; ++k) {
      g.Member(k).Name = QStringLiteral("M%1").arg(k);
      g.Member(k).Race = kRaceHuman;
      g.Member(k).HP = 10;
      g.Member(k).MaxHP = 20;
    }
    // Member 3 has a free pack slot 2 and wears a Dagger and Leather; Read overwrites slot 3 each
    // time.
    g.Member(3).Item = {kMace, 0, kStormScroll, kLongSword, kChainMail};
    g.Member(3).Weapon = kDagger;
    g.Member(3).Armor = kLeather;
    w = OpenInventoryWork(g, 3);
    g.MonsterGroupName = "Goblin";
    g.MonsterDefense = 5;
    g.MonsterStrength = 6;
    g.MonsterGroupHP = 40;
    g.MonstersStanding = 2;
    // Records which scroll is still in the selected slot when the panel refreshes, so tests can
    // tell whether the slot empties before or after the refresh.
    links.refreshMonsterPanel = [this] {
      ++refreshes;
      scrollAtRefresh = w.copy.Pack(static_cast<int>(g.SelectedSlot));
    };
    // The caption is the plural form Goblins, unlike MonsterGroupName, so tests can see which of
    // the two a message uses.
    links.monsterCaption = [this] { return caption; };
    links.endGame = [this] { ++endings; };
  }
  // Reads the scroll put into pack slot 3.
  void Read(double code, bool battle = true) {
    w.copy.Pack(3) = code;
    g.SelectedSlot = 3;
    g.BattleScreenOpen = battle ? 1 : 0;
    // Every scroll use in these tests expects UseItem to return false.
    EXPECT_FALSE(UseItem(g, w, links));
  }
  const qmtest::BoxRecord& OnlyBox() {
    EXPECT_EQ(svc.dialogs.Boxes().size(), 1u) << svc.dialogs.Texts().join(" | ").toStdString();
    // A static empty record lets a test keep reading fields after the count check has already
    // failed, instead of indexing an empty list.
    static const qmtest::BoxRecord none;
    return svc.dialogs.Boxes().empty() ? none : svc.dialogs.Boxes().back();
  }

  qmtest::TestServices svc;
  GameState g;
  InventoryWork w;
  ItemServiceLinks links;
  QString caption = "Goblins";
  int refreshes = 0;
  int endings = 0;
  // Starts at -1, which is no item code, so a refresh that never ran stays visible.
  double scrollAtRefresh = -1;
};

// ------------------------------------------------------------------- scrolls

TEST_F(ServicesTest, GlitterLowersTheDefenceButNotBelowFour) {
  // Defence drops by one but never ends below 4: 9 gives 8, 5 and 4 give 4, and even 2 is raised
  // to 4.
  const std::pair<double, double> cases[] = {{5, 4}, {4, 4}, {2, 4}, {9, 8}};
  for (const auto& [before, after] : cases) {
    svc.dialogs.Clear();
    g.MonsterDefense = before;
    Read(kGlitterScroll);
    EXPECT_EQ(g.MonsterDefense, after) << before;
    EXPECT_EQ(OnlyBox().text, "The Goblin begins to glitter.");
    EXPECT_EQ(OnlyBox().title, ui::Title("Glitter takes effect!"));
  }
  // One refresh per reading, and there are four readings.
  EXPECT_EQ(refreshes, 4);
  EXPECT_EQ(scrollAtRefresh, kGlitterScroll);  // the slot empties after the refresh
  EXPECT_EQ(w.copy.Pack(3), 0);
  EXPECT_TRUE(svc.sound.played.isEmpty());
}

// The number standing decides the wording: a lone monster hits itself, and with two or more it
// hits another of the group.
TEST_F(ServicesTest, CharmHitsWithTheMonstersOwnLargestBlow) {
  struct Case {
    double defense, strength, standing, damage;
    const char* text;
  } cases[] = {
      {10, 9, 1, 11, "The Goblin is charmed, so it hits itself for 11 points of damage."},
      {5, 4, 2, 5, "The Goblin is charmed and hits another Goblin for 5 points of damage."},
      {5, 4, 3, 5, "The Goblin is charmed and hits another Goblin for 5 points of damage."},
  };
  for (const Case& c : cases) {
    svc.dialogs.Clear();
    g.MonsterDefense = c.defense;
    g.MonsterStrength = c.strength;
    g.MonstersStanding = c.standing;
    g.MonsterGroupHP = 40;
    Read(kCharmScroll);
    EXPECT_EQ(g.MonsterGroupHP, 40 - c.damage);
    EXPECT_EQ(OnlyBox().text, c.text);
    EXPECT_EQ(OnlyBox().title, ui::Title("Charming, aren't we?"));
  }
}

// The count picks "is" or "are", and both the text and the title use the links' caption rather
// than the group name.
TEST_F(ServicesTest, HoldNamesTheGroupAsTheBattleShowsIt) {
  const std::pair<double, const char*> cases[] = {
      {1, "The Goblins is held."}, {2, "The Goblins are held."}, {3, "The Goblins are held."}};
  for (const auto& [standing, text] : cases) {
    svc.dialogs.Clear();
    g.MonstersStanding = standing;
    g.MonsterHeldRounds = 0;
    Read(kHoldScroll);
    EXPECT_EQ(g.MonsterHeldRounds, 1);
    EXPECT_EQ(OnlyBox().text, text);
    EXPECT_EQ(OnlyBox().title, ui::Title("Stay put, Goblins"));
  }
}

// All six slots heal although the party has four: -1 stays at -1, 0 rises by 7, 15 and 19 stop at
// 20, and slot 6 goes from 3 to 10.
TEST_F(ServicesTest, HealingHealsEverySlotFromZeroUpToMaxHP) {
  const double before[] = {-1, 0, 15, 19, 20, 3};
  const double after[] = {-1, 7, 20, 20, 20, 10};
  for (int k = 1; k <= 6; ++k) g.Member(k).HP = before[k - 1];
  svc.random.QueueRoll(7, 15);
  Read(kHealingScroll);
  for (int k = 1; k <= 6; ++k) EXPECT_EQ(g.Member(k).HP, after[k - 1]) << k;
  EXPECT_EQ(OnlyBox().text, "Each party member heals 7 points of damage.");
  EXPECT_EQ(OnlyBox().title, ui::Title("Healing Successful!"));
}

TEST_F(ServicesTest, StormAndCallDamageTheGroup) {
  // Storm takes 12 of the 40, leaving 28; the Call Scroll then takes 10 + Int(30 x 0.5) = 25,
  // leaving 3.
  svc.random.QueueRoll(12, 15);
  Read(kStormScroll);
  EXPECT_EQ(g.MonsterGroupHP, 28);
  EXPECT_EQ(OnlyBox().text,
            "A large storm is summoned, striking the Goblin for 12 points of damage.");
  EXPECT_EQ(OnlyBox().title, ui::Title("Storm Clouds are Forming"));
  svc.dialogs.Clear();
  svc.random.QueueRoll(9, 11);  // psychotic mountain lion: 10 + Int(30 x Rnd)
  svc.random.Queue(0.5);
  Read(kCallScroll);
  EXPECT_EQ(g.MonsterGroupHP, 3);
  EXPECT_EQ(OnlyBox().text,
            "You summon a psychotic mountain lion, which inflicts 25 points of damage.");
  EXPECT_EQ(OnlyBox().title, ui::Title("Summoning Successful"));
}

// Messages drop the leading ~ and add no article, and the group's HP still falls by both hits.
TEST_F(ServicesTest, ANamedFoeIsNamedWithoutItsMarkAndArticle) {
  g.MonsterGroupName = "~Slynndar";
  g.MonstersStanding = 1;
  g.MonsterDefense = 10;
  g.MonsterStrength = 9;
  Read(kGlitterScroll);
  svc.random.QueueRoll(3, 15);
  Read(kStormScroll);
  Read(kCharmScroll);
  EXPECT_EQ(svc.dialogs.Texts(),
            (QStringList{"Slynndar begins to glitter.",
                         "A large storm is summoned, striking Slynndar for 3 points of damage.",
                         "Slynndar is charmed, so it hits itself for 10 points of damage."}));
  EXPECT_EQ(g.MonsterGroupHP, 40 - 3 - 10);  // the scrolls work on him
}

// The seed is the clock over 2.1, here 4200 / 2.1 = 2000, and it is taken even for a weapon that
// cannot be used.
TEST_F(ServicesTest, EveryUseReseedsFromTheClock) {
  svc.clock.now = 4200;
  Read(kHoldScroll);
  Read(kLongSword, false);
  ASSERT_EQ(svc.random.Seeds().size(), 2u);
  EXPECT_EQ(svc.random.Seeds()[0], 4200 / 2.1);
  EXPECT_EQ(svc.random.Seeds()[1], 4200 / 2.1);
}

// The roll out of 100 picks the effect in bands of 25, 20, 20, 10, 10, 10 and 5. draws counts the
// extra random numbers the chosen effect takes, and Remaining proves that exactly that many are
// drawn.
TEST_F(ServicesTest, MysteryScrollBecomesAnotherScrollInBattle) {
  struct Case {
    int roll;
    const char* title;
    int draws;
  } cases[] = {
      {1, "Glitter takes effect!", 0},
      {25, "Glitter takes effect!", 0},
      {26, "Healing Successful!", 1},
      {45, "Healing Successful!", 1},
      {46, "Storm Clouds are Forming", 1},
      {65, "Storm Clouds are Forming", 1},
      {66, "Charming, aren't we?", 0},
      {75, "Charming, aren't we?", 0},
      {76, "Stay put, Goblins", 0},
      {85, "Stay put, Goblins", 0},
      {86, "Summoning Successful", 2},
      {95, "Summoning Successful", 2},
      {96, "", 0},
      {100, "", 0},
  };
  svc.clock.now = 6300;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.roll);
    svc.dialogs.Clear();
    const int before = refreshes;
    const size_t seeds = svc.random.Seeds().size();
    svc.random.QueueRoll(c.roll, 100);
    for (int i = 0; i < c.draws; ++i) svc.random.Queue(0.5);
    Read(kMysteryScroll);
    EXPECT_EQ(OnlyBox().title, ui::Title(c.title));
    EXPECT_EQ(svc.random.Remaining(), 0u);
    // Each Mystery Scroll reseeds twice: 6300 / 2.1 = 3000 for the reading, then 6300 / 3.0 =
    // 2100.
    ASSERT_EQ(svc.random.Seeds().size(), seeds + 2);
    EXPECT_EQ(svc.random.Seeds()[seeds], 6300 / 2.1);
    EXPECT_EQ(svc.random.Seeds()[seeds + 1], 6300 / 3.0);
    EXPECT_EQ(refreshes, before + (c.roll >= 96 ? 0 : 1));  // Morph: no refresh
    EXPECT_EQ(w.copy.Pack(3), 0);
  }
  EXPECT_EQ(MysteryScrollResult(50), kStormScroll);
  // No roll turns the Mystery Scroll into itself.
  for (int r = 1; r <= 100; ++r) EXPECT_NE(MysteryScrollResult(r), kMysteryScroll) << r;
}

TEST_F(ServicesTest, BattleScrollsOutsideBattleAreRefusedAndKept) {
  // The Morph Scroll is left out because it works outside battle as well.
  for (double code : {kGlitterScroll, kHealingScroll, kStormScroll, kMysteryScroll, kCharmScroll,
                      kHoldScroll, kCallScroll}) {
    svc.dialogs.Clear();
    Read(code, false);
    EXPECT_EQ(OnlyBox().text, "You can only use that during battle.");
    EXPECT_EQ(OnlyBox().title, ui::Title(""));
    EXPECT_EQ(w.copy.Pack(3), code);
  }
  // Seven seeds in all, one for each refused reading.
  EXPECT_EQ(svc.random.Seeds().size(), 7u);  // no second reseed for the Mystery Scroll
  EXPECT_EQ(refreshes, 0);
  EXPECT_EQ(g.MonsterGroupHP, 40);
}

TEST_F(ServicesTest, WeaponsAndArmourCannotBeUsedAndStay) {
  // Weapons and armour are refused both in and out of battle, and the item stays in its slot.
  for (bool battle : {true, false}) {
    for (double code : {kLongSword, kChainMail}) {
      svc.dialogs.Clear();
      Read(code, battle);
      EXPECT_EQ(OnlyBox().text, "Sorry.  You can't use that.");
      EXPECT_EQ(OnlyBox().title, ui::Title(""));
      EXPECT_EQ(w.copy.Pack(3), code);
    }
  }
  EXPECT_EQ(refreshes, 0);
}

// The search runs in member order and morphs one member per scroll. The third reading finds
// nobody, yet the scroll is still used up.
TEST_F(ServicesTest, MorphTakesTheFirstReptillianAnywhere) {
  g.Member(2).Race = kRaceReptillian;
  g.Member(4).Race = kRaceReptillian;
  Read(kMorphScroll, false);
  EXPECT_EQ(g.Member(2).Race, kRaceHyperReptillian);
  EXPECT_EQ(g.Member(4).Race, kRaceReptillian);
  EXPECT_EQ(w.copy.Pack(3), 0);
  Read(kMorphScroll, true);
  EXPECT_EQ(g.Member(4).Race, kRaceHyperReptillian);
  Read(kMorphScroll, true);
  EXPECT_EQ(svc.dialogs.Texts(),
            (QStringList{"M2 is morphed into a Hyper Reptillian!",
                         "M4 is morphed into a Hyper Reptillian!",
                         "Nobody in the party could be morphed by the scroll."}));
  for (const auto& box : svc.dialogs.Boxes()) EXPECT_EQ(box.title, ui::Title(""));
  EXPECT_EQ(w.copy.Pack(3), 0);
  EXPECT_EQ(refreshes, 0);
}

// --------------------------------------------------------------------- sales

struct SellCase {
  // Shop kinds used below: 0 makes no offer at all, 1 buys weapons and armour, 2 buys nothing
  // until WellQuest is nonzero and then buys no scrolls, and 3 buys only scrolls from code 90 up.
  double shopKind;
  double wellQuest;
  double code;
  double slot;  // 1 to 5, 98 weapon, 99 armour
  double tier;
  const char* answer;  // "yes", "no" or "" (no offer)
  // Every box text in order; empty when no box is shown.
  QStringList texts;
  // Expected rise over the 100 gold that each case starts with.
  double goldGained;
};

TEST_F(ServicesTest, SellTable) {
  const QString offerDagger = "Will you sell it for 2 gold pieces?";
  const SellCase cases[] = {
      {1, 0, kDagger, 1, 0, "yes", {offerDagger, "Great!  Here's your gold."}, 2},
      {1,
       0,
       kDagger,
       1,
       1,
       "yes",
       {"Will you sell it for 5 gold pieces?", "Great!  Here's your gold."},
       5},
      {1,
       0,
       kDagger,
       1,
       2,
       "yes",
       {"Will you sell it for 5 gold pieces?", "Great!  Here's your gold."},
       5},
      {1, 0, kDagger, 1, 0, "no", {offerDagger, "Okay, but it's your loss!  I won't pay more."}, 0},
      {1,
       0,
       kVornBattleAxe,
       2,
       2,
       "yes",
       {"Will you sell it for 0 gold pieces?", "Great!  Here's your gold."},
       0},
      {1, 0, kHoldScroll, 1, 0, "", {"Sorry.  I don't have any use for scrolls here."}, 0},
      {3, 0, kLongSword, 1, 0, "", {"Sorry.  I do not purchase weapons or armor."}, 0},
      // The scroll buyer's range starts at the Glitter Scroll, 90.
      {3, 0, 89, 1, 0, "", {"Sorry.  I do not purchase weapons or armor."}, 0},
      {3,
       0,
       kGlitterScroll,
       1,
       0,
       "yes",
       {"Will you sell it for 10 gold pieces?", "Great!  Here's your gold."},
       10},
      // Harkus buys ordinary items as soon as the well quest has begun.
      {2,
       1,
       kLongSword,
       1,
       1,
       "yes",
       {"Will you sell it for 22 gold pieces?", "Great!  Here's your gold."},
       22},
      {3,
       0,
       kMysteryScroll,
       1,
       0,
       "yes",
       {"Will you sell it for 37 gold pieces?", "Great!  Here's your gold."},
       37},
      {2,
       0,
       kLongSword,
       1,
       0,
       "",
       {"I don't have enough money to buy any items.  I'm very sorry."},
       0},
      {2,
       0,
       kDragonpoint,
       98,
       0,
       "",
       {"I don't have enough money to buy any items.  I'm very sorry."},
       0},
      {2,
       0,
       kHoldScroll,
       1,
       0,
       "",
       {"I don't have enough money to buy any items.  I'm very sorry."},
       0},
      {2,
       2,
       kLongSword,
       1,
       1,
       "yes",
       {"Will you sell it for 22 gold pieces?", "Great!  Here's your gold."},
       22},
      {2, 2, kHoldScroll, 1, 0, "", {"Sorry.  I don't have any use for scrolls here."}, 0},
      {1,
       0,
       kChainMail,
       99,
       0,
       "yes",
       {"Will you sell it for 75 gold pieces?", "Great!  Here's your gold."},
       75},
      {0, 0, kLongSword, 1, 0, "", {}, 0},
  };
  for (const SellCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.shopKind << " " << c.code << " " << c.tier);
    svc.dialogs.Clear();
    // Each case starts from 100 gold and a copy with an empty pack and Dagger and Leather worn, so
    // no case leaks into the next.
    g.PartyGold = 100;
    g.ShopKind = c.shopKind;
    g.WellQuest = c.wellQuest;
    g.PriceTier = c.tier;
    w.copy = Equipment{kDagger, kLeather, {}};
    if (c.slot == 98) w.copy.weapon = c.code;
    if (c.slot == 99) w.copy.armor = c.code;
    // 98 and 99 fail this test, so only pack cases write a pack slot.
    if (c.slot <= 5) w.copy.Pack(static_cast<int>(c.slot)) = c.code;
    const Equipment before = w.copy;
    if (QString(c.answer) == "yes") svc.dialogs.QueueYes();
    if (QString(c.answer) == "no") svc.dialogs.QueueNo();
    g.SelectedSlot = c.slot;
    EXPECT_FALSE(SellItem(g, w, links));
    EXPECT_EQ(svc.dialogs.Texts(), c.texts);
    EXPECT_EQ(g.PartyGold, 100 + c.goldGained);
    const bool sold = QString(c.answer) == "yes";
    Equipment expected = before;
    // A sold weapon leaves Hands and sold armour leaves Clothing, rather than an empty code.
    if (sold && c.slot == 98) expected.weapon = kHands;
    if (sold && c.slot == 99) expected.armor = kClothing;
    if (sold && c.slot <= 5) expected.Pack(static_cast<int>(c.slot)) = 0;
    EXPECT_EQ(w.copy, expected);
    // Only cases that made an offer show the Sell Item question followed by its answer box.
    if (!c.texts.isEmpty() && QString(c.answer) != "") {
      ASSERT_EQ(svc.dialogs.Boxes().size(), 2u);
      EXPECT_EQ(svc.dialogs.Boxes()[0].title, ui::Title("Sell Item"));
      EXPECT_EQ(svc.dialogs.Boxes()[0].buttons, ui::Buttons::YesNo);
      EXPECT_EQ(svc.dialogs.Boxes()[1].title, ui::Title(sold ? "It's a deal!" : ""));
    }
  }
  EXPECT_EQ(endings, 0);
}

// Once the quest has begun, selling the Dragonpoint to shop kind 2 ends the game instead of
// paying; without the quest, the same shop only pleads poverty, as the table shows.
TEST_F(ServicesTest, TheDragonpointSoldBackToHarkusEndsTheGame) {
  g.ShopKind = 2;
  g.WellQuest = 1;
  g.PartyGold = 50;
  w.copy.weapon = kDragonpoint;
  g.SelectedSlot = 98;
  // Checks that endGame runs before GameOver is set to 1.
  links.endGame = [this] {
    ++endings;
    EXPECT_EQ(g.GameOver, 0);
  };
  EXPECT_TRUE(SellItem(g, w, links));
  ASSERT_EQ(svc.dialogs.Boxes().size(), 2u);
  EXPECT_EQ(svc.dialogs.Boxes()[0].text,
            "HOW DARE YOU TRY TO SELL THE GIFT I GAVE YOU BACK TO ME!  NOW YOU WILL DIE YOU "
            "UNGRATEFUL SCUM!");
  EXPECT_EQ(svc.dialogs.Boxes()[0].title, ui::Title("That was Dumb"));
  EXPECT_EQ(svc.dialogs.Boxes()[1].text,
            "Harkus grabs the Dragonpoint from your hands and points it at you.  He pushes a "
            "small, concealed button releasing the fury of hundreds of slain dragons upon you.");
  EXPECT_EQ(svc.dialogs.Boxes()[1].title, ui::Title("Ouch!"));
  EXPECT_EQ(endings, 1);
  EXPECT_EQ(g.GameOver, 1);
  // Nothing is paid and the weapon stays where it was.
  EXPECT_EQ(g.PartyGold, 50);
  EXPECT_EQ(w.copy.weapon, kDragonpoint);
}

// ----------------------------------------------------------------- enchanting

TEST_F(ServicesTest, EnchantTable) {
  // Enchanting costs 100. Exactly 100 is enough and leaves 0; 99 is refused with a Sorry... box
  // that clears the selection and EnchantMode; and a No keeps both, whatever the gold.
  struct Case {
    double gold;
    bool yes;
    QStringList texts;
    double goldAfter;
    double armorAfter;
    double selectedAfter;
  } cases[] = {
      {100, true, {"Your item has now been enchanted."}, 0, kRoseMail, 7},
      {99,
       true,
       {"You don't have enough gold to cover the cost of enchanting."},
       99,
       kKnightsMail,
       0},
      {100, false, {"Ok, then.  Maybe some other time."}, 100, kKnightsMail, 7},
      {99, false, {"Ok, then.  Maybe some other time."}, 99, kKnightsMail, 7},
  };
  const QString offer =
      "I can enchant that item for you.  It will cost 100 gold pieces.  Are you interested?";
  for (const auto& c : cases) {
    svc.dialogs.Clear();
    g.PartyGold = c.gold;
    g.EnchantMode = 1;
    w.copy.armor = kKnightsMail;
    // Slot 7 is the worn armour here, where sales use 99 for it.
    g.SelectedSlot = 7;
    c.yes ? svc.dialogs.QueueYes() : svc.dialogs.QueueNo();
    EXPECT_FALSE(EnchantItem(g, w));
    ASSERT_EQ(svc.dialogs.Texts(), QStringList{offer} + c.texts);
    EXPECT_EQ(svc.dialogs.Boxes()[0].title, ui::Title("Enchant is possible"));
    EXPECT_EQ(svc.dialogs.Boxes()[1].title, ui::Title(c.selectedAfter == 0 ? "Sorry..." : ""));
    EXPECT_EQ(g.PartyGold, c.goldAfter);
    EXPECT_EQ(w.copy.armor, c.armorAfter);
    EXPECT_EQ(g.SelectedSlot, c.selectedAfter);
    EXPECT_EQ(g.EnchantMode, c.selectedAfter == 0 ? 0 : 1);
  }
}

TEST_F(ServicesTest, EnchantingWhatCannotBeEnchanted) {
  // Hands in weapon slot 6 and Dagger +1 in pack slot 1 have no enchant result, so both are
  // refused without any charge.
  for (double slot : {6.0, 1.0}) {
    svc.dialogs.Clear();
    g.PartyGold = 500;
    w.copy.weapon = kHands;
    w.copy.Pack(1) = kDaggerPlus1;
    g.SelectedSlot = slot;
    g.EnchantMode = 1;
    EXPECT_FALSE(EnchantItem(g, w));
    EXPECT_EQ(OnlyBox().text, "I'm sorry.  It is not in my power to enchant that item.");
    EXPECT_EQ(OnlyBox().title, ui::Title("Enchant is not possible"));
    EXPECT_EQ(g.SelectedSlot, 0);
    EXPECT_EQ(g.EnchantMode, 0);
    EXPECT_EQ(g.PartyGold, 500);
  }
  // EnchantMode is 0 after the refusals, yet the Leather is still enchanted, so the call does not
  // check that flag; 500 - 100 = 400.
  svc.dialogs.QueueYes();
  w.copy.Pack(2) = kLeather;
  g.SelectedSlot = 2;
  EnchantItem(g, w);
  EXPECT_EQ(w.copy.Pack(2), kLangsLeather);
  EXPECT_EQ(g.PartyGold, 400);
}

// -------------------------------------------------------- through the screen

class ServicesScreenTest : public qmtest::ItemsTest {};

TEST_F(ServicesScreenTest, SellingTheWeaponLeavesHandsAndShowsTheGold) {
  Game().ShopKind = 1;
  Game().PartyGold = 10;
  Game().Member(1).Weapon = kLongSword;
  OpenInventory(1, "Warblade");
  Arm("Command6");
  services.dialogs.QueueYes();
  Click("Inventory", "WEAPONNAME");
  EXPECT_EQ(qmtest::Caption("Inventory", "WEAPONNAME"), "Hands");
  // 25 is the 10 gold held plus the Long Sword's lower-column price of 15.
  EXPECT_EQ(qmtest::Caption("Inventory", "Label2"), "25");
  // The armed sell action is cleared after one use, and Exit writes Hands back to the member.
  EXPECT_EQ(ArmedAction(Game()), InventoryAction::None);
  Click("Inventory", "Command5");
  EXPECT_EQ(Game().Member(1).Weapon, kHands);
}

TEST_F(ServicesScreenTest, EnchantingTheWornKnightsMailShowsRoseMailAtOnce) {
  Game().AtEnchantress = 1;
  Game().Member(1).Armor = kKnightsMail;
  OpenInventory(1, "Enchantress");
  Arm("Command7");
  services.dialogs.QueueYes();
  Click("Inventory", "ARMORNAME");
  // The new armour's caption shows before the inventory is closed.
  EXPECT_EQ(qmtest::Caption("Inventory", "ARMORNAME"), "Rose Mail");
  EXPECT_EQ(qmtest::Caption("Inventory", "Label2"), "400");
}

TEST_F(ServicesScreenTest, TheFatalSaleClosesTheShopTheInventoryAndThePickers) {
  Game().ShopKind = 2;
  Game().WellQuest = 1;
  Game().Member(2).Item = {kDragonpoint, 0, 0, 0, 0};
  ui::Screens().Show("characterlist2");  // as if a purchase were under way
  ui::Screens().Show("INVECHAR");
  Pump();
  OpenInventory(2, "HarkusWeapons");
  Arm("Command6");
  Click("Inventory", "ITEM1");
  EXPECT_EQ(services.dialogs.Boxes().size(), 2u);
  // The fatal sale closes every open item screen, a purchase picker left open included, and shows
  // the losing screen, while the Dragonpoint stays in the pack.
  EXPECT_TRUE(ui::Screens().IsVisible("YOULOSE"));
  for (const char* name : {"HarkusWeapons", "Inventory", "INVECHAR", "characterlist2"}) {
    EXPECT_FALSE(ui::Screens().IsOpen(name)) << name;
  }
  EXPECT_EQ(Game().GameOver, 1);
  EXPECT_EQ(Game().Member(2).Pack(1), kDragonpoint);
}

}  // namespace
}  // namespace qm
