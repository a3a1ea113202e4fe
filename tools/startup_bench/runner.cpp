// Starts the game and the bare window alternately, each ending right after
// its first frame, and prints the median start-up time of each, their ratio
// and the resident sizes at that frame.
//
//   startup_bench [runs] [game] [bare]
//
// Runs default to 9 each. Each run gets a private, empty HOME; the platform
// is whatever QT_QPA_PLATFORM the caller set (xcb under X or Xvfb; offscreen
// measures without a display).
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

struct Run {
  double ms = 0;
  long residentKb = 0;
  bool ok = false;
};

Run StartOnce(const QString& program) {
  Run run;
  QTemporaryDir home;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("HOME", home.path());
  env.insert("XDG_CONFIG_HOME", home.path() + "/.config");
  env.insert("QM_EXIT_AFTER_TITLE_FRAME", "1");
  QProcess process;
  process.setProcessEnvironment(env);
  process.setWorkingDirectory(home.path());
  QElapsedTimer clock;
  clock.start();
  process.start(program, {});
  const bool finished = process.waitForFinished(60000);
  run.ms = clock.nsecsElapsed() / 1e6;
  if (!finished) {
    process.kill();
    process.waitForFinished();
    std::fprintf(stderr, "%s did not show its first frame within a minute\n", qPrintable(program));
    return run;
  }
  const QString err = QString::fromLocal8Bit(process.readAllStandardError());
  const QRegularExpressionMatch m = QRegularExpression("resident-kb (\\d+)").match(err);
  run.ok = process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0 && m.hasMatch();
  if (m.hasMatch()) run.residentKb = m.captured(1).toLong();
  if (!run.ok) std::fprintf(stderr, "%s failed:\n%s\n", qPrintable(program), qPrintable(err));
  return run;
}

template <typename T>
T Median(std::vector<T> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
  const QString game = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral(QM_GAME_PATH);
  const QString bare = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QStringLiteral(QM_BARE_PATH);
  std::vector<double> gameMs, bareMs;
  std::vector<long> gameKb, bareKb;
  for (int i = 0; i < runs; ++i) {
    const Run g = StartOnce(game);
    const Run b = StartOnce(bare);
    if (!g.ok || !b.ok) return 1;
    gameMs.push_back(g.ms);
    bareMs.push_back(b.ms);
    gameKb.push_back(g.residentKb);
    bareKb.push_back(b.residentKb);
  }
  const double g = Median(gameMs), b = Median(bareMs);
  const long gk = Median(gameKb), bk = Median(bareKb);
  std::printf("platform: %s, %d runs each\n",
              qPrintable(qEnvironmentVariable("QT_QPA_PLATFORM", "(default)")), runs);
  std::printf("title's first frame:  %.1f ms (median)\n", g);
  std::printf("bare window's frame:  %.1f ms (median)\n", b);
  std::printf("ratio: %.2f\n", g / b);
  std::printf("resident at that frame: game %ld kB, bare %ld kB, ratio %.2f\n", gk, bk,
              static_cast<double>(gk) / static_cast<double>(bk));
  return 0;
}
