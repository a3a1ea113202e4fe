// Small screens that exist only for the layer's own tests.
#pragma once

#include <QStringList>
#include <functional>
#include <memory>

#include "ui/controls.h"
#include "ui/screen.h"
#include "ui/screen_manager.h"

namespace qmtest {

// Records its handlers into a shared log; its button runs onButton.
class LogScreen : public ui::Screen {
 public:
  // Every instance gets the same layout, with one button named Command1 and one label named Label1
  // at fixed design positions, so a test can click Command1 on any log screen by name.
  LogScreen(const QString& name, QStringList* log) : ui::Screen(name), log_(log) {
    SetCaption(name + " caption");
    SetBorder(ui::Border::FixedSingle);
    SetClientSize(3000, 2000);
    SetPosition(600, 600);
    button = new ui::CommandButton(this, "Command1", QRect(120, 120, 1500, 495), "Press");
    // The click reads onButton only when it fires, so a test may set or replace the handler after
    // the screen is built; with no handler set, a click does nothing.
    button->onClick = [this] {
      if (onButton) onButton();
    };
    label = new ui::Label(this, "Label1", QRect(120, 720, 2000, 300), "Text");
  }
  void OnLoad() override { log_->append("load " + Name()); }
  void OnActivate() override { log_->append("activate " + Name()); }
  void OnUnload() override { log_->append("unload " + Name()); }

  ui::CommandButton* button;
  ui::Label* label;
  std::function<void()> onButton;
  int touched = 0;

 private:
  QStringList* log_;
};

// Each name gets its own factory. When built is given, the factory counts into it every time a
// screen object is made, so a test can check how often a name was rebuilt.
inline void RegisterLogScreens(const QStringList& names, QStringList* log, int* built = nullptr) {
  for (const QString& name : names) {
    ui::Screens().Register(name, [name, log, built] {
      if (built) ++*built;
      return std::make_unique<LogScreen>(name, log);
    });
  }
}

}  // namespace qmtest
