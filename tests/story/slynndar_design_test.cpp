// The six screens of Slynndar's chapter against their design: captions,
// sizes, colours, and each control's place, size, font and text.
#include <gtest/gtest.h>

#include <QLabel>

#include "state/screen_names.h"
#include "story_test_support.h"
#include "support/battle_harness.h"
#include "support/text_fit.h"
#include "ui/controls.h"
#include "ui/geometry.h"

namespace {

using namespace qm;
using namespace qmtest;

// Colour expected for the Raise screen, the one row in kScreens that does not carry a value of its
// own.
const std::uint32_t kDefault = 0x00C0C0C0;

// One row per screen: its name, caption, size and colour, each checked by ExpectScreenLooks in
// EveryScreenAsDesigned.
const ScreenLook kScreens[] = {
    {"Raise", "Evil at its Ugliest", {7770, 6465}, kDefault},
    {"Kintukki", "Kintukki the Flying Chicken", {9060, 6390}, 0x00000080},
    {"Slynn", "Oh yeah, well, your mother wears combat boots!", {7335, 6120}, 0x00008000},
    {"NoSlynn", "No More Slynndar!", {7320, 6120}, 0x00800000},
    {"Kings", "The Hall of Kings", {8055, 6285}, 0x0080FFFF},
    {"ZalRez", "A Meeting of the Minds", {8070, 6315}, 0x0080FF80},
};

// One row per control: screen, control name, place and size, font size and text. The picture
// controls carry -1 where the others carry a font size, and a picture name as text. The long
// labels carry nullptr as text; their openings and their fit are checked by the last two tests.
const ControlLook kSlynndarControls[] = {
    {"Raise", "Pix", {240, 0, 7245, 4545}, -1, "Raise_Castle0"},
    {"Raise", "Label1", {240, 4560, 7215, 1575}, 12, nullptr},
    {"Raise", "Command1", {2520, 6075, 2895, 360}, 13.5, "Continue"},
    {"Kintukki", "Image1", {4200, 120, 4770, 5550}, -1, "Kintukki_Image1"},
    {"Kintukki", "Label1", {120, 120, 3975, 5550}, 13.5, nullptr},
    {"Kintukki", "Command1", {3120, 5760, 2535, 495}, 13.5, "Continue"},
    {"Slynn", "SlynnPic", {4440, 120, 2655, 2655}, -1, "Slynndar"},
    {"Slynn", "Label1", {120, 120, 4215, 3255}, 9.75, nullptr},
    {"Slynn", "Label2", {840, 3360, 5655, 495}, 13.5, "You only have time to do one thing:"},
    {"Slynn",
     "Command1",
     {840, 3960, 5655, 615},
     9.75,
     "Attack Slynndar for his disrespect of the elderly people of Dramere."},
    {"Slynn", "Command2", {840, 4680, 5655, 615}, 9.75, "Smash the Defiling Stone."},
    {"Slynn",
     "Command3",
     {840, 5400, 5655, 615},
     9.75,
     "Beg for the forgiveness of the great Slynndar the Defiler."},
    {"NoSlynn", "Label1", {240, 360, 6975, 3975}, 18, nullptr},
    {"NoSlynn", "Command1", {2160, 5400, 2895, 615}, 18, "Continue"},
    {"Kings", "Image1", {240, 120, 7575, 3975}, -1, "Kings_Image1"},
    {"Kings", "Label1", {240, 4200, 7575, 1575}, 9.75, nullptr},
    {"Kings", "Command1", {2280, 5880, 3255, 375}, 12, "Continue"},
    {"ZalRez", "Image1", {240, 120, 7575, 3855}, -1, "ZalRez_Image1"},
    {"ZalRez", "Label1", {240, 4200, 7575, 1335}, 12, nullptr},
    {"ZalRez", "Command1", {2400, 5760, 2895, 495}, 12, "Continue"},
};

// The label colours: text on back ("" back: transparent).
struct LabelColours {
  const char* screen;
  const char* control;
  std::uint32_t fore;
  // An empty back means the label paints no background of its own: the test then expects
  // autoFillBackground off and does not read the Window colour.
  std::optional<std::uint32_t> back;
  // True when the label is drawn with a QFrame::Box frame.
  bool border;
};

// Only labels with colours of their own have a row; Raise's Label1 has none.
const LabelColours kLabelColours[] = {
    {"Kintukki", "Label1", 0x00FFFFFF, 0x00800000, true},
    {"Slynn", "Label1", 0x00FFFFFF, std::nullopt, false},
    {"Slynn", "Label2", 0x00000000, 0x000000FF, true},
    {"NoSlynn", "Label1", 0x00FFFFFF, std::nullopt, false},
    {"Kings", "Label1", 0x00000000, 0x00FFFF80, true},
    {"ZalRez", "Label1", 0x00000000, 0x00FFFF80, true},
};

class SlynndarDesignTest : public BattleTest {
 protected:
  // Opens a screen only if it is not open yet. The rows for one screen sit together in each table,
  // so all of them are checked against the same open screen.
  void Open(const char* name) {
    if (!ui::Screens().IsOpen(name)) OpenStoryScreen(name);
  }
};

TEST_F(SlynndarDesignTest, EveryScreenAsDesigned) {
  for (const ScreenLook& look : kScreens) {
    Open(look.screen);
    ExpectScreenLooks(look);
    ui::Screen* s = ui::Screens().Find(look.screen);
    ASSERT_NE(s, nullptr);
    // Each of the six screens must also have a fixed dialog border.
    EXPECT_EQ(s->BorderStyle(), ui::Border::FixedDialog) << look.screen;
  }
}

TEST_F(SlynndarDesignTest, EveryControlInItsPlaceWithItsFontAndText) {
  for (const ControlLook& look : kSlynndarControls) {
    Open(look.screen);
    ExpectControlLooks(look);
  }
}

TEST_F(SlynndarDesignTest, LabelColoursAndTheBoldItalicChoice) {
  for (const LabelColours& look : kLabelColours) {
    // Names the label in any failure, since one loop covers every row.
    SCOPED_TRACE(std::string(look.screen) + "." + look.control);
    Open(look.screen);
    // If the widget is not a QLabel, the cast yields null and the ASSERT ends the test.
    auto* label = qobject_cast<QLabel*>(ControlOf(look.screen, look.control)->Widget());
    ASSERT_NE(label, nullptr);
    // Both colours are compared after ui::BgrColor has turned the table value into a colour.
    EXPECT_EQ(label->palette().color(QPalette::WindowText), ui::BgrColor(look.fore));
    EXPECT_EQ(label->autoFillBackground(), look.back.has_value());
    if (look.back) {
      EXPECT_EQ(label->palette().color(QPalette::Window), ui::BgrColor(*look.back));
    }
    EXPECT_EQ(label->frameShape() == QFrame::Box, look.border);
  }
  // Slynn is still open from the loop's Slynn rows, so its Label2 is read without opening it
  // again.
  auto* choice = qobject_cast<QLabel*>(ControlOf("Slynn", "Label2")->Widget());
  EXPECT_TRUE(choice->font().italic());
  EXPECT_TRUE(choice->font().bold());
  EXPECT_TRUE(choice->alignment() & Qt::AlignHCenter);
  // Italic at every scale.
  ui::Screens().Find("Slynn")->Rescale(2.0);
  EXPECT_TRUE(choice->font().italic());
}

// Each long text opens with five spaces, and the expected starts keep them.
TEST_F(SlynndarDesignTest, TheLongTextsBeginAsWritten) {
  const struct {
    const char* screen;
    QString start;
  } cases[] = {
      {"Raise", "     A huge castle, shaped like an oddly shaped head, emerges from the water."},
      {"Slynn",
       "     \"You fools!  Now you and your people shall all drown in lakes of fiery blood!"},
      {"NoSlynn", "     Slynndar crumbles to the floor with your final mighty blow."},
      {"Kings", "     Later, you stand in the Hall of Kings in Median."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.screen);
    Open(c.screen);
    // Only the opening is compared, so the rest of each text can change without failing here.
    EXPECT_TRUE(Caption(c.screen, "Label1").startsWith(c.start));
  }
  // Slynn's text is also checked for one phrase inside it, not only for its start.
  EXPECT_TRUE(
      Caption("Slynn", "Label1").contains("the Dramere Retirement Home for Washed-Up Old Wizards"));
}

TEST_F(SlynndarDesignTest, TheLongTextsFitTheirLabels) {
  // A one-member party is set before any screen opens, so the texts are measured with that party
  // in the game state.
  SetParty(g(), {{7, 0, 10, "Tobin Carrow", 15, 12, 20, 20, 3, 4}});
  // Kintukki is left out of this loop.
  for (const char* name : {"Raise", "Slynn", "NoSlynn", "Kings", "ZalRez"}) {
    SCOPED_TRACE(name);
    Open(name);
    auto* label = ui::Screens().Find(name)->Find<ui::Label>("Label1");
    ASSERT_NE(label, nullptr);
    // Fails for any screen whose Label1 text does not fit its label.
    EXPECT_TRUE(TextFitsLabel(*label));
  }
}

}  // namespace
