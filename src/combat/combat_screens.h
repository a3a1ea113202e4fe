// The battle's screens register themselves with the screen registry.
#pragma once

namespace qm {

void RegisterCombatScreens();  // battle, reward, practice opponent chooser, spell menu

}  // namespace qm
