// Where characters of a label's text lie, as the label lays it out: the
// left-aligned, word-wrapped plain text of a label drawn from its top left
// corner. Screens that cover or point at words or letters of a text place
// their patches with it, so a patch follows the font in use at every scale.
#pragma once

#include "ui/widget_layer.h"

#include <QFont>
#include <QRectF>
#include <QString>

namespace ui {

// The box of the characters at..at+length-1 of text laid out in lines
// widthPx wide with font: their line's whole height, in pixels from the
// text's top left corner. An empty box for a stretch outside the text.
QRectF StretchRect(const QString& text, const QFont& font, double widthPx, int at, int length);

// The ink of character index of the same text, likewise. An empty box for an
// index outside the text (or a letter without ink).
QRectF CharacterRect(const QString& text, const QFont& font, double widthPx, int index);

}  // namespace ui
