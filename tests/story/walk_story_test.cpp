// The story's walks, each a test of its own: played from its start point to
// its end, every step taken, its transcript the same as its file under
// tests/fixtures/story/ (QM_UPDATE_GOLDEN=1 writes them afresh).
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <vector>

#include "support/walks/story_walk.h"

namespace qmtest {
namespace {

class StoryWalkTest : public ::testing::TestWithParam<StoryWalk> {};

// Every walk but the good ending, which is played once together with the
// saved games it makes (StorySaves in story_saves_test.cpp).
std::vector<StoryWalk> WalksButTheGoodEnding() {
  std::vector<StoryWalk> walks;
  for (const StoryWalk& walk : StoryWalks()) {
    if (walk.play != GoodEndingWalk().play) walks.push_back(walk);
  }
  return walks;
}

TEST_P(StoryWalkTest, PlaysToItsEndAsItsTranscriptSays) {
  const WalkResult result = PlayStoryWalk(GetParam());
  EXPECT_TRUE(result.ok);
  EXPECT_TRUE(result.golden.empty()) << result.golden;
}

INSTANTIATE_TEST_SUITE_P(Story, StoryWalkTest, ::testing::ValuesIn(WalksButTheGoodEnding()),
                         [](const ::testing::TestParamInfo<StoryWalk>& info) {
                           std::string name = info.param.name;
                           for (char& c : name) {
                             if (c == '-') c = '_';
                           }
                           return name;
                         });

// A box's words changed in a walk's file: the walk fails, and the failure
// shows the line that differs, as the file has it and as the run saw it.
TEST(StoryWalkFiles, AChangedBoxTextFailsItsWalkShowingTheLine) {
  if (qEnvironmentVariable("QM_UPDATE_GOLDEN") == QLatin1String("1")) GTEST_SKIP();
  const auto walks = StoryWalks();
  const auto it = std::find_if(walks.begin(), walks.end(),
                               [](const StoryWalk& w) { return std::string(w.name) == "d2"; });
  ASSERT_NE(it, walks.end());
  const StoryWalk& walk = *it;
  QFile original(StoryWalkFile(walk));
  ASSERT_TRUE(original.open(QIODevice::ReadOnly));
  QStringList lines = QString::fromUtf8(original.readAll()).split(QLatin1Char('\n'));
  qsizetype box = -1;
  for (qsizetype k = 0; k < lines.size() && box < 0; ++k) {
    if (lines[k].startsWith(QLatin1String("box   "))) box = k;
  }
  ASSERT_GE(box, 0);
  const QString seen = lines[box];
  lines[box] = seen + QStringLiteral(" (changed)");
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("changed.txt"));
  QFile changed(path);
  ASSERT_TRUE(changed.open(QIODevice::WriteOnly));
  changed.write(lines.join(QLatin1Char('\n')).toUtf8());
  changed.close();

  const WalkResult result = PlayStoryWalk(walk, path);
  EXPECT_TRUE(result.ok);  // every step was taken; only the words differ
  const std::string at = QStringLiteral("at line %1").arg(box + 1).toStdString();
  EXPECT_NE(result.golden.find(at), std::string::npos) << result.golden;
  EXPECT_NE(result.golden.find(
                (QStringLiteral(">") + QString("%1 ").arg(box + 1, 6) + seen).toStdString()),
            std::string::npos)
      << result.golden;
  EXPECT_NE(result.golden.find((seen + QStringLiteral(" (changed)")).toStdString()),
            std::string::npos)
      << result.golden;
}

}  // namespace
}  // namespace qmtest
