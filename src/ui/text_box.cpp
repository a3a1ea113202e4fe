/*
 * Wraps a QLineEdit so that every key with a key-press code goes through onKeyPress before any
 * editing, and the code it returns decides what the box takes. An unchanged code lets the real
 * event edit as usual, a different non-zero code is replayed as a built key event, and 0 drops the
 * key. A resulting 13 also presses the screen's default button. Colours go through the palette,
 * and a length limit of 0 maps to the widget's largest length.
 */
#include "ui/text_box.h"

#include <QKeyEvent>
#include <QPointer>

#include "ui/controls.h"
#include "ui/geometry.h"
#include "ui/keys.h"
#include "ui/screen.h"
#include "ui/screen_manager.h"

namespace ui {

namespace {
constexpr int kNoLimit = 32767;  // the widget's own "unlimited"

// Keys that stand for the control codes a filter may hand back.
struct CodeKey {
  int code;
  Qt::Key key;
};
// Codes that have their own keys. EventForCode checks this table first, so 8, 9 and 13 never
// become Ctrl+letter.
constexpr CodeKey kCodeKeys[] = {
    {8, Qt::Key_Backspace},
    {9, Qt::Key_Tab},
    {13, Qt::Key_Return},
    {27, Qt::Key_Escape},
};

// A key event that types the given code.
QKeyEvent EventForCode(int code) {
  for (const CodeKey& k : kCodeKeys) {
    if (k.code == code)
      return QKeyEvent(QEvent::KeyPress, k.key, Qt::NoModifier, QString(QChar(code)));
  }
  if (code >= 1 && code <= 26) {
    // Example: code 3 becomes Qt::Key_A + 2 with Control, that is Ctrl+C.
    return QKeyEvent(QEvent::KeyPress, Qt::Key_A + code - 1, Qt::ControlModifier,
                     QString(QChar(code)));
  }
  // Any other code is typed as its character on an unknown key.
  return QKeyEvent(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(QChar(code)));
}
}  // namespace

TextBox::TextBox(Screen* screen, const QString& name, const QRect& twips, const QString& text)
    : QLineEdit(screen->Client()), Control(screen, name, twips) {
  setObjectName(name);
  setAccessibleName(name);
  // With input methods off, text arrives as key events and so passes through keyPressEvent and the
  // filter.
  setAttribute(Qt::WA_InputMethodEnabled, false);
  setMaxLength(kNoLimit);
  setText(text);
  UpdateStyle();
  connect(this, &QLineEdit::textChanged, this, [this] { Fire(onChange); });
  screen->AddControl(this);
}

void TextBox::SetMaxLength(int length) {
  maxLength_ = length;
  // The requested value is kept for MaxLength, so 0 reads back as 0 while the widget holds its own
  // limit.
  setMaxLength(length > 0 ? length : kNoLimit);
}

void TextBox::SetForeColor(std::uint32_t bgr) {
  fore_ = bgr;
  UpdateStyle();
}

void TextBox::SetBackColor(std::uint32_t bgr) {
  back_ = bgr;
  UpdateStyle();
}

void TextBox::SetTypingOnly(bool typingOnly) {
  setContextMenuPolicy(typingOnly ? Qt::NoContextMenu : Qt::DefaultContextMenu);
  setAcceptDrops(!typingOnly);
}

void TextBox::UpdateStyle() {
  QPalette pal = palette();
  pal.setColor(QPalette::Text, BgrColor(fore_));
  pal.setColor(QPalette::Base, BgrColor(back_));
  setPalette(pal);
}

void TextBox::keyPressEvent(QKeyEvent* event) {
  const int code = KeyPressCode(event);
  if (code == 0) {
    // Navigation and function keys: no key-press, ordinary editing.
    QLineEdit::keyPressEvent(event);
    return;
  }
  // The handler may delete the box, so the guard checks that it still exists before Apply touches
  // it.
  QPointer<TextBox> self(this);
  RunHandler([&] {
    const int result = onKeyPress ? onKeyPress(code) : code;
    // Only an unchanged code replays the real event, which keeps its modifiers; any other code
    // builds a new event.
    if (self) Apply(result, result == code ? event : nullptr);
  });
  // Accepted even when the key is swallowed, so it does not propagate to the parent.
  event->accept();
}

void TextBox::Apply(int code, QKeyEvent* original) {
  if (code == 0) return;  // swallowed
  if (original) {
    QLineEdit::keyPressEvent(original);
  } else {
    QKeyEvent typed = EventForCode(code);
    QLineEdit::keyPressEvent(&typed);
  }
  // Enter presses the default button after the box has taken the key.
  if (code == 13) Owner()->PressDefaultButton();
}

}  // namespace ui
