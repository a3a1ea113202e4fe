// The screen registry and the original toolkit's lifecycle: Load, Show,
// Hide, Close; the layer's own activation event; enabling and input
// blocking; the main window that holds every screen.
#pragma once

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

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void FitDesignArea();
  QWidget* designArea_;
  double fixedScale_ = 0;
};

using ScreenFactory = std::function<std::unique_ptr<Screen>()>;

class ScreenManager : public QObject {
  Q_OBJECT
 public:
  static ScreenManager& Instance();

  // Registers the factory that builds a screen by name.
  void Register(const QString& name, ScreenFactory factory);
  // Forgets a factory: the name shows the placeholder again (tests).
  void Unregister(const QString& name);
  bool IsRegistered(const QString& name) const;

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

  // Enabling a screen; does nothing on a closed one.
  void SetEnabled(const QString& name, bool enabled);
  bool IsEnabled(const QString& name) const;
  // Blocks input to every screen but the given ones (and message boxes);
  // a later call replaces the set. Unblock lifts it.
  void BlockAllExcept(const QStringList& names);
  void Unblock();
  bool IsBlocked(const QString& name) const;
  // Whether a screen takes input: open, enabled and not blocked.
  bool TakesInput(const QString& name) const;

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
  // activations wait until the last one closes.
  void BoxOpened();
  void BoxClosed();
  bool BoxOpen() const { return boxDepth_ > 0; }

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
  // (tests, and the end of the program).
  void Reset();

  // Log of delivered activations, for tests.
  const QStringList& ActivationLog() const { return activationLog_; }
  void ClearActivationLog() { activationLog_.clear(); }

 signals:
  // A screen was shown, hidden, closed, enabled or disabled.
  void Changed();

 private:
  ScreenManager() = default;
  void QueueActivation(const QString& name);
  void ScheduleDrain();
  void ActivateNext();
  void MakeActive(Screen* screen);
  void ApplyInputState(Screen* screen);
  void Bury(Screen* screen);
  void PurgeGraveyard();
  std::unique_ptr<Screen> Build(const QString& name);

  std::map<QString, ScreenFactory> factories_;
  std::map<QString, Screen*> open_;
  std::vector<QString> zOrder_;  // open screens, bottom first
  QSet<QString> disabled_;
  QSet<QString> blockExempt_;
  bool blocking_ = false;
  QString active_;
  std::deque<QString> activationQueue_;
  bool drainScheduled_ = false;
  int boxDepth_ = 0;
  int handlerDepth_ = 0;
  std::vector<QPointer<Screen>> graveyard_;
  bool purgeScheduled_ = false;
  MainWindow* window_ = nullptr;
  double scale_ = 1.0;
  std::function<void()> quitHandler_;
  QStringList activationLog_;
};

inline ScreenManager& Screens() {
  return ScreenManager::Instance();
}

// Runs a game handler inside a handler scope.
void RunHandler(const std::function<void()>& handler);

}  // namespace ui
