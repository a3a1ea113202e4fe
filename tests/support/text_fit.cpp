#include "support/text_fit.h"

#include <QFontMetrics>
#include <QLabel>
#include <QRegularExpression>
#include <QStringList>
#include <QStyle>
#include <QTextDocument>
#include <QTextLayout>
#include <QtMath>
#include <climits>

#include "ui/controls.h"
#include "ui/option_button.h"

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

namespace {

::testing::AssertionResult Fits(const QWidget& widget, const QSize& needed, const QSize& room) {
  if (needed.width() <= room.width() && needed.height() <= room.height()) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure()
         << widget.objectName().toStdString() << " needs " << needed.width() << "x"
         << needed.height() << " px but has " << room.width() << "x" << room.height();
}

// The text as drawn: line breaks as the layer shows them, the mnemonic's
// "&" gone.
QString Shown(QString text, bool mnemonic) {
  text.replace("\r\n", "\n").replace('\r', '\n');
  if (mnemonic) text.replace(QRegularExpression("&(.)"), "\\1");
  return text;
}

QSize LinesSize(const QFont& font, const QString& text) {
  return QFontMetrics(font).boundingRect(QRect(0, 0, INT_MAX / 2, INT_MAX / 2), 0, text).size();
}

::testing::AssertionResult LabelFits(const ui::Label& label) {
  if (label.textFormat() == Qt::RichText) {
    // Laid out as the label lays rich text out: a document as wide as the
    // label's room.
    const QRect room = TextRoom(label);
    QTextDocument document;
    document.setDefaultFont(label.font());
    document.setDocumentMargin(0);
    document.setHtml(label.text());
    document.setTextWidth(room.width());
    const QSize needed(qCeil(document.idealWidth()), qCeil(document.size().height()));
    return Fits(label, needed, room.size());
  }
  if (label.wordWrap()) return TextFitsLabel(label);
  return Fits(label, LinesSize(label.font(), label.text()), TextRoom(label).size());
}

::testing::AssertionResult ButtonFits(const ui::CommandButton& button) {
  const QString caption = Shown(button.Caption(), true);
  if (button.findChild<QLabel*>()) {
    // A wrapping caption is drawn in the button less 3 px each side and
    // 1 px above and below.
    const QRect room = button.rect().adjusted(3, 1, -3, -1);
    const QRect needed =
        QFontMetrics(button.font())
            .boundingRect(QRect(0, 0, room.width(), INT_MAX / 2), Qt::TextWordWrap, caption);
    return Fits(button, needed.size(), room.size());
  }
  // Inside the button's frame, on each side; a line needs the height of
  // its type (the leading above and below may go).
  const int frame = button.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &button);
  const QSize room = button.rect().adjusted(frame, frame, -frame, -frame).size();
  const QSize lines = LinesSize(button.font(), caption);
  const int lineCount = static_cast<int>(caption.count('\n')) + 1;
  return Fits(button, QSize(lines.width(), lineCount * button.font().pixelSize()), room);
}

::testing::AssertionResult OptionFits(const ui::OptionButton& option) {
  const QStyle* style = option.style();
  const int mark = style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, &option) +
                   style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, &option);
  const QSize room(option.width() - mark, option.height());
  return Fits(option, LinesSize(option.font(), Shown(option.Caption(), true)), room);
}

}  // namespace

::testing::AssertionResult CaptionFits(const ui::Control& control) {
  // A caption of blanks (an invisible hot spot) has nothing to read.
  if (control.Text().trimmed().isEmpty()) return ::testing::AssertionSuccess();
  if (const auto* label = dynamic_cast<const ui::Label*>(&control)) return LabelFits(*label);
  if (const auto* button = dynamic_cast<const ui::CommandButton*>(&control)) {
    return ButtonFits(*button);
  }
  if (const auto* option = dynamic_cast<const ui::OptionButton*>(&control)) {
    return OptionFits(*option);
  }
  return ::testing::AssertionSuccess();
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
