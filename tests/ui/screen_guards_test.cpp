// The layer guards a screen's life: a click or key queued for a screen that
// has since been hidden or closed is dropped, a second press on a control
// whose handler still runs is dropped, and a hidden screen's timers pause
// until it is shown again.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include "support/screen_driver.h"
#include "test_screens.h"
#include "ui/services.h"
#include "ui/wait.h"

namespace qmtest {
namespace {

class ScreenGuardsTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    RegisterLogScreens({"A", "B"}, &log);
    ui::Screens().Show("A");
    b = static_cast<LogScreen*>(ui::Screens().Show("B"));
    Pump();
  }
  QStringList log;
  LogScreen* b = nullptr;
};

// What the player did a second time, queued behind the first press.
enum class Queued { Click, SpaceKey };

void QueueSecondPress(QWidget* button, Queued how) {
  if (how == Queued::Click) {
    const QPointF at = QRectF(button->rect()).center();
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      QCoreApplication::postEvent(
          button, new QMouseEvent(type, at, button->mapToGlobal(at), Qt::LeftButton,
                                  type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                                  Qt::NoModifier));
    }
    return;
  }
  for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
    QCoreApplication::postEvent(button, new QKeyEvent(type, Qt::Key_Space, Qt::NoModifier, " "));
  }
}

// The screen goes in its own handler (as a story screen hands over to the
// next), while the player's second press is already on its way: the press
// is dropped, both for a screen closed and for one only hidden.
TEST_F(ScreenGuardsTest, APressQueuedForAScreenThatHasGoneIsDropped) {
  const struct {
    const char* name;
    Queued how;
    bool close;
  } cases[] = {
      {"a click, the screen closed", Queued::Click, true},
      {"a click, the screen hidden", Queued::Click, false},
      {"Space, the screen closed", Queued::SpaceKey, true},
      {"Space, the screen hidden", Queued::SpaceKey, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    int presses = 0;
    b->onButton = [&, screen = b] {
      ++presses;
      if (presses > 1) return;
      QueueSecondPress(screen->button, c.how);
      ui::Say("On to the next scene", ui::kEmptyTitle);
      if (c.close) {
        ui::Screens().Close("B");
      } else {
        ui::Screens().Hide("B");
      }
    };
    Click("B", "Command1");
    Pump();
    EXPECT_EQ(presses, 1);
    ui::Screens().Close("B");
    Pump();
    b = static_cast<LogScreen*>(ui::Screens().Show("B"));
    Pump();
  }
}

// A handler still running lets events run (a box, a wait for a fight): a
// press on its own control that arrives meanwhile does nothing, while other
// controls still answer; once the handler has returned a press is a press.
TEST_F(ScreenGuardsTest, ASecondPressWhileItsHandlerRunsIsDropped) {
  const struct {
    const char* name;
    bool insideABox;  // else while the handler lets events run
  } cases[] = {
      {"inside a box the handler opened", true},
      {"while the handler lets events run", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    int presses = 0;
    int labelClicks = 0;
    b->label->onClick = [&] { ++labelClicks; };
    b->onButton = [&] {
      ++presses;
      if (presses > 1) return;
      if (c.insideABox) {
        services.dialogs.DoInsideNextBox([this] {
          b->button->Click();
          b->label->Click();
        });
        ui::Say("The gate is locked", ui::kEmptyTitle);
      } else {
        QueueSecondPress(b->button, Queued::Click);
        b->label->Click();
        ui::DoEvents();
      }
    };
    Click("B", "Command1");
    Pump();
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(labelClicks, 1);
    Click("B", "Command1");
    EXPECT_EQ(presses, 2);
  }
}

// The cave's rain runs on a timer: hidden (in a handler that says something
// while it is hidden), the screen's timers stand still, and shown again they
// go on with the time that was left; closed, they stop for good.
TEST_F(ScreenGuardsTest, AHiddenScreensTimersPauseUntilItIsShownAgain) {
  int ticks = 0;
  auto* rain = new ui::Timer(b, "Timer1", 500, true);
  rain->onTick = [&] { ++ticks; };
  services.timers.Advance(1300);
  EXPECT_EQ(ticks, 2);
  b->onButton = [&] {
    ui::Screens().Hide("B");
    services.dialogs.DoInsideNextBox([&] { services.timers.Advance(1000); });
    ui::Say("Your inventory", ui::kEmptyTitle);
  };
  Click("B", "Command1");
  Pump();
  services.timers.Advance(1000);
  EXPECT_EQ(ticks, 2);
  EXPECT_TRUE(rain->TimerEnabled());
  ui::Screens().Show("B");
  services.timers.Advance(199);
  EXPECT_EQ(ticks, 2);
  services.timers.Advance(1);
  EXPECT_EQ(ticks, 3);
  services.timers.Advance(500);
  EXPECT_EQ(ticks, 4);
  ui::Screens().Close("B");
  ui::Screens().Show("A");
  services.timers.Advance(1000);
  EXPECT_EQ(ticks, 4);
}

// A screen loaded but never shown has nothing running yet: its timers start
// when it is shown.
TEST_F(ScreenGuardsTest, ATimerOfAScreenLoadedButNotShownStartsWhenItIsShown) {
  ui::Screens().Close("A");
  ui::Screen* a = ui::Screens().Load("A");
  ASSERT_NE(a, nullptr);
  int ticks = 0;
  auto* timer = new ui::Timer(a, "Timer1", 100, true);
  timer->onTick = [&] { ++ticks; };
  services.timers.Advance(300);
  EXPECT_EQ(ticks, 0);
  ui::Screens().Show("A");
  services.timers.Advance(300);
  EXPECT_EQ(ticks, 3);
}

}  // namespace
}  // namespace qmtest
