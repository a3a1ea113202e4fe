// The screen registry and the original toolkit's lifecycle: Load, Show,
// Hide, Close; the layer's own activation event; enabling and input
// blocking; the main window that holds every screen.
#pragma once

#include "ui/widget_layer.h"

#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "ui/screen.h"

namespace ui {

// The main window: black, holding the 640x480 design area scaled to fit and
// letterboxed. Its close asks the quit handler and is otherwise refused.
class MainWindow : public QWidget {
  Q_OBJECT
 public:
  MainWindow();
  QWidget* DesignArea() const { return designArea_; }
  // Keeps the scale factor fixed (tests); 0 lets it follow the window size.
  void FixScale(double f);

 signals:
  // The design area has been placed and the screens scaled for the
  // window's present size (open message boxes follow).
  void Fitted();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void FitDesignArea();
  QWidget* designArea_;
  double fixedScale_ = 0;
};

using ScreenFactory = std::function<std::unique_ptr<Screen>()>;

// What becomes of an owned screen when its owner closes or hides.
enum class OnOwnerGone { Close, PassOn };

// A row of the owned-screen table: a screen opened over another (its owner,
// the active screen when it loads) may keep the owner from taking input
// while it is open, and closes with the owner or passes to the owner's own
// owner (or to none).
struct OwnedRule {
  bool blocksOwner = true;
  OnOwnerGone whenOwnerGoes = OnOwnerGone::Close;
};

// An input block, as returned by ScreenManager::Block.
using BlockToken = int;

class ScreenManager : public QObject {
  Q_OBJECT
 public:
  static ScreenManager& Instance();

  // Registers the factory that builds a screen by name.
  void Register(const QString& name, ScreenFactory factory);
  // Forgets a factory: the name shows the placeholder again (tests).
  void Unregister(const QString& name);
  bool IsRegistered(const QString& name) const;
  // Forgets every registered factory and owned-screen rule (tests start
  // from an empty registry).
  void ForgetRegistrations();
  QStringList RegisteredNames() const;

  // Called with the name of every screen the registry stands in for with a
  // placeholder (tests check the name is one still to be built).
  void SetPlaceholderCheck(std::function<void(const QString&)> check) {
    placeholderCheck_ = std::move(check);
  }

  // Builds the screen fresh and runs its load handler, if it is not open.
  Screen* Load(const QString& name);
  // Loads if needed, shows, brings to the front and activates.
  Screen* Show(const QString& name);
  void Hide(const QString& name);
  // Runs the unload handler, hides, marks closed; deleted later.
  void Close(const QString& name);

  // Queries that never create a screen.
  bool IsOpen(const QString& name) const;
  bool IsVisible(const QString& name) const;
  Screen* Find(const QString& name) const;
  template <typename T>
  T* Find(const QString& name) const {
    return dynamic_cast<T*>(Find(name));
  }
  // Loads the screen if needed and returns it as its own class.
  template <typename T>
  T* Get(const QString& name) {
    return dynamic_cast<T*>(Load(name));
  }

  // Enabling a screen; does nothing on a closed one. The active screen
  // disabled is held back, as by a block: no screen beneath it takes the
  // keyboard, and enabled again it is the active one once more.
  void SetEnabled(const QString& name, bool enabled);
  bool IsEnabled(const QString& name) const;
  // Blocks input to every screen but the allowed ones (message boxes always
  // take input). Blocks stack: a screen takes input only if every active
  // block allows it. A block with an owner lifts when the owner closes; one
  // whose owner has already closed is refused (token 0, never in force).
  BlockToken Block(const QStringList& allowed, Screen* owner = nullptr);
  // Lifting a block activates the topmost screen that takes input. The
  // screen a block took the activity from, when none took it over, gets it
  // back without a new activation (it was never left for another).
  void Lift(BlockToken token);
  // Whether the block is still in force (Reset lifts every block).
  bool HasBlock(BlockToken token) const { return blocks_.count(token) > 0; }
  int BlockCount() const { return static_cast<int>(blocks_.size()); }
  bool IsBlocked(const QString& name) const;

  // Owned screens. A screen with a rule gets as its owner the screen that is
  // active when it loads (or the one SetOwner names).
  void SetOwnedRule(const QString& owned, OwnedRule rule);
  void SetOwner(const QString& owned, Screen* owner);
  Screen* OwnerOf(const QString& owned) const;
  // Whether an open screen it owns keeps the screen from taking input.
  bool IsHeldByOwned(const QString& name) const;

  // Whether a screen takes input: open, enabled, not blocked and not held by
  // a screen it owns.
  bool TakesInput(const QString& name) const;

  // Whether the screen is the open one of its name and not hidden.
  bool IsShownScreen(const Screen* screen) const;
  // Runs the handler of the player's press on a control. A press that comes
  // for a screen that has since been hidden or closed (queued behind the
  // handler that sent the screen away) is dropped, and so is a second press
  // on a control whose handler is still running (a box or a wait inside it
  // lets events run).
  void RunPress(const Control* control, const std::function<void()>& handler);

  // The active screen's name, or empty.
  QString Active() const { return active_; }
  // Open screens from bottom to top.
  QStringList StackingOrder() const;

  // The player clicked into a screen.
  void ClickedInto(Screen* screen);

  // Delivers queued activations now (they are otherwise delivered by the
  // event loop after the current handler returns).
  void DeliverActivations();
  // Message and input boxes tell the manager while one is open; queued
  // activations wait until the last one closes. While a box is open no
  // input reaches anything but the topmost box.
  void BoxOpened(QWidget* box = nullptr);
  void BoxClosed(QWidget* box = nullptr);
  bool BoxOpen() const { return boxDepth_ > 0; }
  QWidget* TopBox() const;

  // Handlers of the game run inside a handler scope; screens closed inside
  // one are deleted only once every handler has returned.
  void EnterHandler() { ++handlerDepth_; }
  void LeaveHandler();
  int HandlerDepth() const { return handlerDepth_; }
  int PendingDeletions() const { return static_cast<int>(graveyard_.size()); }

  // The main window; created on first use.
  MainWindow* Window();
  double ScaleFactor() const { return scale_; }
  void SetScaleFactor(double f);

  // Called when the player closes the main window.
  void SetQuitHandler(std::function<void()> handler) { quitHandler_ = std::move(handler); }
  void RequestQuit();

  // Closes every screen without running handlers and forgets all state
  // (tests, and the end of the program). Rules and factories stay.
  void Reset();
  // Counts the resets: what was pending before one is dropped.
  quint64 Generation() const { return generation_; }

  // Counts each Show; a press of a double-click is kept from a screen shown
  // after the first press (see the input guard).
  quint64 ShowSerial() const { return showSerial_; }

  // Log of delivered activations, for tests.
  const QStringList& ActivationLog() const { return activationLog_; }
  void ClearActivationLog() { activationLog_.clear(); }

 signals:
  // A screen was shown, hidden, closed, enabled or disabled.
  void Changed();
  // A screen that was not visible was shown.
  void Shown(const QString& name);
  // The last game handler returned or the last box closed: code that must
  // not run inside a handler may run now.
  void Settled();

 private:
  ScreenManager() = default;
  struct BlockEntry {
    QSet<QString> allowed;
    QPointer<Screen> owner;
    bool owned = false;
  };
  void QueueActivation(Screen* screen);
  void ScheduleDrain();
  void ActivateNext();
  void HoldBack(Screen* held);
  void MakeActive(Screen* screen);
  void ApplyInputState(Screen* screen);
  void ApplyInputStateToAll();
  void OwnerGone(Screen* owner, bool closed);
  void OwnedClosed(Screen* owned);
  bool LiftBlocksOf(Screen* owner);
  void RaiseToTop(const QString& name);
  void Bury(Screen* screen);
  void PurgeGraveyard();
  std::unique_ptr<Screen> Build(const QString& name);

  std::map<QString, ScreenFactory> factories_;
  std::map<QString, Screen*> open_;
  std::vector<QString> zOrder_;  // open screens, bottom first
  QSet<QString> disabled_;
  std::map<BlockToken, BlockEntry> blocks_;
  BlockToken nextBlock_ = 1;
  std::map<QString, OwnedRule> ownedRules_;
  std::map<QString, QPointer<Screen>> owners_;  // owned screen's name -> owner
  QString active_;
  // The active screen a block or its disabling took input from when no
  // screen took over.
  QPointer<Screen> heldBack_;
  // Controls whose press handler is running.
  std::set<const Control*> pressing_;
  std::deque<QPointer<Screen>> activationQueue_;
  std::vector<QPointer<QWidget>> boxes_;
  quint64 showSerial_ = 0;
  quint64 generation_ = 0;
  bool drainScheduled_ = false;
  int boxDepth_ = 0;
  int handlerDepth_ = 0;
  std::vector<QPointer<Screen>> graveyard_;
  bool purgeScheduled_ = false;
  MainWindow* window_ = nullptr;
  double scale_ = 1.0;
  std::function<void()> quitHandler_;
  std::function<void(const QString&)> placeholderCheck_;
  QStringList activationLog_;
};

inline ScreenManager& Screens() {
  return ScreenManager::Instance();
}

// Runs a game handler inside a handler scope.
void RunHandler(const std::function<void()>& handler);

}  // namespace ui
