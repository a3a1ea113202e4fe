// The game's message and input boxes, drawn inside the main window in the
// game's own frame style and centred on the design area. Modal: nothing else
// takes input while one is open, but timers keep running.
#pragma once

#include "ui/widget_layer.h"

#include "ui/services.h"

namespace ui {

class WindowDialogs : public Dialogs {
 public:
  Answer Message(const QString& text, Buttons buttons, Icon icon, const Title& title) override;
  QString Input(const QString& prompt, const Title& title, const QString& preset) override;
};

// The text a box shows in its title bar.
QString TitleText(const Title& title);
// Line breaks as the game writes them (a lone CR, or CR LF) made plain.
QString PlainLines(const QString& text);

}  // namespace ui
