// Helpers the story's tests share: opening a screen as the game does, a
// screen's and a control's looks as rows of a table, and a walk fixture that
// shows the transcript's tail when a walk stops.
#pragma once

#include <gtest/gtest.h>

#include <QRect>
#include <QSize>
#include <cstdint>
#include <string>

#include "state/game_state.h"
#include "support/battle_harness.h"
#include "support/screen_driver.h"
#include "support/transcript.h"
#include "support/walk_steps.h"
#include "ui/controls.h"
#include "ui/screen.h"
#include "ui/screen_manager.h"

namespace qmtest {

// Shows the screen from inside a handler, as a click would, and lets it
// settle.
inline void OpenStoryScreen(const char* name) {
  ui::RunHandler([name] { ui::Screens().Show(name); });
  Pump();
}

// A screen as designed: caption, client size in twips, back colour.
struct ScreenLook {
  const char* screen;
  const char* caption;
  QSize client;
  std::uint32_t back;
};

// A control as designed: place and size in twips, font size (-1: a
// picture, not checked) and text (nullptr: not checked).
struct ControlLook {
  const char* screen;
  const char* control;
  QRect twips;
  double points;
  const char* text;
};

// The screen must be open.
inline void ExpectScreenLooks(const ScreenLook& look) {
  SCOPED_TRACE(look.screen);
  ui::Screen* s = ui::Screens().Find(look.screen);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->Caption(), look.caption);
  EXPECT_EQ(s->ClientSizeTw(), look.client);
  EXPECT_EQ(s->BackColor(), look.back);
}

// The control's screen must be open. A control with a font is bold.
inline void ExpectControlLooks(const ControlLook& look) {
  SCOPED_TRACE(std::string(look.screen) + "." + look.control);
  ui::Control* c = ControlOf(look.screen, look.control);
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->DesignRect(), look.twips);
  if (look.points > 0) {
    EXPECT_EQ(c->FontSize(), look.points);
    EXPECT_TRUE(c->FontBold());
  }
  if (look.text) EXPECT_EQ(c->Text(), look.text);
}

// Wins the fight on the battle screen with one blow on the group's last hit
// point: R 100 for the hit, then R2 where drawn, damage 1.
inline void WinWithOneBlow(TestServices& services) {
  qm::Game().MonsterGroupHP = 1;
  services.random.Queue({0.999, 0.0, 0.0});
  Click("BattleScreen", "Attack");
  while (services.random.Remaining() > 0) services.random.Rnd();
  Pump();
}

// A walk by clicks; a failure adds the transcript's tail unless the walk
// itself already reported where it stopped.
class StoryWalkTest : public BattleTest {
 protected:
  void TearDown() override {
    if (HasFailure() && walk_.Ok()) ADD_FAILURE() << "The walk stopped here:" << transcript_.Tail();
    BattleTest::TearDown();
  }
  Transcript transcript_{services};
  Walk walk_{services, transcript_};
};

}  // namespace qmtest
