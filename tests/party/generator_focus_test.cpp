// The keyboard as a new player uses it in the generator: a screen that comes
// up has the focus on its first control, and a box that closes gives it
// back, so typed letters and Enter reach the screen without a click or Tab.
#include <gtest/gtest.h>

#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include "app/game.h"
#include "party/character_generator.h"
#include "state/codes.h"
#include "state/game_state.h"
#include "support/screen_driver.h"
#include "ui/message_box.h"
#include "ui/text_box.h"

namespace qm {
namespace {

using qmtest::Click;
using qmtest::Focused;
using qmtest::Pump;

class GeneratorKeysTest : public qmtest::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    Game() = GameState{};
    RegisterGeneratorScreens();
    ASSERT_TRUE(dir.isValid());
    Game().GamePath = dir.path();
    QDir(dir.path()).mkdir("CHARS");
    qmtest::ShowMainWindow();
    ui::Screens().Show("CHARGEN1");
    Pump();
  }
  void TearDown() override {
    ui::Screens().Window()->hide();
    ScreenTest::TearDown();
  }
  ui::TextBox* NameBox() {
    return dynamic_cast<ui::TextBox*>(qmtest::ControlOf("CHARGEN4", "Text1"));
  }
  // A Human Warrior roll: 10, 11, 12, 13 and 12 hit points.
  void QueueRoll() {
    for (int k : {10, 11, 12, 13}) services.random.Queue((k - 6 + 0.5) / 12.0);
    services.random.Queue(0.25);
  }
  QTemporaryDir dir;
};

TEST_F(GeneratorKeysTest, EnterPressesTheFirstClassAndTypingReachesTheNameBox) {
  Click("CHARGEN1", "Command7");  // Human
  Click("CHARGEN2", "Command1");  // Male
  ASSERT_TRUE(ui::Screens().IsVisible("CHARGEN3"));
  qmtest::Type(Qt::Key_Return);  // "Warrior", the first button
  Pump();
  ASSERT_TRUE(ui::Screens().IsVisible("CHARGEN4"));
  EXPECT_EQ(Game().CurClass, kClassWarrior);
  ASSERT_NE(NameBox(), nullptr);
  EXPECT_EQ(Focused(), NameBox());
  qmtest::TypeText("Bo");
  EXPECT_EQ(NameBox()->Text(), "Bo");
}

TEST_F(GeneratorKeysTest, TypingGoesOnAfterTheInvalidCharacterBox) {
  ui::WindowDialogs real;
  ui::Svc().dialogs = &real;
  Click("CHARGEN1", "Command7");
  Click("CHARGEN2", "Command1");
  Click("CHARGEN3", "Command10");
  ASSERT_EQ(Focused(), NameBox());
  bool boxSeen = false;
  QTimer::singleShot(0, [&] {
    boxSeen = ui::Screens().BoxOpen();
    if (auto* ok = ui::Screens().Window()->findChild<QPushButton*>("OK")) ok->click();
  });
  qmtest::TypeText("B!");
  Pump();
  EXPECT_TRUE(boxSeen);
  qmtest::TypeText("Al");
  EXPECT_EQ(NameBox()->Text(), "Al");
}

TEST_F(GeneratorKeysTest, EnterRerollsOnTheStatisticsScreen) {
  Click("CHARGEN1", "Command7");
  Click("CHARGEN2", "Command1");
  Click("CHARGEN3", "Command10");
  QueueRoll();
  qmtest::TypeText("Bo");
  qmtest::Type(Qt::Key_Return);  // the name box's Enter accepts the name
  Pump();
  ASSERT_TRUE(ui::Screens().IsVisible("CHARGEN5"));
  const QString before = qmtest::Caption("CHARGEN5", "Label12");
  services.random.Queue({(17 - 6 + 0.5) / 12.0, (17 - 6 + 0.5) / 12.0, (17 - 6 + 0.5) / 12.0,
                         (6 - 6 + 0.5) / 12.0, 0.75});
  qmtest::Type(Qt::Key_Return);  // "Reroll Stats", the first button
  Pump();
  EXPECT_EQ(services.random.Remaining(), 0u);
  EXPECT_NE(qmtest::Caption("CHARGEN5", "Label12"), before);
  EXPECT_TRUE(ui::Screens().IsVisible("CHARGEN5"));
}

}  // namespace
}  // namespace qm
