// Waiting without spinning: processing pending events once, a local loop that
// ends when given screens have closed, and resuming a sequence when they have.
#pragma once

#include "ui/widget_layer.h"

#include <QStringList>
#include <functional>

namespace ui {

// Lets pending window events run once (the original's DoEvents).
void DoEvents();

// Runs a local event loop until none of the named screens is visible, or the
// program ends. Blocks on events; uses no processor time while idle.
void WaitWhileVisible(const QStringList& screens);

// Calls next once none of the named screens is visible (at once if none is
// now). Never calls it once the program is ending.
void WhenNoneVisible(const QStringList& screens, std::function<void()> next);

}  // namespace ui
