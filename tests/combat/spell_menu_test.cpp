// The spell menu and the "Special Power" button on the battle screen,
// played by clicks and keys: the menu's buttons, Cancel, a cast that hands
// the turn on with the monsters' half under the open menu, casts that end
// the fight (a win, a chained wave, a defeat), and the powers' turn.
#include "combat/spell_menu.h"

#include <gtest/gtest.h>

#include <QTest>

#include "combat/battle_rules.h"
#include "combat/battle_screen.h"
#include "combat/battle_start.h"
#include "support/battle_harness.h"
#include "ui/controls.h"
#include "ui/screen_manager.h"

namespace {

using namespace qm;
using namespace qmtest;

// A human Mage of 20 hit points with 4 spell points.
const MemberRow kMira = {7, 0, 6, "Mira", 15, 12, 20, 20, 3, 4, 0, 4};
// Kay has a nonzero eleventh field where Bob's row has none; the powers test expects Kay's Special
// button to be enabled and one use to bring SpecialUses to 0.
const MemberRow kKnight = {7, 0, 5, "Kay", 15, 12, 20, 20, 3, 4, 1};
// Bob is the second member in several tests, so a turn that is handed on shows up as CurrentMember
// 2 and his name in PlayerName.
const MemberRow kWarrior = {7, 0, 10, "Bob", 15, 12, 20, 20, 3, 4};
// Two Goblins with 20 hit points between them. One Magic Missile of 6 leaves them at 14/20 and
// does not end the fight, so the menu closing after a cast comes from the turn passing, not from a
// win.
const MonsterGroupSpec kSturdyGoblins = {"Goblin", 2, 20, 0, 0, 4, 5};

// Adds two views of the spell menu to BattleTest's party set-up, scripted fight start and recorded
// dialog and random services.
class SpellMenuTest : public BattleTest {
 protected:
  // Call this only while the menu is open, because the screen that Find returns is used directly.
  QString MenuCaption() const { return ui::Screens().Find(kSpellMenu)->Caption(); }
  bool MenuOpen() const { return ui::Screens().IsOpen(kSpellMenu); }
};

// With 4 points, Spell1 to Spell4 are enabled and Spell5 to Spell10 are not. Cancel must hand the
// turn back to the same member with no points spent, no message box and no random draw.
TEST_F(SpellMenuTest, FourPointsOfferFourSpellsAndCancelKeepsTheTurn) {
  SetParty(g(), {kMira, kWarrior});
  StartFight(Scripted(kSturdyGoblins));
  ASSERT_TRUE(IsShown("BattleScreen", "Cast"));
  Click("BattleScreen", "Cast");
  // While the menu is up it takes input away from the battle screen, which the TakesInput checks
  // below confirm.
  ASSERT_TRUE(ui::Screens().IsVisible(kSpellMenu));
  EXPECT_EQ(MenuCaption(), "4 Magic Points remaining.");
  const QStringList mage = {"Magic Missile", "Glitter",     "Lightning Bolt", "Frost Touch",
                            "Nausea",        "Death Wish",  "Block Magic",    "Insanity",
                            "Scare",         "Disintegrate"};
  for (int n = 1; n <= 10; ++n) {
    const QString button = QString("Spell%1").arg(n);
    // The expected enabled state is n <= 4, and the streamed n labels a failure with its button
    // number.
    EXPECT_EQ(IsEnabled(kSpellMenu, button), n <= 4) << n;
    EXPECT_EQ(Caption(kSpellMenu, button), mage[n - 1]);
  }
  EXPECT_EQ(Caption(kSpellMenu, "Command1"), "Cancel");
  EXPECT_FALSE(ui::Screens().TakesInput("BattleScreen"));
  EXPECT_TRUE(ui::Screens().TakesInput(kSpellMenu));
  // Command1 is the Cancel button, as the caption check just above shows.
  Click(kSpellMenu, "Command1");
  // Pump lets the close finish before the checks that the menu is gone and the battle screen takes
  // input again.
  Pump();
  EXPECT_FALSE(MenuOpen());
  EXPECT_TRUE(ui::Screens().TakesInput("BattleScreen"));
  EXPECT_EQ(g().CurrentMember, 1);
  EXPECT_EQ(g().CurSpellPoints, 4);
  EXPECT_TRUE(services.dialogs.Boxes().empty());
  // An empty seed list proves that Cancel made no roll at all.
  EXPECT_TRUE(services.random.Seeds().empty());
}

// With 0 spell points, Cast shows a refusal box instead of the menu, and the turn stays with
// member 1.
TEST_F(SpellMenuTest, NoPointsRefusesBeforeTheMenu) {
  MemberRow empty = kMira;
  empty.spellPoints = 0;
  SetParty(g(), {empty});
  StartFight(Scripted(kSturdyGoblins));
  Click("BattleScreen", "Cast");
  EXPECT_EQ(BoxLines(services),
            QStringList({"You do not have enough spell points to cast a spell.|No spell points!"}));
  EXPECT_FALSE(MenuOpen());
  EXPECT_EQ(g().CurrentMember, 1);
}

// Class 11 shows as Power Mage, and Cast asks about one school after another. Here the answers are
// No to Mage and Yes to Cleric, which sets CurClass to 3 while the menu is up. Cancel sets it back
// to 11 and leaves the power usable.
TEST_F(SpellMenuTest, APowerMageWhoPicksClericAndCancelsIsAPowerMageAgainWithItsPower) {
  SetParty(g(), {{7, 0, 11, "Pam", 15, 12, 20, 20, 3, 4, 1, 5}, kWarrior});
  StartFight(Scripted(kSturdyGoblins));
  EXPECT_EQ(Caption("BattleScreen", "PlayerClass"), "Power Mage");
  // Answers are used in the order the boxes ask: No to the first question, Yes to the second.
  services.dialogs.QueueNo();
  services.dialogs.QueueYes();
  Click("BattleScreen", "Cast");
  ASSERT_EQ(services.dialogs.Boxes().size(), 2u);
  for (const BoxRecord& box : services.dialogs.Boxes()) {
    EXPECT_EQ(box.icon, ui::Icon::Question);
    EXPECT_EQ(box.buttons, ui::Buttons::YesNo);
  }
  EXPECT_EQ(BoxLines(services),
            QStringList({"Do you wish to cast a magic spell?|Mage Powers?",
                         "Do you wish to cast a clerical spell?|Cleric Powers?"}));
  // While the cleric menu is open, the member counts as class 3.
  EXPECT_EQ(g().CurClass, 3);
  EXPECT_EQ(Caption(kSpellMenu, "Spell1"), "Minor Healing");
  // Five buttons are enabled here against Mira's four, matching the 5 in Pam's last field where
  // Mira's row has 4.
  EXPECT_TRUE(IsEnabled(kSpellMenu, "Spell5"));
  EXPECT_FALSE(IsEnabled(kSpellMenu, "Spell6"));
  Click(kSpellMenu, "Command1");
  Pump();
  // Cancel restores the class the member had before the school questions.
  EXPECT_EQ(g().CurClass, 11);
  EXPECT_EQ(Caption("BattleScreen", "PlayerClass"), "Power Mage");
  EXPECT_TRUE(IsEnabled("BattleScreen", "Special"));
  EXPECT_EQ(g().CurrentMember, 1);
}

// Class 12 is asked about three schools. Answering No to every one opens no menu and leaves the
// battle screen taking input.
TEST_F(SpellMenuTest, NoToEverySchoolOpensNoMenu) {
  SetParty(g(), {{7, 0, 12, "Tobin", 15, 12, 20, 20, 3, 4, 1, 5}});
  StartFight(Scripted(kSturdyGoblins));
  // Three answers are queued, one for each school question.
  for (int i = 0; i < 3; ++i) services.dialogs.QueueNo();
  Click("BattleScreen", "Cast");
  EXPECT_EQ(services.dialogs.Boxes().size(), 3u);
  EXPECT_FALSE(MenuOpen());
  EXPECT_TRUE(ui::Screens().TakesInput("BattleScreen"));
}

// whileOpen runs while each box is on screen, so it records whether the spell menu was still open
// at that moment. All three entries read "menu", which shows the monsters' half runs before the
// menu closes.
TEST_F(SpellMenuTest, ACastHandsTheTurnOnAndTheMonstersActWhileTheMenuIsOpen) {
  SetParty(g(), {kMira});
  StartFight(Scripted(kSturdyGoblins));
  QStringList menuOpenAt;
  services.dialogs.whileOpen = [&](const BoxRecord& box) {
    // The first 13 characters are enough to tell the messages apart, giving "Magic Missile" or
    // "Goblin hit fo".
    menuOpenAt << box.text.left(13) + (MenuOpen() ? " menu" : " no menu");
  };
  // Q 1, Magic Missile 6; then each Goblin: S, target, armour roll 2, 3.
  services.random.Queue({0.0, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5});
  Click("BattleScreen", "Cast");
  Click(kSpellMenu, "Spell1");
  Pump();
  EXPECT_EQ(menuOpenAt,
            QStringList({"Magic Missile menu", "Goblin hit fo menu", "Goblin hit fo menu"}));
  EXPECT_FALSE(MenuOpen());
  EXPECT_TRUE(ui::Screens().TakesInput("BattleScreen"));
  // 20 - 6 = 14 after the missile.
  EXPECT_EQ(Caption("BattleScreen", "MonsterHP"), "14/20");
  // The two Goblin hits together took Mira from 20 down to 14.
  EXPECT_EQ(Caption("BattleScreen", "PlayerHP"), "14/20");
  // The point is spent both in the member's stored row and in the working copy CurSpellPoints.
  EXPECT_EQ(g().Member(1).SpellPoints, 3);
  EXPECT_EQ(g().CurSpellPoints, 3);
  // Mira is the only member, so the turn comes back round to member 1.
  EXPECT_EQ(g().CurrentMember, 1);
  EXPECT_EQ(SoundFiles(services).first(), "CAST.WAV");
  // A Remaining count of 0 shows that the cast and both Goblins used exactly the ten queued draws.
  EXPECT_EQ(services.random.Remaining(), 0u);
}

// In mock combat, a Goblin with 5 hit points dies to the 6-point missile. The menu then closes
// along with the battle screen, and the point stays spent.
TEST_F(SpellMenuTest, ACastThatWinsClosesTheMenuWithTheFight) {
  SetParty(g(), {kMira});
  BattleStart start = Scripted({"Goblin", 1, 5, 0, 0, 4, 5});
  // kMockCombat selects the mock-combat win message.
  start.kind = kMockCombat;
  StartFight(start);
  // Only the two draws for the cast are queued, because the win leaves no monsters' half.
  services.random.Queue({0.0, 0.5});
  Click("BattleScreen", "Cast");
  Click(kSpellMenu, "Spell1");
  Pump();
  EXPECT_EQ(BoxLines(services).last(), "You defeated your opponent in mock combat.|");
  EXPECT_FALSE(MenuOpen());
  EXPECT_FALSE(ui::Screens().IsOpen("BattleScreen"));
  EXPECT_EQ(g().Member(1).SpellPoints, 3);
}

// Story code 101 against Red Knights chains a second wave on the win. StoryEvent becomes 102, a
// new group starts at 128/128, and the battle screen (not the closed menu) takes input, with
// member 1 to act.
TEST_F(SpellMenuTest, ACastThatStartsAChainedWaveLeavesTheNewWaveTakingInput) {
  SetParty(g(), {kMira});
  // 101 is the story code and RedKnight the picture shown in MonPic.
  StartFight(Scripted({"Red Knights", 1, 5, 0, 0, 4, 5}, 101, "RedKnight"));
  services.random.Queue({0.0, 0.5});
  Click("BattleScreen", "Cast");
  Click(kSpellMenu, "Spell1");
  Pump();
  EXPECT_EQ(g().StoryEvent, 102);
  EXPECT_FALSE(MenuOpen());
  ASSERT_TRUE(ui::Screens().IsVisible("BattleScreen"));
  EXPECT_TRUE(ui::Screens().TakesInput("BattleScreen"));
  EXPECT_EQ(g().CurrentMember, 1);
  EXPECT_EQ(g().Member(1).SpellPoints, 3);
  EXPECT_EQ(Caption("BattleScreen", "MonsterHP"), "128/128");
  EXPECT_EQ(services.random.Remaining(), 0u);
}

// The spell fails, the Goblin's reply kills Mira on her 1 hit point, and the defeat must still
// close both the menu and the battle screen. The point is spent even though the cast failed.
TEST_F(SpellMenuTest, ADefeatInTheMonstersHalfAfterACastStillClosesTheMenu) {
  MemberRow weak = kMira;
  weak.hp = 1;
  SetParty(g(), {weak});
  g().Member(1).Intelligence = 2;  // the spell fails
  StartFight(Scripted({"Goblin", 1, 20, 0, 0, 4, 5}));
  services.random.Queue({0.0, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5});
  Click("BattleScreen", "Cast");
  Click(kSpellMenu, "Spell1");
  Pump();
  EXPECT_EQ(BoxLines(services).first(), "You failed to get the spell off.|Spell Failed!");
  EXPECT_EQ(g().GameOver, 1);
  EXPECT_FALSE(ui::Screens().IsOpen("BattleScreen"));
  EXPECT_FALSE(MenuOpen());
  EXPECT_EQ(g().Member(1).SpellPoints, 3);
}

// Space on the focused Spell1 button casts just as a click does. The hit box is the only box, and
// because Bob is alive the turn passes to member 2.
TEST_F(SpellMenuTest, TheKeyboardCastsFromTheMenu) {
  SetParty(g(), {kMira, kWarrior});
  StartFight(Scripted(kSturdyGoblins));
  Click("BattleScreen", "Cast");
  services.random.Queue({0.0, 0.5});
  // dynamic_cast confirms that Spell1 is a CommandButton before it is focused, and the assert
  // stops the test if it is not.
  auto* spell = dynamic_cast<ui::CommandButton*>(ControlOf(kSpellMenu, "Spell1"));
  ASSERT_NE(spell, nullptr);
  spell->setFocus();
  QTest::keyClick(spell, Qt::Key_Space);
  Pump();
  EXPECT_EQ(BoxLines(services),
            QStringList({"Magic Missile hits the Goblin for 6 points of damage.|Successful hit!"}));
  EXPECT_FALSE(MenuOpen());
  EXPECT_EQ(g().CurrentMember, 2);
  EXPECT_EQ(Caption("BattleScreen", "PlayerName"), "Bob");
}

// Kay's power asks a question first and, even when it fails, spends the single use and the turn.
// Zalbor refuses before any question is asked, so neither the use nor the turn is spent.
TEST_F(SpellMenuTest, APowerSpendsTheUseAndTheTurnButZalborsRefusalNeither) {
  SetParty(g(), {kKnight, kWarrior});
  StartFight(Scripted(kSturdyGoblins));
  ASSERT_TRUE(IsEnabled("BattleScreen", "Special"));
  services.dialogs.QueueYes();
  services.random.QueueRoll(3, 5);  // E 3: no edge
  Click("BattleScreen", "Special");
  Pump();
  EXPECT_EQ(BoxLines(services), QStringList({"Do you wish to intimidate the Goblin?|",
                                             "You don't intimidate the Goblin|Oops!"}));
  EXPECT_EQ(g().Member(1).SpecialUses, 0);
  EXPECT_EQ(g().CurrentMember, 2);
  // With no uses left, the Special button is disabled.
  EXPECT_FALSE(IsEnabled("BattleScreen", "Special"));

  // Closing the battle screen by hand ends the first fight, so a second one can start within the
  // same test.
  ui::Screens().Close("BattleScreen");
  Pump();
  services.dialogs.Clear();
  // A use is given back so that Zalbor's refusal cannot be mistaken for a refusal for lack of
  // uses.
  g().Member(1).SpecialUses = 1;
  StartFight(Scripted({"~Zalbor", 1, 500, 0, 0, 10, 10}));
  Click("BattleScreen", "Special");
  EXPECT_EQ(BoxLines(services),
            QStringList({"Zalbor is unaffected by your puny powers.|Ha Ha Ha!"}));
  EXPECT_EQ(g().Member(1).SpecialUses, 1);
  // No turn is spent, so Kay still acts.
  EXPECT_EQ(g().CurrentMember, 1);
}

// Milo's power replaces the five Goblins with one Fairy on 1 hit point. The maximum stays 50 and
// the per-monster figure stays 10, SpecialUses reads 1 afterwards, and the turn passes to Bob.
TEST_F(SpellMenuTest, WarpRealityPutsUpTheFairy) {
  SetParty(g(), {{7, 0, 13, "Milo", 15, 12, 20, 20, 3, 4, 1}, kWarrior});
  StartFight(Scripted({"Goblin", 5, 50, 0, 0, 4, 5}));
  services.random.QueueRoll(2, 5);
  Click("BattleScreen", "Special");
  Pump();
  EXPECT_EQ(Caption("BattleScreen", "MonPic"), "SPRITEMALE");
  EXPECT_EQ(Caption("BattleScreen", "MonsterName"), "Fairy");
  EXPECT_EQ(Caption("BattleScreen", "MonsterNum"), "1");
  EXPECT_EQ(Caption("BattleScreen", "MonsterHP"), "1/50");
  EXPECT_EQ(Caption("BattleScreen", "HP_Each"), "10 HP Each");
  EXPECT_EQ(g().Member(1).SpecialUses, 1);
  EXPECT_EQ(g().CurrentMember, 2);
}

}  // namespace
