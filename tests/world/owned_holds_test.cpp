// The arrival dialog holds the map, and a town's options window the town,
// for exactly as long as each is open: however it closes (from its own
// button, by the screen under it going, by leaving for another screen), a
// box opened inside it, and keys as well as clicks.
#include <gtest/gtest.h>

#include <QTest>

#include "app/game.h"
#include "map_test_fixture.h"
#include "state/screen_names.h"
#include "town_test_fixture.h"
#include "world/town_options.h"

namespace qmtest {
namespace {

using qm::Game;
namespace screen = qm::screen;

// Presses a key straight on a control's own widget, as if it had kept the
// keyboard focus.
void KeyOn(const QString& screenName, const QString& control, Qt::Key key) {
  ui::Control* c = ControlOf(screenName, control);
  ASSERT_TRUE(c && c->Widget()) << control.toStdString();
  QTest::keyClick(c->Widget(), key);
  Pump();
}

// Gives a control the keyboard focus and types a key into it.
void TypeInto(const QString& screenName, const QString& control, Qt::Key key) {
  ui::Control* c = ControlOf(screenName, control);
  ASSERT_TRUE(c && c->Widget()) << control.toStdString();
  c->Widget()->setFocus(Qt::TabFocusReason);
  Type(key);
  Pump();
}

bool InsideScreen(const QString& name, QWidget* w) {
  ui::Screen* s = ui::Screens().Find(name);
  return s && w && s->isAncestorOf(w);
}

// ---------------------------------------------------------------- arrival

class ArrivalHoldTest : public MapTest {
 protected:
  void ArriveAt(double town) {
    ShowMap(town);
    Map()->SnapToPlace(1);  // as a walk's arrival does
    Pump();
    ASSERT_TRUE(ui::Screens().IsVisible(screen::kTownOptions));
  }
  bool MapHeld() const { return !ui::Screens().TakesInput(screen::kMapScreen); }
  // Nothing is left holding anything: no owner, no block.
  void ExpectNothingHeld() {
    EXPECT_EQ(ui::Screens().OwnerOf(screen::kTownOptions), nullptr);
    EXPECT_EQ(ui::Screens().BlockCount(), 0);
    if (ui::Screens().IsOpen(screen::kMapScreen)) {
      EXPECT_FALSE(ui::Screens().IsHeldByOwned(screen::kMapScreen));
      EXPECT_TRUE(ui::Screens().TakesInput(screen::kMapScreen));
    }
  }
};

TEST_F(ArrivalHoldTest, KeepMovingByKeyFreesTheMapForKeysAgain) {
  ShowMainWindow();
  ArriveAt(1);
  EXPECT_EQ(ui::Screens().OwnerOf(screen::kTownOptions), Map());
  EXPECT_TRUE(MapHeld());
  // The hold is not the game's own disabling of the map.
  EXPECT_TRUE(ui::Screens().IsEnabled(screen::kMapScreen));
  // The map's hidden chord does not reach it under the dialog.
  Chord();
  EXPECT_EQ(Game().DebugMode, 0);
  EXPECT_TRUE(Texts().isEmpty());
  // Space on "Keep Moving": the dialog closes inside its own handler.
  TypeInto(screen::kTownOptions, "KeepMoving", Qt::Key_Space);
  EXPECT_FALSE(ui::Screens().IsOpen(screen::kTownOptions));
  ExpectNothingHeld();
  EXPECT_EQ(ui::Screens().Active(), screen::kMapScreen);
  EXPECT_TRUE(InsideScreen(screen::kMapScreen, Focused()));
  Chord();
  EXPECT_EQ(Game().DebugMode, 1);
  EXPECT_EQ(Texts(), QStringList{"Now Entering Debug Mode"});
}

TEST_F(ArrivalHoldTest, EveryWayOutOfTheDialogLeavesNothingHeld) {
  struct Case {
    const char* label;
    double town;
    double harp;
    const char* button;      // clicked on the dialog; nullptr: see closeMap
    bool closeMap;           // the map closed under the dialog (a defeat)
    const char* nextScreen;  // shown afterwards, or nullptr: the map stays
  };
  const Case cases[] = {
      {"Keep Moving", 1, 0, "KeepMoving", false, nullptr},
      {"into the town", 1, 0, "EnterCity", false, screen::kGenericTown},
      {"into Saletes", 6, 0, "EnterCity", false, screen::kSaletes},
      {"the castle's gate", 16, 1, "EnterCity", false, screen::kGenericScreen},
      {"the map closed under it", 1, 0, nullptr, true, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Game().HarpQuest = c.harp;
    ArriveAt(c.town);
    ASSERT_TRUE(MapHeld());
    if (c.button) Click(screen::kTownOptions, c.button);
    if (c.closeMap) LoseTheFight();
    Pump();
    EXPECT_FALSE(ui::Screens().IsOpen(screen::kTownOptions));
    ExpectNothingHeld();
    if (c.nextScreen) {
      EXPECT_FALSE(ui::Screens().IsOpen(screen::kMapScreen));
      EXPECT_TRUE(ui::Screens().IsVisible(c.nextScreen));
      EXPECT_TRUE(ui::Screens().TakesInput(c.nextScreen));
      EXPECT_EQ(ui::Screens().Active(), c.nextScreen);
    }
    ui::Screens().Reset();
    Game().GameOver = 0;
    services.dialogs.Clear();
  }
}

TEST_F(ArrivalHoldTest, BoxesOpenedInsideTheDialogKeepTheMapHeld) {
  ArriveAt(4);  // Pintaria: "Ask About Customs"
  std::vector<bool> heldAtBoxes;
  services.dialogs.whileOpen = [&](const BoxRecord&) { heldAtBoxes.push_back(MapHeld()); };
  Click(screen::kTownOptions, "SpecialOption");
  EXPECT_EQ(heldAtBoxes, (std::vector<bool>{true, true}));
  EXPECT_TRUE(ui::Screens().IsVisible(screen::kTownOptions));
  EXPECT_TRUE(MapHeld());
  Click(screen::kTownOptions, "KeepMoving");
  ExpectNothingHeld();
}

TEST_F(ArrivalHoldTest, TheDialogOpenedAgainWhileOpenHoldsTheMapOnce) {
  ArriveAt(1);
  Map()->SnapToPlace(1);
  qm::ShowArrivalDialog();
  Pump();
  EXPECT_EQ(ui::Screens().OwnerOf(screen::kTownOptions), Map());
  EXPECT_TRUE(MapHeld());
  Click(screen::kTownOptions, "KeepMoving");
  ExpectNothingHeld();
}

TEST_F(ArrivalHoldTest, TheDialogWithoutAMapHoldsNothing) {
  qm::ShowArrivalDialog();
  Pump();
  EXPECT_EQ(ui::Screens().OwnerOf(screen::kTownOptions), nullptr);
  EXPECT_TRUE(ui::Screens().TakesInput(screen::kTownOptions));
  // The map opened afterwards is free.
  ShowMap(1);
  EXPECT_TRUE(ui::Screens().TakesInput(screen::kMapScreen));
}

// ---------------------------------------------------------------- options

class OptionsHoldTest : public qm::TownTest {
 protected:
  void SetUp() override {
    TownTest::SetUp();
    qm::RegisterOptionsScreens();
  }
  bool Held(const QString& town) const { return !ui::Screens().TakesInput(town); }
};

struct TownAndWindow {
  double town;
  const char* townScreen;
  const char* window;
};
const TownAndWindow kTownsAndWindows[] = {
    {1, screen::kGenericTown, screen::kOptions},
    {6, screen::kSaletes, screen::kOptions2},
};

TEST_F(OptionsHoldTest, ThePictureOpensTheTownsOwnWindowWhichHoldsItUntilReturn) {
  for (const TownAndWindow& c : kTownsAndWindows) {
    SCOPED_TRACE(c.townScreen);
    Enter(c.town);
    Click(c.townScreen, "Image2");
    ASSERT_TRUE(Visible(c.window));
    EXPECT_EQ(ui::Screens().OwnerOf(c.window), ui::Screens().Find(c.townScreen));
    EXPECT_TRUE(Held(c.townScreen));
    EXPECT_TRUE(ui::Screens().IsEnabled(c.townScreen));
    // The save's input box, opened inside the window, finds the town held.
    std::vector<bool> heldAtBoxes;
    services.dialogs.whileOpen = [&](const qmtest::BoxRecord&) {
      heldAtBoxes.push_back(Held(c.townScreen));
    };
    services.dialogs.QueueInput("");
    Click(c.window, "Save");
    EXPECT_EQ(heldAtBoxes, std::vector<bool>{true});
    services.dialogs.whileOpen = nullptr;
    // "Return to Game" closes the window inside its own handler.
    Click(c.window, "Command4");
    EXPECT_FALSE(Open(c.window));
    EXPECT_FALSE(Held(c.townScreen));
    EXPECT_EQ(ui::Screens().Active(), c.townScreen);
    EXPECT_EQ(ui::Screens().BlockCount(), 0);
    ui::Screens().Reset();
  }
}

TEST_F(OptionsHoldTest, NoKeyReachesTheTownUnderTheWindow) {
  ShowMainWindow();
  Enter(1);
  Click(screen::kGenericTown, "Image2");
  ASSERT_TRUE(Visible(screen::kOptions));
  EXPECT_TRUE(InsideScreen(screen::kOptions, Focused()));
  // Space and Enter on the town's "Leave" button do nothing while it is held.
  for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return}) {
    KeyOn(screen::kGenericTown, "LEAVE", key);
    EXPECT_FALSE(ui::Screens().IsOpen(screen::kMapScreen)) << key;
    EXPECT_TRUE(Visible(screen::kGenericTown));
  }
  // Space on "Return to Game", then on the town's "Leave": out to the map.
  TypeInto(screen::kOptions, "Command4", Qt::Key_Space);
  EXPECT_FALSE(Open(screen::kOptions));
  EXPECT_EQ(ui::Screens().Active(), screen::kGenericTown);
  EXPECT_TRUE(InsideScreen(screen::kGenericTown, Focused()));
  KeyOn(screen::kGenericTown, "LEAVE", Qt::Key_Space);
  EXPECT_TRUE(Visible(screen::kMapScreen));
}

TEST_F(OptionsHoldTest, TheWindowClosesWithItsTown) {
  Enter(1);
  Click(screen::kGenericTown, "Image2");
  ui::RunHandler([] { ui::Screens().Close(screen::kGenericTown); });
  Pump();
  EXPECT_FALSE(Open(screen::kOptions));
  EXPECT_EQ(ui::Screens().OwnerOf(screen::kOptions), nullptr);
  // The town built afresh is free.
  Enter(1);
  EXPECT_FALSE(Held(screen::kGenericTown));
}

TEST_F(OptionsHoldTest, ExitGameLeavesNothingHeld) {
  Enter(1);
  Click(screen::kGenericTown, "Image2");
  services.dialogs.QueueYes();
  Click(screen::kOptions, "Exit");
  EXPECT_FALSE(Open(screen::kOptions));
  EXPECT_FALSE(Open(screen::kGenericTown));
  EXPECT_TRUE(Visible(screen::kRegskorn));
  EXPECT_TRUE(ui::Screens().TakesInput(screen::kRegskorn));
  EXPECT_EQ(ui::Screens().BlockCount(), 0);
}

}  // namespace
}  // namespace qmtest
