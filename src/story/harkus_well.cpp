#include "story/story_screens.h"

namespace qm {

void RegisterHarkusWellScreens() {}

}  // namespace qm
