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
#include <QVBoxLayout>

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
  IconWidget(Icon icon, double f, QWidget* parent) : QWidget(parent), icon_(icon), f_(f) {
    const int side = TwipsToPixels(480, f);
    setFixedSize(side, side);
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
  double f_;
};

// A modal box: a frame with a caption bar. While it is open the screen
// manager lets no input reach anything else, and a shield over the whole
// window (at every size) takes the clicks beside it.
class Box : public QFrame {
 public:
  Box(const QString& title, const QString& text, QWidget* host)
      : QFrame(host), host_(host), text_(text) {
    f_ = Screens().ScaleFactor();
    shield_ = new QWidget(host);
    shield_->setObjectName("BoxShield");
    shield_->setGeometry(host->rect());
    shield_->show();
    host->installEventFilter(this);
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    setLineWidth(std::max(1, TwipsToPixels(30, f_)));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(192, 192, 192));
    pal.setColor(QPalette::WindowText, Qt::black);
    setPalette(pal);
    setAccessibleName(title);
    setAccessibleDescription(QStringLiteral("dialog"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(lineWidth(), lineWidth(), lineWidth(), lineWidth());
    outer->setSpacing(0);
    auto* caption = new QLabel(title, this);
    caption->setObjectName("BoxTitle");
    caption->setTextFormat(Qt::PlainText);
    caption->setFont(GameFont(8.25, f_));
    caption->setAutoFillBackground(true);
    QPalette cpal = caption->palette();
    cpal.setColor(QPalette::Window, QColor(0, 0, 128));
    cpal.setColor(QPalette::WindowText, Qt::white);
    caption->setPalette(cpal);
    caption->setFixedHeight(TwipsToPixels(270, f_));
    caption->setContentsMargins(TwipsToPixels(60, f_), 0, 0, 0);
    outer->addWidget(caption);
    body_ = new QWidget(this);
    outer->addWidget(body_);
  }

  ~Box() override {
    host_->removeEventFilter(this);
    delete shield_;
  }

  QWidget* Body() const { return body_; }
  double Scale() const { return f_; }

  QPushButton* AddButton(const QString& caption, QLayout* row, std::function<void()> action) {
    auto* button = new QPushButton(caption, body_);
    button->setObjectName(QString(caption).remove('&'));
    button->setAccessibleName(QString(caption).remove('&'));
    button->setFont(GameFont(8.25, f_, false));
    button->setMinimumSize(TwipsToPixels(1125, f_), TwipsToPixels(345, f_));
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
    if (focus_) focus_->setFocus();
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
    const int at = stops.indexOf(QApplication::focusWidget());
    const int n = stops.size();
    const int to = at < 0 ? 0 : (at + (next ? 1 : n - 1)) % n;
    stops[to]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
  }

  // The shield and the box follow the window's size.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == host_ && event->type() == QEvent::Resize) {
      shield_->setGeometry(host_->rect());
      Centre();
    }
    return QFrame::eventFilter(watched, event);
  }

  void keyPressEvent(QKeyEvent* event) override {
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && onEnter) {
      onEnter();
    } else if (event->key() == Qt::Key_Escape) {
      if (onEscape) onEscape();
    } else if (!ClickUnderlined(event)) {
      QFrame::keyPressEvent(event);
    }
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
    // The design area is centred in the window.
    const QPoint centre = host_->rect().center();
    move(centre.x() - width() / 2, centre.y() - height() / 2);
  }

  // Back to the control that had the focus, or else to the active screen.
  static void GiveFocusBack(QWidget* before) {
    Screen* active = Screens().Find(Screens().Active());
    if (before && before->isVisible() && before->isEnabled() &&
        (!active || active->isAncestorOf(before))) {
      before->setFocus(Qt::OtherFocusReason);
    } else if (active && !active->isHidden()) {
      active->TakeFocus();
    }
  }

  QWidget* host_;
  QString text_;
  QWidget* shield_;
  QWidget* body_;
  QWidget* focus_ = nullptr;
  QEventLoop loop_;
  bool done_ = false;
  double f_ = 1.0;
};

QLabel* TextLabel(const QString& text, Box& box) {
  auto* label = new QLabel(PlainLines(text), box.Body());
  label->setObjectName("BoxText");
  label->setTextFormat(Qt::PlainText);
  label->setFont(GameFont(8.25, box.Scale(), false));
  label->setWordWrap(false);
  label->setMaximumWidth(TwipsToPixels(8400, box.Scale()));
  if (label->sizeHint().width() >= label->maximumWidth()) label->setWordWrap(true);
  return label;
}

}  // namespace

Answer WindowDialogs::Message(const QString& text, Buttons buttons, Icon icon, const Title& title) {
  Box box(TitleText(title), text, Screens().Window());
  const double f = box.Scale();
  auto* layout = new QVBoxLayout(box.Body());
  const int margin = TwipsToPixels(180, f);
  layout->setContentsMargins(margin, margin, margin, margin);
  layout->setSpacing(margin);
  auto* top = new QHBoxLayout();
  top->setSpacing(margin);
  if (icon != Icon::None) top->addWidget(new IconWidget(icon, f, box.Body()), 0, Qt::AlignTop);
  top->addWidget(TextLabel(text, box), 1);
  layout->addLayout(top);
  auto* row = new QHBoxLayout();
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
    box.SetFocusWidget(yes);
    box.onEnter = [&] {
      auto* focused = qobject_cast<QPushButton*>(box.focusWidget());
      if (focused) {
        focused->click();
      } else {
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
  const double f = box.Scale();
  auto* grid = new QVBoxLayout(box.Body());
  const int margin = TwipsToPixels(120, f);
  grid->setContentsMargins(margin, margin, margin, margin);
  auto* top = new QHBoxLayout();
  QLabel* label = TextLabel(prompt, box);
  label->setWordWrap(true);
  label->setMinimumWidth(TwipsToPixels(3600, f));
  top->addWidget(label, 1, Qt::AlignTop);
  auto* buttons = new QVBoxLayout();
  QString answer;
  bool accepted = false;
  auto* edit = new QLineEdit(preset, box.Body());
  edit->setObjectName("BoxInput");
  edit->setFont(GameFont(8.25, f, false));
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
  grid->addSpacing(margin);
  grid->addWidget(edit);
  box.SetFocusWidget(edit);
  box.onEnter = accept;
  box.onEscape = cancel;
  QObject::connect(edit, &QLineEdit::returnPressed, edit, accept);
  box.Run();
  return accepted ? answer : QString();
}

}  // namespace ui
