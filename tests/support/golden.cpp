/*
 * Compares a run's lines with a golden file in the source tree's fixtures folder, or rewrites the
 * file from them when QM_UPDATE_GOLDEN=1. Both sides are split the same way and the first
 * differing line is found. A window of lines around that line from each side goes into the
 * message, which ExpectGolden reports through the failure sink.
 */
#include "support/golden.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <algorithm>

#include "support/failure_sink.h"

namespace qmtest {

namespace {

constexpr qsizetype kAround = 5;  // lines shown before and after the first difference

bool Updating() {
  // Only the exact value 1 turns updating on.
  return qEnvironmentVariable("QM_UPDATE_GOLDEN") == QLatin1String("1");
}

QStringList SplitLines(const QByteArray& bytes) {
  QString text = QString::fromUtf8(bytes);
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  // One trailing newline is dropped so a file ending in LF has no empty last line; an empty file
  // gives no lines.
  if (text.endsWith(QLatin1Char('\n'))) text.chop(1);
  return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
}

qsizetype FirstDifference(const QStringList& a, const QStringList& b) {
  const qsizetype common = std::min(a.size(), b.size());
  for (qsizetype k = 0; k < common; ++k) {
    if (a[k] != b[k]) return k;
  }
  // When one list is a prefix of the other the result is the shorter length, which counts as equal
  // only if both lengths match.
  return common;
}

// The lines from..to of one side, numbered from 1, the differing one marked.
QString Window(const QStringList& lines, qsizetype from, qsizetype to, qsizetype at) {
  QString text;
  for (qsizetype k = from; k < to && k < lines.size(); ++k) {
    text += QStringLiteral("\n%1 %2 %3")
                .arg(k == at ? QStringLiteral(">") : QStringLiteral(" "))
                .arg(k + 1, 5)
                .arg(lines[k]);
  }
  // A difference past this side's last line is shown as its end.
  if (at >= lines.size()) text += QStringLiteral("\n> (end)");
  return text;
}

GoldenResult Write(const QStringList& lines, const QString& path) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  // QSaveFile replaces the file only on commit, so a failed write leaves the old golden file.
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return {false, "cannot write " + path.toStdString()};
  for (const QString& line : lines) file.write(line.toUtf8() + '\n');
  if (!file.commit()) return {false, "cannot write " + path.toStdString()};
  return {true, {}};
}

}  // namespace

QString FixturesDir() {
  return qEnvironmentVariable("QM_SOURCE_DIR") + QStringLiteral("/tests/fixtures");
}

QString FixturePath(const QString& relative) {
  return FixturesDir() + QLatin1Char('/') + relative;
}

GoldenResult CompareWithGolden(const QStringList& lines, const QString& path) {
  if (Updating()) return Write(lines, path);
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    return {false,
            "no golden file " + path.toStdString() + " (run with QM_UPDATE_GOLDEN=1 to write it)"};
  }
  const QStringList golden = SplitLines(file.readAll());
  const qsizetype at = FirstDifference(golden, lines);
  if (at == golden.size() && at == lines.size()) return {true, {}};
  // For example, a difference at index 10 shows indexes 5 to 15, numbered 6 to 16, with 11 marked;
  // at index 2 the window starts at 0.
  const qsizetype from = std::max<qsizetype>(0, at - kAround);
  const qsizetype to = at + kAround + 1;
  const QString message =
      QStringLiteral(
          "the run differs from %1 at line %2\nThe golden file:%3\nThis run:%4\n"
          "(QM_UPDATE_GOLDEN=1 writes the run as the new golden file)")
          .arg(path)
          .arg(at + 1)
          .arg(Window(golden, from, to, at), Window(lines, from, to, at));
  return {false, message.toStdString()};
}

void ExpectGolden(const QStringList& lines, const QString& name) {
  const GoldenResult result =
      CompareWithGolden(lines, FixturePath(QStringLiteral("golden/") + name));
  if (!result.same) QM_ADD_FAILURE() << result.message;
}

}  // namespace qmtest
