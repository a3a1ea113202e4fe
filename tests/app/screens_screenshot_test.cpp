// Pictures of every registered screen over the backdrop, at scale factors 1
// and 2, from the game saved in Median. Runs only when QM_SCREENSHOT_DIR names
// the folder to write them to. When QM_SCREENSHOT_BEFORE names a folder of
// pictures taken the same way earlier, each picture must match its earlier
// one pixel for pixel (a file chooser's folder list aside: it shows the
// test's temporary folder): a change of how screens are built changes
// nothing a player sees.
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPixmap>

#include "app/game.h"
#include "files/saved_game.h"
#include "party/file_chooser_window.h"
#include "state/game_state.h"
#include "support/fresh_game.h"
#include "support/golden.h"
#include "ui/file_chooser.h"
#include "ui/screen_manager.h"

namespace qmtest {
namespace {

class ScreensScreenshotTest : public FreshGameTest {
 protected:
  void SetUp() override {
    dir_ = qEnvironmentVariable("QM_SCREENSHOT_DIR");
    if (dir_.isEmpty()) GTEST_SKIP() << "QM_SCREENSHOT_DIR is not set";
    before_ = qEnvironmentVariable("QM_SCREENSHOT_BEFORE");
    FreshGameTest::SetUp();
    QDir().mkpath(dir_);
    qm::RegisterScreens();
    // Whatever a screen asks as it opens is answered No (or left empty).
    services.dialogs.whileOpen = [this](const BoxRecord& box) {
      if (box.isInput) {
        services.dialogs.QueueInput(QString());
      } else if (box.buttons != ui::Buttons::Ok) {
        services.dialogs.QueueNo();
      }
    };
  }

  // The game saved in Median, with its first member acting.
  void Prepare() {
    ui::Screens().Reset();
    Pump();
    ResetGame();
    ASSERT_TRUE(qm::ReadSavedGameFile(FixturePath("saves/median.GAM")).ok);
    qm::Game().CurrentMember = 1;
    services.random.ThenSeeded(61);
  }

  void Shoot(const QString& name, double scale) {
    Prepare();
    ui::MainWindow* window = ui::Screens().Window();
    window->resize(static_cast<int>(640 * scale), static_cast<int>(480 * scale));
    window->FixScale(scale);
    window->show();
    ui::Screens().Show("BACKDROP");
    ui::Screens().Show(name);
    Pump();
    const QString file = QStringLiteral("%1_x%2.png").arg(name).arg(scale);
    const QImage now = window->grab().toImage();
    EXPECT_TRUE(now.save(QDir(dir_).filePath(file))) << file.toStdString();
    if (before_.isEmpty()) return;
    const QImage then(QDir(before_).filePath(file));
    EXPECT_FALSE(then.isNull()) << "no earlier picture " << file.toStdString();
    EXPECT_TRUE(Masked(then, name) == Masked(now, name))
        << file.toStdString() << " differs from the earlier picture";
  }

  // The picture without what differs from one run to the next: a file
  // chooser's folder list shows the test's temporary folder by its random name.
  static QImage Masked(const QImage& picture, const QString& name) {
    QImage masked = picture.convertToFormat(QImage::Format_RGB32);
    const auto* window = ui::Screens().Find<qm::FileChooserWindow>(name);
    if (!window) return masked;
    QWidget* folders = window->Chooser()->Folders();
    const QRect place(folders->mapTo(ui::Screens().Window(), QPoint(0, 0)), folders->size());
    QPainter(&masked).fillRect(place, Qt::black);
    return masked;
  }

  QString dir_;
  QString before_;
};

TEST_F(ScreensScreenshotTest, EveryRegisteredScreenAtScalesOneAndTwo) {
  QStringList names = ui::Screens().RegisteredNames();
  names.sort();
  for (const QString& name : names) {
    if (name == "BACKDROP") continue;
    for (double scale : {1.0, 2.0}) Shoot(name, scale);
  }
}

}  // namespace
}  // namespace qmtest
