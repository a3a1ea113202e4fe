// Where a character of a label's text lies, as the label lays it out: the
// left-aligned, word-wrapped plain text of a label drawn from its top left
// corner. Screens that cover or point at one letter of a text place their
// patch with it, so the patch follows the font in use at every scale.
#pragma once

#include "ui/widget_layer.h"

#include <QFont>
#include <QRectF>
#include <QString>

namespace ui {

// The ink of character index of text laid out in lines widthPx wide with
// font, in pixels from the text's top left corner. An empty box for an index
// outside the text (or a letter without ink).
QRectF CharacterRect(const QString& text, const QFont& font, double widthPx, int index);

}  // namespace ui
