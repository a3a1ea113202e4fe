#include "support/walks/story_saves.h"

#include "files/saved_game.h"
#include "state/game_state.h"

namespace qmtest {

QStringList StorySaveFiles() {
  QStringList files;
  for (const GoodEndingStretch& stretch : GoodEndingStretches()) {
    if (stretch.save) files << QString::fromUtf8(stretch.save);
  }
  return files;
}

GoodEndingPlayed PlayGoodEndingSavingStages(const QString& folder) {
  GoodEndingPlayed played;
  const StoryWalk& walk = GoodEndingWalk();
  // Each stage ends a stretch: the game is saved there, before the walk
  // takes its next step. A step that fails reports itself where failures
  // go (the test), and no later stage is saved.
  played.walk = PlayStoryWalk(walk, StoryWalkFile(walk), [&played, &folder](StoryRun& run) {
    for (const GoodEndingStretch& stretch : GoodEndingStretches()) {
      stretch.play(run);
      if (!run.w.Ok() || !stretch.save) continue;
      const QString path = folder + QLatin1Char('/') + QString::fromUtf8(stretch.save);
      const qm::FileResult written = qm::WriteSavedGameFile(path, qm::Game());
      if (written.ok) {
        played.saved << path;
      } else if (played.why.isEmpty()) {
        played.why = written.error;
      }
    }
  });
  const qsizetype stages = StorySaveFiles().size();
  if (played.why.isEmpty() && played.saved.size() != stages)
    played.why =
        QStringLiteral("the walk passed %1 of the %2 stages").arg(played.saved.size()).arg(stages);
  return played;
}

}  // namespace qmtest
