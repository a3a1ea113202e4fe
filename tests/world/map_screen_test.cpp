// The world map on screen: clicks and right clicks where the player puts
// them, walks drawn step by step, road battles waited for, the debug keys
// and help.
#include <gtest/gtest.h>

#include <array>

#include "combat/battle_screen.h"
#include "map_test_fixture.h"
#include "ui/shapes.h"
#include "world/world_model.h"

namespace qmtest {
namespace {

using qm::Game;
using qm::Point;

// Places are numbered from 1, but kPlaces is indexed from 0.
Point MarkerOf(int place) {
  return qm::kPlaces[place - 1].marker;
}

TEST_F(MapTest, LoadPutsTheMarkerOnThePlaceWithoutTheDialog) {
  // DebugMode is switched on before loading so the test can check that loading the map turns it
  // off. Loading also opens no town dialog and leaves the map taking input.
  Game().DebugMode = 1;
  qm::MapScreen* map = ShowMap(5);
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(map->Marker(), MarkerOf(5));
  EXPECT_EQ(Game().DebugMode, 0);
  EXPECT_FALSE(ui::Screens().IsOpen("TownOptions"));
  EXPECT_TRUE(ui::Screens().TakesInput("MapScreen"));
}

// Each place's marker position and its lit neighbours in slot order, as
// the world's table of places gives them.
struct PlaceView {
  // The place number, matching its index in kPlaceViews plus one.
  int number;
  Point marker;
  // Zeros fill the slots a place does not use; circles for those slots are expected to be hidden.
  std::array<int, qm::kNeighbourSlots> neighbours;
};

// A literal copy kept apart from the world's own table, so any change to that table shows up as a
// failure here.
const PlaceView kPlaceViews[] = {
    {1, {5535, 1905}, {2, 4, 5, 7, 8}},
    {2, {4500, 2055}, {1, 3, 8, 6}},
    {3, {3675, 2100}, {2, 8, 9, 11}},
    {4, {6300, 3015}, {1, 5}},
    {5, {4995, 3375}, {1, 4, 6}},
    {6, {3840, 3030}, {2, 5}},
    {7, {5475, 720}, {1, 8}},
    {8, {3900, 930}, {1, 7, 2, 3}},
    {9, {2820, 3195}, {3, 10, 11}},
    {10, {1455, 3525}, {9}},
    {11, {2430, 1725}, {9, 3, 12, 13}},
    {12, {1680, 2130}, {11}},
    {13, {1470, 345}, {11, 14}},
    {14, {735, 540}, {13, 15}},
    {15, {480, 1485}, {14}},
    {16, {6285, 1755}, {1}},
};

// A lit circle stands on its neighbour's marker, Parranal's ten twips below.
Point HighlightOf(int place) {
  Point at = kPlaceViews[place - 1].marker;
  // Parranal is place 10.
  if (place == 10) at.y += 10;
  return at;
}

TEST_F(MapTest, NeighboursOfEveryPlaceAreLit) {
  qm::MapScreen* map = ShowMap(1);
  for (const PlaceView& p : kPlaceViews) {
    Game().TownNumber = p.number;
    // Changing TownNumber and snapping moves the marker and relights the circles for the new
    // place.
    map->SnapToPlace(2);
    EXPECT_EQ(map->Marker(), p.marker) << p.number;
    for (int k = 0; k < qm::kNeighbourSlots; ++k) {
      auto* circle = map->Find<ui::Shape>(QStringLiteral("Hilight(%1)").arg(k));
      const int n = p.neighbours[k];
      SCOPED_TRACE(testing::Message() << "place " << p.number << " slot " << k);
      EXPECT_EQ(circle->Visible(), n != 0);
      const QPoint at = circle->DesignRect().topLeft();
      // A circle in an unused slot is expected to be hidden and parked at 3,3.
      const Point expected = n ? HighlightOf(n) : Point{3, 3};
      EXPECT_EQ(Point(at.x(), at.y()), expected);
    }
  }
  // Yersnip lights Parranal ten twips below its marker.
  Game().TownNumber = 9;
  // Yersnip is place 9, with neighbours 3, 10 and 11. Slot 1 holds 10, so its circle sits at
  // Parranal's marker 1455,3525 plus ten, which is 1455,3535.
  map->SnapToPlace(2);
  EXPECT_EQ(map->Find<ui::Shape>("Hilight(1)")->DesignRect().topLeft(), QPoint(1455, 3535));
}

TEST_F(MapTest, ANumberThatIsNoPlaceLeavesMarkerAndCircles) {
  qm::MapScreen* map = ShowMap(3);
  // 0 and 17 are outside 1 to 16, 2.5 is not a whole number, and -3 is negative. Each leaves the
  // marker on place 3, and place 3's fourth circle (for neighbour 11) stays lit.
  for (double bad : {0.0, 17.0, 2.5, -3.0}) {
    Game().TownNumber = bad;
    map->SnapToPlace(2);
    EXPECT_EQ(map->Marker(), MarkerOf(3));
    EXPECT_TRUE(map->Find<ui::Shape>("Hilight(3)")->Visible());
  }
}

TEST_F(MapTest, AClickOnWallydoodleInsideTheBlackCastleWalksThere) {
  services.random.Queue(0.2);  // the one check finds no fight
  ShowMap(3);
  // ClickAt returns the name of the control hit. This point lands on Label11, which is
  // Wallydoodle. The walk starts (Busy), but TownNumber changes only on arrival.
  EXPECT_EQ(ClickAt("MapScreen", 2535, 1830), "Label11");
  EXPECT_TRUE(Map()->Busy());
  EXPECT_EQ(Game().TownNumber, 3);
  WalkOn();
  EXPECT_EQ(Game().TownNumber, 11);
  EXPECT_EQ(Map()->Marker(), MarkerOf(11));
  ASSERT_TRUE(ui::Screens().IsVisible("TownOptions"));
  EXPECT_EQ(Caption("TownOptions", "EnterCity"), "Enter Wallydoodle");
  EXPECT_FALSE(ui::Screens().TakesInput("MapScreen"));
  // Arriving opens the dialog that offers to enter the place, takes input away from the map, and
  // shows no text box.
  EXPECT_TRUE(Texts().isEmpty());
}

TEST_F(MapTest, TheMarkerAndTheCirclesLetClicksThroughToThePlace) {
  ShowMap(1);
  // Marker on Wenbury: a click on it reopens the dialog.
  EXPECT_EQ(ClickAt("MapScreen", 5600, 1950), "Wenbury");
  EXPECT_TRUE(ui::Screens().IsOpen("TownOptions"));
}

TEST_F(MapTest, EachStepIsOneTick) {
  services.random.Queue(0.2);
  ShowMap(1);
  Click("MapScreen", "CarrowsVille");
  // L2 DL2 ...
  for (Point p : {Point{5485, 1905}, Point{5435, 1905}, Point{5385, 1955}, Point{5335, 2005}}) {
    services.timers.Advance(qm::Journey::kStepMs);
    Pump();
    EXPECT_EQ(Map()->Marker(), p);
  }
  WalkOn();
  EXPECT_EQ(Game().TownNumber, 2);
}

TEST_F(MapTest, NothingAnswersDuringAWalk) {
  services.random.Queue(0.2);
  ShowMap(1);
  Click("MapScreen", "CarrowsVille");
  // Three steps into the walk, every input below must be ignored, and the walk must still end on
  // Carrowsville's marker.
  services.timers.Advance(3 * qm::Journey::kStepMs);
  Pump();
  // Clicks of either button, keys and help.
  ClickAt("MapScreen", 3700, 2150);
  ClickAt("MapScreen", 3700, 2150, Qt::RightButton);
  RightClick("MapScreen", "Wenbury");
  Click("MapScreen", "HelpButton");
  Click("MapScreen", "Label7");
  Chord();
  EXPECT_TRUE(Texts().isEmpty());
  EXPECT_EQ(Game().DebugMode, 0);
  WalkOn();
  EXPECT_EQ(Game().TownNumber, 2);
  EXPECT_EQ(Map()->Marker(), MarkerOf(2));
}

TEST_F(MapTest, OneTwoOneEndsOnWenburyExactly) {
  // One value is queued for each of the two walks' road checks.
  services.random.Queue({0.2, 0.2});
  ShowMap(1);
  Click("MapScreen", "CarrowsVille");
  WalkOn();
  Click("TownOptions", "KeepMoving");
  EXPECT_TRUE(ui::Screens().TakesInput("MapScreen"));
  Click("MapScreen", "Wenbury");
  WalkOn();
  // After going out to Carrowsville and back, the marker sits exactly on Wenbury's marker. That is
  // why Wenbury's routes, such as the one to Pintaria, are still recognised.
  EXPECT_EQ(Map()->Marker(), (Point{5535, 1905}));
  Click("TownOptions", "KeepMoving");
  // The marker routes from Wenbury still hold.
  services.random.Queue(0.2);
  Click("MapScreen", "Pintaria");
  WalkOn();
  EXPECT_EQ(Game().TownNumber, 4);
}

// The road's check on the way to Carrowsville finds a fight: one goblin.
void QueueRoadGoblin(TestServices& services) {
  // The road check and the battle setup use these values in this order, so the order must not
  // change.
  services.random.Queue(0.75);
  services.random.QueueRoll(4, 8);
  services.random.QueueRoll(3, 9);
  services.random.Queue(0.0);
}

TEST_F(MapTest, ARoadBattleIsWaitedForThroughItsRewardScreen) {
  ReadyForBattles();
  QueueRoadGoblin(services);
  ShowMap(1);
  Click("MapScreen", "CarrowsVille");
  // WalkOn(30) lets the walk run until the battle opens. The marker stops where the fight began,
  // at 5085,2055, and the map takes no input.
  WalkOn(30);
  ASSERT_NE(ui::Screens().Find<qm::BattleScreen>("BattleScreen"), nullptr);
  ASSERT_TRUE(ui::Screens().IsVisible("BattleScreen"));
  EXPECT_EQ(Caption("BattleScreen", "MonPic"), "Goblin");
  EXPECT_EQ(Game().BattleKind, 0);
  EXPECT_EQ(Game().StoryEvent, 0);
  EXPECT_EQ(Map()->Marker(), (Point{5085, 2055}));
  EXPECT_FALSE(ui::Screens().TakesInput("MapScreen"));
  // The battle's last handler hides the battle and shows the reward.
  WinTheFight();
  EXPECT_FALSE(ui::Screens().IsOpen("BattleScreen"));
  ASSERT_TRUE(ui::Screens().IsVisible("RewardScreen"));
  // Time passes while the reward screen is open, to show the walk does not move on until the
  // reward is left.
  services.timers.Advance(10 * qm::Journey::kStepMs);
  Pump();
  EXPECT_EQ(Map()->Marker(), (Point{5085, 2055}));
  EXPECT_FALSE(ui::Screens().TakesInput("MapScreen"));
  Click("RewardScreen", "Command1");  // "Continue"
  EXPECT_FALSE(ui::Screens().IsOpen("RewardScreen"));
  EXPECT_TRUE(ui::Screens().TakesInput("MapScreen"));
  // After Continue, the walk picks up from 5085,2055 and arrives at Carrowsville with its dialog
  // open.
  WalkOn();
  EXPECT_EQ(Game().TownNumber, 2);
  EXPECT_TRUE(ui::Screens().IsOpen("TownOptions"));
}

TEST_F(MapTest, ALostRoadBattleEndsTheWalkAndTouchesNothing) {
  ReadyForBattles();
  QueueRoadGoblin(services);
  ShowMap(1);
  Click("MapScreen", "CarrowsVille");
  WalkOn(30);
  ASSERT_TRUE(ui::Screens().IsVisible("BattleScreen"));
  // Losing closes the map. No dialog opens, the town number stays at Wenbury, and no timer is left
  // running, even after more time passes.
  LoseTheFight();
  services.timers.Advance(50 * qm::Journey::kStepMs);
  Pump();
  EXPECT_FALSE(ui::Screens().IsOpen("MapScreen"));
  EXPECT_FALSE(ui::Screens().IsOpen("TownOptions"));
  EXPECT_EQ(Game().TownNumber, 1);
  EXPECT_EQ(services.timers.Running(), 0);
}

TEST_F(MapTest, RightClicksShowTheInformationBoxes) {
  struct Case {
    const char* control;
    const char* title;
    const char* text;
  };
  ShowMap(3);
  // Each control's right click must give exactly one box with this text and title. Cases with an
  // empty title compare against a Title built from the empty string.
  for (const Case& c : {
           Case{"Wenbury", "Wenbury",
                "A human city of about 3,000 inhabitants.  The capital of Stafford."},
           Case{"CarrowsVille", "Carrowsville", "A human town of about 1,200 inhabitants."},
           Case{"Label9", "The Border Town of Median", "A large city of about 5,000 people."},
           Case{"Pintaria", "Pintaria", "A Sprite village of about 500 inhabitants."},
           Case{"Label19", "Silvan",
                "An Elven city of 3,600 inhabitants.  The capital of Elvania."},
           Case{"Label18", "Saletes", "An Elven hamlet of about 150 inhabitants."},
           Case{"Label7", "Anvilton",
                "A Dwarven city of about 4,100 inhabitants.  The capital of Rasht."},
           Case{"Label8", "Ironbrier", "A Dwarven town of about 1,100 inhabitants."},
           Case{"Label17", "Yersnip", "A Halfing town of about 1,000 inhabitants."},
           Case{"Label16", "Parranal", "A Halfling city of about 2,100 inhabitants."},
           Case{"Label11", "Wallydoodle", "A Gnomish village of about 700 inhabitants."},
           Case{"Label12", "Guggldyzow",
                "A Gnomish city of about 2,400 people.  The capital of Tinker."},
           Case{"Label13", "Bulton", "A Minotaur city of about 1,700 people."},
           Case{"Label15", "Merse", "A large Minotaur city of about 4,500 inhabitants."},
           Case{"Label14", "Ssland's Crag", "A Reptillian city of about 2,000 inhabitants."},
           Case{"BloodSea(0)", "", "The Blood Sea"},
           Case{"BloodSea(2)", "", "The Blood Sea"},
           Case{"Label21", "", "Lake Ostrevaal"},
           Case{"BloodSea(1)", "", "The Blood Sea"},
           Case{"Label22", "", "Lake Ostrevaal"},
           Case{"Label20", "", "Dooslip's Bridge"},
           Case{"MountainsOfMayhem", "", "Mountains of Mayhem"},
           Case{"Label24", "Castle", "A small castle belonging to an unknown owner."},
           Case{"RedMage", "Castle of the Red Mage",
                "A large, ominous castle.  Home of the Red Mage."},
       }) {
    // The dialogs are cleared before each right click, so the single box checked is the one that
    // click made.
    services.dialogs.Clear();
    RightClick("MapScreen", c.control);
    ASSERT_EQ(services.dialogs.Boxes().size(), 1u) << c.control;
    EXPECT_EQ(services.dialogs.Boxes()[0].text, QString::fromUtf8(c.text));
    EXPECT_EQ(services.dialogs.Boxes()[0].title, ui::Title(QString::fromUtf8(c.title)));
  }
  // A right click never travels.
  EXPECT_EQ(Game().TownNumber, 3);
  EXPECT_FALSE(Map()->Busy());
}

TEST_F(MapTest, TheLakeOrSlynndarsCastleByTheStage) {
  Game().MainQuestStage = 4;
  ShowMap(3);
  // The same point answers by quest stage: at stage 4 it gives the lake, and at stage 5 TobinHead
  // is shown and answers instead.
  ClickAt("MapScreen", 5000, 2600, Qt::RightButton);
  EXPECT_EQ(Texts(), QStringList{"Lake Ostrevaal"});
  // The map is closed and pumped so the next ShowMap builds a new map that reads the new stage.
  ui::Screens().Close("MapScreen");
  Pump();
  services.dialogs.Clear();
  Game().MainQuestStage = 5;
  ShowMap(3);
  EXPECT_TRUE(IsShown("MapScreen", "TobinHead"));
  ClickAt("MapScreen", 5000, 2600, Qt::RightButton);
  EXPECT_EQ(Texts(), QStringList{"Slynndar's Castle"});
}

TEST_F(MapTest, TheLeftButtonShowsNoInformation) {
  ShowMap(3);
  // Left clicks on the map's background show nothing, and so does a middle click.
  ClickAt("MapScreen", 200, 200);
  ClickAt("MapScreen", 4600, 2600);
  EXPECT_TRUE(Texts().isEmpty());
  ClickAt("MapScreen", 200, 200, Qt::MiddleButton);
  EXPECT_TRUE(Texts().isEmpty());
}

TEST_F(MapTest, TheMountainsAnswerOnlyAtGuggldyzow) {
  ShowMap(11);
  // A left click on the mountains answers only when TownNumber is 12. From place 11 it shows
  // nothing.
  Click("MapScreen", "MountainsOfMayhem");
  EXPECT_TRUE(Texts().isEmpty());
  Game().TownNumber = 12;
  Click("MapScreen", "MountainsOfMayhem");
  ASSERT_EQ(Texts(), QStringList{"You can't reach the Mountains of Mayhem without a guide."});
  // This box's title is a Title built from a null QString.
  EXPECT_EQ(services.dialogs.Boxes()[0].title, ui::Title(QString()));
}

TEST_F(MapTest, HelpTextIsExact) {
  ShowMap(1);
  Click("MapScreen", "HelpButton");
  ASSERT_EQ(services.dialogs.Boxes().size(), 1u);
  // Lines are separated by \r, and the text ends with a \r.
  EXPECT_EQ(services.dialogs.Boxes()[0].text,
            QString("How to move around: \r  1.  Click on a nearby area or a highlighted town.\r"
                    "  2.  Right click an area or town for information about it.\r"));
  EXPECT_EQ(services.dialogs.Boxes()[0].title, ui::Title(QString("Help me!")));
}

TEST_F(MapTest, DebugKeysActOnlyInDebugMode) {
  ShowMap(12);
  // Before the chord, none of the debug keys does anything.
  for (char c : {'J', 'T', 'L', '?', '8'}) Type(c);
  EXPECT_TRUE(Texts().isEmpty());
  EXPECT_EQ(Map()->Marker(), MarkerOf(12));

  Chord();
  EXPECT_EQ(Texts(), QStringList{"Now Entering Debug Mode"});
  EXPECT_EQ(Game().DebugMode, 1);
  services.dialogs.Clear();

  Type('T');
  ASSERT_EQ(services.dialogs.Boxes().size(), 1u);
  EXPECT_EQ(services.dialogs.Boxes()[0].text, "TownNumber = 12");
  EXPECT_EQ(services.dialogs.Boxes()[0].title, std::nullopt);
  services.dialogs.Clear();

  Type('L');
  // The map was shown at place 12, whose marker is 1680,2130, so L reports that position.
  EXPECT_EQ(services.dialogs.Boxes()[0].text, "1680 , 2130");
  EXPECT_EQ(services.dialogs.Boxes()[0].title, ui::Title(QString("  X  ,  Y  ")));
  services.dialogs.Clear();

  Type('?');
  ASSERT_GT(services.dialogs.Boxes().size(), 0u);
  EXPECT_EQ(services.dialogs.Boxes()[0].text,
            "J = Jump Towns\rNumeric Keypad = Move\rL = Location\rT = Town Number");
  ASSERT_GT(services.dialogs.Boxes().size(), 0u);
  EXPECT_EQ(services.dialogs.Boxes()[0].title, ui::Title(QString("Menu")));
  services.dialogs.Clear();

  // The keypad steps move only the marker.
  const struct {
    char key;
    Point delta;
  } steps[] = {{'8', {0, -50}},   {'2', {0, 50}},   {'4', {-50, 0}},  {'6', {50, 0}},
               {'7', {-50, -50}}, {'9', {50, -50}}, {'1', {-50, 50}}, {'3', {50, 50}}};
  // Each keypad digit moves the marker 50 twips in its direction. The town number never changes
  // and no box appears.
  for (const auto& s : steps) {
    const Point before = Map()->Marker();
    Type(s.key);
    EXPECT_EQ(Map()->Marker(), (Point{before.x + s.delta.x, before.y + s.delta.y})) << s.key;
  }
  EXPECT_EQ(Game().TownNumber, 12);
  EXPECT_TRUE(Texts().isEmpty());

  // Lower case does nothing.
  for (char c : {'j', 't', 'l'}) Type(c);
  EXPECT_TRUE(Texts().isEmpty());

  Chord();
  EXPECT_EQ(Texts(), QStringList{"Now Exiting Debug Mode"});
  EXPECT_EQ(Game().DebugMode, 0);
}

TEST_F(MapTest, JumpGoesOnFromSslandsCragAndTheCastleToWenbury) {
  // J moves on from places 15 and 16 to place 1, and from place 3 to place 4, opening that place's
  // dialog. Keep Moving and closing the map leave a fresh start for the next case.
  for (double from : {15.0, 16.0, 3.0}) {
    SCOPED_TRACE(from);
    ShowMap(from);
    Game().DebugMode = 1;
    Type('J');
    const double expected = from == 3 ? 4 : 1;
    EXPECT_EQ(Game().TownNumber, expected);
    EXPECT_EQ(Map()->Marker(), MarkerOf(static_cast<int>(expected)));
    ASSERT_TRUE(ui::Screens().IsOpen("TownOptions"));
    Click("TownOptions", "KeepMoving");
    ui::Screens().Close("MapScreen");
    Pump();
  }
}

TEST_F(MapTest, DebugModeIsOffAfterALoad) {
  ShowMap(1);
  // Turning debug mode on and then reloading the map turns it off again, so T shows nothing
  // afterwards.
  Chord();
  EXPECT_EQ(Game().DebugMode, 1);
  ui::Screens().Close("MapScreen");
  Pump();
  ShowMap(1);
  EXPECT_EQ(Game().DebugMode, 0);
  services.dialogs.Clear();
  Type('T');
  EXPECT_TRUE(Texts().isEmpty());
}

TEST_F(MapTest, AMarkerSteppedOffWenburyRefusesItsMarkerRoutes) {
  ShowMap(1);
  Game().DebugMode = 1;
  // Key 8 moves the marker 50 twips above Wenbury. From there, clicks on Wenbury's neighbours
  // start no walk.
  Type('8');
  for (const char* place : {"CarrowsVille", "Pintaria", "Label19", "Label7", "Label8"}) {
    Click("MapScreen", place);
    EXPECT_FALSE(Map()->Busy()) << place;
  }
  // A click on Wenbury puts the marker back on its marker and opens its dialog.
  Click("MapScreen", "Wenbury");
  EXPECT_EQ(Map()->Marker(), MarkerOf(1));
  ASSERT_TRUE(ui::Screens().IsOpen("TownOptions"));
  Click("TownOptions", "KeepMoving");
  Type('8');
  // Even with the marker moved off Wenbury again, Label24 still starts a walk, which ends at place
  // 16.
  Click("MapScreen", "Label24");
  EXPECT_TRUE(Map()->Busy());
  WalkOn();
  EXPECT_EQ(Game().TownNumber, 16);
}

TEST_F(MapTest, FromTheCastleDownOntoWenburyCarrowsvilleWalksWenburysRoute) {
  ShowMap(16);
  Game().DebugMode = 1;
  // Starting from place 16 at 6285,1755: three presses of 1 move it by -150,+150 to 6135,1905,
  // then twelve presses of 4 move it by -600 to 5535,1905, which is Wenbury's marker.
  for (int i = 0; i < 3; ++i) Type('1');
  for (int i = 0; i < 12; ++i) Type('4');
  EXPECT_EQ(Map()->Marker(), MarkerOf(1));
  services.random.Queue(0.2);
  Click("MapScreen", "CarrowsVille");
  WalkOn();
  EXPECT_EQ(Game().TownNumber, 2);
}

}  // namespace
}  // namespace qmtest
