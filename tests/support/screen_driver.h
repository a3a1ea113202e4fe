// Drives screens as the player would: click a control by its name, read its
// caption, let pending events and activations run.
#pragma once

#include <gtest/gtest.h>

#include <QPoint>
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

// Presses through the main window at the middle of a control, as the mouse
// does: the press goes to whatever lies at that place when it arrives. The
// main window is shown first. Fails the test when the control is missing.
void DoubleClick(const QString& screen, const QString& control);
void RightClick(const QString& screen, const QString& control);
// The same at a point of the main window.
void DoubleClickAt(QPoint inWindow);
void ClickAt(QPoint inWindow, Qt::MouseButton button = Qt::LeftButton);
// The middle of a control in the main window's coordinates.
QPoint CentreInWindow(const QString& screen, const QString& control);

// Shows the main window and makes it the active window, so keys go where a
// player's keys would go.
void ShowMainWindow();
// The widget that has the keyboard focus in the main window (or nullptr).
QWidget* Focused();
// Types a key (or text) into whatever has the keyboard focus, as a player
// would; the key goes through shortcuts and menu accelerators first.
void Type(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
void TypeText(const QString& text);
// Clicks with a mouse button at a point of the screen's client area given in
// twips: the press and release go to the topmost control there that takes
// the mouse (controls the mouse goes through are skipped). Returns the
// control's name, or "" when no control took it.
QString ClickAt(const QString& screen, int xTw, int yTw, Qt::MouseButton button = Qt::LeftButton);

// The caption or text of a control ("" when missing).
QString Caption(const QString& screen, const QString& control);
bool IsShown(const QString& screen, const QString& control);
bool IsEnabled(const QString& screen, const QString& control);

// The victory outcomes and the flight's maze entrance the game's set-up
// installs (qm::InstallOutcomes), removed. Every test starts with them
// installed afresh (ScreenTest, CleanSlate), as the game has them whatever
// screens a test registers.
void ForgetOutcomes();

// Every screen closed and its registration forgotten, the outcomes installed
// afresh, the program's end undone and the game state fresh: what a test or a
// walk leaves behind.
void CleanSlate();

// A fixture with every fake service installed, a clean screen manager at a
// fixed scale factor of 1 and the game's victory outcomes installed afresh.
class ScreenTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  TestServices services;
};

}  // namespace qmtest
