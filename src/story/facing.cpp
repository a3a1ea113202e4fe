/*
 * Turns wrap around, so west turned right is north; the compass indexes letters by facing minus
 * one.
 */
#include "story/facing.h"

namespace qm {

int TurnedLeft(int facing) {
  return facing <= kNorth ? kWest : facing - 1;
}

int TurnedRight(int facing) {
  return facing >= kWest ? kNorth : facing + 1;
}

QString CompassLetter(int facing) {
  static const char* const kLetters[] = {"N", "E", "S", "W"};
  return IsFacing(facing) ? QString(kLetters[facing - 1]) : QString();
}

}  // namespace qm
