// Waiting without spinning: processing pending events once, a local loop that
// ends when given screens have closed, and resuming a sequence when they have.
#pragma once

#include <QStringList>
#include <functional>

namespace ui {

class Screen;

// Lets pending window events run once (the original's DoEvents).
void DoEvents();

// Runs a local event loop until none of the named screens is visible, or the
// program ends. Blocks on events; uses no processor time while idle. Returns
// false when the program is ending (or the wait was given up, see
// IdleWaits), true when the screens have gone.
bool WaitWhileVisible(const QStringList& screens);

// Calls next once none of the named screens is visible, from the event loop,
// when no game handler is running and no box is open (at once only when that
// already holds and no screen is visible). It never runs once its owner has
// closed (a null owner: no screen owns the sequence), nor once the program
// is ending.
void WhenNoneVisible(Screen* owner, const QStringList& screens, std::function<void()> next);

// What a wait does when every pending event has run and a screen it waits
// for is still up. The game installs none: the wait sleeps until the player
// acts. Tests install one that plays the player's next scripted step, or
// fails the test; Idle returns false to give the wait (or box) up.
class IdleWaits {
 public:
  virtual ~IdleWaits() = default;
  // what: the screens waited for, or the box's text.
  virtual bool Idle(const QString& what) = 0;
};
void SetIdleWaits(IdleWaits* waits);
IdleWaits* InstalledIdleWaits();

// Runs pending events (and deferred deletions) until none is left; used by
// waits under an IdleWaits.
void RunPendingEvents();

}  // namespace ui
