#include "story/story_screens.h"

namespace qm {

void RegisterOfficeScreens() {}

}  // namespace qm
