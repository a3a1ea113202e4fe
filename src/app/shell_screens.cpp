// Registers the shell's screens and opens the start-up window.
#include <memory>

#include "app/endings.h"
#include "app/game.h"
#include "app/startup.h"
#include "app/story_pages.h"
#include "app/title.h"
#include "ui/screen_manager.h"

namespace qm {

void RegisterShellScreens() {
  ui::ScreenManager& screens = ui::Screens();
  screens.Register("Form1", [] { return std::make_unique<Form1>(); });
  screens.Register("BACKDROP", [] { return std::make_unique<Backdrop>(); });
  screens.Register("CharPics",
                   [] { return std::make_unique<PictureHolder>("CharPics", CharPicsPictures()); });
  screens.Register("MAZEPICS",
                   [] { return std::make_unique<PictureHolder>("MAZEPICS", MazePicsPictures()); });
  screens.Register("MonPics",
                   [] { return std::make_unique<PictureHolder>("MonPics", MonPicsPictures()); });
  screens.Register("TITLE1", [] { return std::make_unique<Title1>(); });
  screens.Register("GoodNight", [] { return std::make_unique<GoodNight>(); });
  screens.Register("Intro", [] { return std::make_unique<Intro>(); });
  screens.Register("Begin", [] { return std::make_unique<Begin>(); });
  screens.Register("TheEnd", [] { return std::make_unique<TheEnd>(); });
  screens.Register("REGSKORN", [] { return std::make_unique<Regskorn>(); });
  screens.Register("YOULOSE", [] { return std::make_unique<YouLose>(); });
}

void StartGame() {
  ui::MainWindow* window = ui::Screens().Window();
  if (!window->isVisible()) window->show();
  ui::Screens().SetQuitHandler([] { QuickExit(); });
  ui::Screens().Show("Form1");
}

}  // namespace qm
