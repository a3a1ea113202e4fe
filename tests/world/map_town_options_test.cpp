// The arrival dialog: what it offers at each place and where "Enter" leads.
#include <gtest/gtest.h>

#include "map_test_fixture.h"
#include "ui/pointer.h"
#include "world/arrival.h"
#include "world/town_options.h"

namespace qmtest {
namespace {

using qm::Game;

// Adds arrival to a place on top of MapTest; each case gets a fresh game state from MapTest's
// SetUp, so any quest values must be set before ArriveAt.
class TownOptionsTest : public MapTest {
 protected:
  // The map on place town with its arrival dialog open.
  void ArriveAt(double town) {
    // ShowMap stores the place in Game().TownNumber before showing the map, so the dialog reads
    // the place from the game state rather than from the call.
    ShowMap(town);
    // As a walk's arrival does.
    Map()->SnapToPlace(1);
    // Pumps so the snap's arrival has shown the dialog before the check below.
    Pump();
    // An ASSERT in a void helper only returns from ArriveAt; the calling test keeps running after
    // a failure here.
    ASSERT_TRUE(ui::Screens().IsVisible("TownOptions"));
  }
  ui::Screen* Dialog() { return ui::Screens().Find("TownOptions"); }
};

// The cases show the place name and the extra button depending on the quests: Wenbury offers the
// cave for WizardQuest 1 and 99 but not 0, and town 16 is named Golconda's Keep for HarpQuest 1
// and 3 but Castle for 0 and 99.
TEST_F(TownOptionsTest, NameAndSpecialOptionOfEachPlace) {
  struct Case {
    double town;
    double wizard;
    double harp;
    const char* name;
    // An empty string means the dialog shows no special button; the check below tests only its
    // first character.
    const char* special;  // "" when none
  };
  for (const Case& c : {
           Case{1, 0, 0, "Wenbury", ""},
           Case{1, 1, 0, "Wenbury", "Enter the Cave"},
           Case{1, 99, 0, "Wenbury", "Enter the Cave"},
           Case{4, 0, 0, "Pintaria", "Ask About Customs"},
           Case{6, 1, 0, "Saletes", ""},
           Case{15, 0, 0, "Ssland's Crag", ""},
           Case{16, 0, 0, "Castle", ""},
           Case{16, 99, 99, "Castle", ""},
           Case{16, 0, 1, "Golconda's Keep", ""},
           Case{16, 0, 3, "Golconda's Keep", ""},
       }) {
    // Tags each failure with the case's town, wizard and harp values, since every case runs in one
    // test.
    SCOPED_TRACE(testing::Message() << c.town << " " << c.wizard << " " << c.harp);
    Game().WizardQuest = c.wizard;
    Game().HarpQuest = c.harp;
    ArriveAt(c.town);
    const QString name = QString::fromUtf8(c.name);
    EXPECT_EQ(Game().TownName, name);
    EXPECT_EQ(Dialog()->Caption(), name);
    EXPECT_EQ(Caption("TownOptions", "EnterCity"), "Enter " + name);
    EXPECT_EQ(Caption("TownOptions", "KeepMoving"), "Keep Moving");
    // Offered is true exactly when the case names a special option.
    const bool offered = *c.special != '\0';
    EXPECT_EQ(IsShown("TownOptions", "SpecialOption"), offered);
    EXPECT_EQ(IsEnabled("TownOptions", "SpecialOption"), offered);
    const int keepTop = ControlOf("TownOptions", "KeepMoving")->DesignRect().top();
    // With the special button at top 1200, Keep Moving moves down 600 to 1800 and the dialog grows
    // by 625, from 2185 to 2810.
    EXPECT_EQ(keepTop, offered ? 1800 : 1200);
    EXPECT_EQ(Dialog()->OuterSizeTw().height(), offered ? 2810 : 2185);
    if (offered) {
      EXPECT_EQ(Caption("TownOptions", "SpecialOption"), QString::fromUtf8(c.special));
      EXPECT_EQ(ControlOf("TownOptions", "SpecialOption")->DesignRect().top(), 1200);
    }
    // Both buttons lie whole inside the dialog.
    for (const char* b : {"EnterCity", "KeepMoving"}) {
      // Compares each button's bottom edge with the client height, so the grown layout must not
      // cut a button off.
      EXPECT_LE(ControlOf("TownOptions", b)->DesignRect().bottom(),
                Dialog()->ClientSizeTw().height())
          << b;
    }
    // While the dialog is up the map takes no input; Keep Moving closes the dialog and hands input
    // back to the map.
    EXPECT_FALSE(ui::Screens().TakesInput("MapScreen"));
    Click("TownOptions", "KeepMoving");
    EXPECT_FALSE(ui::Screens().IsOpen("TownOptions"));
    EXPECT_TRUE(ui::Screens().TakesInput("MapScreen"));
    // Closes the map so the next case's ArriveAt shows it afresh.
    ui::Screens().Close("MapScreen");
    Pump();
  }
}

TEST_F(TownOptionsTest, AnOrdinaryTownIsEnteredAndTheMapClosed) {
  RegisterBare("GenericTown");
  ArriveAt(12);
  Click("TownOptions", "EnterCity");
  EXPECT_TRUE(ui::Screens().IsVisible("GenericTown"));
  EXPECT_FALSE(ui::Screens().IsOpen("MapScreen"));
  EXPECT_FALSE(ui::Screens().IsOpen("TownOptions"));
  EXPECT_TRUE(Texts().isEmpty());
}

// The first Enter at town 7 moves GrainQuest from 1 to 2, posts one message, sets member 1's pack
// slot 1 to 90 and keeps the dialog with the arrow pointer; only the second Enter opens the town
// and adds no message.
TEST_F(TownOptionsTest, GrainIsDeliveredOnTheFirstClickAndTheTownEnteredOnTheSecond) {
  RegisterBare("GenericTown");
  Game().GrainQuest = 1;
  ArriveAt(7);
  Click("TownOptions", "EnterCity");
  EXPECT_EQ(Game().GrainQuest, 2);
  ASSERT_EQ(Texts().size(), 1);
  EXPECT_TRUE(Texts()[0].startsWith("     You deliver the grain"));
  EXPECT_EQ(Game().Member(1).Pack(1), 90);
  EXPECT_TRUE(ui::Screens().IsVisible("TownOptions"));
  EXPECT_EQ(ui::CurrentPointer(), ui::Pointer::Arrow);
  Click("TownOptions", "EnterCity");
  EXPECT_TRUE(ui::Screens().IsVisible("GenericTown"));
  EXPECT_EQ(Texts().size(), 1);
}

// Only WizardQuest 1 with Saletes unvisited gives the curse message and marks the town visited; 0
// and 99 give the welcome, and the other cases give no message.
TEST_F(TownOptionsTest, SaletesSpeaksOnceOfTheCurse) {
  struct Case {
    double wizard;
    double visited;
    const char* title;  // nullptr: no message
  };
  for (const Case& c : {Case{0, 0, "Welcome to Saletes!!!"}, Case{99, 0, "Welcome to Saletes!!!"},
                        Case{1, 0, "Yuck.  Muck."}, Case{1, 1, nullptr}, Case{2, 0, nullptr}}) {
    SCOPED_TRACE(testing::Message() << c.wizard << " " << c.visited);
    // Clears the recorded dialogs so each case's box count starts from zero.
    services.dialogs.Clear();
    Game().WizardQuest = c.wizard;
    Game().SaletesVisited = c.visited;
    RegisterBare("Saletes");
    ArriveAt(6);
    Click("TownOptions", "EnterCity");
    if (c.title) {
      ASSERT_EQ(services.dialogs.Boxes().size(), 1u);
      EXPECT_EQ(services.dialogs.Boxes()[0].title, ui::Title(QString::fromUtf8(c.title)));
    } else {
      EXPECT_TRUE(Texts().isEmpty());
    }
    // SaletesVisited becomes 1 only in the WizardQuest 1 cases; otherwise it keeps the case's
    // value.
    EXPECT_EQ(Game().SaletesVisited, c.wizard == 1 ? 1 : c.visited);
    EXPECT_TRUE(ui::Screens().IsVisible("Saletes"));
    EXPECT_FALSE(ui::Screens().IsOpen("MapScreen"));
    ui::Screens().Close("Saletes");
    Pump();
  }
}

// Only HarpQuest 1 leads through the gate; every other value posts a refusal, leaves the dialog
// open and leaves GenericEvent at 0.
TEST_F(TownOptionsTest, TheCastleByTheHarpJob) {
  struct Case {
    double harp;
    const char* message;  // nullptr: the gate
  };
  for (const Case& c :
       {Case{0, "You should not enter the castle of someone you don't know."},
        Case{99, "You should not enter the castle of someone you don't know."},
        Case{2, "The castle has been cleared of all evil.  You don't need to go there."},
        Case{3, "The castle has been cleared of all evil.  You don't need to go there."},
        Case{1, nullptr}}) {
    SCOPED_TRACE(c.harp);
    services.dialogs.Clear();
    Game().HarpQuest = c.harp;
    // Resets GenericEvent so the 0 and 2 checks show what this Enter alone did.
    Game().GenericEvent = 0;
    ArriveAt(16);
    Click("TownOptions", "EnterCity");
    if (c.message) {
      EXPECT_EQ(Texts(), QStringList{c.message});
      EXPECT_TRUE(ui::Screens().IsVisible("TownOptions"));
      EXPECT_EQ(Game().GenericEvent, 0);
      Click("TownOptions", "KeepMoving");
      EXPECT_TRUE(ui::Screens().TakesInput("MapScreen"));
      ui::Screens().Close("MapScreen");
    } else {
      EXPECT_TRUE(Texts().isEmpty());
      EXPECT_EQ(Game().GenericEvent, 2);
      EXPECT_TRUE(ui::Screens().IsVisible("GenericScreen"));
      EXPECT_FALSE(ui::Screens().IsOpen("MapScreen"));
      EXPECT_FALSE(ui::Screens().IsOpen("TownOptions"));
    }
    Pump();
  }
}

// Registers its own GenericScreen with the label, so the check shows what entering the castle
// writes into it: caption, label text and a font size of 18.
TEST_F(TownOptionsTest, TheSceneGetsItsTextSizeAndCaptionWhenItHasTheLabel) {
  ui::Screens().Register("GenericScreen", [] {
    auto s = std::make_unique<BareScreen>("GenericScreen");
    new ui::Label(s.get(), "GENERICLABEL", QRect(360, 120, 1000, 500));
    return s;
  });
  // Listed so TearDown unregisters this screen as well.
  registered_.push_back("GenericScreen");
  Game().HarpQuest = 1;
  ArriveAt(16);
  Click("TownOptions", "EnterCity");
  ui::Screen* scene = ui::Screens().Find("GenericScreen");
  ASSERT_NE(scene, nullptr);
  EXPECT_EQ(scene->Caption(), "The Entrance");
  auto* label = scene->Find<ui::Label>("GENERICLABEL");
  EXPECT_EQ(label->Caption(), qm::CastleGateText());
  EXPECT_EQ(label->FontSize(), 18);
}

// At town 2 with MainQuestStage 4, Enter moves the stage to 5, posts one message and shows Raise
// instead of the town; on the next arrival, at stage 5, Enter opens the town with no message.
TEST_F(TownOptionsTest, CarrowsvilleAtStageFourRaisesTheCastleInstead) {
  RegisterBare("GenericTown");
  Game().MainQuestStage = 4;
  ArriveAt(2);
  Click("TownOptions", "EnterCity");
  EXPECT_EQ(Game().MainQuestStage, 5);
  EXPECT_EQ(Texts().size(), 1);
  EXPECT_TRUE(ui::Screens().IsVisible("Raise"));
  EXPECT_FALSE(ui::Screens().IsOpen("GenericTown"));
  EXPECT_FALSE(ui::Screens().IsOpen("MapScreen"));
  ui::Screens().Close("Raise");
  // Clears the first visit's message so the second check sees only new text.
  services.dialogs.Clear();
  ArriveAt(2);
  Click("TownOptions", "EnterCity");
  EXPECT_TRUE(ui::Screens().IsVisible("GenericTown"));
  EXPECT_TRUE(Texts().isEmpty());
}

// Calls EnterPlace directly on a local state, with no screens involved, to show which outcome
// wins: town 2 at stage 4 rises even with grain pending, while town 12 ignores both the stage and
// the grain.
TEST_F(TownOptionsTest, EnterPriorityTable) {
  struct Case {
    double town;
    double stage;
    double grain;
    qm::Entry entry;
  };
  for (const Case& c : {Case{2, 4, 1, qm::Entry::LakeRises}, Case{2, 5, 0, qm::Entry::Town},
                        Case{7, 4, 1, qm::Entry::StayOpen}, Case{7, 0, 2, qm::Entry::Town},
                        Case{6, 4, 1, qm::Entry::Saletes}, Case{16, 4, 1, qm::Entry::StayOpen},
                        Case{12, 4, 1, qm::Entry::Town}}) {
    qm::GameState g;
    // WizardQuest 2 is a value the Saletes test shows gives no curse message.
    g.WizardQuest = 2;
    g.TownNumber = c.town;
    g.MainQuestStage = c.stage;
    g.GrainQuest = c.grain;
    // Clears the dialogs because EnterPlace may post messages.
    services.dialogs.Clear();
    EXPECT_EQ(qm::EnterPlace(g), c.entry) << c.town;
  }
}

// The special option at Pintaria only posts two lines and keeps the dialog open.
TEST_F(TownOptionsTest, PintariaAsksAboutCustomsAndStaysOpen) {
  ArriveAt(4);
  Click("TownOptions", "SpecialOption");
  EXPECT_EQ(Texts(),
            (QStringList{"You decide to ask the guard at the gate of the town about the local "
                         "customs.",
                         "\"The main rule to follow while visiting Pintaria is to always be "
                         "polite,\" replies the young Sprite guard."}));
  EXPECT_TRUE(ui::Screens().IsVisible("TownOptions"));
}

// The cave sets the maze position to 2,1 facing 1, then opens Maze and closes both the map and the
// dialog.
TEST_F(TownOptionsTest, WenburysCaveLeavesTheMap) {
  Game().WizardQuest = 1;
  ArriveAt(1);
  Click("TownOptions", "SpecialOption");
  EXPECT_EQ(Game().CaveX, 2);
  EXPECT_EQ(Game().CaveY, 1);
  EXPECT_EQ(Game().CaveFacing, 1);
  EXPECT_TRUE(ui::Screens().IsVisible("Maze"));
  EXPECT_FALSE(ui::Screens().IsOpen("MapScreen"));
  EXPECT_FALSE(ui::Screens().IsOpen("TownOptions"));
}

// With GameOver set while another screen is on top, the dialog closes itself when that screen
// closes and it is shown again.
TEST_F(TownOptionsTest, ClosesItselfWhenActivatedAfterADefeat) {
  ArriveAt(3);
  RegisterBare("Other");
  ui::Screens().Show("Other");
  Pump();
  Game().GameOver = 1;
  ui::Screens().Close("Other");
  Pump();
  EXPECT_FALSE(ui::Screens().IsOpen("TownOptions"));
}

// Escape sent straight to the dialog does not close it.
TEST_F(TownOptionsTest, OnlyItsButtonsCloseIt) {
  ArriveAt(3);
  ui::Screen* dialog = Dialog();
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(dialog, &escape);
  Pump();
  EXPECT_TRUE(ui::Screens().IsVisible("TownOptions"));
}

// Showing the dialog again with TownNumber changed to 4 renames it to Pintaria and adds its
// special button, so the dialog takes its content from the current state each time it is shown.
TEST_F(TownOptionsTest, ShowingItAgainNamesThePlaceAgain) {
  ArriveAt(3);
  Game().DebugMode = 1;
  // The map is disabled under the dialog; the jump comes from elsewhere.
  Game().TownNumber = 4;
  qm::ShowArrivalDialog();
  Pump();
  EXPECT_EQ(Dialog()->Caption(), "Pintaria");
  EXPECT_TRUE(IsShown("TownOptions", "SpecialOption"));
}

}  // namespace
}  // namespace qmtest
