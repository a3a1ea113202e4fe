#include "ui/screen_manager.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/control.h"
#include "ui/geometry.h"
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
  designArea_ = new QWidget(this);
  designArea_->setObjectName("DesignArea");
  designArea_->setPalette(pal);
  designArea_->setAutoFillBackground(true);
  setMinimumSize(320, 240);
}

void MainWindow::FixScale(double f) {
  fixedScale_ = f;
  FitDesignArea();
}

void MainWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  FitDesignArea();
}

void MainWindow::closeEvent(QCloseEvent* event) {
  event->ignore();
  Screens().RequestQuit();
}

void MainWindow::FitDesignArea() {
  const double f = fixedScale_ > 0 ? fixedScale_ : FitFactor(size());
  const int w = TwipsToPixels(kDesignWidthTw, f);
  const int h = TwipsToPixels(kDesignHeightTw, f);
  designArea_->setGeometry((width() - w) / 2, (height() - h) / 2, w, h);
  Screens().SetScaleFactor(f);
}

// ---------------------------------------------------------------- placeholder

namespace {

// Stands for a screen that a later part of the game builds.
class PlaceholderScreen : public Screen {
 public:
  explicit PlaceholderScreen(const QString& name) : Screen(name) {
    SetCaption(name);
    SetBorder(Border::FixedDialog);
    SetClientSize(4800, 1800);
    CenterInDesign();
    auto* label = new QLabel(QStringLiteral("%1 is not built yet.").arg(name), Client());
    auto* layout = new QVBoxLayout(Client());
    layout->addWidget(label, 0, Qt::AlignCenter);
  }
};

// Turns a press anywhere inside a screen into the layer's activation.
class ClickWatcher : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonPress) {
      for (QObject* o = watched; o; o = o->parent()) {
        if (auto* screen = qobject_cast<Screen*>(o)) {
          Screens().ClickedInto(screen);
          break;
        }
      }
    }
    return false;
  }
};

}  // namespace

// ---------------------------------------------------------------- manager

ScreenManager& ScreenManager::Instance() {
  static ScreenManager* manager = [] {
    auto* m = new ScreenManager();
    qApp->installEventFilter(new ClickWatcher());
    return m;
  }();
  return *manager;
}

void ScreenManager::Register(const QString& name, ScreenFactory factory) {
  factories_[name] = std::move(factory);
}

void ScreenManager::Unregister(const QString& name) {
  factories_.erase(name);
}

bool ScreenManager::IsRegistered(const QString& name) const {
  return factories_.count(name) > 0;
}

std::unique_ptr<Screen> ScreenManager::Build(const QString& name) {
  auto it = factories_.find(name);
  if (it == factories_.end()) return std::make_unique<PlaceholderScreen>(name);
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
  if (Screen* screen = Find(name)) return screen;
  Screen* screen = Build(name).release();
  screen->setParent(Window()->DesignArea());
  screen->Rescale(scale_);
  screen->hide();
  open_[name] = screen;
  zOrder_.push_back(name);
  disabled_.remove(name);
  ApplyInputState(screen);
  QPointer<Screen> guard(screen);
  RunHandler([&] { screen->OnLoad(); });
  return guard && open_.count(name) ? screen : nullptr;
}

Screen* ScreenManager::Show(const QString& name) {
  Screen* screen = Load(name);
  if (!screen) return nullptr;
  screen->show();
  screen->raise();
  zOrder_.erase(std::remove(zOrder_.begin(), zOrder_.end(), name), zOrder_.end());
  zOrder_.push_back(name);
  if (active_ != name && TakesInput(name)) MakeActive(screen);
  emit Changed();
  return screen;
}

void ScreenManager::Hide(const QString& name) {
  Screen* screen = Find(name);
  if (!screen || screen->isHidden()) return;
  screen->hide();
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
  RunHandler([&] { screen->OnUnload(); });
  for (Control* control : screen->Controls()) control->ScreenClosed();
  screen->hide();
  Bury(screen);
  if (active_ == name) {
    active_.clear();
    ActivateNext();
  }
  emit Changed();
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
  if (enabled) {
    disabled_.remove(name);
  } else {
    disabled_.insert(name);
  }
  ApplyInputState(screen);
  if (!enabled && active_ == name) ActivateNext();
  emit Changed();
}

bool ScreenManager::IsEnabled(const QString& name) const {
  return IsOpen(name) && !disabled_.contains(name);
}

void ScreenManager::BlockAllExcept(const QStringList& names) {
  blocking_ = true;
  blockExempt_ = QSet<QString>(names.begin(), names.end());
  for (auto& [name, screen] : open_) ApplyInputState(screen);
  emit Changed();
}

void ScreenManager::Unblock() {
  blocking_ = false;
  blockExempt_.clear();
  for (auto& [name, screen] : open_) ApplyInputState(screen);
  emit Changed();
}

bool ScreenManager::IsBlocked(const QString& name) const {
  return blocking_ && !blockExempt_.contains(name);
}

bool ScreenManager::TakesInput(const QString& name) const {
  return IsOpen(name) && !disabled_.contains(name) && !IsBlocked(name);
}

QStringList ScreenManager::StackingOrder() const {
  return QStringList(zOrder_.begin(), zOrder_.end());
}

void ScreenManager::ClickedInto(Screen* screen) {
  if (!screen || Find(screen->Name()) != screen || BoxOpen()) return;
  if (!TakesInput(screen->Name())) return;
  zOrder_.erase(std::remove(zOrder_.begin(), zOrder_.end(), screen->Name()), zOrder_.end());
  zOrder_.push_back(screen->Name());
  screen->raise();
  if (active_ != screen->Name()) MakeActive(screen);
}

void ScreenManager::MakeActive(Screen* screen) {
  const QString previous = active_;
  active_ = screen->Name();
  if (Screen* old = Find(previous)) old->update();
  screen->update();
  QueueActivation(active_);
}

void ScreenManager::ActivateNext() {
  for (auto it = zOrder_.rbegin(); it != zOrder_.rend(); ++it) {
    Screen* screen = Find(*it);
    if (screen && !screen->isHidden() && TakesInput(*it)) {
      if (active_ != *it) MakeActive(screen);
      return;
    }
  }
  active_.clear();
}

void ScreenManager::ApplyInputState(Screen* screen) {
  screen->setEnabled(TakesInput(screen->Name()));
}

void ScreenManager::QueueActivation(const QString& name) {
  if (!activationQueue_.empty() && activationQueue_.back() == name) return;
  activationQueue_.push_back(name);
  ScheduleDrain();
}

void ScreenManager::ScheduleDrain() {
  if (drainScheduled_) return;
  drainScheduled_ = true;
  QMetaObject::invokeMethod(
      this,
      [this] {
        drainScheduled_ = false;
        DeliverActivations();
      },
      Qt::QueuedConnection);
}

void ScreenManager::DeliverActivations() {
  while (!activationQueue_.empty() && !BoxOpen() && !ProgramEnding()) {
    const QString name = activationQueue_.front();
    activationQueue_.pop_front();
    Screen* screen = Find(name);
    if (!screen || screen->isHidden()) continue;
    activationLog_ << name;
    RunHandler([&] { screen->OnActivate(); });
  }
}

void ScreenManager::BoxOpened() {
  ++boxDepth_;
}

void ScreenManager::BoxClosed() {
  if (boxDepth_ > 0) --boxDepth_;
  if (boxDepth_ == 0 && !activationQueue_.empty()) ScheduleDrain();
}

void ScreenManager::LeaveHandler() {
  if (handlerDepth_ > 0) --handlerDepth_;
  if (handlerDepth_ == 0 && !graveyard_.empty() && !purgeScheduled_) {
    purgeScheduled_ = true;
    QMetaObject::invokeMethod(
        this, [this] { PurgeGraveyard(); }, Qt::QueuedConnection);
  }
}

void ScreenManager::Bury(Screen* screen) {
  graveyard_.emplace_back(screen);
  if (handlerDepth_ == 0 && !purgeScheduled_) {
    purgeScheduled_ = true;
    QMetaObject::invokeMethod(
        this, [this] { PurgeGraveyard(); }, Qt::QueuedConnection);
  }
}

void ScreenManager::PurgeGraveyard() {
  purgeScheduled_ = false;
  if (handlerDepth_ > 0) return;  // LeaveHandler schedules another purge
  std::vector<QPointer<Screen>> dead;
  dead.swap(graveyard_);
  for (QPointer<Screen>& screen : dead) delete screen.data();
}

void ScreenManager::RequestQuit() {
  if (quitHandler_ && !BoxOpen()) RunHandler(quitHandler_);
}

void ScreenManager::Reset() {
  for (auto& [name, screen] : open_) {
    for (Control* control : screen->Controls()) control->ScreenClosed();
    screen->hide();
    graveyard_.emplace_back(screen);
  }
  open_.clear();
  zOrder_.clear();
  disabled_.clear();
  blockExempt_.clear();
  blocking_ = false;
  active_.clear();
  activationQueue_.clear();
  activationLog_.clear();
  boxDepth_ = 0;
  handlerDepth_ = 0;
  quitHandler_ = nullptr;
  PurgeGraveyard();
}

void RunHandler(const std::function<void()>& handler) {
  ScreenManager& manager = Screens();
  manager.EnterHandler();
  try {
    handler();
  } catch (...) {
    manager.LeaveHandler();
    throw;
  }
  manager.LeaveHandler();
}

}  // namespace ui
