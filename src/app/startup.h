// Start-up: the initialization window with its row of progress boxes, the
// hidden picture holders it loads, and the black backdrop behind every
// other screen.
#pragma once

#include "app/app_layer.h"

#include <QString>
#include <QStringList>
#include <array>
#include <functional>

#include "ui/screen.h"

namespace ui {
class Label;
class Shape;
}  // namespace ui

namespace qm {

// The start-up window "Initialization". Its load reads the settings file,
// shows the window and runs the start-up once.
class Form1 : public ui::Screen {
 public:
  Form1();
  void OnLoad() override;

  // Fills progress box k (1 to 8) with its colour.
  void FillBox(int k);
  bool BoxFilled(int k) const;

 private:
  ui::Label* label1_;
  std::array<ui::Shape*, 8> boxes_{};
  std::array<bool, 8> filled_{};
};

// Reports each step of the start-up as it happens ("Box1", "events",
// "CharPics", "show BACKDROP", ...); tests watch the order with it.
using StartupTrace = std::function<void(const QString&)>;
void SetStartupTrace(StartupTrace trace);

// Fills the boxes while the picture holders load, opens the backdrop, the
// title and the quick-exit window, closes the start-up window and resets the
// game state.
void RunStartup(Form1& form);

// A hidden screen that only holds pictures for other screens to copy. It is
// loaded at start-up and never shown; it owns no widgets, only the names.
class PictureHolder : public ui::Screen {
 public:
  PictureHolder(const QString& name, QStringList pictures);
  const QStringList& Pictures() const { return pictures_; }
  // The names this holder lists that the picture store lacks.
  QStringList Missing() const;

 private:
  QStringList pictures_;
};

// The pictures each holder lists.
QStringList CharPicsPictures();
QStringList MazePicsPictures();
QStringList MonPicsPictures();

// The black backdrop: fills the design area, takes no input and always lies
// at the bottom of the stack.
class Backdrop : public ui::Screen {
 public:
  Backdrop();
  void OnLoad() override;

 protected:
  bool event(QEvent* e) override;

 private:
  bool lowering_ = false;
};

}  // namespace qm
