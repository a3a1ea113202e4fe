/*
 * Draws the game's SVG pictures through a pixmap cache keyed by name, pixel size and device ratio.
 * PaintPicture asks RenderedPicture for a pixmap. On a cache miss, RenderedPicture first takes any
 * image that a worker started by PreparePicture produced, waiting on its future if need be.
 * Otherwise it renders on the calling thread with a parsed drawing kept per name. The pending
 * futures live in one map that the workers never touch, and FinishPreparedPictures drains it.
 */
#include "ui/picture_store.h"

#include <QFile>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QSvgRenderer>
#include <future>
#include <map>
#include <memory>
#include <optional>

namespace ui {

namespace {
int renderCount = 0;

// One parsed drawing per picture, for the pictures drawn on the GUI thread.
QSvgRenderer* Renderer(const QString& name) {
  // A name with no valid drawing is stored as a null entry, so later lookups return nullptr
  // without parsing again.
  static QHash<QString, std::shared_ptr<QSvgRenderer>> cache;
  auto it = cache.find(name);
  if (it != cache.end()) return it->get();
  std::shared_ptr<QSvgRenderer> renderer;
  if (HasPicture(name)) {
    renderer = std::make_shared<QSvgRenderer>(PicturePath(name));
    renderer->setAspectRatioMode(Qt::IgnoreAspectRatio);
    if (!renderer->isValid()) renderer.reset();
  }
  cache.insert(name, renderer);
  return renderer.get();
}

// Example: "door" at 64x32 pixels and ratio 2 gives "picture:door:64x32@2"; a change in any part
// makes a separate cached pixmap.
QString CacheKey(const QString& name, const QSize& pixels, double ratio) {
  return QStringLiteral("picture:%1:%2x%3@%4")
      .arg(name)
      .arg(pixels.width())
      .arg(pixels.height())
      .arg(ratio);
}

bool EveryPixelOpaque(const QImage& image) {
  for (int y = 0; y < image.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      if (qAlpha(line[x]) != 255) return false;
    }
  }
  return true;
}

// The drawing rendered onto a transparent image of the size on screen. A
// picture that covers every pixel is marked opaque (the same pixels), which
// spares the pixmap that check and the screen the blending.
QImage Render(QSvgRenderer& renderer, const QSize& pixels, double ratio) {
  // The image holds physical pixels: 64x32 at ratio 2 makes a 128x64 image, while the painter
  // draws in the 64x32 logical space that the ratio gives it.
  QImage image(pixels * ratio, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(ratio);
  image.fill(Qt::transparent);
  {
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    renderer.render(&p, QRectF(QPointF(0, 0), QSizeF(pixels)));
  }
  if (EveryPixelOpaque(image)) image.reinterpretAsFormat(QImage::Format_RGB32);
  return image;
}

// Pictures being rendered on a worker thread, by cache key.
std::map<QString, std::future<QImage>>& Prepared() {
  static std::map<QString, std::future<QImage>> prepared;
  return prepared;
}

// The picture a worker rendered for this key, if one was asked for.
std::optional<QImage> TakePrepared(const QString& key) {
  auto it = Prepared().find(key);
  if (it == Prepared().end()) return std::nullopt;
  // get() blocks until the worker finishes; the entry is then dropped, so each prepared image is
  // used once.
  QImage image = it->second.get();
  Prepared().erase(it);
  return image;
}

QPixmap RenderedPicture(const QString& name, const QSize& pixels, double ratio) {
  if (pixels.isEmpty()) return QPixmap();
  const QString key = CacheKey(name, pixels, ratio);
  QPixmap pixmap;
  if (QPixmapCache::find(key, &pixmap)) return pixmap;
  std::optional<QImage> image = TakePrepared(key);
  // A worker whose drawing failed yields a null image; the GUI-thread renderer is then tried, and
  // a null renderer ends in an empty pixmap.
  if (!image || image->isNull()) {
    QSvgRenderer* renderer = Renderer(name);
    if (!renderer) return QPixmap();
    image = Render(*renderer, pixels, ratio);
  }
  // Opacity was already decided in Render, so Qt's own scan is skipped.
  pixmap = QPixmap::fromImage(std::move(*image), Qt::NoOpaqueDetection);
  // The count rises once per pixmap built, whether its image came from a worker or from here.
  ++renderCount;
  QPixmapCache::insert(key, pixmap);
  return pixmap;
}

}  // namespace

QString PicturePath(const QString& name) {
  return QStringLiteral(":/art/") + name + ".svg";
}

bool HasPicture(const QString& name) {
  return !name.isEmpty() && QFile::exists(PicturePath(name));
}

void PreparePicture(const QString& name, const QSize& pixels, double ratio) {
  if (pixels.isEmpty() || !HasPicture(name)) return;
  const QString key = CacheKey(name, pixels, ratio);
  // Nothing is started twice: a key that is already pending or already cached returns at once.
  if (Prepared().count(key) || QPixmapCache::find(key, nullptr)) return;
  const QString path = PicturePath(name);
  // The worker parses its own renderer from the path and shares nothing with the per-name cache.
  Prepared()[key] = std::async(std::launch::async, [path, pixels, ratio] {
    QSvgRenderer renderer(path);
    if (!renderer.isValid()) return QImage();
    renderer.setAspectRatioMode(Qt::IgnoreAspectRatio);
    return Render(renderer, pixels, ratio);
  });
}

void FinishPreparedPictures() {
  for (auto& [key, image] : Prepared()) image.wait();
  Prepared().clear();
}

int PicturesBeingPrepared() {
  return static_cast<int>(Prepared().size());
}

int PictureRenderCount() {
  return renderCount;
}

void PaintPicture(QPainter& painter, const QString& name, const QRectF& rect) {
  // The target is rounded outward to whole pixels, so (0.5, 0.5, 10x10) becomes (0, 0, 11x11), and
  // that size keys the cache.
  const QRect target = rect.toAlignedRect();
  const double ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
  const QPixmap pixmap = RenderedPicture(name, target.size(), ratio);
  if (!pixmap.isNull()) painter.drawPixmap(target, pixmap);
}

}  // namespace ui
