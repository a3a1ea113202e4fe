// Checks the game's pictures: every picture the code asks for is compiled in,
// renders with Qt's SVG renderer, keeps to the subset that renderer draws,
// has the shape of the control it is shown in, and stays small.
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSet>
#include <QSvgRenderer>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/picture_names.h"
#include "app/startup.h"
#include "art/art_resource.h"
#include "combat/fight_data.h"
#include "combat/opponents.h"
#include "combat/special_powers.h"

namespace {

constexpr qint64 kMaxPictureBytes = 50 * 1024;

using qmtest::ArtResource;

std::vector<std::string> AllListedNames() {
  std::vector<std::string> names;
  for (const char* n : qm::kPortraitNames) names.emplace_back(n);
  for (const char* n : qm::kShellPictureNames) names.emplace_back(n);
  for (const char* n : qm::kWorldPictureNames) names.emplace_back(n);
  for (const char* n : qm::kMonsterPictureNames) names.emplace_back(n);
  for (const char* n : qm::kShopKeeperPictureNames) names.emplace_back(n);
  for (const char* n : qm::kInventoryPictureNames) names.emplace_back(n);
  for (const char* n : qm::kMazePictureNames) names.emplace_back(n);
  for (const char* n : qm::kScenePictureNames) names.emplace_back(n);
  return names;
}

bool IsOverlay(const std::string& name) {
  for (const char* n : qm::kOverlayPictureNames)
    if (name == n) return true;
  return false;
}

QByteArray ReadResource(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll();
}

// Draws the pictures side by side in 240-pixel cells, seven to a row, each
// kept in its own shape.
bool WriteContactSheet(const QStringList& names, const QString& file) {
  constexpr int kCell = 240, kCols = 7;
  const int count = static_cast<int>(names.size());
  QImage sheet(kCols * kCell, ((count + kCols - 1) / kCols) * kCell, QImage::Format_ARGB32);
  sheet.fill(Qt::black);
  QPainter p(&sheet);
  p.setRenderHint(QPainter::Antialiasing);
  for (int i = 0; i < count; ++i) {
    QSvgRenderer r(ArtResource(names[i]));
    QSizeF size = r.viewBoxF().size();
    size.scale(kCell, kCell, Qt::KeepAspectRatio);
    const QRectF cell(QPointF((i % kCols) * kCell, (i / kCols) * kCell), size);
    // The game draws each picture into a pixmap of its own size, so what lies
    // outside the viewBox is never seen; clip it here too.
    p.setClipRect(cell);
    r.render(&p, cell);
  }
  p.end();
  return sheet.save(file);
}

class ListedPicture : public ::testing::TestWithParam<std::string> {};

TEST_P(ListedPicture, IsCompiledInAndRenders) {
  const QString path = ArtResource(QString::fromStdString(GetParam()));
  ASSERT_TRUE(QFile::exists(path)) << path.toStdString();

  const QByteArray data = ReadResource(path);
  EXPECT_GT(data.size(), 0);
  EXPECT_LT(data.size(), kMaxPictureBytes) << path.toStdString();

  QSvgRenderer renderer(data);
  ASSERT_TRUE(renderer.isValid()) << path.toStdString();
  const QRectF box = renderer.viewBoxF();
  EXPECT_GT(box.width(), 0.0);
  EXPECT_GT(box.height(), 0.0);

  // Rendering must put real paint down, not leave the canvas blank.
  QImage img(box.size().toSize(), QImage::Format_ARGB32);
  img.fill(Qt::transparent);
  QPainter p(&img);
  renderer.render(&p);
  p.end();
  int painted = 0;
  for (int y = 0; y < img.height(); y += 4)
    for (int x = 0; x < img.width(); x += 4) painted += qAlpha(img.pixel(x, y)) > 0 ? 1 : 0;
  const int cells = (img.width() / 4) * (img.height() / 4);
  if (IsOverlay(GetParam())) {
    // An overlay lets the map show through around its figure.
    EXPECT_GT(painted, cells / 10) << path.toStdString();
    EXPECT_LT(painted, cells / 2) << path.toStdString();
  } else {
    EXPECT_GT(painted, cells / 2) << path.toStdString();
  }
}

// QtSvg draws SVG Tiny 1.2: filters, masks, CSS, scripts and embedded bitmaps
// are ignored or unwanted, so a picture that leans on them would look wrong.
TEST_P(ListedPicture, UsesOnlyWhatQtSvgDraws) {
  const QString text =
      QString::fromUtf8(ReadResource(ArtResource(QString::fromStdString(GetParam()))));
  ASSERT_FALSE(text.isEmpty());
  static const char* const kForbidden[] = {"<filter", "<mask",    "<style",        "<script",
                                           "<image",  "<pattern", "<foreignObject"};
  for (const char* word : kForbidden)
    EXPECT_FALSE(text.contains(word)) << GetParam() << ": " << word;
  // A CSS style attribute (font-style and the like are fine).
  EXPECT_FALSE(text.contains(QRegularExpression(R"(\sstyle\s*=)"))) << GetParam();
}

INSTANTIATE_TEST_SUITE_P(AllPictures, ListedPicture, ::testing::ValuesIn(AllListedNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           return info.param;
                         });

TEST(PictureNames, AreUniqueAndMatchResourcesExactly) {
  QSet<QString> listed;
  for (const auto& n : AllListedNames()) {
    EXPECT_FALSE(listed.contains(QString::fromStdString(n))) << "listed twice: " << n;
    listed.insert(QString::fromStdString(n));
  }
  EXPECT_EQ(std::size(qm::kPortraitNames), 21u);
  // The store looks pictures up by exact name, so a case slip must not pass.
  EXPECT_FALSE(QFile::exists(":/art/dwarfmale.svg"));
  EXPECT_FALSE(QFile::exists(":/art/ElfMale.svg"));
}

// The shape of each picture matches the control it is stretched into, so
// nothing is squashed. Sizes are the controls' widths and heights in twips.
struct Frame {
  const char* name;
  double width;
  double height;
};

TEST(PictureShape, MatchesItsControl) {
  static const Frame kFrames[] = {
      {"TITLE1_Image1", 7560, 5430},   {"Intro_Image1", 7335, 5535},
      {"TheEnd_Image1", 7575, 3975},   {"REGSKORN_Picture", 6615, 5145},
      {"REGSKORN_Image1", 2775, 1935},
  };
  for (const auto& f : kFrames) {
    QSvgRenderer r(ArtResource(f.name));
    ASSERT_TRUE(r.isValid()) << f.name;
    const double ratio = r.viewBoxF().width() / r.viewBoxF().height();
    EXPECT_NEAR(ratio, f.width / f.height, 0.03 * f.width / f.height) << f.name;
  }
  // Portraits are shown in near-square frames (2760x2745 and 2175x2295).
  for (const char* n : qm::kPortraitNames) {
    QSvgRenderer r(ArtResource(n));
    ASSERT_TRUE(r.isValid()) << n;
    EXPECT_DOUBLE_EQ(r.viewBoxF().width(), r.viewBoxF().height()) << n;
  }
}

// The world's pictures: the viewBox is the control's size in twips / 15, so
// one unit is one pixel of the design; the inn room's picture is a square
// shown in a near-square frame.
struct WorldFrame {
  const char* name;
  double boxWidth;
  double boxHeight;
  double shownWidth;  // twips
  double shownHeight;
};

TEST(WorldPictureShape, ViewBoxIsTheControlInUnitsOf15Twips) {
  static const WorldFrame kWorldFrames[] = {
      {"MapScreen_MapPic", 473, 265, 7095, 3975},    {"MapScreen_BlackCastle", 82, 94, 1230, 1410},
      {"MapScreen_TobinHead", 32, 32, 480, 480},     {"MapScreen_ChickenMan", 32, 32, 480, 480},
      {"GenericTown_Image1", 446, 196, 6690, 2940},  {"GenericTown_Image2", 98, 35, 1470, 525},
      {"Saletes_Image1", 446, 196, 6690, 2940},      {"TheWell_WellPix", 385, 328, 5775, 4920},
      {"InnRoom_RoomPicture", 200, 200, 2760, 2745},
  };
  for (const auto& f : kWorldFrames) {
    QSvgRenderer r(ArtResource(f.name));
    ASSERT_TRUE(r.isValid()) << f.name;
    EXPECT_EQ(r.viewBoxF(), QRectF(0, 0, f.boxWidth, f.boxHeight)) << f.name;
    const double ratio = f.shownWidth / f.shownHeight;
    EXPECT_NEAR(f.boxWidth / f.boxHeight, ratio, 0.03 * ratio) << f.name;
  }
  for (const char* n : qm::kWorldPictureNames) {
    const bool framed = std::any_of(std::begin(kWorldFrames), std::end(kWorldFrames),
                                    [n](const WorldFrame& f) { return std::string(f.name) == n; });
    EXPECT_TRUE(framed) << n << " has no frame row";
  }
}

// Monsters and people fill near-square frames (2760x2745 in battle, 2655x2655
// in talk and shop screens), all on the same 200-unit box; the inventory's
// emblems fill 660x690-twip boxes.
TEST(PictureShape, MonstersPeopleAndEmblems) {
  QStringList square;
  for (const char* n : qm::kMonsterPictureNames) square << n;
  for (const char* n : qm::kShopKeeperPictureNames) square << n;
  for (const QString& n : square) {
    QSvgRenderer r(ArtResource(n));
    ASSERT_TRUE(r.isValid()) << n.toStdString();
    EXPECT_EQ(r.viewBoxF(), QRectF(0, 0, 200, 200)) << n.toStdString();
  }
  for (const char* n : qm::kInventoryPictureNames) {
    QSvgRenderer r(ArtResource(n));
    ASSERT_TRUE(r.isValid()) << n;
    EXPECT_EQ(r.viewBoxF(), QRectF(0, 0, 44, 46)) << n;
    EXPECT_NEAR(r.viewBoxF().width() / r.viewBoxF().height(), 660.0 / 690.0, 0.01) << n;
  }
}

// The monster picture holder holds every monster and person and both shop
// keepers, each compiled in, and nothing twice.
TEST(MonsterPictures, HolderListsEveryMonsterAndKeeper) {
  const QStringList held = qm::MonPicsPictures();
  EXPECT_EQ(held.size(), static_cast<qsizetype>(std::size(qm::kMonsterPictureNames) +
                                                std::size(qm::kShopKeeperPictureNames)));
  EXPECT_EQ(QSet<QString>(held.begin(), held.end()).size(), held.size());
  for (const char* n : qm::kMonsterPictureNames) EXPECT_TRUE(held.contains(n)) << n;
  for (const char* n : qm::kShopKeeperPictureNames) EXPECT_TRUE(held.contains(n)) << n;
  for (const QString& n : held) EXPECT_TRUE(QFile::exists(ArtResource(n))) << n.toStdString();
  // The portraits live in their own holder.
  EXPECT_FALSE(held.contains("HUMANMALE"));
}

// Every picture a fight puts into the battle screen's monster picture, read
// from the battle's own tables: the random encounters, the practice
// opponents (some of them from the portraits' holder), every scripted fight
// and the fairy of Warp Reality.
TEST(MonsterPictures, EveryFightPictureIsInItsHolder) {
  const QStringList monsters = qm::MonPicsPictures();
  const QStringList portraits = qm::CharPicsPictures();
  const auto expectHeld = [&](const QString& picture, bool portraitAllowed) {
    SCOPED_TRACE(picture.toStdString());
    EXPECT_TRUE(monsters.contains(picture) || (portraitAllowed && portraits.contains(picture)));
    EXPECT_TRUE(QFile::exists(ArtResource(picture)));
  };
  for (const qm::RandomMonsterRow& row : qm::RandomMonsterTable) expectHeld(row.picture, false);
  for (const qm::MockOpponentRow& row : qm::MockOpponentTable) expectHeld(row.picture, true);
  for (const qm::FightRow& row : qm::kFightTable) expectHeld(row.picture, false);
  expectHeld(qm::kFairyPicture, true);
}

// A tool rather than a check: with QM_RENDER_ART_DIR set, every picture under
// :/art is drawn at twice its size into that folder, plus contact sheets of
// the portraits, the monster picture holder, the maze views and the story's
// scenes, for looking at the art by eye.
TEST(RenderArt, WritesPngsWhenAsked) {
  const QString outDir = qEnvironmentVariable("QM_RENDER_ART_DIR");
  if (outDir.isEmpty()) GTEST_SKIP() << "set QM_RENDER_ART_DIR to render the pictures";
  ASSERT_TRUE(QDir().mkpath(outDir));

  QDirIterator it(":/art", {"*.svg"}, QDir::Files);
  int written = 0;
  while (it.hasNext()) {
    const QString path = it.next();
    QSvgRenderer r(path);
    ASSERT_TRUE(r.isValid()) << path.toStdString();
    QImage img((r.viewBoxF().size() * 2).toSize(), QImage::Format_ARGB32);
    img.fill(Qt::black);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    r.render(&p);
    p.end();
    ASSERT_TRUE(img.save(outDir + "/" + QFileInfo(path).completeBaseName() + ".png"));
    ++written;
  }
  EXPECT_GE(written, static_cast<int>(AllListedNames().size()));

  QStringList portraits;
  for (const char* n : qm::kPortraitNames) portraits << n;
  EXPECT_TRUE(WriteContactSheet(portraits, outDir + "/portraits_sheet.png"));
  EXPECT_TRUE(WriteContactSheet(qm::MonPicsPictures(), outDir + "/monsters_sheet.png"));
  EXPECT_TRUE(WriteContactSheet(qm::MazePicsPictures(), outDir + "/maze_sheet.png"));
  QStringList scenes;
  for (const char* n : qm::kScenePictureNames) scenes << n;
  EXPECT_TRUE(WriteContactSheet(scenes, outDir + "/story_sheet.png"));
}

}  // namespace
