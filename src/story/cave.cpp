#include "story/story_screens.h"

namespace qm {

void RegisterCaveScreens() {}

}  // namespace qm
