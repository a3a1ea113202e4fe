#include "ui/picture_store.h"

#include <QFile>
#include <QHash>
#include <QPainter>
#include <QSvgRenderer>
#include <memory>

namespace ui {

namespace {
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

void PaintPicture(QPainter& painter, const QString& name, const QRectF& rect) {
  if (QSvgRenderer* renderer = Renderer(name)) renderer->render(&painter, rect);
}

}  // namespace ui
