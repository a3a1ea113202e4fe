// Showing a screen that is neither registered nor one still to be built is a
// mistake in the test or the game (a misspelt name): it fails the test.
#pragma once

namespace qmtest {

// Installs the check on the screen registry for the whole test program.
void CheckPlaceholderNames();

}  // namespace qmtest
