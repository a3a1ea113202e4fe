// The shops and the inventory as owners: while a screen they opened over
// themselves is open (the purchase picker, the member picker, the inventory,
// the trade picker) they take no input, neither clicks nor keys; once it
// closes they take input again. The statistics panel does not hold the
// inventory.
#include <gtest/gtest.h>

#include <QTest>
#include <ostream>
#include <utility>
#include <vector>

#include "items/items_fixture.h"
#include "ui/controls.h"

namespace qm {
namespace {

using qmtest::Click;
using qmtest::ControlOf;
using qmtest::Pump;

using ClickStep = std::pair<const char*, const char*>;  // screen, control

struct OwnedCase {
  const char* name;
  const char* shop;                 // the shop the case starts in
  std::vector<ClickStep> openedBy;  // the player's clicks that open the owned screen
  const char* owned;
  const char* owner;
  std::vector<const char*> probes;  // the owner's controls clicked and keyed
  ClickStep closedBy;               // the click that closes the owned screen
  bool holdsOwner;
  double mainQuestStage = 0;  // the story's stage while the case runs
};

const ClickStep kWarbladeInventory[] = {{"Warblade", "Command2"}, {"INVECHAR", "Command2"}};

std::vector<ClickStep> WarbladeInventoryThen(std::vector<ClickStep> more) {
  std::vector<ClickStep> steps(std::begin(kWarbladeInventory), std::end(kWarbladeInventory));
  steps.insert(steps.end(), more.begin(), more.end());
  return steps;
}

const OwnedCase kCases[] = {
    {"PurchasePickerHoldsTheWeaponShop",
     "Warblade",
     {{"Warblade", "Label5"}},
     "characterlist2",
     "Warblade",
     {"Label4", "Command3", "Command2"},
     {"characterlist2", "Command1"},
     true},
    {"PurchasePickerHoldsTheScrollShop",
     "ScrollShop",
     {{"ScrollShop", "Label5"}},
     "characterlist2",
     "ScrollShop",
     {"Label4", "Command2", "Command1"},
     {"characterlist2", "Command1"},
     true},
    {"MemberPickerHoldsTheShop",
     "Warblade",
     {{"Warblade", "Command2"}},
     "INVECHAR",
     "Warblade",
     {"Label5", "Command3", "Command1"},
     {"INVECHAR", "Command7"},
     true},
    {"InventoryHoldsTheShopItWasOpenedFrom",
     "Warblade",
     WarbladeInventoryThen({}),
     "Inventory",
     "Warblade",
     {"Label5", "Command3", "Command1"},
     {"Inventory", "Command5"},
     true},
    {"InventoryHoldsTheEnchantress",
     "Enchantress",
     {{"Enchantress", "Command1"}, {"INVECHAR", "Command2"}},
     "Inventory",
     "Enchantress",
     {"Command3", "Command2"},
     {"Inventory", "Command5"},
     true},
    {"TradePickerHoldsTheInventory",
     "Warblade",
     WarbladeInventoryThen({{"Inventory", "Command1"}, {"Inventory", "ITEM1"}}),
     "characterlist",
     "Inventory",
     {"Command3", "Command8", "Command5"},
     {"characterlist", "Command3"},
     true},
    {"StatScreenLeavesTheInventoryFree",
     "Warblade",
     WarbladeInventoryThen({{"Inventory", "Command8"}}),
     "StatScreen",
     "Inventory",
     {"Command3"},
     {"StatScreen", "Command1"},
     false},
    // At the pact Harkus offers to forge the ore into each member's fifth
    // slot: not while an inventory open over his shop would write it back.
    {"InventoryHoldsHarkusAndHisForge",
     "HarkusWeapons",
     {{"HarkusWeapons", "Command2"}, {"INVECHAR", "Command2"}},
     "Inventory",
     "HarkusWeapons",
     {"Command3", "Chat", "Command1"},
     {"Inventory", "Command5"},
     true,
     3},
};

void PrintTo(const OwnedCase& c, std::ostream* os) {
  *os << c.name;
}

// What a probe could change: a box, a screen shown or closed, the gold.
struct Trace {
  int boxes;
  QStringList screens;
  double gold;
  bool operator==(const Trace&) const = default;
};

class OwnedScreensTest : public qmtest::ItemsTest, public ::testing::WithParamInterface<OwnedCase> {
 protected:
  void SetUp() override {
    ItemsTest::SetUp();
    Game().Member(2).Item = {kLongSword, 0, 0, 0, 0};
    qmtest::ShowMainWindow();
  }
  Trace Now() const {
    return {static_cast<int>(services.dialogs.Boxes().size()), ui::Screens().StackingOrder(),
            Game().PartyGold};
  }
  // Clicks the control, then presses Space and Enter on it as on a focused
  // button.
  void Probe(const QString& screen, const QString& control) {
    ui::Control* c = ControlOf(screen, control);
    ASSERT_NE(c, nullptr) << control.toStdString();
    c->Click();
    Pump();
    if (dynamic_cast<ui::CommandButton*>(c) == nullptr) return;
    for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return}) {
      QTest::keyClick(c->Widget(), key);
      Pump();
    }
  }
};

TEST_P(OwnedScreensTest, TheOwnerTakesNoInputUntilItsScreenCloses) {
  const OwnedCase& c = GetParam();
  Game().MainQuestStage = c.mainQuestStage;
  ui::Screens().Show(c.shop);
  Pump();
  for (const auto& [screen, control] : c.openedBy) Click(screen, control);
  Pump();
  ASSERT_TRUE(ui::Screens().IsVisible(c.owned));
  ASSERT_EQ(ui::Screens().OwnerOf(c.owned), ui::Screens().Find(c.owner));
  EXPECT_EQ(ui::Screens().TakesInput(c.owner), !c.holdsOwner);
  EXPECT_TRUE(ui::Screens().IsEnabled(c.owner));  // the hold is not the game's disabling

  if (c.holdsOwner) {
    for (const char* probe : c.probes) {
      SCOPED_TRACE(probe);
      const Trace before = Now();
      Probe(c.owner, probe);
      EXPECT_EQ(Now(), before);
    }
  }
  const auto [closeScreen, closeControl] = c.closedBy;
  Click(closeScreen, closeControl);
  Pump();
  ASSERT_FALSE(ui::Screens().IsOpen(c.owned));
  ASSERT_TRUE(ui::Screens().TakesInput(c.owner));
  EXPECT_EQ(ui::Screens().Active(), c.owner);

  // The owner answers again: its first probe does what it does.
  services.dialogs.Clear();
  const Trace before = Now();
  Probe(c.owner, c.probes.front());
  EXPECT_NE(Now(), before);
}

INSTANTIATE_TEST_SUITE_P(Owners, OwnedScreensTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qm
