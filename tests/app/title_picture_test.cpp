// The title's picture is drawn on another core while the start-up window
// runs: at the very size the title shows it, so the title takes it as it is
// and looks as it would have.
#include <QImage>
#include <QPixmapCache>

#include "app/title.h"
#include "shell_test_fixture.h"
#include "ui/picture_store.h"
#include "ui/screen.h"
#include "ui/screen_manager.h"

namespace qmtest {
namespace {

class TitlePictureTest : public ShellTest {
 protected:
  void TearDown() override {
    ui::FinishPreparedPictures();
    ShellTest::TearDown();
  }

  QImage TitleAsShown() {
    ui::Screen* title = ui::Screens().Find("TITLE1");
    if (!title) return QImage();
    return title->grab().toImage();
  }
};

TEST_F(TitlePictureTest, ThePicturePreparedIsTheOneTheTitleDrawsAndItLooksTheSame) {
  for (double scale : {1.0, 2.0}) {
    SCOPED_TRACE(scale);
    ui::Screens().Window()->FixScale(scale);
    QPixmapCache::clear();
    OpenTitleScreens();
    const QImage drawnOnTheSpot = TitleAsShown();
    ui::Screens().Close("TITLE1");
    Pump();

    QPixmapCache::clear();
    qm::PrepareTitlePicture(ui::Screens().ScaleFactor());
    ASSERT_EQ(ui::PicturesBeingPrepared(), 1);
    const int before = ui::PictureRenderCount();
    OpenTitleScreens();
    const QImage drawnPrepared = TitleAsShown();
    EXPECT_EQ(ui::PicturesBeingPrepared(), 0);
    EXPECT_EQ(ui::PictureRenderCount(), before + 1);
    ASSERT_FALSE(drawnPrepared.isNull());
    EXPECT_EQ(drawnPrepared, drawnOnTheSpot);
    ui::Screens().Close("TITLE1");
    Pump();
  }
}

}  // namespace
}  // namespace qmtest
