// VIEWIT, the character sheet: its texts, the portrait rule over race, sex
// and class, and the pointer.
#include "party/character_sheet.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QPixmap>

#include "app/game.h"
#include "state/game_state.h"
#include "support/screen_driver.h"
#include "ui/controls.h"
#include "ui/pointer.h"

namespace qm {
namespace {

using qmtest::Caption;
using qmtest::Click;
using qmtest::Pump;

// Screen name that the tests show, find and close the character sheet by, and the name the qmtest
// helpers take as the screen argument.
const QString kSheet = QStringLiteral("VIEWIT");

// Every test starts from a default game state with the menu screens registered, so members, party
// size and the working copy never carry over from an earlier test.
class SheetTest : public qmtest::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    Game() = GameState{};
    RegisterMenuScreens();
  }
  // CurrentMember must be set before Show, because the sheet picks its member by that index; for
  // example, slot 3 gives the caption "Character 3". Pump then lets pending events run before the
  // test reads the screen.
  void OpenSheet(int k) {
    Game().CurrentMember = k;
    ui::Screens().Show(kSheet);
    Pump();
  }
  // Reads the picture name held by the sheet's Image1 control; the table's empty names expect it
  // to stay empty when the sheet sets no portrait.
  QString Portrait() const {
    return ui::Screens().Find(kSheet)->Find<ui::Image>("Image1")->Picture();
  }
};

// Race, sex and class are doubles because the game state holds them that way; what labels the row
// in failure traces, and an empty picture means no portrait.
struct PortraitCase {
  const char* what;
  double race, sex, cls;
  const char* picture;
};

// Race and sex win over the class portrait; the golem race keeps the class
// portrait; a race without a portrait for that sex keeps what is there.
constexpr PortraitCase kPortraits[] = {
    {"male Dwarf Warrior", 1, 0, 10, "DwarfMale"},
    {"female Dwarf Warrior", 1, 1, 10, "DwarfFemale"},
    {"male Elf Mage", 2, 0, 6, "ELFMALE"},
    {"female Gnome Thief", 3, 1, 9, "GNOMEFEMALE"},
    {"male Halfling Ranger", 4, 0, 8, "HALFLINGMALE"},
    {"female Sprite Cleric", 5, 1, 3, "SPRITEFEMALE"},
    {"female Tigris Assassin", 6, 1, 1, "TIGRIS"},
    {"male Tigris Assassin", 6, 0, 1, ""},
    {"male Tigris Storywriter", 6, 0, 12, "TOBINCARROW"},
    {"female Human Knight", 7, 1, 5, "HUMANFEMALE"},
    {"male Minotaur Barbarian", 8, 0, 2, "MINOTAUR"},
    {"female Minotaur Barbarian", 8, 1, 2, "MINOTAUR"},
    {"Reptillian Gladiator", 9, 0, 4, "REPTILLIAN"},
    {"female Undead Merchant", 10, 1, 7, "UNDEADFEMALE"},
    {"Hyper Reptillian Power Mage", 11, 0, 11, "HYPERREPTILLIAN"},
    {"Human Programmer", 7, 0, 13, "HUMANMALE"},
    {"Titan Storywriter", 12, 0, 12, "TOBINCARROW"},
    {"Titan Programmer", 12, 0, 13, "MiloBrask"},
    {"Titan Warrior", 12, 0, 10, ""},
    {"Vorn Golem Bodyguard", 13, 0, 14, "Magnus"},
    {"Vorn Golem Warrior", 13, 1, 10, ""},
    {"unknown race Bodyguard", 0, 0, 14, "Magnus"},
    {"Elf of an unknown sex", 2, 2, 10, ""},
};

// Each row is checked twice: once through SheetPortrait directly and once through a sheet opened
// for slot 2. Male Tigris with class 1 gives "" but with class 12 gives TOBINCARROW, so the class
// decides only for that race and sex.
TEST_F(SheetTest, PortraitRule) {
  for (const PortraitCase& c : kPortraits) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(SheetPortrait(c.race, c.sex, c.cls), c.picture);
    // Resets the screens before each row, so the picture read afterwards can only come from this
    // row's opening.
    ui::Screens().Reset();
    Game().Member(2).Race = c.race;
    Game().Member(2).Sex = c.sex;
    Game().Member(2).Class = c.cls;
    OpenSheet(2);
    EXPECT_EQ(Portrait(), c.picture);
    // Opening the sheet also copies the member's race and sex into the working copy (CurRace,
    // CurSex).
    EXPECT_EQ(Game().CurRace, c.race);
    EXPECT_EQ(Game().CurSex, c.sex);
  }
}

// Walks all 13 races × 2 sexes × 14 classes, 364 cases, and requires each result to be empty or
// one of the 21 known names.
TEST_F(SheetTest, EveryRaceSexAndClassGivesAKnownPictureOrNone) {
  const QStringList known = {"DwarfMale",    "DwarfFemale",     "ELFMALE",      "ELFFEMALE",
                             "GNOMEMALE",    "GNOMEFEMALE",     "HALFLINGMALE", "HALFLINGFEMALE",
                             "SPRITEMALE",   "SPRITEFEMALE",    "TIGRIS",       "HUMANMALE",
                             "HUMANFEMALE",  "MINOTAUR",        "REPTILLIAN",   "UNDEADMALE",
                             "UNDEADFEMALE", "HYPERREPTILLIAN", "TOBINCARROW",  "MiloBrask",
                             "Magnus"};
  for (int race = 1; race <= 13; ++race) {
    for (int sex = 0; sex <= 1; ++sex) {
      for (int cls = 1; cls <= 14; ++cls) {
        const QString p = SheetPortrait(race, sex, cls);
        EXPECT_TRUE(p.isEmpty() || known.contains(p)) << race << " " << sex << " " << cls;
        // Only the races without a portrait show a class portrait.
        const bool classShows = race == 13 || race == 12 || (race == 6 && sex == 0);
        if (!classShows) {
          EXPECT_FALSE(p.isEmpty()) << race << " " << sex << " " << cls;
        }
        // Classes 12 to 14 are left unchecked for these races because they may carry a class
        // portrait, as Titan Storywriter gives TOBINCARROW and Titan Programmer gives MiloBrask.
        if (classShows && cls < 12) {
          EXPECT_TRUE(p.isEmpty()) << race << " " << sex << " " << cls;
        }
      }
    }
  }
}

// Label10 to Label14 show strength, dexterity, intelligence, charisma and MaxHP in that order; HP
// is 30 here, so Label14 reading "40" proves the maximum is shown, not the current value.
TEST_F(SheetTest, ShowsTheMemberWithMaximumHitPoints) {
  PartyMember& m = Game().Member(3);
  m.Name = "Grella";
  m.Sex = 1;
  m.Race = 1;
  m.Class = 5;
  m.Strength = 18;
  m.Dexterity = 11;
  m.Intelligence = 9;
  m.Charisma = 14;
  m.MaxHP = 40;
  m.HP = 30;
  OpenSheet(3);
  EXPECT_EQ(ui::Screens().Find(kSheet)->Caption(), "Character 3");
  EXPECT_EQ(Caption(kSheet, "Label1"), "Grella");
  EXPECT_EQ(Caption(kSheet, "Label2"), "Female");
  EXPECT_EQ(Caption(kSheet, "Label3"), "Dwarf");
  EXPECT_EQ(Caption(kSheet, "Label4"), "Knight");
  EXPECT_EQ(Caption(kSheet, "Label5"), "Strength");
  EXPECT_EQ(Caption(kSheet, "Label8"), "Charisma");
  EXPECT_EQ(Caption(kSheet, "Label9"), "Hit Points");
  EXPECT_EQ(Caption(kSheet, "Label10"), "18");
  EXPECT_EQ(Caption(kSheet, "Label11"), "11");
  EXPECT_EQ(Caption(kSheet, "Label12"), "9");
  EXPECT_EQ(Caption(kSheet, "Label13"), "14");
  EXPECT_EQ(Caption(kSheet, "Label14"), "40");
  EXPECT_EQ(Caption(kSheet, "Command1"), "Exit to Character View");
}

TEST_F(SheetTest, MaleAndCaptionOfTheFirstSlot) {
  Game().Member(1).Sex = 0;
  Game().Member(1).Race = 7;
  OpenSheet(1);
  EXPECT_EQ(ui::Screens().Find(kSheet)->Caption(), "Character 1");
  EXPECT_EQ(Caption(kSheet, "Label2"), "Male");
}

// Race 11 drops the race label to size 12, while the Elf sheet opened next shows 18, so the
// smaller size must not carry over from one opening to the next.
TEST_F(SheetTest, HyperReptillianRaceIsSmallerOnlyOnItsOwnSheet) {
  Game().Member(1).Race = 11;
  Game().Member(2).Race = 2;
  OpenSheet(1);
  EXPECT_EQ(Caption(kSheet, "Label3"), "Hyper Reptillian");
  EXPECT_EQ(qmtest::ControlOf(kSheet, "Label3")->FontSize(), 12);
  ui::Screens().Close(kSheet);
  Pump();
  OpenSheet(2);
  EXPECT_EQ(Caption(kSheet, "Label3"), "Elf");
  EXPECT_EQ(qmtest::ControlOf(kSheet, "Label3")->FontSize(), 18);
}

// Load alone leaves the hourglass up; only after Show and Pump does the pointer go back to the
// arrow.
TEST_F(SheetTest, HourglassWhileLoadingArrowOnceActive) {
  Game().Member(1).Race = 7;
  Game().CurrentMember = 1;
  ui::Screens().Load(kSheet);
  EXPECT_EQ(ui::CurrentPointer(), ui::Pointer::Hourglass);
  ui::Screens().Show(kSheet);
  Pump();
  EXPECT_EQ(ui::CurrentPointer(), ui::Pointer::Arrow);
}

// Command1 closes the sheet and brings back the VIEWCHAR picker.
TEST_F(SheetTest, ExitGoesBackToTheViewPicker) {
  Game().PartySize = 2;
  OpenSheet(2);
  Click(kSheet, "Command1");
  EXPECT_FALSE(ui::Screens().IsOpen(kSheet));
  EXPECT_TRUE(ui::Screens().IsVisible("VIEWCHAR"));
}

// Pictures of the main menu and a sheet at scale 2, for a look by eye.
TEST_F(SheetTest, Screenshots) {
  // Runs only when QM_SCREENSHOT_DIR is set; mkpath also creates any missing parent directories.
  const QString dir = qEnvironmentVariable("QM_SCREENSHOT_DIR");
  if (dir.isEmpty()) GTEST_SKIP() << "QM_SCREENSHOT_DIR not set";
  QDir().mkpath(dir);
  ui::MainWindow* window = ui::Screens().Window();
  window->resize(1280, 960);
  // The window is fixed at 1280×960 and scale 2 so the saved images come out the same size on
  // every run.
  window->FixScale(2.0);
  window->show();
  Game().PartySize = 2;
  PartyMember& m = Game().Member(1);
  m.Name = "Grella";
  m.Sex = 1;
  m.Race = 11;
  m.Class = 11;
  m.Strength = 18;
  m.Dexterity = 11;
  m.Intelligence = 16;
  m.Charisma = 14;
  m.MaxHP = 40;
  ui::Screens().Show("MainMenu");
  Pump();
  EXPECT_TRUE(window->grab().save(dir + "/main_menu.png"));
  ui::Screens().Close("MainMenu");
  OpenSheet(1);
  EXPECT_TRUE(window->grab().save(dir + "/viewit.png"));
}

}  // namespace
}  // namespace qm
