// Showing a screen that is neither registered nor one still to be built is a
// mistake in the test or the game (a misspelt name): it fails the test. Only
// the layer's own test program may show the few names its tests make up.
#pragma once

namespace qmtest {

// Installs the check on the screen registry for the whole test program.
void CheckPlaceholderNames();

}  // namespace qmtest
