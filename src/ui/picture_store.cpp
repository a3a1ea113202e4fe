#include "ui/picture_store.h"

#include <QFile>
#include <QHash>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QSvgRenderer>
#include <memory>

namespace ui {

namespace {
int renderCount = 0;

QSvgRenderer* Renderer(const QString& name) {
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
}  // namespace

QString PicturePath(const QString& name) {
  return QStringLiteral(":/art/") + name + ".svg";
}

bool HasPicture(const QString& name) {
  return !name.isEmpty() && QFile::exists(PicturePath(name));
}

static QPixmap RenderedPicture(const QString& name, const QSize& pixels, double ratio) {
  QSvgRenderer* renderer = Renderer(name);
  if (!renderer || pixels.isEmpty()) return QPixmap();
  const QString key = QStringLiteral("picture:%1:%2x%3@%4")
                          .arg(name)
                          .arg(pixels.width())
                          .arg(pixels.height())
                          .arg(ratio);
  QPixmap pixmap;
  if (QPixmapCache::find(key, &pixmap)) return pixmap;
  pixmap = QPixmap(pixels * ratio);
  pixmap.setDevicePixelRatio(ratio);
  pixmap.fill(Qt::transparent);
  {
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    renderer->render(&p, QRectF(QPointF(0, 0), QSizeF(pixels)));
  }
  ++renderCount;
  QPixmapCache::insert(key, pixmap);
  return pixmap;
}

int PictureRenderCount() {
  return renderCount;
}

void PaintPicture(QPainter& painter, const QString& name, const QRectF& rect) {
  const QRect target = rect.toAlignedRect();
  const double ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
  const QPixmap pixmap = RenderedPicture(name, target.size(), ratio);
  if (!pixmap.isNull()) painter.drawPixmap(target, pixmap);
}

}  // namespace ui
