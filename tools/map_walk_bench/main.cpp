// Walks the marker from Wenbury to Silvan and back on the world map, drawn
// on a real window at scale 2, and reports the processor time the walks
// cost against the time they took.
#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <ctime>

#include "app/game.h"
#include "state/game_state.h"
#include "ui/qt_services.h"
#include "ui/screen_manager.h"
#include "ui/services.h"
#include "world/map_screen.h"

namespace {
// Message boxes answer at once: the arrival's dialog is not part of a walk.
class QuietDialogs : public ui::Dialogs {
 public:
  ui::Answer Message(const QString&, ui::Buttons, ui::Icon, const ui::Title&) override {
    return ui::Answer::Ok;
  }
  QString Input(const QString&, const ui::Title&, const QString&) override { return {}; }
};

double CpuSeconds() {
  return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

void WaitWhileBusy(qm::MapScreen* map) {
  while (map->Busy()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}
}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QuietDialogs dialogs;
  ui::MixingRandom random(7);
  ui::SystemClock clock;
  ui::QtTimers timers;
  ui::SilentSound sound;
  ui::Services& s = ui::Svc();
  s.dialogs = &dialogs;
  s.random = &random;
  s.clock = &clock;
  s.timers = &timers;
  s.sound = &sound;

  ui::MainWindow* window = ui::Screens().Window();
  window->FixScale(2.0);
  window->resize(1300, 980);
  window->show();
  qm::RegisterScreens();
  qm::Game().TownNumber = 1;
  auto* map = ui::Screens().Get<qm::MapScreen>("MapScreen");
  ui::Screens().Show("MapScreen");
  for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();

  QElapsedTimer wall;
  wall.start();
  const double cpu0 = CpuSeconds();
  int steps = 0;
  for (int place : {5, 1}) {
    ui::Screens().Close("TownOptions");
    ui::Screens().SetEnabled("MapScreen", true);
    const qm::Point before = map->Marker();
    map->TravelTo(place);
    WaitWhileBusy(map);
    steps += (place == 5 ? 40 : 43);
    (void)before;
  }
  const double cpu = CpuSeconds() - cpu0;
  const double seconds = wall.elapsed() / 1000.0;
  std::printf("%d steps in %.2f s: %.3f s of processor time (%.1f%% of one core, %.2f ms a step)\n",
              steps, seconds, cpu, 100.0 * cpu / seconds, 1000.0 * cpu / steps);
  return 0;
}
