// Walking the marker: a list of steps expanded into single moves and
// encounter checks, the choice of route for a click on a place, and the
// road encounter roll. No window is involved.
#pragma once

#include "world/world_model.h"

namespace qm {

// Walks a list of steps one single move (or one check) at a time.
class Walker {
 public:
  enum class Event { Moved, Check, Done };

  Walker(const StepList& steps, Point start) : steps_(steps), marker_(start) {}

  // Performs the next move or reaches the next check; Done at the end.
  Event Next();
  Point Marker() const { return marker_; }
  int Moves() const { return moves_; }

 private:
  StepList steps_;
  Point marker_;
  int step_ = 0;        // index into steps_
  int doneInStep_ = 0;  // single moves made of the current step
  int moves_ = 0;
};

// One single step of the marker in a direction.
constexpr Point Moved(Point p, Dir d) {
  return {p.x + DirectionOf(d).dx, p.y + DirectionOf(d).dy};
}

// What a left click on place t does.
enum class TravelKind { Nothing, Reopen, Walk };

struct TravelChoice {
  TravelKind kind = TravelKind::Nothing;
  const Route* route = nullptr;
};

// The current place (not the castle) reopens the arrival dialog; otherwise
// the first route to t whose selector holds is walked; else nothing.
TravelChoice ChooseTravel(double townNumber, Point marker, int t);

// One road encounter roll: reseeds the random numbers from the clock's
// seconds since midnight divided by 3 and rolls 1 to 4; true (a fight) on
// 3 or 4.
bool RollRoadEncounter();

}  // namespace qm
