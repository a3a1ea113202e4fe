/*
 * Implements the concrete controls: labels, command buttons and images, each a Qt widget plus a
 * Control, and timers, which have no widget. Each one registers with its screen when it is built.
 * Colours arrive as BGR values and are turned into QColors by BgrColor. Player presses go through
 * Control::Press, and each Click does nothing on a hidden or disabled control. Timers run through
 * the services' timer object, stand still while their screen is hidden, and keep the time left so
 * they resume where they stopped.
 */
#include "ui/controls.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "ui/geometry.h"
#include "ui/picture_store.h"
#include "ui/screen.h"
#include "ui/screen_manager.h"
#include "ui/services.h"

namespace ui {

namespace {
QString CssColor(std::uint32_t bgr) {
  return BgrColor(bgr).name();
}

// Black or white, whichever reads better on the given colour.
QColor ReadableOn(const QColor& back) {
  // A weighted sum per thousand. For kPaleCyan (R 192, G 255, B 255) it gives (57408 + 149685 +
  // 29070) / 1000 = 236, so the text is black.
  const int luminance = (299 * back.red() + 587 * back.green() + 114 * back.blue()) / 1000;
  return luminance >= 128 ? Qt::black : Qt::white;
}

bool RightButton(QMouseEvent* event) {
  return event->button() == Qt::RightButton;
}

bool InsideOnRelease(QWidget* w, QMouseEvent* event) {
  // A left click counts only if the button is released inside the widget, so dragging off before
  // release cancels it.
  return event->button() == Qt::LeftButton && w->rect().contains(event->position().toPoint());
}
}  // namespace

// ---------------------------------------------------------------- Label

Label::Label(Screen* screen, const QString& name, const QRect& twips, const QString& caption)
    : QLabel(screen->Client()), Control(screen, name, twips) {
  setObjectName(name);
  setTextFormat(Qt::PlainText);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setIndent(0);  // a framed label's text starts at its frame, as the original's did
  SetCaption(caption);
  UpdateStyle();
  screen->AddControl(this);
}

void Label::SetCaption(const QString& caption) {
  caption_ = caption;
  QString shown = caption;
  // CRLF and lone CR both become newlines for display, while caption_ keeps the text as given.
  shown.replace("\r\n", "\n").replace('\r', '\n');
  setText(shown);
  setAccessibleName(shown);
  if (autoSize_) FitToText();
}

void Label::SetForeColor(std::uint32_t bgr) {
  fore_ = bgr;
  UpdateStyle();
}

void Label::SetBackColor(std::uint32_t bgr) {
  back_ = bgr;
  // Giving a back colour also makes the label opaque.
  transparent_ = false;
  UpdateStyle();
}

void Label::SetTransparent(bool transparent) {
  transparent_ = transparent;
  UpdateStyle();
}

void Label::SetBorder(bool border) {
  border_ = border;
  UpdateStyle();
}

void Label::SetAlignment(Align align) {
  align_ = align;
  const Qt::Alignment h = align == Align::Left    ? Qt::AlignLeft
                          : align == Align::Right ? Qt::AlignRight
                                                  : Qt::AlignHCenter;
  // Only the horizontal part varies; text always starts at the top.
  setAlignment(h | Qt::AlignTop);
}

void Label::SetWordWrap(bool wrap) {
  wordWrap_ = wrap;
  setWordWrap(wrap);
}

void Label::SetAutoSize(bool autoSize) {
  autoSize_ = autoSize;
  if (autoSize_) FitToText();
}

void Label::FitToText() {
  // Measured at scale 1, so the design size does not drift with the scale.
  const QFontMetrics metrics(GameFont(FontSize(), 1.0, FontBold(), FontItalic()));
  // The text is measured with its line breaks but unwrapped. The border adds 4 pixels, and the
  // pixel size is turned into twips through kTwipsPerPixel.
  const QSize px = metrics.size(0, text());
  const int pad = border_ ? 4 : 0;
  SetDesignRect(QRect(DesignRect().topLeft(), QSize((px.width() + pad) * kTwipsPerPixel,
                                                    (px.height() + pad) * kTwipsPerPixel)));
}

void Label::UpdateStyle() {
  QPalette pal = palette();
  pal.setColor(QPalette::WindowText, BgrColor(fore_));
  pal.setColor(QPalette::Window, BgrColor(back_));
  setPalette(pal);
  // A transparent label leaves its background unpainted.
  setAutoFillBackground(!transparent_);
  setFrameShape(border_ ? QFrame::Box : QFrame::NoFrame);
  update();
}

void Label::Click() {
  if (isEnabled() && Visible()) Press(onClick);
}

void Label::RightPress() {
  if (isEnabled() && Visible()) Press(onRightPress);
}

void Label::mousePressEvent(QMouseEvent* event) {
  // The right button acts on press, while the left acts on release.
  if (RightButton(event)) RightPress();
}

void Label::mouseReleaseEvent(QMouseEvent* event) {
  if (InsideOnRelease(this, event)) Click();
}

// ---------------------------------------------------------------- CommandButton

CommandButton::CommandButton(Screen* screen, const QString& name, const QRect& twips,
                             const QString& caption)
    : QPushButton(screen->Client()), Control(screen, name, twips) {
  setObjectName(name);
  setAutoDefault(true);  // Enter presses the focused button
  SetCaption(caption);
  // Mouse clicks and Click, through click(), both reach onClick via Press.
  connect(this, &QPushButton::clicked, this, [this] { Press(onClick); });
  screen->AddControl(this);
}

void CommandButton::SetCaption(const QString& caption) {
  caption_ = caption;
  // With wrapping on, the button's own text stays empty and the inner label shows the caption. The
  // accessible name drops ampersands.
  setText(wrapped_ ? QString() : caption);
  if (wrapped_) wrapped_->setText(caption);
  QString plain = caption;
  setAccessibleName(plain.remove('&'));
}

void CommandButton::SetBackColor(std::uint32_t bgr) {
  const QColor back = BgrColor(bgr);
  setStyleSheet(QStringLiteral("QPushButton { background-color: %1; color: %2; "
                               "border: 2px outset %3; } "
                               "QPushButton:pressed { border-style: inset; } "
                               "QPushButton:disabled { color: gray; } "
                               "QPushButton:focus { outline: 1px dotted %2; }")
                    .arg(CssColor(bgr), ReadableOn(back).name(), back.lighter(150).name()));
}

void CommandButton::SetDefault(bool isDefault) {
  setDefault(isDefault);
}

void CommandButton::SetWordWrap(bool wrap) {
  // Nothing happens unless wrapping actually changes.
  if (wrap == (wrapped_ != nullptr)) return;
  if (wrap) {
    wrapped_ = new QLabel(this);
    wrapped_->setWordWrap(true);
    wrapped_->setAlignment(Qt::AlignCenter);
    wrapped_->setTextFormat(Qt::PlainText);
    // The inner label lets mouse events through so the button still gets its presses. It is inset
    // 3 pixels at the sides and 1 at top and bottom.
    wrapped_->setAttribute(Qt::WA_TransparentForMouseEvents);
    wrapped_->setGeometry(rect().adjusted(3, 1, -3, -1));
    wrapped_->show();
  } else {
    delete wrapped_;
    wrapped_ = nullptr;
  }
  // Reapplying the caption moves the text between the button and the inner label.
  SetCaption(caption_);
}

void CommandButton::resizeEvent(QResizeEvent* event) {
  QPushButton::resizeEvent(event);
  if (wrapped_) wrapped_->setGeometry(rect().adjusted(3, 1, -3, -1));
}

void CommandButton::Click() {
  // As a press by the player: nothing happens on a hidden or disabled button
  // (or one on a screen that takes no input).
  if (Visible() && isEnabled()) click();
}

void CommandButton::keyPressEvent(QKeyEvent* event) {
  if (onKeyDown) {
    // onKeyDown runs first. If it accepts any key other than Return, Enter or Space, the default
    // handling is skipped. Those three still reach QPushButton, so they can still press the
    // button.
    RunHandler([&] { onKeyDown(event); });
    if (event->isAccepted() && event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter &&
        event->key() != Qt::Key_Space) {
      return;
    }
  }
  QPushButton::keyPressEvent(event);
}

// ---------------------------------------------------------------- Image

Image::Image(Screen* screen, const QString& name, const QRect& twips, const QString& picture)
    : QWidget(screen->Client()), Control(screen, name, twips), picture_(picture) {
  setObjectName(name);
  setAccessibleName(name);
  screen->AddControl(this);
}

void Image::SetPicture(const QString& picture) {
  picture_ = picture;
  update();
}

void Image::SetBorder(bool border) {
  border_ = border;
  update();
}

void Image::SetBackColor(std::uint32_t bgr) {
  opaque_ = true;
  back_ = bgr;
  update();
}

void Image::Click() {
  if (isEnabled() && Visible()) Press(onClick);
}

void Image::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  if (opaque_) painter.fillRect(rect(), BgrColor(back_));
  // The border width is 30 twips at the screen's scale, at least 1 pixel. The picture is drawn
  // inside it, and the pen is centred half a width in so the whole line stays within the widget.
  const int inset = border_ ? std::max(1, TwipsToPixels(30, Owner()->Scale())) : 0;
  const QRectF inner = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
  if (!picture_.isEmpty()) PaintPicture(painter, picture_, inner);
  if (border_) {
    painter.setPen(QPen(Qt::black, inset));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(rect()).adjusted(inset / 2.0, inset / 2.0, -inset / 2.0, -inset / 2.0));
  }
}

void Image::RightPress() {
  if (isEnabled() && Visible()) Press(onRightPress);
}

void Image::mousePressEvent(QMouseEvent* event) {
  if (RightButton(event)) RightPress();
}

void Image::mouseReleaseEvent(QMouseEvent* event) {
  if (InsideOnRelease(this, event)) Click();
}

// ---------------------------------------------------------------- Timer

Timer::Timer(Screen* screen, const QString& name, int intervalMs, bool enabled)
    : Control(screen, name, QRect()), interval_(intervalMs), wanted_(enabled) {
  screen->AddControl(this);
  // A timer built enabled, with a positive interval, starts at once unless its screen is hidden.
  Restart();
}

Timer::~Timer() {
  Stop();
}

void Timer::SetInterval(int ms) {
  interval_ = ms;
  Restart();
}

void Timer::SetTimerEnabled(bool enabled) {
  // An unchanged setting returns early, so it does not restart the count.
  if (enabled == wanted_) return;
  wanted_ = enabled;
  Restart();
}

void Timer::Stop() {
  wanted_ = false;
  // left_ at -1 means no remainder is saved.
  left_ = -1;
  Pause();
}

void Timer::ScreenHidden() {
  // The time left is saved before stopping, so ScreenShown can resume from it.
  if (id_ != 0 && Svc().timers) left_ = Svc().timers->Remaining(id_);
  Pause();
}

void Timer::ScreenShown() {
  const int left = left_;
  Pause();
  left_ = -1;
  // The first tick uses any saved remainder, then the full interval. For an interval of 1000
  // hidden with 300 left, the next tick comes after 300 and then every 1000.
  Run(left >= 0 ? left : interval_);
}

void Timer::Pause() {
  if (id_ != 0 && Svc().timers) Svc().timers->Stop(id_);
  // id_ 0 means nothing is scheduled.
  id_ = 0;
}

void Timer::Restart() {
  Pause();
  left_ = -1;
  Run(interval_);
}

void Timer::Run(int firstMs) {
  // A hidden screen's timers stand still until it is shown.
  if (!wanted_ || interval_ <= 0 || !Svc().timers || Owner()->isHidden()) return;
  id_ = Svc().timers->StartAfter(firstMs, interval_, [this] {
    // Ticks that arrive once the program is ending are dropped.
    if (!ProgramEnding()) Fire(onTick);
  });
}

}  // namespace ui
