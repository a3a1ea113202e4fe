// Walks the marker from Wenbury to Silvan and back on the world map, drawn
// on a real window at scale 2, and reports the processor time the walks
// cost against the time they took. The roads are quiet (every encounter
// check rolls no fight); a walk that does not arrive ends the program with
// an error instead of waiting for ever.
#include <QApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <ctime>

#include "app/game.h"
#include "bench_services.h"
#include "map_walk.h"
#include "state/game_state.h"
#include "state/screen_names.h"
#include "ui/screen_manager.h"
#include "world/map_screen.h"

namespace {
double CpuSeconds() {
  return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

constexpr int kWalkSeconds = 120;  // a walk of forty steps takes about one
}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  bench::QuietServices services;

  bench::ShowGameWindow();
  qm::Game().TownNumber = 1;
  auto* map = ui::Screens().Get<qm::MapScreen>(qm::screen::kMapScreen);
  ui::Screens().Show(qm::screen::kMapScreen);
  for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();

  QElapsedTimer wall;
  wall.start();
  const double cpu0 = CpuSeconds();
  int steps = 0;
  // Waiting blocks until the next event; this timer wakes the wait now and
  // then, so a walk that stopped with no timer of its own is noticed.
  QTimer wake;
  wake.start(500);
  for (int place : {5, 1}) {
    const QDeadlineTimer deadline(kWalkSeconds * 1000);
    const qm::WalkResult walk = qm::WalkTo(*map, place, [&deadline] {
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
      return !deadline.hasExpired();
    });
    steps += walk.steps;
    if (walk.end != qm::WalkOutcome::Arrived) {
      std::fprintf(stderr, "the walk to place %d did not arrive: %s after %d steps\n", place,
                   qm::WalkOutcomeName(walk.end), walk.steps);
      return 1;
    }
  }
  const double cpu = CpuSeconds() - cpu0;
  const double seconds = wall.elapsed() / 1000.0;
  std::printf("%d steps in %.2f s: %.3f s of processor time (%.1f%% of one core, %.2f ms a step)\n",
              steps, seconds, cpu, 100.0 * cpu / seconds, 1000.0 * cpu / std::max(steps, 1));
  return 0;
}
