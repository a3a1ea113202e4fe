// Wires the Qt services into the layer and starts the game.
#include <QApplication>
#include <QDateTime>

#include "app/game.h"
#include "ui/message_box.h"
#include "ui/qt_services.h"
#include "ui/screen_manager.h"
#include "ui/services.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("quellmark");
  QApplication::setOrganizationName("quellmark");

  ui::WindowDialogs dialogs;
  ui::MixingRandom random(static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch()));
  ui::SystemClock clock;
  ui::QtTimers timers;
  ui::ExitTerminator terminator;
  std::unique_ptr<ui::SoundPlayer> sound;
  if (ui::QtSound::DeviceAvailable()) {
    sound = std::make_unique<ui::QtSound>();
  } else {
    sound = std::make_unique<ui::SilentSound>();
  }
  ui::Services& services = ui::Svc();
  services.dialogs = &dialogs;
  services.random = &random;
  services.clock = &clock;
  services.timers = &timers;
  services.terminator = &terminator;
  services.sound = sound.get();

  ui::MainWindow* window = ui::Screens().Window();
  window->resize(1280, 960);
  window->showMaximized();

  qm::RegisterScreens();
  qm::StartGame();
  return app.exec();
}
