// Waits with an owner, resuming only outside every game handler, the
// activation queue kept per screen object, and the harness failing at once
// when a wait or box has nothing scripted.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "support/screen_driver.h"
#include "test_screens.h"
#include "ui/message_box.h"
#include "ui/wait.h"

namespace qmtest {
namespace {

// Registers five log screens before each test. The log member gathers their load, activate and
// unload lines in the order the handlers ran, and steps records which wait callbacks actually
// resumed.
class WaitOwnerTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    RegisterLogScreens({"Walk", "Battle", "Reward", "A", "B"}, &log);
  }
  // The cast holds only because every name registered here builds a LogScreen; for a name that is
  // not open, it passes on whatever Find returns.
  LogScreen* Screen(const QString& name) {
    return static_cast<LogScreen*>(ui::Screens().Find(name));
  }
  QStringList log;
  QStringList steps;
};

TEST_F(WaitOwnerTest, NeverRunsAfterItsOwnerClosed) {
  LogScreen* walk = static_cast<LogScreen*>(ui::Screens().Show("Walk"));
  ui::Screens().Show("Battle");
  // The wait is tied to walk as its owner. Closing Walk and pumping deletes that object, so the
  // callback must be dropped with it and never run, even once Battle is gone.
  ui::WhenNoneVisible(walk, {"Battle"}, [&, walk] {
    ++walk->touched;  // would be a use after free under ASan
    steps << "walk on";
  });
  ui::Screens().Close("Walk");
  Pump();  // the walk is deleted
  ui::Screens().Close("Battle");
  Pump();
  EXPECT_TRUE(steps.isEmpty());
}

TEST_F(WaitOwnerTest, ResumesWithItsOwnerOpen) {
  LogScreen* walk = static_cast<LogScreen*>(ui::Screens().Show("Walk"));
  ui::Screens().Show("Battle");
  // With two names, the wait resumes only when both are hidden at the same time a pump runs.
  // Battle is closed and Reward shown before the pump, so the first pump finds Reward visible and
  // must not resume.
  ui::WhenNoneVisible(walk, {"Battle", "Reward"}, [&, walk] {
    ++walk->touched;
    steps << "walk on";
  });
  ui::Screens().Close("Battle");
  ui::Screens().Show("Reward");
  Pump();
  EXPECT_TRUE(steps.isEmpty());
  ui::Screens().Close("Reward");
  Pump();
  EXPECT_EQ(steps, QStringList{"walk on"});
  EXPECT_EQ(walk->touched, 1);
  // Battle is shown and closed again after the resume to prove the wait is used up after it runs
  // once.
  ui::Screens().Show("Battle");
  ui::Screens().Close("Battle");
  Pump();
  EXPECT_EQ(steps, QStringList{"walk on"});  // once only
}

TEST_F(WaitOwnerTest, DoesNotResumeInsideABoxOpenedByAHandler) {
  LogScreen* walk = static_cast<LogScreen*>(ui::Screens().Show("Walk"));
  LogScreen* battle = static_cast<LogScreen*>(ui::Screens().Show("Battle"));
  ui::WhenNoneVisible(walk, {"Battle"}, [&] { steps << "walk on"; });
  // The battle's last handler closes the battle, then asks a question; the
  // box's loop runs pending events while the handler still waits.
  battle->onButton = [&] {
    // The pump inside the box and the pump after MsgBox both run while this handler is still on
    // the stack. That is why "walk on" must come after "handler done", even though Battle is
    // already closed.
    ui::Screens().Close("Battle");
    services.dialogs.DoInsideNextBox([&] {
      Pump();
      steps << "inside the box";
    });
    // Scripts the answer for the box, so MsgBox returns without a real dialog.
    services.dialogs.QueueYes();
    ui::MsgBox("Loot the bodies?", ui::Buttons::YesNo);
    Pump();
    steps << "handler done";
  };
  Click("Battle", "Command1");
  EXPECT_EQ(steps, QStringList({"inside the box", "handler done", "walk on"}));
}

TEST_F(WaitOwnerTest, StartedInsideAHandlerItRunsAfterTheHandler) {
  LogScreen* walk = static_cast<LogScreen*>(ui::Screens().Show("Walk"));
  walk->onButton = [&, walk] {
    // Battle is never shown, so the wait's condition already holds when it is made. The callback
    // must still wait until the click handler has returned.
    ui::WhenNoneVisible(walk, {"Battle"}, [&] { steps << "walk on"; });
    Pump();
    steps << "handler done";
  };
  Click("Walk", "Command1");
  EXPECT_EQ(steps, QStringList({"handler done", "walk on"}));
}

TEST_F(WaitOwnerTest, NothingIsLeftOverForTheNextTest) {
  ui::Screens().Show("Battle");
  // A wait may have no owner. Reset must discard it, or the later Show and Close of Battle would
  // run it here or in the next test.
  ui::WhenNoneVisible(nullptr, {"Battle"}, [&] { steps << "walk on"; });
  ui::Screens().Reset();
  ui::Screens().Show("Battle");
  ui::Screens().Close("Battle");
  Pump();
  EXPECT_TRUE(steps.isEmpty());
}

TEST_F(WaitOwnerTest, WaitsTellWhetherTheProgramIsEnding) {
  ui::Screens().Show("Battle");
  // QueueStep scripts what happens while the wait is blocking. WaitWhileVisible returns true when
  // the screens simply close, and false when EndProgram is called during the wait.
  services.waits.QueueStep([] { ui::Screens().Close("Battle"); });
  EXPECT_TRUE(ui::WaitWhileVisible({"Battle"}));
  ui::Screens().Show("Battle");
  services.waits.QueueStep([] { ui::EndProgram(); });
  EXPECT_FALSE(ui::WaitWhileVisible({"Battle"}));
}

// ------------------------------------------------------------ activation

TEST_F(WaitOwnerTest, ActivationIsQueuedPerScreenObject) {
  // Shows and pumps B first so its own load and activation are done. The log is then cleared, so
  // only what the click causes is compared.
  ui::Screens().Show("B");
  Pump();
  log.clear();
  ui::Screens().ClearActivationLog();
  LogScreen* b = Screen("B");
  // Show, Close, Show makes two separate A objects inside one handler. The first object's queued
  // activation goes away with it, and activations run only after the handler: B's first, then the
  // second A's, which leaves A active.
  b->onButton = [] {
    ui::Screens().Show("A");
    ui::Screens().Close("A");
    ui::Screens().Show("A");
  };
  Click("B", "Command1");
  EXPECT_EQ(log, QStringList({"load A", "unload A", "load A", "activate B", "activate A"}));
  EXPECT_EQ(ui::Screens().Active(), QString("A"));
}

TEST_F(WaitOwnerTest, ActivationForAClosedScreenIsDropped) {
  ui::Screens().Show("B");
  Pump();
  log.clear();
  // A is closed before any pump, so its queued activation is dropped and only B is activated
  // again.
  ui::Screens().Show("A");
  ui::Screens().Close("A");
  Pump();
  EXPECT_EQ(log, QStringList({"load A", "unload A", "activate B"}));
}

// ------------------------------------------------------------ the harness

std::vector<std::string> Failures(const std::function<void()>& code) {
  ::testing::TestPartResultArray results;
  {
    ::testing::ScopedFakeTestPartResultReporter reporter(
        ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
    // The reporter catches failures raised on this thread while code runs, so they are collected
    // here instead of failing the enclosing test.
    code();
  }
  std::vector<std::string> messages;
  for (int i = 0; i < results.size(); ++i)
    messages.push_back(results.GetTestPartResult(i).message());
  return messages;
}

// No step is scripted, so the wait must not block. It reports exactly one failure naming the
// screen it waited on and the visible screens in show order ("Walk, Battle"), and returns false.
TEST_F(WaitOwnerTest, AWaitWithNothingScriptedFailsAtOnce) {
  ui::Screens().Show("Walk");
  ui::Screens().Show("Battle");
  bool result = true;
  const auto failures = Failures([&] { result = ui::WaitWhileVisible({"Battle"}); });
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_NE(failures[0].find("Battle"), std::string::npos) << failures[0];
  EXPECT_NE(failures[0].find("Walk, Battle"), std::string::npos) << failures[0];
  EXPECT_FALSE(result);
}

TEST_F(WaitOwnerTest, ABoxWithNothingScriptedFailsAtOnceNamingTheScreens) {
  ui::Screens().Show("Walk");
  ui::Answer answer = ui::Answer::Yes;
  // An unscripted box returns No and reports one failure that quotes the box's text and names the
  // visible screen.
  const auto failures = Failures([&] { answer = ui::MsgBox("Rest here?", ui::Buttons::YesNo); });
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_NE(failures[0].find("Rest here?"), std::string::npos) << failures[0];
  EXPECT_NE(failures[0].find("Walk"), std::string::npos) << failures[0];
  EXPECT_EQ(answer, ui::Answer::No);
}

// If every unscripted box kept answering No, this loop would never end. The harness must stop it
// after one failure; the catch absorbs an exception in case it ends the loop by throwing, and the
// bounds on asked check that it stopped.
TEST_F(WaitOwnerTest, AQuestionAskedOverAndOverIsStopped) {
  int asked = 0;
  const auto failures = Failures([&] {
    try {
      while (ui::MsgBox("Again?", ui::Buttons::YesNo) != ui::Answer::Yes) ++asked;
    } catch (const std::exception&) {
    }
  });
  EXPECT_EQ(failures.size(), 1u);
  EXPECT_GT(asked, 0);
  EXPECT_LT(asked, 100000);
}

TEST_F(WaitOwnerTest, ARealBoxWithNothingScriptedFailsAtOnce) {
  ui::WindowDialogs real;
  // Swaps the real window dialogs into the service for this scope only. A real box with nothing
  // scripted must also fail at once and leave no box open.
  const ScopedService<ui::Dialogs> useReal(ui::Svc().dialogs, &real);
  ui::Screens().Show("Walk");
  const auto failures =
      Failures([&] { real.Message("Nobody answers", ui::Buttons::Ok, ui::Icon::None, {}); });
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_NE(failures[0].find("Nobody answers"), std::string::npos) << failures[0];
  EXPECT_FALSE(ui::Screens().BoxOpen());
}

// Actions are used in the order they were queued, one per box opened. The outer action opens the
// inner box, which takes the second action, so the inner action runs in the middle of the outer
// one.
TEST_F(WaitOwnerTest, ActionsRunInsideNestedBoxesInOrder) {
  QStringList seen;
  services.dialogs.DoInsideNextBox([&] {
    seen << "outer";
    ui::MsgBox("Inner");
    seen << "outer again";
  });
  services.dialogs.DoInsideNextBox([&] {
    seen << "inner";
    EXPECT_TRUE(ui::Screens().BoxOpen());
  });
  ui::MsgBox("Outer");
  EXPECT_EQ(seen, QStringList({"outer", "inner", "outer again"}));
  EXPECT_FALSE(ui::Screens().BoxOpen());
}

}  // namespace
}  // namespace qmtest
