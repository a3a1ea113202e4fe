// The frame of the service screens, through a service screen of the test's
// own: thanks, the inventory, the exit and the politeness rule.
#include "world/service_frame.h"

#include "ui/controls.h"
#include "world/town_screens.h"
#include "world/town_test_fixture.h"

namespace qm {
namespace {

// A screen of the test's own that the service opens over itself.
constexpr const char* kOwnedScreen = "OwnedScreen";

// A ServiceScreen of kind TrainingHall, so rudeness texts speak of the trainer. Each button drives
// one part of the frame: thanks, the inventory, leaving, an owned screen and a plain box.
class TestService : public ServiceScreen {
 public:
  TestService() : ServiceScreen("TestService", ServiceKind::TrainingHall) {
    SetClientSize(3000, 3000);
    // Buttons are 400 tall and 480 apart, starting at 120, so the five fit inside the 3000 client
    // height without overlapping.
    auto add = [this](const char* name, int top, std::function<void()> f) {
      auto* b = new ui::CommandButton(this, name, QRect(120, top, 2000, 400), name);
      b->onClick = std::move(f);
    };
    add("Thank", 120, [this] { Thank("You are welcome."); });
    add("Inventory", 600, [this] { OpenInventory(); });
    // The callback's SpareFlag is the test's sign that Leave ran it after the goodbye.
    add("Exit", 1080, [this] { Leave(kGoodbyeText, [] { Game().SpareFlag = 1; }); });
    add("Owned", 1560, [] { ui::Screens().Show(kOwnedScreen); });
    add("Box", 2040, [] { ui::MsgBox("Just a box."); });
  }
};

class ServiceFrameTest : public TownTest {
 protected:
  void SetUp() override {
    TownTest::SetUp();
    ui::Screens().Register("TestService", [] { return std::make_unique<TestService>(); });
    ui::Screens().Register(kOwnedScreen, [] { return std::make_unique<ui::Screen>(kOwnedScreen); });
    // The Close rule makes the owned screen go when its owner closes;
    // OwnedScreensCloseWithTheirOwner depends on it.
    ui::Screens().SetOwnedRule(kOwnedScreen, {true, ui::OnOwnerGone::Close});
  }
  void OpenService(double town) {
    Enter(town);
    // Opened from inside a handler, as a town button would. The dialogs are cleared afterwards, so
    // Texts() starts empty for each test.
    ui::RunHandler([] { OpenFromTown(TownScreenOf(Game()), "TestService"); });
    Pump();
    services.dialogs.Clear();
  }
  bool Penalised() const { return Game().RudenessCount > 0; }
};

TEST_F(ServiceFrameTest, ThanksThenExitIsPolite) {
  OpenService(4);
  Click("TestService", "Thank");
  Click("TestService", "Exit");
  EXPECT_FALSE(Penalised());
  EXPECT_EQ(Texts(), QStringList({"You are welcome.", "Goodbye!  Come again!"}));
  EXPECT_EQ(Game().SpareFlag, 1);
  EXPECT_FALSE(Open("TestService"));
  EXPECT_TRUE(Visible("GenericTown"));
}

// The inventory round trip clears the thanks. The third of the four texts is the rudeness message.
TEST_F(ServiceFrameTest, ReturningFromTheInventoryForgetsTheThanks) {
  OpenService(4);
  Click("TestService", "Thank");
  Click("TestService", "Inventory");
  EXPECT_TRUE(Visible("INVECHAR"));
  Click("INVECHAR", "Command7");
  Click("TestService", "Exit");
  EXPECT_EQ(Game().RudenessCount, 1);
  ASSERT_EQ(Texts().size(), 4);
  EXPECT_TRUE(Texts()[2].contains("you did not thank the trainer"));
}

// A message box closing is not a return, so the thanks given before the second box still count.
TEST_F(ServiceFrameTest, AMessageBoxIsNoReturn) {
  OpenService(4);
  Click("TestService", "Thank");
  Click("TestService", "Box");
  Click("TestService", "Thank");
  Click("TestService", "Box");
  Click("TestService", "Exit");
  EXPECT_FALSE(Penalised());
}

// Town 4 punishes: three boxes, the second titled "Uh, Oh.", yet the party stays in the town and
// the game goes on.
TEST_F(ServiceFrameTest, UnthankedInPintariaSpendsTheNightInPrison) {
  OpenService(4);
  Click("TestService", "Exit");
  EXPECT_EQ(Game().RudenessCount, 1);
  const auto& boxes = services.dialogs.Boxes();
  ASSERT_EQ(boxes.size(), 3u);
  EXPECT_EQ(boxes[1].title, QString("Uh, Oh."));
  EXPECT_TRUE(Visible("GenericTown"));
  EXPECT_EQ(Game().GameOver, 0);
}

TEST_F(ServiceFrameTest, OtherTownsNeverPunish) {
  for (double town : {1.0, 3.0, 6.0, 15.0}) {
    ui::Screens().Reset();
    OpenService(town);
    Click("TestService", "Exit");
    EXPECT_FALSE(Penalised()) << town;
    EXPECT_EQ(Texts(), QStringList({"Goodbye!  Come again!"}));
    EXPECT_TRUE(Visible(town == 6 ? "Saletes" : "GenericTown"));
  }
}

// At the third offence the count reaches 3, but the game ends only when the party leaves the town.
TEST_F(ServiceFrameTest, TheThirdOffenceOnlySendsThePartyToPrison) {
  Game().RudenessCount = 2;
  OpenService(4);
  Click("TestService", "Exit");
  EXPECT_EQ(Game().RudenessCount, 3);
  EXPECT_EQ(Game().GameOver, 0);
  EXPECT_TRUE(Visible("GenericTown"));
  EXPECT_FALSE(Open("YOULOSE"));
  Click("GenericTown", "LEAVE");
  EXPECT_EQ(Game().GameOver, 1);
}

TEST_F(ServiceFrameTest, ReturningFromAnOwnedScreenForgetsTheThanks) {
  OpenService(4);
  Click("TestService", "Thank");
  Click("TestService", "Owned");
  EXPECT_TRUE(Visible(kOwnedScreen));
  EXPECT_FALSE(ui::Screens().TakesInput("TestService"));
  ui::RunHandler([] { ui::Screens().Close(kOwnedScreen); });
  Pump();
  EXPECT_TRUE(ui::Screens().TakesInput("TestService"));
  EXPECT_EQ(ui::Screens().Active(), "TestService");
  Click("TestService", "Exit");
  // Closing the owned screen counts as a return, so the earlier thanks is forgotten.
  EXPECT_EQ(Game().RudenessCount, 1);  // the return cleared the thanks
}

TEST_F(ServiceFrameTest, OwnedScreensCloseWithTheirOwner) {
  OpenService(1);
  Click("TestService", "Owned");
  ui::RunHandler([] { ui::Screens().Close("TestService"); });
  Pump();
  EXPECT_FALSE(Open(kOwnedScreen));
}

}  // namespace
}  // namespace qm
