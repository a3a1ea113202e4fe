// The towns' Options picture has no caption: assistive tools read it by a
// name that says what it does.
#include <gtest/gtest.h>

#include <QWidget>

#include "town_test_fixture.h"

namespace qm {
namespace {

TEST_F(TownTest, TheOptionsPictureHasANameThatSaysWhatItOpens) {
  for (double town : {1.0, 6.0}) {
    SCOPED_TRACE(town);
    Enter(town);
    const QString screen = town == 6 ? "Saletes" : "GenericTown";
    ui::Control* picture = qmtest::ControlOf(screen, "Image2");
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->Widget()->accessibleName(), "Options");
    ui::Screens().Close(screen);
  }
}

}  // namespace
}  // namespace qm
