/*
 * Checks how a character joins the party, from a character file or as a pre-made character,
 * against a minimal main menu whose three buttons the add turns on or off. Each test fills the
 * party to a size, queues the Yes or No the dialog service will answer with, calls the add, then
 * compares the returned ChooserNext, the party size, the boxes shown, the menu buttons, whether
 * the main menu is visible and which slots changed. A file is written straight into the next slot;
 * a pre-made character passes through the working copy of Cur fields and leaves it holding the new
 * member.
 */
#include "party/roster.h"

#include <gtest/gtest.h>

#include <QFile>
#include <functional>
#include <memory>
#include <optional>

#include "files/character_file.h"
#include "party/party_stubs.h"
#include "party/premade_characters.h"
#include "state/game_state.h"
#include "state/state_test_fields.h"
#include "support/fresh_game.h"
#include "support/screen_driver.h"
#include "ui/controls.h"

namespace qm {
namespace {

using qmtest::IsEnabled;

using qmtest::MenuStub;

// The enabled state of the three menu buttons in the order add, view, begin; defaulted equality
// lets gtest compare whole sets.
struct MenuButtons {
  bool add;
  bool view;
  bool begin;
  bool operator==(const MenuButtons&) const = default;
};

// Lets gtest print a MenuButtons readably when a comparison fails.
void PrintTo(const MenuButtons& b, std::ostream* os) {
  *os << "{add " << b.add << ", view " << b.view << ", begin " << b.begin << "}";
}

// Command5, Command7 and Command1 are MenuStub's Add Character to Party, View Characters and Begin
// Adventuring buttons.
MenuButtons ReadMenuButtons() {
  return {IsEnabled("MainMenu", "Command5"), IsEnabled("MainMenu", "Command7"),
          IsEnabled("MainMenu", "Command1")};
}

// A known member for the slots already in use.
PartyMember Filler(int k) {
  // Hit points depend on k, so every filled slot differs and a write into the wrong one is caught.
  PartyMember m;
  m.Name = QString("Member %1").arg(k);
  m.Race = 1;
  m.Class = 1;
  m.MaxHP = 10 + k;
  m.HP = 10 + k;
  return m;
}

// What an untouched free slot holds in these tests: left-overs that the add
// must overwrite only where the file or record has a value.
PartyMember LeftOver() {
  // Only the name, strength, hit points, weapon, pack entry 1 and trainings are set; expected
  // slots are built by applying PutCharacterIntoSlot to this same value, so any field the add
  // touches beyond the record fails the comparison.
  PartyMember m;
  m.Name = "Old";
  m.Strength = 99;
  m.HP = 7;
  m.Weapon = 7.7;
  m.Pack(1) = 4.1;
  m.Trainings = 3;
  return m;
}

class RosterTest : public qmtest::FreshGameTest {
 protected:
  // The menu is registered and loaded before each test because both ways of adding set its
  // buttons.
  void SetUp() override {
    FreshGameTest::SetUp();
    ui::Screens().Register("MainMenu", [] { return std::make_unique<MenuStub>(); });
    ui::Screens().Load("MainMenu");
    // Hidden, so a test sees whether the roster shows it again.
    ui::Screens().Hide("MainMenu");
    // Every test starts from add on, view and begin off, the state the case tables' menu column is
    // measured from.
    SetMenuButtons({true, false, false});
  }

  void SetMenuButtons(const MenuButtons& b) {
    qmtest::ControlOf("MainMenu", "Command5")->SetEnabled(b.add);
    qmtest::ControlOf("MainMenu", "Command7")->SetEnabled(b.view);
    qmtest::ControlOf("MainMenu", "Command1")->SetEnabled(b.begin);
  }

  // Slots past size get LeftOver so the tests can tell what the add writes into a free slot;
  // PartySize is set to match.
  void FillParty(int size) {
    for (int k = 1; k <= size; ++k) Game().Member(k) = Filler(k);
    for (int k = size + 1; k <= kPartySlots; ++k) Game().Member(k) = LeftOver();
    Game().PartySize = size;
  }

  // EXPECT rather than ASSERT, because gtest's ASSERT macros need a function returning void.
  QString WriteFile(const QString& name, const CharacterRecord& record) {
    const QString path = GameFile(name);
    EXPECT_TRUE(WriteCharacterFile(path, record).ok);
    return path;
  }

  QStringList BoxTexts() const { return services.dialogs.Texts(); }
};

// The field order, shown by the Odd record below, starts with sex, name, race and class, so this
// is sex 1, race 4, class 6.
const CharacterRecord kFileCharacter{1, "Ila Sorn", 4, 6, 12, 17, 15, 11, 28};
// The question after an add that leaves room for more; ExpectBox checks only its text, buttons,
// icon and title.
const qmtest::BoxRecord kAskAnother{false,
                                    "Add another character?",
                                    ui::Buttons::YesNo,
                                    ui::Icon::Question,
                                    QString("Add another?"),
                                    {}};
// Shown instead of adding when a file is chosen for a party already holding five or six.
const qmtest::BoxRecord kPartyFull{
    false, "Your party is full.", ui::Buttons::Ok, ui::Icon::Critical, QString("No more room!"),
    {}};

void ExpectBox(const qmtest::BoxRecord& got, const qmtest::BoxRecord& want) {
  EXPECT_EQ(got.text, want.text);
  EXPECT_EQ(got.buttons, want.buttons);
  EXPECT_EQ(got.icon, want.icon);
  EXPECT_EQ(got.title, want.title);
}

// None queues no reply, for cases where no box is expected.
enum class Reply { None, Yes, No };

// One row of the file-add table: starting size, queued reply, expected size, whether the
// ask-another or party-full box appears, the returned ChooserNext and the menu buttons afterwards.
struct FileAddCase {
  const char* label;
  int size;
  Reply reply;
  int sizeAfter;
  bool asked;
  bool refused;
  ChooserNext next;
  MenuButtons menu;  // starting from add on, view and begin off
};

void PrintTo(const FileAddCase& c, std::ostream* os) {
  *os << c.label;
}

class FileAdd : public RosterTest, public ::testing::WithParamInterface<FileAddCase> {};

TEST_P(FileAdd, AddsIntoTheNextSlotWithTheRightQuestionAndMenuButtons) {
  const FileAddCase& c = GetParam();
  FillParty(c.size);
  const GameState before = Game();
  const QString path = WriteFile("Ila Sorn.CHA", kFileCharacter);
  if (c.reply == Reply::Yes) services.dialogs.QueueYes();
  if (c.reply == Reply::No) services.dialogs.QueueNo();

  EXPECT_EQ(AddCharacterFromFile(path), c.next);
  qmtest::Pump();

  EXPECT_EQ(Game().PartySize, c.sizeAfter);
  const auto& boxes = services.dialogs.Boxes();
  ASSERT_EQ(boxes.size(), (c.asked || c.refused) ? 1u : 0u) << BoxTexts().join("|").toStdString();
  if (c.asked) ExpectBox(boxes[0], kAskAnother);
  if (c.refused) ExpectBox(boxes[0], kPartyFull);
  EXPECT_EQ(ReadMenuButtons(), c.menu);
  // SetUp hid the menu, so it is visible again only when the add returns BackToMenu.
  EXPECT_EQ(ui::Screens().IsVisible("MainMenu"), c.next == ChooserNext::BackToMenu);

  for (int k = 1; k <= kPartySlots; ++k) {
    // The new slot is skipped only when the add went ahead; a refusal must leave every slot, the
    // next one included, untouched.
    if (k == c.size + 1 && !c.refused) continue;
    EXPECT_EQ(Game().Member(k), before.Member(k)) << "slot " << k;
  }
  if (c.refused) return;
  // The expected slot is the left-overs with only the record's fields replaced.
  PartyMember expected = LeftOver();
  PutCharacterIntoSlot(kFileCharacter, expected);
  EXPECT_EQ(Game().Member(c.size + 1), expected);
  // The file goes straight into the slot, not through the working copy.
  EXPECT_EQ(Game().CurName, "");
}

// With a file the party stops at five: the fifth add asks nothing, turns add off and view and
// begin on, and a sixth or seventh is refused with the menu left as it was. A No to the question
// turns all three buttons on; a Yes leaves them and keeps the chooser open.
INSTANTIATE_TEST_SUITE_P(
    Table, FileAdd,
    ::testing::Values(
        FileAddCase{
            "FirstYes", 0, Reply::Yes, 1, true, false, ChooserNext::StayOpen, {true, false, false}},
        FileAddCase{
            "FirstNo", 0, Reply::No, 1, true, false, ChooserNext::BackToMenu, {true, true, true}},
        FileAddCase{
            "ThirdNo", 2, Reply::No, 3, true, false, ChooserNext::BackToMenu, {true, true, true}},
        FileAddCase{"FourthYes",
                    3,
                    Reply::Yes,
                    4,
                    true,
                    false,
                    ChooserNext::StayOpen,
                    {true, false, false}},
        FileAddCase{"FifthAsksNothing",
                    4,
                    Reply::None,
                    5,
                    false,
                    false,
                    ChooserNext::BackToMenu,
                    {false, true, true}},
        FileAddCase{"SixthRefused",
                    5,
                    Reply::None,
                    5,
                    false,
                    true,
                    ChooserNext::BackToMenu,
                    {true, false, false}},
        FileAddCase{"SeventhRefused",
                    6,
                    Reply::None,
                    6,
                    false,
                    true,
                    ChooserNext::BackToMenu,
                    {true, false, false}}),
    [](const auto& info) { return std::string(info.param.label); });

// Like FileAddCase without a refusal column, since a pre-made add past the limit returns without
// any box.
struct PremadeAddCase {
  const char* label;
  int size;
  PremadeId id;
  Reply reply;
  int sizeAfter;
  bool asked;
  ChooserNext next;
  MenuButtons menu;
};

void PrintTo(const PremadeAddCase& c, std::ostream* os) {
  *os << c.label;
}

class PremadeAdd : public RosterTest, public ::testing::WithParamInterface<PremadeAddCase> {};

TEST_P(PremadeAdd, AddsTheRecordThroughTheWorkingCopy) {
  const PremadeAddCase& c = GetParam();
  FillParty(c.size);
  const GameState before = Game();
  if (c.reply == Reply::Yes) services.dialogs.QueueYes();
  if (c.reply == Reply::No) services.dialogs.QueueNo();

  EXPECT_EQ(AddPremadeCharacter(c.id), c.next);
  qmtest::Pump();

  EXPECT_EQ(Game().PartySize, c.sizeAfter);
  const auto& boxes = services.dialogs.Boxes();
  ASSERT_EQ(boxes.size(), c.asked ? 1u : 0u) << BoxTexts().join("|").toStdString();
  if (c.asked) ExpectBox(boxes[0], kAskAnother);
  EXPECT_EQ(ReadMenuButtons(), c.menu);
  EXPECT_EQ(ui::Screens().IsVisible("MainMenu"), c.next == ChooserNext::BackToMenu);
  for (int k = 1; k <= kPartySlots; ++k) {
    if (k != c.size + 1) {
      EXPECT_EQ(Game().Member(k), before.Member(k)) << "slot " << k;
    }
  }
  // NoSeventh adds nobody, so there is no new slot or working copy to check.
  if (c.sizeAfter == c.size) return;

  // The working copy's Cur fields, ViewMaxHP and the new slot all hold the pre-made character.
  const PremadeCharacter& p = Premade(c.id);
  EXPECT_EQ(Game().CurName, p.Name);
  EXPECT_EQ(Game().CurRace, p.Race);
  EXPECT_EQ(Game().CurClass, p.Class);
  EXPECT_EQ(Game().CurStrength, p.Strength);
  EXPECT_EQ(Game().ViewMaxHP, p.MaxHP);
  EXPECT_EQ(Game().CurMaxHP, p.MaxHP);
  EXPECT_TRUE(qmtest::WorkingCopyHoldsSlot(Game(), c.size + 1));
  PartyMember expected = LeftOver();
  PutCharacterIntoSlot(PremadeRecord(p), expected);
  EXPECT_EQ(Game().Member(c.size + 1), expected);
}

// Pre-made characters fill up to six: the fifth add still asks, the sixth asks nothing and turns
// add off, and with six nobody is added. Unlike a file, a No here leaves view and begin off.
INSTANTIATE_TEST_SUITE_P(Table, PremadeAdd,
                         ::testing::Values(PremadeAddCase{"FirstBraskYes",
                                                          0,
                                                          PremadeId::MBrask,
                                                          Reply::Yes,
                                                          1,
                                                          true,
                                                          ChooserNext::StayOpen,
                                                          {true, false, false}},
                                           PremadeAddCase{"FirstCarrowNo",
                                                          0,
                                                          PremadeId::TobinCarrow,
                                                          Reply::No,
                                                          1,
                                                          true,
                                                          ChooserNext::BackToMenu,
                                                          {true, false, false}},
                                           PremadeAddCase{"FifthYes",
                                                          4,
                                                          PremadeId::MBrask,
                                                          Reply::Yes,
                                                          5,
                                                          true,
                                                          ChooserNext::StayOpen,
                                                          {true, false, false}},
                                           PremadeAddCase{"FifthNo",
                                                          4,
                                                          PremadeId::TobinCarrow,
                                                          Reply::No,
                                                          5,
                                                          true,
                                                          ChooserNext::BackToMenu,
                                                          {true, false, false}},
                                           PremadeAddCase{"SixthAsksNothing",
                                                          5,
                                                          PremadeId::TobinCarrow,
                                                          Reply::None,
                                                          6,
                                                          false,
                                                          ChooserNext::BackToMenu,
                                                          {false, false, false}},
                                           PremadeAddCase{"NoSeventh",
                                                          6,
                                                          PremadeId::MBrask,
                                                          Reply::None,
                                                          6,
                                                          false,
                                                          ChooserNext::BackToMenu,
                                                          {true, false, false}}),
                         [](const auto& info) { return std::string(info.param.label); });

// An empty path keeps the chooser open and changes nothing, not even the menu's visibility.
TEST_F(RosterTest, NoSelectionDoesNothing) {
  FillParty(2);
  const GameState before = Game();
  EXPECT_EQ(AddCharacterFromFile(QString()), ChooserNext::StayOpen);
  EXPECT_TRUE(services.dialogs.Boxes().empty());
  EXPECT_EQ(Game(), before);
  EXPECT_FALSE(ui::Screens().IsVisible("MainMenu"));
}

TEST_F(RosterTest, AFileThatCannotBeReadAddsNobodyAndSaysWhy) {
  QFile shortFile(GameFile("Short.CHA"));
  ASSERT_TRUE(shortFile.open(QIODevice::WriteOnly));
  // One byte short of the 18 a character file holds.
  shortFile.write(QByteArray(17, '\x03'));
  shortFile.close();
  const struct {
    QString path;
    QString ending;
  } cases[] = {
      {GameFile("Short.CHA"), "it holds 17 bytes where a character file has 18."},
      {GameFile("Gone.CHA"), ""},
  };
  for (const auto& c : cases) {
    // The party and the box log are reset on each pass so each case sees exactly one box and
    // compares with its own before state.
    FillParty(2);
    services.dialogs.Clear();
    const GameState before = Game();
    EXPECT_EQ(AddCharacterFromFile(c.path), ChooserNext::StayOpen);
    ASSERT_EQ(services.dialogs.Boxes().size(), 1u);
    const qmtest::BoxRecord& box = services.dialogs.Boxes()[0];
    EXPECT_TRUE(box.text.startsWith("The character file \"" + c.path + "\" could not be read"))
        << box.text.toStdString();
    EXPECT_TRUE(box.text.endsWith(c.ending)) << box.text.toStdString();
    EXPECT_EQ(box.icon, ui::Icon::Exclamation);
    EXPECT_EQ(box.buttons, ui::Buttons::Ok);
    EXPECT_EQ(Game(), before);
  }
}

// The first add gets Yes and keeps the chooser open, the second No; nothing stops the same file
// filling two slots.
TEST_F(RosterTest, TheSameFileMayJoinTwice) {
  const QString path = WriteFile("Ila Sorn.CHA", kFileCharacter);
  services.dialogs.QueueYes();
  services.dialogs.QueueNo();
  EXPECT_EQ(AddCharacterFromFile(path), ChooserNext::StayOpen);
  EXPECT_EQ(AddCharacterFromFile(path), ChooserNext::BackToMenu);
  EXPECT_EQ(Game().PartySize, 2);
  EXPECT_EQ(Game().Member(1).Name, "Ila Sorn");
  EXPECT_EQ(Game().Member(2).Name, "Ila Sorn");
}

TEST_F(RosterTest, CodesFromAFileAreKeptAsTheyAre) {
  // Race 200 and class 0 lie outside the 1 to 11 the class checks use, yet are stored without
  // change.
  const QString path = WriteFile("Odd.CHA", {7, "Odd", 200, 0, 1, 2, 3, 4, 5});
  // The No answers the ask-another box, so the add ends there and its result is not needed.
  services.dialogs.QueueNo();
  AddCharacterFromFile(path);
  EXPECT_EQ(Game().Member(1).Sex, 7);
  EXPECT_EQ(Game().Member(1).Race, 200);
  EXPECT_EQ(Game().Member(1).Class, 0);
}

// Which fields each way of joining writes, from a state where every field
// holds a value of its own: the record's fields of the new slot, nothing else
// of it; a file never passes through the working copy, a pre-made character
// does, and leaves it holding the new member whole.
TEST_F(RosterTest, EachWayOfJoiningWritesTheRecordFieldsOfTheNewSlotOnly) {
  using qmtest::Union;
  const QString path = WriteFile("Ila Sorn.CHA", kFileCharacter);
  const struct {
    const char* label;
    std::function<ChooserNext()> join;
    std::set<std::string> changed;
    bool throughTheCopy;
  } rows[] = {
      {"a character file", [&path] { return AddCharacterFromFile(path); },
       Union({{"PartySize"}, qmtest::RecordSlotFields(3)}), false},
      {"a pre-made character", [] { return AddPremadeCharacter(PremadeId::MBrask); },
       Union(
           {{"PartySize", "ViewMaxHP"}, qmtest::RecordSlotFields(3), qmtest::WorkingCopyFields()}),
       true},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.label);
    // Every field gets its own value, so ChangedFields lists exactly the fields the join wrote;
    // with two members the new one goes to slot 3.
    qmtest::FillDistinct(Game(), 1);
    Game().PartySize = 2;
    const GameState before = Game();
    services.dialogs.QueueNo();  // no other character
    EXPECT_EQ(row.join(), ChooserNext::BackToMenu);
    EXPECT_EQ(qmtest::ChangedFields(before, Game()), row.changed);
    if (row.throughTheCopy) {
      EXPECT_TRUE(qmtest::WorkingCopyHoldsSlot(Game(), 3));
    }
  }
}

// The three pre-made records, each with sex 0, and the portrait name each carries.
TEST(PremadeCharacters, TheThreeRecords) {
  struct Row {
    PremadeId id;
    CharacterRecord record;
    const char* portrait;
  };
  const Row rows[] = {
      {PremadeId::TobinCarrow, {0, "Tobin Carrow", 12, 12, 16, 21, 22, 20, 50}, "TOBINCARROW"},
      {PremadeId::MBrask, {0, "M Brask", 12, 13, 22, 15, 22, 20, 50}, "MiloBrask"},
      {PremadeId::Magnus, {0, "Magnus", 13, 14, 21, 13, 3, 3, 48}, "Magnus"},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(PremadeRecord(Premade(row.id)), row.record) << row.portrait;
    EXPECT_STREQ(Premade(row.id).portrait, row.portrait);
  }
  PartyMember golem;
  // Magnus gets hit points of 48, a weapon code and an armour code on top of his record.
  GivePremadeExtras(Premade(PremadeId::Magnus), golem);
  EXPECT_EQ(golem.HP, 48);
  EXPECT_EQ(golem.Weapon, 7.7);
  EXPECT_EQ(golem.Armor, 6.4);
  // Tobin Carrow's extras leave every field of the left-over member as it was.
  PartyMember tobin = LeftOver();
  GivePremadeExtras(Premade(PremadeId::TobinCarrow), tobin);
  EXPECT_EQ(tobin, LeftOver());
}

}  // namespace
}  // namespace qm
