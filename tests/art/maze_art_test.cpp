// Checks the maze views: they share one perspective grid (art/STYLE.md,
// "Maze view"), and each shows its openings where its name says. A view is
// rendered at one pixel per unit and the mean brightness of the grid's
// regions is compared with the tone of a closed wall in the same region.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSet>
#include <QSvgRenderer>
#include <map>
#include <string>
#include <vector>

#include "app/picture_names.h"
#include "app/startup.h"
#include "art/art_resource.h"

namespace {

using qmtest::ArtResource;

QImage Render(const QString& name) {
  QSvgRenderer r(ArtResource(name));
  QImage img(434, 338, QImage::Format_ARGB32);
  img.fill(Qt::black);
  if (!r.isValid()) return img;
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  r.render(&p);
  p.end();
  return img;
}

double MeanGray(const QImage& img, const std::vector<QRect>& parts) {
  double sum = 0;
  int count = 0;
  for (const QRect& part : parts)
    for (int y = part.top(); y <= part.bottom(); ++y)
      for (int x = part.left(); x <= part.right(); ++x) {
        sum += qGray(img.pixel(x, y));
        ++count;
      }
  return count ? sum / count : 0;
}

// The regions of the grid, in view units (the frame is 434 x 338, the
// vanishing point 217,169; the face one cell ahead spans 109-325 x 85-253,
// the face two cells ahead 163-271 x 127-211).
enum Region { kNearLeft, kNearRight, kFarLeft, kFarRight, kAhead1, kAhead2, kRegionCount };

const std::vector<QRect>& RegionRects(int region) {
  static const std::vector<QRect> kRects[kRegionCount] = {
      {QRect(QPoint(20, 110), QPoint(95, 228))},    // the near left wall
      {QRect(QPoint(339, 110), QPoint(414, 228))},  // the near right wall
      {QRect(QPoint(117, 140), QPoint(156, 198))},  // the far left wall
      {QRect(QPoint(278, 140), QPoint(317, 198))},  // the far right wall
      // the face one cell ahead, above and below where the next face would be
      {QRect(QPoint(170, 90), QPoint(264, 120)), QRect(QPoint(170, 218), QPoint(264, 248))},
      {QRect(QPoint(178, 137), QPoint(256, 201))},  // the face two cells ahead
  };
  return kRects[region];
}

const char* const kRegionNames[kRegionCount] = {"near left", "near right",     "far left",
                                                "far right", "one cell ahead", "two cells ahead"};

// W: a wall (or something closer that covers the region), O: an opening, a
// gap or the corridor going on into the dark, -: not judged (a door or the
// cave mouth).
struct ViewRow {
  const char* name;
  const char* regions;  // near left, near right, far left, far right, ahead 1, ahead 2
};

const ViewRow kViews[] = {
    {"straight", "WWWWOO"},
    {"noturn", "WWWWWW"},
    {"turnleft", "OWWWWW"},
    {"turnright", "WOWWWW"},
    {"turnboth", "OOWWWW"},
    {"TURNLEFTANDSTRAIGHT", "OWWWOO"},
    {"TURNRIGHTANDSTRAIGHT", "WOWWOO"},
    {"WALLAHEAD", "WWWWOW"},
    {"farturnleft", "WWOWOW"},
    {"farturnright", "WWWOOW"},
    {"TurnBothAhead", "WWOOOW"},
    {"Door2", "WWWW--"},
    {"DoorFar", "WWWWO-"},
    {"Door", "WWWW--"},
    {"DOORAHEAD", "WWWWO-"},
    {"NoRain", "WW----"},
    {"NoRainFar", "WWWWO-"},
    {"Rain1", "WW----"},
    {"Rain2", "WW----"},
    {"Rain1Far", "WWWWO-"},
    {"Rain2Far", "WWWWO-"},
};

// The tone of a closed wall in each region: the near walls and the face
// right ahead from the dead end, the far walls and the face one cell on from
// the view of a wall one cell on.
std::vector<double> WallTones() {
  const QImage deadEnd = Render("noturn");
  const QImage wallAhead = Render("WALLAHEAD");
  return {MeanGray(deadEnd, RegionRects(kNearLeft)),  MeanGray(deadEnd, RegionRects(kNearRight)),
          MeanGray(wallAhead, RegionRects(kFarLeft)), MeanGray(wallAhead, RegionRects(kFarRight)),
          MeanGray(deadEnd, RegionRects(kAhead1)),    MeanGray(wallAhead, RegionRects(kAhead2))};
}

TEST(MazeViews, TheHolderListsEveryViewOnceAndEachIsCompiledIn) {
  const QStringList held = qm::MazePicsPictures();
  EXPECT_EQ(held.size(), 21);
  EXPECT_EQ(QSet<QString>(held.begin(), held.end()).size(), held.size());
  for (const ViewRow& row : kViews) {
    EXPECT_TRUE(held.contains(row.name)) << row.name;
    EXPECT_TRUE(QFile::exists(ArtResource(row.name))) << row.name;
  }
  // Lookups go by exact name.
  EXPECT_FALSE(held.contains("Straight"));
  EXPECT_FALSE(QFile::exists(":/art/wallahead.svg"));
}

// Every view fills the cave's picture box (3255 x 2535 twips) unsquashed,
// on the one grid: 434 x 338 units.
TEST(MazeViews, ShareTheFrameOfTheMazePictureBox) {
  for (const char* n : qm::kMazePictureNames) {
    QSvgRenderer r(ArtResource(n));
    ASSERT_TRUE(r.isValid()) << n;
    EXPECT_EQ(r.viewBoxF(), QRectF(0, 0, 434, 338)) << n;
    const double ratio = r.viewBoxF().width() / r.viewBoxF().height();
    EXPECT_NEAR(ratio, 3255.0 / 2535.0, 0.03 * 3255.0 / 2535.0) << n;
  }
}

// The torch lights what is near: the near walls are brighter than the far
// ones, and every wall tone is well above the dark of an opening.
TEST(MazeViews, WallsAreLitByDepth) {
  const std::vector<double> tone = WallTones();
  EXPECT_GT(tone[kNearLeft], 110);
  EXPECT_GT(tone[kNearRight], 110);
  EXPECT_GT(tone[kFarLeft], 75);
  EXPECT_GT(tone[kFarRight], 75);
  EXPECT_GT(tone[kAhead2], 60);
  EXPECT_GT(tone[kNearLeft], tone[kFarLeft] + 15);
  EXPECT_GT(tone[kNearRight], tone[kFarRight] + 15);
  EXPECT_GT(tone[kAhead1], tone[kAhead2] + 15);
  // Lit from the same torch, the two sides match.
  EXPECT_NEAR(tone[kNearLeft], tone[kNearRight], 6);
  EXPECT_NEAR(tone[kFarLeft], tone[kFarRight], 6);
}

TEST(MazeViews, OpeningsAreWhereTheNamesSay) {
  const std::vector<double> tone = WallTones();
  for (const ViewRow& row : kViews) {
    const QImage img = Render(row.name);
    for (int region = 0; region < kRegionCount; ++region) {
      const char expected = row.regions[region];
      if (expected == '-') continue;
      const double mean = MeanGray(img, RegionRects(region));
      SCOPED_TRACE(std::string(row.name) + ", " + kRegionNames[region]);
      if (expected == 'W') {
        EXPECT_GT(mean, 0.8 * tone[region]);
      } else {
        EXPECT_LT(mean, 0.55 * tone[region]);
      }
    }
  }
}

// The rain at the cave mouth is two frames swapped every half second: they
// must not differ outside the mouth (the walls would jump), and must differ
// inside it (or nothing would move). The mouth fills 140-294 x 106-253 of the
// face right ahead; one cell on it is half that size about the centre.
struct RainPair {
  const char* first;
  const char* second;
  const char* dry;
  QRect mouth;
};

TEST(MazeViews, RainFramesDifferOnlyInTheMouth) {
  const RainPair kPairs[] = {
      {"Rain1", "Rain2", "NoRain", QRect(QPoint(140, 106), QPoint(294, 253))},
      {"Rain1Far", "Rain2Far", "NoRainFar", QRect(QPoint(178, 137), QPoint(256, 211))},
  };
  for (const RainPair& pair : kPairs) {
    SCOPED_TRACE(pair.first);
    const QImage a = Render(pair.first);
    const QImage b = Render(pair.second);
    const QRect inside = pair.mouth.adjusted(-1, -1, 1, 1);
    int outsideDiffs = 0, insideDiffs = 0;
    for (int y = 0; y < a.height(); ++y)
      for (int x = 0; x < a.width(); ++x) {
        if (a.pixel(x, y) == b.pixel(x, y)) continue;
        (inside.contains(x, y) ? insideDiffs : outsideDiffs) += 1;
      }
    EXPECT_EQ(outsideDiffs, 0);
    EXPECT_GT(insideDiffs, pair.mouth.width() * pair.mouth.height() / 50);

    // The dry mouth opens onto daylight, brighter than the storm.
    const double dry = MeanGray(Render(pair.dry), {pair.mouth});
    EXPECT_GT(dry, MeanGray(a, {pair.mouth}) + 30);
  }
}

// The wizard's door carries his name; close up it is written out in full.
TEST(MazeViews, TheWizardsDoorIsMarkedWithHisName) {
  for (const char* name : {"Door", "DOORAHEAD"}) {
    QFile f(ArtResource(name));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << name;
    EXPECT_TRUE(QString::fromUtf8(f.readAll()).contains(">Zalbor</text>")) << name;
  }
  // The plank doors of the dungeon carry no name.
  QFile plank(ArtResource("Door2"));
  ASSERT_TRUE(plank.open(QIODevice::ReadOnly));
  EXPECT_FALSE(QString::fromUtf8(plank.readAll()).contains("Zalbor"));
}

// One cell on, a door is darkened by the distance but the stone round it
// is not: it keeps the tone of a wall one cell on.
TEST(MazeViews, FarDoorsStandInTheFarWallsStone) {
  const std::vector<QRect> beside = {QRect(QPoint(166, 137), QPoint(184, 201)),
                                     QRect(QPoint(250, 137), QPoint(268, 201))};
  const double wall = MeanGray(Render("WALLAHEAD"), beside);
  for (const char* name : {"DoorFar", "DOORAHEAD"}) {
    EXPECT_NEAR(MeanGray(Render(name), beside), wall, 0.03 * wall) << name;
  }
}

}  // namespace
