// The steps of a scripted game: a step that cannot be taken names the last
// lines of the transcript and stops the walk; the transcript keeps screens,
// boxes and steps in the order they happened, also in its file.
#include "support/walk_steps.h"

#include <gtest/gtest-spi.h>

#include <QFile>
#include <QTemporaryDir>

#include "state/game_state.h"
#include "support/failure_sink.h"
#include "support/golden.h"
#include "support/screen_driver.h"
#include "ui/controls.h"
#include "ui/screen_manager.h"

namespace qmtest {
namespace {

// A screen with one button that says something.
class Talker : public ui::Screen {
 public:
  // Tests click this button as "Speak", so the walk is expected to find it by its caption without
  // the & that marks the access key.
  Talker() : ui::Screen("Talker") {
    SetClientSize(3000, 2000);
    auto* button = new ui::CommandButton(this, "Command1", QRect(120, 120, 1800, 495), "&Speak");
    // The box carries the text "Hello there." and the title "Hi", which the transcript writes as
    // "box   [Hi] Hello there.".
    button->onClick = [] { ui::MsgBox("Hello there.", ui::Buttons::Ok, ui::Icon::None, "Hi"); };
  }
};

// A screen whose timer shows Talker once it ticks.
class Slow : public ui::Screen {
 public:
  // ms is the timer's interval; one test passes 400 and then waits up to 1000 ms, so the tick
  // falls well inside the wait.
  explicit Slow(int ms) : ui::Screen("Slow") {
    SetClientSize(3000, 2000);
    auto* timer = new ui::Timer(this, "Timer1", ms, true);
    // The timer turns itself off on its first tick, so Talker is shown once rather than again on
    // every later tick.
    timer->onTick = [timer] {
      timer->SetTimerEnabled(false);
      ui::Screens().Show("Talker");
    };
  }
};

// A corridor three cells long: forward moves on, the turns are counted, and
// the third step forward goes out through its door.
class Corridor : public ui::Screen {
 public:
  Corridor() : ui::Screen("Corridor") {
    SetClientSize(3000, 2000);
    auto* forward =
        new ui::CommandButton(this, "Command2", QRect(120, 120, 1800, 495), "Move Forward");
    auto* left = new ui::CommandButton(this, "Command3", QRect(120, 720, 900, 495), "Turn Left");
    auto* right = new ui::CommandButton(this, "Command4", QRect(1020, 720, 900, 495), "Turn Right");
    // The F count covers every move since moves was last cleared, not just this screen's moves, so
    // tests clear it before each Show; the third F closes the screen.
    forward->onClick = [this] {
      moves += QLatin1Char('F');
      if (moves.count(QLatin1Char('F')) == 3) ui::Screens().Close("Corridor");
    };
    left->onClick = [this] { moves += QLatin1Char('L'); };
    right->onClick = [this] { moves += QLatin1Char('R'); };
  }
  // The field is static so a test can read the moves without a handle on the instance the manager
  // built, and can still read them once the screen is closed.
  static inline QString moves;
};

// Each test starts with Talker registered and shown; Pump runs before the test body so the screen
// is up before any Walk looks for it.
class WalkStepsTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    ui::Screens().Register("Talker", [] { return std::make_unique<Talker>(); });
    ui::Screens().Show("Talker");
    Pump();
  }
};

TEST_F(WalkStepsTest, TheTranscriptHoldsScreensStepsAndBoxesInOrder) {
  QTemporaryDir dir;
  const QString path = dir.filePath("walk.txt");
  // The earlier value is kept so that the variable can be put back once the transcript has
  // finished with the file.
  const QByteArray old = qgetenv("QM_TRANSCRIPT");
  qputenv("QM_TRANSCRIPT", path.toUtf8());
  {
    // With QM_TRANSCRIPT set, the transcript also writes its lines to that path; the inner scope
    // ends the Transcript before the file is opened below.
    Transcript transcript(services);
    Walk walk(services, transcript);
    walk.Click("Speak");
    walk.ExpectBox("Hello there.");
    // Closing adds no line and showing adds "screen Talker". The show in SetUp happened before
    // this Transcript existed, so it is not listed.
    ui::Screens().Close("Talker");
    ui::Screens().Show("Talker");
    EXPECT_TRUE(walk.Ok());
    // The expected order is the test header, then the click, then the box that click opened, then
    // the expect step that checked the box, then the screen shown afterwards.
    const QStringList expected = {
        "==== WalkStepsTest.TheTranscriptHoldsScreensStepsAndBoxesInOrder",
        "step   click \"Speak\"",
        "box   [Hi] Hello there.",
        "step   expect a box \"Hello there.\"",
        "screen Talker",
    };
    EXPECT_EQ(transcript.Lines(), expected);
  }
  // If the saved value is empty, the variable is unset rather than set to an empty string.
  old.isEmpty() ? qunsetenv("QM_TRANSCRIPT") : qputenv("QM_TRANSCRIPT", old);
  // The file is read after the transcript is gone, so everything it wrote must already be there,
  // one line per entry and each ended by \n.
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_TRUE(QString::fromUtf8(file.readAll())
                  .contains("step   click \"Speak\"\nbox   [Hi] Hello there.\n"));
}

TEST_F(WalkStepsTest, AStepThatCannotBeTakenNamesTheLastTenLinesAndStopsTheWalk) {
  Transcript transcript(services);
  Walk walk(services, transcript);
  for (int k = 1; k <= 12; ++k) transcript.Add(QStringLiteral("line %1").arg(k));
  EXPECT_NONFATAL_FAILURE(walk.Click("Shout"),
                          "No screen that takes input shows \"Shout\"; open screens: Talker\n"
                          "The last lines of the transcript:\n  line 4\n");
  EXPECT_FALSE(walk.Ok());
  // The steps after a failed one do nothing.
  const qsizetype lines = transcript.Lines().size();
  walk.Click("Speak");
  EXPECT_EQ(transcript.Lines().size(), lines);
  EXPECT_TRUE(services.dialogs.Boxes().empty());
}

TEST_F(WalkStepsTest, AnExpectedBoxMustHaveOpenedInTheStepBefore) {
  Transcript transcript(services);
  Walk walk(services, transcript);
  // Speak opens its box during this step; the passing Expect step that follows makes the box
  // belong to an earlier step, so ExpectBox must fail.
  walk.Click("Speak");
  walk.Expect("nothing", true);
  EXPECT_NONFATAL_FAILURE(walk.ExpectBox("Hello there."), "No box \"Hello there.\"");
}

TEST_F(WalkStepsTest, ClickWhileUpStopsAfterItsLimit) {
  Transcript transcript(services);
  Walk walk(services, transcript);
  // Talker never closes, so each click opens one more box. With a limit of 3, the walk stops after
  // exactly three clicks and three boxes.
  EXPECT_NONFATAL_FAILURE(walk.ClickWhileUp("Speak", "Talker", std::nullopt, 3),
                          "Talker still up after 3 clicks");
  EXPECT_EQ(services.dialogs.Boxes().size(), 3u);
}

TEST_F(WalkStepsTest, ARouteClicksTheMazeButtonsInOrderAndMayEndThroughADoor) {
  ui::Screens().Register("Corridor", [] { return std::make_unique<Corridor>(); });
  Transcript transcript(services);
  Walk walk(services, transcript);
  Corridor::moves.clear();
  ui::Screens().Show("Corridor");
  Pump();
  // The double space between L and R collapses, as the transcript line shows. The sixth move is
  // the third F, which closes the corridor, so the route ends through the door without failing.
  walk.Route("Corridor", "F L  R R F F");
  EXPECT_TRUE(walk.Ok());
  EXPECT_EQ(Corridor::moves, "FLRRFF");
  EXPECT_FALSE(ui::Screens().IsOpen("Corridor"));
  EXPECT_TRUE(transcript.Lines().contains("step   walk F L R R F F on Corridor"));
}

TEST_F(WalkStepsTest, ARouteFailsOnAStrangeLetterOrWhenTheMazeIsLeftTooSoon) {
  ui::Screens().Register("Corridor", [] { return std::make_unique<Corridor>(); });
  struct Case {
    const char* route;
    const char* moves;  // what was clicked before the failure
    const char* failure;
  };
  // In the first case the F before X is clicked before X is rejected, so letters are checked as
  // they are reached. In the second case the third F closes the corridor, leaving L nothing to
  // click.
  const Case cases[] = {
      {"F X F", "F", "The route holds \"X\", not F, L or R"},
      {"F F F L", "FFF", "Corridor left or stopped taking clicks after 3 moves of the route"},
  };
  for (const Case& c : cases) {
    // Each case gets a new transcript and walk, because a walk that has failed stays stopped.
    SCOPED_TRACE(c.route);
    Transcript transcript(services);
    Walk walk(services, transcript);
    Corridor::moves.clear();
    ui::Screens().Show("Corridor");
    Pump();
    EXPECT_NONFATAL_FAILURE(walk.Route("Corridor", c.route), c.failure);
    EXPECT_EQ(Corridor::moves, c.moves);
    EXPECT_FALSE(walk.Ok());
    // Closing the corridor here lets the next case show a new one with an empty move list.
    ui::Screens().Close("Corridor");
    Pump();
  }
}

// Outside a test (the story benchmark) a failed step goes to the sink set;
// an empty sink sends failures to the running test again.
TEST_F(WalkStepsTest, AFailureGoesToTheSinkSetAndBackToTheTestWhenItIsCleared) {
  Transcript transcript(services);
  std::vector<std::string> caught;
  // While this sink is set, failure messages go into caught instead of becoming test failures.
  SetFailureSink([&caught](const std::string& message) { caught.push_back(message); });
  Walk quiet(services, transcript);
  quiet.Click("Shout");
  quiet.Expect("nothing after a failure", false);  // not taken: the walk has stopped
  // SetFailureSink hands back the sink it replaces, so clearing it with nullptr returns the
  // collecting lambda, which tests as true.
  const FailureSink previous = SetFailureSink(nullptr);
  EXPECT_TRUE(previous);
  // There is only one message, because the Expect after the failed click produced none.
  ASSERT_EQ(caught.size(), 1u);
  EXPECT_NE(caught[0].find("No screen that takes input shows \"Shout\""), std::string::npos);
  EXPECT_FALSE(quiet.Ok());
  Walk loud(services, transcript);
  // A new walk made after the sink is cleared reports to the running test, and caught stays at
  // one.
  EXPECT_NONFATAL_FAILURE(loud.Click("Shout"), "No screen that takes input shows \"Shout\"");
  EXPECT_EQ(caught.size(), 1u);
}

TEST_F(WalkStepsTest, WaitForScreenLetsTimePassUntilTheScreenIsUp) {
  Transcript transcript(services);
  Walk walk(services, transcript);
  // Talker is closed first so that the wait has to see it shown again by Slow's timer.
  ui::Screens().Close("Talker");
  ui::Screens().Register("Slow", [] { return std::make_unique<Slow>(400); });
  ui::Screens().Show("Slow");
  Pump();
  // WaitForScreen has to let time pass for the 400 ms timer to tick within the 1000 ms limit.
  walk.WaitForScreen("Talker", 1000);
  EXPECT_TRUE(walk.Ok());
  EXPECT_TRUE(ui::Screens().IsVisible("Talker"));
  // A screen that never comes fails the step once the time is up.
  EXPECT_NONFATAL_FAILURE(walk.WaitForScreen("Nowhere", 300),
                          "Nowhere is still not up and taking input after 300 ms");
}

TEST_F(WalkStepsTest, ExpectFlagReadsTheGameStateByName) {
  // Game() is one shared state, so it is reset both before and after this test so other tests see
  // a blank record.
  qm::Game() = qm::GameState{};
  qm::Game().OgreQuest = 2;
  qm::Game().Member(2).Name = "Milo Brask";
  Transcript transcript(services);
  {
    Walk walk(services, transcript);
    walk.ExpectFlag("OgreQuest", 2);
    // Names such as Member2Name reach party slot 2's Name, so ExpectFlag resolves member fields by
    // slot number.
    walk.ExpectFlag("Member2Name", QStringLiteral("Milo Brask"));
    EXPECT_TRUE(walk.Ok());
    EXPECT_TRUE(transcript.HasSince(0, "step   expect OgreQuest = 2"));
  }
  // Only names of numeric fields are accepted when a number is expected: a misspelling fails, and
  // so does a text field such as Member2Name.
  const struct {
    const char* name;
    double value;
    const char* failure;
  } wrong[] = {
      {"OgreQuest", 1, "OgreQuest is 2, not 1"},
      {"OgreQuset", 2, "The game state has no number named OgreQuset"},
      {"Member2Name", 0, "The game state has no number named Member2Name"},
  };
  for (const auto& c : wrong) {
    // Each wrong case uses a new walk, because the first failure would stop any later steps on the
    // same walk.
    Walk walk(services, transcript);
    EXPECT_NONFATAL_FAILURE(walk.ExpectFlag(c.name, c.value), c.failure);
    EXPECT_FALSE(walk.Ok());
  }
  Walk walk(services, transcript);
  EXPECT_NONFATAL_FAILURE(walk.ExpectFlag("Member2Name", QStringLiteral("Milo")),
                          "Member2Name is \"Milo Brask\", not \"Milo\"");
  qm::Game() = qm::GameState{};
}

TEST_F(WalkStepsTest, StartFromAMissingSavedGameFailsTheStep) {
  Transcript transcript(services);
  Walk walk(services, transcript);
  EXPECT_NONFATAL_FAILURE(walk.StartFrom("no such stage.GAM"), "No saved game ");
  EXPECT_FALSE(walk.Ok());
}

// The golden compare, on a file of its own.
class GoldenTest : public ::testing::Test {
 protected:
  void TearDown() override {
    // Puts back the value saved when the fixture was built, or unsets the variable when none was
    // saved.
    old_.isNull() ? qunsetenv("QM_UPDATE_GOLDEN") : qputenv("QM_UPDATE_GOLDEN", old_);
  }
  static QStringList Numbered(int n) {
    QStringList lines;
    for (int k = 1; k <= n; ++k) lines << QStringLiteral("line %1").arg(k);
    return lines;
  }
  // The ASSERT only returns from this helper, so a failed open ends the write but not the test.
  void WriteGolden(const QByteArray& bytes) {
    QFile file(path_);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }
  QTemporaryDir dir_;
  // path_ uses dir_, which works because dir_ is declared, and so built, first.
  QString path_ = dir_.filePath("walk.txt");
  // The value is captured when the fixture is built, before a test body changes it.
  QByteArray old_ = qgetenv("QM_UPDATE_GOLDEN");
};

TEST_F(GoldenTest, TheSameLinesPassWhateverTheLineEnds) {
  qunsetenv("QM_UPDATE_GOLDEN");
  // CRLF endings and a missing final newline must both compare equal to the same three lines.
  WriteGolden("line 1\r\nline 2\r\nline 3\r\n");
  EXPECT_TRUE(CompareWithGolden(Numbered(3), path_).same);
  WriteGolden("line 1\nline 2\nline 3");
  EXPECT_TRUE(CompareWithGolden(Numbered(3), path_).same);
}

TEST_F(GoldenTest, AMismatchNamesTheFirstDifferingLineWithTenAroundIt) {
  qunsetenv("QM_UPDATE_GOLDEN");
  WriteGolden(Numbered(30).join('\n').toUtf8());
  QStringList run = Numbered(30);
  run[11] = "line twelve";
  run[20] = "line twenty-one";
  const GoldenResult result = CompareWithGolden(run, path_);
  EXPECT_FALSE(result.same);
  const QString message = QString::fromStdString(result.message);
  EXPECT_TRUE(message.contains("at line 12")) << result.message;
  EXPECT_TRUE(message.contains(">    12 line 12")) << result.message;
  EXPECT_TRUE(message.contains(">    12 line twelve")) << result.message;
  EXPECT_TRUE(message.contains("      7 line 7")) << result.message;
  EXPECT_TRUE(message.contains("     17 line 17")) << result.message;
  // Only the ten around the first difference.
  EXPECT_FALSE(message.contains(" 6 line 6")) << result.message;
  EXPECT_FALSE(message.contains(" 18 line 18")) << result.message;
  EXPECT_FALSE(message.contains("twenty-one")) << result.message;
}

TEST_F(GoldenTest, ARunThatStopsShortOrGoesOnDiffers) {
  qunsetenv("QM_UPDATE_GOLDEN");
  WriteGolden(Numbered(5).join('\n').toUtf8());
  const GoldenResult shorter = CompareWithGolden(Numbered(4), path_);
  EXPECT_FALSE(shorter.same);
  EXPECT_TRUE(QString::fromStdString(shorter.message).contains("at line 5")) << shorter.message;
  EXPECT_TRUE(QString::fromStdString(shorter.message).contains("> (end)")) << shorter.message;
  // A run one line longer, and an empty run, must also differ.
  EXPECT_FALSE(CompareWithGolden(Numbered(6), path_).same);
  EXPECT_FALSE(CompareWithGolden({}, path_).same);
}

TEST_F(GoldenTest, NoGoldenFileFailsAndUpdatingWritesIt) {
  qunsetenv("QM_UPDATE_GOLDEN");
  // Without a golden file the compare fails, and its message names QM_UPDATE_GOLDEN=1 as the way
  // to create the file.
  const GoldenResult missing = CompareWithGolden(Numbered(3), path_);
  EXPECT_FALSE(missing.same);
  EXPECT_TRUE(QString::fromStdString(missing.message).contains("QM_UPDATE_GOLDEN=1"));
  qputenv("QM_UPDATE_GOLDEN", "1");
  // With updating on, the compare writes the file and passes. After that the file is a normal
  // golden, so a two-line run fails against it.
  EXPECT_TRUE(CompareWithGolden(Numbered(3), path_).same);
  qunsetenv("QM_UPDATE_GOLDEN");
  EXPECT_TRUE(CompareWithGolden(Numbered(3), path_).same);
  EXPECT_FALSE(CompareWithGolden(Numbered(2), path_).same);
}

}  // namespace
}  // namespace qmtest
