/*
 * Tests screen activation through the screen manager: which screens get activated and in what
 * order, when activation is delivered, and how an open message box defers it. It also tests how
 * input blocks limit the screens that take input, and that closing the main window goes to a quit
 * handler. A table of scenarios drives Run, which maps each Step onto one manager call. The
 * fixture registers the logging screens A, B and C and installs window dialogs.
 */
#include <gtest/gtest.h>

#include <QTimer>

#include "support/screen_driver.h"
#include "test_screens.h"
#include "ui/message_box.h"

namespace qmtest {
namespace {

// One step of a scenario, acting on the screens A, B and C.
struct Step {
  // Pump runs pending events, so activations queued by earlier steps are delivered before the next
  // step. Box opens a message box that a zero-delay timer answers.
  enum Kind { Show, Hide, Close, ClickInto, Disable, Enable, Box, Pump } kind;
  const char* screen;
};

struct Scenario {
  const char* name;
  std::vector<Step> steps;
  QStringList activations;  // delivered in this order
  const char* active;       // the active screen at the end
};

class ActivationTest : public ScreenTest {
 protected:
  // The dialogs member is installed as the dialog service, so a Box step opens a box inside the
  // main window where the timer can find its OK button.
  void SetUp() override {
    ScreenTest::SetUp();
    RegisterLogScreens({"A", "B", "C"}, &log);
    ui::Svc().dialogs = &dialogs;
  }
  void Run(const Step& step) {
    switch (step.kind) {
      case Step::Show:
        ui::Screens().Show(step.screen);
        break;
      case Step::Hide:
        ui::Screens().Hide(step.screen);
        break;
      case Step::Close:
        ui::Screens().Close(step.screen);
        break;
      case Step::ClickInto:
        ui::Screens().ClickedInto(ui::Screens().Find(step.screen));
        break;
      case Step::Disable:
        ui::Screens().SetEnabled(step.screen, false);
        break;
      case Step::Enable:
        ui::Screens().SetEnabled(step.screen, true);
        break;
      case Step::Box:
        // The zero-delay timer runs while MsgBox waits for its answer and presses OK so the step
        // can end. If no OK button is found, nothing is pressed.
        QTimer::singleShot(0, [] {
          auto* ok = ui::Screens().Window()->findChild<QPushButton*>("OK");
          if (ok) ok->click();
        });
        ui::MsgBox("A box");
        break;
      case Step::Pump:
        qmtest::Pump();
        break;
    }
  }
  QStringList log;
  ui::WindowDialogs dialogs;
};

TEST_F(ActivationTest, FollowsTheOriginalToolkitsRules) {
  using S = Step;
  // Scenarios without a Pump show activations that are still queued when the next step runs. In
  // the last one, A closes before its activation is delivered, so only B is logged.
  const Scenario scenarios[] = {
      {"show", {{S::Show, "A"}}, {"A"}, "A"},
      {"show two in one handler, in order", {{S::Show, "A"}, {S::Show, "B"}}, {"A", "B"}, "B"},
      {"click into the one below",
       {{S::Show, "A"}, {S::Show, "B"}, {S::Pump, ""}, {S::ClickInto, "A"}},
       {"A", "B", "A"},
       "A"},
      {"click into the active one again",
       {{S::Show, "A"}, {S::Pump, ""}, {S::ClickInto, "A"}},
       {"A"},
       "A"},
      {"close the one above",
       {{S::Show, "A"}, {S::Show, "B"}, {S::Pump, ""}, {S::Close, "B"}},
       {"A", "B", "A"},
       "A"},
      {"hide the one above",
       {{S::Show, "A"}, {S::Show, "B"}, {S::Pump, ""}, {S::Hide, "B"}},
       {"A", "B", "A"},
       "A"},
      {"close one that is not active",
       {{S::Show, "A"}, {S::Show, "B"}, {S::Pump, ""}, {S::Close, "A"}},
       {"A", "B"},
       "B"},
      {"message box closed is no activation",
       {{S::Show, "A"}, {S::Pump, ""}, {S::Box, ""}},
       {"A"},
       "A"},
      {"disabled screens are skipped",
       {{S::Show, "A"},
        {S::Show, "B"},
        {S::Show, "C"},
        {S::Pump, ""},
        {S::Disable, "B"},
        {S::Close, "C"}},
       {"A", "B", "C", "A"},
       "A"},
      {"a click into a disabled screen does nothing",
       {{S::Show, "A"}, {S::Show, "B"}, {S::Pump, ""}, {S::Disable, "A"}, {S::ClickInto, "A"}},
       {"A", "B"},
       "B"},
      {"a screen closed before its turn is skipped",
       {{S::Show, "A"}, {S::Show, "B"}, {S::Close, "A"}},
       {"B"},
       "B"},
  };
  // Each scenario starts from a reset manager and an empty log. The Pump after the steps delivers
  // any activation still queued before the log and the active screen are compared.
  for (const Scenario& scenario : scenarios) {
    SCOPED_TRACE(scenario.name);
    ui::Screens().Reset();
    log.clear();
    for (const Step& step : scenario.steps) Run(step);
    Pump();
    EXPECT_EQ(ui::Screens().ActivationLog(), scenario.activations);
    EXPECT_EQ(ui::Screens().Active(), QString(scenario.active));
  }
}

TEST_F(ActivationTest, IsDeliveredAfterTheCurrentHandlerReturns) {
  auto* a = static_cast<LogScreen*>(ui::Screens().Show("A"));
  Pump();
  log.clear();
  // Activations requested inside the handler are queued. Both loads happen in order while the
  // handler runs, and B and C are activated only after it returns.
  a->onButton = [this] {
    ui::Screens().Show("B");
    log << "handler goes on";
    ui::Screens().Show("C");
    log << "handler ends";
  };
  Click("A", "Command1");
  EXPECT_EQ(log, (QStringList{"load B", "handler goes on", "load C", "handler ends", "activate B",
                              "activate C"}));
}

TEST_F(ActivationTest, WaitsWhileABoxIsOpen) {
  ui::Screens().Show("A");
  // B is shown from a timer while MsgBox waits. The inner timer presses OK, so B's activation must
  // land after the box closes.
  QTimer::singleShot(0, [this] {
    ui::Screens().Show("B");  // shown by a timer while the box is up
    QTimer::singleShot(0, [this] {
      log << "box still open";
      ui::Screens().Window()->findChild<QPushButton*>("OK")->click();
    });
  });
  ui::MsgBox("Hold on");
  Pump();
  EXPECT_EQ(log.indexOf("box still open") < log.indexOf("activate B"), true);
  EXPECT_TRUE(log.contains("activate B"));
}

TEST_F(ActivationTest, BlockingLeavesOnlyTheGivenScreensTakingInput) {
  auto* a = static_cast<LogScreen*>(ui::Screens().Show("A"));
  auto* b = static_cast<LogScreen*>(ui::Screens().Show("B"));
  ui::Screens().Show("C");
  ui::Screens().SetEnabled("C", false);
  int aPresses = 0, bPresses = 0;
  a->onButton = [&] { ++aPresses; };
  b->onButton = [&] { ++bPresses; };
  // The token holds the block until Lift is called with it; while it holds, only B takes input.
  const ui::BlockToken block = ui::Screens().Block({"B"});
  EXPECT_FALSE(ui::Screens().TakesInput("A"));
  EXPECT_TRUE(ui::Screens().TakesInput("B"));
  EXPECT_FALSE(a->isEnabled());
  a->button->Click();  // a press on a blocked screen does nothing
  EXPECT_EQ(aPresses, 0);
  Click("B", "Command1");
  EXPECT_EQ(bPresses, 1);
  // A screen shown while the block holds is blocked too.
  ui::Screens().Show("D");
  EXPECT_FALSE(ui::Screens().TakesInput("D"));
  ui::Screens().Lift(block);
  EXPECT_TRUE(ui::Screens().TakesInput("A"));
  EXPECT_FALSE(ui::Screens().TakesInput("C"));  // the game's own disabling stays
  Click("A", "Command1");
  EXPECT_EQ(aPresses, 1);
}

TEST_F(ActivationTest, MainWindowCloseAsksTheQuitHandlerAndStaysOpen) {
  int asked = 0;
  ui::Screens().SetQuitHandler([&] { ++asked; });
  ui::MainWindow* window = ui::Screens().Window();
  window->show();
  // close() returns false because the manager refuses the close and only tells the quit handler,
  // so the window stays visible.
  EXPECT_FALSE(window->close());
  EXPECT_EQ(asked, 1);
  EXPECT_TRUE(window->isVisible());
}

}  // namespace
}  // namespace qmtest
