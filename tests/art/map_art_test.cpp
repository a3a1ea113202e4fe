// The map picture agrees with the world the map screen walks on: every place
// emblem sits in its hot-spot, every landmark is drawn under its hot-spots,
// the party marker walks on the drawn roads, and the overlays fit the map.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <cmath>
#include <limits>
#include <map>
#include <set>
#include <vector>

#include "world/world_model.h"

namespace {

// The world tables the picture is checked against.
namespace world = qm;

const QString kMapPath = QStringLiteral(":/art/MapScreen_MapPic.svg");
constexpr double kRoadTolerance = 7.0;  // picture units (105 twips)

// A point of the map screen in twips, in the picture's units: the picture
// starts at 120, 120 and one unit is 15 twips.
QPointF ToPicture(double x, double y) {
  return {(x - world::kMapPicRect.left) / 15.0, (y - world::kMapPicRect.top) / 15.0};
}

QRectF ToPicture(const world::Rect& r) {
  return {ToPicture(r.left, r.top), QSizeF(r.width / 15.0, r.height / 15.0)};
}

// The centre of the party marker (225 by 195 twips) whose corner is at p.
QPointF MarkerCentre(world::Point p) {
  return ToPicture(p.x + 112, p.y + 97);
}

world::Point MarkerOf(int place) {
  return world::kPlaces[place - 1].marker;
}

// Every position a walk puts the marker on, from its start.
std::vector<world::Point> Walk(world::Point at, const world::StepList& steps) {
  std::vector<world::Point> path{at};
  for (const world::RouteStep& s : steps) {
    if (s.kind != world::StepKind::Move) continue;
    const world::Direction& d = world::DirectionOf(s.dir);
    for (int i = 0; i < s.count; ++i) {
      at.x += d.dx;
      at.y += d.dy;
      path.push_back(at);
    }
  }
  return path;
}

// What the map file says about one element: its attributes, and whether it
// or one of its parents carries a transform.
struct Element {
  QXmlStreamAttributes attributes;
  bool transformed = false;
};

std::map<QString, Element> ReadElementsById(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  QXmlStreamReader xml(&file);
  std::map<QString, Element> byId;
  std::vector<bool> transformedStack{false};
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isStartElement()) {
      const auto attributes = xml.attributes();
      const bool transformed = transformedStack.back() || attributes.hasAttribute("transform");
      transformedStack.push_back(transformed);
      if (attributes.hasAttribute("id"))
        byId[attributes.value("id").toString()] = {attributes, transformed};
    } else if (xml.isEndElement()) {
      transformedStack.pop_back();
    }
  }
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  return byId;
}

std::vector<QPointF> Polyline(const Element& element) {
  const QStringList numbers = element.attributes.value("points").toString().split(
      QRegularExpression("[\\s,]+"), Qt::SkipEmptyParts);
  std::vector<QPointF> points;
  for (int i = 0; i + 1 < numbers.size(); i += 2)
    points.emplace_back(numbers[i].toDouble(), numbers[i + 1].toDouble());
  return points;
}

double DistanceToSegment(QPointF p, QPointF a, QPointF b) {
  const QPointF ab = b - a;
  const double length2 = QPointF::dotProduct(ab, ab);
  const double t =
      length2 == 0 ? 0 : std::clamp(QPointF::dotProduct(p - a, ab) / length2, 0.0, 1.0);
  const QPointF d = p - (a + t * ab);
  return std::hypot(d.x(), d.y());
}

double DistanceToPolyline(QPointF p, const std::vector<QPointF>& line) {
  double best = std::numeric_limits<double>::infinity();
  for (size_t i = 0; i + 1 < line.size(); ++i)
    best = std::min(best, DistanceToSegment(p, line[i], line[i + 1]));
  return best;
}

double Distance(QPointF a, QPointF b) {
  return std::hypot(a.x() - b.x(), a.y() - b.y());
}

QString RoadId(int a, int b) {
  return QStringLiteral("road-%1-%2").arg(std::min(a, b)).arg(std::max(a, b));
}

// One element of the map drawn alone, in place, at `scale` pixels per unit.
constexpr int kScale = 4;
QImage RenderAlone(QSvgRenderer& renderer, const QString& id) {
  QImage image((renderer.viewBoxF().size() * kScale).toSize(), QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  const QRectF bounds = renderer.boundsOnElement(id);
  renderer.render(&painter, id, QRectF(bounds.topLeft() * kScale, bounds.size() * kScale));
  return image;
}

int AlphaAt(const QImage& image, QPointF unitPoint) {
  const QPoint p = (unitPoint * kScale).toPoint();
  if (!image.rect().contains(p)) return 0;
  return qAlpha(image.pixel(p));
}

TEST(MapPlaces, EachEmblemIsCentredInItsHotSpot) {
  QSvgRenderer renderer(kMapPath);
  ASSERT_TRUE(renderer.isValid());
  const auto elements = ReadElementsById(kMapPath);
  for (const world::Place& place : world::kPlaces) {
    const QString id = QStringLiteral("place%1").arg(place.number);
    SCOPED_TRACE(id.toStdString());
    ASSERT_TRUE(renderer.elementExists(id));
    // Bounds are read without the parents' transforms, so there must be none.
    EXPECT_FALSE(elements.at(id).transformed);
    const QRectF bounds = renderer.boundsOnElement(id);
    const QRectF hotSpot = ToPicture(place.hotSpotRect);
    EXPECT_TRUE(hotSpot.contains(bounds.center()))
        << "centre " << bounds.center().x() << "," << bounds.center().y();
    // Big enough to see, small enough to leave the roads around it free.
    EXPECT_GT(bounds.width(), 6.0);
    EXPECT_GT(bounds.height(), 6.0);
    EXPECT_TRUE(hotSpot.adjusted(-5, -5, 5, 5).contains(bounds));
  }
}

// Which group of the map draws each landmark hot-spot.
struct LandmarkGroup {
  const char* control;
  const char* group;
};
constexpr LandmarkGroup kLandmarkGroups[] = {
    {"BloodSea", "bloodsea"},
    {"Label21", "lake"},
    {"Label22", "lake"},
    {"Label20", "bridge"},
    {"MountainsOfMayhem", "mountains"},
};

TEST(MapLandmarks, EachIsDrawnUnderItsHotSpots) {
  QSvgRenderer renderer(kMapPath);
  ASSERT_TRUE(renderer.isValid());
  const auto elements = ReadElementsById(kMapPath);
  for (const world::Landmark& landmark : world::kLandmarks) {
    SCOPED_TRACE(std::string(landmark.control) + " " + std::to_string(landmark.index));
    const auto* row = std::find_if(
        std::begin(kLandmarkGroups), std::end(kLandmarkGroups),
        [&](const LandmarkGroup& g) { return std::string(g.control) == landmark.control; });
    ASSERT_NE(row, std::end(kLandmarkGroups)) << "no group draws this landmark";
    const QString id = row->group;
    ASSERT_TRUE(renderer.elementExists(id));
    EXPECT_FALSE(elements.at(id).transformed);
    const QImage alone = RenderAlone(renderer, id);
    EXPECT_GT(AlphaAt(alone, ToPicture(landmark.rect).center()), 200);
  }
}

// Slynndar's castle is a square picture on the lake's colour: it must stand
// in open water of that very colour, so no edge shows.
TEST(MapLandmarks, SlynndarsCastleStandsInOpenWaterOfItsOwnColour) {
  QSvgRenderer map(kMapPath);
  QSvgRenderer castle(QStringLiteral(":/art/MapScreen_TobinHead.svg"));
  ASSERT_TRUE(map.isValid());
  ASSERT_TRUE(castle.isValid());
  QImage mapImage(map.viewBoxF().size().toSize(), QImage::Format_ARGB32);
  mapImage.fill(Qt::black);
  QPainter mapPainter(&mapImage);
  map.render(&mapPainter);
  mapPainter.end();
  QImage castleImage(castle.viewBoxF().size().toSize(), QImage::Format_ARGB32);
  castleImage.fill(Qt::black);
  QPainter castlePainter(&castleImage);
  castle.render(&castlePainter);
  castlePainter.end();

  const QRect spot = ToPicture(world::kTobinHeadRect).toRect();
  ASSERT_EQ(spot.size(), castleImage.size());
  const QPoint corners[] = {
      {1, 1}, {spot.width() - 2, 1}, {1, spot.height() - 2}, {spot.width() - 2, spot.height() - 2}};
  for (const QPoint& c : corners) {
    const QColor onMap = mapImage.pixelColor(spot.topLeft() + c);
    const QColor inPicture = castleImage.pixelColor(c);
    EXPECT_NEAR(onMap.red(), inPicture.red(), 6) << c.x() << "," << c.y();
    EXPECT_NEAR(onMap.green(), inPicture.green(), 6) << c.x() << "," << c.y();
    EXPECT_NEAR(onMap.blue(), inPicture.blue(), 6) << c.x() << "," << c.y();
  }
}

TEST(MapRoads, OneRoadForEachPairOfNeighbours) {
  std::set<QString> expected;
  for (const world::Route& route : world::kRoutes) expected.insert(RoadId(route.from, route.to));
  EXPECT_EQ(expected.size(), 21u);
  std::set<QString> drawn;
  for (const auto& [id, element] : ReadElementsById(kMapPath)) {
    if (!id.startsWith("road-")) continue;
    EXPECT_EQ(element.attributes.value("points").isEmpty(), false) << id.toStdString();
    drawn.insert(id);
  }
  EXPECT_EQ(drawn, expected);
}

// A road runs from marker centre to marker centre, and every single step of
// both routes along it stays on it: the marker walks on the road.
TEST(MapRoads, EveryStepOfEveryRouteLiesOnItsRoad) {
  const auto elements = ReadElementsById(kMapPath);
  for (const world::Route& route : world::kRoutes) {
    const QString id = RoadId(route.from, route.to);
    SCOPED_TRACE("route " + std::to_string(route.from) + " to " + std::to_string(route.to));
    ASSERT_TRUE(elements.count(id)) << id.toStdString();
    const std::vector<QPointF> road = Polyline(elements.at(id));
    ASSERT_GE(road.size(), 2u);
    const int low = std::min(route.from, route.to);
    const int high = std::max(route.from, route.to);
    EXPECT_LT(Distance(road.front(), MarkerCentre(MarkerOf(low))), 1.0);
    EXPECT_LT(Distance(road.back(), MarkerCentre(MarkerOf(high))), 1.0);
    const auto path = Walk(MarkerOf(route.from), route.steps);
    for (size_t i = 0; i < path.size(); ++i) {
      EXPECT_LE(DistanceToPolyline(MarkerCentre(path[i]), road), kRoadTolerance)
          << "step " << i << " at " << path[i].x << "," << path[i].y;
    }
  }
}

TEST(MapRoads, TheStoryWalksAreDrawnToo) {
  const auto elements = ReadElementsById(kMapPath);
  ASSERT_TRUE(elements.count("walk-redmage"));
  ASSERT_TRUE(elements.count("walk-guide"));

  const auto toCastle = Polyline(elements.at("walk-redmage"));
  auto out = Walk(MarkerOf(11), world::kRedMageWalkOut);
  const auto back = Walk(out.back(), world::kRedMageWalkBack);
  out.insert(out.end(), back.begin(), back.end());
  for (const world::Point& p : out)
    EXPECT_LE(DistanceToPolyline(MarkerCentre(p), toCastle), kRoadTolerance) << p.x << "," << p.y;

  const auto trail = Polyline(elements.at("walk-guide"));
  world::Point at = MarkerOf(12);
  for (const world::StepList& leg : world::kGuidedTripLegs) {
    const auto steps = Walk(at, leg);
    for (const world::Point& p : steps)
      EXPECT_LE(DistanceToPolyline(MarkerCentre(p), trail), kRoadTolerance) << p.x << "," << p.y;
    at = steps.back();
  }
  // The trail ends in the mountains, where the guide leaves the party.
  QSvgRenderer renderer(kMapPath);
  EXPECT_GT(AlphaAt(RenderAlone(renderer, "mountains"), MarkerCentre(at)), 200);
}

// The Red Mage's castle lies over the map north-east of Wallydoodle: every
// marker position under it must stay visible, and the walk to it must end
// at the castle itself.
TEST(MapOverlays, TheBlackCastleLeavesTheRoadsUnderItClear) {
  QSvgRenderer castle(QStringLiteral(":/art/MapScreen_BlackCastle.svg"));
  ASSERT_TRUE(castle.isValid());
  QImage image((castle.viewBoxF().size() * kScale).toSize(), QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  castle.render(&painter);
  painter.end();

  const world::Rect& frame = world::kBlackCastleRect;
  auto inCastle = [&](world::Point p) {
    return QPointF((p.x + 112.0 - frame.left) / 15.0, (p.y + 97.0 - frame.top) / 15.0);
  };
  int checked = 0;
  for (const world::Route& route : world::kRoutes) {
    for (const world::Point& p : Walk(MarkerOf(route.from), route.steps)) {
      const QPointF local = inCastle(p);
      if (!QRectF(0, 0, frame.width / 15.0, frame.height / 15.0).contains(local)) continue;
      ++checked;
      EXPECT_LT(AlphaAt(image, local), 16)
          << "route " << route.from << "-" << route.to << " at " << p.x << "," << p.y;
    }
  }
  EXPECT_GT(checked, 20);  // the roads to Bulton and Median pass under it
  EXPECT_LT(AlphaAt(image, inCastle(MarkerOf(11))), 16) << "Wallydoodle is hidden";

  const world::Point gate = world::WalkEnd(MarkerOf(11), world::kRedMageWalkOut);
  EXPECT_GT(AlphaAt(image, inCastle(gate)), 200) << "the walk ends beside the castle";
}

}  // namespace
