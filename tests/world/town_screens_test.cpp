// The town screens: the dress of every place, the buttons, Saletes and its
// well, the guide service, the break-in and the way out of the town.
#include "world/town_screens.h"

#include "state/politeness.h"
#include "ui/pointer.h"
#include "world/town_test_fixture.h"

namespace qm {
namespace {

// One town's expected dressing: the window caption, the captions of five buttons, and whether
// Median's or Pintaria's specials are shown.
struct DressCase {
  double town;
  const char* caption;
  const char* inn;
  const char* scroll;
  const char* enchantress;
  const char* leave;
  const char* weapon;
  bool median;
  bool pintaria;
};

TEST_F(TownTest, EveryPlaceIsDressedWithItsPeopleAndSpecials) {
  const DressCase cases[] = {
      {1, "Welcome to Wenbury", "Jarnakian's Inn", "Sarto's Scrolls", "The Enchantress",
       "Out of the Town", "War Blade Weapon Shop", false, false},
      {2, "Welcome to Carrowsville", "Marhar's Inn", "Bolo's Scrolls", "The Enchantress",
       "Out of the Town", "War Blade Weapon Shop", false, false},
      {3, "Welcome to Median", "Millan's Inn", "Gullus's Tavern", "The Enchantress",
       "Out of the City", "War Blade Main Office", true, false},
      {4, "Welcome to Pintaria", "Brign's Inn", "Armax's Scrolls", "The Enchantress",
       "Out of the Town", "War Blade Weapon Shop", false, true},
      {5, "Welcome to Silvan", "Woodsnip's Inn", "Zangar's Scrolls", "The Enchantress",
       "Out of the Town", "War Blade Weapon Shop", false, false},
      {6, "Welcome to Saletes", "Jazz's Inn", "Vil's Scrolls", "The Enchantress", "Out of the Town",
       "War Blade Weapon Shop", false, false},
      {7, "Welcome to Anvilton", "Breedsteel's Inn", "Tesk's Scrolls", "The Enchantress",
       "Out of the Town", "War Blade Weapon Shop", false, false},
      {8, "Welcome to Ironbrier", "Olivian's Inn", "Ranso's Scrolls", "Temple of Targe",
       "Out of the Town", "War Blade Weapon Shop", false, false},
      {9, "Welcome to Yersnip", "Karkian's Inn", "Jimbi's Scrolls", "The Enchantress",
       "Out of the Town", "War Blade Weapon Shop", false, false},
      {10, "Welcome to Parranal", "Aster's Inn", "Ount's Scrolls", "The Enchantress",
       "Out of the Town", "War Blade Weapon Shop", false, false},
      {11, "Welcome to Wallydoodle", "Farcry's Inn", "Phizzle's Scrolls", "The Enchantress",
       "Out of the Town", "War Blade Weapon Shop", false, false},
      {12, "Welcome to Guggldyzow", "Dejenaro's Inn", "Rio's Scrolls", "Guides", "Out of the Town",
       "War Blade Weapon Shop", false, false},
      {13, "Welcome to Bulton", "Hareeswar's Inn", "Larc's Scrolls", "The Enchantress",
       "Out of the Town", "War Blade Weapon Shop", false, false},
      {14, "Welcome to Merse", "Scanceo's Inn", "Korscie's Scrolls", "The Enchantress",
       "Out of the Town", "War Blade Weapon Shop", false, false},
      {15, "Welcome to Ssland's Crag", "Gibbux's Inn", "Yempa's Scrolls", "The Enchantress",
       "Out of the Town", "War Blade Weapon Shop", false, false},
  };
  for (const DressCase& c : cases) {
    SCOPED_TRACE(c.caption);
    ui::Screens().Reset();
    // The screens are reset and the town screen is shown directly with TownNumber set, so the
    // number alone picks the dressing.
    Game().TownNumber = c.town;
    ui::Screens().Show("GenericTown");
    Pump();
    EXPECT_EQ(ui::Screens().Find("GenericTown")->Caption(), c.caption);
    EXPECT_EQ(Caption("GenericTown", "INN"), c.inn);
    EXPECT_EQ(Caption("GenericTown", "SCROLL"), c.scroll);
    EXPECT_EQ(Caption("GenericTown", "ENCHANTRESSbutton"), c.enchantress);
    EXPECT_EQ(Caption("GenericTown", "LEAVE"), c.leave);
    EXPECT_EQ(Caption("GenericTown", "WEAPON"), c.weapon);
    // Only Median (town 3) shows Command1 and the SardonisL label and hides the town hall button.
    // Only Pintaria (town 4) shows the two POLITE labels.
    EXPECT_EQ(IsShown("GenericTown", "Command1"), c.median);
    EXPECT_EQ(IsShown("GenericTown", "SardonisL"), c.median);
    EXPECT_EQ(IsShown("GenericTown", "TOWNHALLBUTTON"), !c.median);
    EXPECT_EQ(IsShown("GenericTown", "POLITE"), c.pintaria);
    EXPECT_EQ(IsShown("GenericTown", "POLITE1"), c.pintaria);
  }
  // The last town dressed was 15, and its race and scroll keeper name stay in the game state after
  // the loop.
  EXPECT_EQ(Game().TownRace, 8);
  EXPECT_EQ(Game().ScrollKeeperName, "Yempa");
}

TEST_F(TownTest, MerseShowsKintukkiOnlyAtStageFive) {
  // Only stage 5 shows Kintukki's House; stages 0, 4 and 6 keep The Enchantress.
  for (double stage : {0.0, 4.0, 5.0, 6.0}) {
    ui::Screens().Reset();
    Game().MainQuestStage = stage;
    Enter(14);
    EXPECT_EQ(Caption("GenericTown", "ENCHANTRESSbutton"),
              stage == 5 ? "Kintukki's House" : "The Enchantress")
        << stage;
  }
}

TEST_F(TownTest, TheDesignOfTheTownScreen) {
  Enter(1);
  ui::Screen* town = ui::Screens().Find("GenericTown");
  EXPECT_EQ(town->ClientSizeTw(), QSize(7170, 5520));
  EXPECT_EQ(town->PositionTw(), QPoint(1125, 1200));
  EXPECT_EQ(town->BackColor(), 0x000000FFu);
  // Median's Command1 has exactly the design rectangle of the town hall button, which it replaces
  // in that town.
  EXPECT_EQ(qmtest::ControlOf("GenericTown", "Command1")->DesignRect(),
            qmtest::ControlOf("GenericTown", "TOWNHALLBUTTON")->DesignRect());
  EXPECT_EQ(qmtest::ControlOf("GenericTown", "LEAVE")->DesignRect(), QRect(2040, 5040, 3015, 435));
  EXPECT_EQ(Caption("GenericTown", "Label1"), "Where do you wish to go?");
  EXPECT_EQ(Caption("GenericTown", "POLITE"), " Please Be Polite.");
}

struct OpenCase {
  double town;
  const char* button;
  const char* opens;
};

TEST_F(TownTest, ServiceButtonsHideTheTownAndOpenTheirScreen) {
  // Town 3's SCROLL opens the tavern and town 12's ENCHANTRESSbutton opens Guides. Every other
  // button is tested in Wenbury.
  const OpenCase cases[] = {
      {1, "INN", "LocalInn"},
      {1, "TOWNHALLBUTTON", "TOWNHALL"},
      {1, "TRAINING", "TrainingHall"},
      {1, "SCROLL", "ScrollShop"},
      {3, "SCROLL", "Tavern"},
      {1, "WEAPON", "Warblade"},
      {1, "ENCHANTRESSbutton", "Enchantress"},
      {12, "ENCHANTRESSbutton", "Guides"},
  };
  for (const OpenCase& c : cases) {
    SCOPED_TRACE(c.opens);
    ui::Screens().Reset();
    Enter(c.town);
    Click("GenericTown", c.button);
    EXPECT_TRUE(Visible(c.opens));
    // The town screen is hidden but not closed.
    EXPECT_FALSE(Visible("GenericTown"));
    EXPECT_TRUE(Open("GenericTown"));
  }
}

TEST_F(TownTest, TheTempleTurnsThePartyAway) {
  // In Ironbrier (town 8) the enchantress button leads to the temple, which only shows a "Sorry."
  // box and leaves the party on the town screen.
  Enter(8);
  Click("GenericTown", "ENCHANTRESSbutton");
  ASSERT_EQ(services.dialogs.Boxes().size(), 1u);
  EXPECT_EQ(services.dialogs.Boxes()[0].title, QString("Sorry."));
  EXPECT_TRUE(LastText().startsWith("The Temple of Targe is only for monks"));
  EXPECT_TRUE(Visible("GenericTown"));
}

TEST_F(TownTest, KintukkisHouseClosesTheTown) {
  // At stage 5 in Merse, the button raises two boxes and opens Kintukki's screen, closing the town
  // rather than hiding it.
  Game().MainQuestStage = 5;
  Enter(14);
  Click("GenericTown", "ENCHANTRESSbutton");
  ASSERT_EQ(Texts().size(), 2);
  EXPECT_TRUE(Texts()[0].contains("grain silo in the back.\r     You knock on the big red door."));
  EXPECT_TRUE(Visible("Kintukki"));
  EXPECT_FALSE(Open("GenericTown"));
}

TEST_F(TownTest, MediansWeaponButtonAsksAboutTheMainOffice) {
  Enter(3);
  // A Yes goes to the Office over the hidden town. A No goes to the Warblade shop, and the Office
  // never opens.
  services.dialogs.QueueYes();
  Click("GenericTown", "WEAPON");
  EXPECT_EQ(LastText(), "Would you like to go to the main office of the War Blade Weapon Shop?");
  EXPECT_TRUE(Visible("Office"));
  EXPECT_FALSE(Visible("GenericTown"));

  ui::Screens().Reset();
  Enter(3);
  services.dialogs.QueueNo();
  Click("GenericTown", "WEAPON");
  EXPECT_TRUE(Visible("Warblade"));
  EXPECT_FALSE(Open("Office"));

  ui::Screens().Reset();
  // With SardonisQuest 2 no question is asked. The log, cleared after entering, holds only the
  // refusal, and the town stays shown.
  Game().SardonisQuest = 2;
  Enter(3);
  services.dialogs.Clear();
  Click("GenericTown", "WEAPON");
  EXPECT_EQ(Texts(), QStringList({"You decide that it is not a good idea to go back in there."}));
  EXPECT_TRUE(Visible("GenericTown"));
}

struct SardonisCase {
  double wizard;
  double sardonis;
  const char* text;
  const char* title;
};

TEST_F(TownTest, SardonisSwordsAnswersByTheQuests) {
  // Only WizardQuest 2 with SardonisQuest 1 or 2 shows the abandoned shop, with its own title. The
  // other pairs tested, WizardQuest 99 included, give the not-open text with an empty title.
  const SardonisCase cases[] = {
      {0, 0, "This new shop, Sardonis's Swords, is not open for business yet.", ""},
      {1, 0, "This new shop, Sardonis's Swords, is not open for business yet.", ""},
      {99, 1, "This new shop, Sardonis's Swords, is not open for business yet.", ""},
      {2, 1, "This shop has been abandoned by Sardonis.", "Sorry, we're closed"},
      {2, 2, "This shop has been abandoned by Sardonis.", "Sorry, we're closed"},
  };
  for (const SardonisCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.wizard << " " << c.sardonis);
    ui::Screens().Reset();
    services.dialogs.Clear();
    Game().WizardQuest = c.wizard;
    Game().SardonisQuest = c.sardonis;
    Enter(3);
    Click("GenericTown", "Command1");
    ASSERT_EQ(services.dialogs.Boxes().size(), 1u);
    EXPECT_EQ(LastText(), c.text);
    EXPECT_EQ(services.dialogs.Boxes()[0].title, QString(c.title));
    EXPECT_TRUE(Visible("GenericTown"));
  }
}

TEST_F(TownTest, LeavingSardonisInPeaceOpensHisShop) {
  // WizardQuest 2 with SardonisQuest 0 asks a question instead. Yes gives three boxes, opens
  // SardonisSwords, closes the town and starts no battle.
  Game().WizardQuest = 2;
  Enter(3);
  services.dialogs.QueueYes();
  Click("GenericTown", "Command1");
  EXPECT_EQ(Texts().size(), 3);
  EXPECT_TRUE(LastText().contains("\"Oh, no!  The Red Arrow!\""));
  EXPECT_TRUE(Visible("SardonisSwords"));
  EXPECT_FALSE(Open("GenericTown"));
  EXPECT_FALSE(Open("BattleScreen"));
}

TEST_F(TownTest, RushingTheMenStartsTheMercenaryFight) {
  ReadyToFight();
  Game().WizardQuest = 2;
  Game().CurrentMember = 3;
  Enter(3);
  // No rushes the men, starts the mercenary fight and closes the town.
  services.dialogs.QueueNo();
  Click("GenericTown", "Command1");
  EXPECT_EQ(LastText(), "  You decide to rush the men, and save the poor shopkeeper.");
  ExpectFight({21, "Mercenary", 3, 39, 8, 7, "Mercenary", "Mercenaries"});
  EXPECT_FALSE(Open("GenericTown"));
}

TEST_F(TownTest, TheOptionsPictureDisablesTheTown) {
  Enter(1);
  // Image2 opens Options, and the town stays open but stops taking input.
  Click("GenericTown", "Image2");
  EXPECT_TRUE(Visible("Options"));
  EXPECT_FALSE(ui::Screens().TakesInput("GenericTown"));
}

// ---------------------------------------------------------------- leaving

TEST_F(TownTest, OutOfTheTownShowsTheMapAtTheSamePlace) {
  // Leaving closes the town and shows the map, keeps TownNumber and raises no box.
  Enter(1);
  Click("GenericTown", "LEAVE");
  EXPECT_TRUE(Visible("MapScreen"));
  EXPECT_FALSE(Open("GenericTown"));
  EXPECT_EQ(Game().TownNumber, 1);
  EXPECT_TRUE(Texts().isEmpty());
}

TEST_F(TownTest, PintariaExecutesAfterThreeOffencesOnly) {
  // With two offences the party leaves Pintaria normally. Three offences raise two boxes, the
  // first titled kExecutionTitle, set GameOver to 1 and show YOULOSE with neither the town nor the
  // map open.
  Game().RudenessCount = 2;
  Enter(4);
  Click("GenericTown", "LEAVE");
  EXPECT_TRUE(Visible("MapScreen"));
  EXPECT_EQ(Game().GameOver, 0);

  ui::Screens().Reset();
  Game().RudenessCount = 3;
  Enter(4);
  Click("GenericTown", "LEAVE");
  ASSERT_EQ(services.dialogs.Boxes().size(), 2u);
  EXPECT_EQ(services.dialogs.Boxes()[0].title, kExecutionTitle);
  EXPECT_EQ(Game().GameOver, 1);
  EXPECT_TRUE(Visible("YOULOSE"));
  EXPECT_FALSE(Open("GenericTown"));
  EXPECT_FALSE(Open("MapScreen"));
}

TEST_F(TownTest, RudenessElsewhereNeverExecutes) {
  // Seven offences execute nobody in Wenbury or in Saletes, whose own screen carries the LEAVE
  // button there.
  Game().RudenessCount = 7;
  Enter(1);
  Click("GenericTown", "LEAVE");
  EXPECT_TRUE(Visible("MapScreen"));
  ui::Screens().Reset();
  Enter(6);
  Click("Saletes", "LEAVE");
  EXPECT_TRUE(Visible("MapScreen"));
  EXPECT_FALSE(Open("Saletes"));
  EXPECT_EQ(Game().GameOver, 0);
}

// Left behind the map (the beast's fight leaves it loaded), the town screen
// shown for another place is dressed for that place.
TEST_F(TownTest, ATownLeftLoadedIsDressedAfreshForTheNextPlace) {
  // Town 10 stays loaded but hidden behind the map. TownNumber is changed to 1 while the map is
  // up, so showing the same screen again must dress it afresh for Wenbury, TownName included.
  Enter(10);
  ui::Screens().Hide("GenericTown");
  ui::Screens().Show("MapScreen");
  Pump();
  Game().TownNumber = 1;
  ui::Screens().Close("MapScreen");
  ui::Screens().Show("GenericTown");
  Pump();
  EXPECT_EQ(ui::Screens().Find("GenericTown")->Caption(), "Welcome to Wenbury");
  EXPECT_EQ(Caption("GenericTown", "INN"), "Jarnakian's Inn");
  EXPECT_EQ(Game().TownName, "Wenbury");
}

TEST_F(TownTest, TheBreakinStartsOnceOverWenbury) {
  // Entering Wenbury with both flags set shows the break-in and clears both flags, so showing the
  // town again later does not start it a second time.
  Game().BreakinPending = 1;
  Game().BreakinArmed = 1;
  Enter(1);
  EXPECT_TRUE(Visible("BreakinScreen"));
  EXPECT_EQ(Game().BreakinPending, 0);
  EXPECT_EQ(Game().BreakinArmed, 0);
  ui::Screens().Close("BreakinScreen");
  Pump();
  ui::Screens().Show("GenericTown");
  Pump();
  EXPECT_FALSE(Open("BreakinScreen"));
  EXPECT_TRUE(Visible("GenericTown"));
}

TEST_F(TownTest, NoBreakinElsewhereOrWhenNotPending) {
  // In town 2 a pending break-in neither starts nor is cleared. In town 1 with nothing pending,
  // none starts.
  Game().BreakinPending = 1;
  Enter(2);
  EXPECT_FALSE(Open("BreakinScreen"));
  EXPECT_EQ(Game().BreakinPending, 1);
  ui::Screens().Reset();
  Game().BreakinPending = 0;
  Enter(1);
  EXPECT_FALSE(Open("BreakinScreen"));
}

TEST_F(TownTest, ActivationGivesTheArrowBack) {
  // Entering a town sets the pointer back to the arrow even when an hourglass was left set.
  ui::SetPointer(ui::Pointer::Hourglass);
  Enter(1);
  EXPECT_EQ(ui::CurrentPointer(), ui::Pointer::Arrow);
}

// ---------------------------------------------------------------- Saletes

struct CureCase {
  // The fields are WellQuest, SardonisQuest, MainQuestStage and whether Saletes should look cured.
  double well;
  double sardonis;
  double stage;
  bool cured;
};

TEST_F(TownTest, SaletesIsCuredByAnyOfItsThreeConditions) {
  // Any one of WellQuest 2, SardonisQuest 1 or MainQuestStage 1 cures the town; WellQuest 1 alone
  // does not. Cured and uncured differ in back colour and in Image1's picture, while the caption
  // and the inn stay the same.
  const CureCase cases[] = {
      {0, 0, 0, false}, {1, 0, 0, false}, {2, 0, 0, true}, {0, 1, 0, true}, {0, 0, 1, true}};
  for (const CureCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.well << c.sardonis << c.stage);
    ui::Screens().Reset();
    Game().WellQuest = c.well;
    Game().SardonisQuest = c.sardonis;
    Game().MainQuestStage = c.stage;
    Enter(6);
    ui::Screen* s = ui::Screens().Find("Saletes");
    EXPECT_EQ(s->BackColor(), c.cured ? 0x00008000u : 0x00004080u);
    EXPECT_EQ(Caption("Saletes", "Image1"), c.cured ? "GenericTown_Image1" : "Saletes_Image1");
    EXPECT_EQ(s->Caption(), "Welcome to Saletes");
    // Entering town 6 shows the Saletes screen, whose inn is Phinny's. The GenericTown screen
    // dressed directly for town 6 shows Jazz's Inn instead.
    EXPECT_EQ(Caption("Saletes", "INN"), "Phinny's Inn");
  }
  // Race 3 and the innkeeper Phinny remain set from the last case.
  EXPECT_EQ(Game().TownRace, 3);
  EXPECT_EQ(Game().InnkeeperName, "Phinny");
}

TEST_F(TownTest, HarkusWaitsAtTheWellWhileTheWellQuestIsOne) {
  for (double well : {0.0, 1.0, 2.0}) {
    SCOPED_TRACE(well);
    ui::Screens().Reset();
    services.dialogs.Clear();
    Game().WellQuest = well;
    Enter(6);
    // Only WellQuest 1 shows the well and closes Harkus's shop. At 0 or 2, the weapon button opens
    // HarkusWeapons over the hidden Saletes.
    EXPECT_EQ(IsShown("Saletes", "VisitWell"), well == 1);
    Click("Saletes", "WEAPON");
    if (well == 1) {
      EXPECT_EQ(LastText(),
                "Harkus's shop appears to be closed.  He must be waiting at the well for you.");
      EXPECT_TRUE(Visible("Saletes"));
    } else {
      EXPECT_TRUE(Visible("HarkusWeapons"));
      EXPECT_FALSE(Visible("Saletes"));
    }
  }
}

TEST_F(TownTest, DownTheWellTheGoblinsAttack) {
  Game().WellQuest = 1;
  Game().PartySize = 3;
  ReadyToFight();
  Enter(6);
  Click("Saletes", "VisitWell");
  EXPECT_TRUE(Visible("TheWell"));
  EXPECT_FALSE(Open("Saletes"));
  // The queued 0.999 is used up going down the well: the seed queue is empty afterwards, and the
  // goblin fight follows the landing text.
  services.random.Queue(0.999);
  Click("TheWell", "Command1");
  EXPECT_TRUE(LastText().startsWith("Immediatly after reaching the barren floor"));
  ExpectFight({11, "Goblin", 8, 32, 4, 5, "Goblin", "Goblins"});
  EXPECT_TRUE(services.random.Seeds().empty());
  EXPECT_FALSE(Open("TheWell"));
}

TEST_F(TownTest, SaletesServicesOpenOverIt) {
  // Each of these services hides Saletes without closing it. Image2 opens Options2 and leaves
  // Saletes unable to take input.
  for (const char* button : {"INN", "TOWNHALLBUTTON", "TRAINING"}) {
    ui::Screens().Reset();
    Enter(6);
    Click("Saletes", button);
    EXPECT_FALSE(Visible("Saletes"));
    EXPECT_TRUE(Open("Saletes"));
  }
  ui::Screens().Reset();
  Enter(6);
  Click("Saletes", "Image2");
  EXPECT_TRUE(Visible("Options2"));
  EXPECT_FALSE(ui::Screens().TakesInput("Saletes"));
}

// ---------------------------------------------------------------- Guides

class GuideTest : public TownTest {
 protected:
  // Each guide test starts at main quest stage 1 with exactly 125 gold, on the Guides screen
  // opened from town 12.
  void SetUp() override {
    TownTest::SetUp();
    Game().MainQuestStage = 1;
    Game().PartyGold = 125;
    for (int k = 1; k <= 6; ++k) {
      Game().Member(k).MaxHP = 10 * k;
      // HP is k - 2 against a MaxHP of 10k, so member 1 has -1, member 2 has 0 and the rest have 1
      // to 4.
      Game().Member(k).HP = k - 2;
    }
    Enter(12);
    Click("GenericTown", "ENCHANTRESSbutton");
  }
};

TEST_F(GuideTest, TheRatesAndTheGoodbye) {
  EXPECT_EQ(Caption("Guides", "Image1"), "GNOMEMALE");
  Click("Guides", "Command1");
  // The Command1 answer quotes the price of 125 gold.
  EXPECT_TRUE(Caption("Guides", "Label1").endsWith("It costs 125 gold pieces to go there."));
  // Saying goodbye closes Guides and returns to the town.
  Click("Guides", "Command3");
  EXPECT_TRUE(LastText().startsWith("Well, have a good day!"));
  EXPECT_FALSE(Open("Guides"));
  EXPECT_TRUE(Visible("GenericTown"));
}

TEST_F(GuideTest, NoGuideBeforeThePledgeOrAfterTheBorckCamp) {
  // Stage 0, or a BorckCampOutcome of 1, gets the no-spots answer on the label, with no box and no
  // payment. Both run on the same open screen.
  for (auto [stage, borck] : {std::pair{0.0, 0.0}, std::pair{1.0, 1.0}}) {
    Game().MainQuestStage = stage;
    Game().BorckCampOutcome = borck;
    Click("Guides", "Command2");
    EXPECT_TRUE(Caption("Guides", "Label1").startsWith("     I'm sorry.  We don't have any spots"));
    EXPECT_TRUE(Texts().isEmpty());
    EXPECT_EQ(Game().PartyGold, 125);
  }
}

TEST_F(GuideTest, AfterTheHireNothingHappens) {
  // At stage 2 the hire button leaves the label as it was and raises no box.
  Game().MainQuestStage = 2;
  const QString before = Caption("Guides", "Label1");
  Click("Guides", "Command2");
  EXPECT_EQ(Caption("Guides", "Label1"), before);
  EXPECT_TRUE(Texts().isEmpty());
}

TEST_F(GuideTest, OneGoldShortGetsThePrice) {
  // One gold short, the request is the only box, the label states the price of 125, and neither
  // gold nor stage changes.
  Game().PartyGold = 124;
  Click("Guides", "Command2");
  EXPECT_EQ(Texts(), QStringList({"We would like to get a guide."}));
  EXPECT_TRUE(Caption("Guides", "Label1").startsWith("     Our guides require a payment of 125"));
  EXPECT_EQ(Game().PartyGold, 124);
  EXPECT_EQ(Game().MainQuestStage, 1);
}

// A stand-in for the world map that notes, when it becomes active, which of
// the hire's screens are still open.
class MapProbe : public ui::Screen {
 public:
  // Registered as the factory for "MapScreen", it records on each activation whether Guides and
  // GenericTown are still open. The fields are static, so the test can read them without holding
  // the screen the registry builds.
  MapProbe() : ui::Screen("MapScreen") {}
  void OnActivate() override {
    guidesOpen = ui::Screens().IsOpen("Guides");
    townOpen = ui::Screens().IsOpen("GenericTown");
    ++activations;
  }
  // They start true, so a map that never activates fails the false checks. The counter is reset by
  // the test because static values outlive each test.
  static inline bool guidesOpen = true;
  static inline bool townOpen = true;
  static inline int activations = 0;
};

TEST_F(GuideTest, TheHirePaysHealsAndLeavesForTheMapAfterClosing) {
  MapProbe::activations = 0;
  // The map screen's factory is replaced before the hire, so the probe is the screen the hire
  // shows.
  ui::Screens().Register("MapScreen", [] { return std::make_unique<MapProbe>(); });
  Click("Guides", "Command2");
  // The hire takes all 125 gold, moves the stage to 2 and sets every member's HP to its MaxHP,
  // even the members at -1 and 0.
  EXPECT_EQ(Game().PartyGold, 0);
  EXPECT_EQ(Game().MainQuestStage, 2);
  for (int k = 1; k <= 6; ++k) EXPECT_EQ(Game().Member(k).HP, 10 * k) << k;
  const auto& boxes = services.dialogs.Boxes();
  // Six boxes are raised: the third quotes the request and the fourth names the guide.
  ASSERT_EQ(boxes.size(), 6u);
  EXPECT_EQ(boxes[2].text, "\"We want a guide to the Mountains of Mayhem,\" says Ann.");
  EXPECT_EQ(boxes[3].title, QString("Your guide:  Gupta Dabanka"));
  // The map activates once, and only after both Guides and the town screen are closed.
  EXPECT_EQ(MapProbe::activations, 1);
  EXPECT_FALSE(MapProbe::guidesOpen);
  EXPECT_FALSE(MapProbe::townOpen);
  EXPECT_TRUE(Visible("MapScreen"));
}

}  // namespace
}  // namespace qm
