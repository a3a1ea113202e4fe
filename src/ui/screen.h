// A screen: one of the game's windows, drawn as a child frame inside the main
// window, with the border style and caption bar of the original, a client
// area of a fixed size in twips, and the controls placed on it.
#pragma once

#include "ui/widget_layer.h"

#include <QFrame>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "ui/colours.h"

class QMenuBar;

namespace ui {

class Control;
class Screen;

enum class Border { None, FixedSingle, FixedDialog };

// The client area: back colour and, optionally, a background picture.
class ClientArea : public QWidget {
  Q_OBJECT
 public:
  explicit ClientArea(QWidget* parent);
  void SetPicture(const QString& name);
  const QString& Picture() const { return picture_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString picture_;
};

// The caption bar the layer draws for a screen.
class CaptionBar : public QWidget {
  Q_OBJECT
 public:
  explicit CaptionBar(Screen* screen);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Screen* screen_;
};

class Screen : public QFrame {
  Q_OBJECT
 public:
  explicit Screen(const QString& name);
  ~Screen() override;

  const QString& Name() const { return name_; }

  // Design: set these in the constructor of a screen class.
  void SetCaption(const QString& caption);
  const QString& Caption() const { return caption_; }
  void SetBorder(Border border);
  Border BorderStyle() const { return border_; }
  // Fixed client size (the original's design sizes are client sizes).
  void SetClientSize(int widthTw, int heightTw);
  // Outer size, border and caption bar included (run-time sizes some
  // screens set on themselves).
  void SetOuterSize(int widthTw, int heightTw);
  QSize ClientSizeTw() const { return clientTw_; }
  QSize OuterSizeTw() const;
  // Place of the outer frame's top-left corner in the design area.
  void SetPosition(int leftTw, int topTw);
  QPoint PositionTw() const { return posTw_; }
  // As SetPosition, but moved up just enough that the whole frame stays
  // inside the design area (for screens whose frame, with our caption and
  // menu bars, is taller than the room below their place).
  void SetPositionInside(int leftTw, int topTw);
  void CenterInDesign();
  // The whole design area (the backdrop).
  void FillDesignArea();
  void SetBackColor(std::uint32_t bgr);
  std::uint32_t BackColor() const { return backColor_; }
  void SetBackgroundPicture(const QString& pictureName);
  // A menu bar between the caption bar and the client area.
  void SetMenuBar(QMenuBar* menuBar);
  QMenuBar* MenuBarWidget() const { return menuBar_; }

  // Twips of the frame around the client area.
  int CaptionHeightTw() const;
  int BorderTw() const;
  int MenuHeightTw() const;
  // Whether a caption bar is drawn: a border and a non-empty caption.
  bool HasCaptionBar() const;

  QWidget* Client() const { return client_; }

  // Controls register themselves here when they are built. The screen owns
  // them: those with a widget through Qt's parent, the others (timers)
  // itself.
  void AddControl(Control* control);
  Control* FindControl(const QString& name) const;
  const std::vector<Control*>& Controls() const { return controls_; }
  template <typename T>
  T* Find(const QString& name) const {
    return dynamic_cast<T*>(FindControl(name));
  }

  // Handlers the screen manager calls.
  virtual void OnLoad() {}
  virtual void OnActivate() {}
  virtual void OnUnload() {}

  // Lays the screen and all its controls out at scale factor f.
  void Rescale(double f);
  double Scale() const { return scale_; }

  bool IsActiveScreen() const;

  // Presses the screen's default button, if it has one; false if none.
  bool PressDefaultButton();

  // Gives the keyboard focus back to the control that had it, or else to the
  // first enabled control in tab order (the screen itself when none, or when
  // the screen opens with no control holding the keyboard).
  void TakeFocus();
  // A screen of answers where an answer cannot be taken back (it ends the
  // game, retires the party or starts a fight) opens with no control holding
  // the keyboard: the screen itself holds it, so an Enter pressed out of
  // habit answers nothing (such a screen has no default button); Tab and the
  // arrow keys reach the answers.
  void SetNoInitialFocus(bool none) { noInitialFocus_ = none; }
  bool NoInitialFocus() const { return noInitialFocus_; }
  // Takes the keyboard off whichever control holds it, as when the screen
  // opened with no initial focus (a screen re-dressed with new answers).
  void DropFocus();
  // The control inside the screen that last had the focus.
  void RememberFocus(QWidget* widget) { lastFocus_ = widget; }
  QWidget* FirstControlInTabOrder() const;
  QWidget* LastControlInTabOrder() const;

  // When the screen was last shown (the manager's show count).
  quint64 ShownAt() const { return shownAt_; }
  void SetShownAt(quint64 serial) { shownAt_ = serial; }

 protected:
  // Enter that no control took presses the default button. While the screen
  // itself holds the keyboard, the arrow keys go to its first or last control.
  void keyPressEvent(QKeyEvent* event) override;
  // While the screen itself holds the keyboard, Tab and Backtab go to its
  // first or last control; from a control they go on as usual. A screen
  // without an initial focus takes the keyboard itself from a control that
  // is disabled while it holds it.
  bool focusNextPrevChild(bool next) override;
  void showEvent(QShowEvent* event) override;

 private:
  void Relayout();

  QString name_;
  QString caption_;
  Border border_ = Border::FixedSingle;
  QSize clientTw_{4800, 3600};
  QPoint posTw_{0, 0};
  std::uint32_t backColor_ = kGrey;
  double scale_ = 1.0;
  CaptionBar* captionBar_ = nullptr;
  QMenuBar* menuBar_ = nullptr;
  ClientArea* client_ = nullptr;
  std::vector<Control*> controls_;
  std::vector<std::unique_ptr<Control>> ownedControls_;  // controls without a widget
  QPointer<QWidget> lastFocus_;
  bool noInitialFocus_ = false;
  quint64 shownAt_ = 0;
};

}  // namespace ui
