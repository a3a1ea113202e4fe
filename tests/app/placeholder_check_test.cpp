// The check on shown names: outside the layer's own tests only a name of the
// game may stand as a placeholder, so a misspelt name fails the test that
// shows it.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "state/screen_names.h"
#include "support/screen_driver.h"
#include "ui/screen_manager.h"

namespace qmtest {
namespace {

using PlaceholderCheckTest = ScreenTest;

TEST_F(PlaceholderCheckTest, AMisspeltNameFails) {
  EXPECT_NONFATAL_FAILURE(ui::Screens().Show("GenericTwon"),
                          "Showed the screen \"GenericTwon\", which is neither registered");
  EXPECT_NONFATAL_FAILURE(ui::Screens().Show("mapscreen"), "\"mapscreen\"");
}

TEST_F(PlaceholderCheckTest, ANameTheLayersTestsMakeUpFailsHere) {
  EXPECT_NONFATAL_FAILURE(ui::Screens().Show("LaterScreen"), "\"LaterScreen\"");
}

TEST_F(PlaceholderCheckTest, AGameScreenNotRegisteredHereStandsAsAPlaceholder) {
  for (const char* name : {qm::screen::kGenericTown, qm::screen::kTavern, qm::screen::kCave}) {
    ASSERT_FALSE(ui::Screens().IsRegistered(name));
    EXPECT_NE(ui::Screens().Show(name), nullptr) << name;
    EXPECT_TRUE(ui::Screens().IsVisible(name)) << name;
  }
}

}  // namespace
}  // namespace qmtest
