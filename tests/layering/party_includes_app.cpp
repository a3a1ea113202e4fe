// Built as a subsystem's screen file on purpose: it must not compile, because
// only the shell includes the shell's headers.
#include "app/game.h"

int ScreenThatReachesForTheShell() {
  return 0;
}
