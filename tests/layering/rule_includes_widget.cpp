// Built as a game rule on purpose: it must not compile, because a rule may
// not include a widget header of the platform layer.
#include "ui/screen.h"

int RuleThatReachesForAScreen() {
  return 0;
}
