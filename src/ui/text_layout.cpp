#include "ui/text_layout.h"

#include <QFontMetricsF>
#include <QTextLayout>
#include <QTextOption>
#include <cmath>

namespace ui {

namespace {

// The text as a label shows it: every line break (CR, LF or CR LF) one
// separator.
QString Shown(const QString& text) {
  QString shown = text;
  shown.replace("\r\n", "\n").replace('\r', '\n').replace('\n', QChar::LineSeparator);
  return shown;
}

// An index of the text in the shown text (a CR LF became one separator).
int ShownIndex(const QString& text, int index) {
  return index - static_cast<int>(text.left(index).count("\r\n"));
}

// Lines as a label draws word-wrapped plain text: each line starts the
// font's leading below the one before, moved down to a whole pixel, and takes
// the font's own height (not rounded up, as a line's height() is).
void LayOut(QTextLayout& layout, const QFont& font, double widthPx) {
  QTextOption option;
  option.setWrapMode(QTextOption::WordWrap);
  layout.setTextOption(option);
  const double leading = QFontMetricsF(font).leading();
  double y = -leading;
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(widthPx);
    y = std::ceil(y + leading);
    line.setPosition(QPointF(0, y));
    y += line.ascent() + line.descent();
  }
  layout.endLayout();
}

}  // namespace

QRectF StretchRect(const QString& text, const QFont& font, double widthPx, int at, int length) {
  if (at < 0 || length < 1 || at + length > text.size()) return QRectF();
  const QString shown = Shown(text);
  QTextLayout layout(shown, font);
  LayOut(layout, font, widthPx);
  const int from = ShownIndex(text, at);
  const QTextLine line = layout.lineForTextPosition(from);
  if (!line.isValid()) return QRectF();
  const int to = ShownIndex(text, at + length);
  return QRectF(QPointF(line.cursorToX(from), line.y()),
                QPointF(line.cursorToX(to), line.y() + line.height()));
}

QRectF CharacterRect(const QString& text, const QFont& font, double widthPx, int index) {
  if (index < 0 || index >= text.size()) return QRectF();
  const QString shown = Shown(text);
  QTextLayout layout(shown, font);
  LayOut(layout, font, widthPx);
  const int shownIndex = ShownIndex(text, index);
  const QTextLine line = layout.lineForTextPosition(shownIndex);
  if (!line.isValid()) return QRectF();
  // The letter's own ink, from where the line puts its origin.
  const QPointF origin(line.cursorToX(shownIndex), line.y() + line.ascent());
  return QFontMetricsF(font).boundingRect(shown.at(shownIndex)).translated(origin);
}

}  // namespace ui
