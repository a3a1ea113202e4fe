/*
 * Drives the message and input boxes through a WindowDialogs installed as ui::Svc().dialogs. Each
 * box is answered from a zero-delay timer that fires once the box's own event loop is running.
 * OnBox first records the box's title, text and button labels into the static seen, then runs the
 * test's action. The test reads seen after MsgBox or InputBox returns. Key answers by key event
 * and Press by clicking a named button, and OnBox must be called before the call that opens the
 * box.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <vector>

#include "support/screen_driver.h"
#include "ui/controls.h"
#include "ui/message_box.h"

namespace qmtest {
namespace {

// Acts on the open box from inside its loop: reads it, then presses a key
// or a button.
struct BoxSeen {
  QString title;
  QString text;
  // Labels keep their mnemonic ampersands, as in "&Yes", in the order findChildren returns them.
  QStringList buttons;
};

class DialogsTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    ui::Svc().dialogs = &dialogs;
  }
  // Schedules an action on the box that is about to open.
  void OnBox(std::function<void(QWidget* window)> act) {
    // A zero delay means the lambda waits for the event loop, which here is the loop of the box
    // opened right after OnBox.
    QTimer::singleShot(0, [act] {
      QWidget* window = ui::Screens().Window();
      auto* title = window->findChild<QLabel*>("BoxTitle");
      auto* text = window->findChild<QLabel*>("BoxText");
      seen.title = title ? title->text() : "<none>";
      seen.text = text ? text->text() : "<none>";
      seen.buttons.clear();
      for (auto* b : window->findChildren<QPushButton*>()) seen.buttons << b->text();
      act(window);
    });
  }
  static void Key(QWidget* window, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // The box's own focus: the main window need not be the active one here.
    QWidget* target = window->focusWidget();
    // With no focused widget in the box, the key goes to the first push button found.
    if (!target) target = window->findChild<QPushButton*>();
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QCoreApplication::sendEvent(target, &press);
  }
  static void Press(QWidget* window, const QString& name) {
    // The button has to exist under that object name, such as "OK", "Yes", "No" or "Cancel".
    window->findChild<QPushButton*>(name)->click();
  }
  ui::WindowDialogs dialogs;
  // Static because the timer lambda captures only act, not the fixture, and still has to fill
  // seen.
  static inline BoxSeen seen;
};

TEST_F(DialogsTest, TitleRules) {
  struct Case {
    ui::Title given;
    QString shown;
  };
  const Case cases[] = {
      {std::nullopt, "Quellmark I."}, {QString(""), ""}, {QString("Ouch!"), "Ouch!"}};
  for (const Case& c : cases) {
    OnBox([](QWidget* w) { Press(w, "OK"); });
    EXPECT_EQ(ui::MsgBox("Hello", ui::Buttons::Ok, ui::Icon::None, c.given), ui::Answer::Ok);
    EXPECT_EQ(seen.title, c.shown);
  }
}

TEST_F(DialogsTest, CarriageReturnsBreakLines) {
  OnBox([](QWidget* w) { Press(w, "OK"); });
  // A lone "\r" and a "\r\n" pair each become one "\n".
  ui::MsgBox("One\rTwo\r\nThree");
  EXPECT_EQ(seen.text, "One\nTwo\nThree");
}

TEST_F(DialogsTest, KeysAnswerTheBox) {
  struct Case {
    ui::Buttons buttons;
    int key;
    ui::Answer answer;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
  };
  const Case cases[] = {
      {ui::Buttons::Ok, Qt::Key_Return, ui::Answer::Ok},
      {ui::Buttons::YesNo, Qt::Key_Return, ui::Answer::Yes},
      // The underlined letters answer.
      {ui::Buttons::YesNo, Qt::Key_N, ui::Answer::No},
      {ui::Buttons::YesNo, Qt::Key_Y, ui::Answer::Yes},
      // Escape does nothing without a Cancel button: the box stays open
      // until a button answers it.
      {ui::Buttons::Ok, Qt::Key_Escape, ui::Answer::Ok},
      {ui::Buttons::YesNo, Qt::Key_Escape, ui::Answer::Yes},
  };
  for (const Case& c : cases) {
    OnBox([key = c.key, modifiers = c.modifiers](QWidget* w) {
      Key(w, key, modifiers);
      // After Escape the box is still open, so the action clicks Yes where present, else OK, and
      // the expected answer comes from that click.
      if (key == Qt::Key_Escape) Press(w, w->findChild<QPushButton*>("Yes") ? "Yes" : "OK");
    });
    EXPECT_EQ(ui::MsgBox("Sure?", c.buttons, ui::Icon::Question), c.answer) << c.key;
  }
  OnBox([](QWidget* w) { Press(w, "No"); });
  EXPECT_EQ(ui::MsgBox("Sure?", ui::Buttons::YesNo), ui::Answer::No);
  // seen describes the last box, the YesNo one answered with No.
  EXPECT_EQ(seen.buttons, (QStringList{"&Yes", "&No"}));
}

// A question whose Yes cannot be taken back: Enter answers nothing until
// Tab or an arrow key has reached a button; the underlined letters answer.
TEST_F(DialogsTest, AQuestionWithoutADefaultWaitsForTheKeysToReachAnAnswer) {
  struct Case {
    std::vector<int> keys;  // after two Enters that answer nothing
    ui::Answer answer;
  };
  // Starting with no button reached, one Tab or Down lands on Yes, and Up or Left lands on No. Two
  // Tabs, or Down then Right, move past Yes to No.
  const Case cases[] = {
      {{Qt::Key_Up, Qt::Key_Return}, ui::Answer::No},
      {{Qt::Key_Left, Qt::Key_Return}, ui::Answer::No},
      {{Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Return}, ui::Answer::No},
      {{Qt::Key_Down, Qt::Key_Right, Qt::Key_Return}, ui::Answer::No},
      {{Qt::Key_Tab, Qt::Key_Return}, ui::Answer::Yes},
      {{Qt::Key_Down, Qt::Key_Return}, ui::Answer::Yes},
      {{Qt::Key_N}, ui::Answer::No},
      {{Qt::Key_Y}, ui::Answer::Yes},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys.front());
    // Capturing c by reference works because MsgBox does not return until this action has answered
    // the box.
    OnBox([&c](QWidget* w) {
      Key(w, Qt::Key_Return);
      // Both Return and keypad Enter are tried, and neither answers the box.
      Key(w, Qt::Key_Enter);
      for (int key : c.keys) Key(w, key);
    });
    EXPECT_EQ(ui::MsgBox("Join?", ui::Buttons::YesNoWithoutDefault), c.answer);
  }
  OnBox([](QWidget* w) { Press(w, "Yes"); });
  // AskWithoutDefault yields true for Yes and takes the box title as its second argument.
  EXPECT_TRUE(ui::AskWithoutDefault("Join?", QString("Wow.")));
  EXPECT_EQ(seen.buttons, (QStringList{"&Yes", "&No"}));
  EXPECT_EQ(seen.title, "Wow.");
}

TEST_F(DialogsTest, InputBoxGivesTextOrEmptyOnCancel) {
  OnBox([](QWidget* w) {
    auto* edit = w->findChild<QLineEdit*>("BoxInput");
    EXPECT_EQ(edit->text(), "preset");
    edit->setText("GAME1");
    Press(w, "OK");
  });
  // The third argument fills the edit before the box shows, and the second is the title.
  EXPECT_EQ(ui::InputBox("Name?", QString("Save"), "preset"), "GAME1");
  EXPECT_EQ(seen.title, "Save");
  OnBox([](QWidget* w) {
    w->findChild<QLineEdit*>("BoxInput")->setText("typed");
    Press(w, "Cancel");
  });
  // Cancel returns an empty string even though text was typed, and with no title given the default
  // caption shows.
  EXPECT_EQ(ui::InputBox("Name?"), "");
  EXPECT_EQ(seen.title, "Quellmark I.");
  OnBox([](QWidget* w) {
    w->findChild<QLineEdit*>("BoxInput")->setText("Enter");
    // Return in the box accepts its text as OK does.
    Key(w, Qt::Key_Return);
  });
  EXPECT_EQ(ui::InputBox("Name?"), "Enter");
}

TEST_F(DialogsTest, ScreensTakeNoClicksWhileABoxIsOpen) {
  int pressed = 0;
  ui::Screens().Register("A", [] {
    auto s = std::make_unique<ui::Screen>("A");
    new ui::CommandButton(s.get(), "Command1", QRect(0, 0, 1000, 400), "Go");
    return s;
  });
  ui::Screens().Show("A");
  Pump();
  OnBox([&](QWidget* w) {
    // A click into screen A while the box is up must neither close the box nor activate A again.
    ui::Screens().ClickedInto(ui::Screens().Find("A"));
    EXPECT_TRUE(ui::Screens().BoxOpen());
    // The log size is sampled from inside the box, before OK closes it.
    pressed = ui::Screens().ActivationLog().size();
    Press(w, "OK");
  });
  ui::MsgBox("Modal");
  EXPECT_FALSE(ui::Screens().BoxOpen());
  EXPECT_EQ(pressed, 1);  // only the first activation of A, none from the click
}

}  // namespace
}  // namespace qmtest
