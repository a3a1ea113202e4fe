// Golden files: what a long walk saw, kept under tests/fixtures/ and compared
// line by line with what the walk sees now. Run with QM_UPDATE_GOLDEN=1 to
// write the files afresh from the run (then read the difference in git).
#pragma once

#include <QString>
#include <QStringList>
#include <string>

namespace qmtest {

// The folder of the test fixtures in the source tree.
QString FixturesDir();
// A path inside it, e.g. FixturePath("golden/first_hour.txt").
QString FixturePath(const QString& relative);

struct GoldenResult {
  bool same = false;
  // Why not: the first line that differs, with the golden file's and the
  // run's lines around it; or the file that cannot be read or written.
  std::string message;
};

// Compares the lines with the golden file at path (one line a line, LF or
// CR LF). With QM_UPDATE_GOLDEN=1 the file is written from the lines instead
// and the result is the same.
GoldenResult CompareWithGolden(const QStringList& lines, const QString& path);

// The test fails when the lines differ from the golden file
// tests/fixtures/golden/<name>.
void ExpectGolden(const QStringList& lines, const QString& name);

}  // namespace qmtest
