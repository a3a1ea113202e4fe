// Shapes and lines drawn on a screen. Both pass mouse input through to what
// lies below them, unless a shape is given a click handler.
#pragma once

#include "ui/widget_layer.h"

#include <QWidget>
#include <cstdint>
#include <functional>

#include "ui/colours.h"
#include "ui/control.h"

namespace ui {

// The kinds and fills, numbered as the original's properties were.
enum class ShapeKind {
  Rectangle = 0,
  Square = 1,
  Oval = 2,
  Circle = 3,
  RoundedRectangle = 4,
  RoundedSquare = 5,
};

enum class FillStyle {
  Solid = 0,
  Transparent = 1,
  Horizontal = 2,
  Vertical = 3,
  UpwardDiagonal = 4,
  DownwardDiagonal = 5,
  Cross = 6,
  DiagonalCross = 7,
};

class Shape : public QWidget, public Control {
  Q_OBJECT
 public:
  Shape(Screen* screen, const QString& name, const QRect& twips,
        ShapeKind kind = ShapeKind::Rectangle);
  QWidget* Widget() override { return this; }

  void SetKind(ShapeKind kind);
  ShapeKind Kind() const { return kind_; }
  void SetBorderColor(std::uint32_t bgr);
  // Border width in pixels of the design area; 0 draws no border.
  void SetBorderWidth(int pixels);
  void SetFillStyle(FillStyle style);
  FillStyle Fill() const { return fill_; }
  void SetFillColor(std::uint32_t bgr);
  // An opaque back style fills the shape with the back colour under the
  // fill; a transparent one (the default) leaves what lies below.
  void SetBackColor(std::uint32_t bgr);
  void SetBackOpaque(bool opaque);
  bool BackOpaque() const { return backOpaque_; }

  // Where the shape is drawn, in the widget's pixels: squares and circles
  // keep a side of the smaller extent, centred.
  QRectF ShapeRect() const;

  void Click() override;
  // A click on the shape; with none set, the shape lets clicks through.
  // Set it while building the screen (it is looked at when the shape is
  // shown or laid out).
  std::function<void()> onClick;

  void Rescale(double f) override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void UpdateMouseInput();
  void DrawOutline(QPainter& painter, const QRectF& r) const;

  ShapeKind kind_;
  std::uint32_t borderColor_ = 0;
  int borderWidth_ = 1;
  FillStyle fill_ = FillStyle::Transparent;
  std::uint32_t fillColor_ = 0;
  std::uint32_t backColor_ = kWhite;
  bool backOpaque_ = false;
};

// A straight line between two points given in twips of the client area.
class Line : public QWidget, public Control {
  Q_OBJECT
 public:
  Line(Screen* screen, const QString& name, int x1Tw, int y1Tw, int x2Tw, int y2Tw);
  QWidget* Widget() override { return this; }

  void SetEnds(int x1Tw, int y1Tw, int x2Tw, int y2Tw);
  QPoint StartTw() const { return p1_; }
  QPoint EndTw() const { return p2_; }
  void SetColor(std::uint32_t bgr);
  // Width in pixels of the design area.
  void SetBorderWidth(int pixels);

  // The two ends in the client area's pixels at the current scale.
  QPointF StartPx() const;
  QPointF EndPx() const;

  void Rescale(double f) override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  double PenWidth() const;

  QPoint p1_;
  QPoint p2_;
  std::uint32_t color_ = 0;
  int width_ = 1;
};

}  // namespace ui
