// The item screens register themselves with the screen registry.
#pragma once

namespace qm {

void RegisterItemScreens();  // inventory, pickers, shops

}  // namespace qm
