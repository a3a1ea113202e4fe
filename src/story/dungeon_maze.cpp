#include "story/story_screens.h"

namespace qm {

void RegisterDungeonScreens() {}

}  // namespace qm
