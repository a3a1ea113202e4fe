// The screens opened over a town's service screen are owned screens: while
// one is open its owner takes neither clicks nor keys, the owner takes input
// again once it closes, and it closes when its owner closes.
#include <QTest>
#include <vector>

#include "world/town_test_fixture.h"

namespace qm {
namespace {

struct Step {
  const char* screen;
  const char* control;
  bool yes = false;  // the price question that comes before the picker
};

struct OwnedRow {
  const char* owned;
  const char* owner;
  std::vector<Step> path;   // from the town of Wenbury
  const char* closeButton;  // the owned screen's own way out
  const char* ownerButton;  // a button of the owner that does something seen
  bool asks = false;        // that button asks a question first
};

const OwnedRow kOwnedRows[] = {
    {"InnRoom",
     "LocalInn",
     {{"GenericTown", "INN"}, {"LocalInn", "Command1"}},
     "Command5",
     "Command1"},  // renting again
    {"PhysicalTraining",
     "TrainingHall",
     {{"GenericTown", "TRAINING"}, {"TrainingHall", "Command5"}},
     "Command5",
     "Command3"},  // leaving the hall
    {"characterlist3",
     "PhysicalTraining",
     {{"GenericTown", "TRAINING"},
      {"TrainingHall", "Command5"},
      {"PhysicalTraining", "Command1", true}},
     "Command7",
     "Command2",
     true},  // a second kind of training
    {"ChooseOpponent",
     "TrainingHall",
     {{"GenericTown", "TRAINING"}, {"TrainingHall", "Command4"}},
     "Command2",
     "Command3"},  // leaving the hall under a pending practice fight
};

enum class Input { Mouse, Key };

class OwnedTownScreensTest : public TownTest {
 protected:
  void SetUp() override {
    TownTest::SetUp();
    qmtest::ShowMainWindow();
    TrainableParty();
  }
  void TearDown() override {
    ui::Screens().Window()->hide();
    TownTest::TearDown();
  }

  void OpenOwned(const OwnedRow& row) {
    ui::Screens().Reset();
    services.dialogs.Clear();
    Enter(1);
    for (const Step& step : row.path) {
      if (step.yes) services.dialogs.QueueYes();
      Click(step.screen, step.control);
    }
    ASSERT_TRUE(Visible(row.owned));
  }

  // What a press on the owner would change.
  struct Seen {
    size_t boxes;
    double gold;
    QStringList open;
    bool operator==(const Seen&) const = default;
  };
  Seen Now() const {
    return {services.dialogs.Boxes().size(), Game().PartyGold, ui::Screens().StackingOrder()};
  }

  // Presses the owner's button as the player would (a question it asks is
  // answered No).
  void Press(const OwnedRow& row, Input input, bool answered) {
    ui::Control* button = ControlOf(row.owner, row.ownerButton);
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->Visible());
    if (answered) services.dialogs.QueueNo();
    if (input == Input::Mouse) {
      QTest::mouseClick(button->Widget(), Qt::LeftButton);
    } else {
      QTest::keyClick(button->Widget(), Qt::Key_Space);
    }
    Pump();
  }
};

TEST_F(OwnedTownScreensTest, TheOwnerTakesNoInputUntilItsOwnedScreenCloses) {
  for (const OwnedRow& row : kOwnedRows) {
    for (Input input : {Input::Mouse, Input::Key}) {
      SCOPED_TRACE(std::string(row.owned) + (input == Input::Mouse ? " mouse" : " key"));
      OpenOwned(row);
      EXPECT_EQ(ui::Screens().OwnerOf(row.owned), ui::Screens().Find(row.owner));
      EXPECT_FALSE(ui::Screens().TakesInput(row.owner));
      const Seen before = Now();
      Press(row, input, false);
      EXPECT_EQ(Now(), before);
      services.dialogs.Clear();

      Click(row.owned, row.closeButton);
      EXPECT_FALSE(Open(row.owned));
      EXPECT_TRUE(ui::Screens().TakesInput(row.owner));
      EXPECT_EQ(ui::Screens().Active(), row.owner);
      const Seen after = Now();
      Press(row, input, row.asks);
      EXPECT_FALSE(Now() == after);
    }
  }
}

TEST_F(OwnedTownScreensTest, TheOwnedScreenClosesWithItsOwner) {
  for (const OwnedRow& row : kOwnedRows) {
    SCOPED_TRACE(row.owned);
    OpenOwned(row);
    const QString owner = row.owner;
    ui::RunHandler([owner] { ui::Screens().Close(owner); });
    Pump();
    EXPECT_FALSE(Open(row.owner));
    EXPECT_FALSE(Open(row.owned));
  }
}

}  // namespace
}  // namespace qm
