#include "story/story_screens.h"

namespace qm {

void RegisterWizardTestScreens() {}

}  // namespace qm
