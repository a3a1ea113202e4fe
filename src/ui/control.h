// The base of every control placed on a screen: its name, its design
// rectangle in twips and its font in points. The screen lays it out at the
// current scale factor.
#pragma once

#include "ui/widget_layer.h"

#include <QRect>
#include <QString>
#include <functional>

class QWidget;

namespace ui {

class Screen;

class Control {
 public:
  Control(Screen* screen, const QString& name, const QRect& twips);
  virtual ~Control() = default;

  const QString& Name() const { return name_; }
  Screen* Owner() const { return screen_; }

  // The widget that shows the control (nullptr for a timer).
  virtual QWidget* Widget() = 0;

  QRect DesignRect() const { return rectTw_; }
  void Move(int leftTw, int topTw);
  void Resize(int widthTw, int heightTw);
  void SetDesignRect(const QRect& twips);
  double FontSize() const { return fontPoints_; }
  void SetFontSize(double points);
  bool FontBold() const { return fontBold_; }
  void SetFontBold(bool bold);
  bool FontItalic() const { return fontItalic_; }
  void SetFontItalic(bool italic);

  bool Visible() const { return visible_; }
  void SetVisible(bool visible);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // The mouse goes through the control to what lies below it.
  void SetMouseTransparent(bool through);

  // What the control shows as text (caption or text); used by tests and
  // assistive tools.
  virtual QString Text() const { return QString(); }
  // Performs the control's click as the player would.
  virtual void Click() {}

  // Lays the widget out at scale factor f.
  virtual void Rescale(double f);
  // The control's screen was closed (a timer stops).
  virtual void ScreenClosed() {}
  // The control's screen was hidden or shown again (a timer pauses and
  // goes on).
  virtual void ScreenHidden() {}
  virtual void ScreenShown() {}

 protected:
  // Runs a handler the game gave this control through the layer, so screens
  // closed inside it live on until it returns.
  static void Fire(const std::function<void()>& handler);
  // Runs the handler of the player's press on this control (a click, or a
  // key that clicks), through the screen manager's guard: see
  // ScreenManager::RunPress.
  void Press(const std::function<void()>& handler);

 private:
  Screen* screen_;
  QString name_;
  QRect rectTw_;
  double fontPoints_ = 8.25;
  bool fontBold_ = true;
  bool fontItalic_ = false;
  bool visible_ = true;
  bool enabled_ = true;
};

}  // namespace ui
