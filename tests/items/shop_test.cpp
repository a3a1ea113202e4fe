// The shops: price tiers, price rows, purchases, the gold display, thanks,
// leaving, and Harkus's and Sardonis's stories.
#include <gtest/gtest.h>

#include "items/items_fixture.h"
#include "items/shop_rules.h"
#include "items/shop_screens.h"
#include "ui/pointer.h"

namespace qm {
namespace {

using qmtest::Caption;
using qmtest::Click;
using qmtest::IsShown;
using qmtest::Pump;

// ------------------------------------------------------------------ the tier

TEST(UpdatePriceTier, FromAllSixSlots) {
  // Each case gives the class of members 1 to 6, the tier before the update and the tier expected
  // after it. As the rows show, a class-7 member alone gives 1; class 12, 13 or 14 gives 2 and
  // outranks 7; a party with neither keeps whatever tier it had, 0 or 2.
  struct Case {
    std::array<double, 6> classes;
    double before;
    double after;
  } cases[] = {
      {{10, 10, 3, 5, 0, 0}, 2, 2},                               // neither: keeps its value
      {{10, 10, 3, 5, 0, 0}, 0, 0}, {{7, 10, 0, 0, 0, 0}, 2, 1},  // a Merchant only
      {{7, 13, 0, 0, 0, 0}, 0, 2},                                // both: 2 wins
      {{10, 0, 0, 0, 0, 7}, 0, 1},                                // slot 6, beyond PartySize
      {{12, 0, 0, 0, 0, 0}, 0, 2},  {{14, 0, 0, 0, 0, 0}, 1, 2}, {{11, 0, 0, 0, 0, 0}, 0, 0},
  };
  // A fresh GameState for every case, so no class or tier carries over from the row before.
  for (const Case& c : cases) {
    GameState g;
    // PartySize is 1 while all six slots hold classes: the slot-6 row shows the update reads every
    // slot, not only the party's.
    g.PartySize = 1;
    for (int k = 1; k <= 6; ++k) g.Member(k).Class = c.classes[k - 1];
    // The old tier is set on purpose, so the rows with neither class can show it is kept rather
    // than reset.
    g.PriceTier = c.before;
    UpdatePriceTier(g);
    // The first class and the old tier are streamed so a failure names its row.
    EXPECT_EQ(g.PriceTier, c.after) << c.classes[0] << " " << c.before;
  }
}

// Adds helpers that set the price tier through the party's classes, open a shop screen and buy one
// row.
class ShopTest : public qmtest::ItemsTest {
 protected:
  // The tier is not set directly: the shop is left to work it out from the classes. The reset to 0
  // is needed because a party with neither class keeps the tier it had, so tier 0 would otherwise
  // inherit the last loop's 2.
  void SetTier(int tier) {
    Game().PriceTier = 0;
    for (int k = 1; k <= 6; ++k) Game().Member(k).Class = kClassWarrior;
    if (tier == 1) Game().Member(3).Class = kClassMerchant;
    if (tier == 2) Game().Member(5).Class = kClassProgrammer;
  }
  // Pumping lets the screen finish opening before its dialogs are cleared, so greetings and story
  // boxes never reach later Texts() checks.
  void Open(const QString& shop) {
    ui::Screens().Show(shop);
    Pump();
    services.dialogs.Clear();
  }
  // Clicks a price row with plenty of gold; gives what was paid, or -1.
  int Buy(const QString& shop, const QString& row, double gold = 1000) {
    // Gold and the hand are set fresh for each click, so the gold difference and ItemInHand
    // reflect this purchase only.
    Game().PartyGold = gold;
    Game().ItemInHand = 0;
    Click(shop, row);
    // A successful purchase opens the characterlist2 member picker; with no picker, nothing was
    // bought and -1 is returned, as when gold is short.
    if (!ui::Screens().IsOpen("characterlist2")) return -1;
    // What was paid is the drop in gold: with 1000 and a 35 gp Long Sword, 1000 - 965 = 35.
    const int paid = static_cast<int>(gold - Game().PartyGold);
    // The picker is closed without giving the item to anyone, so the next Buy starts from the shop
    // again; ItemInHand is left for ExpectRows to check.
    ui::Screens().Close("characterlist2");
    Pump();
    return paid;
  }
};

// One price row: the control clicked, the item code it puts in hand, and its price at tiers 0, 1
// and 2.
struct RowCase {
  const char* label;
  double code;
  int price[3];
};

// For each tier, the tier is set through setTier and then every row is bought. A callback is used
// because the scroll shop's tier must be set directly.
void ExpectRows(ShopTest* t, const QString& shop, std::span<const RowCase> rows,
                const std::function<void(int)>& setTier,
                const std::function<int(const QString&, const QString&)>& buy) {
  // Example: at tier 1 the Warblade's Label1 costs 8, so Buy returns 1000 - 992 = 8.
  for (int tier = 0; tier <= 2; ++tier) {
    setTier(tier);
    for (const RowCase& row : rows) {
      SCOPED_TRACE(testing::Message()
                   << shop.toStdString() << " " << row.label << " tier " << tier);
      EXPECT_EQ(buy(shop, row.label), row.price[tier]);
      EXPECT_EQ(Game().ItemInHand, row.code);
      // For class-based shops this shows the purchase worked out the same tier SetTier aimed for;
      // for the scroll shop it shows the tier was left as set.
      EXPECT_EQ(Game().PriceTier, tier);
    }
  }
  (void)t;
}

TEST_F(ShopTest, WarbladeRowsAtEveryTier) {
  // Label order is not item order: Label5 is code 4 and Label4 is code 5, matching the Long Sword
  // and Mace captions checked below.
  const RowCase rows[] = {
      {"Label1", 1, {10, 8, 5}},        {"Label2", 2, {15, 12, 10}},
      {"Label3", 3, {25, 22, 17}},      {"Label5", 4, {35, 31, 22}},
      {"Label4", 5, {40, 35, 30}},      {"Label6", 4.3, {25, 22, 10}},
      {"Label7", 4.4, {25, 22, 10}},    {"Label8", 5.3, {125, 100, 70}},
      {"Label9", 6.3, {150, 130, 100}}, {"Label10", 7.4, {250, 225, 200}},
  };
  Open("Warblade");
  ExpectRows(
      this, "Warblade", rows, [this](int tier) { SetTier(tier); },
      [this](const QString& s, const QString& r) { return Buy(s, r); });
  // The captions still read the tier-0 price of 35 even though the loop last left the tier at 2;
  // the spacing inside them is exact.
  EXPECT_EQ(Caption("Warblade", "Label5"), "   Long Sword                   35 gp");
  EXPECT_EQ(Caption("Warblade", "Label4"), "   Mace                            40 gp");
  // Design rectangles are in the form's own units: rows share x 600 and size 3015 by 255, and
  // Label10 sits 2160 below Label5.
  EXPECT_EQ(qmtest::ControlOf("Warblade", "Label5")->DesignRect(), QRect(600, 2280, 3015, 255));
  EXPECT_EQ(qmtest::ControlOf("Warblade", "Label10")->DesignRect(), QRect(600, 4440, 3015, 255));
}

TEST_F(ShopTest, HarkusRowsAtEveryTierWithCheatMailOverLabel6) {
  // CheatMail, code 8, is the only row that costs nothing, and only at tier 2. Label6 is not
  // bought here.
  const RowCase rows[] = {
      {"Label1", 1.1, {10, 8, 5}},       {"Label2", 2.1, {25, 20, 15}},
      {"Label5", 4.1, {40, 35, 30}},     {"Label3", 6, {60, 50, 40}},
      {"Label4", 6.1, {75, 67, 60}},     {"Label8", 5.3, {125, 100, 70}},
      {"Label9", 6.3, {150, 130, 100}},  {"Label7", 6.4, {155, 133, 105}},
      {"Label10", 7.4, {250, 225, 200}}, {"CheatMail", 8, {300, 275, 0}},
  };
  Open("HarkusWeapons");
  ExpectRows(
      this, "HarkusWeapons", rows, [this](int tier) { SetTier(tier); },
      [this](const QString& s, const QString& r) { return Buy(s, r); });
  // CheatMail is shown at Label6's exact rectangle with the same caption, so it takes that row's
  // place on the screen.
  EXPECT_TRUE(IsShown("HarkusWeapons", "CheatMail"));
  EXPECT_EQ(qmtest::ControlOf("HarkusWeapons", "CheatMail")->DesignRect(),
            qmtest::ControlOf("HarkusWeapons", "Label6")->DesignRect());
  EXPECT_EQ(Caption("HarkusWeapons", "Label6"), Caption("HarkusWeapons", "CheatMail"));
  // Knight's Mail for nothing at tier 2, with no gold at all.
  SetTier(2);
  // Buy returns 0 rather than -1: with zero gold the picker still opens, because a price of 0 is
  // affordable.
  EXPECT_EQ(Buy("HarkusWeapons", "CheatMail", 0), 0);
  EXPECT_EQ(Game().PartyGold, 0);
}

TEST_F(ShopTest, SardonisAndScrollShopRows) {
  const RowCase sardonis[] = {
      {"Label1", 1, {10, 8, 5}},     {"Label2", 2.1, {25, 20, 15}},
      {"Label5", 3, {25, 20, 15}},   {"Label3", 4, {35, 25, 20}},
      {"Label4", 6.1, {75, 67, 60}}, {"Label8", 4.2, {80, 65, 45}},
      {"Label9", 5.2, {95, 78, 66}}, {"Label7", 7.3, {320, 250, 165}},
  };
  Open("SardonisSwords");
  ExpectRows(
      this, "SardonisSwords", sardonis, [this](int tier) { SetTier(tier); },
      [this](const QString& s, const QString& r) { return Buy(s, r); });
  // Scroll prices are the same at all three tiers; codes 90 to 96 run from Label3 to Label9.
  const RowCase scrolls[] = {
      {"Label3", 90, {25, 25, 25}},    {"Label4", 91, {50, 50, 50}},
      {"Label5", 92, {50, 50, 50}},    {"Label6", 93, {75, 75, 75}},
      {"Label7", 94, {100, 100, 100}}, {"Label8", 95, {100, 100, 100}},
      {"Label9", 96, {200, 200, 200}},
  };
  Open("ScrollShop");
  // The scroll shop never recomputes the tier: it is set here directly.
  ExpectRows(
      this, "ScrollShop", scrolls, [](int tier) { Game().PriceTier = tier; },
      [this](const QString& s, const QString& r) { return Buy(s, r); });
  // Scroll shop captions put the price after a dash, with trailing spaces, unlike the weapon rows.
  EXPECT_EQ(Caption("ScrollShop", "Label6"), "Mystery Scroll  -  75 gp  ");
}

TEST_F(ShopTest, GoldIsTakenWhenItIsEnoughAndNothingChangesWhenShort) {
  Open("Warblade");
  SetTier(0);
  // Gold exactly equal to the 250 gp price is enough and leaves 0.
  EXPECT_EQ(Buy("Warblade", "Label10", 250), 250);
  EXPECT_EQ(Game().PartyGold, 0);
  Open("ScrollShop");
  // 24 gold is one short of Label3's 25.
  Game().PartyGold = 24;
  // A Dagger already in hand shows that a refused purchase leaves the hand untouched.
  Game().ItemInHand = kDagger;
  Click("ScrollShop", "Label3");
  ASSERT_EQ(Texts(), QStringList{"You don't have enough gold."});
  EXPECT_EQ(services.dialogs.Boxes()[0].title, ui::Title("Sorry."));
  EXPECT_EQ(Game().PartyGold, 24);
  EXPECT_EQ(Game().ItemInHand, kDagger);
  // A refused purchase never opens the member picker.
  EXPECT_FALSE(ui::Screens().IsOpen("characterlist2"));
}

TEST_F(ShopTest, ABoughtItemGoesToTheMemberPicked) {
  Open("Warblade");
  // Buying prompts for a member; Command2 on the picker gives the Long Sword to member 2's first
  // pack slot, and the fixture's 500 gold drops by 35.
  Click("Warblade", "Label5");
  EXPECT_EQ(Texts(), QStringList{"Click on the character to give the item to."});
  Click("characterlist2", "Command2");
  EXPECT_EQ(Game().Member(2).Pack(1), kLongSword);
  EXPECT_EQ(Game().PartyGold, 500 - 35);
}

TEST_F(ShopTest, TheGoldDisplayCatchesUpEverySecond) {
  Open("Warblade");
  // The gold label is refreshed by a timer: at 999 ms it still shows 500, at 1000 it shows 777,
  // and closing the shop leaves no timer running.
  EXPECT_EQ(Caption("Warblade", "Label12"), "500");
  Game().PartyGold = 777;
  services.timers.Advance(999);
  EXPECT_EQ(Caption("Warblade", "Label12"), "500");
  services.timers.Advance(1);
  EXPECT_EQ(Caption("Warblade", "Label12"), "777");
  ui::Screens().Close("Warblade");
  Pump();
  EXPECT_EQ(services.timers.Running(), 0);
}

// ------------------------------------------------------------------- leaving

struct LeaveCase {
  // A shop and its leave button, the town number, BreakinArmed before leaving, whether a rudeness
  // penalty follows, BreakinPending expected after, and whom the penalty message names.
  const char* shop;
  const char* leave;
  double town;
  double breakinArmed;
  bool penalty;
  double breakinPending;
  const char* whom;
};

TEST_F(ShopTest, LeavingTheTownShops) {
  // Town 4 alone brings the penalty here. BreakinPending becomes 1 only when leaving the Warblade
  // in town 1 with BreakinArmed set.
  const LeaveCase cases[] = {
      {"Warblade", "Command1", 1, 1, false, 1, ""},
      {"Warblade", "Command1", 2, 1, false, 0, ""},
      {"Warblade", "Command1", 4, 0, true, 0, "the merchant"},
      {"ScrollShop", "Command3", 1, 1, false, 0, ""},
      {"ScrollShop", "Command3", 4, 0, true, 0, "the merchant"},
      {"Enchantress", "Command2", 1, 1, false, 0, ""},
      {"Enchantress", "Command2", 4, 0, true, 0, "the Enchantress"},
  };
  for (const LeaveCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.shop << " in " << c.town);
    // Screens and the flags under test are reset each case, so a closed shop, an earlier penalty
    // or a pending break-in cannot leak into the next.
    ui::Screens().Reset();
    Game().TownNumber = c.town;
    Game().BreakinArmed = c.breakinArmed;
    Game().BreakinPending = 0;
    Game().RudenessCount = 0;
    Game().ShopKind = 0;
    Open(c.shop);
    EXPECT_EQ(ui::CurrentPointer(), ui::Pointer::Arrow);
    Click(c.shop, c.leave);
    const QStringList texts = Texts();
    ASSERT_FALSE(texts.isEmpty());
    EXPECT_EQ(texts[0], "Goodbye!  Come again!");
    EXPECT_EQ(services.dialogs.Boxes()[0].title, ui::Title(""));
    // Each unthanked departure in town 4 adds exactly one to RudenessCount, after the goodbye box.
    EXPECT_EQ(Game().RudenessCount, c.penalty ? 1 : 0);
    if (c.penalty) {
      ASSERT_GE(texts.size(), 3);
      EXPECT_TRUE(texts[1].contains(QString("Because you did not thank ") + c.whom + ","));
      EXPECT_TRUE(texts[1].contains("polite in that store."));
      EXPECT_EQ(services.dialogs.Boxes()[1].title, ui::Title("Uh, Oh."));
    }
    EXPECT_EQ(Game().BreakinPending, c.breakinPending);
    EXPECT_EQ(Game().ShopKind, 0);
    EXPECT_EQ(Game().AtEnchantress, 0);
    EXPECT_FALSE(ui::Screens().IsOpen(c.shop));
    // Every one of these shops returns to GenericTown on leaving.
    EXPECT_TRUE(ui::Screens().IsVisible("GenericTown"));
  }
}

TEST_F(ShopTest, ThanksCountOnlyUntilAnotherScreenOpensOverTheShop) {
  Game().TownNumber = 4;
  // Thank, then leave: no penalty.
  Open("Warblade");
  // Thanking the Warblade answers with one box; Pump closes it without cancelling the thanks.
  Click("Warblade", "Command3");
  EXPECT_EQ(services.dialogs.Boxes().back().text,
            "It's a good thing you bought your weapons here.  From the looks of you, you're going "
            "to need all the help you can get!");
  Pump();  // closing the reply box is no activation
  Click("Warblade", "Command1");
  EXPECT_EQ(Game().RudenessCount, 0);
  // Thank, the member picker and its "Exit", then leave: penalty.
  ui::Screens().Reset();
  Open("ScrollShop");
  Click("ScrollShop", "Command2");
  // The picker opened over the shop cancels the earlier thanks, so leaving afterwards adds a
  // penalty.
  Click("ScrollShop", "Command1");
  EXPECT_EQ(Game().ShopKind, 3);
  Click("INVECHAR", "Command7");
  Pump();
  Click("ScrollShop", "Command3");
  EXPECT_EQ(Game().RudenessCount, 1);
  // The Enchantress: thank, then leave.
  ui::Screens().Reset();
  Open("Enchantress");
  Click("Enchantress", "Command3");
  EXPECT_EQ(services.dialogs.Boxes().back().text,
            "Oh, you are very welcome.  May magic aid you always.");
  // At the Enchantress, thanks followed directly by leaving add no penalty, so the count stays at
  // 1.
  Click("Enchantress", "Command2");
  EXPECT_EQ(Game().RudenessCount, 1);
}

TEST_F(ShopTest, TheScrollShopIsTheKeepersOwn) {
  // The keeper's name fills the screen caption, the thank button and the greeting.
  Game().ScrollKeeperName = "Tesk";
  Open("ScrollShop");
  EXPECT_EQ(ui::Screens().Find("ScrollShop")->Caption(), "Tesk's Scroll Shop");
  EXPECT_EQ(Caption("ScrollShop", "Command2"), "Thank Tesk");
  EXPECT_EQ(Caption("ScrollShop", "Label1"), "Hello, I am Tesk.");
  EXPECT_EQ(Caption("ScrollShop", "ScrollGuyPicture"), "GoodPriest");
  EXPECT_EQ(Game().ShopKind, 3);
  Click("ScrollShop", "Command2");
  EXPECT_EQ(Texts(),
            QStringList{"Oh, you are very welcome.  May the power of good follow you always."});
}

TEST_F(ShopTest, TheEnchantressOffersEnchantingAndNoSellingAfterAWeaponShop) {
  Game().TownNumber = 2;
  // The Warblade sets ShopKind 1 and leaving resets it to 0; the Enchantress's inventory then
  // offers Command7 and hides Command6, the selling button.
  Open("Warblade");
  EXPECT_EQ(Game().ShopKind, 1);
  Click("Warblade", "Command1");
  Open("Enchantress");
  EXPECT_EQ(Caption("Enchantress", "EnchantressPicture"), "ELFFEMALE");
  Click("Enchantress", "Command1");
  Click("INVECHAR", "Command1");
  EXPECT_TRUE(IsShown("Inventory", "Command7"));
  EXPECT_FALSE(IsShown("Inventory", "Command6"));
}

TEST_F(ShopTest, WarbladesInventoryOffersSelling) {
  Open("Warblade");
  Game().ShopKind = 0;
  // Command2 sets ShopKind 1 and opens the picker; choosing member 2 shows Bo's inventory with
  // selling offered.
  Click("Warblade", "Command2");
  EXPECT_EQ(Game().ShopKind, 1);
  Click("INVECHAR", "Command2");
  EXPECT_TRUE(IsShown("Inventory", "Command6"));
  EXPECT_EQ(Caption("Inventory", "NAMEPLATE"), "Bo");
}

// -------------------------------------------------------------------- Harkus

TEST_F(ShopTest, HarkusTalkButtonByTheStory) {
  // The talk button is shown at stage 3 whatever the other quests say, or when WizardQuest is 1
  // and WellQuest is 0; every other row hides it.
  struct Case {
    double wizard, well, stage;
    bool shown;
  } cases[] = {{1, 0, 0, true}, {1, 1, 0, false}, {2, 2, 2, false},
               {0, 0, 3, true}, {0, 0, 0, false}, {1, 2, 3, true}};
  for (const Case& c : cases) {
    ui::Screens().Reset();
    Game().WizardQuest = c.wizard;
    Game().WellQuest = c.well;
    Game().MainQuestStage = c.stage;
    Open("HarkusWeapons");
    EXPECT_EQ(IsShown("HarkusWeapons", "Chat"), c.shown) << c.wizard << c.well << c.stage;
    EXPECT_EQ(Game().ShopKind, 2);
    EXPECT_EQ(Caption("HarkusWeapons", "Image1"), "Harkus");
    EXPECT_TRUE(IsShown("HarkusWeapons", "Image1"));
  }
}

TEST_F(ShopTest, HarkusGreetsTheHeroesOfTheWell) {
  const QString design =
      "Welcome to my weapon shop.  I sell the best handcrafted weapons in the land.";
  // WellQuest 2 replaces the design greeting with a hail, singular for a party of 1 and plural
  // otherwise.
  struct Case {
    double well, size;
    QString text;
  } cases[] = {{2, 1, "Hail great warrior!  Welcome back to my shop."},
               {2, 3, "Hail great warriors!  Welcome back to my shop."},
               {1, 3, design},
               {0, 1, design}};
  for (const Case& c : cases) {
    ui::Screens().Reset();
    Game().WellQuest = c.well;
    Game().PartySize = c.size;
    Open("HarkusWeapons");
    EXPECT_EQ(Caption("HarkusWeapons", "Label15"), c.text);
  }
}

// One weapon for each player: the golem Magnus, who joined last, gets none;
// a party of six players, who left him out, gets six.
TEST_F(ShopTest, HarkusOffersToForgeTheOre) {
  // With the class-14 member in the last slot, the count is size - 1; without him, it is size. For
  // example, 4 with him gives 3 weapons.
  const struct {
    double size;
    bool golem;
    const char* tail;
  } cases[] = {{2, true, "make 1 weapon.  All"},
               {4, true, "make 3 weapons.  All"},
               {6, true, "make 5 weapons.  All"},
               {6, false, "make 6 weapons.  All"}};
  for (const auto& [size, golem, tail] : cases) {
    SCOPED_TRACE(tail);
    ui::Screens().Reset();
    for (int k = 1; k <= 6; ++k) Game().Member(k).Class = 10;
    // The class-14 member goes in slot size, the last of the party.
    if (golem) Game().Member(static_cast<int>(size)).Class = 14;  // Magnus, the Bodyguard
    Game().PartySize = size;
    Game().MainQuestStage = 3;
    Open("HarkusWeapons");
    // At stage 3, Chat shows one untitled box, opens ChooseYourWeapon, closes the shop and clears
    // ShopKind.
    Click("HarkusWeapons", "Chat");
    ASSERT_EQ(services.dialogs.Boxes().size(), 1u);
    const QString text = services.dialogs.Boxes()[0].text;
    EXPECT_TRUE(
        text.startsWith("     \"Oh, Zalborius said that you would be needing my services."));
    EXPECT_TRUE(text.contains(tail)) << text.toStdString();
    EXPECT_TRUE(text.endsWith("tell me what kind of weapon you want,\" says Harkus."));
    EXPECT_EQ(services.dialogs.Boxes()[0].title, ui::Title(""));
    EXPECT_TRUE(ui::Screens().IsVisible("ChooseYourWeapon"));
    EXPECT_FALSE(ui::Screens().IsOpen("HarkusWeapons"));
    EXPECT_EQ(Game().ShopKind, 0);
  }
  // ForgingOffer builds the whole text; a count of 1 uses the singular "weapon".
  EXPECT_EQ(ForgingOffer(1),
            "     \"Oh, Zalborius said that you would be needing my services.  I can forge that "
            "ore pretty easily.  It looks like you have just enough ore to make 1 weapon.  All "
            "you have to do is tell me what kind of weapon you want,\" says Harkus.");
}

TEST_F(ShopTest, TalkingToHarkusLeavesTheShop) {
  // With WizardQuest 1, Chat opens TalkWithHarkus with no box at all.
  Game().WizardQuest = 1;
  Open("HarkusWeapons");
  Click("HarkusWeapons", "Chat");
  EXPECT_TRUE(Texts().isEmpty());
  EXPECT_TRUE(ui::Screens().IsVisible("TalkWithHarkus"));
  EXPECT_FALSE(ui::Screens().IsOpen("HarkusWeapons"));
  EXPECT_EQ(Game().ShopKind, 0);
}

TEST_F(ShopTest, HarkusThanksByTheWizardsQuest) {
  // The shop stays open across cases and dialogs are cleared each time; quest 1 gets a blessing,
  // quest 2 gets no reply, and any other value gets the default thanks.
  struct Case {
    double quest;
    QStringList texts;
  } cases[] = {
      {0, {"Thank you for visiting my shop.  I hope to see you again."}},
      {99, {"Thank you for visiting my shop.  I hope to see you again."}},
      {1, {"May the power of good protect you always."}},
      {2, {}},
  };
  Open("HarkusWeapons");
  for (const Case& c : cases) {
    services.dialogs.Clear();
    Game().WizardQuest = c.quest;
    Click("HarkusWeapons", "Command3");
    EXPECT_EQ(Texts(), c.texts) << c.quest;
  }
}

TEST_F(ShopTest, LeavingHarkusAndSardonis) {
  // Town 4 would penalise the other shops, yet neither of these raises RudenessCount.
  Game().TownNumber = 4;  // no manners here: these shops never jail anyone
  Open("HarkusWeapons");
  Click("HarkusWeapons", "Command2");
  EXPECT_EQ(Game().ShopKind, 2);
  // Command7 closes the picker that Command2 opened; Harkus then returns to Saletes, not
  // GenericTown.
  Click("INVECHAR", "Command7");
  Pump();
  services.dialogs.Clear();
  Click("HarkusWeapons", "Command1");
  EXPECT_EQ(Texts().value(0), "Goodbye!  Come again!");
  EXPECT_EQ(Game().ShopKind, 0);
  EXPECT_EQ(Game().RudenessCount, 0);
  EXPECT_FALSE(ui::Screens().IsOpen("HarkusWeapons"));
  EXPECT_TRUE(ui::Screens().IsVisible("Saletes"));

  ui::Screens().Reset();
  Open("SardonisSwords");
  Click("SardonisSwords", "Command1");
  EXPECT_EQ(Texts().value(0), "Goodbye!");
  EXPECT_EQ(Game().ShopKind, 0);
  EXPECT_EQ(Game().RudenessCount, 0);
  EXPECT_FALSE(ui::Screens().IsOpen("SardonisSwords"));
  EXPECT_TRUE(ui::Screens().IsVisible("GenericTown"));
}

TEST_F(ShopTest, SardonisTellsHisStoryAndPays) {
  Game().PartyGold = 30;
  // Show is used instead of Open so the four story boxes are kept, not cleared.
  ui::Screens().Show("SardonisSwords");
  ASSERT_EQ(services.dialogs.Boxes().size(), 4u);
  const ui::Title titles[] = {QString(""), QString(""), QString("Hmmm, a red arrow?"), QString("")};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(services.dialogs.Boxes()[i].title, titles[i]) << i;
  EXPECT_EQ(services.dialogs.Boxes()[0].text,
            "   You help Sardonis off the floor and begin to question him.  You ask him who the "
            "men were.");
  EXPECT_EQ(services.dialogs.Boxes()[1].text,
            "   \"Those thugs were hustlers, thats what they were.  They're hustlers from the "
            "Blade.  I've got to close my shop down.  The Blade'll just send more to kill me.\"");
  EXPECT_EQ(services.dialogs.Boxes()[2].text,
            "You pull the arrow from the chest of the slain mercenary.  It is made of finely "
            "crafted red wood, and is fledged with red feathers.  You ask Sardonis if he's ever "
            "seen an arrow like this before.  His eyes shift a little.  He obviously recognizes "
            "the arrow.");
  EXPECT_EQ(services.dialogs.Boxes()[3].text,
            "\"No.  I've never seen an arrow like that before.  Listen, I've got to close this "
            "shop before those thugs come back.  Here's 20 gold pieces.  Go to the tavern and talk "
            "to Inn Master Gullus.  He'll fill you in on the situation in this city.  Tell him "
            "Sardonis sent you if he doesn't feel like talking.\"");
  // The story adds 20 gold, but the label keeps the old 30 until the next one-second tick.
  EXPECT_EQ(Game().PartyGold, 50);
  EXPECT_EQ(Game().SardonisQuest, 1);
  EXPECT_EQ(Game().ShopKind, 1);
  EXPECT_EQ(Caption("SardonisSwords", "Image1"), "SomeGuy");
  EXPECT_EQ(Caption("SardonisSwords", "Label12"), "30");
  services.timers.Advance(1000);
  EXPECT_EQ(Caption("SardonisSwords", "Label12"), "50");
  services.dialogs.Clear();
  Click("SardonisSwords", "Command3");
  ASSERT_EQ(services.dialogs.Boxes().size(), 1u);
  EXPECT_EQ(services.dialogs.Boxes()[0].text, "Thank you, too, but I have to leave.");
  // The thanks reply has no title at all, unlike the goodbye box's empty Title("").
  EXPECT_EQ(services.dialogs.Boxes()[0].title, std::nullopt);
}

}  // namespace
}  // namespace qm
