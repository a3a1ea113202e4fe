// Wires the Qt services into the layer and starts the game.
#include <QApplication>
#include <QDateTime>
#include <QEvent>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <functional>

#include "app/game.h"
#include "app/title.h"
#include "state/screen_names.h"
#include "ui/geometry.h"
#include "ui/message_box.h"
#include "ui/picture_store.h"
#include "ui/qt_services.h"
#include "ui/screen_manager.h"
#include "ui/services.h"

namespace {

// Calls back once, just after the title's first frame has been painted.
class TitleFirstFrame : public QObject {
 public:
  explicit TitleFirstFrame(std::function<void()> then) : then_(std::move(then)) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!done_ && event->type() == QEvent::Paint && OnTitle(watched)) {
      done_ = true;
      QCoreApplication::instance()->removeEventFilter(this);
      // The frame is on screen once this paint and its flush are over.
      QTimer::singleShot(0, this, [this] { then_(); });
    }
    return false;
  }

 private:
  static bool OnTitle(QObject* watched) {
    auto* widget = qobject_cast<QWidget*>(watched);
    QWidget* title = ui::Screens().Find(qm::screen::kTitle);
    return widget && title && (widget == title || title->isAncestorOf(widget));
  }
  std::function<void()> then_;
  bool done_ = false;
};

// The resident set size, from /proc (0 where there is none).
long ResidentKb() {
  long kb = 0;
  if (std::FILE* f = std::fopen("/proc/self/status", "r")) {
    char line[256];
    while (std::fgets(line, sizeof line, f)) {
      if (std::sscanf(line, "VmRSS: %ld", &kb) == 1) break;
    }
    std::fclose(f);
  }
  return kb;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("quellmark");
  QApplication::setOrganizationName("quellmark");

  ui::WindowDialogs dialogs;
  ui::MixingRandom random(static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch()));
  ui::SystemClock clock;
  ui::QtTimers timers;
  ui::ExitTerminator terminator;
  // Setting up the sound system takes longer than the first window: it
  // starts once the title is on screen, and plays what was asked till then.
  ui::DeferredSound sound(ui::MakeSoundEngine);
  ui::Services& services = ui::Svc();
  services.dialogs = &dialogs;
  services.random = &random;
  services.clock = &clock;
  services.timers = &timers;
  services.terminator = &terminator;
  services.sound = &sound;

  // QM_EXIT_AFTER_TITLE_FRAME=1 ends the program right after the title's
  // first frame (tools/startup_bench times the start-up with it).
  const bool exitAfterTitle = qEnvironmentVariableIntValue("QM_EXIT_AFTER_TITLE_FRAME") == 1;
  TitleFirstFrame firstFrame([&sound, exitAfterTitle] {
    if (exitAfterTitle) {
      // The title may paint inside the start-up's own event processing,
      // before the main loop runs: leave at once, with the memory in use.
      std::fprintf(stderr, "resident-kb %ld\n", ResidentKb());
      std::fflush(nullptr);
      std::_Exit(0);
    }
    sound.Start();
  });
  app.installEventFilter(&firstFrame);
  // Should the title never paint (no screen to paint on), sound starts anyway.
  QTimer::singleShot(3000, &app, [&sound] { sound.Start(); });

  ui::MainWindow* window = ui::Screens().Window();
  window->resize(1280, 960);
  // The title's picture takes longer to draw than the window and the
  // start-up window take to come up: it is drawn meanwhile, on another core,
  // at the scale the window's size gives.
  qm::PrepareTitlePicture(ui::FitFactor(window->size()));
  window->showMaximized();

  qm::SetUpGame();
  qm::StartGame();
  const int code = app.exec();
  ui::FinishPreparedPictures();
  return code;
}
