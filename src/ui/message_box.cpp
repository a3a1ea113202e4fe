#include "ui/message_box.h"

#include <QApplication>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>
#include <vector>

#include "ui/geometry.h"
#include "ui/screen.h"
#include "ui/screen_manager.h"
#include "ui/wait.h"

namespace ui {

QString TitleText(const Title& title) {
  return title ? *title : QString(kGameTitle);
}

QString PlainLines(const QString& text) {
  QString plain = text;
  plain.replace("\r\n", "\n");
  plain.replace('\r', '\n');
  return plain;
}

namespace {

// The symbol drawn beside a message: a round sign with a letter.
class IconWidget : public QWidget {
 public:
  IconWidget(Icon icon, QWidget* parent) : QWidget(parent), icon_(icon) {}

  void SetScale(double f) {
    f_ = f;
    const int side = TwipsToPixels(480, f);
    setFixedSize(side, side);
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    struct Look {
      Icon icon;
      QColor fill;
      const char* glyph;
    };
    static const Look looks[] = {
        {Icon::Information, QColor(0, 0, 192), "i"},
        {Icon::Exclamation, QColor(224, 192, 0), "!"},
        {Icon::Critical, QColor(192, 0, 0), "X"},
        {Icon::Question, QColor(0, 96, 192), "?"},
    };
    for (const Look& look : looks) {
      if (look.icon != icon_) continue;
      QPainter p(this);
      p.setRenderHint(QPainter::Antialiasing);
      p.setBrush(look.fill);
      p.setPen(QPen(Qt::black, 1));
      p.drawEllipse(QRectF(rect()).adjusted(1, 1, -1, -1));
      p.setPen(look.icon == Icon::Exclamation ? Qt::black : Qt::white);
      p.setFont(GameFont(16, f_));
      p.drawText(rect(), Qt::AlignCenter, look.glyph);
    }
  }

 private:
  Icon icon_;
  double f_ = 1.0;
};

// A modal box: a frame with a caption bar. While it is open the screen
// manager lets no input reach anything else, and a shield over the whole
// window (at every size) takes the clicks beside it. The box is laid out at
// the screens' scale factor and follows it when the window is resized,
// centred on the design area.
class Box : public QFrame {
 public:
  Box(const QString& title, const QString& text, MainWindow* host)
      : QFrame(host), host_(host), text_(text) {
    f_ = Screens().ScaleFactor();
    shield_ = new QWidget(host);
    shield_->setObjectName("BoxShield");
    shield_->setGeometry(host->rect());
    shield_->show();
    QObject::connect(host, &MainWindow::Fitted, this, [this] { FollowWindow(); });
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(192, 192, 192));
    pal.setColor(QPalette::WindowText, Qt::black);
    setPalette(pal);
    setAccessibleName(title);
    setAccessibleDescription(QStringLiteral("dialog"));
    auto* outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    OnScale([this, outer](double f) {
      setLineWidth(std::max(1, TwipsToPixels(30, f)));
      outer->setContentsMargins(lineWidth(), lineWidth(), lineWidth(), lineWidth());
    });
    auto* caption = new QLabel(title, this);
    caption->setObjectName("BoxTitle");
    caption->setTextFormat(Qt::PlainText);
    caption->setAutoFillBackground(true);
    QPalette cpal = caption->palette();
    cpal.setColor(QPalette::Window, QColor(0, 0, 128));
    cpal.setColor(QPalette::WindowText, Qt::white);
    caption->setPalette(cpal);
    OnScale([caption](double f) {
      caption->setFont(GameFont(8.25, f));
      caption->setFixedHeight(TwipsToPixels(270, f));
      caption->setContentsMargins(TwipsToPixels(60, f), 0, 0, 0);
    });
    outer->addWidget(caption);
    body_ = new QWidget(this);
    outer->addWidget(body_);
  }

  ~Box() override { delete shield_; }

  QWidget* Body() const { return body_; }

  // Sets what of the box depends on the scale factor: now, and again each
  // time the factor changes while the box is open.
  void OnScale(std::function<void(double)> apply) {
    apply(f_);
    scalers_.push_back(std::move(apply));
  }

  QPushButton* AddButton(const QString& caption, QLayout* row, std::function<void()> action) {
    auto* button = new QPushButton(caption, body_);
    button->setObjectName(QString(caption).remove('&'));
    button->setAccessibleName(QString(caption).remove('&'));
    OnScale([button](double f) {
      button->setFont(GameFont(8.25, f, false));
      button->setMinimumSize(TwipsToPixels(1125, f), TwipsToPixels(345, f));
    });
    button->setAutoDefault(true);
    QObject::connect(button, &QPushButton::clicked, button, std::move(action));
    row->addWidget(button);
    return button;
  }

  // Shows the box centred on the design area and waits for an answer.
  void Run() {
    adjustSize();
    Centre();
    show();
    raise();
    QPointer<QWidget> before = QApplication::focusWidget();
    // Without a button to hold it, the box itself takes the keyboard.
    (focus_ ? focus_ : static_cast<QWidget*>(this))->setFocus();
    Screens().BoxOpened(this);
    QMetaObject::Connection ending =
        QObject::connect(&Screens(), &ScreenManager::Changed, &loop_, [this] {
          if (ProgramEnding()) loop_.quit();
        });
    if (IdleWaits* idle = InstalledIdleWaits()) {
      while (!done_ && !ProgramEnding()) {
        RunPendingEvents();
        if (done_ || ProgramEnding()) break;
        if (!idle->Idle(QStringLiteral("box \"%1\"").arg(text_))) break;
      }
    } else if (!done_ && !ProgramEnding()) {
      loop_.exec();
    }
    QObject::disconnect(ending);
    hide();
    shield_->hide();
    Screens().BoxClosed(this);
    GiveFocusBack(before);
  }

  void Finish() {
    done_ = true;
    loop_.quit();
  }

  void SetFocusWidget(QWidget* w) { focus_ = w; }
  std::function<void()> onEnter;
  // Only a box with a Cancel button sets one: Escape does nothing otherwise.
  std::function<void()> onEscape;

 protected:
  // Tab and Backtab go round the box's own buttons and text box.
  bool focusNextPrevChild(bool next) override {
    QList<QWidget*> stops;
    for (QWidget* w : findChildren<QWidget*>()) {
      if (w->isVisibleTo(this) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) stops << w;
    }
    if (stops.isEmpty()) return true;
    const int at = stops.indexOf(focusWidget());
    const int n = stops.size();
    const int to = at < 0 ? (next ? 0 : n - 1) : (at + (next ? 1 : n - 1)) % n;
    stops[to]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
  }

  void keyPressEvent(QKeyEvent* event) override {
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && onEnter) {
      onEnter();
    } else if (event->key() == Qt::Key_Escape) {
      if (onEscape) onEscape();
    } else if (focusWidget() == this && IsArrow(event->key())) {
      // From the box itself (no button holds the keyboard) to its first or
      // last button.
      focusNextPrevChild(event->key() == Qt::Key_Down || event->key() == Qt::Key_Right);
    } else if (!ClickUnderlined(event)) {
      QFrame::keyPressEvent(event);
    }
  }

  static bool IsArrow(int key) {
    return key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Left || key == Qt::Key_Right;
  }

  // A button's underlined letter answers the box without Alt too, as in
  // every Yes/No box the player has met (with Alt it is the button's own
  // shortcut).
  bool ClickUnderlined(const QKeyEvent* event) {
    if (event->modifiers() & ~Qt::KeypadModifier) return false;
    for (QPushButton* button : findChildren<QPushButton*>()) {
      const QKeySequence mnemonic = QKeySequence::mnemonic(button->text());
      if (mnemonic.isEmpty() || mnemonic[0].key() != event->key()) continue;
      if (!button->isVisibleTo(this) || !button->isEnabled()) continue;
      button->click();
      return true;
    }
    return false;
  }

 private:
  void Centre() {
    const QRect area = host_->DesignArea()->geometry();
    move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
  }

  // The window has been resized and the screens scaled to it: the shield
  // covers the window, and the box takes the screens' scale and is centred
  // again. Focus and the default button stay as they are.
  void FollowWindow() {
    shield_->setGeometry(host_->rect());
    const double f = Screens().ScaleFactor();
    if (f != f_) {
      f_ = f;
      for (const auto& apply : scalers_) apply(f);
      // The body's size is cached in the frame's layout until the event
      // loop would tell it: tell it now, so the box is sized at once.
      body_->updateGeometry();
      adjustSize();
    }
    Centre();
  }

  // Back to the control that had the focus, or else to the active screen.
  // Under a box that is still open (this one was asked inside it) the keys
  // stay with that box.
  static void GiveFocusBack(QWidget* before) {
    if (QWidget* outer = Screens().TopBox()) {
      const bool usable = before && before->isVisible() && before->isEnabled();
      QWidget* target = usable && outer->isAncestorOf(before) ? before : outer->focusWidget();
      (target ? target : outer)->setFocus(Qt::OtherFocusReason);
      return;
    }
    Screen* active = Screens().Find(Screens().Active());
    if (before && before->isVisible() && before->isEnabled() &&
        (!active || active->isAncestorOf(before))) {
      before->setFocus(Qt::OtherFocusReason);
    } else if (active && !active->isHidden()) {
      active->TakeFocus();
    }
  }

  MainWindow* host_;
  QString text_;
  QWidget* shield_;
  QWidget* body_;
  QWidget* focus_ = nullptr;
  QEventLoop loop_;
  bool done_ = false;
  double f_ = 1.0;
  std::vector<std::function<void(double)>> scalers_;
};

// The box's text: on one line each, unless a line is too long for the box;
// then (or always, for a prompt) the words wrap.
QLabel* TextLabel(const QString& text, Box& box, bool alwaysWrap) {
  auto* label = new QLabel(PlainLines(text), box.Body());
  label->setObjectName("BoxText");
  label->setTextFormat(Qt::PlainText);
  box.OnScale([label, alwaysWrap](double f) {
    label->setFont(GameFont(8.25, f, false));
    label->setMaximumWidth(TwipsToPixels(8400, f));
    label->setWordWrap(alwaysWrap);
    if (!alwaysWrap && label->sizeHint().width() >= label->maximumWidth()) {
      label->setWordWrap(true);
    }
  });
  return label;
}

// The default gap between a box's buttons (6 pixels at scale 1).
constexpr int kGapTw = 90;

}  // namespace

Answer WindowDialogs::Message(const QString& text, Buttons buttons, Icon icon, const Title& title) {
  Box box(TitleText(title), text, Screens().Window());
  auto* layout = new QVBoxLayout(box.Body());
  auto* top = new QHBoxLayout();
  auto* row = new QHBoxLayout();
  box.OnScale([layout, top, row](double f) {
    const int margin = TwipsToPixels(180, f);
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->setSpacing(margin);
    top->setSpacing(margin);
    row->setSpacing(TwipsToPixels(kGapTw, f));
  });
  if (icon != Icon::None) {
    auto* sign = new IconWidget(icon, box.Body());
    box.OnScale([sign](double f) { sign->SetScale(f); });
    top->addWidget(sign, 0, Qt::AlignTop);
  }
  top->addWidget(TextLabel(text, box, false), 1);
  layout->addLayout(top);
  row->addStretch(1);
  Answer answer = buttons == Buttons::Ok ? Answer::Ok : Answer::No;
  auto finish = [&](Answer a) {
    answer = a;
    box.Finish();
  };
  if (buttons == Buttons::Ok) {
    QPushButton* ok = box.AddButton("OK", row, [&] { finish(Answer::Ok); });
    box.SetFocusWidget(ok);
    box.onEnter = [&] { finish(Answer::Ok); };
  } else {
    QPushButton* yes = box.AddButton("&Yes", row, [&] { finish(Answer::Yes); });
    box.AddButton("&No", row, [&] { finish(Answer::No); });
    const bool withDefault = buttons == Buttons::YesNo;
    if (withDefault) box.SetFocusWidget(yes);
    box.onEnter = [&box, &finish, withDefault] {
      auto* focused = qobject_cast<QPushButton*>(box.focusWidget());
      if (focused) {
        focused->click();
      } else if (withDefault) {
        finish(Answer::Yes);
      }
    };
  }
  row->addStretch(1);
  layout->addLayout(row);
  box.Run();
  return answer;
}

QString WindowDialogs::Input(const QString& prompt, const Title& title, const QString& preset) {
  Box box(TitleText(title), prompt, Screens().Window());
  auto* grid = new QVBoxLayout(box.Body());
  auto* top = new QHBoxLayout();
  auto* buttons = new QVBoxLayout();
  auto* gap = new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Fixed);
  QLabel* label = TextLabel(prompt, box, true);
  auto* edit = new QLineEdit(preset, box.Body());
  edit->setObjectName("BoxInput");
  box.OnScale([grid, top, buttons, gap, label, edit](double f) {
    const int margin = TwipsToPixels(120, f);
    grid->setContentsMargins(margin, margin, margin, margin);
    grid->setSpacing(TwipsToPixels(kGapTw, f));
    top->setSpacing(TwipsToPixels(kGapTw, f));
    buttons->setSpacing(TwipsToPixels(kGapTw, f));
    gap->changeSize(0, margin, QSizePolicy::Minimum, QSizePolicy::Fixed);
    grid->invalidate();
    label->setMinimumWidth(TwipsToPixels(3600, f));
    edit->setFont(GameFont(8.25, f, false));
  });
  top->addWidget(label, 1, Qt::AlignTop);
  QString answer;
  bool accepted = false;
  edit->selectAll();
  auto accept = [&] {
    accepted = true;
    answer = edit->text();
    box.Finish();
  };
  auto cancel = [&] { box.Finish(); };
  box.AddButton("OK", buttons, accept);
  box.AddButton("Cancel", buttons, cancel);
  buttons->addStretch(1);
  top->addLayout(buttons);
  grid->addLayout(top);
  grid->addItem(gap);
  grid->addWidget(edit);
  box.SetFocusWidget(edit);
  box.onEnter = accept;
  box.onEscape = cancel;
  QObject::connect(edit, &QLineEdit::returnPressed, edit, accept);
  box.Run();
  return accepted ? answer : QString();
}

}  // namespace ui
