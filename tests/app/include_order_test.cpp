// The folders stand in layers: a subsystem includes the layer, the shared
// state and files, itself and the subsystems before it, never one after it
// (only the shell, src/app, sees them all).
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

namespace {

// The subsystems in order; each may include the ones before it.
const QStringList kOrder = {"ui", "state", "files", "party", "combat", "items", "world", "story"};

TEST(IncludeOrder, NoSubsystemIncludesOneAfterIt) {
  static const QRegularExpression kInclude(R"re(^\s*#\s*include\s+"(\w+)/)re");
  const QString root = qEnvironmentVariable("QM_SOURCE_DIR") + "/src";
  QStringList found;
  int files = 0;
  for (qsizetype level = 0; level < kOrder.size(); ++level) {
    const QString folder = kOrder[level];
    QDirIterator it(root + "/" + folder, {"*.cpp", "*.h"}, QDir::Files);
    while (it.hasNext()) {
      QFile file(it.next());
      ASSERT_TRUE(file.open(QIODevice::ReadOnly));
      ++files;
      const QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
      for (qsizetype k = 0; k < lines.size(); ++k) {
        const auto match = kInclude.match(lines[k]);
        if (!match.hasMatch()) continue;
        const qsizetype included = kOrder.indexOf(match.captured(1));
        // The layer (ui) knows nothing of the game; state and files share
        // one level below every subsystem.
        const bool above = included < 0 || included > level;
        const bool sharedBase = level <= 2 && included <= 2 && folder != "ui";
        if (above && !sharedBase) {
          found << QString("%1/%2:%3: %4")
                       .arg(folder, QFileInfo(file.fileName()).fileName())
                       .arg(k + 1)
                       .arg(lines[k].trimmed());
        }
      }
    }
  }
  EXPECT_GT(files, 200) << "the sources were not found under QM_SOURCE_DIR";
  EXPECT_TRUE(found.isEmpty()) << found.join('\n').toStdString();
}

}  // namespace
