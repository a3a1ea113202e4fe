// Included by every header of the shell. The shell sits on top of every
// subsystem: a subsystem that includes the shell's headers stops the build
// here (it shows the shell's screens by name instead).
#pragma once

#ifdef QM_BELOW_APP
#error "Only the shell may include the shell's headers"
#endif
