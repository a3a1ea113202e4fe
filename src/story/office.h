// The main office of the War Blade Weapon Shops in Median: the clerk's
// counter, Doomsblade's chain of scenes and fights, and the explosion.
#pragma once

namespace qm {

// After a won fight of the office's chain (StoryEvent 22, 23, 24 or 26):
// the office dressed as the scene that follows and shown, loaded afresh
// first when it is closed. The reward screen's Continue calls it; for 26
// the reward screen is hidden first and the chain moves on to 27. Any other
// code does nothing.
void ReturnToOffice(double storyEvent);

}  // namespace qm
