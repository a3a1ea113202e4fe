// Gullus's tavern: drinks, passing out, the Borck, information, the sign.
#include "world/tavern.h"

#include <QPalette>

#include "ui/controls.h"
#include "ui/geometry.h"
#include "world/town_test_fixture.h"

namespace qm {
namespace {

class TavernTest : public TownTest {
 protected:
  // Sets party size and gold, then enters town 3 and clicks its SCROLL button, which in that town
  // opens the tavern. Clearing the dialog log afterwards leaves only the boxes raised by the
  // test's own clicks in Boxes() and Texts().
  void OpenTavern(double partySize, double gold) {
    Game().PartySize = partySize;
    Game().PartyGold = gold;
    Enter(3);
    Click("GenericTown", "SCROLL");
    services.dialogs.Clear();
  }
  // Every order goes through the drink menu, so Command1 is clicked first and the drink button
  // second, the same two clicks a player makes.
  void Order(const char* drink) {
    Click("Tavern", "Command1");
    Click("Tavern", drink);
  }
};

TEST_F(TavernTest, AStoryCodeIsNoDrink) {
  // A nonzero StoryEvent set before entering is zeroed by opening the tavern, so the value checked
  // after the ale does not depend on the 103. With two members the ale costs 2 each: 100 - 4 = 96.
  Game().StoryEvent = 103;
  OpenTavern(2, 100);
  EXPECT_EQ(Game().StoryEvent, 0);
  Order("Command5");
  EXPECT_EQ(Game().StoryEvent, 1);
  EXPECT_EQ(Game().PartyGold, 96);
  EXPECT_TRUE(Visible("Tavern"));
}

TEST_F(TavernTest, TheMenuCoversAndHidesTheMainButtons) {
  OpenTavern(3, 100);
  // Opening the menu hides the four main buttons (Command1 to Command4), shows the four menu
  // buttons (Command5 to Command8) and changes the prompt. Command8 reverses the swap.
  Click("Tavern", "Command1");
  EXPECT_EQ(Caption("Tavern", "Label1"), "Here's what I've got:");
  for (const char* b : {"Command5", "Command6", "Command7", "Command8"})
    EXPECT_TRUE(IsShown("Tavern", b));
  for (const char* b : {"Command1", "Command2", "Command3", "Command4"})
    EXPECT_FALSE(IsShown("Tavern", b));
  Click("Tavern", "Command8");
  EXPECT_EQ(Caption("Tavern", "Label1"), "What can I get ya?");
  for (const char* b : {"Command1", "Command2", "Command3", "Command4"})
    EXPECT_TRUE(IsShown("Tavern", b));
  EXPECT_FALSE(IsShown("Tavern", "Command5"));
}

struct AleCase {
  double size;
  const char* text;
};

TEST_F(TavernTest, TheAleMessageByPartySize) {
  // The pronoun follows the party size: 1 gives "You", 2 gives "You both" and 5 gives "You all".
  // The price is 2 per member, so five members pay 10 and keep 90.
  const AleCase cases[] = {
      {1, "You sip slowly on your Dwarven Ale.  You wouldn't want to get drunk."},
      {2, "You both sip slowly on your Dwarven Ale.  You wouldn't want to get drunk."},
      {5, "You all sip slowly on your Dwarven Ale.  You wouldn't want to get drunk."},
  };
  for (const AleCase& c : cases) {
    // Resetting closes the tavern left open by the previous case, so OpenTavern builds it again
    // for the new party size.
    ui::Screens().Reset();
    OpenTavern(c.size, 100);
    Order("Command5");
    EXPECT_EQ(Texts(), QStringList({c.text}));
    EXPECT_EQ(Game().PartyGold, 100 - 2 * c.size);
  }
}

struct PriceCase {
  const char* button;
  double price;
};

TEST_F(TavernTest, PricesPerMemberAndTheGoldCheckComesFirst) {
  // The prices are for a party of three: 6, 9 and 6 gold, which is 2, 3 and 2 per member. Each
  // case holds one gold less than the price.
  const PriceCase cases[] = {{"Command5", 6}, {"Command6", 9}, {"Command7", 6}};
  for (const PriceCase& c : cases) {
    SCOPED_TRACE(c.button);
    ui::Screens().Reset();
    OpenTavern(3, c.price - 1);
    Order(c.button);
    // The refusal is the only text, even for Command7, whose order otherwise asks a yes/no
    // question first. So the gold check runs before that question. The gold is untouched and the
    // main buttons come back.
    EXPECT_EQ(Texts(),
              QStringList({"\"Hey, you lowlife!  You don't have enough gold for one of those.\""}));
    EXPECT_EQ(Game().PartyGold, c.price - 1);
    EXPECT_TRUE(IsShown("Tavern", "Command1"));
  }
  ui::Screens().Reset();
  // With exactly 9 gold for three members, the Command6 drink goes through, takes all 9 and sets
  // StoryEvent to 2.
  OpenTavern(3, 9);
  Order("Command6");
  EXPECT_EQ(Game().PartyGold, 0);
  EXPECT_EQ(Game().StoryEvent, 2);
}

TEST_F(TavernTest, AleThenEttinsBreathPassesOutWithAnEmptyPurse) {
  // The ale takes 4 of the 100 gold, and the log is cleared so the four boxes counted belong to
  // the second drink alone. Although 96 gold remains, the purse still ends at 0, the tavern closes
  // and the town screen shows again.
  OpenTavern(2, 100);
  Order("Command5");
  services.dialogs.Clear();
  Order("Command6");
  const auto& boxes = services.dialogs.Boxes();
  ASSERT_EQ(boxes.size(), 4u);
  EXPECT_EQ(boxes[0].title, QString("Lush"));
  EXPECT_EQ(boxes[2].title, QString("Whoa.  Strange dream."));
  EXPECT_EQ(Game().PartyGold, 0);
  EXPECT_EQ(Game().StoryEvent, 3);
  EXPECT_FALSE(Open("Tavern"));
  EXPECT_TRUE(Visible("GenericTown"));
}

TEST_F(TavernTest, TwoAlesAreSafeTheThirdIsNot) {
  // One member pays 2 per ale. After two ales the tavern is still shown. The third ale closes it
  // and empties the whole purse, not just the price.
  OpenTavern(1, 50);
  Order("Command5");
  Order("Command5");
  EXPECT_TRUE(Visible("Tavern"));
  Order("Command5");
  EXPECT_FALSE(Open("Tavern"));
  EXPECT_EQ(Game().PartyGold, 0);
}

TEST_F(TavernTest, TheGoblinSourKnocksOutOrIsDeclinedForFree) {
  OpenTavern(2, 30);
  // The queued No answers the Goblin Sour's question: nothing is paid (gold stays 30) and
  // StoryEvent stays 0. The queued Yes on the second order costs all the gold and closes the
  // tavern.
  services.dialogs.QueueNo();
  Order("Command7");
  ASSERT_GT(services.dialogs.Boxes().size(), 0u);
  EXPECT_EQ(services.dialogs.Boxes()[0].title, QString("A Goblin Sour and Tonic?  Wow!"));
  EXPECT_EQ(LastText(), "Good choice.  Those are much too powerful for the likes of you.");
  EXPECT_EQ(Game().PartyGold, 30);
  EXPECT_EQ(Game().StoryEvent, 0);
  services.dialogs.QueueYes();
  Order("Command7");
  EXPECT_EQ(Game().PartyGold, 0);
  EXPECT_FALSE(Open("Tavern"));
}

TEST_F(TavernTest, TheBorckQuotesItsOwnButton) {
  for (double size : {1.0, 3.0}) {
    ui::Screens().Reset();
    services.dialogs.Clear();
    OpenTavern(size, 40);
    Click("Tavern", "Command2");
    const auto& boxes = services.dialogs.Boxes();
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0].text, size < 2
                                 ? "\"I'd like a nice roasted Borck.\" you say to the barkeep."
                                 : "\"We'd like a nice roasted Borck.\" you say to the barkeep.");
    EXPECT_EQ(boxes[0].title, QString("Yummy."));
    EXPECT_EQ(Game().PartyGold, 40);
    EXPECT_FALSE(Open("Tavern"));
    EXPECT_TRUE(Visible("GenericTown"));
  }
}

TEST_F(TavernTest, SingularCaptionsForOneAdventurer) {
  OpenTavern(1, 0);
  EXPECT_EQ(Caption("Tavern", "Command1"), "I'd like something to drink.");
  EXPECT_EQ(Caption("Tavern", "Command3"), "I want some information.");
  EXPECT_EQ(Caption("Tavern", "Command4"), "Nothing, thank you.  I was just leaving.");
}

struct InfoCase {
  double sardonis;
  double deal;
  double size;
  int boxes;
  const char* last;
  bool rez;
};

TEST_F(TavernTest, InformationByTheQuests) {
  // Each case gives SardonisQuest, ReznickDeal, party size, the box count, the last box's text and
  // whether Rez appears. SardonisQuest 0 gets the refusal to strangers, and a nonzero ReznickDeal
  // gets "Rez isn't here". SardonisQuest 2 with no deal raises no box. SardonisQuest 1 with no
  // deal, plus the queued 0.1, brings Rez with five boxes.
  const InfoCase cases[] = {
      {0, 0, 2, 1,
       "I don't give information out to strangers.  Even if I knew you, it would not be for free.",
       false},
      {1, 1, 2, 1, "Rez isn't here now, and I don't like you.", false},
      {2, 99, 2, 1, "Rez isn't here now, and I don't like you.", false},
      {2, 0, 2, 0, "", false},
      {1, 0, 2, 5, "Rez would like to talk to you.", true},
  };
  for (const InfoCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.sardonis << " " << c.deal);
    ui::Screens().Reset();
    services.dialogs.Clear();
    Game().SardonisQuest = c.sardonis;
    Game().ReznickDeal = c.deal;
    for (int k = 1; k <= 6; ++k) Game().Member(k).HP = 5;
    if (c.rez) services.random.Queue(0.1);
    OpenTavern(c.size, 0);
    Click("Tavern", "Command3");
    ASSERT_EQ(services.dialogs.Boxes().size(), size_t(c.boxes));
    if (c.boxes) {
      EXPECT_EQ(LastText(), c.last);
    }
    EXPECT_EQ(Visible("Rez"), c.rez);
    // Meeting Rez closes the tavern; every other case here leaves it open.
    EXPECT_EQ(Open("Tavern"), !c.rez);
  }
  // Clear runs at the start of each case, so after the loop the log holds the last case's boxes,
  // the Rez case with two members, whose second box says "us".
  EXPECT_EQ(services.dialogs.Boxes()[1].text, "Ann triumphantly proclaims, \"Sardonis sent us.\"");
}

TEST_F(TavernTest, AloneTheProclamationSaysMe) {
  // With one member, the same Rez path says "me" in the second box.
  Game().SardonisQuest = 1;
  Game().Member(1).HP = 5;
  services.random.Queue(0.1);
  OpenTavern(1, 0);
  Click("Tavern", "Command3");
  ASSERT_GT(services.dialogs.Boxes().size(), 1u);
  EXPECT_EQ(services.dialogs.Boxes()[1].text, "Ann triumphantly proclaims, \"Sardonis sent me.\"");
}

TEST_F(TavernTest, LeavingResetsTheDrinks) {
  // After one ale StoryEvent would be 1, as the first test shows. Leaving with Command4 sets it
  // back to 0 and returns to the town screen.
  OpenTavern(2, 50);
  Order("Command5");
  Click("Tavern", "Command4");
  EXPECT_EQ(Game().StoryEvent, 0);
  EXPECT_FALSE(Open("Tavern"));
  EXPECT_TRUE(Visible("GenericTown"));
}

TEST_F(TavernTest, TheNeonSignFlickers) {
  OpenTavern(2, 0);
  // The Neon label's colour is read afresh on each call, so each check sees the colour as it is
  // after the timers advanced.
  auto colour = [] {
    auto* neon = ui::Screens().Find("Tavern")->Find<ui::Label>("Neon");
    return neon->palette().color(QPalette::WindowText);
  };
  // The colour alternates between two values each time 1200 ms of timer time passes, and is back
  // at the first value after two steps.
  EXPECT_EQ(colour(), ui::BgrColor(0x00000080));
  services.timers.Advance(1200);
  EXPECT_EQ(colour(), ui::BgrColor(0x000000FF));
  services.timers.Advance(1200);
  EXPECT_EQ(colour(), ui::BgrColor(0x00000080));
  EXPECT_EQ(Caption("Tavern", "GulPic"), "Gullus");
  // Leaving the tavern stops every running timer, including the sign's.
  Click("Tavern", "Command4");
  EXPECT_EQ(services.timers.Running(), 0);
}

TEST_F(TavernTest, TheTitleIsLargeBoldItalicRed) {
  OpenTavern(2, 0);
  ui::Screen* tavern = ui::Screens().Find("Tavern");
  ASSERT_NE(tavern, nullptr);
  auto* title = tavern->Find<ui::Label>("Label2");
  ASSERT_NE(title, nullptr);
  // The caption starts with a space and is compared exactly.
  EXPECT_EQ(title->Caption(), " Gullus's Tavern");
  EXPECT_TRUE(title->FontBold());
  EXPECT_TRUE(title->FontItalic());
  EXPECT_EQ(title->palette().color(QPalette::WindowText), ui::BgrColor(0x000000FF));
}

}  // namespace
}  // namespace qm
