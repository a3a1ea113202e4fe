#include "story/story_screens.h"

namespace qm {

void RegisterGolcondaScreens() {}

}  // namespace qm
