// Checks the story's scene pictures: each has the shape of the control the
// story shows it in, and the castle of the lake rises frame by frame out of
// one unchanging drawing.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>
#include <string>

#include "app/picture_names.h"
#include "art/art_resource.h"

namespace {

using qmtest::ArtResource;

// The viewBox is the control's size in twips / 15, so one unit is one pixel
// of the design.
struct SceneFrame {
  const char* name;
  double shownWidth;  // twips
  double shownHeight;
};

const SceneFrame kSceneFrames[] = {
    {"BreakinScreen_BrokenWindow", 3135, 2535},
    {"Tattoo_Image1", 7530, 4335},
    {"Dam_Image1", 8025, 4440},
    {"Gocor_Image1", 7950, 4095},
    {"DeadGocor_Image1", 7440, 4890},
    {"Explode_Image1", 7920, 4170},
    {"BorckArmy_Image1", 7695, 4935},
    {"Raise_Castle0", 7245, 4545},
    {"Raise_Castle1", 7245, 4545},
    {"Raise_Castle2", 7245, 4545},
    {"Raise_Castle3", 7245, 4545},
    {"Raise_Castle4", 7245, 4545},
    {"Raise_Castle5", 7245, 4545},
    {"Raise_Castle6", 7245, 4545},
    {"Raise_Castle7", 7245, 4545},
    {"Raise_Castle8", 7245, 4545},
    {"Raise_Castle9", 7245, 4545},
    {"Raise_Castle10", 7245, 4545},
    {"Raise_Castle11", 7245, 4545},
    {"Kintukki_Image1", 4770, 5550},
    {"Kings_Image1", 7575, 3975},
    {"ZalRez_Image1", 7575, 3855},
    {"MeetGolconda_Image1", 4755, 2970},
};

TEST(ScenePictureShape, ViewBoxIsTheControlInUnitsOf15Twips) {
  for (const SceneFrame& f : kSceneFrames) {
    QSvgRenderer r(ArtResource(f.name));
    ASSERT_TRUE(r.isValid()) << f.name;
    EXPECT_EQ(r.viewBoxF(), QRectF(0, 0, f.shownWidth / 15, f.shownHeight / 15)) << f.name;
  }
  // Eleven scenes and the castle's twelve frames.
  EXPECT_EQ(std::size(qm::kScenePictureNames), 23u);
  for (const char* n : qm::kScenePictureNames) {
    const bool framed = std::any_of(std::begin(kSceneFrames), std::end(kSceneFrames),
                                    [n](const SceneFrame& f) { return std::string(f.name) == n; });
    EXPECT_TRUE(framed) << n << " has no frame row";
  }
}

QString CastleFrame(int k) {
  return QStringLiteral("Raise_Castle%1").arg(k);
}

QImage Render(QSvgRenderer& r) {
  QImage img(r.viewBoxF().size().toSize(), QImage::Format_ARGB32);
  img.fill(Qt::black);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  r.render(&p);
  p.end();
  return img;
}

// The castle comes up out of the lake: its top is higher in every frame than
// in the one before, from the water line in the first frame to the top of
// the picture in the last.
TEST(RaiseCastle, TheCastleRisesFrameByFrame) {
  double lastTop = 0;
  for (int k = 0; k <= 11; ++k) {
    QSvgRenderer r(ArtResource(CastleFrame(k)));
    ASSERT_TRUE(r.isValid()) << k;
    ASSERT_TRUE(r.elementExists("castle")) << k;
    const double top = r.boundsOnElement("castle").top();
    if (k > 0) {
      EXPECT_LT(top, lastTop - 5) << "frame " << k;
    }
    lastTop = top;
    if (k == 0) {
      EXPECT_GT(top, r.viewBoxF().height() * 2 / 3);
    }
    if (k == 11) {
      EXPECT_LT(top, r.viewBoxF().height() / 4);
    }
  }
}

// One drawing: away from the castle and the water (the sky, the moon, the
// far shore to either side) every frame is the same to the pixel, and the
// castle's shape does not change, only its height.
TEST(RaiseCastle, FramesDifferOnlyInTheCastleAndTheWater) {
  QSvgRenderer firstRenderer(ArtResource(CastleFrame(0)));
  QSvgRenderer lastRenderer(ArtResource(CastleFrame(11)));
  const QRectF castle = lastRenderer.boundsOnElement("castle");
  const QImage first = Render(firstRenderer);
  for (int k = 1; k <= 11; ++k) {
    QSvgRenderer r(ArtResource(CastleFrame(k)));
    const QRectF bounds = r.boundsOnElement("castle");
    EXPECT_NEAR(bounds.width(), castle.width(), 0.5) << k;
    EXPECT_NEAR(bounds.left(), castle.left(), 0.5) << k;
    const QImage img = Render(r);
    int diffs = 0;
    // Above the water (the first frame shows none of the castle) and
    // beside the castle.
    for (int y = 0; y < first.height() * 2 / 3; ++y)
      for (int x = 0; x < first.width(); ++x) {
        if (x >= castle.left() - 2 && x <= castle.right() + 2) continue;
        if (img.pixel(x, y) != first.pixel(x, y)) ++diffs;
      }
    EXPECT_EQ(diffs, 0) << "frame " << k;
  }
}

// The rings in the water spread to a width and stop: near the frame's sides
// the lake is the same in every frame.
TEST(RaiseCastle, TheRingsStopShortOfTheFramesSides) {
  QSvgRenderer firstRenderer(ArtResource(CastleFrame(0)));
  const QImage first = Render(firstRenderer);
  const int waterLine = 238;
  const int margin = 60;
  for (int k = 1; k <= 11; ++k) {
    QSvgRenderer r(ArtResource(CastleFrame(k)));
    const QImage img = Render(r);
    int diffs = 0;
    for (int y = waterLine; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x) {
        if (x >= margin && x < img.width() - margin) continue;
        if (img.pixel(x, y) != first.pixel(x, y)) ++diffs;
      }
    EXPECT_EQ(diffs, 0) << "frame " << k;
  }
}

}  // namespace
