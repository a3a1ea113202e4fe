/*
 * Unit tests for the UI layer's small services: BGR colour values, twip-to-pixel geometry and
 * fonts, the fit factor, the mixing random generator and Roll, the single-precision clock, key
 * decoding and the pointer. The WaitTest fixture then registers logging screens to drive the local
 * wait loops, program ending, scaling, letterboxing and client sizes through the real screen
 * manager. A last test places a standalone screen inside the design area.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <set>

#include "support/screen_driver.h"
#include "test_screens.h"
#include "ui/geometry.h"
#include "ui/keys.h"
#include "ui/pointer.h"
#include "ui/qt_services.h"
#include "ui/wait.h"

namespace qmtest {
namespace {

TEST(Colours, BlueGreenRedValuesBecomeColours) {
  struct Case {
    std::uint32_t bgr;
    int r, g, b;
  };
  // The low byte is red, the next green, the third blue: 0x00FFFF80 gives red 0x80 = 128 with
  // green and blue 255.
  const Case cases[] = {{0x000000FF, 255, 0, 0},     {0x00FF0000, 0, 0, 255},
                        {0x0080FF80, 128, 255, 128}, {0x00FFFF80, 128, 255, 255},
                        {0x00800080, 128, 0, 128},   {0x00000000, 0, 0, 0}};
  for (const Case& c : cases) {
    const QColor colour = ui::BgrColor(c.bgr);
    EXPECT_EQ(colour.red(), c.r) << std::hex << c.bgr;
    EXPECT_EQ(colour.green(), c.g) << std::hex << c.bgr;
    EXPECT_EQ(colour.blue(), c.b) << std::hex << c.bgr;
  }
}

TEST(Geometry, TwipsBecomePixelsAtTheScaleFactor) {
  struct Case {
    int twips;
    double f;
    int px;
  };
  // At factor 1 one pixel is 15 twips (9600 / 15 = 640, 1035 / 15 = 69), times the factor; 7 twips
  // is under half a pixel and gives 0.
  const Case cases[] = {{1035, 1.0, 69},  {1035, 2.0, 138}, {9600, 1.0, 640},
                        {9600, 1.5, 960}, {15, 1.0, 1},     {7, 1.0, 0}};
  for (const Case& c : cases) EXPECT_EQ(ui::TwipsToPixels(c.twips, c.f), c.px);
  // A rectangle's size scales like its position: 855 / 15 * 2 = 114 and 6210 / 15 * 2 = 828.
  EXPECT_EQ(ui::TwipsToPixels(QRect(1035, 855, 7560, 6210), 2.0), QRect(138, 114, 1008, 828));
}

TEST(Geometry, FontsArePointsAt96DpiTimesTheScale) {
  // Points become pixels as pt * 96 / 72 * scale: 13.5 * 96 / 72 = 18, and 9.75 gives exactly 13.
  EXPECT_EQ(ui::GameFont(13.5, 1.0).pixelSize(), 18);
  EXPECT_EQ(ui::GameFont(13.5, 2.0).pixelSize(), 36);
  EXPECT_EQ(ui::GameFont(9.75, 1.0).pixelSize(), 13);
  EXPECT_TRUE(ui::GameFont(12, 1.0).bold());
  EXPECT_EQ(ui::GameFont(12, 1.0).family(), "Liberation Sans");
}

TEST(Geometry, FitFactorLetterboxes) {
  // The smaller of width / 640 and height / 480 wins: 1920 x 1080 gives min(3, 2.25) = 2.25; 1280
  // x 2000 gives min(2, 4.17) = 2.
  EXPECT_DOUBLE_EQ(ui::FitFactor(QSize(640, 480)), 1.0);
  EXPECT_DOUBLE_EQ(ui::FitFactor(QSize(1920, 1080)), 2.25);  // height decides
  EXPECT_DOUBLE_EQ(ui::FitFactor(QSize(1280, 2000)), 2.0);   // width decides
}

TEST(Random, ReseedMixesInsteadOfRestarting) {
  ui::MixingRandom random;
  // Randomize with the same seed twice does not restart the sequence, but a fresh generator given
  // the same seed reproduces the first draw.
  random.Randomize(36000);
  const double first = random.Rnd();
  random.Randomize(36000);
  const double second = random.Rnd();
  EXPECT_NE(first, second);
  // Yet the generator is deterministic for the same history.
  ui::MixingRandom again;
  again.Randomize(36000);
  EXPECT_EQ(again.Rnd(), first);
}

TEST(Random, DrawsAreUniformInTheHalfOpenUnitRange) {
  ui::MixingRandom random;
  std::set<int> faces;
  for (int i = 0; i < 20000; ++i) {
    const double r = random.Rnd();
    ASSERT_GE(r, 0.0);
    ASSERT_LT(r, 1.0);
    // Truncating 6 * r, with r in [0, 1), gives 0 to 5, so faces are 1 to 6 and all six must
    // appear in 20000 draws.
    faces.insert(static_cast<int>(6 * r) + 1);
  }
  EXPECT_EQ(faces, (std::set<int>{1, 2, 3, 4, 5, 6}));
}

TEST(Random, RollUsesFloorOfNTimesRndPlusOne) {
  TestServices services;
  // Queued draws are used first in first out: floor(6 * 0.0) + 1 = 1 and floor(6 * 0.999) + 1 = 6.
  // The 0.5 still left serves Roll(10) as floor(10 * 0.5) + 1 = 6 before the draw queued by
  // QueueRoll(3, 4) yields 3 for Roll(4).
  services.random.Queue({0.0, 0.999, 0.5});
  EXPECT_EQ(ui::Roll(6), 1);
  EXPECT_EQ(ui::Roll(6), 6);
  services.random.QueueRoll(3, 4);
  EXPECT_EQ(ui::Roll(10), 6);
  EXPECT_EQ(ui::Roll(4), 3);
}

TEST(Clock, SecondsSinceMidnightIsWithinADay) {
  ui::SystemClock clock;
  const float s = clock.SecondsSinceMidnight();
  EXPECT_GE(s, 0.0f);
  EXPECT_LE(s, 86400.0f);  // single precision rounds the day's last 3 ms up
}

// Near the end of the day single precision steps by 1/128 s: 86,399.996 s
// still reads below 86,400, from 86,399.997 s on the clock reads 86,400.
TEST(Clock, TheDaysLastMillisecondsInSinglePrecision) {
  int ms = 0;
  // The clock reads milliseconds from the given function, so the test sets the time through ms.
  ui::SystemClock clock([&ms] { return ms; });
  const struct {
    int ms;
    float seconds;
  } cases[] = {
      {0, 0.0f},
      {500, 0.5f},
      {43200250, 43200.25f},
      {86399000, 86399.0f},
      {86399992, 86399.9921875f},
      {86399996, 86399.9921875f},
      {86399997, 86400.0f},
      {86399999, 86400.0f},
  };
  for (const auto& c : cases) {
    ms = c.ms;
    EXPECT_EQ(clock.SecondsSinceMidnight(), c.seconds) << c.ms;
  }
  // Sweeping the day's last two seconds one millisecond at a time checks that rounding never makes
  // a reading go backwards or pass 86,400.
  float before = 0.0f;
  for (ms = 86398000; ms < 86400000; ++ms) {
    const float s = clock.SecondsSinceMidnight();
    ASSERT_GE(s, before) << ms;
    ASSERT_LE(s, 86400.0f) << ms;
    before = s;
  }
}

TEST(Keys, HiddenChordIsCtrlShiftF12Only) {
  struct Case {
    int key;
    Qt::KeyboardModifiers mods;
    bool chord;
  };
  // Control and Shift are required and Alt must be absent; the keypad flag is ignored, and only
  // F12 counts.
  const Case cases[] = {
      {Qt::Key_F12, Qt::ControlModifier | Qt::ShiftModifier, true},
      {Qt::Key_F12, Qt::ControlModifier | Qt::ShiftModifier | Qt::KeypadModifier, true},
      {Qt::Key_F12, Qt::ControlModifier | Qt::AltModifier, false},
      {Qt::Key_F12, Qt::ControlModifier, false},
      {Qt::Key_F12, Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier, false},
      {Qt::Key_F11, Qt::ControlModifier | Qt::ShiftModifier, false},
  };
  for (const Case& c : cases) {
    QKeyEvent event(QEvent::KeyPress, c.key, c.mods);
    EXPECT_EQ(ui::IsHiddenChord(&event), c.chord) << c.key << " " << int(c.mods);
  }
}

TEST(Keys, KeyPressCodesAreTheOriginals) {
  struct Case {
    int key;
    Qt::KeyboardModifiers mods;
    QString text;
    int code;
  };
  // The code comes from the event's text when there is one ('a' 97, 'A' 65, Ctrl+V's "\x16" 22).
  // Ctrl+C with empty text still gives 3, and keys with no text (arrows, Delete, F1) give 0.
  const Case cases[] = {
      {Qt::Key_A, Qt::NoModifier, "a", 97},         {Qt::Key_A, Qt::ShiftModifier, "A", 65},
      {Qt::Key_5, Qt::NoModifier, "5", 53},         {Qt::Key_Space, Qt::NoModifier, " ", 32},
      {Qt::Key_Backspace, Qt::NoModifier, "\b", 8}, {Qt::Key_Return, Qt::NoModifier, "\r", 13},
      {Qt::Key_Escape, Qt::NoModifier, "\x1b", 27}, {Qt::Key_V, Qt::ControlModifier, "\x16", 22},
      {Qt::Key_C, Qt::ControlModifier, "", 3},      {Qt::Key_Left, Qt::NoModifier, "", 0},
      {Qt::Key_Delete, Qt::NoModifier, "", 0},      {Qt::Key_F1, Qt::NoModifier, "", 0},
      {Qt::Key_Minus, Qt::NoModifier, "-", 45},
  };
  for (const Case& c : cases) {
    QKeyEvent event(QEvent::KeyPress, c.key, c.mods, c.text);
    EXPECT_EQ(ui::KeyPressCode(&event), c.code) << c.key;
  }
}

TEST(Pointer, HasSetSemantics) {
  // Two Hourglass calls then one Arrow call clear the override cursor, so repeated settings do not
  // stack the way QGuiApplication's override cursor does.
  ui::SetPointer(ui::Pointer::Hourglass);
  ui::SetPointer(ui::Pointer::Hourglass);
  EXPECT_EQ(ui::CurrentPointer(), ui::Pointer::Hourglass);
  EXPECT_NE(QGuiApplication::overrideCursor(), nullptr);
  ui::SetPointer(ui::Pointer::Arrow);
  EXPECT_EQ(ui::CurrentPointer(), ui::Pointer::Arrow);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

class WaitTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    RegisterLogScreens({"Battle", "Reward", "Map"}, &log);
  }
  QStringList log;
};

TEST_F(WaitTest, LocalLoopEndsWhenTheScreensHaveClosed) {
  ui::Screens().Show("Battle");
  // Battle is hidden from inside the first wait's loop, and Reward's close is queued to run during
  // the second wait.
  QTimer::singleShot(0, [] {
    ui::Screens().Hide("Battle");
    ui::Screens().Show("Reward");
    QTimer::singleShot(0, [] { ui::Screens().Close("Reward"); });
  });
  ui::WaitWhileVisible({"Battle"});
  EXPECT_FALSE(ui::Screens().IsVisible("Battle"));
  ui::WaitWhileVisible({"Reward"});
  EXPECT_FALSE(ui::Screens().IsOpen("Reward"));
}

TEST_F(WaitTest, SequenceResumesAfterTheScreensHaveClosed) {
  ui::Screens().Show("Battle");
  QStringList steps;
  // With a null owner, the callback waits until none of the listed screens is visible. Showing
  // Reward as Battle hides keeps it waiting, and it runs only from the event loop after Reward
  // closes.
  ui::WhenNoneVisible(nullptr, {"Battle", "Reward"}, [&] { steps << "walk on"; });
  ui::Screens().Hide("Battle");
  ui::Screens().Show("Reward");
  Pump();
  EXPECT_TRUE(steps.isEmpty());
  ui::Screens().Close("Reward");
  EXPECT_TRUE(steps.isEmpty());  // never inside the close itself
  Pump();
  EXPECT_EQ(steps, QStringList{"walk on"});
}

TEST_F(WaitTest, EndProgramUnwindsNestedLoops) {
  ui::Screens().Show("Battle");
  ui::Screens().Show("Map");
  bool innerReturned = false;
  QTimer::singleShot(0, [&] {
    // A second wait inside the first, as a defeat inside a road encounter.
    QTimer::singleShot(0, [] { ui::EndProgram(); });
    ui::WaitWhileVisible({"Map"});
    innerReturned = true;
  });
  ui::WaitWhileVisible({"Battle"});
  EXPECT_TRUE(innerReturned);
  EXPECT_TRUE(ui::ProgramEnding());
  EXPECT_EQ(services.terminator.calls, 1);
  EXPECT_EQ(services.sound.stops, 1);
  // Nothing waits once the program is ending.
  EXPECT_FALSE(ui::WaitWhileVisible({"Battle"}));
  bool resumed = false;
  // Once ending, even an empty list never resumes.
  ui::WhenNoneVisible(nullptr, {}, [&] { resumed = true; });
  EXPECT_FALSE(resumed);
}

TEST_F(WaitTest, ScreensFollowTheScaleFactor) {
  ui::Screen* s = ui::Screens().Show("Map");
  const QRect at1 = s->geometry();
  const QSize client1 = s->Client()->size();
  // At factor 1, 2000 twips is 133.3 px, so 133. At factor 2 it is 266.7, so 267 rather than 133 *
  // 2 = 266: sizes are recomputed from twips, not doubled from pixels.
  EXPECT_EQ(client1, QSize(200, 133));  // 3000 x 2000 twips
  ui::Screens().Window()->FixScale(2.0);
  EXPECT_EQ(s->Client()->size(), QSize(400, 267));
  EXPECT_EQ(s->geometry().topLeft(), at1.topLeft() * 2);
  auto* label = static_cast<ui::Label*>(s->FindControl("Label1"));
  EXPECT_EQ(label->geometry(), QRect(16, 96, 267, 40));
  EXPECT_EQ(label->font().pixelSize(), ui::GameFont(8.25, 2.0).pixelSize());
}

TEST_F(WaitTest, MainWindowLetterboxesTheDesignArea) {
  ui::MainWindow* window = ui::Screens().Window();
  window->show();
  // Factor 0 lets the window choose: 1600 x 900 gives min(2.5, 1.875) = 1.875. The 640 x 480 area
  // becomes 1200 x 900, centred at x = (1600 - 1200) / 2 = 200. The factor is fixed back to 1.0
  // for the tests that follow.
  window->FixScale(0);
  window->resize(1600, 900);
  QCoreApplication::processEvents();
  QWidget* area = window->DesignArea();
  EXPECT_DOUBLE_EQ(ui::Screens().ScaleFactor(), 1.875);
  EXPECT_EQ(area->size(), QSize(1200, 900));
  EXPECT_EQ(area->pos(), QPoint(200, 0));
  window->FixScale(1.0);
  window->hide();
}

TEST_F(WaitTest, FixedSizesAreClientSizes) {
  ui::Screen* s = ui::Screens().Show("Map");
  s->SetBorder(ui::Border::FixedDialog);
  s->SetCaption("Options");
  s->SetClientSize(3240, 2715);
  // 3240 x 2715 twips is a 216 x 181 pixel client; the frame and caption bar make the screen
  // itself taller.
  EXPECT_EQ(s->Client()->size(), QSize(216, 181));
  EXPECT_GT(s->height(), 181);
  // No caption: no caption bar.
  s->SetCaption("");
  EXPECT_FALSE(s->HasCaptionBar());
  EXPECT_EQ(s->Client()->size(), QSize(216, 181));
  // Without a caption bar, an outer size 90 twips larger on each axis gives back the same client
  // size.
  s->SetOuterSize(3240 + 90, 2715 + 90);
  EXPECT_EQ(s->ClientSizeTw(), QSize(3240, 2715));
}

}  // namespace
}  // namespace qmtest

namespace qmtest {
namespace {

TEST(ScreenPlace, PositionInsideLiftsOnlyAFrameThatWouldRunOffTheBottom) {
  ui::Screen tall("Tall");
  tall.SetCaption("Tall");
  tall.SetClientSize(7080, 5535);
  // The tall frame would end below 7200 twips (480 px), so only y is lifted to make its bottom
  // 7200; x stays. The small frame fits and keeps its position.
  tall.SetPositionInside(1245, 1410);
  EXPECT_EQ(tall.PositionTw().x(), 1245);
  EXPECT_LT(tall.PositionTw().y(), 1410);
  EXPECT_EQ(tall.PositionTw().y() + tall.OuterSizeTw().height(), 7200);
  ui::Screen small("Small");
  small.SetCaption("Small");
  small.SetClientSize(3000, 2000);
  small.SetPositionInside(600, 900);
  EXPECT_EQ(small.PositionTw(), QPoint(600, 900));
}

}  // namespace
}  // namespace qmtest
