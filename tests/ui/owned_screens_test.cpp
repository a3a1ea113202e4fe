// Owned screens and stacked input blocks: the screen manager's table of rows
// (a screen over its owner holds the owner's input, and closes with it or
// passes to the owner's owner) and blocks that stack by token.
#include <gtest/gtest.h>

#include <map>

#include "support/screen_driver.h"
#include "test_screens.h"

namespace qmtest {
namespace {

// Rows for the test screens: B holds its owner and closes with it, P holds
// its owner and passes on, Q passes on too, N does not hold its owner and
// closes with it. A, W and Z have no row.
class OwnedTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    RegisterLogScreens({"A", "B", "P", "Q", "N", "W", "Z"}, &log);
    ui::Screens().SetOwnedRule("B", {true, ui::OnOwnerGone::Close});
    ui::Screens().SetOwnedRule("P", {true, ui::OnOwnerGone::PassOn});
    ui::Screens().SetOwnedRule("Q", {true, ui::OnOwnerGone::PassOn});
    ui::Screens().SetOwnedRule("N", {false, ui::OnOwnerGone::Close});
  }
  void TearDown() override {
    for (const char* name : {"B", "P", "Q", "N"}) ui::Screens().SetOwnedRule(name, {});
    ScreenTest::TearDown();
  }
  QStringList log;
};

// One scenario: steps ("show X", "hide X", "close X"), then the screens open
// at the end, those taking input, the owners, and the active screen.
struct OwnedCase {
  const char* name;
  QStringList steps;
  QStringList open;
  QStringList takingInput;
  std::map<QString, QString> owners;  // owned -> owner ("" for none)
  const char* active;
};

const OwnedCase kOwnedCases[] = {
    {"OwnedHoldsItsOwner", {"show A", "show B"}, {"A", "B"}, {"B"}, {{"B", "A"}}, "B"},
    {"ClosingTheOwnedGivesTheOwnerBack", {"show A", "show B", "close B"}, {"A"}, {"A"}, {}, "A"},
    {"ClosingTheOwnerClosesTheOwned",
     {"show Z", "show A", "show B", "close A"},
     {"Z"},
     {"Z"},
     {},
     "Z"},
    {"HidingTheOwnerClosesTheOwned",
     {"show Z", "show A", "show B", "hide A"},
     {"A", "Z"},
     {"A", "Z"},
     {},
     "Z"},
    {"PassOnGoesToNobodyWithoutAnOwnersOwner",
     {"show A", "show P", "close A"},
     {"P"},
     {"P"},
     {{"P", ""}},
     "P"},
    {"PassOnGoesToTheOwnersOwner",
     {"show A", "show P", "show Q", "close P"},
     {"A", "Q"},
     {"Q"},
     {{"Q", "A"}},
     "Q"},
    {"PassOnWhenTheOwnerHides",
     {"show A", "show P", "show Q", "hide P"},
     {"A", "P", "Q"},
     {"P", "Q"},
     {{"Q", "A"}, {"P", "A"}},
     "Q"},
    {"NestedOwnersCloseTogether",
     {"show Z", "show A", "show B", "show N", "close A"},
     {"Z"},
     {"Z"},
     {},
     "Z"},
    {"NestedCloseThenPassOn",
     {"show A", "show B", "show P", "close A"},
     {"P"},
     {"P"},
     {{"P", ""}},
     "P"},
    {"AScreenThatDoesNotHoldLeavesItsOwnerFree",
     {"show A", "show N"},
     {"A", "N"},
     {"A", "N"},
     {{"N", "A"}},
     "N"},
    {"ClosingInTheMiddleOfAChainFreesOnlyItsOwner",
     {"show A", "show P", "show Q", "close Q"},
     {"A", "P"},
     {"P"},
     {{"P", "A"}},
     "P"},
};

class OwnedTable : public OwnedTest, public ::testing::WithParamInterface<OwnedCase> {};

TEST_P(OwnedTable, EndsAsExpected) {
  const OwnedCase& c = GetParam();
  for (const QString& step : c.steps) {
    const QStringList parts = step.split(' ');
    if (parts[0] == "show") ui::Screens().Show(parts[1]);
    if (parts[0] == "hide") ui::Screens().Hide(parts[1]);
    if (parts[0] == "close") ui::Screens().Close(parts[1]);
    Pump();
  }
  QStringList open, taking;
  for (const char* name : {"A", "B", "P", "Q", "N", "Z"}) {
    if (ui::Screens().IsOpen(name)) open << name;
    if (ui::Screens().TakesInput(name)) taking << name;
    // The owner's hold is its own: it never shows as the game's disabling.
    if (ui::Screens().IsOpen(name)) {
      EXPECT_TRUE(ui::Screens().IsEnabled(name)) << name;
    }
  }
  EXPECT_EQ(open, c.open);
  EXPECT_EQ(taking, c.takingInput);
  for (const auto& [owned, owner] : c.owners) {
    ui::Screen* o = ui::Screens().OwnerOf(owned);
    EXPECT_EQ(o ? o->Name() : QString(), owner) << owned.toStdString();
  }
  EXPECT_EQ(ui::Screens().Active(), QString(c.active));
}

INSTANTIATE_TEST_SUITE_P(Rows, OwnedTable, ::testing::ValuesIn(kOwnedCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(OwnedTest, TheOwnerIsActivatedOnceWhenTheOwnedCloses) {
  ui::Screens().Show("A");
  ui::Screens().Show("B");
  Pump();
  log.clear();
  auto* a = static_cast<LogScreen*>(ui::Screens().Find("A"));
  int presses = 0;
  a->onButton = [&] { ++presses; };
  a->button->Click();  // held: nothing happens
  EXPECT_EQ(presses, 0);
  Click("B", "Command1");
  ui::Screens().Close("B");
  EXPECT_TRUE(log.filter("activate").isEmpty());  // queued, never inside Close
  Pump();
  EXPECT_EQ(log, QStringList({"unload B", "activate A"}));
  Click("A", "Command1");
  EXPECT_EQ(presses, 1);
}

TEST_F(OwnedTest, SetOwnerNamesTheOwnerExplicitly) {
  ui::Screens().Show("Z");
  ui::Screens().Show("A");
  ui::Screens().Show("B");
  ui::Screens().SetOwner("B", ui::Screens().Find("Z"));
  EXPECT_TRUE(ui::Screens().TakesInput("A"));
  EXPECT_FALSE(ui::Screens().TakesInput("Z"));
  ui::Screens().Close("Z");
  EXPECT_FALSE(ui::Screens().IsOpen("B"));
  Pump();
  EXPECT_EQ(ui::Screens().Active(), QString("A"));
}

TEST_F(OwnedTest, AScreenWithoutARowHasNoOwner) {
  ui::Screens().Show("A");
  ui::Screens().Show("Z");
  EXPECT_EQ(ui::Screens().OwnerOf("Z"), nullptr);
  EXPECT_TRUE(ui::Screens().TakesInput("A"));
}

TEST_F(OwnedTest, TheOwnedClosesItsOwnerInItsOwnHandler) {
  ui::Screens().Show("Z");
  ui::Screens().Show("A");
  auto* b = static_cast<LogScreen*>(ui::Screens().Show("B"));
  Pump();
  b->onButton = [] {
    ui::Screens().Close("A");  // closes B too, while its handler runs
    ui::Screens().Show("Z");
  };
  Click("B", "Command1");
  EXPECT_FALSE(ui::Screens().IsOpen("A"));
  EXPECT_FALSE(ui::Screens().IsOpen("B"));
  EXPECT_EQ(ui::Screens().Active(), QString("Z"));
}

// ------------------------------------------------------------------ blocks

TEST_F(OwnedTest, BlocksStackAndLiftInAnyOrder) {
  for (bool firstFirst : {true, false}) {
    SCOPED_TRACE(firstFirst ? "first lifted first" : "second lifted first");
    for (const char* name : {"A", "W", "Z"}) ui::Screens().Show(name);
    const ui::BlockToken first = ui::Screens().Block({"A", "W"});
    const ui::BlockToken second = ui::Screens().Block({"W", "Z"});
    EXPECT_FALSE(ui::Screens().TakesInput("A"));
    EXPECT_TRUE(ui::Screens().TakesInput("W"));
    EXPECT_FALSE(ui::Screens().TakesInput("Z"));
    ui::Screens().Lift(firstFirst ? first : second);
    EXPECT_EQ(ui::Screens().TakesInput("A"), !firstFirst);
    EXPECT_TRUE(ui::Screens().TakesInput("W"));
    EXPECT_EQ(ui::Screens().TakesInput("Z"), firstFirst);
    ui::Screens().Lift(firstFirst ? second : first);
    ui::Screens().Lift(first);  // a second lift does nothing
    for (const char* name : {"A", "Z"}) EXPECT_TRUE(ui::Screens().TakesInput(name)) << name;
    ui::Screens().Reset();
  }
}

TEST_F(OwnedTest, ABlockWithAnOwnerLiftsWhenTheOwnerCloses) {
  ui::Screen* z = ui::Screens().Show("Z");
  ui::Screens().Show("A");
  ui::Screens().Block({"Z"}, z);
  const ui::BlockToken other = ui::Screens().Block({"Z", "A"});
  EXPECT_FALSE(ui::Screens().TakesInput("A"));
  ui::Screens().Hide("Z");  // hiding is not closing
  EXPECT_FALSE(ui::Screens().TakesInput("A"));
  ui::Screens().Close("Z");
  EXPECT_TRUE(ui::Screens().TakesInput("A"));
  ui::Screens().Show("P");  // the other block still holds what it held
  EXPECT_FALSE(ui::Screens().TakesInput("P"));
  ui::Screens().Lift(other);
  EXPECT_TRUE(ui::Screens().TakesInput("P"));
}

TEST_F(OwnedTest, ABlockAndAnOwnedScreenBothHold) {
  ui::Screens().Show("A");
  ui::Screens().Show("B");
  const ui::BlockToken block = ui::Screens().Block({"A", "B"});
  ui::Screens().Close("B");
  EXPECT_TRUE(ui::Screens().TakesInput("A"));
  ui::Screens().Show("Z");
  EXPECT_FALSE(ui::Screens().TakesInput("Z"));
  ui::Screens().Lift(block);
  EXPECT_TRUE(ui::Screens().TakesInput("Z"));
}

}  // namespace
}  // namespace qmtest
