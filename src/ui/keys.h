// Keys as the original delivered them.
#pragma once

#include "ui/widget_layer.h"

class QKeyEvent;

namespace ui {

// The hidden chord: Ctrl+Shift+F12, and no other modifier.
bool IsHiddenChord(const QKeyEvent* event);

// The key-press code of a typed character, as the original's key-press event
// gave it: Backspace 8, Enter 13, Escape 27, Ctrl+letter 1 to 26, printable
// characters their code. Navigation and function keys give 0 (no key-press).
int KeyPressCode(const QKeyEvent* event);

}  // namespace ui
