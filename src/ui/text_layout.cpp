#include "ui/text_layout.h"

#include <QFontMetricsF>
#include <QTextLayout>
#include <QTextOption>
#include <cmath>

namespace ui {

QRectF CharacterRect(const QString& text, const QFont& font, double widthPx, int index) {
  if (index < 0 || index >= text.size()) return QRectF();
  QString shown = text;
  shown.replace("\r\n", "\n").replace('\r', '\n').replace('\n', QChar::LineSeparator);
  QTextLayout layout(shown, font);
  QTextOption option;
  option.setWrapMode(QTextOption::WordWrap);
  layout.setTextOption(option);
  // Lines as a painter places word-wrapped text: each on a whole pixel,
  // the font's leading between them.
  const double leading = QFontMetricsF(font).leading();
  double y = -leading;
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(widthPx);
    y = std::ceil(y + leading);
    line.setPosition(QPointF(0, y));
    y += line.height();
  }
  layout.endLayout();
  // A CR LF became one separator: count the index in the shown text.
  const int shownIndex = index - text.left(index).count("\r\n");
  const QTextLine line = layout.lineForTextPosition(shownIndex);
  if (!line.isValid()) return QRectF();
  // The letter's own ink, from where the line puts its origin.
  const QPointF origin(line.cursorToX(shownIndex), line.y() + line.ascent());
  return QFontMetricsF(font).boundingRect(shown.at(shownIndex)).translated(origin);
}

}  // namespace ui
