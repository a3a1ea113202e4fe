#include "story/story_screens.h"

namespace qm {

void RegisterBorckScreens() {}

}  // namespace qm
