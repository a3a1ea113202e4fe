// Registers the shell's screens and opens the start-up window.
#include <memory>

#include "app/endings.h"
#include "app/game.h"
#include "app/startup.h"
#include "app/story_pages.h"
#include "app/title.h"
#include "state/screen_names.h"
#include "ui/screen_manager.h"

namespace qm {

// Each entry pairs a screen name with a factory that makes a new screen object. The three picture
// holders share one class and differ only in their name and picture list, which are the names the
// start-up loader loads.
void RegisterShellScreens() {
  ui::ScreenManager& screens = ui::Screens();
  screens.Register(screen::kStartup, [] { return std::make_unique<Form1>(); });
  screens.Register(screen::kBackdrop, [] { return std::make_unique<Backdrop>(); });
  screens.Register(screen::kCharPics, [] {
    return std::make_unique<PictureHolder>(screen::kCharPics, CharPicsPictures());
  });
  screens.Register(screen::kMazePics, [] {
    return std::make_unique<PictureHolder>(screen::kMazePics, MazePicsPictures());
  });
  screens.Register(screen::kMonPics, [] {
    return std::make_unique<PictureHolder>(screen::kMonPics, MonPicsPictures());
  });
  screens.Register(screen::kTitle, [] { return std::make_unique<Title1>(); });
  screens.Register(screen::kGoodNight, [] { return std::make_unique<GoodNight>(); });
  screens.Register(screen::kIntro, [] { return std::make_unique<Intro>(); });
  screens.Register(screen::kBegin, [] { return std::make_unique<Begin>(); });
  screens.Register(screen::kTheEnd, [] { return std::make_unique<TheEnd>(); });
  screens.Register(screen::kRegskorn, [] { return std::make_unique<Regskorn>(); });
  screens.Register(screen::kYouLose, [] { return std::make_unique<YouLose>(); });
}

// The main window is made visible before any screen opens, and the quit handler is set before the
// start-up screen, whose load runs the rest of the start-up.
void StartGame() {
  ui::MainWindow* window = ui::Screens().Window();
  if (!window->isVisible()) window->show();
  ui::Screens().SetQuitHandler([] { QuickExit(); });
  ui::Screens().Show(screen::kStartup);
}

}  // namespace qm
