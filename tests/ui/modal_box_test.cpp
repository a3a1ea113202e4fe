// Message boxes are modal for every input, not only the mouse: keys, Tab,
// shortcuts and clicks beside the box (at any window size) reach nothing
// below. Focus comes back to where it was when the box closes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "box_fixture.h"
#include "ui/message_box.h"

namespace qmtest {
namespace {

class ModalBoxTest : public BoxOverScreenTest {
 protected:
  // Runs act inside the next box, then answers it with the named button.
  void InsideBox(std::function<void()> act, const QString& answer = "OK") {
    QTimer::singleShot(0, [act, answer] {
      act();
      if (auto* b = ui::Screens().Window()->findChild<QPushButton*>(answer)) b->click();
    });
  }
};

TEST_F(ModalBoxTest, TabAndSpaceStayInsideTheBox) {
  ASSERT_EQ(Focused(), a->button);  // the screen's first control
  QString inBox;
  InsideBox([&] {
    for (int i = 0; i < 3; ++i) {
      Type(Qt::Key_Tab);
      Type(Qt::Key_Space);
    }
    Type(Qt::Key_Backtab);
    inBox = Focused() ? Focused()->objectName() : QString();
  });
  ui::MsgBox("Hold on", ui::Buttons::Ok);
  EXPECT_EQ(presses, 0);
  EXPECT_EQ(inBox, QString("OK"));
  EXPECT_EQ(Focused(), a->button);  // back where it was
}

TEST_F(ModalBoxTest, ShortcutsAndMenuAcceleratorsDoNotFireUnderABox) {
  int shortcuts = 0;
  auto* shortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_S), a);
  QObject::connect(shortcut, &QShortcut::activated, [&] { ++shortcuts; });
  auto* bar = new QMenuBar(a);
  QMenu* file = bar->addMenu("&File");
  file->addAction("E&xit");
  a->SetMenuBar(bar);
  // Without a box both work.
  Type(Qt::Key_S, Qt::ControlModifier);
  ASSERT_EQ(shortcuts, 1);
  bool fileOpened = false;
  InsideBox([&] {
    Type(Qt::Key_S, Qt::ControlModifier);
    Type(Qt::Key_F, Qt::AltModifier);
    fileOpened = file->isVisible();
    file->hide();
  });
  ui::MsgBox("Hold on", ui::Buttons::Ok);
  EXPECT_EQ(shortcuts, 1);
  EXPECT_FALSE(fileOpened);
}

// Keys and clicks as the platform delivers them: to the main window first,
// which hands them on to the box.
TEST_F(ModalBoxTest, KeysAndClicksThroughTheWindowReachTheBox) {
  QWindow* window = ui::Screens().Window()->windowHandle();
  ASSERT_NE(window, nullptr);
  const auto noButton = [] { return ui::Screens().Window()->findChild<QPushButton*>("No"); };
  const std::function<void()> answers[] = {
      [window] { QTest::keyClick(window, Qt::Key_N); },
      [window] {
        QTest::keyClick(window, Qt::Key_Tab);
        QTest::keyClick(window, Qt::Key_Return);
      },
      [window, noButton] {
        QPushButton* no = noButton();
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier,
                          no->mapTo(ui::Screens().Window(), no->rect().center()));
      },
  };
  for (const auto& answer : answers) {
    QTimer::singleShot(0, [&] {
      const QPointer<QWidget> box = ui::Screens().TopBox();
      answer();
      // Not answered: end the box, so the test fails instead of hanging.
      QTimer::singleShot(200, [box] {
        if (box) box->findChild<QPushButton*>("Yes")->click();
      });
    });
    EXPECT_EQ(ui::MsgBox("Stay?", ui::Buttons::YesNo), ui::Answer::No);
  }
  EXPECT_EQ(presses, 0);
}

TEST_F(ModalBoxTest, ShortcutsThroughTheWindowDoNotFireUnderABox) {
  QWindow* window = ui::Screens().Window()->windowHandle();
  int shortcuts = 0;
  auto* shortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_S), a);
  QObject::connect(shortcut, &QShortcut::activated, [&] { ++shortcuts; });
  QTest::keyClick(window, Qt::Key_S, Qt::ControlModifier);
  ASSERT_EQ(shortcuts, 1);
  InsideBox([&] {
    QTest::keyClick(window, Qt::Key_S, Qt::ControlModifier);
    QTest::keyClick(window, Qt::Key_Space);
  });
  ui::MsgBox("Hold on", ui::Buttons::Ok);
  EXPECT_EQ(shortcuts, 1);
  EXPECT_EQ(presses, 0);
}

TEST_F(ModalBoxTest, TheShieldFollowsTheWindowSize) {
  a->SetPosition(6600, 5400);  // bottom right of the design area
  bool reached = false;
  QRect shield;
  InsideBox([&] {
    ui::Screens().Window()->resize(1400, 1000);
    Pump();
    shield = ui::Screens().Window()->findChild<QWidget*>("BoxShield")->geometry();
    const QPoint at = CentreInWindow("A", "Command1");
    reached = QRect(0, 0, 640, 480).contains(at);
    ClickAt(at);
  });
  ui::MsgBox("Hold on", ui::Buttons::Ok);
  EXPECT_FALSE(reached);  // the button lies beyond the box's first size
  EXPECT_EQ(shield, ui::Screens().Window()->rect());
  EXPECT_EQ(presses, 0);
  ClickAt(CentreInWindow("A", "Command1"));  // without a box it is pressed
  EXPECT_EQ(presses, 1);
}

TEST_F(ModalBoxTest, EscapeOnABoxWithoutCancelDoesNothing) {
  struct Case {
    ui::Buttons buttons;
    QString answerWith;
    ui::Answer answer;
  };
  const Case cases[] = {
      {ui::Buttons::Ok, "OK", ui::Answer::Ok},
      {ui::Buttons::YesNo, "Yes", ui::Answer::Yes},
  };
  for (const Case& c : cases) {
    bool stillOpen = false;
    InsideBox(
        [&] {
          Type(Qt::Key_Escape);
          Pump();
          stillOpen = ui::Screens().BoxOpen();
        },
        c.answerWith);
    EXPECT_EQ(ui::MsgBox("Generate Another?", c.buttons), c.answer);
    EXPECT_TRUE(stillOpen);
  }
}

TEST_F(ModalBoxTest, EscapeOnAnInputBoxCancels) {
  InsideBox([] { Type(Qt::Key_Escape); }, "none");
  EXPECT_EQ(ui::InputBox("Name?", std::nullopt, "preset"), QString());
}

TEST_F(ModalBoxTest, FocusGoesBackToTheControlThatHadIt) {
  auto* second = new ui::CommandButton(a, "Command2", QRect(1620, 120, 1200, 495), "Other");
  second->show();
  second->setFocus();
  ASSERT_EQ(Focused(), second);
  InsideBox([] {});
  ui::MsgBox("Hold on");
  EXPECT_EQ(Focused(), second);
}

}  // namespace
}  // namespace qmtest
