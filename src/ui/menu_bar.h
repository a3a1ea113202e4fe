// A screen's menu bar: top-level menus with items, menus hidden until the
// game shows them, and top-level entries that are clickable themselves.
// Captions use & for mnemonics. Menus and items are found by name.
#pragma once

#include "ui/widget_layer.h"

#include <QMenuBar>
#include <QString>
#include <functional>
#include <map>

class QAction;
class QMenu;

namespace ui {

class Screen;

class MenuBar : public QMenuBar {
  Q_OBJECT
 public:
  // Builds the bar and places it on the screen, between caption and client.
  explicit MenuBar(Screen* screen);

  // A top-level menu; a hidden one shows no entry until SetVisible(name).
  QMenu* AddMenu(const QString& name, const QString& caption, bool visible = true);
  // An item of the named menu.
  QAction* AddItem(const QString& menuName, const QString& name, const QString& caption,
                   std::function<void()> onClick);
  void AddSeparator(const QString& menuName);
  // A top-level entry that runs onClick itself.
  QAction* AddActionItem(const QString& name, const QString& caption,
                         std::function<void()> onClick);

  // The action of a menu's top-level entry or of an item; nullptr if none.
  QAction* Find(const QString& name) const;
  QMenu* FindMenu(const QString& name) const;

  // Menus (their top-level entries) and items, by name. Unknown names do
  // nothing.
  void SetVisible(const QString& name, bool visible);
  void SetEnabled(const QString& name, bool enabled);
  bool IsVisible(const QString& name) const;
  bool IsEnabled(const QString& name) const;

  // Chooses an item or a top-level action item as the player would: only
  // when it, its menu and the bar are visible and enabled. Returns whether
  // it was chosen.
  bool Click(const QString& name);

 private:
  struct Entry {
    QAction* action = nullptr;
    QMenu* menu = nullptr;  // set for a top-level menu
    QString parent;         // the menu an item belongs to
    std::function<void()> onClick;
  };
  QAction* Register(const QString& name, Entry entry);
  bool Reachable(const Entry& entry) const;

  std::map<QString, Entry> entries_;
};

}  // namespace ui
