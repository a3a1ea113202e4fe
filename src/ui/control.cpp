/*
 * Keeps each control's design rectangle in twips and its font in points, and reapplies both to its
 * widget at the owning screen's scale after every change. Setters store the value first, so a
 * control with no widget, such as a timer, still records it. Visibility and enablement go straight
 * to the widget, and handlers run through the layer or the screen manager instead of being called
 * directly.
 */
#include "ui/control.h"

#include <QWidget>

#include "ui/geometry.h"
#include "ui/screen.h"
#include "ui/screen_manager.h"

namespace ui {

Control::Control(Screen* screen, const QString& name, const QRect& twips)
    : screen_(screen), name_(name), rectTw_(twips) {}

void Control::Move(int leftTw, int topTw) {
  rectTw_.moveTo(leftTw, topTw);
  // Every geometry or font setter ends by laying the widget out again at the screen's current
  // scale.
  Rescale(screen_->Scale());
}

void Control::Resize(int widthTw, int heightTw) {
  rectTw_.setSize(QSize(widthTw, heightTw));
  Rescale(screen_->Scale());
}

void Control::SetDesignRect(const QRect& twips) {
  rectTw_ = twips;
  Rescale(screen_->Scale());
}

void Control::SetFontSize(double points) {
  fontPoints_ = points;
  Rescale(screen_->Scale());
}

void Control::SetFontBold(bool bold) {
  fontBold_ = bold;
  Rescale(screen_->Scale());
}

void Control::SetFontItalic(bool italic) {
  fontItalic_ = italic;
  Rescale(screen_->Scale());
}

void Control::SetVisible(bool visible) {
  visible_ = visible;
  if (QWidget* w = Widget()) w->setVisible(visible);
}

void Control::SetEnabled(bool enabled) {
  enabled_ = enabled;
  if (QWidget* w = Widget()) w->setEnabled(enabled);
}

void Control::SetMouseTransparent(bool through) {
  if (QWidget* w = Widget()) w->setAttribute(Qt::WA_TransparentForMouseEvents, through);
}

void Control::Rescale(double f) {
  QWidget* w = Widget();
  // A control without a widget only keeps its stored values.
  if (!w) return;
  w->setGeometry(TwipsToPixels(rectTw_, f));
  w->setFont(GameFont(fontPoints_, f, fontBold_, fontItalic_));
}

void Control::Fire(const std::function<void()>& handler) {
  // An empty handler is skipped without reaching the layer.
  if (handler) RunHandler(handler);
}

void Control::Press(const std::function<void()>& handler) {
  // The press goes through the screen manager, passing this control along with the handler.
  if (handler) Screens().RunPress(this, handler);
}

}  // namespace ui
