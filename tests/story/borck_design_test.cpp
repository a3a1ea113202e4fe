// BorckArmy, Kaizar and ChooseYourWeapon against their design: captions,
// sizes, colours, and each control's place, size, font and text.
#include <gtest/gtest.h>

#include <QLabel>

#include "state/screen_names.h"
#include "story_test_support.h"
#include "support/battle_harness.h"
#include "support/text_fit.h"
#include "ui/controls.h"
#include "ui/geometry.h"

namespace {

using namespace qm;
using namespace qmtest;

// Each row names a screen and a control, then its rectangle, font size and text. Picture rows have
// -1 for the font and a picture name as their text. The three Label1 rows without text have their
// texts checked for fit in the last test instead.
const ControlLook kControls[] = {
    {"BorckArmy", "Image1", {240, 0, 7695, 4935}, -1, "BorckArmy_Image1"},
    {"BorckArmy", "Label1", {240, 4920, 7695, 1095}, 8.25, nullptr},
    {"BorckArmy", "Command1", {2640, 6000, 2775, 495}, 18, "Continue"},
    {"Kaizar", "Label1", {120, 120, 5055, 5655}, 9.75, nullptr},
    {"Kaizar", "KaizarPic", {5280, 240, 2655, 2655}, -1, "Borck"},
    {"Kaizar", "Label2", {2760, 4200, 2415, 375}, 13.5, "Your reply:"},
    {"Kaizar",
     "Command1",
     {720, 4680, 6615, 495},
     8.25,
     "We are sorry we entered your lands uninvited, oh mighty Kaizar.  You are obviously the "
     "greatest warrior to ever walk on Dramere."},
    {"Kaizar",
     "Command2",
     {720, 5280, 6615, 495},
     8.25,
     "It was necessary for us to enter your lands, mighty Kaizar.  An evil demon seeks to "
     "destroy our world, and many believe that your people are involved."},
    {"Kaizar",
     "Command3",
     {720, 5880, 6615, 495},
     8.25,
     "We have come to rid the world of your evil.  You are followers of Slynndar the Defiler, "
     "and must be destroyed."},
    {"ChooseYourWeapon", "EnchantressPicture", {4320, 120, 2760, 2745}, -1, "Harkus"},
    {"ChooseYourWeapon", "Label1", {120, 120, 4095, 1815}, 18, nullptr},
    {"ChooseYourWeapon", "Command1", {240, 3000, 3255, 495}, 8.25, "Vorn Long Sword"},
    {"ChooseYourWeapon", "Command2", {240, 3600, 3255, 495}, 8.25, "Vorn Mace"},
    {"ChooseYourWeapon", "Command3", {240, 4200, 3255, 495}, 8.25, "Vorn Dagger"},
    {"ChooseYourWeapon", "Command4", {240, 4800, 3255, 495}, 8.25, "Vorn Spear"},
    {"ChooseYourWeapon", "Command5", {3960, 3000, 3255, 495}, 8.25, "Vorn Nunchucks"},
    {"ChooseYourWeapon", "Command6", {3960, 3600, 3255, 495}, 8.25, "Vorn Battle Axe"},
    {"ChooseYourWeapon", "Command7", {3960, 4200, 3255, 495}, 8.25, "Vorn Crossbow"},
    {"ChooseYourWeapon", "Command8", {3960, 4800, 3255, 495}, 8.25, "Vorn Morningstar"},
};

class BorckDesignTest : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    // Three members, alike except for their names.
    SetParty(g(), {{7, 0, 10, "Ardo", 15, 12, 20, 20, 3, 4},
                   {7, 0, 10, "Bo", 15, 12, 20, 20, 3, 4},
                   {7, 0, 10, "Magnus", 15, 12, 20, 20, 3, 4}});
  }
  // Opens a screen only when it is not already open, so the rows of one screen, which follow one
  // another, share a single opening.
  void Open(const char* name) {
    if (!ui::Screens().IsOpen(name)) OpenStoryScreen(name);
  }
};

// Each case gives a caption, a size and a back colour; the colour is written in the form
// ui::BgrColor reads.
TEST_F(BorckDesignTest, EveryScreenAsDesigned) {
  const ScreenLook cases[] = {
      {"BorckArmy", "This looks very bad", {8190, 6615}, 0x00C0C0C0},
      {"Kaizar", "Kaizar the Destroyer", {8205, 6405}, 0x00C0C0C0},
      {"ChooseYourWeapon", "Choose Your Weapon", {7380, 5565}, 0x00C0C0C0},
  };
  for (const ScreenLook& look : cases) {
    Open(look.screen);
    ExpectScreenLooks(look);
  }
  // Only the army's screen has its border style checked.
  EXPECT_EQ(ui::Screens().Find("BorckArmy")->BorderStyle(), ui::Border::FixedDialog);
}

TEST_F(BorckDesignTest, EveryControlInItsPlaceWithItsFontAndText) {
  for (const ControlLook& look : kControls) {
    Open(look.screen);
    ExpectControlLooks(look);
  }
}

// The army's text label paints no background of its own, while Kaizar's reply label fills its
// background, has a box frame and centres its text across.
TEST_F(BorckDesignTest, TheArmysTextIsTransparentAndKaizarsReplyLabelCyan) {
  Open("BorckArmy");
  auto* army = qobject_cast<QLabel*>(ControlOf("BorckArmy", "Label1")->Widget());
  EXPECT_FALSE(army->autoFillBackground());
  Open("Kaizar");
  auto* reply = qobject_cast<QLabel*>(ControlOf("Kaizar", "Label2")->Widget());
  EXPECT_TRUE(reply->autoFillBackground());
  EXPECT_EQ(reply->palette().color(QPalette::Window), ui::BgrColor(0x00FFFF00));
  EXPECT_EQ(reply->frameShape(), QFrame::Box);
  EXPECT_TRUE(reply->alignment() & Qt::AlignHCenter);
}

// Outcome 1 gives the army its longest text of the three outcomes, and the longer first name is
// set before any screen opens; Kaizar's label is then checked after each of its texts.
TEST_F(BorckDesignTest, EveryTextOfKaizarAndTheArmyFitsItsLabel) {
  g().Member(1).Name = "Tobin Carrow";
  g().BorckCampOutcome = 1;
  Open("BorckArmy");
  EXPECT_TRUE(TextFitsLabel(*ui::Screens().Find("BorckArmy")->Find<ui::Label>("Label1")));
  Open("ChooseYourWeapon");
  EXPECT_TRUE(TextFitsLabel(*ui::Screens().Find("ChooseYourWeapon")->Find<ui::Label>("Label1")));
  Open("Kaizar");
  auto* text = ui::Screens().Find("Kaizar")->Find<ui::Label>("Label1");
  EXPECT_TRUE(TextFitsLabel(*text)) << "greeting";
  EXPECT_TRUE(TextFitsLabel(*ui::Screens().Find("Kaizar")->Find<ui::Label>("Label2")));
  // At outcome 1, Command2 brings the explanation and Command3 after it brings the offer; the same
  // label pointer is read each time.
  Click("Kaizar", "Command2");
  EXPECT_TRUE(TextFitsLabel(*text)) << "explanation";
  Click("Kaizar", "Command3");
  EXPECT_TRUE(TextFitsLabel(*text)) << "offer";
}

}  // namespace
