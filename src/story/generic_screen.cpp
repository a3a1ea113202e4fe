#include "story/story_screens.h"

namespace qm {

void RegisterGenericScreens() {}

}  // namespace qm
