// The wizard's cave: the plan, the views, the rain, the exit hole and the
// wizard's door, driven by clicks on the Maze screen.
#include <QDir>
#include <QSet>
#include <set>
#include <tuple>

#include "app/picture_names.h"
#include "state/game_state.h"
#include "state/screen_names.h"
#include "state/story_codes.h"
#include "story/cave_rules.h"
#include "support/battle_harness.h"
#include "support/walks/story_walk.h"
#include "ui/controls.h"
#include "ui/picture_store.h"
#include "ui/pointer.h"
#include "world/town_options.h"

namespace qm {
namespace {

using namespace cave;
using qmtest::Caption;
using qmtest::Click;
using qmtest::Pump;

// This is the cave screen's name, used for every Show, Click and Caption below.
const QString kMaze = screen::kCave;

// ---------------------------------------------------------------- the plan

// The view table as the cave was drawn: cell, then north, east, south, west;
// the south view of the entrance and the cell behind it changes with the rain.
struct ViewCase {
  // Each row holds a cell's x and y and the picture name for each facing. sRain replaces the south
  // view in rain and is nullptr wherever rain changes nothing; only (2,1) and (2,2) have one.
  int x, y;
  const char* n;
  const char* e;
  const char* sDry;
  const char* w;
  const char* sRain;
};

// There are 22 rows, one per cell of the plan. The cell count check below expects exactly 22 cells
// from SpotAt.
const ViewCase kViews[] = {
    {2, 1, "straight", "turnleft", "NoRain", "turnright", "Rain1"},
    {2, 2, "straight", "turnboth", "NoRainFar", "turnboth", "Rain1Far"},
    {2, 3, "farturnright", "turnboth", "straight", "turnboth", nullptr},
    {2, 4, "turnright", "farturnleft", "straight", "turnleft", nullptr},
    {3, 4, "straight", "turnleft", "turnright", "farturnleft", nullptr},
    {3, 5, "TurnBothAhead", "turnboth", "farturnright", "turnboth", nullptr},
    {3, 6, "turnboth", "TURNRIGHTANDSTRAIGHT", "straight", "TURNLEFTANDSTRAIGHT", nullptr},
    {2, 6, "turnright", "straight", "farturnright", "turnleft", nullptr},
    {2, 5, "farturnright", "turnleft", "turnright", "WALLAHEAD", nullptr},
    {1, 5, "turnright", "farturnleft", "turnleft", "noturn", nullptr},
    {4, 6, "turnboth", "farturnleft", "turnboth", "straight", nullptr},
    {5, 6, "straight", "turnleft", "turnright", "straight", nullptr},
    {5, 7, "TurnBothAhead", "turnboth", "farturnright", "turnboth", nullptr},
    {5, 8, "turnboth", "TURNRIGHTANDSTRAIGHT", "straight", "TURNLEFTANDSTRAIGHT", nullptr},
    {6, 8, "turnleft", "turnright", "straight", "straight", nullptr},
    {6, 7, "farturnleft", "turnboth", "WALLAHEAD", "turnboth", nullptr},
    {6, 6, "straight", "turnleft", "noturn", "turnright", nullptr},
    {4, 8, "turnboth", "straight", "turnboth", "straight", nullptr},
    {3, 8, "turnboth", "straight", "turnboth", "farturnleft", nullptr},
    {2, 8, "turnright", "straight", "farturnright", "turnleft", nullptr},
    {2, 7, "farturnright", "turnleft", "turnright", "DOORAHEAD", nullptr},
    {1, 7, "turnboth", "farturnleft", "turnboth", "Door", nullptr},
};

TEST(CaveRulesTest, EveryCellShowsItsViewForEachFacingInRainAndDry) {
  for (const ViewCase& c : kViews) {
    SCOPED_TRACE(QString("cell %1,%2").arg(c.x).arg(c.y).toStdString());
    for (bool raining : {false, true}) {
      EXPECT_EQ(CaveView({c.x, c.y, kNorth}, raining), c.n);
      EXPECT_EQ(CaveView({c.x, c.y, kEast}, raining), c.e);
      // In rain, the south view is sRain only when the row has one; otherwise the dry view holds
      // in rain too.
      EXPECT_EQ(CaveView({c.x, c.y, kSouth}, raining), raining && c.sRain ? c.sRain : c.sDry);
      EXPECT_EQ(CaveView({c.x, c.y, kWest}, raining), c.w);
    }
  }
  int cells = 0;
  // Scans a box one cell wider than the plan on every side and counts the spots reported as Cell.
  // The count must equal the 22 rows of kViews.
  for (int x = -1; x <= 8; ++x) {
    for (int y = -1; y <= 10; ++y) cells += SpotAt(x, y) == CaveSpot::Cell ? 1 : 0;
  }
  EXPECT_EQ(cells, 22);
  // Looking out from the spots past the wizard's door and the exit hole gives an empty view, even
  // in rain.
  EXPECT_EQ(CaveView({0, 7, kWest}, false), "");
  EXPECT_EQ(CaveView({2, 0, kSouth}, true), "");
}

TEST(CaveRulesTest, OnlyTheOpenViewsLetThePartyStep) {
  // The open list holds both frames of each rain view, Rain2 and Rain2Far, even though kViews
  // names only the first frames.
  for (const char* open :
       {"Door", "DOORAHEAD", "WALLAHEAD", "straight", "farturnleft", "farturnright",
        "TurnBothAhead", "TURNLEFTANDSTRAIGHT", "TURNRIGHTANDSTRAIGHT", "NoRain", "Rain1", "Rain2",
        "NoRainFar", "Rain1Far", "Rain2Far"}) {
    EXPECT_TRUE(IsPassableView(open)) << open;
  }
  // Matching is case-sensitive, so "STRAIGHT" is a wall while "straight" is open. The empty view
  // is also a wall.
  for (const char* wall :
       {"turnboth", "turnleft", "turnright", "noturn", "Door2", "DoorFar", "", "STRAIGHT"}) {
    EXPECT_FALSE(IsPassableView(wall)) << wall;
  }
}

using Step = std::tuple<int, int, int, int>;  // from x, y to x, y

// The plan in words: corridors as chains of cells, each link a two-way step.
std::set<Step> PlanFromItsDescription() {
  // Each adjacent pair in a chain becomes two steps, one each way. The chains meet at (3,6) and
  // (5,8).
  const std::vector<std::vector<std::pair<int, int>>> chains = {
      {{2, 1}, {2, 2}, {2, 3}, {2, 4}, {3, 4}, {3, 5}, {3, 6}},
      {{3, 6}, {2, 6}, {2, 5}, {1, 5}},
      {{3, 6}, {4, 6}, {5, 6}, {5, 7}, {5, 8}},
      {{5, 8}, {6, 8}, {6, 7}, {6, 6}},
      {{5, 8}, {4, 8}, {3, 8}, {2, 8}, {2, 7}, {1, 7}},
  };
  std::set<Step> steps;
  for (const auto& chain : chains) {
    for (size_t i = 0; i + 1 < chain.size(); ++i) {
      const auto [ax, ay] = chain[i];
      const auto [bx, by] = chain[i + 1];
      steps.insert({ax, ay, bx, by});
      steps.insert({bx, by, ax, ay});
    }
  }
  // The links count as 6+3+4+3+5 = 21, and storing each one both ways gives 42. The two one-way
  // steps added next leave the plan, and no step leads back in.
  EXPECT_EQ(steps.size(), 42u);  // 21 two-way steps
  steps.insert({2, 1, 2, 0});    // into the exit hole
  steps.insert({1, 7, 0, 7});    // through the wizard's door
  return steps;
}

TEST(CaveRulesTest, TheViewsAllowExactlyThePlannedSteps) {
  // For each cell and facing with a passable view, one step forward must land on a spot that is on
  // the plan and keep the facing. The set of all such steps must equal the plan exactly, dry and
  // in rain, so one wrong picture would open or close a corridor.
  const std::set<Step> plan = PlanFromItsDescription();
  for (bool raining : {false, true}) {
    std::set<Step> allowed;
    for (const ViewCase& c : kViews) {
      for (int facing = kNorth; facing <= kWest; ++facing) {
        const CavePos from{c.x, c.y, facing};
        if (!IsPassableView(CaveView(from, raining))) continue;
        const CavePos to = StepForward(from);
        allowed.insert({c.x, c.y, to.x, to.y});
        EXPECT_NE(SpotAt(to.x, to.y), CaveSpot::OffPlan);
        EXPECT_EQ(to.facing, facing);
      }
    }
    EXPECT_EQ(allowed, plan) << (raining ? "raining" : "dry");
  }
}

TEST(CaveRulesTest, TurnsWrapAndTheCompassNamesTheFacing) {
  // Facings 1 to 4 are north, east, south and west. A left turn from north wraps to west, and a
  // right turn from west wraps to north.
  EXPECT_EQ(TurnedLeft(kNorth), kWest);
  EXPECT_EQ(TurnedLeft(kWest), kSouth);
  EXPECT_EQ(TurnedRight(kWest), kNorth);
  EXPECT_EQ(TurnedRight(kNorth), kEast);
  const char* letters[] = {"N", "E", "S", "W"};
  for (int f = 1; f <= 4; ++f) EXPECT_EQ(CompassLetter(f), letters[f - 1]);
}

TEST(CaveRulesTest, APlaceWrittenIntoTheGameIsWhereTheNextOpeningStarts) {
  GameState g;
  // PlaceInCave writes the position into the game as x, y and a facing number; east is stored as
  // 2.
  PlaceInCave(g, {1, 7, kEast});
  EXPECT_EQ(g.CaveX, 1);
  EXPECT_EQ(g.CaveY, 7);
  EXPECT_EQ(g.CaveFacing, 2);
  int cells = 0;
  // Every cell that FindCaveCell finds, in each facing, must come back unchanged from CaveStart
  // after being placed. The count check keeps the loop from passing with no cells found at all.
  for (int x = -1; x <= 8; ++x) {
    for (int y = -1; y <= 9; ++y) {
      if (!FindCaveCell(x, y)) continue;
      ++cells;
      for (int facing = 1; facing <= 4; ++facing) {
        const CavePos pos{x, y, facing};
        PlaceInCave(g, pos);
        EXPECT_EQ(CaveStart(g), pos) << x << "," << y << " facing " << facing;
      }
    }
  }
  EXPECT_GT(cells, 0);
}

// ---------------------------------------------------------------- the screen

class CaveTest : public qmtest::BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    // Every screen test here starts with a one-member party, Ann.
    qmtest::SetParty(g(), {{7, 0, 10, "Ann", 14, 12, 30, 30, 4, 5}});
  }
  // Opens the cave at a place, as its callers do, and lets it settle.
  void OpenCave(double x, double y, double facing, bool raining) {
    // The place, facing and rain flag are written into the game as raw values, possibly fractional
    // or off the plan. The cave reads them when Maze is shown.
    g().CaveX = x;
    g().CaveY = y;
    g().CaveFacing = facing;
    g().CaveRaining = raining ? 1 : 0;
    ui::Screens().Show(kMaze);
    Pump();
  }
  // The PIC caption carries the current picture name, and the COMPASS caption carries the facing
  // letter.
  QString Pic() const { return Caption(kMaze, "PIC"); }
  QString Compass() const { return Caption(kMaze, "COMPASS"); }
  bool Open(const QString& name) const { return ui::Screens().IsOpen(name); }
  bool Visible(const QString& name) const { return ui::Screens().IsVisible(name); }
  QStringList Boxes() const { return qmtest::BoxLines(services); }
  void Clear() { services.dialogs.Clear(); }
  // F forward, L and R turns, one click each.
  void Walk(const QString& moves) {
    // Spaces only separate moves. Any letter other than F or L is clicked as a right turn. The
    // walk stops with a failure if the cave has closed, so no later move is clicked on a closed
    // screen.
    for (QChar m : moves) {
      if (m == ' ') continue;
      const char* button = m == 'F' ? "Command2" : m == 'L' ? "Command3" : "Command4";
      if (!Open(kMaze)) {
        ADD_FAILURE() << "the cave closed before the walk ended";
        return;
      }
      Click(kMaze, button);
    }
  }
};

TEST_F(CaveTest, TheScreenAsDesigned) {
  OpenCave(2, 1, 1, false);
  ui::Screen* s = ui::Screens().Find(kMaze);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->Caption(), "The Cave");
  EXPECT_EQ(s->ClientSizeTw(), QSize(3945, 4890));
  EXPECT_EQ(s->FindControl("PIC")->DesignRect(), QRect(360, 120, 3255, 2535));
  EXPECT_EQ(Caption(kMaze, "Command2"), "Move Forward");
  EXPECT_EQ(Caption(kMaze, "Command3"), "Turn Left");
  EXPECT_EQ(Caption(kMaze, "Command4"), "Turn Right");
  EXPECT_EQ(Caption(kMaze, "Command1"), "Inventory");
  auto* timer = s->Find<ui::Timer>("Timer1");
  ASSERT_NE(timer, nullptr);
  // The 500 ms interval is the rain's frame period, which the rain tests step with Advance(500).
  EXPECT_EQ(timer->Interval(), 500);
  EXPECT_EQ(Compass(), "N");
  EXPECT_EQ(Pic(), "straight");
}

TEST_F(CaveTest, TurningRedrawsAndMoveForwardStepsOnlyThroughAnOpenView) {
  // At (2,4) facing north the view is "turnright", which is not passable. The three right turns
  // from south go west, north, then east. East shows "farturnleft", which is open, so the step
  // lands on (3,4).
  OpenCave(2, 4, 1, false);
  EXPECT_EQ(Pic(), "turnright");
  Click(kMaze, "Command2");  // a wall ahead: nothing happens
  EXPECT_EQ(Pic(), "turnright");
  EXPECT_EQ(Compass(), "N");
  Click(kMaze, "Command3");
  EXPECT_EQ(Compass(), "W");
  EXPECT_EQ(Pic(), "turnleft");
  Click(kMaze, "Command3");
  EXPECT_EQ(Compass(), "S");
  Click(kMaze, "Command4");
  Click(kMaze, "Command4");
  Click(kMaze, "Command4");
  EXPECT_EQ(Compass(), "E");
  EXPECT_EQ(Pic(), "farturnleft");
  Click(kMaze, "Command2");  // on to (3, 4), still facing east
  EXPECT_EQ(Pic(), "turnleft");
  EXPECT_EQ(Compass(), "E");
  EXPECT_TRUE(Boxes().isEmpty());
}

TEST_F(CaveTest, AWallAheadDoesNothingAtTheDeadEndsAndBesideTheDoor) {
  // These are the dead ends, both flanks of the door, and the entrance facing east. Two forward
  // clicks on a closed view change nothing and raise no box. A right turn and then a left turn
  // return to the same picture.
  struct Case {
    double x, y, facing;
    const char* view;
  } cases[] = {{1, 5, 4, "noturn"},
               {6, 6, 3, "noturn"},
               {1, 7, 1, "turnboth"},
               {1, 7, 3, "turnboth"},
               {2, 1, 2, "turnleft"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.view);
    ui::Screens().Reset();
    g().WizardQuest = 1;  // the door would speak if it were drawn
    OpenCave(c.x, c.y, c.facing, false);
    Clear();
    Click(kMaze, "Command2");
    Click(kMaze, "Command2");
    EXPECT_EQ(Pic(), c.view);
    EXPECT_TRUE(Boxes().isEmpty());
    EXPECT_TRUE(Visible(kMaze));
    Click(kMaze, "Command4");
    Click(kMaze, "Command3");
    EXPECT_EQ(Pic(), c.view);  // the same cell: turned away and back
  }
}

TEST_F(CaveTest, AnOpeningOffThePlanStartsAtTheEntrance) {
  // These places are off the plan, have a facing outside 1 to 4, or use a fractional value. Each
  // one opens at the entrance facing north. The two steps forward then show (2,2) and (2,3) as
  // kViews draws them.
  const double places[][3] = {{9, 9, 1}, {0, 0, 0}, {2, 0, 3},   {0, 7, 4},
                              {2, 1, 0}, {2, 1, 5}, {2.5, 1, 1}, {1, 7, 2.5}};
  for (const auto& p : places) {
    SCOPED_TRACE(QString("%1,%2 facing %3").arg(p[0]).arg(p[1]).arg(p[2]).toStdString());
    ui::Screens().Reset();
    Clear();
    OpenCave(p[0], p[1], p[2], false);
    EXPECT_EQ(Pic(), "straight");
    EXPECT_EQ(Compass(), "N");
    EXPECT_TRUE(Boxes().isEmpty());
    Click(kMaze, "Command2");
    EXPECT_EQ(Pic(), "straight");  // (2, 2): the way on is open
    Click(kMaze, "Command2");
    EXPECT_EQ(Pic(), "farturnright");
  }
}

TEST_F(CaveTest, WowComesWithActivationAtTheEntranceInTheRainOnly) {
  // The Wow box comes with the screen's activation, but only at the entrance, facing north, in
  // rain. Pumps and turns add nothing. Coming back from the inventory picker activates the cave
  // again and repeats the box, until one step in moves the party to (2,2).
  OpenCave(2, 1, 1, true);
  const QString wow =
      "When you arrive inside the cave, you realize that this is no ordinary cave.  It appears "
      "to have been carved out carefully by master craftsmen.|Wow!";
  EXPECT_EQ(Boxes(), QStringList({wow}));
  Pump();
  Pump();
  EXPECT_EQ(Boxes().size(), 1);  // its own box closing is no activation
  Click(kMaze, "Command4");
  Click(kMaze, "Command3");  // back to facing north: a turn, no activation
  EXPECT_EQ(Boxes().size(), 1);

  Click(kMaze, "Command1");  // the inventory's member picker, and back
  EXPECT_TRUE(Visible(screen::kInventoryPicker));
  Click(screen::kInventoryPicker, "Command7");
  EXPECT_FALSE(Open(screen::kInventoryPicker));
  EXPECT_EQ(Boxes(), QStringList({wow, wow}));

  Click(kMaze, "Command2");  // one step in: no more
  Click(kMaze, "Command1");
  Click(screen::kInventoryPicker, "Command7");
  EXPECT_EQ(Boxes().size(), 2);
}

TEST_F(CaveTest, NoWowWhenDryOrElsewhere) {
  // Three openings each miss one condition: dry at the entrance, rain at (2,2), and rain at the
  // entrance facing east. There is no Reset between the first two, so the second shows Maze while
  // it is already open.
  OpenCave(2, 1, 1, false);
  OpenCave(2, 2, 1, true);
  ui::Screens().Reset();
  OpenCave(2, 1, 2, true);
  EXPECT_TRUE(Boxes().isEmpty());
}

struct ViewMessageCase {
  double x, y;
  double raining, wizardQuest;
  // Raining and wizardQuest are written into the game as raw values. A line is stored as
  // "text|title", matching the form BoxLines records.
  const char* line;  // "text|title", or nullptr for no message
};

TEST_F(CaveTest, TheExitAndTheDoorSpeakAtEveryDrawing) {
  // Rain at the door gives the Zalbor line whatever WizardQuest holds. Dry, WizardQuest 1 and 99
  // give their own lines, while 2 and 0 give nothing. At the exit, dry gives the exit line for
  // both 1 and 99, and rain gives nothing there.
  const ViewMessageCase cases[] = {
      {1, 7, 1, 0,
       "Zalbor... What could this mean?  You know of no such word in any language.  Enter if "
       "you dare.|Zalbor?"},
      {1, 7, 0, 1, "You have found the door marked \"Zalbor.\"|"},
      {1, 7, 0, 99, "You feel as though you shouldn't go in there.  You're not wanted.|"},
      {1, 7, 0, 2, nullptr},
      {1, 7, 0, 0, nullptr},
      {2, 1, 0, 1, "You can leave the cave through this hole.|The Exit"},
      {2, 1, 0, 99, "You can leave the cave through this hole.|The Exit"},
      {2, 1, 1, 1, nullptr},
  };
  for (const ViewMessageCase& c : cases) {
    SCOPED_TRACE(c.line ? c.line : "none");
    ui::Screens().Reset();
    g().WizardQuest = c.wizardQuest;
    const bool door = c.x == 1;
    // Facing north beside the door, east at the exit: one turn brings it
    // into view, and turning away and back brings it again.
    OpenCave(c.x, c.y, door ? kNorth : kEast, c.raining == 1);
    Clear();
    const char* toward = door ? "Command3" : "Command4";
    const char* away = door ? "Command4" : "Command3";
    Click(kMaze, toward);
    Click(kMaze, away);
    Click(kMaze, toward);
    const QStringList expected = c.line ? QStringList({c.line, c.line}) : QStringList();
    EXPECT_EQ(Boxes(), expected);
  }
}

TEST_F(CaveTest, TheRainAnimatesAndMoveForwardGoesByThePictureShown) {
  // At (2,2) facing south in rain, each 500 ms tick swaps between Rain1Far and Rain2Far. Rain2Far
  // is in the open list, so moving forward on that frame steps to (2,1), where the animation
  // restarts at Rain1.
  OpenCave(2, 2, 3, true);
  EXPECT_EQ(Pic(), "Rain1Far");
  services.timers.Advance(500);
  EXPECT_EQ(Pic(), "Rain2Far");
  services.timers.Advance(500);
  EXPECT_EQ(Pic(), "Rain1Far");
  services.timers.Advance(500);
  ASSERT_EQ(Pic(), "Rain2Far");
  Click(kMaze, "Command2");
  EXPECT_EQ(Pic(), "Rain1");
  EXPECT_EQ(Compass(), "S");
  services.timers.Advance(500);
  EXPECT_EQ(Pic(), "Rain2");
  services.timers.Advance(500);
  EXPECT_EQ(Pic(), "Rain1");
}

TEST_F(CaveTest, ATickAwayFromTheRainStopsTheTimerAndTheRainStartsIt) {
  // In rain the timer runs from load even while the party faces north. The first tick finds no
  // rain picture shown and stops the timer. Turning right twice to face south brings Rain1 and
  // restarts it. One more right turn faces west, and the next tick stops it again.
  OpenCave(2, 1, 1, true);
  EXPECT_EQ(services.timers.Running(), 1);  // running when the screen loads
  services.timers.Advance(500);
  EXPECT_EQ(services.timers.Running(), 0);
  EXPECT_EQ(Pic(), "straight");
  Click(kMaze, "Command4");
  Click(kMaze, "Command4");
  EXPECT_EQ(Pic(), "Rain1");
  EXPECT_EQ(services.timers.Running(), 1);
  Click(kMaze, "Command4");
  services.timers.Advance(500);
  EXPECT_EQ(services.timers.Running(), 0);
  EXPECT_EQ(Pic(), "turnright");

  ui::Screens().Reset();
  OpenCave(2, 1, 3, false);  // the dry hole: no animation
  EXPECT_EQ(Pic(), "NoRain");
  services.timers.Advance(500);
  EXPECT_EQ(services.timers.Running(), 0);
  EXPECT_EQ(Pic(), "NoRain");
}

TEST_F(CaveTest, TheRainStopsWhenTheCaveHidesAndNoTickReachesAClosedCave) {
  // Hiding the cave stops the timer and showing it restarts it, and the first tick then gives
  // Rain2Far. After Close the timer is stopped, and 2000 ms, four periods, must pass without any
  // tick touching the closed screen.
  OpenCave(2, 2, 3, true);
  ASSERT_EQ(services.timers.Running(), 1);
  ui::Screens().Hide(kMaze);
  EXPECT_EQ(services.timers.Running(), 0);
  ui::Screens().Show(kMaze);
  Pump();
  EXPECT_EQ(services.timers.Running(), 1);
  services.timers.Advance(500);
  EXPECT_EQ(Pic(), "Rain2Far");
  ui::Screens().Close(kMaze);
  Pump();
  EXPECT_EQ(services.timers.Running(), 0);
  services.timers.Advance(2000);
}

TEST_F(CaveTest, InTheRainTheHoleSendsThePartyBackFacingTheRain) {
  // Moving forward into the hole in rain, shown here on the Rain2 frame, gives the still-raining
  // box. The party stays put facing south, the picture goes back to Rain1, the timer keeps
  // running, and the town is not set. Turning right twice faces north, into the cave.
  OpenCave(2, 1, 3, true);
  Clear();
  services.timers.Advance(500);
  ASSERT_EQ(Pic(), "Rain2");
  Click(kMaze, "Command2");
  EXPECT_EQ(
      Boxes(),
      QStringList({"It is still raining much too hard to leave the cave.|It's Still Raining"}));
  EXPECT_EQ(Pic(), "Rain1");
  EXPECT_EQ(Compass(), "S");
  EXPECT_EQ(services.timers.Running(), 1);
  EXPECT_TRUE(Visible(kMaze));
  EXPECT_NE(g().TownNumber, 1);
  Click(kMaze, "Command2");  // and again
  EXPECT_EQ(Boxes().size(), 2);
  Click(kMaze, "Command4");
  Click(kMaze, "Command4");
  EXPECT_EQ(Pic(), "straight");  // still in the cave, looking in
}

TEST_F(CaveTest, DryTheHoleLeadsToTheMapAtWenbury) {
  // The town starts at 3, so a 1 afterwards shows that the dry hole set it. The exit box comes
  // once, at opening, and the step out adds no second box.
  g().TownNumber = 3;
  OpenCave(2, 1, 3, false);
  EXPECT_EQ(Boxes(), QStringList({"You can leave the cave through this hole.|The Exit"}));
  Click(kMaze, "Command2");
  EXPECT_EQ(g().TownNumber, 1);
  EXPECT_FALSE(Open(kMaze));
  EXPECT_TRUE(Visible(screen::kMapScreen));
  EXPECT_EQ(Boxes().size(), 1);
}

struct DoorCase {
  // The quest stages are written into the game as raw values. A nullptr refusal means the click
  // must open the named scene instead.
  double wizard, well, sardonis, mainQuest;
  const char* refusal;  // nullptr: a scene opens
  const char* scene;
};

TEST_F(CaveTest, TheDryDoorDecidesInItsOrder) {
  const char* locked = "The door now seems to be locked.";
  // Each case is read in order. WizardQuest 99 always refuses as unwanted. At 1 the door opens
  // Zalbor2 only when the well quest is 2. At 2 it opens Zalbor3 when the Sardonis quest is 2 and
  // the main stage is 0, whatever the well holds. A Sardonis value or main stage of 3 gives the
  // "can't go in" refusal.
  const DoorCase cases[] = {
      {99, 2, 2, 0, "You're not wanted there.", nullptr},
      {99, 0, 0, 1, "You're not wanted there.", nullptr},
      {1, 0, 0, 0, locked, nullptr},
      {1, 1, 2, 1, locked, nullptr},
      {1, 2, 0, 0, nullptr, screen::kZalbor2},
      {1, 2, 2, 1, nullptr, screen::kZalbor2},
      {2, 2, 0, 0, locked, nullptr},
      {2, 2, 1, 0, locked, nullptr},
      {2, 0, 2, 0, nullptr, screen::kZalbor3},
      {2, 2, 2, 0, nullptr, screen::kZalbor3},
      {2, 2, 2, 1, locked, nullptr},
      {2, 2, 3, 0, "You can't go in there now.", nullptr},
      {2, 2, 2, 3, "You can't go in there now.", nullptr},
      {0, 0, 0, 1, locked, nullptr},
      {0, 0, 0, 0, "You can't go in there now.", nullptr},
      {3, 2, 2, 0, "You can't go in there now.", nullptr},
  };
  for (const DoorCase& c : cases) {
    SCOPED_TRACE(QString("wizard %1 well %2 sardonis %3 main %4")
                     .arg(c.wizard)
                     .arg(c.well)
                     .arg(c.sardonis)
                     .arg(c.mainQuest)
                     .toStdString());
    ui::Screens().Reset();
    g().WizardQuest = c.wizard;
    g().WellQuest = c.well;
    g().SardonisQuest = c.sardonis;
    g().MainQuestStage = c.mainQuest;
    g().CaveX = g().CaveY = g().CaveFacing = 0;
    OpenCave(2, 7, 4, false);  // DOORAHEAD
    Click(kMaze, "Command2");
    Clear();
    // The pointer is the arrow just before the click. The hook records the pointer while a box is
    // up, so a refusal must be shown under the hourglass and leave the arrow back afterwards.
    ui::SetPointer(ui::Pointer::Hourglass);
    ui::Pointer pointerInBox = ui::Pointer::Arrow;
    services.dialogs.onRecord = [&](const qmtest::BoxRecord&) {
      pointerInBox = ui::CurrentPointer();
    };
    ui::SetPointer(ui::Pointer::Arrow);
    Click(kMaze, "Command2");
    services.dialogs.onRecord = nullptr;
    // Whatever the outcome, the door stores (1,7) facing east, 2, which is the spot outside the
    // door looking away from it.
    EXPECT_EQ(g().CaveX, 1);
    EXPECT_EQ(g().CaveY, 7);
    EXPECT_EQ(g().CaveFacing, 2);
    EXPECT_EQ(ui::CurrentPointer(), ui::Pointer::Arrow);
    if (c.refusal) {
      EXPECT_EQ(Boxes(), QStringList({QString(c.refusal) + "|"}));
      EXPECT_EQ(pointerInBox, ui::Pointer::Hourglass);
      EXPECT_TRUE(Visible(kMaze));
      EXPECT_EQ(Compass(), "E");
      EXPECT_EQ(Pic(), "farturnleft");
      // Two right turns from east face west, which is the door view again.
      Click(kMaze, "Command4");
      Click(kMaze, "Command4");
      EXPECT_EQ(Pic(), "Door");  // (1, 7) facing west
    } else {
      // The scene may speak as it opens; the door itself says nothing.
      for (const char* refusal :
           {"You're not wanted there.", locked, "You can't go in there now."}) {
        EXPECT_FALSE(Boxes().contains(QString(refusal) + "|"));
      }
      EXPECT_FALSE(Open(kMaze));
      EXPECT_TRUE(Visible(c.scene));
    }
  }
}

TEST_F(CaveTest, TheUghAtTheDoorInTheRain) {
  // The party has 1 member and then 6. In rain the door starts the Ugh fight. The box must be
  // recorded while the cave is open but hidden and before the battle screen opens. There is one
  // Ugh more than the party, with ten HP each; six members meet 7 Ughs and 70 HP.
  for (double size : {1.0, 6.0}) {
    SCOPED_TRACE(size);
    ui::Screens().Reset();
    Pump();
    std::vector<qmtest::MemberRow> rows;
    for (int k = 0; k < size; ++k)
      rows.push_back({7, 0, 10, "M" + QString::number(k), 14, 12, 30, 30, 4, 5});
    qmtest::SetParty(g(), rows);
    g().BattleKind = 0;
    g().StoryEvent = 0;
    OpenCave(1, 7, 4, true);
    Clear();
    bool caveHiddenAtBox = false;
    // Both flags start at the value the box must disprove, so the expectations fail if no box is
    // recorded at all.
    bool battleOpenAtBox = true;
    services.dialogs.onRecord = [&](const qmtest::BoxRecord&) {
      caveHiddenAtBox = ui::Screens().IsOpen(kMaze) && !ui::Screens().IsVisible(kMaze);
      battleOpenAtBox = ui::Screens().IsOpen(screen::kBattleScreen);
    };
    Click(kMaze, "Command2");
    services.dialogs.onRecord = nullptr;
    ASSERT_FALSE(Boxes().isEmpty());
    EXPECT_EQ(Boxes().front(),
              "Upon opening the door, you realize that this new portion of the cave is not "
              "unoccupied.  Some rather homely gentlemen are here to greet you at the door.  They "
              "are very hungry, and you are their dinner!|Ugh-ly People!");
    EXPECT_TRUE(caveHiddenAtBox);
    EXPECT_FALSE(battleOpenAtBox);
    EXPECT_FALSE(Open(kMaze));
    EXPECT_TRUE(Visible(screen::kBattleScreen));
    EXPECT_EQ(Caption(screen::kBattleScreen, "MonPic"), "Ugh");
    EXPECT_EQ(g().BattleKind, 2);
    EXPECT_EQ(g().StoryEvent, 1);
    EXPECT_EQ(g().MonsterGroupName, "Ugh");
    EXPECT_EQ(g().MonsterCount, size + 1);
    EXPECT_EQ(g().MonsterMaxHP, (size + 1) * 10);
    EXPECT_EQ(g().MonsterGroupHP, (size + 1) * 10);
    EXPECT_EQ(g().MonsterStrength, 3);
    EXPECT_EQ(g().MonsterDefense, 5);
    EXPECT_EQ(g().MonsterSpellPoints, 0);
    EXPECT_EQ(g().MonsterSpellType, 0);
    EXPECT_EQ(g().CaveX, 1);
    EXPECT_EQ(g().CaveY, 7);
    EXPECT_EQ(g().CaveFacing, 2);
  }
}

TEST_F(CaveTest, WalkInTheRainFromTheEntranceToTheUgh) {
  // This walk starts at the entrance facing north in rain and ends at (1,7) facing west. There the
  // door is drawn and says its Zalbor line, and the one further step opens it onto the Ugh.
  OpenCave(2, 1, 1, true);
  Walk("F F F R F L F F R F F L F F L F F F L F R F");
  EXPECT_EQ(Pic(), "Door");
  EXPECT_TRUE(Boxes().contains(
      "Zalbor... What could this mean?  You know of no such word in any language.  Enter if "
      "you dare.|Zalbor?"));
  Walk("F");
  ASSERT_FALSE(Boxes().isEmpty());
  EXPECT_TRUE(Boxes().back().endsWith("|Ugh-ly People!"));
  EXPECT_FALSE(Open(kMaze));
  EXPECT_TRUE(Visible(screen::kBattleScreen));
  EXPECT_EQ(g().StoryEvent, 1);
  EXPECT_EQ(g().MonsterGroupName, "Ugh");
}

TEST_F(CaveTest, WalkDryFromTheWizardsDoorOutOfTheHole) {
  // This is the walk back, dry, from outside the door to (2,1) facing south. The exit box is the
  // last one recorded, and the step out leads to the map at town 1.
  g().WizardQuest = 1;
  OpenCave(1, 7, 2, false);  // where the wizard's question leaves the party
  EXPECT_EQ(Compass(), "E");
  EXPECT_EQ(Pic(), "farturnleft");
  Walk("F L F R F F F R F F R F F L F F R F L F F F");
  EXPECT_EQ(Pic(), "NoRain");
  EXPECT_EQ(Boxes().back(), "You can leave the cave through this hole.|The Exit");
  Walk("F");
  EXPECT_FALSE(Open(kMaze));
  EXPECT_TRUE(Visible(screen::kMapScreen));
  EXPECT_EQ(g().TownNumber, 1);
}

TEST_F(CaveTest, KeysMoveAsClicksDo) {
  // ClickedInto activates the cave first so the key reaches its button. Space on the focused
  // forward button steps from (2,4) facing east to (3,4), as a click would.
  OpenCave(2, 4, 2, false);
  qmtest::ShowMainWindow();
  ui::Screens().ClickedInto(ui::Screens().Find(kMaze));
  Pump();
  auto* forward = ui::Screens().Find(kMaze)->FindControl("Command2")->Widget();
  forward->setFocus();
  qmtest::Type(Qt::Key_Space);
  Pump();
  EXPECT_EQ(Pic(), "turnleft");  // (3, 4) facing east
}

}  // namespace
}  // namespace qm

namespace qm {
namespace {

TEST_F(CaveTest, Screenshots) {
  // Runs only when QM_SCREENSHOT_DIR is set and skips otherwise. The window size and scale are
  // fixed so each grab has the same size. Five clicks on Zalbor3's Command1 come before the last
  // image.
  const QString out = qEnvironmentVariable("QM_SCREENSHOT_DIR");
  if (out.isEmpty()) GTEST_SKIP() << "set QM_SCREENSHOT_DIR to write screenshots";
  QDir().mkpath(out);
  ui::MainWindow* window = ui::Screens().Window();
  window->resize(1280, 960);
  window->FixScale(2.0);
  window->show();
  OpenCave(2, 4, 2, false);
  EXPECT_TRUE(window->grab().save(out + "/cave.png"));
  ui::Screens().Reset();
  ui::Screens().Show(screen::kZalbor3);
  Pump();
  EXPECT_TRUE(window->grab().save(out + "/zalbor3.png"));
  for (int i = 0; i < 5; ++i) Click(screen::kZalbor3, "Command1");
  EXPECT_TRUE(window->grab().save(out + "/zalbor4.png"));
}

}  // namespace
}  // namespace qm

namespace qm {
namespace {

using namespace cave;

// Every picture the cave can ask for is one of the maze pictures, and the
// picture store holds it.
TEST(CavePicturesTest, EveryPictureTheCaveCanAskForExists) {
  // Gathers every picture name the cave rules can ask for: the table views, the rain south views,
  // the open list and both frames of each rain pair. Each must be one of the maze picture names
  // and present in the picture store. The table alone gives 22 cells times 4 views, which is 88,
  // and repeats are kept in the list.
  QSet<QString> listed;
  for (const char* name : kMazePictureNames) listed.insert(name);
  QStringList asked;
  for (const CaveViewRow& row : CaveViewTable) {
    for (const char* view : row.view) asked << view;
    if (row.southInRain) asked << row.southInRain;
  }
  for (const char* view : CavePassableViews) asked << view;
  for (const RainFrames& frames : kCaveRainFrames) asked << frames.first << frames.second;
  EXPECT_GE(asked.size(), 88);
  for (const QString& name : asked) {
    EXPECT_TRUE(listed.contains(name)) << name.toStdString();
    EXPECT_TRUE(ui::HasPicture(name)) << name.toStdString();
  }
}

}  // namespace
}  // namespace qm

namespace qm {
namespace {

// From the rain scene into the cave, to the door, the Ugh fought and won by
// clicks, the reward taken; the rain is over and the cave stays closed.
TEST_F(CaveTest, FromTheRainThroughTheUghToTheWizardsQuestion) {
  // Two stronger members face the Ugh, and seed 5 fixes the fight's rolls.
  qmtest::SetParty(g(), {{7, 0, 10, "Ann", 18, 16, 60, 60, 6.4, 7.7},
                         {7, 0, 10, "Bo", 18, 16, 60, 60, 6.4, 7.7}});
  g().TownNumber = 1;
  services.random.ThenSeeded(5);
  // The rain scene is opened directly with GenericEvent set to kSceneRain, so its Continue leads
  // into the cave in rain.
  ui::RunHandler([] {
    Game().GenericEvent = kSceneRain;
    ShowScene(screen::kGenericScreen, "It is raining.", 12, "It's Raining!");
  });
  Pump();
  Click(screen::kGenericScreen, "Command1");
  Pump();
  ASSERT_TRUE(Visible(kMaze));
  EXPECT_TRUE(Boxes().last().endsWith("|Wow!"));
  Walk(qmtest::kEntranceToDoor);
  ASSERT_TRUE(Visible(screen::kBattleScreen));
  EXPECT_FALSE(Open(kMaze));
  // The Ugh group's HP is set to 1, so the first blow ends the fight. The win clears the rain flag
  // before the reward screen is checked.
  g().MonsterGroupHP = 1;  // one blow ends it
  qmtest::PlayToEnd();
  EXPECT_EQ(g().CaveRaining, 0);
  ASSERT_TRUE(Visible(screen::kRewardScreen));
  Click(screen::kRewardScreen, "Command1");
  Pump();
  EXPECT_FALSE(Open(kMaze));
  EXPECT_TRUE(Visible(screen::kTalkToZalbor));
  // After the reward, the stored place is outside the door facing east. Reopening the cave
  // therefore shows it dry, facing east, with "farturnleft".
  EXPECT_EQ(g().CaveX, 1);
  EXPECT_EQ(g().CaveY, 7);
  EXPECT_EQ(g().CaveFacing, 2);

  // Sent back into the cave from the wizard's question: outside his door,
  // dry, looking away from it.
  ui::Screens().Close(screen::kTalkToZalbor);
  ui::Screens().Show(kMaze);
  Pump();
  EXPECT_EQ(Compass(), "E");
  EXPECT_EQ(Pic(), "farturnleft");
}

}  // namespace
}  // namespace qm
