// The Borck army at the mine's door, Kaizar's replies, his offer and his
// fight, and Harkus forging the Vorn weapons, played by clicks.
#include <gtest/gtest.h>

#include <QObject>

#include "combat/battle_rules.h"
#include "state/codes.h"
#include "state/item_catalog.h"
#include "state/item_codes.h"
#include "state/screen_names.h"
#include "story_test_support.h"
#include "support/battle_harness.h"

namespace {

using namespace qm;
using namespace qmtest;

// The first member of every party here; the forge rows copy it and change only the name, race and
// class.
const MemberRow kArdo = {7, 0, 10, "Ardo", 15, 12, 20, 20, 3, 4};

// Kaizar's first words and the answers the tests read back, as the game
// writes them.
const QString kFlattery =
    "     Save your pathetic, insincere flattery for someone else.  You obviously have no honor "
    "if you believe that flattery will help your cause.  Prepare to die an insincere coward's "
    "death!";
const QString kWrath =
    "     You mercilessly killed our women and slaughtered our children.  A crime such as this "
    "cannot go without punishment.  You will suffer the wrath of the mighty Borck armies!";
// The spared text is compared only at its two ends; \r separates its paragraphs as the game writes
// them.
const QString kSparedStart =
    "     Kaizar first appears angry, but then his face shows signs of sadness.  You have never "
    "seen sadness on the face of a Borck.\r     \"We have never had any love for your people.  "
    "You find us ugly and shun us.  Your kind seeks to destroy those who are different.  It is "
    "in your nature.\r     We Borcks are generally an honorable race.";
const QString kSparedEnd =
    "\r     The Green One enslaves our women, and turns them into the evil witches that you have "
    "encountered.  This camp was one of the three secret camps in which we hide our women.  You "
    "saved them from being brought to the Green One to be turned into witches.";
const QString kGreetingStart = "     A lone Borck on a huge steed gallops toward you.";
const QString kGreetingEnd =
    "\"I am Kaizar the Destroyer, leader of the Borck Council of Elders.  You have invaded Borck "
    "territory, and caused a major disturbance in the village.  Why have you done this?\"";
// The offer is compared at its start here and at its closing question in the test.
const QString kOfferStart =
    "     You see, the large Borck that you killed, Tarmac, was a devoted follower of the Green "
    "One.  He, his guards, and his witches were not here to protect the women, they were here to "
    "bring them to the Green One.\r     I admit that it was easy for the Green One to convince us "
    "to hate you,";
// The captions Command1 and Command2 take once the offer is made.
const QString kAccept = "We accept your offer.  Your womenfolk will be set free.";
const QString kRefuse = "No.  Your kind cannot be trusted.";

class BorckTest : public BattleTest {
 protected:
  // Every fixture here starts from a party of two. The connection uses context_ as its receiver,
  // so Qt drops it when the fixture, and context_ with it, is destroyed.
  void SetUp() override {
    BattleTest::SetUp();
    SetParty(g(), {kArdo, {7, 0, 10, "Bo", 15, 12, 20, 20, 3, 4}});
    // Whether Kaizar is still open when the battle screen comes up.
    QObject::connect(&ui::Screens(), &ui::ScreenManager::Shown, &context_,
                     [this](const QString& name) {
                       // Read at the moment the battle screen shows, which is what tells a Kaizar
                       // closed before the fight from one closed after it.
                       if (name == screen::kBattleScreen) {
                         kaizarOpenAtBattle_ = ui::Screens().IsOpen(screen::kKaizar);
                       }
                     });
  }
  // The outcome is set before the screen opens; boxes raised while opening are cleared so the
  // tests see only those raised by later clicks.
  void OpenKaizar(double outcome) {
    g().BorckCampOutcome = outcome;
    OpenStoryScreen(screen::kKaizar);
    services.dialogs.Clear();
  }
  // Kaizar's fight is on, with the Part's values.
  void ExpectKaizarsFight() {
    // Kaizar must be closed both now and at the moment the battle screen appeared. The monster
    // values must be his: one Borck with 200 hit points, strength 16, defence 14 and no spells,
    // with StoryEvent 96 and BattleKind 2.
    EXPECT_TRUE(ui::Screens().IsVisible(screen::kBattleScreen));
    EXPECT_FALSE(ui::Screens().IsOpen(screen::kKaizar));
    EXPECT_FALSE(kaizarOpenAtBattle_);
    EXPECT_EQ(g().BattleKind, 2);
    EXPECT_EQ(g().StoryEvent, 96);
    EXPECT_EQ(g().MonsterGroupName, "~Kaizar");
    EXPECT_EQ(g().MonsterCount, 1);
    EXPECT_EQ(g().MonsterMaxHP, 200);
    EXPECT_EQ(g().MonsterSpellType, 0);
    EXPECT_EQ(g().MonsterSpellPoints, 0);
    EXPECT_EQ(g().MonsterStrength, 16);
    EXPECT_EQ(g().MonsterDefense, 14);
    EXPECT_EQ(Caption(screen::kBattleScreen, "MonPic"), "Borck");
  }
  QObject context_;
  // Starts true, so a battle screen that never shows leaves it true and ExpectKaizarsFight fails.
  bool kaizarOpenAtBattle_ = true;
};

// ---------------------------------------------------------------- BorckArmy

TEST_F(BorckTest, TheArmySaysGoodJobBeforeItShowsAndTellsTheCampsOutcome) {
  // The opening that every outcome shares, ending in two spaces; outcome 0 adds nothing after it.
  const QString head =
      "     Ardo's face suddenly drops.  A huge army of Borcks stands before you.  Thousands of "
      "Borcks have been patiently waiting for you to ascend from the mines.  ";
  const struct {
    double outcome;
    QString label;
  } cases[] = {
      {99, head +
               "You deduce that the Borcks must have heard the screams of the women you "
               "slaughtered, and come to avenge their deaths.  You may have made a huge mistake."},
      {1, head + "Apparently, the women and children that you left alive went and told their "
                 "husbands and fathers, who were somewhere else, about your invasion into their "
                 "camp.  Magnus adds up your odds of survival, and finds them to equal \"slim to "
                 "none.\""},
      {0, head},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.outcome);
    // Each case closes the army and pumps events first, so the screen opens afresh and raises its
    // opening box again.
    ui::Screens().Close(screen::kBorckArmy);
    Pump();
    services.dialogs.Clear();
    g().BorckCampOutcome = c.outcome;
    bool shownDuringBox = true;
    // Records, while the box is up, whether the army screen shows; the box must come before the
    // screen.
    services.dialogs.whileOpen = [&](const BoxRecord&) {
      shownDuringBox = ui::Screens().IsVisible(screen::kBorckArmy);
    };
    OpenStoryScreen(screen::kBorckArmy);
    // The hook captures a local of this loop pass by reference, so it is removed before the pass
    // ends.
    services.dialogs.whileOpen = nullptr;
    // Each box reads as its text, a bar, then its title.
    EXPECT_EQ(BoxLines(services),
              QStringList({"     As you open the door to leave the Heart of Dramere, you pat "
                           "yourselves on the back for a job well done.  You have the ore, now "
                           "all you have to do is get it forged into weapons.  Ardo says, \"I'll "
                           "treat everyone to a Dwarven Ale when this is all over with.  You "
                           "know, this really hasn't been that...\"|Good Job"}));
    EXPECT_FALSE(shownDuringBox);
    EXPECT_EQ(Caption(screen::kBorckArmy, "Label1"), c.label);
  }
}

TEST_F(BorckTest, TheArmysContinueHandsOverToKaizar) {
  OpenStoryScreen(screen::kBorckArmy);
  EXPECT_EQ(ui::Screens().Find(screen::kBorckArmy)->Caption(), "This looks very bad");
  EXPECT_EQ(Caption(screen::kBorckArmy, "Image1"), "BorckArmy_Image1");
  // Continue closes the army and leaves Kaizar open, visible and active with his greeting.
  Click(screen::kBorckArmy, "Command1");
  Pump();
  EXPECT_FALSE(ui::Screens().IsOpen(screen::kBorckArmy));
  EXPECT_TRUE(ui::Screens().IsVisible(screen::kKaizar));
  EXPECT_EQ(ui::Screens().Active(), screen::kKaizar);
  EXPECT_EQ(Caption(screen::kKaizar, "KaizarPic"), "Borck");
  EXPECT_TRUE(Caption(screen::kKaizar, "Label1").startsWith(kGreetingStart));
  EXPECT_TRUE(Caption(screen::kKaizar, "Label1").endsWith(kGreetingEnd));
  EXPECT_EQ(Caption(screen::kKaizar, "Label2"), "Your reply:");
}

// ---------------------------------------------------------------- Kaizar's replies

enum class Then { Fight, Offer };

struct ReplyCase {
  const char* reply;  // the button clicked first
  double outcome;     // BorckCampOutcome
  // After the first click (not for the accusation, which goes straight on):
  QString command3;  // Command3's caption
  QString label;     // Label1 ("" for a check made below)
  Then then;         // what the next click of Command3 starts
};

// Command1 always ends in the flattery and a fight, and Command3 goes straight to the fight with
// no text between. Command2 depends on the outcome: 1 shows the spared text and 0 keeps the
// greeting, both leading to the offer, while 99 gives the wrath and a fight. A Continue caption
// with a trailing space marks the fighting path.
TEST_F(BorckTest, EveryReplyByTheCampsOutcome) {
  const QString kGreeting = "(greeting)";
  const ReplyCase cases[] = {
      {"Command1", 1, "Continue ", kFlattery, Then::Fight},
      {"Command1", 99, "Continue ", kFlattery, Then::Fight},
      {"Command1", 0, "Continue ", kFlattery, Then::Fight},
      {"Command2", 1, "Continue", "", Then::Offer},
      {"Command2", 99, "Continue ", kWrath, Then::Fight},
      {"Command2", 0, "Continue", kGreeting, Then::Offer},
      {"Command3", 1, "", "", Then::Fight},
      {"Command3", 99, "", "", Then::Fight},
      {"Command3", 0, "", "", Then::Fight},
  };
  for (const ReplyCase& c : cases) {
    SCOPED_TRACE(std::string(c.reply) + " at outcome " + std::to_string(c.outcome));
    // Both screens close and StoryEvent returns to 0, so no case inherits a battle or the offer's
    // code from the case before.
    ui::Screens().Close(screen::kBattleScreen);
    ui::Screens().Close(screen::kKaizar);
    Pump();
    g().StoryEvent = 0;
    OpenKaizar(c.outcome);
    Click(screen::kKaizar, c.reply);
    Pump();
    // Every reply but Command3 first hides the reply controls and leaves only Command3, raised to
    // font size 18, with no box.
    if (c.reply != std::string("Command3")) {
      EXPECT_TRUE(services.dialogs.Boxes().empty());
      EXPECT_FALSE(IsShown(screen::kKaizar, "Label2"));
      EXPECT_FALSE(IsShown(screen::kKaizar, "Command1"));
      EXPECT_FALSE(IsShown(screen::kKaizar, "Command2"));
      EXPECT_TRUE(IsShown(screen::kKaizar, "Command3"));
      EXPECT_EQ(Caption(screen::kKaizar, "Command3"), c.command3);
      EXPECT_EQ(ControlOf(screen::kKaizar, "Command3")->FontSize(), 18);
      const QString label = Caption(screen::kKaizar, "Label1");
      // The greeting and the spared text are long, so they are checked at their ends; the other
      // texts are checked whole.
      if (c.label == kGreeting) {
        EXPECT_TRUE(label.startsWith(kGreetingStart));
        EXPECT_TRUE(label.endsWith(kGreetingEnd));
      } else if (c.label.isEmpty()) {
        EXPECT_TRUE(label.startsWith(kSparedStart)) << label.toStdString();
        EXPECT_TRUE(label.endsWith(kSparedEnd)) << label.toStdString();
      } else {
        EXPECT_EQ(label, c.label);
      }
      Click(screen::kKaizar, "Command3");
      Pump();
    }
    // A fight always opens with one box of that text and an empty title.
    if (c.then == Then::Fight) {
      EXPECT_EQ(BoxLines(services), QStringList({"You attack the huge Borck.|"}));
      ExpectKaizarsFight();
      continue;
    }
    // The offer raises no box, sets StoryEvent to 1 without opening a battle, and turns Command1
    // and Command2 into the two answers.
    EXPECT_TRUE(services.dialogs.Boxes().empty());
    EXPECT_EQ(g().StoryEvent, 1);
    EXPECT_FALSE(ui::Screens().IsOpen(screen::kBattleScreen));
    EXPECT_TRUE(Caption(screen::kKaizar, "Label1").startsWith(kOfferStart));
    EXPECT_TRUE(Caption(screen::kKaizar, "Label1").endsWith("Will you accept my offer?\""));
    EXPECT_EQ(Caption(screen::kKaizar, "Command1"), kAccept);
    EXPECT_EQ(Caption(screen::kKaizar, "Command2"), kRefuse);
    EXPECT_TRUE(IsShown(screen::kKaizar, "Command1"));
    EXPECT_TRUE(IsShown(screen::kKaizar, "Command2"));
    EXPECT_FALSE(IsShown(screen::kKaizar, "Command3"));
  }
}

class KaizarOffer : public BorckTest {
 protected:
  // Outcome 1, then Command2 and Command3, is the path to the offer; the ASSERT stops the test if
  // StoryEvent does not read 1.
  void ToTheOffer() {
    OpenKaizar(1);
    Click(screen::kKaizar, "Command2");
    Click(screen::kKaizar, "Command3");
    Pump();
    ASSERT_EQ(g().StoryEvent, 1);
  }
};

// TownNumber starts at 6 so the move to 12 shows. Accepting raises three boxes with Kaizar hidden
// under each, sets MainQuestStage to 3 and opens the generic town as Guggldyzow, while Kaizar
// stays open but hidden.
TEST_F(KaizarOffer, AcceptingMakesThePactAndLeadsToGuggldyzow) {
  ToTheOffer();
  g().TownNumber = 6;
  QStringList kaizarAtBox;
  services.dialogs.whileOpen = [&](const BoxRecord&) {
    kaizarAtBox << (ui::Screens().IsVisible(screen::kKaizar) ? "shown" : "hidden");
  };
  Click(screen::kKaizar, "Command1");
  Pump();
  const QStringList boxes = BoxLines(services);
  ASSERT_EQ(boxes.size(), 3);
  EXPECT_TRUE(boxes[0].startsWith("     \"Words cannot express my thanks."));
  EXPECT_TRUE(boxes[0].endsWith("|"));
  EXPECT_EQ(boxes[1],
            "     You certainly have your work cut out for you.  First you must get your weapons "
            "forged from this Vorn Ore.  With so little time to do so, you realize that you must "
            "bring the ore to the greatest weaponsmith in the land.  Who could you bring it to?  "
            "Second, you must save the Borck women from Slynndar.|");
  EXPECT_EQ(boxes[2], "You make your way back to Guggldyzow.|");
  EXPECT_EQ(kaizarAtBox, QStringList({"hidden", "hidden", "hidden"}));
  EXPECT_EQ(g().MainQuestStage, 3);
  EXPECT_EQ(g().TownNumber, 12);
  EXPECT_EQ(g().StoryEvent, 1);
  EXPECT_TRUE(ui::Screens().IsVisible(screen::kGenericTown));
  EXPECT_EQ(g().TownName, "Guggldyzow");
  EXPECT_TRUE(ui::Screens().IsOpen(screen::kKaizar));
  EXPECT_FALSE(ui::Screens().IsVisible(screen::kKaizar));
  EXPECT_FALSE(ui::Screens().IsOpen(screen::kBattleScreen));
}

// Accepting leaves Kaizar open and hidden. Setting MainQuestStage back to 1 and StoryEvent to 0,
// then passing through the army again, must bring back his greeting with every reply control, and
// the flattery reply must leave the quest stage at 1.
TEST_F(KaizarOffer, AKaizarLeftHiddenByThePactStartsAfreshWhenTheArmyComesAgain) {
  ToTheOffer();
  Click(screen::kKaizar, "Command1");
  Pump();
  ASSERT_TRUE(ui::Screens().IsOpen(screen::kKaizar));
  // A game saved before the mines, loaded in the same run.
  g().MainQuestStage = 1;
  g().StoryEvent = 0;
  OpenStoryScreen(screen::kBorckArmy);
  Click(screen::kBorckArmy, "Command1");
  Pump();
  EXPECT_TRUE(Caption(screen::kKaizar, "Label1").startsWith(kGreetingStart));
  for (const char* button : {"Command1", "Command2", "Command3"}) {
    EXPECT_TRUE(IsShown(screen::kKaizar, button)) << button;
  }
  EXPECT_TRUE(IsShown(screen::kKaizar, "Label2"));
  services.dialogs.Clear();
  Click(screen::kKaizar, "Command1");
  Pump();
  EXPECT_EQ(Caption(screen::kKaizar, "Label1"), kFlattery);
  EXPECT_EQ(g().MainQuestStage, 1);
}

// Refusing raises one box that ends in attacking him, with Kaizar hidden while it is up;
// MainQuestStage stays at 0 and his fight starts.
TEST_F(KaizarOffer, RefusingIsBlindnessAndTheFight) {
  ToTheOffer();
  bool kaizarShownAtBox = true;
  services.dialogs.whileOpen = [&](const BoxRecord&) {
    kaizarShownAtBox = ui::Screens().IsVisible(screen::kKaizar);
  };
  Click(screen::kKaizar, "Command2");
  Pump();
  const QStringList boxes = BoxLines(services);
  ASSERT_EQ(boxes.size(), 1);
  EXPECT_TRUE(boxes[0].startsWith("     \"I should have expected your prejudice."));
  EXPECT_TRUE(boxes[0].endsWith("You attack Kaizar.|Prejudice = Blindness"));
  EXPECT_FALSE(kaizarShownAtBox);
  EXPECT_EQ(g().MainQuestStage, 0);
  ExpectKaizarsFight();
}

// With StoryEvent already 1 when Kaizar opens, Command1 still counts as the flattering reply: no
// box, MainQuestStage stays 0 and Kaizar is still shown.
TEST_F(BorckTest, KaizarOpenedWithAStoryCodeOfOneStillHearsTheFlattery) {
  // A code of 1 left over from an earlier fight is no offer on screen.
  g().StoryEvent = 1;
  OpenKaizar(1);
  Click(screen::kKaizar, "Command1");
  Pump();
  EXPECT_TRUE(services.dialogs.Boxes().empty());
  EXPECT_EQ(Caption(screen::kKaizar, "Label1"), kFlattery);
  EXPECT_EQ(g().MainQuestStage, 0);
  EXPECT_TRUE(ui::Screens().IsVisible(screen::kKaizar));
}

// ---------------------------------------------------------------- Kaizar's fight

TEST_F(BorckTest, WinningAgainstKaizarIsADumbMove) {
  // Command3 starts the fight at once. Winning ends the game: the last box is the Dumb Move text,
  // the usual win box never comes, YouLose shows, and neither the battle nor the reward screen
  // stays open.
  OpenKaizar(1);
  Click(screen::kKaizar, "Command3");
  Pump();
  ExpectKaizarsFight();
  services.dialogs.Clear();
  WinWithOneBlow(services);
  const QStringList boxes = BoxLines(services);
  ASSERT_FALSE(boxes.isEmpty());
  EXPECT_TRUE(boxes.last().startsWith("     Although you were able to defeat the mighty Kaizar"));
  EXPECT_TRUE(boxes.last().endsWith("|Dumb Move"));
  EXPECT_FALSE(boxes.contains("You Win!|(none)"));
  EXPECT_EQ(g().GameOver, 1);
  EXPECT_TRUE(ui::Screens().IsVisible(screen::kYouLose));
  EXPECT_FALSE(ui::Screens().IsOpen(screen::kBattleScreen));
  EXPECT_FALSE(ui::Screens().IsOpen(screen::kRewardScreen));
}

TEST_F(BorckTest, LosingAgainstKaizarIsTheDefeat) {
  // A lone Ardo whose row differs from kArdo only in its eighth value, 1 instead of 20, at outcome
  // 99.
  SetParty(g(), {{7, 0, 10, "Ardo", 15, 12, 20, 1, 3, 4}});
  OpenKaizar(99);
  Click(screen::kKaizar, "Command3");
  Pump();
  ExpectKaizarsFight();
  services.random.ThenSeeded(11);
  PlayToEnd();
  EXPECT_EQ(g().GameOver, 1);
  EXPECT_TRUE(ui::Screens().IsVisible(screen::kYouLose));
  EXPECT_FALSE(ui::Screens().IsOpen(screen::kBattleScreen));
  EXPECT_FALSE(ui::Screens().IsOpen(screen::kRewardScreen));
  // A loss ends in YouLose like the win does, but without the Dumb Move box.
  EXPECT_FALSE(BoxLines(services).join("\n").contains("Dumb Move"));
}

// ---------------------------------------------------------------- The forge

class ForgeTest : public BorckTest {
 protected:
  // A party of n at Harkus's, the pact made; every pack's fifth slot holds a
  // long sword. The last member is the golem Magnus (a Vorn Golem and a
  // Bodyguard), unless the party is six players who left him out.
  void AtHarkusWithAPartyOf(int n, bool golem = true) {
    // Rows copy kArdo; with the golem, the last row becomes Magnus with race 13 and class 14.
    std::vector<MemberRow> rows;
    const char* names[] = {"Ardo", "Bo", "Cy", "Di", "Ed", "Fen"};
    for (int k = 0; k < n; ++k) {
      MemberRow row = kArdo;
      row.name = names[k];
      if (golem && k == n - 1) {
        row.name = "Magnus";
        row.race = 13;
        row.cls = 14;
      }
      rows.push_back(row);
    }
    SetParty(g(), rows);
    // Slot 5 holds a long sword before the forge, so each pick must replace it, and Magnus's sword
    // must survive.
    for (int k = 1; k <= n; ++k) g().Member(k).Pack(5) = kLongSword;
    // The quest values are set before the shop opens; the ASSERT then requires the Chat button
    // that the forge starts from.
    g().WizardQuest = 2;
    g().WellQuest = 2;
    g().MainQuestStage = 3;
    g().TownNumber = 6;
    OpenStoryScreen(screen::kHarkusWeapons);
    ASSERT_TRUE(IsShown(screen::kHarkusWeapons, "Chat"));
    // Boxes from opening the shop are cleared, so BoxLines afterwards holds only what Chat raised.
    services.dialogs.Clear();
    Click(screen::kHarkusWeapons, "Chat");
    Pump();
  }
};

// Each Vorn code must name, in the catalog, the same weapon as its button's caption. Clicking must
// put it in member 1's fifth slot and in ItemInHand, leaving Weapon at 4.
TEST_F(ForgeTest, EachButtonPutsItsOwnVornWeaponIntoTheFifthSlot) {
  const struct {
    const char* button;
    QString caption;
    double code;
  } cases[] = {
      {"Command1", "Vorn Long Sword", 7.6}, {"Command2", "Vorn Mace", 7.7},
      {"Command3", "Vorn Dagger", 7.8},     {"Command4", "Vorn Spear", 7.9},
      {"Command5", "Vorn Nunchucks", 7.91}, {"Command6", "Vorn Battle Axe", 7.92},
      {"Command7", "Vorn Crossbow", 7.93},  {"Command8", "Vorn Morningstar", 7.94},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    // With one player, the first pick finishes the forge and brings the shop back, so the shop is
    // closed before the next case opens it.
    ui::Screens().Close(screen::kHarkusWeapons);
    Pump();
    AtHarkusWithAPartyOf(2);
    ASSERT_TRUE(ui::Screens().IsVisible(screen::kChooseYourWeapon));
    EXPECT_EQ(Caption(screen::kChooseYourWeapon, c.button), c.caption);
    const CatalogItem* item = FindCatalogItem(c.code);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(QString(item->name), c.caption);
    Click(screen::kChooseYourWeapon, c.button);
    Pump();
    EXPECT_EQ(g().Member(1).Pack(5), c.code);
    EXPECT_EQ(g().ItemInHand, c.code);
    EXPECT_EQ(g().Member(1).Weapon, 4);  // not equipped
  }
}

// Every player is asked by name and gets the weapon picked: with the golem
// in the party (joined last) all but him; with six players who left him out
// at the pledge, all six. The boxes count the weapons.
TEST_F(ForgeTest, EveryPlayerIsAskedByNameAndGetsAWeapon) {
  // kPicks[k] is the weapon of kButtons[k], matching the button table of the test above.
  const double kPicks[] = {kVornMace,        kVornSpear,  kVornBattleAxe,
                           kVornMorningstar, kVornDagger, kVornCrossbow};
  const char* kButtons[] = {"Command2", "Command4", "Command6", "Command8", "Command3", "Command7"};
  const struct {
    int size;
    bool golem;
  } cases[] = {{2, true}, {3, true}, {4, true}, {5, true}, {6, true}, {6, false}};
  for (const auto& [n, golem] : cases) {
    SCOPED_TRACE(testing::Message() << n << (golem ? " with Magnus" : " players"));
    ui::Screens().Close(screen::kHarkusWeapons);
    Pump();
    g().MainQuestStage = 0;
    AtHarkusWithAPartyOf(n, golem);
    // With Magnus in a party of 2, one player is asked and the box reads "1 weapon."; six players
    // without him read "6 weapons."
    const int players = golem ? n - 1 : n;
    const QString word = players < 2 ? "weapon" : "weapons";
    ASSERT_EQ(BoxLines(services).size(), 1);
    EXPECT_TRUE(BoxLines(services)[0].contains("enough ore to make " + QString::number(players) +
                                               " " + word + "."));
    // Chat closes the shop and opens the weapon choice with Harkus's picture.
    EXPECT_FALSE(ui::Screens().IsOpen(screen::kHarkusWeapons));
    EXPECT_EQ(Caption(screen::kChooseYourWeapon, "EnchantressPicture"), "Harkus");
    services.dialogs.Clear();
    // Players are asked in slot order; CurrentMember names the one being asked before each click.
    for (int k = 1; k <= players; ++k) {
      ASSERT_TRUE(ui::Screens().IsVisible(screen::kChooseYourWeapon)) << k;
      EXPECT_EQ(Caption(screen::kChooseYourWeapon, "Label1"),
                "What kind of weapon would " + g().Member(k).Name + " like?");
      EXPECT_EQ(g().CurrentMember, k);
      Click(screen::kChooseYourWeapon, kButtons[k - 1]);
      Pump();
    }
    for (int k = 1; k <= players; ++k) EXPECT_EQ(g().Member(k).Pack(5), kPicks[k - 1]) << k;
    if (golem) {
      EXPECT_EQ(g().Member(n).Pack(5), kLongSword);  // Magnus gets none
    }
    // CurrentMember ends on the last slot, n, whether or not that slot is Magnus.
    EXPECT_EQ(g().CurrentMember, n);
    // The same four boxes close every case, Magnus's memory among them even when he is not in the
    // party; only the weapon word changes.
    EXPECT_EQ(BoxLines(services),
              QStringList({"     \"Okay,\" says Harkus.  \"I will work all night to get the job "
                           "done.  Zalborius has already paid for your stay at the inn tonight, "
                           "while I finish forging the " +
                               word +
                               ".  Rest assured, my work will be second to none.\"|Harkus "
                               "will come through",
                           "You spend the night at the inn, and catch a few hours rest.  You "
                           "return to Harkus's shop early in the morning.|",
                           "     I have finished forging the " + word +
                               ".  I think you will approve.  May the power of good be with you!|",
                           "     Magnus gets a strange look on his stone face.  (He appears to be "
                           "thinking!)  After a few moments, his eyes light up.  Magnus says, "
                           "\"Master Zalborius said to bring you to Carrowsville after you got "
                           "the weapons made.\"|Magnus Remembers Something"}));
    EXPECT_EQ(g().MainQuestStage, 4);
    EXPECT_FALSE(ui::Screens().IsOpen(screen::kChooseYourWeapon));
    EXPECT_TRUE(ui::Screens().IsVisible(screen::kHarkusWeapons));
    EXPECT_FALSE(IsShown(screen::kHarkusWeapons, "Chat"));
  }
}

// Each box records the forge, the shop and the quest stage: the night's two boxes come with
// neither screen shown and stage 3, the morning's two with the shop back and stage 4.
TEST_F(ForgeTest, TheShopComesBackOnlyForTheMorningsBoxes) {
  AtHarkusWithAPartyOf(2);
  QStringList at;
  services.dialogs.whileOpen = [&](const BoxRecord&) {
    at << QString("%1 %2 %3")
              .arg(ui::Screens().IsVisible(screen::kChooseYourWeapon) ? "forge" : "-")
              .arg(ui::Screens().IsVisible(screen::kHarkusWeapons) ? "shop" : "-")
              .arg(g().MainQuestStage);
  };
  Click(screen::kChooseYourWeapon, "Command1");
  Pump();
  EXPECT_EQ(at, QStringList({"- - 3", "- - 3", "- shop 4", "- shop 4"}));
}

TEST_F(ForgeTest, AMageGetsAWeaponTheClassCannotEquip) {
  AtHarkusWithAPartyOf(2);
  // The class turns to Mage after the choice screen has opened; the pick still goes into the pack,
  // although the class refuses the item.
  g().Member(1).Class = kClassMage;
  Click(screen::kChooseYourWeapon, "Command1");
  Pump();
  EXPECT_EQ(g().Member(1).Pack(5), kVornLongSword);
  EXPECT_TRUE(ClassRefusesItem(kClassMage, kVornLongSword));
}

}  // namespace
