// story_bench [WALK...]: plays every story walk (or the ones named) in one
// process, checks each transcript against its file under
// tests/fixtures/story/, and prints each walk's time and the total (the
// program's start-up left out). Exits 1 when a walk fails or differs.
#include <QApplication>
#include <QElapsedTimer>
#include <QStringList>
#include <cstdio>

#include "support/failure_sink.h"
#include "support/walks/story_walk.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  if (qEnvironmentVariableIsEmpty("QM_SOURCE_DIR")) qputenv("QM_SOURCE_DIR", QM_DEFAULT_SOURCE_DIR);
  if (qEnvironmentVariableIsEmpty("QM_DATA_DIR")) qputenv("QM_DATA_DIR", QM_DEFAULT_DATA_DIR);
  QApplication app(argc, argv);
  QStringList wanted = app.arguments().mid(1);

  // Outside a test, what a walk finds is printed and counted here.
  int faults = 0;
  qmtest::SetFailureSink([&faults](const std::string& message) {
    ++faults;
    std::fprintf(stderr, "%s\n", message.c_str());
  });

  int failed = 0;
  int played = 0;
  qint64 totalNs = 0;
  for (const qmtest::StoryWalk& walk : qmtest::StoryWalks()) {
    if (!wanted.isEmpty() && !wanted.removeAll(QString::fromUtf8(walk.name))) continue;
    QElapsedTimer timer;
    timer.start();
    const qmtest::WalkResult result = qmtest::PlayStoryWalk(walk);
    const qint64 ns = timer.nsecsElapsed();
    totalNs += ns;
    ++played;
    const bool good = result.ok && result.golden.empty();
    if (!good) ++failed;
    std::printf("%-14s %8.1f ms  %s\n", walk.name, ns / 1e6, good ? "ok" : "FAILED");
    if (!result.golden.empty()) std::fprintf(stderr, "%s\n", result.golden.c_str());
  }
  for (const QString& name : wanted) {
    std::fprintf(stderr, "no walk named %s\n", qPrintable(name));
    ++failed;
  }
  std::printf("walks: %d, failed: %d, faults reported: %d\ntotal: %.1f ms\n", played, failed,
              faults, totalNs / 1e6);
  return failed ? 1 : 0;
}
