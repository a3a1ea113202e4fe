#include "story/story_screens.h"

namespace qm {

void RegisterWizardHistoryScreens() {}

}  // namespace qm
