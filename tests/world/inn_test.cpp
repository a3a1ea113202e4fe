// The inn, its room and RestParty.
#include "world/inn.h"

#include "world/inn_training_rules.h"
#include "world/town_screens.h"
#include "world/town_test_fixture.h"

namespace qm {
namespace {

class InnTest : public TownTest {
 protected:
  // Town 6 is entered through the Saletes screen and all other towns through GenericTown. The
  // dialogs are cleared so that boxes shown on entry do not count against the inn's own boxes.
  void OpenInn(double town) {
    Enter(town);
    Click(town == 6 ? "Saletes" : "GenericTown", "INN");
    services.dialogs.Clear();
  }
};

// Holds the starting gold, the gold expected after renting, whether the room should open, and how
// many boxes should appear.
struct RentCase {
  double gold;
  double after;
  bool room;
  int boxes;
};

TEST_F(InnTest, RentingByTheGoldThePartyHas) {
  // The rent is 8 gold. 8 leaves 0 and 9 leaves 1 with no box. 5 pays all it has, with one box. 0
  // and -3 are refused with one box, and the gold is left unchanged.
  const RentCase cases[] = {
      {8, 0, true, 0}, {9, 1, true, 0}, {5, 0, true, 1}, {0, 0, false, 1}, {-3, -3, false, 1}};
  for (const RentCase& c : cases) {
    SCOPED_TRACE(c.gold);
    // Each case starts with no screens, so the room or inn from the previous case cannot affect
    // it.
    ui::Screens().Reset();
    Game().PartyGold = c.gold;
    OpenInn(1);
    Click("LocalInn", "Command1");
    EXPECT_EQ(Game().PartyGold, c.after);
    EXPECT_EQ(Visible("InnRoom"), c.room);
    ASSERT_EQ(services.dialogs.Boxes().size(), size_t(c.boxes));
    // A partial payment shows a box whose title is the empty string. A refusal shows a box with no
    // title at all (nullopt), and the inn takes input again.
    if (c.gold > 0 && c.gold < 8) {
      EXPECT_EQ(LastText(),
                "Well, since you look like you need the rest, I'll just take what "
                "ever you can pay.");
      EXPECT_EQ(services.dialogs.Boxes()[0].title, QString(""));
    }
    if (c.gold <= 0) {
      EXPECT_EQ(LastText(),
                "I'm sorry, you have no gold to pay for the room.  I'll have to ask "
                "you to leave.");
      ASSERT_GT(services.dialogs.Boxes().size(), 0u);
      EXPECT_EQ(services.dialogs.Boxes()[0].title, std::nullopt);
      EXPECT_TRUE(ui::Screens().TakesInput("LocalInn"));
    }
  }
}

// Renting with 20 gold: the first rental leaves 12 and the second leaves 4. While the room is
// open, the inn takes no input.
TEST_F(InnTest, OneRestPerRentalAndTheInnWaitsMeanwhile) {
  Game().PartyGold = 20;
  Game().Member(2).MaxHP = 30;
  Game().Member(2).HP = 4;
  OpenInn(1);
  Click("LocalInn", "Command1");
  EXPECT_FALSE(ui::Screens().TakesInput("LocalInn"));
  EXPECT_EQ(Caption("InnRoom", "STATSLOT2"), "4/30");
  // Command3 rests the party: member 2 goes from 4/30 to 30/30, and the button is then disabled,
  // so only one rest is allowed per rental.
  Click("InnRoom", "Command3");
  EXPECT_EQ(Caption("InnRoom", "STATSLOT2"), "30/30");
  EXPECT_FALSE(IsEnabled("InnRoom", "Command3"));
  Click("InnRoom", "Command5");
  EXPECT_FALSE(Open("InnRoom"));
  EXPECT_TRUE(ui::Screens().TakesInput("LocalInn"));
  EXPECT_EQ(ui::Screens().Active(), "LocalInn");
  Game().Member(2).HP = 1;
  // Renting again costs another 8 (12 becomes 4) and enables the rest button again.
  Click("LocalInn", "Command1");
  EXPECT_EQ(Game().PartyGold, 4);
  EXPECT_TRUE(IsEnabled("InnRoom", "Command3"));
}

TEST_F(InnTest, RoomRowsFollowThePartySize) {
  for (double size : {1.0, 3.0, 6.0}) {
    ui::Screens().Reset();
    Game().PartySize = size;
    Game().PartyGold = 100;
    OpenInn(2);
    Click("LocalInn", "Command1");
    for (int k = 1; k <= 6; ++k) {
      const QString n = QString::number(k);
      // Rows up to the party size are shown and later rows are hidden. The name captions still
      // match every member, including hidden rows.
      EXPECT_EQ(IsShown("InnRoom", "NameSlot" + n), k <= size) << size << " " << k;
      EXPECT_EQ(IsShown("InnRoom", "STATSLOT" + n), k <= size) << size << " " << k;
      EXPECT_EQ(Caption("InnRoom", "NameSlot" + n), Game().Member(k).Name);
    }
  }
}

struct InnLabelCase {
  double town;
  const char* portrait;
  const char* slogan;
  const char* sign;
  const char* intro;
};

// Each case checks one place's portrait, slogan, sign and intro captions. The list includes
// Saletes (town 6), which is opened through its own screen.
TEST_F(InnTest, TheInnOfEachPlace) {
  const InnLabelCase cases[] = {
      {3, "Gullus", "Soft Pillows, Good Food", "Millan's Inn", "Hello, I am Inn Master Millan."},
      {1, "HUMANMALE", "A Great Place to Stay", "Jarnakian's Inn",
       "Hello, I am Inn Master Jarnakian."},
      {4, "SPRITEMALE", "Excellent Service", "Brign's Inn", "Hello, I am Inn Master Brign."},
      {6, "ELFMALE", "Rest, Rest, Rest", "Phinny's Inn", "Hello, I am Inn Master Phinny."},
      {15, "REPTILLIAN", "The Best Inn in the Crag", "Gibbux's Inn",
       "Hello, I am Inn Master Gibbux."},
  };
  for (const InnLabelCase& c : cases) {
    SCOPED_TRACE(c.sign);
    ui::Screens().Reset();
    OpenInn(c.town);
    EXPECT_EQ(Caption("LocalInn", "Innkeeppicture"), c.portrait);
    EXPECT_EQ(Caption("LocalInn", "InnLogo"), c.slogan);
    EXPECT_EQ(Caption("LocalInn", "InnSign"), c.sign);
    EXPECT_EQ(Caption("LocalInn", "InnIntro"), c.intro);
  }
}

TEST_F(InnTest, EveryPlaceHasItsOwnSlogan) {
  const char* const slogans[] = {
      "A Great Place to Stay", "Affordable Prices",    "Soft Pillows, Good Food",
      "Excellent Service",     "For Food and Fun",     "Rest, Rest, Rest",
      "Hey, why not?",         "The Best Inn in Town", "Adventurers' Delight",
      "Nice Room, Nice View",  "We're Always Open",    "A Good Place to Sleep",
      "A Place to Stay",       "Big People, Big Beds", "The Best Inn in the Crag",
  };
  for (int town = 1; town <= 15; ++town) {
    SCOPED_TRACE(town);
    ui::Screens().Reset();
    OpenInn(town);
    // The slogans are listed by town, so town n uses entry n - 1.
    EXPECT_EQ(Caption("LocalInn", "InnLogo"), slogans[town - 1]);
  }
}

TEST_F(InnTest, TheExitSaysGoodbyeAndClearsTheEnchantressFlag) {
  Game().AtEnchantress = 1;
  OpenInn(1);
  // Command4 leaves the inn: it shows the goodbye box, resets AtEnchantress to 0, closes LocalInn
  // and shows the town again.
  Click("LocalInn", "Command4");
  EXPECT_EQ(Texts(), QStringList({"Goodbye!  Come again!"}));
  EXPECT_EQ(Game().AtEnchantress, 0);
  EXPECT_FALSE(Open("LocalInn"));
  EXPECT_TRUE(Visible("GenericTown"));
}

TEST_F(InnTest, PintariaThanksBeforeTheRoomDoNotCount) {
  Game().PartyGold = 50;
  OpenInn(4);
  // Thanking with Command2 and then renting before leaving still counts as rudeness once. The
  // texts include both the thanks reply and the rudeness message.
  Click("LocalInn", "Command2");
  Click("LocalInn", "Command1");
  Click("InnRoom", "Command5");
  Click("LocalInn", "Command4");
  EXPECT_EQ(Game().RudenessCount, 1);
  EXPECT_TRUE(Texts().join("|").contains("thank the Inn Master"));
  EXPECT_TRUE(Texts().join("|").contains("polite in the inn."));
}

TEST_F(InnTest, ThanksRightBeforeTheExitCount) {
  OpenInn(4);
  // Thanking just before leaving counts as polite: the rudeness count stays 0, and the first box
  // is the thanks reply.
  Click("LocalInn", "Command2");
  Click("LocalInn", "Command4");
  EXPECT_EQ(Game().RudenessCount, 0);
  EXPECT_EQ(Texts().first(),
            "You are quite welcome.  May you continue to be well rested and healthy.");
}

// ---------------------------------------------------------------- RestParty

struct RestCase {
  double race;
  double cls;
  double usesBefore;
  double usesAfter;
};

TEST(RestPartyTest, EverySlotRestsAndPowersAreReadied) {
  const RestCase cases[] = {
      {7, 3, 0, 0},  // Human Cleric: no power
      {4, 3, 0, 1},  // Halfling Cleric: the race's power
      {7, 6, 1, 1},  // Mage keeps what it had
      {7, 1, 0, 1},  // Human Assassin
      {1, 10, 0, 0}, {5, 10, 0, 1}, {11, 7, 0, 1}, {2, 13, 0, 1}, {13, 14, 0, 0},
  };
  // One game state is used for every case. Member 1 is reset to a default PartyMember each time so
  // nothing carries over between cases.
  GameState g;
  for (size_t i = 0; i < std::size(cases); ++i) {
    const RestCase& c = cases[i];
    SCOPED_TRACE(i);
    PartyMember& m = g.Member(1);
    m = PartyMember{};
    m.Race = c.race;
    m.Class = c.cls;
    m.SpecialUses = c.usesBefore;
    m.MaxHP = 30;
    // HP starts negative to show that resting sets HP to MaxHP, even from below zero. Spell points
    // are filled to their maximum the same way.
    m.HP = -4;
    m.MaxSpellPoints = 12;
    m.SpellPoints = 2;
    RestParty(g);
    // SpecialUses depends on race and class as listed in the cases; a member that already has a
    // use keeps it.
    EXPECT_EQ(m.SpecialUses, c.usesAfter);
    EXPECT_EQ(m.HP, 30);
    EXPECT_EQ(m.SpellPoints, 12);
  }
}

TEST(RestPartyTest, UnusedSlotsRestToo) {
  GameState g;
  // Party size is 1, but slots 5 and 6 are changed too. Slot 6 rests to its MaxHP of 17 and gets
  // its race's use, and slot 5's HP of 3 ends at 0, so resting acts on every slot regardless of
  // party size.
  g.PartySize = 1;
  g.Member(6).MaxHP = 17;
  g.Member(6).Race = 8;
  g.Member(5).HP = 3;
  RestParty(g);
  EXPECT_EQ(g.Member(6).HP, 17);
  EXPECT_EQ(g.Member(6).SpecialUses, 1);
  EXPECT_EQ(g.Member(5).HP, 0);
}

}  // namespace
}  // namespace qm
