// How a battle rule tells what happened. A rule changes the game state and
// tells each event as it happens, in order, to a BattleReport: the battle
// screen narrates it (sounds, message boxes, the monster panel, closing the
// screen at an end); the harness records it; the benchmark ignores it. A
// message is told before the change it announces lands (a wound is written
// to its member once the player has read the blow's message).
#pragma once

#include <QString>

#include "ui/services.h"

namespace qm {

// How a fight ended; None while it goes on.
enum class BattleEnd {
  None,
  PartyFallen,   // a random or story fight lost: the defeat screen follows
  PracticeLost,  // a mock combat lost: the party stands again on 1 hit point
  Fled,          // a successful flight
};

struct BattleEvent {
  enum class Kind {
    Message,       // a message box: text, title, icon (OK button)
    Sound,         // PlaySoundEffect(sound)
    Wound,         // slot's HP has just become hp
    GroupChanged,  // the group's hit points changed: the panel is refreshed
    End,           // the fight is over: end
  };
  Kind kind = Kind::Message;
  QString text;
  ui::Title title;
  ui::Icon icon = ui::Icon::None;
  int sound = 0;
  int slot = 0;
  double hp = 0;
  BattleEnd end = BattleEnd::None;

  static BattleEvent Message(const QString& text, const ui::Title& title);
  static BattleEvent Sound(int effect);
  static BattleEvent Wound(int slot, double hp);
  static BattleEvent GroupChanged();
  static BattleEvent End(BattleEnd end);
};

class BattleReport {
 public:
  virtual ~BattleReport() = default;
  // Called as each event happens; returns once the player has seen it.
  virtual void Tell(const BattleEvent& event) = 0;
  // A Yes/No question (no icon); true for Yes.
  virtual bool Ask(const QString& text, const ui::Title& title) = 0;
  // True once the fight must not go on (the program is ending, or the fight
  // was replaced while a message was open).
  virtual bool Abandoned() const { return ui::ProgramEnding(); }
};

// A report that keeps nothing and answers No (the benchmark).
class SilentReport : public BattleReport {
 public:
  void Tell(const BattleEvent&) override {}
  bool Ask(const QString&, const ui::Title&) override { return false; }
  bool Abandoned() const override { return false; }
};

}  // namespace qm
