/*
 * Keeps the game's screens as named widgets inside one letterboxed design area of the main window
 * and runs their lifecycle: Load builds from a registered factory or a placeholder, Show raises
 * and activates, Hide and Close take a screen away and pick the next active one. Whether a screen
 * takes input combines disabled names, stacked blocks and owned-screen rules, and ApplyInputState
 * writes that into each screen's enabled flag. Activation handlers are queued for the event loop
 * and held while a box is open; closed screens wait in a graveyard until no game handler runs. An
 * application-wide filter screens every input event.
 */
#include "ui/screen_manager.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScopeGuard>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/control.h"
#include "ui/controls.h"
#include "ui/geometry.h"
#include "ui/pointer.h"
#include "ui/services.h"

namespace ui {

// ---------------------------------------------------------------- main window

MainWindow::MainWindow() {
  setObjectName("MainWindow");
  setWindowTitle(kGameTitle);
  setAccessibleName(kGameTitle);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, Qt::black);
  setPalette(pal);
  setAutoFillBackground(true);
  // Screens are parented to this child in Load, so it is what gets centred and sized on each fit.
  designArea_ = new QWidget(this);
  designArea_->setObjectName("DesignArea");
  designArea_->setPalette(pal);
  designArea_->setAutoFillBackground(true);
  setMinimumSize(320, 240);
}

// Storing first matters: FitDesignArea prefers any positive fixed factor, so a nonzero f applies
// at once and 0 goes back to following the window size.
void MainWindow::FixScale(double f) {
  fixedScale_ = f;
  FitDesignArea();
}

void MainWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  FitDesignArea();
}

// Ignoring the event keeps the window open; only the quit handler, run when one is set and no box
// is open, can end things.
void MainWindow::closeEvent(QCloseEvent* event) {
  event->ignore();
  Screens().RequestQuit();
}

void MainWindow::FitDesignArea() {
  // The design size is converted at factor f and centred, e.g. a window 1000 wide holding an area
  // 800 wide gets x = (1000 - 800) / 2 = 100; a smaller window gives negative offsets and clips
  // both sides evenly.
  const double f = fixedScale_ > 0 ? fixedScale_ : FitFactor(size());
  const int w = TwipsToPixels(kDesignWidthTw, f);
  const int h = TwipsToPixels(kDesignHeightTw, f);
  designArea_->setGeometry((width() - w) / 2, (height() - h) / 2, w, h);
  // Open screens are rescaled only when the factor actually changed, but Fitted is emitted on
  // every fit.
  Screens().SetScaleFactor(f);
  emit Fitted();
}

// ---------------------------------------------------------------- placeholder

namespace {

// Stands for a screen that a later part of the game builds. Its Close button
// lets the player (and tests) go back to what lies below.
class PlaceholderScreen : public Screen {
 public:
  explicit PlaceholderScreen(const QString& name) : Screen(name) {
    SetCaption(name);
    SetBorder(Border::FixedDialog);
    SetClientSize(4800, 1800);
    CenterInDesign();
    auto* text = new Label(this, "Label1", QRect(120, 360, 4560, 375),
                           QStringLiteral("%1 is not built yet.").arg(name));
    text->SetAlignment(Align::Center);
    auto* close = new CommandButton(this, "Close", QRect(1680, 1080, 1440, 495), "Close");
    // Closing goes through the manager by name, so this placeholder is hidden now and deleted
    // later from the graveyard, not inside its own click.
    close->onClick = [this] { Screens().Close(Name()); };
  }
  void OnActivate() override { SetPointer(Pointer::Arrow); }
};

// The screen a widget belongs to, or nullptr.
Screen* ScreenOf(QObject* o) {
  // Walks the parent chain, so a control nested at any depth finds its screen; the nearest Screen
  // wins.
  for (; o; o = o->parent()) {
    if (auto* screen = qobject_cast<Screen*>(o)) return screen;
  }
  return nullptr;
}

// Moves, hover and focus events are not input here and pass the guard untouched, even while a box
// is open.
bool IsInputEvent(QEvent::Type type) {
  switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::ShortcutOverride:
      return true;
    default:
      return false;
  }
}

// Watches every input event of the program:
// - while a message or input box is open, nothing but the topmost box gets
//   any key, shortcut, menu accelerator or click;
// - a key or click still on its way to a screen that has since been hidden
//   or closed never reaches it;
// - a press anywhere inside a screen is the layer's activation;
// - the second press of a double-click never reaches a screen that the
//   first press (or its release) brought up;
// - the screen that has the focus remembers which control had it.
class InputGuard : public QObject {
 public:
  explicit InputGuard(QObject* parent) : QObject(parent) {
    // Focus moving to a widget outside every screen, such as a box, records nothing, so each
    // screen keeps its last control.
    connect(qApp, &QApplication::focusChanged, this, [](QWidget*, QWidget* now) {
      if (Screen* screen = ScreenOf(now)) screen->RememberFocus(now);
    });
  }

  // Returning true drops the event before it reaches the watched object.
  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (!IsInputEvent(type)) return false;
    // While a box is open, input aimed at any widget outside the topmost box is dropped; the box
    // and its children pass.
    if (QWidget* box = Screens().TopBox()) {
      // The window hands each key and click on to the widget it is for,
      // where it is judged; a shortcut goes straight to its owner.
      if (watched->isWindowType() && type != QEvent::Shortcut) return false;
      return !Inside(box, watched);
    }
    if (!watched->isWidgetType()) return false;
    // Close hides a screen before burying it, so this drops input both to hidden screens and to
    // closed ones awaiting deletion.
    if (Screen* screen = ScreenOf(watched); screen && screen->isHidden()) return true;
    switch (type) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
        return Press(watched, static_cast<QMouseEvent*>(event));
      case QEvent::MouseButtonRelease:
        // The release after a swallowed press is swallowed once, so no widget sees a release
        // without its press.
        if (!swallowRelease_) return false;
        swallowRelease_ = false;
        return true;
      default:
        return false;
    }
  }

 private:
  static bool Inside(QWidget* box, QObject* o) {
    return o->isWidgetType() && (o == box || box->isAncestorOf(static_cast<QWidget*>(o)));
  }

  bool Press(QObject* watched, QMouseEvent* event) {
    Screen* screen = ScreenOf(watched);
    // A second press is either a real double-click event or a plain press that SecondPress matches
    // in time and distance.
    const bool second = event->type() == QEvent::MouseButtonDblClick || SecondPress(event);
    // ShownAt holds the serial taken at its latest Show; e.g. a first press at serial 7 opens a
    // screen shown at 8, and the second press on it is dropped since 8 > 7.
    if (second && screen && screen->ShownAt() > serialAtFirstPress_) {
      swallowRelease_ = true;
      return true;
    }
    if (event->type() == QEvent::MouseButtonPress) {
      // Only a press that is not itself a second one records time, position and serial, so a quick
      // third press still measures from the first.
      if (!second) {
        pressTime_ = event->timestamp();
        pressPos_ = event->globalPosition().toPoint();
        serialAtFirstPress_ = Screens().ShowSerial();
        hadPress_ = true;
      }
      // Any plain press inside a screen, first or second, raises and activates it if it takes
      // input.
      if (screen) Screens().ClickedInto(screen);
    }
    return false;
  }

  bool SecondPress(const QMouseEvent* event) const {
    if (!hadPress_ || event->type() != QEvent::MouseButtonPress) return false;
    const quint64 elapsed = event->timestamp() - pressTime_;
    const QPoint moved = event->globalPosition().toPoint() - pressPos_;
    // Both must hold: within the platform double-click interval, and moved no more than the drag
    // distance measured as |dx| + |dy|.
    return elapsed < quint64(QApplication::doubleClickInterval()) &&
           moved.manhattanLength() <= QApplication::startDragDistance();
  }

  bool hadPress_ = false;
  quint64 pressTime_ = 0;
  QPoint pressPos_;
  quint64 serialAtFirstPress_ = 0;
  bool swallowRelease_ = false;
};

}  // namespace

// ---------------------------------------------------------------- manager

ScreenManager& ScreenManager::Instance() {
  // Built on the first call; the guard is the manager's QObject child and filters events of the
  // whole application.
  static ScreenManager* manager = [] {
    auto* m = new ScreenManager();
    qApp->installEventFilter(new InputGuard(m));
    // The ending notifier is handed a callback that emits Changed on this manager.
    SetEndingNotifier([m] { emit m->Changed(); });
    return m;
  }();
  return *manager;
}

void ScreenManager::Register(const QString& name, ScreenFactory factory) {
  // Assigning replaces any earlier factory of the same name.
  factories_[name] = std::move(factory);
}

void ScreenManager::ForgetRegistrations() {
  // Open screens, owners and blocks are left as they are.
  factories_.clear();
  ownedRules_.clear();
}

QStringList ScreenManager::RegisteredNames() const {
  QStringList names;
  // std::map iterates in key order, so names come out sorted.
  for (const auto& entry : factories_) names << entry.first;
  return names;
}

void ScreenManager::Unregister(const QString& name) {
  factories_.erase(name);
}

bool ScreenManager::IsRegistered(const QString& name) const {
  return factories_.count(name) > 0;
}

std::unique_ptr<Screen> ScreenManager::Build(const QString& name) {
  auto it = factories_.find(name);
  if (it == factories_.end()) {
    // The check runs before the placeholder is built, for every unregistered name.
    if (placeholderCheck_) placeholderCheck_(name);
    return std::make_unique<PlaceholderScreen>(name);
  }
  return it->second();
}

MainWindow* ScreenManager::Window() {
  if (!window_) window_ = new MainWindow();
  return window_;
}

void ScreenManager::SetScaleFactor(double f) {
  if (f == scale_) return;
  scale_ = f;
  for (auto& [name, screen] : open_) screen->Rescale(f);
}

Screen* ScreenManager::Load(const QString& name) {
  // Loading an open screen returns it as is: no new build and no second OnLoad.
  if (Screen* screen = Find(name)) return screen;
  Screen* screen = Build(name).release();
  // From here the design area owns it as parent; Close later buries it for deletion.
  screen->setParent(Window()->DesignArea());
  screen->Rescale(scale_);
  screen->hide();
  open_[name] = screen;
  zOrder_.push_back(name);
  // A fresh screen starts enabled even if an earlier screen of that name had been disabled.
  disabled_.remove(name);
  // Only a screen with an owned rule gets an owner, and only when some other screen is active and
  // open.
  if (ownedRules_.count(name) && active_ != name) {
    if (Screen* owner = Find(active_)) SetOwner(name, owner);
  }
  ApplyInputState(screen);
  // OnLoad may close the screen; the QPointer and open_ check turn that into nullptr, so Show
  // stops there.
  QPointer<Screen> guard(screen);
  RunHandler([&] { screen->OnLoad(); });
  return guard && open_.count(name) ? screen : nullptr;
}

Screen* ScreenManager::Show(const QString& name) {
  Screen* screen = Load(name);
  if (!screen) return nullptr;
  // Taken before show() so controls are told and Shown emitted only on a hidden-to-visible change.
  const bool wasHidden = screen->isHidden();
  // Every Show, even of a visible screen, takes a new serial for the input guard to compare.
  screen->SetShownAt(++showSerial_);
  screen->show();
  if (wasHidden) {
    for (Control* control : screen->Controls()) control->ScreenShown();
  }
  RaiseToTop(name);
  // A blocked or disabled screen is still raised but does not become active.
  if (active_ != name && TakesInput(name)) MakeActive(screen);
  emit Changed();
  if (wasHidden) emit Shown(name);
  return screen;
}

void ScreenManager::RaiseToTop(const QString& name) {
  // Erase-remove then push keeps each name once, at the top.
  zOrder_.erase(std::remove(zOrder_.begin(), zOrder_.end(), name), zOrder_.end());
  zOrder_.push_back(name);
  if (Screen* screen = Find(name)) screen->raise();
}

void ScreenManager::Hide(const QString& name) {
  Screen* screen = Find(name);
  // Hiding a closed or already hidden screen does nothing and emits no signal.
  if (!screen || screen->isHidden()) return;
  screen->hide();
  for (Control* control : screen->Controls()) control->ScreenHidden();
  // Shown again, it is activated anew.
  if (heldBack_ == screen) heldBack_ = nullptr;
  // Owned screens with a Close rule close, PassOn ones move to the next owner up, and the owner's
  // input state is reapplied.
  OwnerGone(screen, false);
  if (active_ == name) ActivateNext();
  emit Changed();
}

void ScreenManager::Close(const QString& name) {
  Screen* screen = Find(name);
  if (!screen) return;
  // Marked closed before its unload handler runs, so the handler cannot
  // close it a second time.
  open_.erase(name);
  zOrder_.erase(std::remove(zOrder_.begin(), zOrder_.end(), name), zOrder_.end());
  disabled_.remove(name);
  // Already removed from open_, so Find of its name inside OnUnload returns nullptr.
  RunHandler([&] { screen->OnUnload(); });
  for (Control* control : screen->Controls()) control->ScreenClosed();
  screen->hide();
  // Deletion is deferred until no handler is running.
  Bury(screen);
  if (heldBack_ == screen) heldBack_ = nullptr;
  // Blocks this screen owned go with it; a lifted block makes the topmost input-taking screen
  // active below.
  const bool lifted = LiftBlocksOf(screen);
  // closed=true skips reapplying input state to a screen about to be deleted.
  OwnerGone(screen, true);
  OwnedClosed(screen);
  if (active_ == name) active_.clear();
  // The next screen, or after a lifted block the topmost that takes input.
  if (active_.isEmpty() || lifted) ActivateNext();
  emit Changed();
}

void ScreenManager::OwnedClosed(Screen* owned) {
  auto it = owners_.find(owned->Name());
  if (it == owners_.end()) return;
  Screen* owner = it->second;
  owners_.erase(it);
  // The owner is skipped when deleted or no longer the open screen of its name.
  if (!owner || Find(owner->Name()) != owner) return;
  ApplyInputState(owner);
  // The owner takes input again, and is the active screen if it is on top
  // (when the owned screen was the active one, Close finds the next).
  const QString ownerName = owner->Name();
  // When the owned screen was active Close picks the next itself, and an already active owner
  // needs nothing.
  if (active_ == owned->Name() || active_ == ownerName || zOrder_.empty()) return;
  // The owner becomes active only when it is on top, visible and takes input.
  if (zOrder_.back() == ownerName && !owner->isHidden() && TakesInput(ownerName)) {
    MakeActive(owner);
  }
}

void ScreenManager::OwnerGone(Screen* owner, bool closed) {
  // Collected first: closing one owned screen changes the table.
  QStringList toClose;
  QStringList toPass;
  for (auto& [ownedName, ownedBy] : owners_) {
    if (ownedBy != owner || !IsOpen(ownedName)) continue;
    // A missing rule takes OwnedRule's defaults: blocking, closed with the owner.
    const OwnedRule rule = ownedRules_.count(ownedName) ? ownedRules_[ownedName] : OwnedRule{};
    (rule.whenOwnerGoes == OnOwnerGone::Close ? toClose : toPass) << ownedName;
  }
  // Passed on to the owner's own owner, or to none.
  Screen* next = nullptr;
  auto up = owners_.find(owner->Name());
  // The owner's own owner counts only while it is still the open screen of its name.
  if (up != owners_.end() && up->second && Find(up->second->Name()) == up->second) {
    next = up->second;
  }
  // Passes run before closes; each Close calls OwnerGone again, so whole chains of owned screens
  // close.
  for (const QString& name : toPass) SetOwner(name, next);
  for (const QString& name : toClose) Close(name);
  if (!closed) ApplyInputState(owner);
}

void ScreenManager::SetOwnedRule(const QString& owned, OwnedRule rule) {
  ownedRules_[owned] = rule;
}

void ScreenManager::SetOwner(const QString& owned, Screen* owner) {
  // A closed owned screen or self-ownership is refused; a null owner clears the entry.
  if (!IsOpen(owned) || (owner && owner->Name() == owned)) return;
  QPointer<Screen> previous = owners_.count(owned) ? owners_[owned] : nullptr;
  if (owner) {
    owners_[owned] = owner;
  } else {
    owners_.erase(owned);
  }
  // Both the old and the new owner get their input state recomputed, as holding moved from one to
  // the other.
  if (previous && Find(previous->Name()) == previous) ApplyInputState(previous);
  if (owner && Find(owner->Name()) == owner) ApplyInputState(owner);
  emit Changed();
}

Screen* ScreenManager::OwnerOf(const QString& owned) const {
  auto it = owners_.find(owned);
  // Stale entries for closed screens or replaced owners read as no owner.
  if (it == owners_.end() || !it->second || !IsOpen(owned)) return nullptr;
  Screen* owner = it->second;
  return Find(owner->Name()) == owner ? owner : nullptr;
}

bool ScreenManager::IsHeldByOwned(const QString& name) const {
  Screen* screen = Find(name);
  if (!screen) return false;
  for (const auto& [ownedName, owner] : owners_) {
    if (owner != screen || !IsOpen(ownedName)) continue;
    auto rule = ownedRules_.find(ownedName);
    // An open owned screen without a rule counts as blocking, like OwnedRule's default.
    if (rule == ownedRules_.end() || rule->second.blocksOwner) return true;
  }
  return false;
}

bool ScreenManager::IsOpen(const QString& name) const {
  return open_.count(name) > 0;
}

bool ScreenManager::IsVisible(const QString& name) const {
  Screen* screen = Find(name);
  return screen && !screen->isHidden();
}

Screen* ScreenManager::Find(const QString& name) const {
  auto it = open_.find(name);
  return it == open_.end() ? nullptr : it->second;
}

void ScreenManager::SetEnabled(const QString& name, bool enabled) {
  Screen* screen = Find(name);
  if (!screen) return;
  const bool wasEnabled = !disabled_.contains(name);
  if (enabled) {
    disabled_.remove(name);
  } else {
    disabled_.insert(name);
  }
  ApplyInputState(screen);
  // Disabling the active screen clears the activity rather than passing it to a screen beneath.
  if (!enabled && active_ == name) HoldBack(screen);
  // Enabled again on top, it is the active screen with the keyboard.
  if (enabled && !wasEnabled && !screen->isHidden()) ActivateNext();
  emit Changed();
}

bool ScreenManager::IsEnabled(const QString& name) const {
  return IsOpen(name) && !disabled_.contains(name);
}

BlockToken ScreenManager::Block(const QStringList& allowed, Screen* owner) {
  // A block whose owner has already closed would stand with nobody to lift
  // it: refused.
  if (owner && Find(owner->Name()) != owner) return 0;
  // Tokens start at 1 and only grow, so 0 can mean refused.
  const BlockToken token = nextBlock_++;
  blocks_[token] =
      BlockEntry{QSet<QString>(allowed.begin(), allowed.end()), owner, owner != nullptr};
  ApplyInputStateToAll();
  if (!active_.isEmpty() && !TakesInput(active_)) {
    // Captured before ActivateNext, which may clear active_.
    Screen* held = Find(active_);
    ActivateNext();
    if (active_.isEmpty()) HoldBack(held);
  }
  emit Changed();
  return token;
}

void ScreenManager::Lift(BlockToken token) {
  // An unknown or already lifted token does nothing.
  if (blocks_.erase(token) == 0) return;
  ApplyInputStateToAll();
  // The topmost screen that takes input again is the active one (and has
  // the keyboard), not one below it that the block had let through.
  ActivateNext();
  emit Changed();
}

bool ScreenManager::LiftBlocksOf(Screen* owner) {
  bool lifted = false;
  for (auto it = blocks_.begin(); it != blocks_.end();) {
    // Lifts blocks owned by this screen or whose owner is gone; blocks made without an owner stay.
    if (it->second.owned && (!it->second.owner || it->second.owner == owner)) {
      it = blocks_.erase(it);
      lifted = true;
    } else {
      ++it;
    }
  }
  if (lifted) ApplyInputStateToAll();
  return lifted;
}

bool ScreenManager::IsBlocked(const QString& name) const {
  for (const auto& [token, block] : blocks_) {
    // One refusing block is enough: with blocks {A} and {A, B}, B is blocked; with no blocks
    // nothing is.
    if (!block.allowed.contains(name)) return true;
  }
  return false;
}

bool ScreenManager::TakesInput(const QString& name) const {
  return IsOpen(name) && !disabled_.contains(name) && !IsBlocked(name) && !IsHeldByOwned(name);
}

bool ScreenManager::IsShownScreen(const Screen* screen) const {
  return screen && Find(screen->Name()) == screen && !screen->isHidden();
}

void ScreenManager::RunPress(const Control* control, const std::function<void()>& handler) {
  // A press for a screen no longer shown, or on a control whose handler is still running, is
  // dropped.
  if (!IsShownScreen(control->Owner()) || pressing_.count(control) > 0) return;
  pressing_.insert(control);
  // The guard clears the mark even when the handler throws.
  const auto pressed = qScopeGuard([this, control] { pressing_.erase(control); });
  RunHandler(handler);
}

QStringList ScreenManager::StackingOrder() const {
  return QStringList(zOrder_.begin(), zOrder_.end());
}

void ScreenManager::ClickedInto(Screen* screen) {
  // Clicks on a stale screen, or while a box is open, change nothing.
  if (!screen || Find(screen->Name()) != screen || BoxOpen()) return;
  if (!TakesInput(screen->Name())) return;
  RaiseToTop(screen->Name());
  if (active_ != screen->Name()) MakeActive(screen);
}

void ScreenManager::MakeActive(Screen* screen) {
  const QString previous = active_;
  // A screen a block held back and that no other screen followed has never
  // been left: it takes the keyboard back without a new activation.
  const bool resumed = heldBack_ == screen;
  heldBack_ = nullptr;
  active_ = screen->Name();
  if (Screen* old = Find(previous)) old->update();
  screen->update();
  // Focus is not taken while a box is open.
  if (!BoxOpen()) screen->TakeFocus();
  // A resumed screen skips the queue, so OnActivate does not run twice for it.
  if (!resumed) QueueActivation(screen);
}

void ScreenManager::HoldBack(Screen* held) {
  active_.clear();
  heldBack_ = held;
  if (held) held->update();
  // Disabled, the screen let the keyboard go on to whatever came next; it
  // goes nowhere until a screen is active again.
  QWidget* focus = QApplication::focusWidget();
  // Only focus inside the main window is cleared, and never while a box holds it.
  if (focus && window_ && window_->isAncestorOf(focus) && !BoxOpen()) focus->clearFocus();
}

void ScreenManager::ActivateNext() {
  // Searches from the top, so the highest visible screen that takes input wins.
  for (auto it = zOrder_.rbegin(); it != zOrder_.rend(); ++it) {
    Screen* screen = Find(*it);
    if (screen && !screen->isHidden() && TakesInput(*it)) {
      if (active_ != *it) MakeActive(screen);
      return;
    }
  }
  // No candidate leaves no screen active.
  active_.clear();
}

void ScreenManager::ApplyInputState(Screen* screen) {
  // Qt's setEnabled also disables every child, so the screen's controls stop taking input with it.
  screen->setEnabled(TakesInput(screen->Name()));
}

void ScreenManager::ApplyInputStateToAll() {
  for (auto& [name, screen] : open_) ApplyInputState(screen);
}

void ScreenManager::QueueActivation(Screen* screen) {
  // Only a back-to-back duplicate is collapsed; a screen queued twice with another between keeps
  // both entries.
  if (!activationQueue_.empty() && activationQueue_.back() == screen) return;
  activationQueue_.emplace_back(screen);
  ScheduleDrain();
}

void ScreenManager::ScheduleDrain() {
  if (drainScheduled_) return;
  drainScheduled_ = true;
  QMetaObject::invokeMethod(
      this,
      [this] {
        // Cleared before delivering so activations queued by handlers schedule a fresh drain.
        drainScheduled_ = false;
        DeliverActivations();
      },
      Qt::QueuedConnection);
}

void ScreenManager::DeliverActivations() {
  // A box opening inside a handler stops the loop; the rest wait for BoxClosed.
  while (!activationQueue_.empty() && !BoxOpen() && !ProgramEnding()) {
    QPointer<Screen> screen = activationQueue_.front();
    activationQueue_.pop_front();
    // Dropped when the screen has closed since (a screen of the same name
    // shown again is another screen, with its own activation).
    if (!screen || Find(screen->Name()) != screen || screen->isHidden()) continue;
    activationLog_ << screen->Name();
    RunHandler([&] { screen->OnActivate(); });
  }
}

void ScreenManager::BoxOpened(QWidget* box) {
  // The depth counts every open, even with a null box; boxes_ only serves TopBox.
  ++boxDepth_;
  boxes_.emplace_back(box);
}

void ScreenManager::BoxClosed(QWidget* box) {
  if (boxDepth_ > 0) --boxDepth_;
  for (auto it = boxes_.rbegin(); it != boxes_.rend(); ++it) {
    if (*it == box) {
      // Removes the latest matching entry, so nested opens of the same box unwind in order.
      boxes_.erase(std::next(it).base());
      break;
    }
  }
  if (boxDepth_ > 0) return;
  // At depth zero the list is emptied, dropping null and unmatched entries too.
  boxes_.clear();
  if (!activationQueue_.empty()) ScheduleDrain();
  if (handlerDepth_ == 0) emit Settled();
}

QWidget* ScreenManager::TopBox() const {
  for (auto it = boxes_.rbegin(); it != boxes_.rend(); ++it) {
    // Null entries, from boxes already deleted or opened without a widget, are skipped.
    if (*it) return *it;
  }
  return nullptr;
}

void ScreenManager::LeaveHandler() {
  if (handlerDepth_ > 0) --handlerDepth_;
  if (handlerDepth_ > 0) return;
  // The purge Bury held back while handlers ran is scheduled once the last one returns.
  if (!graveyard_.empty() && !purgeScheduled_) {
    purgeScheduled_ = true;
    QMetaObject::invokeMethod(
        this, [this] { PurgeGraveyard(); }, Qt::QueuedConnection);
  }
  if (!BoxOpen()) emit Settled();
}

void ScreenManager::Bury(Screen* screen) {
  // Held as QPointer, so a screen deleted some other way becomes null and deleting it does
  // nothing.
  graveyard_.emplace_back(screen);
  if (handlerDepth_ == 0 && !purgeScheduled_) {
    purgeScheduled_ = true;
    QMetaObject::invokeMethod(
        this, [this] { PurgeGraveyard(); }, Qt::QueuedConnection);
  }
}

void ScreenManager::PurgeGraveyard() {
  purgeScheduled_ = false;
  // Depth rises again if a handler starts before the queued purge runs; that purge then waits.
  if (handlerDepth_ > 0) return;  // LeaveHandler schedules another purge
  std::vector<QPointer<Screen>> dead;
  // Swapped out so deletions that bury further screens land in a fresh list.
  dead.swap(graveyard_);
  for (QPointer<Screen>& screen : dead) delete screen.data();
}

void ScreenManager::RequestQuit() {
  if (quitHandler_ && !BoxOpen()) RunHandler(quitHandler_);
}

void ScreenManager::Reset() {
  // No OnUnload runs; controls are told and screens go straight to the graveyard.
  for (auto& [name, screen] : open_) {
    for (Control* control : screen->Controls()) control->ScreenClosed();
    screen->hide();
    graveyard_.emplace_back(screen);
  }
  open_.clear();
  zOrder_.clear();
  disabled_.clear();
  blocks_.clear();
  owners_.clear();
  active_.clear();
  heldBack_ = nullptr;
  pressing_.clear();
  activationQueue_.clear();
  activationLog_.clear();
  boxDepth_ = 0;
  boxes_.clear();
  handlerDepth_ = 0;
  quitHandler_ = nullptr;
  ++generation_;
  // Handler depth is zero here, so every buried screen is deleted at once.
  PurgeGraveyard();
}

void RunHandler(const std::function<void()>& handler) {
  ScreenManager& manager = Screens();
  manager.EnterHandler();
  // LeaveHandler runs on both paths, so the depth stays balanced and the exception still
  // propagates.
  try {
    handler();
  } catch (...) {
    manager.LeaveHandler();
    throw;
  }
  manager.LeaveHandler();
}

}  // namespace ui
