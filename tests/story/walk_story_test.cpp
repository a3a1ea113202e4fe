// The story's walks, each a test of its own: played from its start point to
// its end, every step taken, its transcript the same as its file under
// tests/fixtures/story/ (QM_UPDATE_GOLDEN=1 writes them afresh).
#include <gtest/gtest.h>

#include "support/walks/story_walk.h"

namespace qmtest {
namespace {

class StoryWalkTest : public ::testing::TestWithParam<StoryWalk> {};

TEST_P(StoryWalkTest, PlaysToItsEndAsItsTranscriptSays) {
  const WalkResult result = PlayStoryWalk(GetParam());
  EXPECT_TRUE(result.ok);
  EXPECT_TRUE(result.golden.empty()) << result.golden;
}

INSTANTIATE_TEST_SUITE_P(Story, StoryWalkTest, ::testing::ValuesIn(StoryWalks()),
                         [](const ::testing::TestParamInfo<StoryWalk>& info) {
                           std::string name = info.param.name;
                           for (char& c : name) {
                             if (c == '-') c = '_';
                           }
                           return name;
                         });

}  // namespace
}  // namespace qmtest
