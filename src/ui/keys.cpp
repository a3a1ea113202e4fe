/*
 * Reads key events the way the screens expect them: one check for the hidden chord, and the
 * character code a key press reports, with 0 for keys that report none.
 */
#include "ui/keys.h"

#include <QKeyEvent>

namespace ui {

bool IsHiddenChord(const QKeyEvent* event) {
  // The keypad flag is dropped so the keypad's keys count like the main ones.
  const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
  return event->key() == Qt::Key_F12 && mods == (Qt::ControlModifier | Qt::ShiftModifier);
}

int KeyPressCode(const QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Backspace:
      return 8;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return 13;
    case Qt::Key_Escape:
      return 27;
    case Qt::Key_Tab:
      return 9;
    default:
      break;
  }
  const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
  // Ctrl+C gives 3, Ctrl+Z gives 26. With Alt also held, the key falls through to its text.
  if ((mods & Qt::ControlModifier) && !(mods & Qt::AltModifier) && event->key() >= Qt::Key_A &&
      event->key() <= Qt::Key_Z) {
    return event->key() - Qt::Key_A + 1;
  }
  const QString text = event->text();
  // Empty or multi-character text, such as a pending dead key, gives 0.
  if (text.size() != 1) return 0;
  const ushort code = text.at(0).unicode();
  // Other control characters and DEL give 0.
  if (code < 32 || code == 127) return 0;
  return code;
}

}  // namespace ui
