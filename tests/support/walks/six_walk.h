// The good ending played by a party of six, who have no room for the golem
// at the pledge; its transcript is tests/fixtures/story/good-ending-six.txt.
#pragma once

#include "support/walks/story_walk.h"

namespace qmtest {

const StoryWalk& GoodEndingForSixWalk();

}  // namespace qmtest
