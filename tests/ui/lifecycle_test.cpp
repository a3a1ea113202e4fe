/*
 * Exercises the screen manager's lifecycle through the log screens A, B and C, which append
 * entries such as "load A", "activate A" and "unload A" to log and count each construction in
 * built. Load builds a screen and runs its load handler without showing it, Show loads it if
 * needed and then activates it, and Close runs unload, so the next Show builds a new screen. A
 * closed screen is deleted only once the handler running on it has returned, even when events are
 * pumped or a message box waits inside that handler. Queries never build a screen, and a screen's
 * timers stop when it closes.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPointer>
#include <QPushButton>

#include "support/screen_driver.h"
#include "test_screens.h"
#include "ui/message_box.h"
#include "ui/services.h"

namespace qmtest {
namespace {

class LifecycleTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    // Registration happens afresh for each test, and it starts from an empty log and a zero build
    // count.
    RegisterLogScreens({"A", "B", "C"}, &log, &built);
  }
  QStringList log;
  int built = 0;
};

TEST_F(LifecycleTest, LoadRunsLoadHandlerWithoutShowing) {
  ui::Screen* a = ui::Screens().Load("A");
  ASSERT_NE(a, nullptr);
  EXPECT_TRUE(ui::Screens().IsOpen("A"));
  EXPECT_FALSE(ui::Screens().IsVisible("A"));
  EXPECT_EQ(log, QStringList{"load A"});
  // Showing a loaded screen does not load it again.
  ui::Screens().Show("A");
  Pump();
  // Show on a screen that is already loaded adds only the activate entry, and built stays at 1.
  EXPECT_EQ(log, (QStringList{"load A", "activate A"}));
  EXPECT_EQ(built, 1);
}

TEST_F(LifecycleTest, ShownIsToldOnlyWhenAScreenComesIntoView) {
  QStringList shown;
  const auto connection = QObject::connect(&ui::Screens(), &ui::ScreenManager::Shown,
                                           [&](const QString& name) { shown << name; });
  ui::Screens().Load("A");  // loaded, not shown
  ui::Screens().Show("A");
  ui::Screens().Show("B");
  ui::Screens().Show("A");  // raised: it was in view all along
  ui::Screens().Hide("A");
  ui::Screens().Show("A");
  ui::Screens().Close("A");
  ui::Screens().Show("A");
  QObject::disconnect(connection);
  // Load and the second Show of A, which was still visible, add nothing; a Show after Hide and a
  // Show after Close each count again.
  EXPECT_EQ(shown, (QStringList{"A", "B", "A", "A"}));
}

TEST_F(LifecycleTest, QueriesNeverCreateAScreen) {
  EXPECT_FALSE(ui::Screens().IsOpen("A"));
  EXPECT_FALSE(ui::Screens().IsVisible("A"));
  EXPECT_EQ(ui::Screens().Find("A"), nullptr);
  ui::Screens().Hide("A");
  ui::Screens().Close("A");
  ui::Screens().SetEnabled("A", false);
  Pump();
  // Hide, Close and SetEnabled on a name that isn't open do nothing, so nothing is built and
  // nothing is logged.
  EXPECT_EQ(built, 0);
  EXPECT_TRUE(log.isEmpty());
}

TEST_F(LifecycleTest, CloseRunsUnloadAndAReloadBuildsAFreshScreen) {
  auto* a = static_cast<LogScreen*>(ui::Screens().Show("A"));
  a->label->SetCaption("changed");
  ui::Screens().Close("A");
  EXPECT_FALSE(ui::Screens().IsOpen("A"));
  EXPECT_FALSE(ui::Screens().IsVisible("A"));
  ui::Screens().Close("A");  // closing twice does nothing
  Pump();
  ui::Screens().Show("A");
  Pump();
  EXPECT_EQ(built, 2);
  // The caption is back to "Text", so the screen was built anew, and the second Close logged no
  // second unload.
  EXPECT_EQ(Caption("A", "Label1"), "Text");
  EXPECT_EQ(log.count("unload A"), 1);
}

TEST_F(LifecycleTest, ScreenClosingItselfInItsOwnHandlerStaysValidUntilItReturns) {
  auto* a = static_cast<LogScreen*>(ui::Screens().Show("A"));
  QPointer<ui::Screen> watch(a);
  a->onButton = [a] {
    ui::Screens().Close("A");
    QCoreApplication::processEvents();  // a DoEvents inside the handler
    a->touched = 1;                     // still a live object
    a->label->SetCaption("after close");
  };
  Click("A", "Command1");
  // Close takes A out of the open set at once, but the handler in the lambda above still uses a;
  // it is deleted only during the Pump after Click returns.
  EXPECT_FALSE(ui::Screens().IsOpen("A"));
  Pump();
  EXPECT_TRUE(watch.isNull());  // deleted once the handler was over
}

TEST_F(LifecycleTest, ScreenClosedFromANestedLoopOutlivesTheHandlerThatWaited) {
  ui::WindowDialogs dialogs;
  const ScopedService<ui::Dialogs> useReal(ui::Svc().dialogs, &dialogs);
  auto* a = static_cast<LogScreen*>(ui::Screens().Show("A"));
  QPointer<ui::Screen> watch(a);
  // While the box is open the player's first step closes this screen, and
  // the next one answers the box.
  services.waits.QueueStep([] {
    ui::Screens().Close("A");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  });
  services.waits.QueueStep([] {
    QWidget* box = ui::Screens().TopBox();
    ASSERT_NE(box, nullptr);
    box->findChild<QPushButton*>("OK")->click();
  });
  a->onButton = [a] {
    ui::MsgBox("Wait");
    // This write after the box returns needs a live screen.
    a->touched = 2;
  };
  Click("A", "Command1");
  Pump();
  // Both queued steps ran: one closed A and the other pressed the box's OK button.
  EXPECT_EQ(services.waits.Remaining(), 0);
  EXPECT_TRUE(watch.isNull());
}

TEST_F(LifecycleTest, UnregisteredScreenShowsAPlaceholder) {
  ui::Screen* s = ui::Screens().Show("LaterScreen");
  ASSERT_NE(s, nullptr);
  EXPECT_TRUE(ui::Screens().IsVisible("LaterScreen"));
  // A name with no registration still gives a visible screen, captioned with that name.
  EXPECT_EQ(s->Caption(), "LaterScreen");
}

TEST_F(LifecycleTest, TimerStopsWhenItsScreenCloses) {
  auto* a = static_cast<LogScreen*>(ui::Screens().Show("A"));
  int ticks = 0;
  // The timer is made disabled with a 2000 ms interval, so the 5000 ms that follow produce no
  // tick.
  auto* timer = new ui::Timer(a, "Timer1", 2000, false);
  timer->onTick = [&] { ++ticks; };
  services.timers.Advance(5000);
  EXPECT_EQ(ticks, 0);
  timer->SetTimerEnabled(true);
  // Counting starts when the timer is enabled: 1999 ms gives nothing, and the tick comes at
  // exactly 2000.
  services.timers.Advance(1999);
  EXPECT_EQ(ticks, 0);
  services.timers.Advance(1);
  EXPECT_EQ(ticks, 1);
  timer->SetTimerEnabled(true);  // enabling again does not restart it
  services.timers.Advance(2000);
  EXPECT_EQ(ticks, 2);
  ui::Screens().Close("A");
  // Once its screen is closed, the timer neither ticks nor stays among the running timers.
  services.timers.Advance(10000);
  EXPECT_EQ(ticks, 2);
  EXPECT_EQ(services.timers.Running(), 0);
}

}  // namespace
}  // namespace qmtest
