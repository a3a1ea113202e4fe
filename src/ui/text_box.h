// A one-line text box with the original toolkit's key-press filter: every
// typed character reaches onKeyPress as its key-press code first, and the
// code it returns is what the box takes (0 swallows the key).
#pragma once

#include "ui/widget_layer.h"

#include <QLineEdit>
#include <cstdint>
#include <functional>

#include "ui/colours.h"
#include "ui/control.h"

namespace ui {

class TextBox : public QLineEdit, public Control {
  Q_OBJECT
 public:
  TextBox(Screen* screen, const QString& name, const QRect& twips, const QString& text = {});
  QWidget* Widget() override { return this; }

  void SetText(const QString& text) { setText(text); }
  QString Text() const override { return text(); }
  // Most characters the box takes; 0 means no limit.
  void SetMaxLength(int length);
  int MaxLength() const { return maxLength_; }
  void SetForeColor(std::uint32_t bgr);
  void SetBackColor(std::uint32_t bgr);
  // Typing only: no context menu (paste) and no drops, so every character
  // goes through the key-press filter.
  void SetTypingOnly(bool typingOnly);

  // The key-press filter. Receives the key-press code (see KeyPressCode:
  // Backspace 8, Enter 13, Escape 27, Ctrl+letter 1..26, printable
  // characters their code) and returns the code to use; 0 drops the key.
  // Keys without a key-press (arrows, Home, End, Delete, F-keys) never reach
  // it and edit as usual.
  std::function<int(int)> onKeyPress;
  // After every change of the text (typed or set).
  std::function<void()> onChange;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void Apply(int code, QKeyEvent* original);
  void UpdateStyle();

  int maxLength_ = 0;
  std::uint32_t fore_ = 0;
  std::uint32_t back_ = kWhite;
};

}  // namespace ui
