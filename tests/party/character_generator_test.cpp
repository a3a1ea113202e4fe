/*
 * Walks the five-screen character generator through the screen manager with clicks and synthetic
 * key events: race, sex, class, name, then statistics. It checks game-state fields, which screens
 * stay open and which take input, and each box raised. Random numbers are scripted, five per roll:
 * four stat values and a plain fraction that goes into hit points. A roll must be queued before
 * the step that opens or rerolls CHARGEN5. Saving goes through a replaceable character writer that
 * tests swap for lambdas; an empty function brings back the real writer, and TearDown restores it
 * that way. GeneratorKeysTest shows the main window so that focus and real key routing can be
 * checked.
 */
#include "party/character_generator.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <vector>

#include "app/game.h"
#include "files/character_file.h"
#include "party/party_screens.h"
#include "party/party_stubs.h"
#include "party/roll_stats.h"
#include "state/codes.h"
#include "state/game_state.h"
#include "support/fresh_game.h"
#include "support/screen_driver.h"
#include "ui/controls.h"
#include "ui/message_box.h"
#include "ui/pointer.h"
#include "ui/screen_manager.h"
#include "ui/text_box.h"

namespace qm {
namespace {

using qmtest::Caption;
using qmtest::Click;
using qmtest::IsEnabled;
using qmtest::IsShown;

// Listed in chain order; OpenGenerator keeps this order, so expected lists must be written in the
// same order.
const QStringList kGenerator = {"CHARGEN1", "CHARGEN2", "CHARGEN3", "CHARGEN4", "CHARGEN5"};

using qmtest::Raw;

class GeneratorTest : public qmtest::FreshGameTest {
 protected:
  void SetUp() override {
    FreshGameTest::SetUp();
    RegisterGeneratorScreens();
  }
  void TearDown() override {
    // An empty writer puts back the real one, so a lambda set by one test cannot leak into the
    // next.
    SetCharacterWriter({});
    FreshGameTest::TearDown();
  }

  // One Human Warrior roll: 10, 11, 12, 13 and 12 hit points.
  void QueueHumanRoll(int first = 10) {
    // The stat draws go through Raw; the last value is queued as a plain fraction and feeds the
    // hit points.
    services.random.Queue({Raw(first), Raw(11), Raw(12), Raw(13), 0.25});
  }
  // Not pumped: the clicks that follow act on the screen directly.
  void StartGenerator() { ui::Screens().Show("CHARGEN1"); }
  // From a fresh race screen to the name screen.
  void WalkToName(const QString& race = "Command7", const QString& sex = "Command1",
                  const QString& cls = "Command10") {
    StartGenerator();
    Click("CHARGEN1", race);
    Click("CHARGEN2", sex);
    Click("CHARGEN3", cls);
  }
  ui::TextBox* NameBox() {
    return dynamic_cast<ui::TextBox*>(qmtest::ControlOf("CHARGEN4", "Text1"));
  }
  void Type(const QString& text) {
    // Each character is sent as its Latin-1 key, so only Latin-1 text can be typed this way;
    // NameBoxKeyTable builds raw key events for the other cases.
    for (QChar c : text) QTest::keyClick(NameBox(), c.toLatin1());
  }
  void PressEnter() { QTest::keyClick(NameBox(), Qt::Key_Return); }
  // Walks to the statistics screen of a Human Warrior named name.
  void WalkToStats(const QString& name = "Bo") {
    WalkToName();
    QueueHumanRoll();
    Type(name);
    Click("CHARGEN4", "Command2");
  }
  QStringList OpenGenerator() const {
    QStringList open;
    for (const QString& s : kGenerator) {
      if (ui::Screens().IsOpen(s)) open << s;
    }
    return open;
  }
  const qmtest::BoxRecord& LastBox() { return services.dialogs.Boxes().back(); }
};

// ---- The chain ------------------------------------------------------------------

TEST_F(GeneratorTest, RaceScreenHasItsButtonsAndMarkers) {
  StartGenerator();
  ui::Screen* s = ui::Screens().Find("CHARGEN1");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->Caption(), "Character Generator");
  EXPECT_EQ(s->BackColor(), 0x00FFFF80u);
  EXPECT_EQ(s->ClientSizeTw(), QSize(4830, 5070));
  EXPECT_EQ(s->PositionTw(), QPoint(2250, 1395));
  EXPECT_EQ(Caption("CHARGEN1", "Label1"), "Choose a Race:");
  EXPECT_EQ(Caption("CHARGEN1", "Command11"), "Cancel Character Generation");
  EXPECT_TRUE(IsShown("CHARGEN1", "Shape1"));
  EXPECT_TRUE(IsShown("CHARGEN1", "Shape2"));
  EXPECT_TRUE(s->Find<ui::CommandButton>("Command7")->isDefault());
  // The hidden spot lies over the left marker and above it.
  const QRect spot = qmtest::ControlOf("CHARGEN1", "Label2")->DesignRect();
  EXPECT_TRUE(qmtest::ControlOf("CHARGEN1", "Shape1")->DesignRect().contains(spot));
  QWidget* client = s->Client();
  EXPECT_EQ(client->childAt(client->mapFromGlobal(
                qmtest::ControlOf("CHARGEN1", "Label2")->Widget()->mapToGlobal(QPoint(5, 5)))),
            qmtest::ControlOf("CHARGEN1", "Label2")->Widget());
}

TEST_F(GeneratorTest, EachRaceButtonSetsItsRaceAndTheRaceScreenCloses) {
  struct Case {
    const char* control;
    const char* caption;
    int race;
  };
  const Case cases[] = {
      {"Command1", "Dwarf", 1},          {"Command2", "Elf", 2},      {"Command3", "Gnome", 3},
      {"Command4", "Halfling", 4},       {"Command5", "Sprite", 5},   {"Command6", "Tigris", 6},
      {"Command7", "Human", 7},          {"Command8", "Minotaur", 8}, {"Command9", "Reptillian", 9},
      {"Command10", "Undead Human", 10}, {"Label2", " ", 11},
  };
  // Label2, captioned with a single blank, picks race 11. Each pass closes CHARGEN2 so that the
  // next StartGenerator begins from a clean stack.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control);
    StartGenerator();
    EXPECT_EQ(Caption("CHARGEN1", c.control), c.caption);
    Click("CHARGEN1", c.control);
    EXPECT_EQ(Game().CurRace, c.race);
    EXPECT_FALSE(ui::Screens().IsOpen("CHARGEN1"));
    EXPECT_TRUE(ui::Screens().IsVisible("CHARGEN2"));
    ui::Screens().Close("CHARGEN2");
  }
}

TEST_F(GeneratorTest, TigrisIsFemaleAndMinotaurMaleOnly) {
  struct Case {
    const char* race;
    bool male, female;
  };
  // Tigris disables Male and Minotaur disables Female; Human and race 11 leave both open.
  const Case cases[] = {{"Command6", false, true},
                        {"Command8", true, false},
                        {"Command7", true, true},
                        {"Label2", true, true}};
  for (const Case& c : cases) {
    StartGenerator();
    Click("CHARGEN1", c.race);
    EXPECT_EQ(IsEnabled("CHARGEN2", "Command1"), c.male) << c.race;
    EXPECT_EQ(IsEnabled("CHARGEN2", "Command2"), c.female) << c.race;
    ui::Screens().Close("CHARGEN2");
  }
}

TEST_F(GeneratorTest, ClassButtonsEnabledPerRace) {
  // Race control, then the enabled state of Command1 to Command10 (class codes
  // 1 to 10) and whether Power Mage (Command12) is shown and enabled.
  struct Case {
    const char* race;
    const char* open;  // '1' open, '.' closed, class 1 to 10
    bool powerMage;
  };
  const Case cases[] = {
      {"Command1", ".111..1.11", false},   // Dwarf
      {"Command2", "1111.11111", false},   // Elf
      {"Command3", ".111.11111", false},   // Gnome
      {"Command4", "1.....1111", false},   // Halfling
      {"Command5", "..1..1..1.", false},   // Sprite
      {"Command6", "1....1.111", false},   // Tigris
      {"Command7", "1111111111", false},   // Human
      {"Command8", ".1.1...1.1", false},   // Minotaur
      {"Command9", "11.1.1..11", false},   // Reptillian
      {"Command10", ".1.111.111", false},  // Undead Human
      {"Label2", "1111111111", true},      // Hyper Reptillian
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.race);
    StartGenerator();
    Click("CHARGEN1", c.race);
    // Tigris takes Female here, because its Male button is disabled.
    Click("CHARGEN2", Game().CurRace == kRaceTigris ? "Command2" : "Command1");
    for (int cls = 1; cls <= 10; ++cls) {
      // The open string is indexed from class 1, so character cls - 1 gives the expected state of
      // Command{cls}.
      EXPECT_EQ(IsEnabled("CHARGEN3", QString("Command%1").arg(cls)), c.open[cls - 1] == '1')
          << ClassName(cls).toStdString();
      // Captions must match ClassName for the same code, so button N stands for class N.
      EXPECT_EQ(Caption("CHARGEN3", QString("Command%1").arg(cls)), ClassName(cls));
    }
    EXPECT_EQ(IsShown("CHARGEN3", "Command12"), c.powerMage);
    EXPECT_EQ(IsEnabled("CHARGEN3", "Command12"), c.powerMage);
    ui::Screens().Close("CHARGEN3");
    ui::Screens().Close("CHARGEN2");
  }
}

TEST_F(GeneratorTest, PowerMageIsClassEleven) {
  StartGenerator();
  // Power Mage is offered only to race 11 and sets class code 11.
  Click("CHARGEN1", "Label2");
  Click("CHARGEN2", "Command1");
  EXPECT_EQ(Caption("CHARGEN3", "Command12"), "Power Mage");
  Click("CHARGEN3", "Command12");
  EXPECT_EQ(Game().CurClass, 11);
  EXPECT_TRUE(ui::Screens().IsVisible("CHARGEN4"));
}

TEST_F(GeneratorTest, EarlierScreensTakeNoInputWhileALaterOneIsOpen) {
  WalkToStats();
  // Each later screen leaves the earlier ones open but not taking input.
  for (const char* s : {"CHARGEN2", "CHARGEN3", "CHARGEN4"}) {
    EXPECT_TRUE(ui::Screens().IsOpen(s)) << s;
    EXPECT_FALSE(ui::Screens().TakesInput(s)) << s;
  }
  EXPECT_TRUE(ui::Screens().TakesInput("CHARGEN5"));
  // Keys into the name box underneath change nothing.
  QTest::keyClick(NameBox(), 'X');
  EXPECT_EQ(NameBox()->Text(), "Bo");

  Click("CHARGEN5", "Command4");  // back to the name screen
  EXPECT_FALSE(ui::Screens().IsOpen("CHARGEN5"));
  EXPECT_TRUE(ui::Screens().TakesInput("CHARGEN4"));
  EXPECT_FALSE(ui::Screens().TakesInput("CHARGEN3"));
  EXPECT_EQ(NameBox()->Text(), "Bo");
  Click("CHARGEN4", "Command1");  // back to the class screen
  EXPECT_TRUE(ui::Screens().TakesInput("CHARGEN3"));
  EXPECT_FALSE(ui::Screens().TakesInput("CHARGEN2"));
  // Command11 on the class screen closes it and the name screen behind it, which leaves only
  // CHARGEN2 open.
  Click("CHARGEN3", "Command11");  // back to the sex screen
  EXPECT_TRUE(ui::Screens().TakesInput("CHARGEN2"));
  EXPECT_EQ(OpenGenerator(), QStringList({"CHARGEN2"}));
}

TEST_F(GeneratorTest, ReturningToTheRaceScreenStartsAfresh) {
  WalkToName("Command6", "Command2", "Command9");  // Tigris female Thief
  Click("CHARGEN4", "Command1");
  Click("CHARGEN3", "Command11");
  // Leaving the sex screen for the race screen clears race, sex and class back to 0.
  Click("CHARGEN2", "Command3");
  EXPECT_EQ(OpenGenerator(), QStringList({"CHARGEN1"}));
  EXPECT_EQ(Game().CurRace, 0);
  EXPECT_EQ(Game().CurSex, 0);
  EXPECT_EQ(Game().CurClass, 0);
}

TEST_F(GeneratorTest, AnotherSexKeepsTheRaceAndReloadsTheClassScreen) {
  StartGenerator();
  Click("CHARGEN1", "Command1");  // Dwarf
  Click("CHARGEN2", "Command1");
  // Marks the first class screen: only a fresh load enables "Warrior" again.
  // (Comparing the screen objects' addresses would not do: the allocator may
  // give the new screen the old one's place.)
  qmtest::ControlOf("CHARGEN3", "Command10")->SetEnabled(false);
  Click("CHARGEN3", "Command11");
  // Choosing another sex keeps the race and loads a new class screen; Assassin stays disabled
  // because the Dwarf row closes class 1.
  Click("CHARGEN2", "Command2");
  EXPECT_EQ(Game().CurRace, kRaceDwarf);
  EXPECT_EQ(Game().CurSex, 1);
  EXPECT_FALSE(IsEnabled("CHARGEN3", "Command1"));  // Assassin
  EXPECT_TRUE(IsEnabled("CHARGEN3", "Command10"));  // Warrior
}

TEST_F(GeneratorTest, CancelGoesBackToTheMainMenu) {
  StartGenerator();
  // Cancel closes every generator screen and returns to the main menu.
  Click("CHARGEN1", "Command11");
  EXPECT_TRUE(ui::Screens().IsVisible("MainMenu"));
  EXPECT_TRUE(OpenGenerator().isEmpty());
}

// ---- The name box ---------------------------------------------------------------

TEST_F(GeneratorTest, NameBoxKeyTable) {
  WalkToName();
  struct Case {
    Qt::Key key;
    Qt::KeyboardModifiers mods;
    QString text;  // what the key types, as a keyboard would give it
    QString before;
    QString after;
    bool refused;
  };
  const Case cases[] = {
      {Qt::Key_A, Qt::ShiftModifier, "A", "", "A", false},
      {Qt::Key_Z, Qt::NoModifier, "z", "Bo", "Boz", false},
      {Qt::Key_5, Qt::NoModifier, "5", "Bo", "Bo5", false},
      {Qt::Key_Space, Qt::NoModifier, " ", "Bo", "Bo ", false},
      {Qt::Key_Backspace, Qt::NoModifier, "\b", "Bo", "B", false},
      {Qt::Key_Minus, Qt::NoModifier, "-", "Bo", "", true},
      {Qt::Key_Period, Qt::NoModifier, ".", "Bo", "", true},
      {Qt::Key_Slash, Qt::NoModifier, "/", "Bo", "", true},
      {Qt::Key_Escape, Qt::NoModifier, "\x1b", "Bo", "", true},
      {Qt::Key_V, Qt::ControlModifier, "\x16", "Bo", "", true},
      {Qt::Key_Eacute, Qt::NoModifier, QString::fromUtf8("é"), "Bo", "", true},
      {Qt::Key_Left, Qt::NoModifier, "", "Bo", "Bo", false},
      {Qt::Key_Home, Qt::NoModifier, "", "Bo", "Bo", false},
      {Qt::Key_F5, Qt::NoModifier, "", "Bo", "Bo", false},
      {Qt::Key_Delete, Qt::NoModifier, "\x7f", "Bo", "Bo", false},
  };
  // Each case sets the text, puts the cursor at the end and sends one key event that carries
  // explicit text. A refused key clears the box and raises one Exclamation box. Navigation keys,
  // F5, and Delete at the end change nothing and raise no box.
  for (const Case& c : cases) {
    SCOPED_TRACE(QKeySequence(c.key).toString().toStdString());
    services.dialogs.Clear();
    NameBox()->SetText(c.before);
    // With the cursor at the end, Backspace removes "o" and Delete has nothing after it to remove.
    NameBox()->setCursorPosition(c.before.size());
    QKeyEvent press(QEvent::KeyPress, c.key, c.mods, c.text);
    QApplication::sendEvent(NameBox(), &press);
    EXPECT_EQ(NameBox()->Text(), c.after);
    if (c.refused) {
      ASSERT_EQ(services.dialogs.Boxes().size(), 1u);
      EXPECT_EQ(LastBox().text, "Names may only contain letters, spaces, and numbers.");
      EXPECT_EQ(LastBox().icon, ui::Icon::Exclamation);
      EXPECT_EQ(LastBox().title, QString("Invalid Character"));
    } else {
      EXPECT_TRUE(services.dialogs.Boxes().empty());
    }
  }
  EXPECT_TRUE(ui::Screens().TakesInput("CHARGEN4"));
  EXPECT_FALSE(ui::Screens().IsOpen("CHARGEN5"));
}

TEST_F(GeneratorTest, PasteDropsAndInputMethodsCannotSlipACharacterIn) {
  WalkToName();
  ui::TextBox* box = NameBox();
  EXPECT_EQ(box->contextMenuPolicy(), Qt::NoContextMenu);
  EXPECT_FALSE(box->acceptDrops());
  EXPECT_FALSE(box->testAttribute(Qt::WA_InputMethodEnabled));
  // Text arriving by any way but a typed key (a keyboard paste, a middle
  // click, an input method) is checked as a whole.
  Type("Bo");
  // Inserted text is checked as a whole: "../x" clears the box and raises one box. The valid
  // insert that follows fills the now-empty box, and no second box is raised.
  box->insert("../x");
  EXPECT_EQ(box->Text(), "");
  ASSERT_EQ(services.dialogs.Boxes().size(), 1u);
  EXPECT_EQ(LastBox().title, QString("Invalid Character"));
  box->insert("Ok Name");
  EXPECT_EQ(box->Text(), "Ok Name");
  EXPECT_EQ(services.dialogs.Boxes().size(), 1u);
}

struct AcceptCase {
  const char* what;
  QString text;
  double cheatBefore;
  QString boxText;  // empty: no box
  ui::Icon icon;
  QString title;
  bool opensStats;
  QString name;      // CurName afterwards
  QString boxAfter;  // the name box afterwards
};

class AcceptTest : public GeneratorTest, public ::testing::WithParamInterface<bool> {};

TEST_P(AcceptTest, AcceptOrder) {
  const bool byEnter = GetParam();
  // Run once by Enter and once by OK. The table shows the order of checks. The upper-case phrase
  // is recognised before the length limit, since its 18 characters pass as the cheat. A state of 2
  // refuses it, and a name over 10 characters is refused. The lower-case phrase is simply too
  // long, an empty name does nothing silently, and blanks are kept as typed.
  const AcceptCase cases[] = {
      {"cheat phrase", "QUIET XYLEM GRAVEL", 0, "QXG Cheat Installed.", ui::Icon::Exclamation,
       "QXG", true, "Ksarb", "QUIET XYLEM GRAVEL"},
      {"cheat phrase used already", "QUIET XYLEM GRAVEL", 2,
       "QXG Cheat is available only once per character.", ui::Icon::Exclamation, "QXG Warning",
       false, "old", ""},
      {"eleven characters", "ABCDEFGHIJK", 0, "Name must be less than 11 characters long.",
       ui::Icon::Information, "Name too long!", false, "old", ""},
      {"cheat phrase in small letters", "quiet xylem gravel", 0,
       "Name must be less than 11 characters long.", ui::Icon::Information, "Name too long!", false,
       "old", ""},
      {"empty", "", 0, "", ui::Icon::None, "", false, "old", ""},
      {"ten characters", "ABCDEFGHIJ", 0, "", ui::Icon::None, "", true, "ABCDEFGHIJ", "ABCDEFGHIJ"},
      {"blanks only", "   ", 0, "", ui::Icon::None, "", true, "   ", "   "},
      {"blanks kept", " Bo 7 ", 2, "", ui::Icon::None, "", true, " Bo 7 ", " Bo 7 "},
  };
  for (const AcceptCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from a reset game with CurName "old", so a refusal shows as "old" left in
    // place.
    ResetGame();
    Game().CurName = "old";
    WalkToName();
    services.dialogs.Clear();
    QueueHumanRoll();
    Type(c.text);
    Game().NameCheatState = c.cheatBefore;  // typed keys reset it unless it is 2
    if (byEnter) {
      PressEnter();
    } else {
      Click("CHARGEN4", "Command2");
    }
    qmtest::Pump();
    if (c.boxText.isEmpty()) {
      EXPECT_TRUE(services.dialogs.Boxes().empty());
    } else {
      ASSERT_EQ(services.dialogs.Boxes().size(), 1u);
      EXPECT_EQ(LastBox().text, c.boxText);
      EXPECT_EQ(LastBox().icon, c.icon);
      EXPECT_EQ(LastBox().buttons, ui::Buttons::Ok);
      EXPECT_EQ(LastBox().title, c.title);
    }
    EXPECT_EQ(ui::Screens().IsVisible("CHARGEN5"), c.opensStats);
    EXPECT_EQ(Game().CurName, c.name);
    EXPECT_EQ(NameBox()->Text(), c.boxAfter);
    if (c.opensStats) {
      // The name label pads the name with two blanks on each side.
      EXPECT_EQ(Caption("CHARGEN5", "Label1"), "  " + c.name + "  ");
      EXPECT_EQ(ui::CurrentPointer(), ui::Pointer::Arrow);
    } else {
      // All five values still queued show that a refused name never rolled. A new ScriptedRandom
      // drops them so the next case starts with an empty queue.
      EXPECT_EQ(services.random.Remaining(), 5u);
      services.random = qmtest::ScriptedRandom{};
    }
    // Every generator screen is closed so that the next case's WalkToName begins from nothing.
    for (const QString& s : kGenerator) ui::Screens().Close(s);
    qmtest::Pump();
  }
}

INSTANTIATE_TEST_SUITE_P(EnterAndOk, AcceptTest, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Enter" : "OK"; });

TEST_F(GeneratorTest, TypingResetsAnInstalledCheatButNotAUsedOne) {
  WalkToName();
  // A state of 1 is reset to 0 by a typed key, but a state of 2 survives.
  Game().NameCheatState = 1;
  Type("a");
  EXPECT_EQ(Game().NameCheatState, 0);
  Game().NameCheatState = 2;
  Type("b");
  EXPECT_EQ(Game().NameCheatState, 2);
}

TEST_F(GeneratorTest, CheatWorksOncePerRun) {
  WalkToName();
  QueueHumanRoll();
  Type("QUIET XYLEM GRAVEL");
  PressEnter();
  // The phrase installs the cheat: the name becomes Ksarb, the hit-points button Command5 appears,
  // and the state moves to 2.
  EXPECT_EQ(Game().CurName, "Ksarb");
  EXPECT_TRUE(IsShown("CHARGEN5", "Command5"));
  EXPECT_EQ(Game().NameCheatState, 2);
  // Back to the name screen: the same phrase is refused, by Enter and by OK.
  Click("CHARGEN5", "Command4");
  EXPECT_EQ(NameBox()->Text(), "QUIET XYLEM GRAVEL");
  Click("CHARGEN4", "Command2");
  EXPECT_EQ(LastBox().title, QString("QXG Warning"));
  EXPECT_EQ(NameBox()->Text(), "");
  Type("QUIET XYLEM GRAVEL");
  PressEnter();
  EXPECT_EQ(LastBox().title, QString("QXG Warning"));
  EXPECT_FALSE(ui::Screens().IsOpen("CHARGEN5"));
  // An ordinary name now opens a fresh statistics screen without the button.
  QueueHumanRoll();
  Type("Bo");
  PressEnter();
  EXPECT_FALSE(IsShown("CHARGEN5", "Command5"));
}

// ---- The statistics screen --------------------------------------------------------

TEST_F(GeneratorTest, StatisticsScreenShowsTheCharacterAndItsRoll) {
  StartGenerator();
  Click("CHARGEN1", "Command10");  // Undead Human
  Click("CHARGEN2", "Command2");
  Click("CHARGEN3", "Command6");  // Mage
  // Undead Human female Mage; these draws show as 12, 12, 8, 11 with 14 hit points in Label12 to
  // Label16.
  services.random.Queue({Raw(10), Raw(10), Raw(10), Raw(16), 0.25});
  Type("Vex");
  PressEnter();
  ui::Screen* s = ui::Screens().Find("CHARGEN5");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->BorderStyle(), ui::Border::FixedDialog);
  EXPECT_EQ(s->ClientSizeTw(), QSize(7080, 5535));
  EXPECT_EQ(s->PositionTw().x(), 1245);
  // Only the bottom edge is bounded: top plus outer height must stay within 7200.
  EXPECT_LE(s->PositionTw().y() + s->OuterSizeTw().height(), 7200);
  EXPECT_EQ(s->BackColor(), 0x0000FFFFu);
  EXPECT_EQ(Caption("CHARGEN5", "Label1"), "  Vex  ");
  EXPECT_EQ(Caption("CHARGEN5", "Label3"), "  Female  ");
  EXPECT_EQ(Caption("CHARGEN5", "Label2"), "  Undead Human  ");
  EXPECT_EQ(Caption("CHARGEN5", "Label18"), "  Mage  ");
  EXPECT_EQ(Caption("CHARGEN5", "Image1"), "UNDEADFEMALE");
  const QStringList values = {Caption("CHARGEN5", "Label12"), Caption("CHARGEN5", "Label13"),
                              Caption("CHARGEN5", "Label14"), Caption("CHARGEN5", "Label15"),
                              Caption("CHARGEN5", "Label16")};
  EXPECT_EQ(values, QStringList({"12", "12", "8", "11", "14"}));
  EXPECT_FALSE(IsShown("CHARGEN5", "Command5"));
  EXPECT_TRUE(s->Find<ui::CommandButton>("Command1")->isDefault());

  // After the reroll, Label12 shows 19 and Label15 shows 1, and the 0.75 fraction yields 22 hit
  // points, as the existing comment works out.
  services.random.Queue({Raw(17), Raw(17), Raw(17), Raw(6), 0.75});
  Click("CHARGEN5", "Command1");  // Reroll Stats
  EXPECT_EQ(Caption("CHARGEN5", "Label12"), "19");
  EXPECT_EQ(Caption("CHARGEN5", "Label15"), "1");
  EXPECT_EQ(Game().CurMaxHP, 22);  // (95 + 38 + 2) / 6
  EXPECT_EQ(Caption("CHARGEN5", "Label16"), "22");
}

TEST_F(GeneratorTest, HitPointsQuestionAfterTheCheat) {
  WalkToName();
  QueueHumanRoll();
  Type("QUIET XYLEM GRAVEL");
  PressEnter();
  ASSERT_TRUE(IsShown("CHARGEN5", "Command5"));
  ASSERT_EQ(Game().CurMaxHP, 12);
  struct Case {
    QString answer;
    double hp;
  };
  // Answers over 255, empty or not numbers give 255, and negatives give 0. The cases 2.5 to 2 and
  // 3.5 to 4 show halves rounding to the even neighbour.
  const Case cases[] = {{"300", 255}, {"", 255}, {"abc", 255}, {"2.5", 2},
                        {"3.5", 4},   {"-5", 0}, {"77", 77}};
  for (const Case& c : cases) {
    services.dialogs.Clear();
    // The box's preset must equal the hit points currently shown, so each round offers the
    // previous answer.
    const QString preset = Caption("CHARGEN5", "Label16");
    services.dialogs.QueueInput(c.answer);
    Click("CHARGEN5", "Command5");
    ASSERT_EQ(services.dialogs.Boxes().size(), 1u);
    EXPECT_TRUE(LastBox().isInput);
    EXPECT_EQ(LastBox().text, "Please type in\rthe number of\rhit points you want.\r(Up to 255)");
    EXPECT_EQ(LastBox().title, QString("Select Hit Points"));
    EXPECT_EQ(LastBox().preset, preset);
    EXPECT_EQ(Game().CurMaxHP, c.hp) << c.answer.toStdString();
    EXPECT_EQ(Caption("CHARGEN5", "Label16"), QString::number(c.hp));
  }
  // A reroll keeps the button.
  QueueHumanRoll();
  Click("CHARGEN5", "Command1");
  EXPECT_TRUE(IsShown("CHARGEN5", "Command5"));
}

// ---- Saving ---------------------------------------------------------------------

TEST_F(GeneratorTest, SaveIsTriedOnceMoreWithTheSamePath) {
  WalkToStats("Bo");
  QStringList paths;
  int failures = 1;
  // Fails on the first call and succeeds on the second. The first failure raises no box, so the
  // only box is the "another?" question.
  SetCharacterWriter([&](const QString& path, const GameState& g) {
    paths << path;
    EXPECT_EQ(g.CurName, "Bo");
    if (failures-- > 0) return FileResult::Failure("disk says no");
    return FileResult::Success();
  });
  services.dialogs.QueueNo();
  Click("CHARGEN5", "Command2");
  const QString expected = GamePath() + "/CHARS/Bo.CHA";
  // Both attempts use the same path, built from CHARS, the name and the .CHA extension.
  EXPECT_EQ(paths, QStringList({expected, expected}));
  ASSERT_EQ(services.dialogs.Boxes().size(), 1u);
  EXPECT_EQ(LastBox().text, "Would you like to make another character?");
  EXPECT_EQ(LastBox().buttons, ui::Buttons::YesNo);
  EXPECT_EQ(LastBox().icon, ui::Icon::Question);
  EXPECT_EQ(LastBox().title, QString("Generate Another?"));
  EXPECT_TRUE(ui::Screens().IsVisible("MainMenu"));
  EXPECT_TRUE(OpenGenerator().isEmpty());
}

TEST_F(GeneratorTest, SaveThatFailsTwiceSaysSoAndStays) {
  WalkToStats("Bo");
  const GameState before = Game();
  int calls = 0;
  // Every call fails: after two attempts one Exclamation box appears, with the writer's reason
  // inside it.
  SetCharacterWriter([&](const QString&, const GameState&) {
    ++calls;
    return FileResult::Failure("The disk is full.");
  });
  Click("CHARGEN5", "Command2");
  EXPECT_EQ(calls, 2);
  ASSERT_EQ(services.dialogs.Boxes().size(), 1u);
  EXPECT_TRUE(LastBox().text.startsWith("Your character could not be saved."));
  EXPECT_TRUE(LastBox().text.contains("The disk is full."));
  EXPECT_EQ(LastBox().buttons, ui::Buttons::Ok);
  EXPECT_EQ(LastBox().icon, ui::Icon::Exclamation);
  // Nothing lost: the same screens, the same character, and saving again works.
  EXPECT_EQ(OpenGenerator(), QStringList({"CHARGEN2", "CHARGEN3", "CHARGEN4", "CHARGEN5"}));
  EXPECT_TRUE(ui::Screens().TakesInput("CHARGEN5"));
  // A failed save changes no game state and closes no screen, so saving again with the real writer
  // succeeds.
  EXPECT_TRUE(Game() == before);
  EXPECT_EQ(Caption("CHARGEN5", "Label12"), "10");
  SetCharacterWriter({});
  services.dialogs.QueueYes();
  Click("CHARGEN5", "Command2");
  EXPECT_TRUE(QFile::exists(GamePath() + "/CHARS/Bo.CHA"));
}

TEST_F(GeneratorTest, RealWriterFailsWhenCharsIsAFile) {
  WalkToStats("Bo");
  // Replacing the CHARS folder with a plain file makes the real writer fail, and the statistics
  // screen stays open.
  ASSERT_TRUE(QDir(GameFile("CHARS")).removeRecursively());
  QFile chars(GameFile("CHARS"));
  ASSERT_TRUE(chars.open(QIODevice::WriteOnly));
  chars.close();
  Click("CHARGEN5", "Command2");
  ASSERT_EQ(services.dialogs.Boxes().size(), 1u);
  EXPECT_TRUE(LastBox().text.startsWith("Your character could not be saved."));
  EXPECT_TRUE(ui::Screens().IsVisible("CHARGEN5"));
}

TEST_F(GeneratorTest, OnlyACheckedNameReachesThePath) {
  WalkToStats("Bo");
  int calls = 0;
  SetCharacterWriter([&](const QString&, const GameState&) {
    ++calls;
    return FileResult::Success();
  });
  // The name is checked again at save time: a path-like name never reaches the writer, and the
  // save is reported as failed.
  Game().CurName = "../../x";  // changed behind the generator's back
  Click("CHARGEN5", "Command2");
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(LastBox().text.startsWith("Your character could not be saved."));
  EXPECT_TRUE(ui::Screens().IsVisible("CHARGEN5"));
}

TEST_F(GeneratorTest, GenerateAnotherStartsAFreshRaceScreen) {
  WalkToStats("Bo");
  services.dialogs.QueueYes();
  // Yes after a save reopens a fresh race screen with race, sex and class cleared, without going
  // back to the menu.
  Click("CHARGEN5", "Command2");
  EXPECT_EQ(OpenGenerator(), QStringList({"CHARGEN1"}));
  EXPECT_TRUE(ui::Screens().TakesInput("CHARGEN1"));
  EXPECT_EQ(Game().CurRace, 0);
  EXPECT_EQ(Game().CurSex, 0);
  EXPECT_EQ(Game().CurClass, 0);
  EXPECT_FALSE(ui::Screens().IsOpen("MainMenu"));
}

TEST_F(GeneratorTest, QuitWithoutSavingAsksFirst) {
  WalkToStats("Bo");
  // No keeps the statistics screen; Yes returns to the menu, and the CHARS folder stays empty
  // because nothing was written.
  services.dialogs.QueueNo();
  Click("CHARGEN5", "Command3");
  EXPECT_EQ(LastBox().text, "Are you sure you want to quit without saving?");
  EXPECT_EQ(LastBox().buttons, ui::Buttons::YesNo);
  EXPECT_EQ(LastBox().icon, ui::Icon::Critical);
  EXPECT_EQ(LastBox().title, QString("Quit without saving?"));
  EXPECT_TRUE(ui::Screens().IsVisible("CHARGEN5"));
  services.dialogs.QueueYes();
  Click("CHARGEN5", "Command3");
  EXPECT_TRUE(ui::Screens().IsVisible("MainMenu"));
  EXPECT_TRUE(OpenGenerator().isEmpty());
  EXPECT_TRUE(QDir(GamePath() + "/CHARS").isEmpty());
}

TEST_F(GeneratorTest, FullWalkByClicksWritesTheFile) {
  StartGenerator();
  Click("CHARGEN1", "Command2");  // Elf
  Click("CHARGEN2", "Command2");  // Female
  Click("CHARGEN3", "Command8");  // Ranger
  Type("Ilya 2");
  // The roll is queued after typing but before OK, which is the step that opens the statistics
  // screen.
  services.random.Queue({Raw(12), Raw(13), Raw(14), Raw(15), 0.75});
  Click("CHARGEN4", "Command2");
  // Elf: 12, 14, 15, 15; (60 + 28 + 2) / 6 = 15.
  services.dialogs.QueueNo();
  Click("CHARGEN5", "Command2");
  const auto record = ReadCharacterFile(GamePath() + "/CHARS/Ilya 2.CHA");
  ASSERT_TRUE(record.has_value());
  // Fields left unset keep their defaults; Sex 1 is female.
  CharacterRecord expected;
  expected.Sex = 1;
  expected.Name = "Ilya 2";
  expected.Race = kRaceElf;
  expected.Class = kClassRanger;
  expected.Strength = 12;
  expected.Dexterity = 14;
  expected.Intelligence = 15;
  expected.Charisma = 15;
  expected.MaxHP = 15;
  EXPECT_EQ(*record, expected);
  EXPECT_TRUE(ui::Screens().IsVisible("MainMenu"));
  EXPECT_TRUE(OpenGenerator().isEmpty());
}

// ---- Pictures for a look by eye ----------------------------------------------------

TEST_F(GeneratorTest, Screenshots) {
  const QString out = qEnvironmentVariable("QM_SCREENSHOT_DIR");
  // Skipped unless a folder is set, so normal runs write no files.
  if (out.isEmpty()) GTEST_SKIP() << "set QM_SCREENSHOT_DIR to write screenshots";
  QDir().mkpath(out);
  ui::MainWindow* window = ui::Screens().Window();
  window->resize(1280, 960);
  // The scale is doubled for the pictures and put back to 1.0 at the end so later tests see normal
  // sizes.
  window->FixScale(2.0);
  window->show();
  StartGenerator();
  qmtest::Pump();
  EXPECT_TRUE(window->grab().save(out + "/chargen1.png"));
  Click("CHARGEN1", "Command7");
  Click("CHARGEN2", "Command1");
  Click("CHARGEN3", "Command10");
  services.random.Queue({Raw(12), Raw(13), Raw(14), Raw(15), 0.75});
  Type("QUIET XYLEM GRAVEL");
  qmtest::Pump();
  EXPECT_TRUE(window->grab().save(out + "/chargen4.png"));
  PressEnter();
  qmtest::Pump();
  EXPECT_TRUE(window->grab().save(out + "/chargen5.png"));
  window->hide();
  window->FixScale(1.0);
}

// ---- The keyboard, as a new player uses it ----------------------------------------
// A screen that comes up has the focus on its first control, and a box that
// closes gives it back, so typed letters and Enter reach the screen without a
// click or Tab.

class GeneratorKeysTest : public GeneratorTest {
 protected:
  void SetUp() override {
    GeneratorTest::SetUp();
    // The main window is shown so focus and key routing behave as they do for a player.
    qmtest::ShowMainWindow();
    StartGenerator();
    qmtest::Pump();
  }
  void TearDown() override {
    ui::Screens().Window()->hide();
    GeneratorTest::TearDown();
  }
};

TEST_F(GeneratorKeysTest, EnterPressesTheFirstClassAndTypingReachesTheNameBox) {
  Click("CHARGEN1", "Command7");  // Human
  Click("CHARGEN2", "Command1");  // Male
  ASSERT_TRUE(ui::Screens().IsVisible("CHARGEN3"));
  // Return presses the class screen's default button, Warrior, and focus then lands on the name
  // box.
  qmtest::Type(Qt::Key_Return);  // "Warrior", the first button
  qmtest::Pump();
  ASSERT_TRUE(ui::Screens().IsVisible("CHARGEN4"));
  EXPECT_EQ(Game().CurClass, kClassWarrior);
  ASSERT_NE(NameBox(), nullptr);
  EXPECT_EQ(qmtest::Focused(), NameBox());
  qmtest::TypeText("Bo");
  EXPECT_EQ(NameBox()->Text(), "Bo");
}

TEST_F(GeneratorKeysTest, TypingGoesOnAfterTheInvalidCharacterBox) {
  ui::WindowDialogs real;
  // Real dialogs replace the scripted ones only for this test's scope, so the Invalid Character
  // box really opens and waits.
  const qmtest::ScopedService<ui::Dialogs> useReal(ui::Svc().dialogs, &real);
  Click("CHARGEN1", "Command7");
  Click("CHARGEN2", "Command1");
  Click("CHARGEN3", "Command10");
  ASSERT_EQ(qmtest::Focused(), NameBox());
  // The real box waits for the player: its OK is pressed as the player's
  // next step, once the box has opened.
  bool boxSeen = false;
  // Runs while the real box is waiting: it records that a box is open and clicks its OK button.
  services.waits.QueueStep([&boxSeen] {
    boxSeen = ui::Screens().BoxOpen();
    QWidget* box = ui::Screens().TopBox();
    if (auto* ok = box ? box->findChild<QPushButton*>("OK") : nullptr) ok->click();
  });
  // "!" is refused, which clears the box; typing "Al" afterwards shows that focus came back to the
  // name box.
  qmtest::TypeText("B!");
  qmtest::Pump();
  EXPECT_TRUE(boxSeen);
  EXPECT_EQ(services.waits.Remaining(), 0);
  qmtest::TypeText("Al");
  EXPECT_EQ(NameBox()->Text(), "Al");
}

TEST_F(GeneratorKeysTest, EnterRerollsOnTheStatisticsScreen) {
  Click("CHARGEN1", "Command7");
  Click("CHARGEN2", "Command1");
  Click("CHARGEN3", "Command10");
  QueueHumanRoll();
  qmtest::TypeText("Bo");
  qmtest::Type(Qt::Key_Return);  // the name box's Enter accepts the name
  qmtest::Pump();
  ASSERT_TRUE(ui::Screens().IsVisible("CHARGEN5"));
  const QString before = qmtest::Caption("CHARGEN5", "Label12");
  // The fractions are written out in full here for the stat values 17, 17, 17 and 6, followed by
  // 0.75 for the hit points.
  services.random.Queue({(17 - 6 + 0.5) / 12.0, (17 - 6 + 0.5) / 12.0, (17 - 6 + 0.5) / 12.0,
                         (6 - 6 + 0.5) / 12.0, 0.75});
  qmtest::Type(Qt::Key_Return);  // "Reroll Stats", the first button
  qmtest::Pump();
  // Nothing left in the queue shows that Return caused exactly one reroll.
  EXPECT_EQ(services.random.Remaining(), 0u);
  EXPECT_NE(qmtest::Caption("CHARGEN5", "Label12"), before);
  EXPECT_TRUE(ui::Screens().IsVisible("CHARGEN5"));
}

}  // namespace
}  // namespace qm
