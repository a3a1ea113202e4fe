// Faults a player finds on the story screens in a real window: captions cut
// off, controls that hide each other. Each test drives the screen the way
// the game reaches it and checks what the player would see.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLabel>

#include "state/screen_names.h"
#include "story_test_support.h"
#include "support/battle_harness.h"
#include "ui/controls.h"

namespace {

using namespace qm;
using namespace qmtest;

// Succeeds when the button shows its whole caption: on one line when it
// fits, else wrapped onto as many lines as the button's height allows.
::testing::AssertionResult CaptionFitsButton(const QString& screen, const QString& control) {
  ui::Control* c = ControlOf(screen, control);
  if (!c) return ::testing::AssertionFailure() << control.toStdString() << " missing";
  QWidget* button = c->Widget();
  const QString caption = c->Text();
  const QRect room = button->rect().adjusted(3, 1, -3, -1);
  const QFontMetrics metrics(button->font());
  const QRect needed = metrics.boundingRect(room, Qt::AlignCenter | Qt::TextWordWrap, caption);
  auto* wrapped = button->findChild<QLabel*>();
  const bool oneLine = metrics.horizontalAdvance(caption) <= room.width();
  if (!oneLine && (!wrapped || wrapped->text() != caption || !wrapped->isVisibleTo(button))) {
    return ::testing::AssertionFailure() << control.toStdString() << ": \"" << caption.toStdString()
                                         << "\" is wider than its button and does not wrap";
  }
  if (needed.height() > room.height() || needed.width() > room.width()) {
    return ::testing::AssertionFailure()
           << control.toStdString() << ": \"" << caption.toStdString() << "\" needs "
           << needed.width() << "x" << needed.height() << ", the button offers " << room.width()
           << "x" << room.height();
  }
  return ::testing::AssertionSuccess();
}

class PlaytestTest : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    SetParty(g(), {{7, 0, 10, "Ardo", 15, 12, 20, 20, 3, 4},
                   {7, 0, 10, "Bo", 15, 12, 20, 20, 3, 4},
                   {7, 0, 10, "Magnus", 15, 12, 20, 20, 3, 4}});
  }
};

// Kaizar's three long replies, and the two answers to his offer, are read
// whole before the player picks one.
TEST_F(PlaytestTest, KaizarsRepliesShowTheirWholeCaptions) {
  for (double scale : {1.0, 2.0}) {
    SCOPED_TRACE(scale);
    ui::Screens().Reset();
    ui::Screens().Window()->FixScale(scale);
    g().BorckCampOutcome = 1;
    g().StoryEvent = 0;
    OpenStoryScreen(screen::kKaizar);
    for (const char* name : {"Command1", "Command2", "Command3"}) {
      EXPECT_TRUE(CaptionFitsButton(screen::kKaizar, name));
    }
    Click(screen::kKaizar, "Command2");  // the explanation
    Click(screen::kKaizar, "Command3");  // Continue: the offer
    ASSERT_TRUE(ControlOf(screen::kKaizar, "Command1")->Widget()->isVisible());
    EXPECT_TRUE(ControlOf(screen::kKaizar, "Command1")->Text().startsWith("We accept"));
    for (const char* name : {"Command1", "Command2"}) {
      EXPECT_TRUE(CaptionFitsButton(screen::kKaizar, name));
    }
  }
}

// Slynndar's three choices are read whole: the first is longer than one line.
TEST_F(PlaytestTest, SlynndarsChoicesShowTheirWholeCaptions) {
  for (double scale : {1.0, 2.0}) {
    SCOPED_TRACE(scale);
    ui::Screens().Reset();
    ui::Screens().Window()->FixScale(scale);
    OpenStoryScreen(screen::kSlynn);
    for (const char* name : {"Command1", "Command2", "Command3"}) {
      EXPECT_TRUE(CaptionFitsButton(screen::kSlynn, name));
    }
    EXPECT_EQ(ControlOf(screen::kSlynn, "Command1")->Text(),
              "Attack Slynndar for his disrespect of the elderly people of Dramere.");
  }
}
}  // namespace
