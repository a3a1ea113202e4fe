// The control rows and their builder: every field of a row reaches the
// control it builds, the controls come back by name, and a table with a
// missing or doubled name is refused before anything is placed.
#include "ui/form.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QPalette>
#include <cstdlib>
#include <memory>
#include <span>
#include <stdexcept>

#include "support/screen_driver.h"
#include "ui/controls.h"
#include "ui/option_button.h"
#include "ui/screen.h"
#include "ui/screen_manager.h"
#include "ui/shapes.h"
#include "ui/text_box.h"

namespace {

// ShowRows registers FormScreen under this name, and the driver helpers (Caption, IsShown,
// IsEnabled, Click) find the screen by it.
constexpr const char* kFormScreen = "FormTestScreen";

// Nine rows, with two labels, three buttons and one of each other kind, which is why Count() and
// Controls() both expect 9. A field a row leaves out takes the builder's default, as the point
// sizes of Secret and Text1 do.
const ui::ControlRow kRows[] = {
    {.kind = ui::Kind::Label,
     .name = "Title",
     .twips = {240, 180, 4095, 855},
     .caption = " Gullus's Tavern",
     .points = 36,
     .fore = ui::kRed,
     .flags = ui::kTransparent},
    {.kind = ui::Kind::Label,
     .name = "Line",
     .twips = {240, 2040, 4095, 615},
     .caption = "What can I get ya?",
     .points = 13.5,
     .back = ui::kCyan,
     .flags = ui::kBorder | ui::kCentre | ui::kItalic},
    {.kind = ui::Kind::Button,
     .name = "Leave",
     .twips = {240, 3000, 2000, 495},
     .caption = "Leave",
     .points = 12,
     .flags = ui::kDefault},
    {.kind = ui::Kind::Button,
     .name = "Secret",
     .twips = {2400, 3000, 2000, 495},
     .caption = "Secret",
     .flags = ui::kHidden},
    {.kind = ui::Kind::Button,
     .name = "Locked",
     .twips = {240, 3600, 2000, 495},
     .caption = "Locked",
     .flags = ui::kDisabled | ui::kPlain},
    {.kind = ui::Kind::Option,
     .name = "Option1",
     .twips = {240, 4200, 2000, 300},
     .caption = "Mage",
     .fore = ui::kWhite,
     .back = ui::kTeal},
    {.kind = ui::Kind::TextBox,
     .name = "Text1",
     .twips = {2400, 4200, 2000, 300},
     .caption = "Borck"},
    {.kind = ui::Kind::Image,
     .name = "Pic",
     .twips = {4440, 120, 1200, 1200},
     .caption = "Gullus",
     .flags = ui::kBorder},
    {.kind = ui::Kind::Shape,
     .name = "Panel",
     .twips = {120, 120, 4335, 1695},
     .back = ui::kBlack,
     .shape = ui::ShapeKind::RoundedRectangle,
     .fill = ui::FillStyle::Solid},
};

// A screen whose controls are the rows above.
class FormScreen : public ui::Screen {
 public:
  explicit FormScreen(std::span<const ui::ControlRow> rows) : ui::Screen(kFormScreen) {
    SetCaption("Form");
    // The client size is in twips, like every row's rectangle.
    SetClientSize(7350, 5625);
    SetPosition(300, 300);
    // Rows are placed only after caption, size and position are set, and the returned form is kept
    // so tests can look controls up by name.
    form = ui::PlaceRows(this, rows);
  }
  ui::Form form;
};

class FormTest : public qmtest::ScreenTest {
 protected:
  // The factory captures only the span, so the array it views must stay alive as long as this
  // registration can build a screen. The dynamic_cast gives null if the manager shows a screen of
  // another class under this name.
  FormScreen* ShowRows(std::span<const ui::ControlRow> rows) {
    ui::Screens().Register(kFormScreen, [rows] { return std::make_unique<FormScreen>(rows); });
    auto* screen = dynamic_cast<FormScreen*>(ui::Screens().Show(kFormScreen));
    qmtest::Pump();
    return screen;
  }
};

TEST_F(FormTest, EveryRowBecomesAControlOfItsKindAtItsPlace) {
  FormScreen* screen = ShowRows(kRows);
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->form.Count(), 9);
  // The screen holds exactly the placed controls, so PlaceRows adds none of its own.
  EXPECT_EQ(static_cast<int>(screen->Controls().size()), 9);
  for (const ui::ControlRow& row : kRows) {
    SCOPED_TRACE(row.name);
    ui::Control* control = screen->form.Find(row.name);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control, screen->FindControl(row.name));  // the screen knows it too
    // The design rectangle keeps the row's twips unchanged, for example {240, 180, 4095, 855} for
    // Title.
    EXPECT_EQ(control->DesignRect(), row.twips);
  }
  EXPECT_NE(screen->form.Get<ui::Label>("Title"), nullptr);
  EXPECT_NE(screen->form.Get<ui::CommandButton>("Leave"), nullptr);
  EXPECT_NE(screen->form.Get<ui::OptionButton>("Option1"), nullptr);
  EXPECT_NE(screen->form.Get<ui::TextBox>("Text1"), nullptr);
  EXPECT_NE(screen->form.Get<ui::Image>("Pic"), nullptr);
  EXPECT_NE(screen->form.Get<ui::Shape>("Panel"), nullptr);
  // Another class, or a name not on the form, gives nothing.
  EXPECT_EQ(screen->form.Get<ui::CommandButton>("Title"), nullptr);
  EXPECT_EQ(screen->form.Find("Label9"), nullptr);
}

TEST_F(FormTest, CaptionsTextsAndPicturesComeFromTheRow) {
  ShowRows(kRows);
  EXPECT_EQ(qmtest::Caption(kFormScreen, "Title"), " Gullus's Tavern");
  EXPECT_EQ(qmtest::Caption(kFormScreen, "Leave"), "Leave");
  EXPECT_EQ(qmtest::Caption(kFormScreen, "Option1"), "Mage");
  EXPECT_EQ(qmtest::Caption(kFormScreen, "Text1"), "Borck");
  // An Image row's caption is taken as its picture name. Here it is read through the screen found
  // by name rather than through the form.
  EXPECT_EQ(ui::Screens().Find(kFormScreen)->Find<ui::Image>("Pic")->Picture(), "Gullus");
}

TEST_F(FormTest, FontsFollowTheRowAndOtherwiseTheLayersDefault) {
  FormScreen* screen = ShowRows(kRows);
  const struct {
    const char* name;
    double points;
    bool bold;
    bool italic;
  } cases[] = {
      {"Title", 36, true, false},     {"Line", 13.5, true, true},   {"Leave", 12, true, false},
      {"Locked", 8.25, false, false}, {"Text1", 8.25, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ui::Control* control = screen->form.Find(c.name);
    EXPECT_DOUBLE_EQ(control->FontSize(), c.points);
    EXPECT_EQ(control->FontBold(), c.bold);
    // The widget's own QFont is checked as well, so the bold flag must reach Qt and not only the
    // control.
    EXPECT_EQ(control->Widget()->font().bold(), c.bold);
    EXPECT_EQ(control->Widget()->font().italic(), c.italic);
  }
}

TEST_F(FormTest, ColoursAreBlueGreenRedValues) {
  FormScreen* screen = ShowRows(kRows);
  auto* title = screen->form.Get<ui::Label>("Title");
  // Title's kRed fore colour reaches WindowText as (255, 0, 0).
  EXPECT_EQ(title->palette().color(QPalette::WindowText), QColor(255, 0, 0));
  EXPECT_FALSE(title->autoFillBackground());  // transparent
  auto* line = screen->form.Get<ui::Label>("Line");
  EXPECT_EQ(line->palette().color(QPalette::Window), QColor(0, 255, 255));
  EXPECT_TRUE(line->autoFillBackground());  // a back colour makes it opaque
  // kBorder gives Line a box frame, and kCentre centres its text horizontally.
  EXPECT_EQ(line->frameShape(), QFrame::Box);
  EXPECT_TRUE(line->alignment() & Qt::AlignHCenter);
  auto* option = screen->form.Get<ui::OptionButton>("Option1");
  EXPECT_EQ(option->palette().color(QPalette::WindowText), QColor(255, 255, 255));
  // kTeal as a back colour shows as QColor(0, 128, 128). ApplyScreenRow stores the same constant
  // as 0x00808000, with red in the low byte.
  EXPECT_EQ(option->palette().color(QPalette::Window), QColor(0, 128, 128));
  auto* panel = screen->form.Get<ui::Shape>("Panel");
  EXPECT_EQ(panel->Kind(), ui::ShapeKind::RoundedRectangle);
  EXPECT_EQ(panel->Fill(), ui::FillStyle::Solid);
}

TEST_F(FormTest, FlagsHideDisableAndMakeTheDefaultButton) {
  FormScreen* screen = ShowRows(kRows);
  EXPECT_FALSE(qmtest::IsShown(kFormScreen, "Secret"));
  EXPECT_TRUE(qmtest::IsShown(kFormScreen, "Leave"));
  EXPECT_FALSE(qmtest::IsEnabled(kFormScreen, "Locked"));
  EXPECT_TRUE(qmtest::IsEnabled(kFormScreen, "Leave"));
  int left = 0;
  screen->form.Get<ui::CommandButton>("Leave")->onClick = [&left] { ++left; };
  screen->form.Get<ui::CommandButton>("Locked")->onClick = [] { ADD_FAILURE() << "disabled"; };
  // The default press reaches Leave through kDefault and reports true. Locked's handler fails the
  // test if any press reaches it.
  EXPECT_TRUE(screen->PressDefaultButton());
  EXPECT_EQ(left, 1);
  // A click runs the same handler, so left goes from 1 to 2.
  qmtest::Click(kFormScreen, "Leave");
  EXPECT_EQ(left, 2);
}

TEST_F(FormTest, TheRowsOrderIsTheTabOrder) {
  // The first control that takes the focus is the first such row.
  const ui::ControlRow rows[] = {
      {.kind = ui::Kind::Label, .name = "Label1", .twips = {0, 0, 900, 300}, .caption = "Name"},
      {.kind = ui::Kind::Button,
       .name = "Off",
       .twips = {0, 2000, 900, 300},
       .flags = ui::kDisabled},
      {.kind = ui::Kind::Button, .name = "Next", .twips = {0, 400, 900, 300}},
      {.kind = ui::Kind::Button, .name = "Last", .twips = {0, 1200, 900, 300}},
  };
  // Label1 takes no focus and Off is disabled, so Next, the third row, should be the first focus
  // stop.
  FormScreen* screen = ShowRows(rows);
  EXPECT_EQ(screen->FirstControlInTabOrder(), screen->FindControl("Next")->Widget());
}

TEST_F(FormTest, AMissingOrDoubledNameIsRefusedBeforeAnythingIsPlaced) {
  const ui::ControlRow doubled[] = {
      {.kind = ui::Kind::Button, .name = "Command1", .twips = {0, 0, 900, 300}},
      {.kind = ui::Kind::Label, .name = "Command1", .twips = {0, 400, 900, 300}},
  };
  const ui::ControlRow unnamed[] = {
      {.kind = ui::Kind::Button, .name = "Command1", .twips = {0, 0, 900, 300}},
      {.kind = ui::Kind::Label, .twips = {0, 400, 900, 300}},
  };
  for (std::span<const ui::ControlRow> rows :
       {std::span<const ui::ControlRow>(doubled), std::span<const ui::ControlRow>(unnamed)}) {
    ui::Screen screen("Loose");
    // Each bad table must throw invalid_argument and leave the fresh screen with no controls, so
    // names are checked over the whole table before any control is made.
    EXPECT_THROW(ui::PlaceRows(&screen, rows), std::invalid_argument);
    EXPECT_TRUE(screen.Controls().empty());
  }
  // A name the screen already has is a doubled name too.
  ui::Screen screen("Loose");
  new ui::Label(&screen, "Command1", QRect(0, 0, 900, 300));
  const ui::ControlRow one[] = {
      {.kind = ui::Kind::Button, .name = "Command1", .twips = {0, 0, 900, 300}}};
  // The table alone has one valid row, yet it is refused because the screen already holds a
  // Command1. The count stays at that one label.
  EXPECT_THROW(ui::PlaceRows(&screen, one), std::invalid_argument);
  EXPECT_EQ(static_cast<int>(screen.Controls().size()), 1);
}

// ---------------------------------------------------------------- screen rows

// The outer frame a screen row gives, whatever the frame's own widths: the
// client size plus what the screen says its border and caption bar take.
QRect OuterFrame(const ui::Screen& screen) {
  // PositionTw gives the top-left corner and OuterSizeTw the size, both in twips.
  return QRect(screen.PositionTw(), screen.OuterSizeTw());
}

TEST(ScreenRowTest, TheRowGivesCaptionBorderSizeAndBackColour) {
  ui::Screen screen("Tavern");
  ui::ApplyScreenRow(&screen, {.name = "Tavern",
                               .caption = "Gullus's Tavern",
                               .border = ui::Border::FixedDialog,
                               .twips = {7350, 5625},
                               .back = ui::kTeal});
  EXPECT_EQ(screen.Caption(), "Gullus's Tavern");
  EXPECT_EQ(screen.BorderStyle(), ui::Border::FixedDialog);
  EXPECT_EQ(screen.ClientSizeTw(), QSize(7350, 5625));
  // kTeal is stored as 0x00808000, the value whose widget colour is QColor(0, 128, 128).
  EXPECT_EQ(screen.BackColor(), 0x00808000u);
  EXPECT_TRUE(screen.HasCaptionBar());
}

TEST(ScreenRowTest, LeftOutTheScreenIsGreySingleBorderedAndCaptionless) {
  ui::Screen screen("Plain");
  ui::ApplyScreenRow(&screen, {.name = "Plain", .twips = {3000, 2000}});
  EXPECT_EQ(screen.Caption(), "");
  EXPECT_EQ(screen.BorderStyle(), ui::Border::FixedSingle);
  // With no back colour the screen gets 0x00C0C0C0, the same byte for each channel.
  EXPECT_EQ(screen.BackColor(), 0x00C0C0C0u);
  EXPECT_FALSE(screen.HasCaptionBar());
}

TEST(ScreenRowTest, EachPlaceGoesWhereItSays) {
  // The design area is 9600 by 7200 twips.
  struct Case {
    const char* what;
    ui::Place place;
    QPoint at;
    QSize twips;
  };
  // Inside at (1095, 1485) keeps its point while the outer height is at most 7200 - 1485 = 5715.
  // For a client height of 6900 from 660, the bottom would pass 7200, so top becomes 7200 minus
  // the frame height.
  const Case cases[] = {
      {"centred", ui::Place::Centre, {}, {4000, 3000}},
      {"at its point", ui::Place::At, {1095, 1485}, {4000, 3000}},
      {"inside, with room below", ui::Place::Inside, {1095, 1485}, {4000, 3000}},
      {"inside, too tall for its point", ui::Place::Inside, {1620, 660}, {6240, 6900}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ui::Screen screen("Placed");
    ui::ApplyScreenRow(
        &screen,
        {.name = "Placed", .caption = "Placed", .twips = c.twips, .place = c.place, .at = c.at});
    const QRect frame = OuterFrame(screen);
    EXPECT_EQ(screen.ClientSizeTw(), c.twips);
    switch (c.place) {
      case ui::Place::Centre:
        // QRect's right() is left + width - 1, so 9600 - right - 1 is the right margin. The two
        // margins may differ by one twip when the space left over is odd.
        EXPECT_LE(std::abs(frame.left() - (9600 - frame.right() - 1)), 1);
        EXPECT_LE(std::abs(frame.top() - (7200 - frame.bottom() - 1)), 1);
        break;
      case ui::Place::At:
        EXPECT_EQ(frame.topLeft(), c.at);
        break;
      default:
        EXPECT_EQ(frame.left(), c.at.x());
        // At its point when it fits there, else just high enough to end at
        // the foot of the design area.
        EXPECT_EQ(frame.top(), std::min(c.at.y(), 7200 - frame.height()));
        EXPECT_LE(frame.bottom() + 1, 7200);
        break;
    }
  }
}

TEST(ScreenRowTest, FillCoversTheWholeDesignAreaWithoutABorder) {
  ui::Screen screen("Back");
  // The row gives no size. Fill takes the whole design area anyway, and its border is None rather
  // than the default FixedSingle.
  ui::ApplyScreenRow(&screen, {.name = "Back", .place = ui::Place::Fill, .back = ui::kBlack});
  EXPECT_EQ(OuterFrame(screen), QRect(0, 0, 9600, 7200));
  EXPECT_EQ(screen.BorderStyle(), ui::Border::None);
  EXPECT_EQ(screen.BackColor(), 0u);
}

TEST(ScreenRowTest, ARowOfAnotherScreenIsRefusedAndChangesNothing) {
  ui::Screen screen("Tavern");
  EXPECT_THROW(
      ui::ApplyScreenRow(&screen, {.name = "Inn", .caption = "The Inn", .twips = {10, 10}}),
      std::invalid_argument);
  // The name is compared before any field is applied, so neither caption nor size changes.
  EXPECT_EQ(screen.Caption(), "");
  EXPECT_NE(screen.ClientSizeTw(), QSize(10, 10));
}

TEST_F(FormTest, LinesTimersShapeBacksAndAutoSizedLabelsComeFromTheirRows) {
  // A Line row gives two points where other rows give a rectangle, and a Timer row gives no
  // rectangle at all.
  const ui::ControlRow rows[] = {
      {.kind = ui::Kind::Line,
       .name = "Rule",
       .twips = {QPoint(0, 2640), QPoint(5880, 2640)},
       .lineWidth = 3},
      {.kind = ui::Kind::Timer, .name = "Running", .interval = 1000},
      {.kind = ui::Kind::Timer, .name = "Stopped", .flags = ui::kDisabled, .interval = 2000},
      {.kind = ui::Kind::Shape,
       .name = "Hatched",
       .twips = {0, 0, 900, 900},
       .back = ui::kRed,
       .fill = ui::FillStyle::DownwardDiagonal,
       .shapeBack = ui::kBlack},
      {.kind = ui::Kind::Shape,
       .name = "Waiting",
       .twips = {1000, 0, 255, 255},
       .flags = ui::kTransparent,
       .shapeBack = ui::kBlue},
      // Sized to its text in its own 24 points, not in the layer's 8.25.
      {.kind = ui::Kind::Label,
       .name = "Big",
       .twips = {0, 3000, 100, 100},
       .caption = "Initializing",
       .points = 24,
       .flags = ui::kAutoSize},
      {.kind = ui::Kind::Label,
       .name = "Small",
       .twips = {0, 4000, 100, 100},
       .caption = "Initializing",
       .flags = ui::kAutoSize},
  };
  FormScreen* screen = ShowRows(rows);
  auto* rule = screen->form.Get<ui::Line>("Rule");
  ASSERT_NE(rule, nullptr);
  EXPECT_EQ(rule->StartTw(), QPoint(0, 2640));
  EXPECT_EQ(rule->EndTw(), QPoint(5880, 2640));
  auto* running = screen->form.Get<ui::Timer>("Running");
  auto* stopped = screen->form.Get<ui::Timer>("Stopped");
  ASSERT_NE(running, nullptr);
  ASSERT_NE(stopped, nullptr);
  int ticks = 0;
  running->onTick = [&ticks] { ++ticks; };
  stopped->onTick = [] { ADD_FAILURE() << "a stopped timer ticked"; };
  // Running, at 1000 ms, ticks twice in 2000 ms. Stopped, at 2000 ms, would tick once if kDisabled
  // were not honoured.
  services.timers.Advance(2000);
  EXPECT_EQ(ticks, 2);
  EXPECT_TRUE(running->TimerEnabled());
  EXPECT_FALSE(stopped->TimerEnabled());
  auto* hatched = screen->form.Get<ui::Shape>("Hatched");
  // A shapeBack makes Hatched opaque, while kTransparent keeps Waiting clear despite its
  // shapeBack.
  EXPECT_TRUE(hatched->BackOpaque());
  EXPECT_FALSE(screen->form.Get<ui::Shape>("Waiting")->BackOpaque());
  const QRect big = screen->form.Find("Big")->DesignRect();
  const QRect small = screen->form.Find("Small")->DesignRect();
  // 24 / 8.25 is about 2.9, so Big should be more than twice Small each way. Both start as 100 by
  // 100, so these sizes come from autosizing alone.
  EXPECT_GT(big.width(), 2 * small.width());
  EXPECT_GT(big.height(), 2 * small.height());
}

}  // namespace
