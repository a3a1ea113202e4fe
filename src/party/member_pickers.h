// The member pickers (one design, two screens) and the statistics panel.
//
// INVECHAR picks the member whose inventory opens; VIEWCHAR the member whose
// character sheet opens. StatScreen shows the inventory's working copy.
#pragma once

#include <QString>
#include <functional>

#include "ui/screen.h"

namespace qm {

// The shared design: six member buttons (hidden until the load shows one per
// member) and a seventh button that leaves.
class MemberPicker : public ui::Screen {
  Q_OBJECT
 public:
  MemberPicker(const char* name, const char* leaveCaption, double leavePoints);
  void OnLoad() override;

 protected:
  virtual void Pick(int k) = 0;
  virtual void Leave() = 0;
};

// Owned by the screen that opened it (see the screen table): the opener
// takes no input while the picker is open, and the picker closes when its
// opener closes or hides, so it can never open an inventory out of its place
// later.
class InventoryPicker : public MemberPicker {
  Q_OBJECT
 public:
  InventoryPicker();

  // The screen that opened the picker (empty when none was active).
  QString Opener() const;

 protected:
  void Pick(int k) override;
  void Leave() override;
};

class ViewPicker : public MemberPicker {
  Q_OBJECT
 public:
  ViewPicker();

 protected:
  void Pick(int k) override;
  void Leave() override;
};

// HitP's text: current and maximum hit points, "12/20".
QString HitPointsText(double hp, double maxHP);

// The values the statistics panel shows.
struct StatValues {
  double strength = 0;
  double dexterity = 0;
  double intelligence = 0;
  double charisma = 0;
  double hp = 0;
  double maxHP = 0;
};

class StatScreen : public ui::Screen {
  Q_OBJECT
 public:
  StatScreen();
  void OnActivate() override;
  // Where the panel takes its values at every activation: the inventory
  // that showed it gives its own member's. Without a source, the working
  // copy's Cur* fields.
  void SetSource(std::function<StatValues()> source);

 private:
  std::function<StatValues()> source_;
};

}  // namespace qm
