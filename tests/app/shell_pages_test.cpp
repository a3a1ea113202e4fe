// The page-turning screens, the page texts (their openings and that they fit
// their labels) and the design of every shell screen.
#include <QFontMetrics>
#include <climits>

#include "app/endings.h"
#include "app/story_pages.h"
#include "shell_test_fixture.h"
#include "state/game_state.h"
#include "support/text_fit.h"
#include "ui/controls.h"
#include "ui/pointer.h"
#include "ui/screen_manager.h"

namespace qmtest {
namespace {

// Open puts the quick-exit window up before the page screen, so SwitchAwayAndBack always has a
// screen to click into.
class PagesTest : public ShellTest {
 protected:
  void Open(const char* name) {
    ui::Screens().Show("GoodNight");
    ui::Screens().Show(name);
    Pump();
  }
  // Switches to the quick-exit window and back, as the player would.
  void SwitchAwayAndBack(const char* name) {
    // Activating another screen and then the page screen is what makes a page screen start over; a
    // message box closing does not count as this.
    ui::Screens().ClickedInto(ui::Screens().Find("GoodNight"));
    Pump();
    ui::Screens().ClickedInto(ui::Screens().Find(name));
    Pump();
  }
};

// The first page shows Label1 and Label2. Command1 turns to Label3 and relabels itself, and a
// second click closes Intro for the main menu.
TEST_F(PagesTest, IntroTurnsToItsSecondPageThenReturnsToTheMainMenu) {
  Open("Intro");
  EXPECT_TRUE(IsShown("Intro", "Label1"));
  EXPECT_TRUE(IsShown("Intro", "Label2"));
  EXPECT_FALSE(IsShown("Intro", "Label3"));
  EXPECT_EQ(Caption("Intro", "Command1"), "Next Page");
  Click("Intro", "Command1");
  EXPECT_FALSE(IsShown("Intro", "Label1"));
  EXPECT_FALSE(IsShown("Intro", "Label2"));
  EXPECT_TRUE(IsShown("Intro", "Label3"));
  EXPECT_EQ(Caption("Intro", "Command1"), "Return to Main Menu");
  Click("Intro", "Command1");
  EXPECT_FALSE(ui::Screens().IsOpen("Intro"));
  EXPECT_TRUE(ui::Screens().IsVisible("MainMenu"));
}

// After the message box Intro is still on its second page. Only the real switch away brings back
// page one and "Next Page".
TEST_F(PagesTest, IntroStartsOverWhenActivatedButNotAfterAMessageBox) {
  Open("Intro");
  Click("Intro", "Command1");
  ui::MsgBox("Something to say");
  Pump();
  EXPECT_TRUE(IsShown("Intro", "Label3"));
  SwitchAwayAndBack("Intro");
  EXPECT_TRUE(IsShown("Intro", "Label1"));
  EXPECT_FALSE(IsShown("Intro", "Label3"));
  EXPECT_EQ(Caption("Intro", "Command1"), "Next Page");
}

TEST_F(PagesTest, IntroSetsTheArrowWhenActive) {
  ui::SetPointer(ui::Pointer::Hourglass);
  Open("Intro");
  EXPECT_EQ(ui::CurrentPointer(), ui::Pointer::Arrow);
}

// The first click only turns to Label2 and relabels to "Begin". The second sets TownNumber from 0
// to 1, arms BreakinArmed, opens GenericTown and closes Begin.
TEST_F(PagesTest, BeginContinueThenBeginOpensWenbury) {
  Open("Begin");
  EXPECT_TRUE(IsShown("Begin", "Label1"));
  EXPECT_FALSE(IsShown("Begin", "Label2"));
  Click("Begin", "Command1");
  EXPECT_FALSE(IsShown("Begin", "Label1"));
  EXPECT_TRUE(IsShown("Begin", "Label2"));
  EXPECT_EQ(Caption("Begin", "Command1"), "Begin");
  EXPECT_EQ(qm::Game().TownNumber, 0);
  Click("Begin", "Command1");
  EXPECT_EQ(qm::Game().TownNumber, 1);
  EXPECT_EQ(qm::Game().BreakinArmed, 1);
  EXPECT_TRUE(ui::Screens().IsVisible("GenericTown"));
  EXPECT_FALSE(ui::Screens().IsOpen("Begin"));
}

TEST_F(PagesTest, BeginStartsOverWhenActivatedButNotAfterAMessageBox) {
  Open("Begin");
  Click("Begin", "Command1");
  ui::MsgBox("Something to say");
  Pump();
  EXPECT_EQ(Caption("Begin", "Command1"), "Begin");
  SwitchAwayAndBack("Begin");
  EXPECT_EQ(Caption("Begin", "Command1"), "Continue");
  EXPECT_TRUE(IsShown("Begin", "Label1"));
  EXPECT_FALSE(IsShown("Begin", "Label2"));
  // The click after coming back only turns the page again.
  Click("Begin", "Command1");
  // TownNumber still 0 shows the start-over also reset what the click does, not only the caption.
  EXPECT_EQ(qm::Game().TownNumber, 0);
  EXPECT_FALSE(ui::Screens().IsOpen("GenericTown"));
  Click("Begin", "Command1");
  EXPECT_EQ(qm::Game().TownNumber, 1);
}

// The long texts: how each begins, and that it fits its label.
struct PageText {
  const char* screen;
  const char* label;
  // The text the label's caption must begin with, its leading spaces included.
  const char* opening;
};

const PageText kPageTexts[] = {
    {"Intro", "Label1",
     "       The sun is setting in the east as the shadows descend upon the land of Dramere."},
    {"Intro", "Label2", "        It was not always this way."},
    {"Intro", "Label3", "       They attacked swiftly with full force."},
    {"Begin", "Label1",
     "       You begin your quest in the small farming village of Wenbury, in the eastern half "
     "of the continent."},
    {"Begin", "Label2", "       You stop and consider your options."},
    {"TheEnd", "Label1", "       It is a warm, starry night"},
    {"YOULOSE", "Label1", "You have lost your battle against the forces of evil."},
};

// Each pass sets the scale first, then loads, checks and closes every screen, so each fit is
// measured at that pass's scale.
TEST_F(PagesTest, PageTextsBeginAsWrittenAndFitTheirLabels) {
  for (double scale : {1.0, 2.0}) {
    ui::Screens().Window()->FixScale(scale);
    for (const PageText& page : kPageTexts) {
      SCOPED_TRACE(QString("%1.%2 at %3").arg(page.screen, page.label).arg(scale).toStdString());
      ui::Screen* screen = ui::Screens().Load(page.screen);
      ASSERT_NE(screen, nullptr);
      auto* label = screen->Find<ui::Label>(page.label);
      ASSERT_NE(label, nullptr);
      EXPECT_TRUE(label->Caption().startsWith(page.opening));
      // More than 60 characters beyond the opening, so a text cut short after its opening still
      // fails.
      EXPECT_GT(label->Caption().size(), QString(page.opening).size() + 60);
      EXPECT_TRUE(TextFitsLabel(*label));
      // Closing makes the next pass load the screen afresh after the scale changes.
      ui::Screens().Close(page.screen);
    }
  }
}

// The design of each shell screen that is ever seen.
struct ScreenDesign {
  const char* name;
  const char* caption;
  // Place and client size, in the units PositionTw and ClientSizeTw report.
  int left, top, width, height;
  ui::Border border;
  // Compared with the raw value BackColor returns.
  std::uint32_t back;
};

const ScreenDesign kDesigns[] = {
    {"Form1", "Initialization", 3570, 2715, 2880, 1215, ui::Border::FixedDialog, 0x0080FF80},
    {"TITLE1", "", 1035, 855, 7560, 6210, ui::Border::None, 0x00000000},
    {"GoodNight", "", 7860, 75, 1680, 360, ui::Border::FixedSingle, 0x00000000},
    {"Begin", "Welcome", 1095, 1485, 7365, 4515, ui::Border::FixedDialog, 0x00FFFF80},
    {"TheEnd", "The End", 690, 405, 8070, 6345, ui::Border::FixedSingle, 0x00800080},
    {"REGSKORN", "", 1515, 1005, 6615, 5145, ui::Border::FixedSingle, 0x00FF0000},
    {"YOULOSE", "You have been defeated", 1095, 1485, 7365, 4545, ui::Border::FixedDialog,
     0x00FFFF00},
};

// Form1 is built by its constructor because loading it would run the start-up; every other screen
// goes through Load. factoryBuilt owns Form1 and frees it at the end of its pass.
TEST_F(PagesTest, ScreensHaveTheirCaptionsPlacesSizesAndColours) {
  for (const ScreenDesign& d : kDesigns) {
    SCOPED_TRACE(d.name);
    // Built directly: loading Form1 would run the start-up.
    auto factoryBuilt = [&]() -> std::unique_ptr<ui::Screen> {
      if (QString(d.name) == "Form1") return std::make_unique<qm::Form1>();
      return nullptr;
    }();
    ui::Screen* screen = factoryBuilt ? factoryBuilt.get() : ui::Screens().Load(d.name);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->Caption(), d.caption);
    EXPECT_EQ(screen->PositionTw(), QPoint(d.left, d.top));
    EXPECT_EQ(screen->ClientSizeTw(), QSize(d.width, d.height));
    EXPECT_EQ(screen->BorderStyle(), d.border);
    EXPECT_EQ(screen->BackColor(), d.back);
  }
}

}  // namespace
}  // namespace qmtest
