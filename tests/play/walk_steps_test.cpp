// The steps of a scripted game: a step that cannot be taken names the last
// lines of the transcript and stops the walk; the transcript keeps screens,
// boxes and steps in the order they happened, also in its file.
#include "support/walk_steps.h"

#include <gtest/gtest-spi.h>

#include <QFile>
#include <QTemporaryDir>

#include "support/screen_driver.h"
#include "ui/controls.h"
#include "ui/screen_manager.h"

namespace qmtest {
namespace {

// A screen with one button that says something.
class Talker : public ui::Screen {
 public:
  Talker() : ui::Screen("Talker") {
    SetClientSize(3000, 2000);
    auto* button = new ui::CommandButton(this, "Command1", QRect(120, 120, 1800, 495), "&Speak");
    button->onClick = [] { ui::MsgBox("Hello there.", ui::Buttons::Ok, ui::Icon::None, "Hi"); };
  }
};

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
  const QByteArray old = qgetenv("QM_TRANSCRIPT");
  qputenv("QM_TRANSCRIPT", path.toUtf8());
  {
    Transcript transcript(services);
    Walk walk(services, transcript);
    walk.Click("Speak");
    walk.ExpectBox("Hello there.");
    ui::Screens().Close("Talker");
    ui::Screens().Show("Talker");
    EXPECT_TRUE(walk.Ok());
    const QStringList expected = {
        "==== WalkStepsTest.TheTranscriptHoldsScreensStepsAndBoxesInOrder",
        "step   click \"Speak\"",
        "box   [Hi] Hello there.",
        "step   expect a box \"Hello there.\"",
        "screen Talker",
    };
    EXPECT_EQ(transcript.Lines(), expected);
  }
  old.isEmpty() ? qunsetenv("QM_TRANSCRIPT") : qputenv("QM_TRANSCRIPT", old);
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
  walk.Click("Speak");
  walk.Expect("nothing", true);
  EXPECT_NONFATAL_FAILURE(walk.ExpectBox("Hello there."), "No box \"Hello there.\"");
}

TEST_F(WalkStepsTest, ClickWhileUpStopsAfterItsLimit) {
  Transcript transcript(services);
  Walk walk(services, transcript);
  EXPECT_NONFATAL_FAILURE(walk.ClickWhileUp("Speak", "Talker", std::nullopt, 3),
                          "Talker still up after 3 clicks");
  EXPECT_EQ(services.dialogs.Boxes().size(), 3u);
}

}  // namespace
}  // namespace qmtest
