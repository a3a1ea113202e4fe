// An open message box follows the window as the screens do: resized, it
// takes the screens' new scale factor (text, buttons and fonts with it) and
// is centred on the design area again, keeping its focus and answering as
// before.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <cstdlib>

#include "box_fixture.h"
#include "ui/geometry.h"
#include "ui/message_box.h"
#include "ui/wait.h"

namespace qmtest {
namespace {

// The map's help box, as the map says it.
const QString kHelpText = QStringLiteral(
    "How to move around: \r"
    "  1.  Click on a nearby area or a highlighted town.\r"
    "  2.  Right click an area or town for information about it.\r");

// What a box looked like at one moment.
struct BoxLook {
  QRect frame;
  int textFont = 0;
  int buttonFont = 0;
  QSize button;
};

BoxLook LookOf(QWidget* box) {
  BoxLook look;
  if (!box) return look;
  look.frame = box->geometry();
  if (auto* text = box->findChild<QLabel*>("BoxText")) look.textFont = text->font().pixelSize();
  if (auto* button = box->findChild<QPushButton*>()) {
    look.buttonFont = button->font().pixelSize();
    look.button = button->size();
  }
  return look;
}

// The kinds of box the game opens.
enum class Kind { Help, Question, Input };

struct KindRow {
  Kind kind;
  const char* answerWith;
  // Whether the whole width goes with the scale: the input box's buttons
  // keep the style's least width, which does not scale.
  bool widthInProportion;
};

const KindRow kKinds[] = {
    {Kind::Help, "OK", true},
    {Kind::Question, "Yes", true},
    {Kind::Input, "OK", false},
};

void OpenBox(Kind kind) {
  switch (kind) {
    case Kind::Help:
      ui::Say(kHelpText, QStringLiteral("Help me!"));
      break;
    case Kind::Question:
      ui::Ask(QStringLiteral("Are you sure you want to drop the Dagger?"), ui::kNoTitle);
      break;
    case Kind::Input:
      ui::InputBox(QStringLiteral("Name of the saved game?"), QStringLiteral("Save"), "GAME1");
      break;
  }
}

class BoxResizeTest : public BoxOverScreenTest {
 protected:
  BoxResizeTest() : BoxOverScreenTest(0) {}  // the scale follows the window, as in the game

  static void ResizeWindow(QSize size) {
    ui::Screens().Window()->resize(size);
    Pump();
  }
  static QWidget* Box() { return ui::Screens().TopBox(); }
  static QRect Area() { return ui::Screens().Window()->DesignArea()->geometry(); }

  // Runs act inside the next box, then answers it with the named button
  // (if act has not answered it).
  static void InsideBox(std::function<void()> act, const QString& answer = "OK") {
    QTimer::singleShot(0, [act, answer] {
      const QPointer<QWidget> box = Box();
      act();
      if (!box) return;
      if (auto* b = box->findChild<QPushButton*>(answer)) b->click();
    });
  }

  // The look of a box of this kind opened at this window size.
  BoxLook OpenedAt(Kind kind, QSize size, const char* answerWith) {
    ResizeWindow(size);
    BoxLook look;
    InsideBox([&] { look = LookOf(Box()); }, answerWith);
    OpenBox(kind);
    return look;
  }

  // The box lies centred on the design area and wholly inside the window.
  static void ExpectCentredInside(QWidget* box) {
    ASSERT_NE(box, nullptr);
    const QRect frame = box->geometry();
    const QRect area = Area();
    EXPECT_TRUE(ui::Screens().Window()->rect().contains(frame)) << frame.x() << "," << frame.y();
    EXPECT_LE(std::abs((frame.left() - area.left()) - (area.right() - frame.right())), 1);
    EXPECT_LE(std::abs((frame.top() - area.top()) - (area.bottom() - frame.bottom())), 1);
  }
};

TEST_F(BoxResizeTest, AnOpenBoxTakesTheScaleOfTheNewWindowSize) {
  struct Way {
    QSize from;
    QSize to;
  };
  const Way ways[] = {
      {QSize(1600, 1200), QSize(500, 900)},  // shrunk
      {QSize(500, 900), QSize(1600, 1200)},  // grown
  };
  for (const KindRow& row : kKinds) {
    for (const Way& way : ways) {
      SCOPED_TRACE(testing::Message() << int(row.kind) << " from " << way.from.width());
      const BoxLook first = OpenedAt(row.kind, way.from, row.answerWith);
      const BoxLook fresh = OpenedAt(row.kind, way.to, row.answerWith);
      ResizeWindow(way.from);
      BoxLook resized;
      double scale = 0;
      InsideBox(
          [&] {
            ResizeWindow(way.to);
            resized = LookOf(Box());
            scale = ui::Screens().ScaleFactor();
            ExpectCentredInside(Box());
          },
          row.answerWith);
      OpenBox(row.kind);
      // The box looks as one opened at the new size: the screens' scale,
      // its fonts and buttons with it.
      EXPECT_DOUBLE_EQ(scale, ui::FitFactor(way.to));
      EXPECT_EQ(resized.frame.size(), fresh.frame.size());
      EXPECT_EQ(resized.frame, fresh.frame);
      EXPECT_EQ(resized.textFont, ui::GameFont(8.25, scale, false).pixelSize());
      EXPECT_EQ(resized.buttonFont, fresh.buttonFont);
      EXPECT_EQ(resized.button, fresh.button);
      // Its width follows the scale (the text's rounding aside).
      const double expected = first.frame.width() * scale / ui::FitFactor(way.from);
      if (row.widthInProportion) {
        EXPECT_NEAR(resized.frame.width(), expected, expected * 0.06);
      }
    }
  }
}

// The map's help box opened in a big window is wider than a small window:
// shrunk, it would be cut at both edges if it kept its size.
TEST_F(BoxResizeTest, TheHelpBoxFromABigWindowFitsTheSmallOne) {
  ResizeWindow(QSize(1600, 1200));
  int openedWidth = 0;
  InsideBox([&] {
    openedWidth = Box()->width();
    ResizeWindow(QSize(500, 900));
    ExpectCentredInside(Box());
  });
  OpenBox(Kind::Help);
  EXPECT_GT(openedWidth, 500);
}

TEST_F(BoxResizeTest, StackedBoxesBothFollowAndTheTopOneKeepsTheKeys) {
  ResizeWindow(QSize(1600, 1200));
  QPointer<QWidget> outer;
  QPointer<QWidget> inner;
  QString focusedAfter;
  bool innerOnTop = false;
  ui::Answer innerAnswer = ui::Answer::Ok;
  InsideBox(
      [&] {
        outer = Box();
        InsideBox(
            [&] {
              inner = Box();
              ResizeWindow(QSize(500, 900));
              ExpectCentredInside(outer);
              ExpectCentredInside(inner);
              EXPECT_LT(inner->width(), 500);
              EXPECT_LT(outer->width(), 500);
              const QObjectList order = ui::Screens().Window()->children();
              innerOnTop = order.indexOf(inner) > order.indexOf(outer);
              focusedAfter = Focused() ? Focused()->objectName() : QString();
              Type(Qt::Key_N);  // answers the top box only
            },
            "none");
        innerAnswer = ui::MsgBox("Inner?", ui::Buttons::YesNo, ui::Icon::Question);
        // Back in the outer box, resized while the inner one was open.
        ExpectCentredInside(outer);
        Type(Qt::Key_Return);
      },
      "none");
  OpenBox(Kind::Help);
  EXPECT_TRUE(innerOnTop);
  EXPECT_EQ(focusedAfter, QString("Yes"));
  EXPECT_EQ(innerAnswer, ui::Answer::No);
  EXPECT_FALSE(ui::Screens().BoxOpen());
  EXPECT_EQ(presses, 0);
}

TEST_F(BoxResizeTest, FocusAndTheDefaultAnswerSurviveAResize) {
  struct Case {
    QList<int> keysBefore;
    QString focused;
    int answerKey;
    ui::Answer answer;
  };
  const Case cases[] = {
      {{}, "Yes", Qt::Key_Return, ui::Answer::Yes},
      {{Qt::Key_Tab}, "No", Qt::Key_Return, ui::Answer::No},
      {{Qt::Key_Tab}, "No", Qt::Key_Space, ui::Answer::No},
      {{}, "Yes", Qt::Key_N, ui::Answer::No},
  };
  for (const Case& c : cases) {
    ResizeWindow(QSize(1600, 1200));
    QString focused;
    InsideBox(
        [&] {
          for (int key : c.keysBefore) Type(key);
          ResizeWindow(QSize(500, 900));
          focused = Focused() ? Focused()->objectName() : QString();
          Type(c.answerKey);
        },
        "none");
    EXPECT_EQ(ui::MsgBox("Rest here?", ui::Buttons::YesNo), c.answer) << c.answerKey;
    EXPECT_EQ(focused, c.focused);
  }
  // The input box keeps its typed text and answers Enter.
  ResizeWindow(QSize(500, 900));
  InsideBox(
      [] {
        TypeText("Zed");
        ResizeWindow(QSize(1600, 1200));
        Type(Qt::Key_Return);
      },
      "none");
  EXPECT_EQ(ui::InputBox("Name?", std::nullopt, "preset"), "Zed");
  EXPECT_EQ(presses, 0);
}

// A box asked while the game waits for a screen (a nested loop) follows a
// resize and still answers; the wait goes on to its end.
TEST_F(BoxResizeTest, ABoxInsideAWaitFollowsAndAnswers) {
  ResizeWindow(QSize(1600, 1200));
  ui::Answer answer = ui::Answer::Ok;
  QTimer::singleShot(0, [&] {
    InsideBox(
        [&] {
          ResizeWindow(QSize(500, 900));
          ExpectCentredInside(Box());
          Type(Qt::Key_Tab);
          Type(Qt::Key_Return);
        },
        "none");
    answer = ui::MsgBox("Loot the bodies?", ui::Buttons::YesNo);
    ui::Screens().Close("A");
  });
  EXPECT_TRUE(ui::WaitWhileVisible({"A"}));
  EXPECT_EQ(answer, ui::Answer::No);
  EXPECT_FALSE(ui::Screens().BoxOpen());
}

// Once the box has closed a resize leaves nothing of it behind: no shield,
// and the screen below takes clicks at its new scale.
TEST_F(BoxResizeTest, AResizeAfterTheBoxClosedFindsNoBox) {
  ResizeWindow(QSize(1600, 1200));
  InsideBox([] {});
  OpenBox(Kind::Help);
  ResizeWindow(QSize(500, 900));
  EXPECT_EQ(ui::Screens().TopBox(), nullptr);
  for (QWidget* w : ui::Screens().Window()->findChildren<QWidget*>("BoxShield")) {
    EXPECT_FALSE(w->isVisible());
  }
  EXPECT_EQ(a->Scale(), ui::FitFactor(QSize(500, 900)));
  ClickAt(CentreInWindow("A", "Command1"));
  EXPECT_EQ(presses, 1);
}

// A box asked inside another gives the keys back to the outer box when it
// closes, not to the screen below (which takes no key while a box is open).
TEST_F(BoxResizeTest, TheOuterBoxHasTheKeysAgainWhenTheInnerOneCloses) {
  QString focused;
  InsideBox(
      [&] {
        Type(Qt::Key_Tab);  // to No
        InsideBox([] { Type(Qt::Key_Return); }, "none");
        ui::MsgBox("Inner");
        focused = Focused() ? Focused()->objectName() : QString();
        Type(Qt::Key_Return);
      },
      "none");
  EXPECT_EQ(ui::MsgBox("Outer?", ui::Buttons::YesNo), ui::Answer::No);
  EXPECT_EQ(focused, QString("No"));
  EXPECT_EQ(Focused(), a->button);  // and then back to the screen
  EXPECT_EQ(presses, 0);
}

}  // namespace
}  // namespace qmtest
