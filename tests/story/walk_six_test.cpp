// A party of six through the whole third and fourth chapters to the good
// ending, against its own transcript (QM_UPDATE_GOLDEN=1 writes it afresh).
#include <gtest/gtest.h>

#include "support/walks/six_walk.h"

namespace qmtest {
namespace {

TEST(StoryWalkSix, APartyOfSixPledgesWithoutMagnusAndReachesTheGoodEnding) {
  const WalkResult result = PlayStoryWalk(GoodEndingForSixWalk());
  EXPECT_TRUE(result.ok);
  EXPECT_TRUE(result.golden.empty()) << result.golden;
}

}  // namespace
}  // namespace qmtest
