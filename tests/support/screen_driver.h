// Drives screens as the player would: click a control by its name, read its
// caption, let pending events and activations run.
#pragma once

#include <gtest/gtest.h>

#include <QString>

#include "support/fakes.h"
#include "ui/control.h"
#include "ui/screen.h"
#include "ui/screen_manager.h"

namespace qmtest {

// Lets pending events, queued activations and deferred deletions run.
void Pump();

ui::Control* ControlOf(const QString& screen, const QString& control);

// Clicks a control: the screen is clicked into (and activated), then the
// control fires. Fails the test when the screen or control is missing,
// hidden or takes no input.
void Click(const QString& screen, const QString& control);

// Presses and releases the right mouse button on a control, as the player
// would: the control's right-press handler runs.
void RightClick(const QString& screen, const QString& control);

// Clicks with a mouse button at a point of the screen's client area given in
// twips: the press and release go to the topmost control there that takes
// the mouse (controls the mouse goes through are skipped). Returns the
// control's name, or "" when no control took it.
QString ClickAt(const QString& screen, int xTw, int yTw, Qt::MouseButton button = Qt::LeftButton);

// The caption or text of a control ("" when missing).
QString Caption(const QString& screen, const QString& control);
bool IsShown(const QString& screen, const QString& control);
bool IsEnabled(const QString& screen, const QString& control);

// A fixture with every fake service installed and a clean screen manager at
// a fixed scale factor of 1.
class ScreenTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  TestServices services;
};

}  // namespace qmtest
