/*
 * Keeps one pointer setting and shows Hourglass as a wait cursor over the whole application; Arrow
 * clears every override. The setting is still recorded when no GUI application exists.
 */
#include "ui/pointer.h"

#include <QCursor>
#include <QGuiApplication>

namespace ui {

namespace {
Pointer g_pointer = Pointer::Arrow;
}

void SetPointer(Pointer pointer) {
  if (pointer == g_pointer) return;
  g_pointer = pointer;
  if (!qGuiApp) return;
  while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
  if (pointer == Pointer::Hourglass) QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

Pointer CurrentPointer() {
  return g_pointer;
}

}  // namespace ui
