#include "support/walks/story_saves.h"

#include <algorithm>

#include "files/saved_game.h"
#include "state/game_state.h"
#include "support/walks/story_walk.h"

namespace qmtest {

namespace {

// Each stage is a moment the player could save at (in a town, or on the map
// just outside one): the line that marks it is the last one written before
// the walk takes its next step.
constexpr StorySave kSaves[] = {
    {"wizard_test.GAM", "state  the wizard's test taken:"},
    {"well_quest.GAM", "step   expect WellQuest = 1"},
    {"well_cleared.GAM", "state  the well cleared:"},
    {"reznick.GAM", "step   expect ReznickDeal = 1"},
    {"pledged.GAM", "state  pledged:"},
    {"kaizar_pact.GAM", "state  Kaizar's pact:"},
    {"castle_risen.GAM", "step   expect MainQuestStage = 5"},
};

const StoryWalk* GoodEnding() {
  const auto walks = StoryWalks();
  const auto it = std::find_if(walks.begin(), walks.end(), [](const StoryWalk& w) {
    return QString::fromUtf8(w.name) == QLatin1String("good-ending");
  });
  return it == walks.end() ? nullptr : &*it;
}

}  // namespace

std::span<const StorySave> StorySaves() {
  return kSaves;
}

StorySavesMade MakeStorySaves(const QString& folder) {
  StorySavesMade made;
  const StoryWalk* walk = GoodEnding();
  if (!walk) {
    made.why = QStringLiteral("no walk named good-ending");
    return made;
  }
  // A step that fails reports itself where failures go (the test).
  bool walked = false;
  {
    StoryRun run(QStringLiteral("story saves"));
    run.world.services.random.ThenSeeded(walk->seed);
    size_t next = 0;
    run.w.BeforeEachStep([&] {
      const QStringList& lines = run.transcript.Lines();
      if (next == std::size(kSaves) || lines.isEmpty()) return;
      if (!lines.last().startsWith(QString::fromUtf8(kSaves[next].after))) return;
      const QString path = folder + QLatin1Char('/') + QString::fromUtf8(kSaves[next].file);
      const qm::FileResult written = qm::WriteSavedGameFile(path, qm::Game());
      if (!written.ok && made.why.isEmpty()) made.why = written.error;
      if (written.ok) made.saved << path;
      ++next;
    });
    walk->play(run);
    walked = run.w.Ok();
  }
  if (made.why.isEmpty() && !walked)
    made.why = QStringLiteral("the good ending's walk did not play to its end");
  if (made.why.isEmpty() && made.saved.size() != qsizetype(std::size(kSaves)))
    made.why = QStringLiteral("the walk passed %1 of the %2 stages")
                   .arg(made.saved.size())
                   .arg(std::size(kSaves));
  made.ok = made.why.isEmpty();
  return made;
}

}  // namespace qmtest
