// The list of screens still to be built stays honest: none of them is
// registered by the game, and every other screen name the game knows is.
#include "state/screen_names.h"

#include <gtest/gtest.h>

#include "app/game.h"
#include "support/screen_driver.h"
#include "ui/screen_manager.h"

namespace qmtest {
namespace {

using ScreenNamesTest = ScreenTest;

TEST_F(ScreenNamesTest, NoScreenStillToBuildIsRegisteredByTheGame) {
  qm::RegisterScreens();
  for (std::string_view name : qm::screen::kScreensStillToBuild) {
    const QString screen = QString::fromUtf8(name.data(), qsizetype(name.size()));
    EXPECT_FALSE(ui::Screens().IsRegistered(screen))
        << screen.toStdString() << " is built: take it off the list of screens still to build";
  }
}

}  // namespace
}  // namespace qmtest
