// The evil endings: two boxes, then the exit splash; no defeat.
#include "story/evil_ending.h"

#include <gtest/gtest.h>

#include "app/game.h"
#include "state/game_state.h"
#include "story/story_screens.h"
#include "support/screen_driver.h"
#include "ui/screen_manager.h"

namespace qm {
namespace {

const QString kDemonConquest =
    "     You and your vast Demon armies are some of the first troops sent by Slynndar to begin "
    "the takeover of Dramere.  First, you capture Median, then Wenbury, and then all of the other "
    "cities on the continent.  A portal to an alternate dimension is opened and hundreds of "
    "demons are brought into the land.  Slynndar's armies, led by you and Doomsblade, eventually "
    "defeat Zalbor and the few remaining Light Lancers.  You and your elite forces go down in "
    "history as some of the most powerful troops ever to set foot on Dramere, and as the bringers "
    "of darkness into the land.";
// Differs from the demon conquest text only in naming Borck armies; it goes with the office pact
// ending.
const QString kBorckConquest =
    "     You and your vast Borck armies are some of the first troops sent by Slynndar to begin "
    "the takeover of Dramere.  First, you capture Median, then Wenbury, and then all of the other "
    "cities on the continent.  A portal to an alternate dimension is opened and hundreds of "
    "demons are brought into the land.  Slynndar's armies, led by you and Doomsblade, eventually "
    "defeat Zalbor and the few remaining Light Lancers.  You and your elite forces go down in "
    "history as some of the most powerful troops ever to set foot on Dramere, and as the bringers "
    "of darkness into the land.";
const QString kSlynndarInitiation =
    "     You are initiated by disgusting rituals into Slynndar's evil cult.  You are later given "
    "control of one of the great Demon armies.";
// The initiation text for the office pact ending; the other two endings use the Slynndar
// initiation.
const QString kPactInitiation =
    "     Doomsblade and her minions bring you to the secret temple of Slynndar the Defiler.  You "
    "are initiated by disgusting rituals into their evil cult.  You are later given control of "
    "one of the great Borck armies.";

class EvilEndingTest : public qmtest::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    RegisterShellScreens();
  }
};

// One ending with its expected pair of boxes. The first box's title carries the party size, as in
// "Evil 5, Light Lancers 0".
struct EndingCase {
  EvilEnding ending;
  double partySize;
  const char* title;
  QString initiation;
  QString conquest;
};

TEST_F(EvilEndingTest, TwoBoxesThenTheSplashThatEndsTheProgramOnce) {
  const EndingCase cases[] = {
      {EvilEnding::OfficePact, 5, "Evil 5, Light Lancers 0", kPactInitiation, kBorckConquest},
      {EvilEnding::OfficePact, 1, "Evil 1, Light Lancers 0", kPactInitiation, kBorckConquest},
      {EvilEnding::JoinInAntechamber, 4, "Evil 4, Light Lancers 0", kSlynndarInitiation,
       kDemonConquest},
      {EvilEnding::JoinInAntechamber, 6, "Evil 6, Light Lancers 0", kSlynndarInitiation,
       kDemonConquest},
      {EvilEnding::BegForgiveness, 3, "Evil 3, Light Lancers 0", kSlynndarInitiation,
       kDemonConquest},
  };
  for (const EndingCase& c : cases) {
    SCOPED_TRACE(c.title);
    // Screens, the program-ending state, dialogs, the terminator count and the game state are all
    // reset for each case, so no case sees another's splash or timer.
    ui::Screens().Reset();
    ui::ResetProgramEnding();
    services.dialogs.Clear();
    services.terminator.calls = 0;
    Game() = GameState{};
    Game().PartySize = c.partySize;
    // Gold and story event are set to marked values so the checks below can show the ending leaves
    // them unchanged.
    Game().PartyGold = 321;
    Game().StoryEvent = 666;

    ui::RunHandler([&] { PlayEvilEnding(c.ending); });
    // Pump lets the work queued by the handler run, including the splash.
    qmtest::Pump();

    const auto& boxes = services.dialogs.Boxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, c.initiation);
    EXPECT_EQ(boxes[0].title, ui::Title(c.title));
    EXPECT_EQ(boxes[1].text, c.conquest);
    EXPECT_EQ(boxes[1].title, ui::Title("Evil Rules Supreme"));
    for (const auto& box : boxes) {
      EXPECT_EQ(box.buttons, ui::Buttons::Ok);
      EXPECT_EQ(box.icon, ui::Icon::None);
    }
    // The ending shows the splash with GameOver still 0 and no defeat screen open, and the party
    // is left as it was.
    EXPECT_TRUE(ui::Screens().IsVisible("REGSKORN"));
    EXPECT_EQ(Game().GameOver, 0);
    EXPECT_EQ(Game().PartySize, c.partySize);
    EXPECT_EQ(Game().PartyGold, 321);
    EXPECT_EQ(Game().StoryEvent, 666);
    EXPECT_FALSE(ui::Screens().IsOpen("YOULOSE"));

    // The terminator fires exactly 2000 ms after the ending: not at 1999, once at 2000, and not
    // again in the next 10000.
    services.timers.Advance(1999);
    EXPECT_EQ(services.terminator.calls, 0);
    services.timers.Advance(1);
    EXPECT_EQ(services.terminator.calls, 1);
    services.timers.Advance(10000);
    EXPECT_EQ(services.terminator.calls, 1);
  }
}

TEST_F(EvilEndingTest, TheSplashComesOnlyAfterBothBoxesAreRead) {
  Game().PartySize = 2;
  QStringList openDuringBoxes;
  // Each time a box is recorded, notes whether the splash is already open at that moment.
  services.dialogs.onRecord = [&](const qmtest::BoxRecord&) {
    openDuringBoxes << (ui::Screens().IsOpen("REGSKORN") ? "splash" : "-");
  };
  ui::RunHandler([] { PlayEvilEnding(EvilEnding::BegForgiveness); });
  // Both boxes are recorded before the splash opens, and it is open once the handler returns.
  EXPECT_EQ(openDuringBoxes, QStringList({"-", "-"}));
  EXPECT_TRUE(ui::Screens().IsOpen("REGSKORN"));
}

TEST_F(EvilEndingTest, TheTellingAloneChangesNothingAndShowsNoScreen) {
  Game().PartySize = 6;
  // TellEvilEnding shows only the two boxes; it opens no screen and changes no state.
  TellEvilEnding(Game(), EvilEnding::JoinInAntechamber);
  EXPECT_EQ(services.dialogs.Texts(), QStringList({kSlynndarInitiation, kDemonConquest}));
  EXPECT_TRUE(ui::Screens().StackingOrder().isEmpty());
  EXPECT_EQ(EvilEndingTitle(Game()), "Evil 6, Light Lancers 0");
}

TEST_F(EvilEndingTest, BeggingSlynndarEndsThroughTheSplash) {
  RegisterSlynndarScreens();
  Game().PartySize = 3;
  ui::Screens().Show("Slynn");
  qmtest::Pump();
  services.dialogs.Clear();
  // On the Slynn screen, Command3 is the plea. It shows an untitled box first, then the same two
  // boxes and splash as the BegForgiveness ending.
  qmtest::Click("Slynn", "Command3");
  qmtest::Pump();
  const auto& boxes = services.dialogs.Boxes();
  ASSERT_EQ(boxes.size(), 3u);
  EXPECT_EQ(boxes[0].text,
            "     You get on your knees and beg for Slynndar's forgiveness.  You pledge your "
            "loyalty to Slynndar's evil cause.  He decides to allow you to join his vile hordes.");
  EXPECT_EQ(boxes[0].title, ui::kEmptyTitle);
  EXPECT_EQ(boxes[1].text, kSlynndarInitiation);
  EXPECT_EQ(boxes[1].title, ui::Title("Evil 3, Light Lancers 0"));
  EXPECT_EQ(boxes[2].text, kDemonConquest);
  EXPECT_EQ(boxes[2].title, ui::Title("Evil Rules Supreme"));
  EXPECT_TRUE(ui::Screens().IsVisible("REGSKORN"));
  EXPECT_EQ(Game().GameOver, 0);
  // Advancing the full 2000 ms ends the program exactly once.
  services.timers.Advance(2000);
  EXPECT_EQ(services.terminator.calls, 1);
}

}  // namespace
}  // namespace qm
