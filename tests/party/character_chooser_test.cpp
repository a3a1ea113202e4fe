/*
 * Drives the character chooser through the screen manager the way a player would, then checks
 * party state, which screens are open or take input, and each dialog box raised. Every test starts
 * from a fresh game. The roster and menu screens are registered and a stub main menu is shown, and
 * the chooser is opened by name. Answers to the chooser's Yes/No question must be queued on
 * services.dialogs before the click that asks it. Character files go into the game's CHARS folder,
 * either as full records through WriteCharacterFile or as raw QFile writes for malformed ones.
 */
#include "party/character_chooser.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <memory>

#include "app/game.h"
#include "files/character_file.h"
#include "party/party_screens.h"
#include "party/party_stubs.h"
#include "state/game_state.h"
#include "support/fresh_game.h"
#include "support/screen_driver.h"
#include "ui/controls.h"
#include "ui/file_chooser.h"
#include "ui/screen_manager.h"

namespace qm {
namespace {

using qmtest::Caption;
using qmtest::Click;
using qmtest::IsEnabled;
using qmtest::IsShown;

// The chooser's registered screen name; every Show, Find, Click, IsOpen and Close here keys on
// this string.
const QString kChooser = "CHOOSECHAR";

using qmtest::MenuStub;

class ChooserTest : public qmtest::FreshGameTest {
 protected:
  void SetUp() override {
    // The base fixture runs first so the game folder and services exist before any screen is
    // registered.
    FreshGameTest::SetUp();
    RegisterRosterScreens();
    RegisterMenuScreens();  // the menu's rows: the chooser holds the menu
    ui::Screens().Register("MainMenu", [] { return std::make_unique<MenuStub>(); });
    // The stub menu is shown and pumped before any test opens the chooser, so ExpectBackAtMenu has
    // a menu screen to come back to.
    ui::Screens().Show("MainMenu");
    qmtest::Pump();
  }

  // What the main menu's "Add Character to Party" does.
  void OpenChooser() {
    ui::Screens().Show(kChooser);
    qmtest::Pump();
  }

  // Returns null when the chooser is not open, which is why LooksAsDesigned asserts on it before
  // use.
  CharacterChooser* Chooser() const { return ui::Screens().Find<CharacterChooser>(kChooser); }

  QString Chars(const QString& name) const { return CharsPath(name); }

  void WriteCharacter(const QString& name, const CharacterRecord& record) {
    ASSERT_TRUE(WriteCharacterFile(Chars(name), record).ok);
  }

  // Names members 1 to size as "Member 1", "Member 2" and so on, then sets PartySize; slots above
  // size are left as they were.
  void FillParty(int size) {
    for (int k = 1; k <= size; ++k) Game().Member(k).Name = QString("Member %1").arg(k);
    Game().PartySize = size;
  }

  // Checks all three conditions: the chooser is closed, and the menu is both visible and taking
  // input again, not merely shown underneath.
  void ExpectBackAtMenu() {
    EXPECT_FALSE(ui::Screens().IsOpen(kChooser));
    EXPECT_TRUE(ui::Screens().IsVisible("MainMenu"));
    EXPECT_TRUE(ui::Screens().TakesInput("MainMenu"));
  }
};

TEST_F(ChooserTest, LooksAsDesigned) {
  OpenChooser();
  CharacterChooser* c = Chooser();
  ASSERT_TRUE(c);
  EXPECT_EQ(c->Caption(), "Choose a Character File");
  EXPECT_EQ(c->BorderStyle(), ui::Border::FixedDialog);
  EXPECT_EQ(c->ClientSizeTw(), QSize(5670, 4020));
  EXPECT_EQ(c->PositionTw(), QPoint(1095, 1485));
  EXPECT_EQ(c->BackColor(), 0x00FFC0C0u);
  // Each row holds a control, its caption and its design rectangle; the loop checks all three plus
  // visibility after the screen has loaded.
  const struct {
    const char* control;
    const char* caption;
    QRect place;
  } buttons[] = {
      {"Command3", "Add Milo Brask", QRect(240, 240, 2535, 375)},
      {"Command4", "Add Tobin Carrow", QRect(2880, 240, 2535, 375)},
      {"Command1", "OK", QRect(240, 3120, 2535, 615)},
      {"Command2", "Cancel", QRect(2880, 3120, 2535, 615)},
  };
  for (const auto& b : buttons) {
    EXPECT_EQ(Caption(kChooser, b.control), b.caption);
    EXPECT_EQ(qmtest::ControlOf(kChooser, b.control)->DesignRect(), b.place) << b.control;
    EXPECT_TRUE(IsShown(kChooser, b.control)) << b.control;
  }
  EXPECT_EQ(qmtest::ControlOf(kChooser, "Command1")->FontSize(), 13.5);
  EXPECT_EQ(qmtest::ControlOf(kChooser, "Command2")->FontSize(), 13.5);
  EXPECT_EQ(Caption(kChooser, "Text1"), "");
  EXPECT_EQ(qmtest::ControlOf(kChooser, "FILLIST")->DesignRect(), QRect(240, 1200, 2295, 1590));
}

TEST_F(ChooserTest, PremadeButtonsAreHiddenUntilTheScreenLoads) {
  // Built directly and never shown, so its load step has not run and both pre-made buttons are
  // still hidden; LooksAsDesigned shows them visible once loaded.
  CharacterChooser unloaded;
  EXPECT_FALSE(unloaded.FindControl("Command3")->Visible());
  EXPECT_FALSE(unloaded.FindControl("Command4")->Visible());
}

TEST_F(ChooserTest, ListsCharacterFilesOfTheCharsFolderInAnyCase) {
  // Only names ending in .CHA in any letter case should be listed; the .txt, .CHAX and .CH files
  // are decoys.
  for (const char* name : {"bob.cha", "Ann.CHA", "Cy.Cha", "notes.txt", "D.CHAX", "E.CH"}) {
    QFile f(Chars(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  // A folder whose name ends in .CHA must not appear among the files either.
  ASSERT_TRUE(QDir(GamePath()).mkpath("CHARS/Sub.CHA"));
  OpenChooser();
  EXPECT_EQ(QDir(Chooser()->Chooser()->Path()), QDir(GamePath() + "/CHARS"));
  // The expected order Ann, bob, Cy shows the names are sorted without regard to letter case.
  EXPECT_EQ(Chooser()->Chooser()->FileNames(), QStringList({"Ann.CHA", "bob.cha", "Cy.Cha"}));
}

TEST_F(ChooserTest, WithoutACharsFolderItOpensInTheGameFolderSilently) {
  // With CHARS gone, the chooser falls back to the game folder and raises no box about it.
  ASSERT_TRUE(QDir(GamePath() + "/CHARS").removeRecursively());
  QFile f(GameFile("Loose.CHA"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.close();
  OpenChooser();
  EXPECT_EQ(QDir(Chooser()->Chooser()->Path()), QDir(GamePath()));
  EXPECT_EQ(Chooser()->Chooser()->FileNames(), QStringList({"Loose.CHA"}));
  EXPECT_TRUE(services.dialogs.Boxes().empty());
}

TEST_F(ChooserTest, PremadeButtonsAreDisabledWhenTheNameIsInAnySlot) {
  const struct {
    const char* label;
    int slot;
    const char* name;
    bool brask;
    bool carrow;
  } cases[] = {
      {"empty party", 0, "", true, true},
      {"M Brask in slot 1", 1, "M Brask", false, true},
      {"Tobin Carrow in slot 3", 3, "Tobin Carrow", true, false},
      {"M Brask left in slot 6 of a party of 2", 6, "M Brask", false, true},
      {"a name like it", 2, "M  Brask", true, true},
  };
  // Each case starts from a reset game with two members, then overwrites one slot. The slot-6 case
  // disables Brask even though PartySize is 2, so every slot is checked, not just the filled ones.
  // The double-spaced "M  Brask" leaves both buttons enabled, so the match is exact.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    ResetGame();
    FillParty(2);
    if (c.slot) Game().Member(c.slot).Name = c.name;
    OpenChooser();
    EXPECT_EQ(IsEnabled(kChooser, "Command3"), c.brask);
    EXPECT_EQ(IsEnabled(kChooser, "Command4"), c.carrow);
    ui::Screens().Close(kChooser);
    qmtest::Pump();
  }
}

TEST_F(ChooserTest, ClickingAFileShowsItsNameAndOkAddsTheSelectionNotTheTypedText) {
  WriteCharacter("Ann.CHA", {1, "Ann", 2, 3, 10, 11, 12, 13, 20});
  WriteCharacter("Bob.CHA", {0, "Bob", 1, 1, 9, 9, 9, 9, 15});
  OpenChooser();
  ASSERT_TRUE(Chooser()->Chooser()->ClickFile("Ann.CHA"));
  EXPECT_EQ(Caption(kChooser, "Text1"), "Ann.CHA");
  // Text1 is overwritten after the click; OK must still load Ann, because the file comes from the
  // list selection and not from the typed text.
  qmtest::ControlOf(kChooser, "Text1")->Widget()->setProperty("text", "Bob.CHA");
  // No is the answer to the question OK asks after a member joins; No closes the chooser.
  services.dialogs.QueueNo();
  Click(kChooser, "Command1");
  EXPECT_EQ(Game().PartySize, 1);
  EXPECT_EQ(Game().Member(1).Name, "Ann");
  // MaxHP 20 is the last field of the record written above, so the whole file was read.
  EXPECT_EQ(Game().Member(1).MaxHP, 20);
  ExpectBackAtMenu();
  EXPECT_TRUE(IsEnabled("MainMenu", "Command7"));
  EXPECT_TRUE(IsEnabled("MainMenu", "Command1"));
}

TEST_F(ChooserTest, OkWithNoFileSelectedDoesNothing) {
  WriteCharacter("Ann.CHA", {1, "Ann", 2, 3, 10, 11, 12, 13, 20});
  OpenChooser();
  // With nothing selected, OK adds no one, raises no box and leaves the chooser in front of the
  // menu.
  Click(kChooser, "Command1");
  EXPECT_EQ(Game().PartySize, 0);
  EXPECT_TRUE(services.dialogs.Boxes().empty());
  EXPECT_TRUE(ui::Screens().IsVisible(kChooser));
  EXPECT_FALSE(ui::Screens().TakesInput("MainMenu"));
}

TEST_F(ChooserTest, YesKeepsTheChooserOpenForTheNextFile) {
  WriteCharacter("Ann.CHA", {1, "Ann", 2, 3, 10, 11, 12, 13, 20});
  OpenChooser();
  ASSERT_TRUE(Chooser()->Chooser()->ClickFile("Ann.CHA"));
  // Yes keeps the chooser open with Ann still selected, so the second OK adds the same file again,
  // and PartySize reaches 2.
  services.dialogs.QueueYes();
  Click(kChooser, "Command1");
  EXPECT_TRUE(ui::Screens().IsVisible(kChooser));
  EXPECT_FALSE(ui::Screens().TakesInput("MainMenu"));
  services.dialogs.QueueNo();
  Click(kChooser, "Command1");
  EXPECT_EQ(Game().PartySize, 2);
  ExpectBackAtMenu();
}

TEST_F(ChooserTest, AShortFileIsRefusedAndTheChooserStaysOpen) {
  QFile f(Chars("Bad.CHA"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  // Three bytes, against the 18 a character file must hold.
  f.write("abc");
  f.close();
  FillParty(1);
  OpenChooser();
  ASSERT_TRUE(Chooser()->Chooser()->ClickFile("Bad.CHA"));
  // No answer is queued: the only box raised is the error, and the chooser stays open afterwards.
  Click(kChooser, "Command1");
  EXPECT_EQ(Game().PartySize, 1);
  EXPECT_EQ(Game().Member(2).Name, "");
  ASSERT_EQ(services.dialogs.Boxes().size(), 1u);
  EXPECT_TRUE(
      services.dialogs.Boxes()[0].text.endsWith("it holds 3 bytes where a character file has 18."));
  EXPECT_TRUE(ui::Screens().IsVisible(kChooser));
}

TEST_F(ChooserTest, YesOnAPremadeDisablesThatButtonOnly) {
  OpenChooser();
  // Yes adds M Brask and disables only Command3; the No after Tobin Carrow joins closes the
  // chooser.
  services.dialogs.QueueYes();
  Click(kChooser, "Command3");
  EXPECT_EQ(Game().PartySize, 1);
  EXPECT_EQ(Game().Member(1).Name, "M Brask");
  EXPECT_FALSE(IsEnabled(kChooser, "Command3"));
  EXPECT_TRUE(IsEnabled(kChooser, "Command4"));
  services.dialogs.QueueNo();
  Click(kChooser, "Command4");
  EXPECT_EQ(Game().PartySize, 2);
  EXPECT_EQ(Game().Member(2).Name, "Tobin Carrow");
  ExpectBackAtMenu();
}

TEST_F(ChooserTest, CancelGoesBackToTheMenu) {
  FillParty(3);
  OpenChooser();
  // Cancel leaves the three members untouched and raises no box.
  Click(kChooser, "Command2");
  EXPECT_EQ(Game().PartySize, 3);
  EXPECT_TRUE(services.dialogs.Boxes().empty());
  ExpectBackAtMenu();
}

// Four members; a pre-made joins as the fifth and the chooser stays open.
class FourMembersThenPremade : public ChooserTest {
 protected:
  void SetUp() override {
    ChooserTest::SetUp();
    WriteCharacter("Ann.CHA", {1, "Ann", 2, 3, 10, 11, 12, 13, 20});
    FillParty(4);
    OpenChooser();
    // Yes keeps the chooser open after Tobin Carrow joins as the fifth member.
    services.dialogs.QueueYes();
    Click(kChooser, "Command4");
    ASSERT_EQ(Game().PartySize, 5);
    ASSERT_EQ(Game().Member(5).Name, "Tobin Carrow");
    ASSERT_TRUE(ui::Screens().IsVisible(kChooser));
    // Clearing the box log lets the tests below count only the boxes they cause themselves.
    services.dialogs.Clear();
  }
};

// At five members a file is refused with a Critical "party is full" box, and the chooser closes
// instead of staying open.
TEST_F(FourMembersThenPremade, AFileIsThenRefusedAndTheChooserCloses) {
  ASSERT_TRUE(Chooser()->Chooser()->ClickFile("Ann.CHA"));
  Click(kChooser, "Command1");
  EXPECT_EQ(Game().PartySize, 5);
  EXPECT_EQ(Game().Member(6).Name, "");
  ASSERT_EQ(services.dialogs.Boxes().size(), 1u);
  const qmtest::BoxRecord& box = services.dialogs.Boxes()[0];
  EXPECT_EQ(box.text, "Your party is full.");
  EXPECT_EQ(box.icon, ui::Icon::Critical);
  EXPECT_EQ(box.title, ui::Title(QString("No more room!")));
  ExpectBackAtMenu();
}

TEST_F(FourMembersThenPremade, TheOtherPremadeStillJoinsAsTheSixth) {
  // A pre-made still joins at five members and makes six; the chooser then closes with no
  // question, and the menu's Command5 is disabled.
  Click(kChooser, "Command3");
  EXPECT_EQ(Game().PartySize, 6);
  EXPECT_EQ(Game().Member(6).Name, "M Brask");
  EXPECT_TRUE(services.dialogs.Boxes().empty());
  EXPECT_FALSE(IsEnabled("MainMenu", "Command5"));
  ExpectBackAtMenu();
}

}  // namespace
}  // namespace qm
