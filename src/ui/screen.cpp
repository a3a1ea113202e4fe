/*
 * Builds each screen as a frame holding a caption bar, an optional menu bar and a client area, all
 * sized in twips. Relayout turns those twips into pixels at the screen's scale, and every size,
 * position, border, caption or menu change calls it. Controls register with AddControl and are
 * rescaled with the screen. Keyboard handling keeps a remembered focus widget and falls back to
 * the first tab-stop control. Screens without an initial focus keep the keyboard on the frame
 * until Tab or an arrow key moves it.
 */
#include "ui/screen.h"

#include <QKeyEvent>
#include <QLinearGradient>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <algorithm>

#include "ui/control.h"
#include "ui/controls.h"
#include "ui/geometry.h"
#include "ui/picture_store.h"
#include "ui/screen_manager.h"

namespace ui {

namespace {
// Frame pieces in twips. Example: a FixedSingle screen with a caption, a menu and the default
// 4800x3600 client is 4860 by 4230 twips outside (3600 + 2x30 + 270 + 300).
constexpr int kCaptionTw = 270;      // 18 px
constexpr int kSingleBorderTw = 30;  // 2 px
constexpr int kDialogBorderTw = 45;  // 3 px
constexpr int kMenuTw = 300;         // 20 px
}  // namespace

ClientArea::ClientArea(QWidget* parent) : QWidget(parent) {
  setAutoFillBackground(true);
}

void ClientArea::SetPicture(const QString& name) {
  picture_ = name;
  update();
}

void ClientArea::paintEvent(QPaintEvent*) {
  // With no picture, only the auto-filled back colour from the client palette shows.
  if (picture_.isEmpty()) return;
  QPainter painter(this);
  PaintPicture(painter, picture_, rect());
}

CaptionBar::CaptionBar(Screen* screen) : QWidget(screen), screen_(screen) {
  setAccessibleName(screen->Caption());
}

void CaptionBar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // Active means the screen manager's active name equals this screen's name; it picks the dark
  // blue gradient and white text over the grey ones.
  const bool active = screen_->IsActiveScreen();
  QLinearGradient gradient(rect().topLeft(), rect().topRight());
  gradient.setColorAt(0, active ? QColor(0, 0, 128) : QColor(128, 128, 128));
  gradient.setColorAt(1, active ? QColor(16, 132, 208) : QColor(192, 192, 192));
  painter.fillRect(rect(), gradient);
  painter.setPen(active ? Qt::white : QColor(224, 224, 224));
  painter.setFont(GameFont(8.25, screen_->Scale()));
  const int pad = TwipsToPixels(60, screen_->Scale());
  painter.drawText(rect().adjusted(pad, 0, -pad, 0), Qt::AlignVCenter | Qt::AlignLeft,
                   screen_->Caption());
}

Screen::Screen(const QString& name) : QFrame(nullptr), name_(name) {
  setObjectName(name);
  setAccessibleName(name);
  setFrameShape(QFrame::NoFrame);
  setAutoFillBackground(true);
  captionBar_ = new CaptionBar(this);
  client_ = new ClientArea(this);
  client_->setObjectName(name + "_client");
  // Pushes the default grey into the client palette; the screen stays hidden until it is shown
  // from outside.
  SetBackColor(backColor_);
  hide();
}

Screen::~Screen() {
  // Controls without a widget go first, while the screen is whole.
  ownedControls_.clear();
}

void Screen::SetCaption(const QString& caption) {
  caption_ = caption;
  // With an empty caption, the frame's accessible name falls back to the screen name; Relayout
  // follows because the caption decides whether the bar is drawn.
  setAccessibleName(caption.isEmpty() ? name_ : caption);
  captionBar_->setAccessibleName(caption);
  Relayout();
  captionBar_->update();
}

void Screen::SetBorder(Border border) {
  border_ = border;
  Relayout();
}

void Screen::SetClientSize(int widthTw, int heightTw) {
  clientTw_ = QSize(widthTw, heightTw);
  Relayout();
}

void Screen::SetOuterSize(int widthTw, int heightTw) {
  // The frame taken off depends on the current border, caption and menu, so set those first.
  // Example: 4860x4230 outer on a FixedSingle screen with a caption and a menu leaves 4800x3600;
  // sizes smaller than the frame clamp to 0.
  const int frameW = 2 * BorderTw();
  const int frameH = 2 * BorderTw() + CaptionHeightTw() + MenuHeightTw();
  SetClientSize(std::max(0, widthTw - frameW), std::max(0, heightTw - frameH));
}

QSize Screen::OuterSizeTw() const {
  return QSize(clientTw_.width() + 2 * BorderTw(),
               clientTw_.height() + 2 * BorderTw() + CaptionHeightTw() + MenuHeightTw());
}

void Screen::SetPosition(int leftTw, int topTw) {
  posTw_ = QPoint(leftTw, topTw);
  Relayout();
}

void Screen::SetPositionInside(int leftTw, int topTw) {
  // This only ever moves the top up, never down; a frame taller than the design area gets a
  // negative top.
  SetPosition(leftTw, std::min(topTw, kDesignHeightTw - OuterSizeTw().height()));
}

void Screen::CenterInDesign() {
  const QSize outer = OuterSizeTw();
  // Integer division; a frame larger than the design area gets a negative position.
  SetPosition((kDesignWidthTw - outer.width()) / 2, (kDesignHeightTw - outer.height()) / 2);
}

void Screen::FillDesignArea() {
  // The fields are set directly so that the single SetClientSize call does the one Relayout.
  border_ = Border::None;
  posTw_ = QPoint(0, 0);
  SetClientSize(kDesignWidthTw, kDesignHeightTw);
}

void Screen::SetBackColor(std::uint32_t bgr) {
  backColor_ = bgr;
  QPalette pal = client_->palette();
  // Only the client area takes the back colour; Relayout paints the frame itself grey.
  pal.setColor(QPalette::Window, BgrColor(bgr));
  client_->setPalette(pal);
}

void Screen::SetBackgroundPicture(const QString& pictureName) {
  client_->SetPicture(pictureName);
}

void Screen::SetMenuBar(QMenuBar* menuBar) {
  menuBar_ = menuBar;
  menuBar_->setParent(this);
  Relayout();
}

int Screen::CaptionHeightTw() const {
  return HasCaptionBar() ? kCaptionTw : 0;
}

int Screen::BorderTw() const {
  switch (border_) {
    case Border::None:
      return 0;
    case Border::FixedSingle:
      return kSingleBorderTw;
    case Border::FixedDialog:
      return kDialogBorderTw;
  }
  return 0;
}

int Screen::MenuHeightTw() const {
  return menuBar_ ? kMenuTw : 0;
}

bool Screen::HasCaptionBar() const {
  return border_ != Border::None && !caption_.isEmpty();
}

void Screen::AddControl(Control* control) {
  controls_.push_back(control);
  // A control with no widget has no Qt parent to delete it, so the screen keeps it. Each control
  // is rescaled at once, so one added after Rescale matches the others.
  if (!control->Widget()) ownedControls_.emplace_back(control);
  control->Rescale(scale_);
}

Control* Screen::FindControl(const QString& name) const {
  // Linear search in registration order; with duplicate names, the first one registered wins.
  for (Control* control : controls_) {
    if (control->Name() == name) return control;
  }
  return nullptr;
}

void Screen::Rescale(double f) {
  scale_ = f;
  Relayout();
  for (Control* control : controls_) control->Rescale(f);
}

bool Screen::IsActiveScreen() const {
  return Screens().Active() == name_;
}

bool Screen::PressDefaultButton() {
  // The first default CommandButton in registration order is clicked, and true is returned
  // whatever the click does.
  for (Control* control : controls_) {
    auto* button = dynamic_cast<CommandButton*>(control);
    if (button && button->isDefault()) {
      button->Click();
      return true;
    }
  }
  return false;
}

QWidget* Screen::FirstControlInTabOrder() const {
  // Walks the focus chain from the frame, skipping widgets that are outside it, hidden within it
  // or disabled, and returns the first that accepts Tab.
  for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain()) {
    if (!isAncestorOf(w) || !w->isVisibleTo(this) || !w->isEnabled()) continue;
    if ((w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus) return w;
  }
  return nullptr;
}

void Screen::TakeFocus() {
  QWidget* target = lastFocus_;
  // lastFocus_ is a QPointer, so a deleted widget reads as null and falls through to the tab-order
  // choice.
  if (!target || !isAncestorOf(target) || !target->isVisibleTo(this) || !target->isEnabled()) {
    target = noInitialFocus_ ? nullptr : FirstControlInTabOrder();
  }
  if (!target) target = this;
  target->setFocus(Qt::OtherFocusReason);
}

void Screen::showEvent(QShowEvent* event) {
  // Shown afresh, a screen without an initial focus forgets where the
  // keyboard was (Qt may have moved it onto one of its controls).
  if (noInitialFocus_) lastFocus_ = this;
  QFrame::showEvent(event);
}

void Screen::DropFocus() {
  lastFocus_ = this;
  // When the screen is inactive or under an open box, only the memory changes; TakeFocus applies
  // it later.
  if (IsActiveScreen() && !Screens().BoxOpen()) setFocus(Qt::OtherFocusReason);
}

QWidget* Screen::LastControlInTabOrder() const {
  QWidget* last = nullptr;
  for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain()) {
    if (!isAncestorOf(w) || !w->isVisibleTo(this) || !w->isEnabled()) continue;
    if ((w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus) last = w;
  }
  return last;
}

bool Screen::focusNextPrevChild(bool next) {
  QWidget* focused = focusWidget();
  // Qt moves the keyboard on from a control being disabled. On a screen
  // without an initial focus it goes back to the screen instead: the next
  // answer in tab order would take one more Enter unasked.
  if (noInitialFocus_ && focused && focused != this && !focused->isEnabled() && isEnabled() &&
      isVisible()) {
    lastFocus_ = this;
    setFocus(Qt::OtherFocusReason);
    return true;
  }
  if (focused != this) return QFrame::focusNextPrevChild(next);
  QWidget* to = next ? FirstControlInTabOrder() : LastControlInTabOrder();
  if (to) to->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
  return true;
}

void Screen::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
  // Enter that reaches the frame goes to the default button first; without one, it and every other
  // key not handled here pass on to QFrame.
  if (enter && PressDefaultButton()) {
    event->accept();
    return;
  }
  if (focusWidget() == this &&
      (key == Qt::Key_Down || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Left)) {
    // Down and Right move forward, Up and Left move backward.
    focusNextPrevChild(key == Qt::Key_Down || key == Qt::Key_Right);
    event->accept();
    return;
  }
  QFrame::keyPressEvent(event);
}

void Screen::Relayout() {
  const double f = scale_;
  const QSize outer = OuterSizeTw();
  setGeometry(TwipsToPixels(QRect(posTw_, outer), f));
  const int border = BorderTw();
  // A frame drawn in the style of the original: a light outer edge and a
  // darker inner one.
  QPalette pal = palette();
  pal.setColor(QPalette::Window, QColor(192, 192, 192));
  setPalette(pal);
  // The bars stack downward from the border. Example: FixedSingle with a caption and a menu puts
  // the caption at 30, the menu at 300 and the client at 600 twips.
  int top = border;
  captionBar_->setVisible(HasCaptionBar());
  if (HasCaptionBar()) {
    captionBar_->setGeometry(TwipsToPixels(QRect(border, top, clientTw_.width(), kCaptionTw), f));
    top += kCaptionTw;
  }
  if (menuBar_) {
    menuBar_->setGeometry(TwipsToPixels(QRect(border, top, clientTw_.width(), kMenuTw), f));
    const QFont font = GameFont(8.25, f, false);
    menuBar_->setFont(font);
    // Drop-down menus are windows of their own: they take no font from the
    // bar, so each gets the mapped font too.
    for (QMenu* menu : menuBar_->findChildren<QMenu*>()) menu->setFont(font);
    top += kMenuTw;
  }
  client_->setGeometry(TwipsToPixels(QRect(QPoint(border, top), clientTw_), f));
}

}  // namespace ui
