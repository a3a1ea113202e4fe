// Walks each dungeon level's shortest route to its exit on the maze screen,
// drawn on a real window at scale 2, and times every click (a turn or a
// step, with the view redrawn): prints the slowest and the median click of
// each level. A fight on the way is closed at once; it is not part of a step.
//
//   maze_bench [LEVEL.MAP ...]   (default: the nine shipped levels)
#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

#include "app/game.h"
#include "bench_services.h"
#include "state/game_state.h"
#include "state/screen_names.h"
#include "story/dungeon_maze.h"
#include "story/dungeon_rules.h"
#include "story/level_check.h"
#include "story/level_file.h"
#include "ui/control.h"
#include "ui/paths.h"
#include "ui/screen_manager.h"

namespace {

// The maze's buttons by the walk's letters.
const char* ButtonOf(QChar click) {
  if (click == 'M') return "Command2";  // Move Forward
  if (click == 'L') return "Command3";  // Turn Left
  return "Command1";                    // Turn Right
}

// Closes whatever a fight opened, so the walk goes on.
void EndAnyFight() {
  for (const char* name : {qm::screen::kBattleScreen, qm::screen::kRewardScreen}) {
    if (ui::Screens().IsOpen(name)) ui::Screens().Close(name);
  }
  qm::Game().InCombat = 0;
}

struct Timing {
  std::vector<double> ms;     // wall
  std::vector<double> cpuMs;  // this thread's processor time: what a busy machine does not inflate
  double doorMs = 0;  // the last click, through the exit door: a new level or scene, not a step
  bool ended = true;
};

double ThreadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

Timing WalkLevel(const QString& name, ui::MainWindow& window) {
  Timing timing;
  const qm::LevelLoad load = qm::ReadLevelFile(ui::FindDataFile({}, ui::InstalledDataDir(), name));
  if (!load) {
    std::fprintf(stderr, "%s: %s\n", qPrintable(name), qPrintable(load.error));
    timing.ended = false;
    return timing;
  }
  const qm::LevelReport report = qm::CheckLevel(name, *load.level);
  if (!qm::EnterMazeLevel(name, report.entryFacing)) {
    timing.ended = false;
    return timing;
  }
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  for (const QChar click : report.walk) {
    ui::Screen* maze = ui::Screens().Find(qm::screen::kMazeScreen);
    ui::Control* button = maze ? maze->FindControl(ButtonOf(click)) : nullptr;
    if (!button) {
      timing.ended = false;
      break;
    }
    QElapsedTimer clock;
    clock.start();
    const double cpu0 = ThreadCpuMs();
    button->Click();
    window.repaint();  // the frame drawn now, not later
    timing.cpuMs.push_back(ThreadCpuMs() - cpu0);
    timing.ms.push_back(clock.nsecsElapsed() / 1e6);
    EndAnyFight();
    QCoreApplication::processEvents();
  }
  if (timing.ended && !timing.ms.empty()) {
    timing.doorMs = timing.ms.back();
    timing.ms.pop_back();
    timing.cpuMs.pop_back();
  }
  return timing;
}

double Max(const std::vector<double>& v) {
  return v.empty() ? 0 : *std::max_element(v.begin(), v.end());
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  bench::QuietServices services;

  // The levels of this build's data folder, unless QM_DATA_DIR names another.
  ui::SetInstalledDataDir(qEnvironmentVariable("QM_DATA_DIR", QStringLiteral(QM_BENCH_DATA_DIR)));

  ui::MainWindow* window = bench::ShowGameWindow();
  qm::GameState& g = qm::Game();
  g.PartySize = 1;
  g.Member(1).Name = "Tobin";
  g.Member(1).MaxHP = g.Member(1).HP = 999;

  QStringList levels;
  for (int i = 1; i < argc; ++i) levels << QString::fromLocal8Bit(argv[i]);
  if (levels.isEmpty()) {
    for (const qm::LevelLink& link : qm::kLevelChain) levels << link.level;
  }
  bool allEnded = true;
  double slowest = 0, slowestCpu = 0;
  std::printf(
      "milliseconds a click (turn or step, view redrawn): wall / processor time; then the last "
      "click, through the exit door, wall\n");
  for (const QString& name : levels) {
    const Timing t = WalkLevel(name, *window);
    const double worst = Max(t.ms), worstCpu = Max(t.cpuMs);
    slowest = std::max(slowest, worst);
    slowestCpu = std::max(slowestCpu, worstCpu);
    std::printf("%-11s %3zu clicks: median %.2f / %.2f, slowest %.2f / %.2f; the door %.2f%s\n",
                qPrintable(name), t.ms.size(), Median(t.ms), Median(t.cpuMs), worst, worstCpu,
                t.doorMs, t.ended ? "" : "  (did not finish)");
    allEnded = allEnded && t.ended;
    ui::Screens().Close(qm::screen::kMazeScreen);
  }
  std::printf("slowest click of all: %.2f ms wall, %.2f ms processor (a frame is 16 ms)\n", slowest,
              slowestCpu);
  return allEnded ? 0 : 1;
}
