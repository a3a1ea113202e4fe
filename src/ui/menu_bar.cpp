/*
 * Builds a screen's menu bar and keeps every top-level menu, item and action item in one map keyed
 * by name. Each Add call goes through Register, which names the action and, for anything but a
 * menu, connects its trigger to the handler stored in the map. The Set and Is calls work on the
 * action found by name. Click walks the parent chain so that an item runs only when everything
 * above it is usable.
 */
#include "ui/menu_bar.h"

#include <QAction>
#include <QMenu>

#include "ui/screen.h"
#include "ui/screen_manager.h"

namespace ui {

MenuBar::MenuBar(Screen* screen) : QMenuBar(screen) {
  // The object name is the screen's name with "_menu" added.
  setObjectName(screen->Name() + "_menu");
  setAccessibleName(QStringLiteral("Menu bar"));
  setNativeMenuBar(false);  // stays inside the screen's frame
  screen->SetMenuBar(this);
}

QMenu* MenuBar::AddMenu(const QString& name, const QString& caption, bool visible) {
  QMenu* menu = addMenu(caption);
  menu->setObjectName(name);
  menu->setFont(font());  // the bar's mapped font; the screen keeps it so
  Entry entry;
  entry.menu = menu;
  // A menu's action is its top-level entry (set in Register), so hiding it hides the whole menu
  // from the bar.
  Register(name, entry)->setVisible(visible);
  return menu;
}

QAction* MenuBar::AddItem(const QString& menuName, const QString& name, const QString& caption,
                          std::function<void()> onClick) {
  // An unknown menu name adds nothing and returns nullptr.
  QMenu* menu = FindMenu(menuName);
  if (!menu) return nullptr;
  Entry entry;
  entry.action = menu->addAction(caption);
  entry.parent = menuName;
  entry.onClick = std::move(onClick);
  return Register(name, entry);
}

void MenuBar::AddSeparator(const QString& menuName) {
  if (QMenu* menu = FindMenu(menuName)) menu->addSeparator();
}

// Added to the bar itself, so its entry has no parent and Reachable stops at it.
QAction* MenuBar::AddActionItem(const QString& name, const QString& caption,
                                std::function<void()> onClick) {
  Entry entry;
  entry.action = addAction(caption);
  entry.onClick = std::move(onClick);
  return Register(name, entry);
}

QAction* MenuBar::Register(const QString& name, Entry entry) {
  // For a menu, the action that is named, found and shown is the menu's own entry on the bar.
  if (entry.menu) entry.action = entry.menu->menuAction();
  QAction* action = entry.action;
  action->setObjectName(name);
  if (!entry.menu) {
    // The handler is looked up by name each time the action fires, so it runs whatever entry the
    // map holds then, through RunHandler. Menus get no connection: choosing one only opens it.
    connect(action, &QAction::triggered, this, [this, name] {
      const auto it = entries_.find(name);
      if (it != entries_.end() && it->second.onClick) RunHandler(it->second.onClick);
    });
  }
  entries_[name] = std::move(entry);
  return action;
}

QAction* MenuBar::Find(const QString& name) const {
  const auto it = entries_.find(name);
  return it == entries_.end() ? nullptr : it->second.action;
}

QMenu* MenuBar::FindMenu(const QString& name) const {
  const auto it = entries_.find(name);
  return it == entries_.end() ? nullptr : it->second.menu;
}

void MenuBar::SetVisible(const QString& name, bool visible) {
  if (QAction* action = Find(name)) action->setVisible(visible);
}

void MenuBar::SetEnabled(const QString& name, bool enabled) {
  if (QAction* action = Find(name)) action->setEnabled(enabled);
}

bool MenuBar::IsVisible(const QString& name) const {
  const QAction* action = Find(name);
  return action && action->isVisible();
}

bool MenuBar::IsEnabled(const QString& name) const {
  const QAction* action = Find(name);
  return action && action->isEnabled();
}

// An item is reachable only if it is visible and enabled and its menu's entry is too. An item
// under a hidden "File" menu gives false.
bool MenuBar::Reachable(const Entry& entry) const {
  if (!entry.action->isVisible() || !entry.action->isEnabled()) return false;
  if (entry.parent.isEmpty()) return true;
  const auto it = entries_.find(entry.parent);
  return it != entries_.end() && Reachable(it->second);
}

bool MenuBar::Click(const QString& name) {
  const auto it = entries_.find(name);
  // Unknown names and menus themselves cannot be clicked.
  if (it == entries_.end() || it->second.menu) return false;
  if (!isVisible() || !isEnabled() || !Reachable(it->second)) return false;
  // The trigger fires the connection made in Register, which runs the stored handler.
  it->second.action->trigger();
  return true;
}

}  // namespace ui
