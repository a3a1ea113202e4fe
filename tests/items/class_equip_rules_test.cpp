/*
 * Tests which items each class may not equip: ClassRefusesItem is checked against a hand-written
 * table of every class and every pack code, and also against the rule table's own coverage.
 * CheckClassCanUse is then tested through a recording dialog service to show that a refusal shows
 * exactly one message box and an allowed item shows none.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <vector>

#include "items/pack_codes.h"
#include "state/item_catalog.h"
#include "state/item_codes.h"
#include "ui/services.h"

namespace {

using qmtest::PackCodes;

// This is an exact comparison of doubles. It works because the listed codes and the pack codes are
// written as the same literals.
bool Listed(const std::vector<double>& list, double code) {
  return std::find(list.begin(), list.end(), code) != list.end();
}

// The refusals per class, written out with plain literals from the game's
// rules. allowOnly: the list is the only codes the class may equip.
struct ClassCase {
  int classCode;
  // When false, the list holds the codes the class refuses. When true, the list holds the only
  // codes it may equip and everything else is refused.
  bool allowOnly;
  // The item codes of that class's row.
  std::vector<double> list;
};

const std::vector<double> kLight = {6, 7, 4.1, 6.1, 7.3, 5.5, 6.3, 7.4, 8, 8.1, 9.1};
const std::vector<double> kNoKnightOrRose = {8, 9.1};

std::vector<ClassCase> ExpectedRules() {
  return {
      {1, false, kLight},                        // Assassin
      {2, false, {5.5, 6.3, 7.4, 8, 8.1, 9.1}},  // Barbarian
      {3,
       false,
       {8, 9.1, 1, 2.1, 3, 4, 4.1, 4.2, 5.1, 5.2, 5.6, 6.1, 6.6, 7.1, 7.2, 7.3}},  // Cleric
      {4, false, {1.1, 3.1, 5, 5.1, 6, 6.2, 7, 8, 9.1}},                           // Gladiator
      {5, false, {}},                                                              // Knight
      {6, true, {1, 2, 2.1, 4.3, 4.4, 6.5}},                                       // Mage
      {7, false, kLight},                                                          // Merchant
      {8, false, kNoKnightOrRose},                                                 // Ranger
      {9, false, kLight},                                                          // Thief
      {10, false, kNoKnightOrRose},                                                // Warrior
      {11, false, {}},                                                             // Power Mage
      {12, false, {}},                                                             // Storywriter
      {13, false, {}},                                                             // Programmer
      {14, false, {}},                                                             // Bodyguard
      {0, false, {}},  // no row: never refuses
      {15, false, {}},
      {-1, false, {}},
  };
}

TEST(ClassEquipRules, EveryClassAgainstEveryPackCode) {
  const std::vector<double> codes = PackCodes();
  // This guards the pack-code list itself, so the nested loop below is known to cover all 54
  // codes.
  ASSERT_EQ(codes.size(), 54u);
  for (const ClassCase& c : ExpectedRules()) {
    for (double code : codes) {
      // For the Mage (allowOnly true), code 1 is listed, so true != true gives false and the item
      // is allowed, while code 8 is unlisted, so true != false gives true and the item is refused.
      // For the Assassin (allowOnly false), code 6 is listed, so false != true gives true and the
      // item is refused.
      const bool expected = c.allowOnly != Listed(c.list, code);
      EXPECT_EQ(qm::ClassRefusesItem(c.classCode, code), expected)
          << "class " << c.classCode << " code " << code;
    }
  }
}

TEST(ClassEquipRules, ClericTakesBluntWeaponsAndVornWeapons) {
  for (double code : {1.1, 2.0, 3.1, 5.0, 6.2, 6.0, 7.0, 7.6, 7.7, 7.8, 7.9, 7.91, 7.92, 7.93, 7.94,
                      4.3, 4.4, 5.3, 5.4, 5.5, 6.3, 6.4, 6.5, 7.4, 7.5, 8.1, 9.0,  10.0, 10.1}) {
    EXPECT_FALSE(qm::ClassRefusesItem(3, code)) << code;
  }
  EXPECT_TRUE(qm::ClassRefusesItem(3, qm::kKnightsMail));
  EXPECT_TRUE(qm::ClassRefusesItem(3, qm::kRoseMail));
}

TEST(ClassEquipRules, GladiatorTakesVornMaceAndMorningstarButNotThePlainOnes) {
  EXPECT_FALSE(qm::ClassRefusesItem(4, qm::kVornMace));
  EXPECT_FALSE(qm::ClassRefusesItem(4, qm::kVornMorningstar));
  EXPECT_TRUE(qm::ClassRefusesItem(4, qm::kMace));
  EXPECT_TRUE(qm::ClassRefusesItem(4, qm::kMorningstar));
}

TEST(ClassEquipRules, VornWeaponsAreRefusedToTheMageOnly) {
  for (double code : {7.6, 7.7, 7.8, 7.9, 7.91, 7.92, 7.93, 7.94}) {
    for (int cls = 1; cls <= 14; ++cls) {
      EXPECT_EQ(qm::ClassRefusesItem(cls, code), cls == 6) << cls << " " << code;
    }
  }
}

TEST(ClassEquipRules, ClassThatIsNoWholeNumberNeverRefuses) {
  // A class that is not a whole number, NaN included, never refuses, even for the empty slot code.
  for (double cls : {6.5, 0.999, std::numeric_limits<double>::quiet_NaN()}) {
    EXPECT_FALSE(qm::ClassRefusesItem(cls, qm::kPlateMail)) << cls;
    EXPECT_FALSE(qm::ClassRefusesItem(cls, qm::kEmptySlot)) << cls;
  }
}

// Each of the classes 1 to 14 must appear in exactly one rule. A class in two rules would show up
// twice in the sorted list and fail the equality check, and a missing class would leave a gap.
TEST(ClassEquipRules, TableCoversTheFourteenClassesOnce) {
  std::vector<int> covered;
  for (const qm::ClassEquipRule& rule : qm::ClassEquipRules()) {
    covered.insert(covered.end(), rule.classes.begin(), rule.classes.end());
  }
  std::sort(covered.begin(), covered.end());
  const std::vector<int> all = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
  EXPECT_EQ(covered, all);
}

// Records the message boxes shown.
class RecordingDialogs : public ui::Dialogs {
 public:
  struct Box {
    QString text;
    ui::Buttons buttons;
    ui::Icon icon;
    ui::Title title;
  };
  std::vector<Box> boxes;

  ui::Answer Message(const QString& text, ui::Buttons buttons, ui::Icon icon,
                     const ui::Title& title) override {
    boxes.push_back({text, buttons, icon, title});
    return ui::Answer::Ok;
  }
  QString Input(const QString&, const ui::Title&, const QString&) override {
    ADD_FAILURE() << "unexpected input box";
    return {};
  }
};

class CheckClassCanUseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The service's previous dialogs pointer is saved and restored in TearDown, so later tests do
    // not see this fixture's recorder after it is destroyed.
    saved_ = ui::Svc().dialogs;
    ui::Svc().dialogs = &dialogs_;
  }
  void TearDown() override { ui::Svc().dialogs = saved_; }

  RecordingDialogs dialogs_;
  ui::Dialogs* saved_ = nullptr;
};

TEST_F(CheckClassCanUseTest, MageRefusedAnEmptySlotOrScrollSeesTheClassMessageOnce) {
  for (double code : {qm::kEmptySlot, qm::kHealingScroll, qm::kVornDagger}) {
    dialogs_.boxes.clear();
    // CheckClassCanUse returns true for a refusal. A refused Mage must see exactly one box with
    // the fixed text, title, Ok button and no icon.
    EXPECT_TRUE(qm::CheckClassCanUse(6, code)) << code;
    ASSERT_EQ(dialogs_.boxes.size(), 1u) << code;
    const RecordingDialogs::Box& box = dialogs_.boxes[0];
    EXPECT_EQ(box.text, QStringLiteral("That character can't use that item."));
    EXPECT_EQ(box.buttons, ui::Buttons::Ok);
    EXPECT_EQ(box.icon, ui::Icon::None);
    EXPECT_EQ(box.title, ui::Title(QStringLiteral("Wrong Class Type")));
  }
}

TEST_F(CheckClassCanUseTest, AllowedItemShowsNothing) {
  // Allowed items return false and show no box at all.
  EXPECT_FALSE(qm::CheckClassCanUse(6, qm::kLangsLeather));
  EXPECT_FALSE(qm::CheckClassCanUse(5, qm::kRoseMail));
  EXPECT_FALSE(qm::CheckClassCanUse(14, qm::kEmptySlot));
  EXPECT_TRUE(dialogs_.boxes.empty());
}

}  // namespace
