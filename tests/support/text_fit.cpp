#include "support/text_fit.h"

#include <QFontMetrics>
#include <QStringList>
#include <QTextLayout>
#include <climits>

#include "ui/controls.h"

namespace qmtest {

namespace {

// The room the label's text is drawn in: inside its frame, after the indent
// a framed label puts before its text unless told otherwise.
QRect TextRoom(const ui::Label& label) {
  const QFontMetrics metrics(label.font());
  int indent = label.indent();
  if (indent < 0) indent = label.frameWidth() > 0 ? metrics.horizontalAdvance('x') / 2 : 0;
  QRect room = label.contentsRect();
  room.setLeft(room.left() + indent);
  return room;
}

struct Laid {
  QString text;
  QRect room;
  std::vector<QTextLine> lines;
};

// Lays the text out as the label's painter does: word wrap at the room's
// width, each line below the last with the font's leading between them.
void LayOut(const ui::Label& label, QTextLayout& layout, Laid& laid) {
  laid.text = label.text();
  laid.room = TextRoom(label);
  QString shown = laid.text;
  shown.replace(QChar('\n'), QChar::LineSeparator);  // as the painter breaks lines
  layout.setText(shown);
  layout.setFont(label.font());
  QTextOption option;
  option.setWrapMode(QTextOption::WordWrap);
  layout.setTextOption(option);
  const qreal leading = qMax(0, QFontMetrics(label.font()).leading());
  qreal y = 0;
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(laid.room.width());
    if (!laid.lines.empty()) y += leading;
    line.setPosition(QPointF(0, y));
    y += line.height();
    laid.lines.push_back(line);
  }
  layout.endLayout();
}

}  // namespace

::testing::AssertionResult TextFitsLabel(const ui::Label& label) {
  const QFontMetrics metrics(label.font());
  const QRect room = TextRoom(label);
  const QRect needed =
      metrics.boundingRect(QRect(0, 0, room.width(), INT_MAX / 2), Qt::TextWordWrap, label.text());
  if (needed.width() <= room.width() && needed.height() <= room.height()) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure()
         << label.objectName().toStdString() << " needs " << needed.width() << "x"
         << needed.height() << " px but has " << room.width() << "x" << room.height();
}

std::vector<QRect> WordRects(const ui::Label& label, const QString& word) {
  QTextLayout layout;
  Laid laid;
  LayOut(label, layout, laid);
  std::vector<QRect> out;
  for (qsizetype at = laid.text.indexOf(word); at >= 0; at = laid.text.indexOf(word, at + 1)) {
    for (const QTextLine& line : laid.lines) {
      if (at < line.textStart() || at >= line.textStart() + line.textLength()) continue;
      const qreal x0 = line.cursorToX(static_cast<int>(at));
      const qreal x1 = line.cursorToX(static_cast<int>(at + word.size()));
      const QRectF r(QPointF(x0, line.y()), QPointF(x1, line.y() + line.height()));
      out.push_back(r.toAlignedRect().translated(laid.room.topLeft()));
      break;
    }
  }
  return out;
}

std::vector<QRectF> CharRects(const ui::Label& label) {
  QTextLayout layout;
  Laid laid;
  LayOut(label, layout, laid);
  std::vector<QRectF> out(static_cast<size_t>(laid.text.size()));
  for (const QTextLine& line : laid.lines) {
    for (int at = line.textStart(); at < line.textStart() + line.textLength(); ++at) {
      if (laid.text[at] == QChar('\n')) continue;
      const qreal x0 = line.cursorToX(at);
      const qreal x1 = line.cursorToX(at + 1);
      const QRectF r(QPointF(x0, line.y()), QPointF(x1, line.y() + line.height()));
      out[static_cast<size_t>(at)] = r.translated(laid.room.topLeft());
    }
  }
  return out;
}

QStringList WrappedLines(const ui::Label& label) {
  QTextLayout layout;
  Laid laid;
  LayOut(label, layout, laid);
  QStringList out;
  for (const QTextLine& line : laid.lines) {
    out << laid.text.mid(line.textStart(), line.textLength()).trimmed();
  }
  return out;
}

}  // namespace qmtest
