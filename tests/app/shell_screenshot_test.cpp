// Pictures of the shell's screens at scale 2 for looking at by eye. Runs only
// when QM_SCREENSHOT_DIR names the folder to write them to.
#include <QDir>
#include <QPixmap>

#include "shell_test_fixture.h"
#include "state/game_state.h"
#include "ui/screen_manager.h"

namespace qmtest {
namespace {

// SetUp skips before the shell's own SetUp when no folder is named. The window is 1280 by 960 at
// scale 2, twice 640 by 480.
class ShellScreenshotTest : public ShellTest {
 protected:
  void SetUp() override {
    dir_ = qEnvironmentVariable("QM_SCREENSHOT_DIR");
    if (dir_.isEmpty()) GTEST_SKIP() << "QM_SCREENSHOT_DIR is not set";
    ShellTest::SetUp();
    QDir().mkpath(dir_);
    ui::MainWindow* window = ui::Screens().Window();
    window->resize(1280, 960);
    window->FixScale(2.0);
    window->show();
  }

  // Pumps first so pending screen changes and paints are in the grabbed picture.
  void Save(const QString& file) {
    Pump();
    EXPECT_TRUE(ui::Screens().Window()->grab().save(QDir(dir_).filePath(file)));
  }

  QString dir_;
};

TEST_F(ShellScreenshotTest, TitleWithBackdropAndQuickExit) {
  qm::StartGame();
  Save("shell_title.png");
}

TEST_F(ShellScreenshotTest, StartupWindowHalfway) {
  // Caught while the monster pictures load: five boxes filled.
  ui::Screens().Register("MonPics", [this] {
    Save("shell_form1.png");
    return std::make_unique<qm::PictureHolder>("MonPics", QStringList());
  });
  qm::StartGame();
}

TEST_F(ShellScreenshotTest, PagesAndEndings) {
  struct Shot {
    const char* screen;
    const char* file;
    bool turnPage;
  };
  const Shot shots[] = {
      {"Intro", "shell_intro1.png", false},      {"Intro", "shell_intro2.png", true},
      {"Begin", "shell_begin1.png", false},      {"Begin", "shell_begin2.png", true},
      {"TheEnd", "shell_theend.png", false},     {"YOULOSE", "shell_youlose.png", false},
      {"REGSKORN", "shell_regskorn.png", false},
  };
  for (const Shot& shot : shots) {
    ui::Screens().Show("BACKDROP");
    ui::Screens().Show("GoodNight");
    ui::Screens().Show(shot.screen);
    Pump();
    // Only the two-page screens turn, giving their second page.
    if (shot.turnPage) Click(shot.screen, "Command1");
    Save(shot.file);
    // Reset after each shot, so the next starts from only the backdrop, GoodNight and its own
    // screen.
    ui::Screens().Reset();
    Pump();
  }
}

}  // namespace
}  // namespace qmtest
