// What a won story fight leads to: the reward screen's "Continue" hands over
// here by StoryEvent (the next scene, the next question or the next wave).
#pragma once

namespace qm {

// Plays what follows the won fight of StoryEvent; a code the story does not
// name does nothing. The reward screen's "Continue" calls it between setting
// CurrentMember and InCombat and closing the reward screen.
void ContinueStory();

// Installs ContinueStory as the reward screen's story continuation.
void InstallStoryContinuation();

}  // namespace qm
