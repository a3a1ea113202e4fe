/*
 * Next turns a step list into events one call at a time, using step_ and doneInStep_ as its
 * cursor, while ChooseTravel scans kRoutes in table order, so the first route whose selector holds
 * wins.
 */
#include "world/walker.h"

#include "ui/services.h"

namespace qm {

Walker::Event Walker::Next() {
  while (step_ < steps_.size()) {
    const RouteStep& s = steps_[step_];
    if (s.kind == StepKind::Check) {
      ++step_;
      return Event::Check;
    }
    if (doneInStep_ < s.count) {
      marker_ = Moved(marker_, s.dir);
      ++doneInStep_;
      ++moves_;
      return Event::Moved;
    }
    // A finished move step returns no event; the loop goes straight on to the next step in the
    // same call.
    ++step_;
    doneInStep_ = 0;
  }
  return Event::Done;
}

TravelChoice ChooseTravel(double townNumber, Point marker, int t) {
  if (t != kCastle && townNumber == t) return {TravelKind::Reopen, nullptr};
  for (const Route& r : kRoutes) {
    if (r.to != t) continue;
    const bool holds =
        r.selector == Selector::Town ? townNumber == r.from : marker == kPlaces[r.from - 1].marker;
    if (holds) return {TravelKind::Walk, &r};
  }
  return {};
}

bool RollRoadEncounter() {
  ui::Randomize(ui::SecondsSinceMidnight() / 3.0f);
  return ui::Roll(4) >= 3;
}

}  // namespace qm
