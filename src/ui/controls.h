// The basic controls: label, command button, image and timer. Each is built
// on a screen with its name and design rectangle in twips; handlers are plain
// functions the screen sets.
#pragma once

#include "ui/widget_layer.h"

#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <cstdint>
#include <functional>

#include "ui/colours.h"
#include "ui/control.h"

namespace ui {

enum class Align { Left, Right, Center };

class Label : public QLabel, public Control {
  Q_OBJECT
 public:
  Label(Screen* screen, const QString& name, const QRect& twips, const QString& caption = {});
  QWidget* Widget() override { return this; }

  void SetCaption(const QString& caption);
  const QString& Caption() const { return caption_; }
  void SetForeColor(std::uint32_t bgr);
  void SetBackColor(std::uint32_t bgr);  // makes the label opaque
  void SetTransparent(bool transparent);
  void SetBorder(bool border);
  void SetAlignment(Align align);
  void SetWordWrap(bool wrap);
  // The label sizes itself to its text.
  void SetAutoSize(bool autoSize);

  QString Text() const override { return caption_; }
  void Click() override;
  std::function<void()> onClick;
  // The right mouse button pressed on the label.
  void RightPress();
  std::function<void()> onRightPress;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void UpdateStyle();
  void FitToText();

  QString caption_;
  std::uint32_t fore_ = 0;
  std::uint32_t back_ = kGrey;
  bool transparent_ = false;
  bool border_ = false;
  bool autoSize_ = false;
  bool wordWrap_ = false;
  Align align_ = Align::Left;
};

class CommandButton : public QPushButton, public Control {
  Q_OBJECT
 public:
  CommandButton(Screen* screen, const QString& name, const QRect& twips,
                const QString& caption = {});
  QWidget* Widget() override { return this; }

  void SetCaption(const QString& caption);
  QString Caption() const { return caption_; }
  // A back colour; the caption's colour is chosen to stay readable on it.
  void SetBackColor(std::uint32_t bgr);
  // The screen's default button: Enter presses it when no button has focus.
  void SetDefault(bool isDefault);
  // A caption too long for one line wraps onto the next, centred.
  void SetWordWrap(bool wrap);

  QString Text() const override { return caption_; }
  void Click() override;
  std::function<void()> onClick;
  // Key down on the focused button (Qt key and modifiers), for key chords.
  std::function<void(QKeyEvent*)> onKeyDown;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  QString caption_;
  QLabel* wrapped_ = nullptr;  // shows the caption when it wraps
};

// An image or picture box: a picture from the store, stretched over the
// control, with an optional border.
class Image : public QWidget, public Control {
  Q_OBJECT
 public:
  Image(Screen* screen, const QString& name, const QRect& twips, const QString& picture = {});
  QWidget* Widget() override { return this; }

  void SetPicture(const QString& picture);
  const QString& Picture() const { return picture_; }
  void SetBorder(bool border);
  void SetBackColor(std::uint32_t bgr);

  QString Text() const override { return picture_; }
  void Click() override;
  std::function<void()> onClick;
  // The right mouse button pressed on the image.
  void RightPress();
  std::function<void()> onRightPress;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QString picture_;
  bool border_ = false;
  bool opaque_ = false;
  std::uint32_t back_ = 0;
};

// A timer: ticks every Interval ms while enabled and its screen is shown. It
// stands still while its screen is hidden (going on, when the screen is
// shown again, with the time that was left) and stops when its screen
// closes.
class Timer : public Control {
 public:
  Timer(Screen* screen, const QString& name, int intervalMs, bool enabled);
  ~Timer() override;
  QWidget* Widget() override { return nullptr; }

  void SetInterval(int ms);
  int Interval() const { return interval_; }
  void SetTimerEnabled(bool enabled);
  bool TimerEnabled() const { return wanted_; }
  void Stop();
  void ScreenClosed() override { Stop(); }
  void ScreenHidden() override;
  void ScreenShown() override;

  std::function<void()> onTick;

 private:
  void Restart();
  void Pause();
  void Run(int firstMs);
  int interval_;
  bool wanted_;
  int id_ = 0;
  int left_ = -1;  // ms to the next tick when paused by a hidden screen
};

}  // namespace ui
