/*
 * Draws a screen's shapes and lines as widgets whose pixel geometry comes from twip coordinates
 * and the owner's scale. A Shape builds one painter path for its kind and paints the back colour,
 * the hatched fill and the border over it, in that order. A Line sizes its widget around both ends
 * plus half its pen, then draws between the ends relative to its own position. Each setter stores
 * its value and schedules a repaint. Shapes let mouse input through until onClick is set.
 */
#include "ui/shapes.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "ui/geometry.h"
#include "ui/screen.h"

namespace ui {

namespace {
// Pairs each FillStyle with the Qt brush that paints it; BrushFor searches it.
struct FillPattern {
  FillStyle style;
  Qt::BrushStyle brush;
};
// Downward diagonal runs from top left to bottom right; upward the other way.
constexpr FillPattern kFillPatterns[] = {
    {FillStyle::Solid, Qt::SolidPattern},          {FillStyle::Transparent, Qt::NoBrush},
    {FillStyle::Horizontal, Qt::HorPattern},       {FillStyle::Vertical, Qt::VerPattern},
    {FillStyle::UpwardDiagonal, Qt::BDiagPattern}, {FillStyle::DownwardDiagonal, Qt::FDiagPattern},
    {FillStyle::Cross, Qt::CrossPattern},          {FillStyle::DiagonalCross, Qt::DiagCrossPattern},
};

Qt::BrushStyle BrushFor(FillStyle style) {
  for (const FillPattern& p : kFillPatterns) {
    if (p.style == style) return p.brush;
  }
  // A style missing from the table paints nothing, the same as Transparent.
  return Qt::NoBrush;
}

// The kinds whose drawn area is a centred square of the smaller side, as ShapeRect computes.
bool KeepsSquare(ShapeKind kind) {
  return kind == ShapeKind::Square || kind == ShapeKind::Circle || kind == ShapeKind::RoundedSquare;
}

// Corner radius of the rounded kinds, as a share of the smaller side.
constexpr double kCornerShare = 1.0 / 6.0;
}  // namespace

// ---------------------------------------------------------------- Shape

Shape::Shape(Screen* screen, const QString& name, const QRect& twips, ShapeKind kind)
    : QWidget(screen->Client()), Control(screen, name, twips), kind_(kind) {
  setObjectName(name);
  setAccessibleName(name);
  // onClick is still empty at construction, so a new shape starts transparent to the mouse;
  // showEvent and Rescale look at it again.
  UpdateMouseInput();
  screen->AddControl(this);
}

void Shape::SetKind(ShapeKind kind) {
  kind_ = kind;
  update();
}

void Shape::SetBorderColor(std::uint32_t bgr) {
  borderColor_ = bgr;
  update();
}

void Shape::SetBorderWidth(int pixels) {
  // Negative widths clamp to 0, which paintEvent treats as no border.
  borderWidth_ = std::max(0, pixels);
  update();
}

void Shape::SetFillStyle(FillStyle style) {
  fill_ = style;
  update();
}

void Shape::SetFillColor(std::uint32_t bgr) {
  fillColor_ = bgr;
  update();
}

void Shape::SetBackColor(std::uint32_t bgr) {
  backColor_ = bgr;
  update();
}

void Shape::SetBackOpaque(bool opaque) {
  backOpaque_ = opaque;
  update();
}

QRectF Shape::ShapeRect() const {
  const QRectF r(rect());
  if (!KeepsSquare(kind_)) return r;
  const double side = std::min(r.width(), r.height());
  // Example: a 100 by 60 widget gives a 60 by 60 square at (20, 0).
  return QRectF(r.x() + (r.width() - side) / 2, r.y() + (r.height() - side) / 2, side, side);
}

void Shape::Click() {
  // A disabled or hidden shape ignores both real and programmatic clicks.
  if (isEnabled() && isVisible()) Press(onClick);
}

void Shape::Rescale(double f) {
  Control::Rescale(f);
  UpdateMouseInput();
}

void Shape::UpdateMouseInput() {
  // While no click handler is set, mouse events go to whatever lies below.
  setAttribute(Qt::WA_TransparentForMouseEvents, !onClick);
}

void Shape::showEvent(QShowEvent* event) {
  UpdateMouseInput();
  QWidget::showEvent(event);
}

void Shape::mouseReleaseEvent(QMouseEvent* event) {
  // Fires only when the left button is released still inside the widget, so dragging off before
  // release does nothing.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) Click();
}

void Shape::paintEvent(QPaintEvent*) {
  const double f = Owner()->Scale();
  const double pen = borderWidth_ * f;
  // Inset by half the scaled pen so that the stroke, which is centred on the path, stays inside
  // the widget. Example: border 2 at scale 1.5 gives a 3-pixel pen and a 1.5-pixel inset on each
  // side.
  const QRectF r = ShapeRect().adjusted(pen / 2, pen / 2, -pen / 2, -pen / 2);
  QPainterPath path;
  switch (kind_) {
    case ShapeKind::Rectangle:
    case ShapeKind::Square:
      path.addRect(r);
      break;
    case ShapeKind::Oval:
    case ShapeKind::Circle:
      path.addEllipse(r);
      break;
    case ShapeKind::RoundedRectangle:
    case ShapeKind::RoundedSquare: {
      // Example: a 60 by 30 area gets corners of radius 5.
      const double radius = std::min(r.width(), r.height()) * kCornerShare;
      path.addRoundedRect(r, radius, radius);
      break;
    }
  }
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  // Painted in this order so the hatch lies over the back colour and the border over both.
  if (backOpaque_) painter.fillPath(path, BgrColor(backColor_));
  if (fill_ != FillStyle::Transparent) {
    QBrush brush(BgrColor(fillColor_), BrushFor(fill_));
    brush.setTransform(QTransform::fromScale(f, f));  // hatch spacing follows the scale
    painter.fillPath(path, brush);
  }
  if (borderWidth_ > 0) painter.strokePath(path, QPen(BgrColor(borderColor_), pen));
}

// ---------------------------------------------------------------- Line

Line::Line(Screen* screen, const QString& name, int x1Tw, int y1Tw, int x2Tw, int y2Tw)
    : QWidget(screen->Client()),
      Control(screen, name, QRect(QPoint(x1Tw, y1Tw), QPoint(x2Tw, y2Tw)).normalized()),
      p1_(x1Tw, y1Tw),
      p2_(x2Tw, y2Tw) {
  setObjectName(name);
  setAccessibleName(name);
  // Lines never take mouse input.
  setAttribute(Qt::WA_TransparentForMouseEvents);
  screen->AddControl(this);
}

void Line::SetEnds(int x1Tw, int y1Tw, int x2Tw, int y2Tw) {
  p1_ = QPoint(x1Tw, y1Tw);
  p2_ = QPoint(x2Tw, y2Tw);
  // The design rectangle spans both ends, whichever order they are given in.
  SetDesignRect(QRect(p1_, p2_).normalized());
}

void Line::SetColor(std::uint32_t bgr) {
  color_ = bgr;
  update();
}

void Line::SetBorderWidth(int pixels) {
  // Widths below 1 become 1. The widget is laid out again because its margin depends on the pen
  // width.
  width_ = std::max(1, pixels);
  Rescale(Owner()->Scale());
}

double Line::PenWidth() const {
  return width_ * Owner()->Scale();
}

QPointF Line::StartPx() const {
  const double f = Owner()->Scale();
  // Twips to client pixels: divided by kTwipsPerPixel and multiplied by the current scale.
  return QPointF(p1_) * f / kTwipsPerPixel;
}

QPointF Line::EndPx() const {
  const double f = Owner()->Scale();
  return QPointF(p2_) * f / kTwipsPerPixel;
}

void Line::Rescale(double) {
  // The widget covers the line and half its pen on every side.
  const double margin = std::ceil(PenWidth() / 2) + 1;
  // Example: a 3-pixel pen gives a margin of ceil(1.5) + 1 = 3 pixels around the box of the two
  // ends, which leaves room for the round caps.
  setGeometry(QRectF(StartPx(), EndPx())
                  .normalized()
                  .adjusted(-margin, -margin, margin, margin)
                  .toAlignedRect());
  update();
}

void Line::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(BgrColor(color_), PenWidth(), Qt::SolidLine, Qt::RoundCap));
  // The ends are in client-area pixels; subtracting the widget's position makes them local to this
  // painter.
  const QPointF origin = pos();
  painter.drawLine(StartPx() - origin, EndPx() - origin);
}

}  // namespace ui
