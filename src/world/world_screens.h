// The world's screens register themselves with the screen registry.
#pragma once

namespace qm {

void RegisterTownScreens();  // towns, inn, training hall, town hall, tavern
void RegisterMapScreens();   // world map, arrival dialog

}  // namespace qm
