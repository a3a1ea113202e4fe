// The yardstick of the start-up benchmark: a bare Qt window with one
// "Begin" button and nothing else. With QM_EXIT_AFTER_TITLE_FRAME=1 it ends
// right after its first frame, printing its resident size, as the game does.
#include <QApplication>
#include <QEvent>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

namespace {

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

class FirstFrame : public QObject {
 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!done_ && event->type() == QEvent::Paint && watched->isWidgetType()) {
      done_ = true;
      QTimer::singleShot(0, [] {
        std::fprintf(stderr, "resident-kb %ld\n", ResidentKb());
        std::fflush(nullptr);
        std::_Exit(0);
      });
    }
    return false;
  }

 private:
  bool done_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  FirstFrame firstFrame;
  if (qEnvironmentVariableIntValue("QM_EXIT_AFTER_TITLE_FRAME") == 1) {
    app.installEventFilter(&firstFrame);
  }
  QWidget window;
  window.setWindowTitle("Bare");
  window.resize(1280, 960);
  auto* begin = new QPushButton("Begin", &window);
  begin->move(600, 460);
  window.showMaximized();
  return app.exec();
}
