// The party's screens register themselves with the screen registry.
#pragma once

namespace qm {

void RegisterGeneratorScreens();  // character generator
void RegisterRosterScreens();     // character file chooser

}  // namespace qm
