#include "story/story_screens.h"

namespace qm {

void RegisterSlynndarScreens() {}

}  // namespace qm
