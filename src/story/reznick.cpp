#include "story/story_screens.h"

namespace qm {

void RegisterReznickScreens() {}

}  // namespace qm
