// The group's picture on the battle screen at scale 2: a goblin group, Borck
// Witches, Slynndar and the fairy of Warp Reality each fill MonPic, drawn
// from the vector picture at the doubled size. With QM_SCREENSHOT_DIR set the
// battle screens are written there for looking at by eye.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QSet>

#include "combat/battle_screen.h"
#include "combat/special_powers.h"
#include "state/codes.h"
#include "support/battle_harness.h"
#include "ui/controls.h"
#include "ui/screen_manager.h"

namespace {

using namespace qm;
using namespace qmtest;

const MemberRow kHumanHero = {kRaceHuman, 0, kClassWarrior, "Hero", 15, 12, 20, 20, 3, 4};
const MemberRow kMilo = {kRaceHuman, 0, kClassProgrammer, "Milo", 15, 12, 20, 20, 3, 4, 1};

class BattlePicturesTest : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    ui::MainWindow* window = ui::Screens().Window();
    window->resize(1280, 960);
    window->FixScale(2.0);
    SetParty(g(), {kMilo, kHumanHero});
  }
  // Checks MonPic shows the picture, drawn at twice the design size, and
  // writes the battle screen to QM_SCREENSHOT_DIR/file.png when asked.
  void ExpectPicture(const QString& picture, const QString& file) {
    Pump();
    EXPECT_EQ(Caption("BattleScreen", "MonPic"), picture);
    auto* image = dynamic_cast<ui::Image*>(ControlOf("BattleScreen", "MonPic"));
    ASSERT_NE(image, nullptr);
    // 2760 x 2745 twips, 15 twips a pixel, twice over.
    EXPECT_EQ(image->size(), QSize(368, 366));
    const QImage drawn = image->grab().toImage();
    QSet<QRgb> colours;
    for (int y = 0; y < drawn.height(); y += 3) {
      for (int x = 0; x < drawn.width(); x += 3) colours.insert(drawn.pixel(x, y));
    }
    // A drawn picture, shaded and antialiased; not an empty frame.
    EXPECT_GT(colours.size(), 100) << picture.toStdString();
    Screenshot("BattleScreen", file);
  }
};

TEST_F(BattlePicturesTest, EachGroupShowsItsPictureAtScaleTwo) {
  struct Shot {
    MonsterGroupSpec group;
    const char* picture;
    const char* caption;
    const char* file;
  } shots[] = {
      {{"Goblin", 4, 40, 0, 0, 4, 5}, "Goblin", "Goblins", "battle_goblins"},
      {{"Borck Witch", 2, 40, 20, 3, 5, 5}, "BorckWitch", "Borck Witches", "battle_borck_witch"},
      {{"~Slynndar", 1, 900, 200, 3, 30, 20}, "Slynndar", "Slynndar", "battle_slynndar"},
  };
  for (const Shot& shot : shots) {
    SCOPED_TRACE(shot.file);
    ui::Screens().Reset();
    Pump();
    StartFight(Scripted(shot.group, 0, shot.picture));
    EXPECT_EQ(Caption("BattleScreen", "MonsterName"), shot.caption);
    ExpectPicture(shot.picture, shot.file);
  }
}

TEST_F(BattlePicturesTest, WarpRealityPutsTheFairyIntoThePicture) {
  StartFight(Scripted({"Goblin", 5, 50, 0, 0, 8, 5}, 0, "Goblin"));
  ASSERT_EQ(Caption("BattleScreen", "PlayerName"), "Milo");
  services.random.QueueRoll(2, 5);  // the edge roll lets the power work
  Click("BattleScreen", "Special");
  EXPECT_EQ(Caption("BattleScreen", "MonsterName"), "Fairy");
  EXPECT_EQ(Caption("BattleScreen", "MonsterNum"), "1");
  EXPECT_EQ(Caption("BattleScreen", "PlayerName"), "Hero");  // the turn went on
  ExpectPicture(kFairyPicture, "battle_fairy");
}

}  // namespace
