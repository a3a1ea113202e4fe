/*
 * Builds the world each walk plays in, the steps the walks share, and the run that plays one walk
 * and checks it. WalkWorld clears the game and screen state on both construction and destruction,
 * and points the game at a temporary home before the game is set up. StoryRun builds its
 * transcript and its Walk over the world's services, so its members must keep the order world,
 * transcript, w. PlayStoryWalk seeds the random stream, plays the steps, counts every failure
 * reported on the way, and compares the transcript with its golden file.
 */
#include "support/walks/story_walk.h"

#include <QFile>
#include <algorithm>

#include "app/game.h"
#include "state/game_state.h"
#include "support/failure_sink.h"
#include "support/golden.h"
#include "support/screen_driver.h"
#include "ui/paths.h"
#include "ui/pointer.h"
#include "ui/screen_manager.h"
#include "world/world_model.h"

namespace qmtest {

WalkWorld::WalkWorld() {
  CleanSlate();
  ui::Screens().Window()->FixScale(1.0);
  ui::SetPointer(ui::Pointer::Arrow);
  // The home must exist before GamePath is read from it on the next line, and before SetUpGame
  // runs.
  home_ = std::make_unique<GameHome>();
  qm::Game().GamePath = GamePath();
  // The level files and sounds of the build.
  ui::SetInstalledDataDir(qEnvironmentVariable("QM_DATA_DIR"));
  qm::SetUpGame();
}

WalkWorld::~WalkWorld() {
  CleanSlate();
  ui::SetInstalledDataDir(QString());
}

StoryRun::StoryRun(const QString& name)
    : transcript(world.services, name), w(world.services, transcript) {
  transcript.KeepStoryDetail();
  // A home that could not be made fails the walk's first step, so every later step does nothing.
  if (!world.Ready()) w.Expect("a temporary home for the game", false);
}

void StoryRun::ToTheMainMenu() {
  qm::StartGame();
  Pump();
  w.ExpectScreen("TITLE1");
  w.Click("Begin");
  w.ExpectScreen("MainMenu");
}

void StoryRun::State(const QString& when) {
  const qm::GameState& g = qm::Game();
  transcript.Add(
      QStringLiteral("state  %1: PartySize %2, PartyGold %3, TownNumber %4, StoryEvent %5, "
                     "WizardQuest %6, WellQuest %7, SardonisQuest %8, ReznickDeal %9, "
                     "MainQuestStage %10, BorckCampOutcome %11, HarpQuest %12, GameOver %13")
          .arg(when)
          .arg(g.PartySize)
          .arg(g.PartyGold)
          .arg(g.TownNumber)
          .arg(g.StoryEvent)
          .arg(g.WizardQuest)
          .arg(g.WellQuest)
          .arg(g.SardonisQuest)
          .arg(g.ReznickDeal)
          .arg(g.MainQuestStage)
          .arg(g.BorckCampOutcome)
          .arg(g.HarpQuest)
          .arg(g.GameOver));
}

void StoryRun::ExpectDefeat() {
  w.ExpectScreen("YOULOSE");
  w.ExpectFlag("GameOver", 1);
  State("defeated");
  w.Click("Exit");
  ExpectSplashAndEnd();
}

void StoryRun::ExpectSplashAndEnd() {
  w.ExpectScreen("REGSKORN");
  TestServices& s = world.services;
  w.WaitUntil("the program has ended", [&s] { return s.terminator.calls == 1; });
}

void StoryRun::Travel(std::initializer_list<const char*> places) {
  // Only the last place is left with its arrival up; "Keep Moving" is clicked at every place
  // before it.
  const char* last = *(places.end() - 1);
  for (const char* name : places) {
    const auto place =
        std::find_if(qm::kPlaces.begin(), qm::kPlaces.end(), [name](const qm::Place& p) {
          return QString::fromUtf8(p.name) == QString::fromUtf8(name);
        });
    if (place == qm::kPlaces.end()) {
      w.Expect(QStringLiteral("a place named %1").arg(name), false);
      return;
    }
    w.Press("MapScreen", QString::fromUtf8(place->hotSpot));
    // Each road fight is fought and its reward taken, then the wait starts again. The loop stops
    // on arrival, when the map is left, or when a step fails.
    for (int fights = 0; w.Ok(); ++fights) {
      w.WaitUntil(QStringLiteral("arrived at %1 or fighting on the road").arg(name), [] {
        return ui::Screens().TakesInput("TownOptions") || ui::Screens().IsVisible("BattleScreen") ||
               !ui::Screens().IsVisible("MapScreen");
      });
      if (!ui::Screens().IsVisible("BattleScreen")) break;
      FightAndContinue();
    }
    if (name != last) w.Click("Keep Moving");
  }
}

void StoryRun::FightAndContinue(bool cheating) {
  w.Fight(cheating);
  w.Click("Continue");
}

namespace {

// Reads lines of the form "LEVEL ROUTE", where simplified() collapses runs of blanks. For example,
// "SLYNN.MAP FFRF" gives the route "FFRF". Only lines with exactly two words match, and the first
// match wins. A missing file or level gives an empty route, which WalkLevel reports as a failed
// check.
QString LevelRoute(const QString& level) {
  QFile file(FixturePath(QStringLiteral("story/routes.txt")));
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return QString();
  while (!file.atEnd()) {
    const QStringList parts =
        QString::fromUtf8(file.readLine()).simplified().split(QLatin1Char(' '));
    if (parts.size() == 2 && parts[0] == level) return parts[1];
  }
  return QString();
}

}  // namespace

void StoryRun::WalkLevel(const QString& level) {
  const QString route = LevelRoute(level);
  w.Expect(QStringLiteral("a route through %1").arg(level), !route.isEmpty());
  w.ExpectScreen("MazeScreen");
  // Returning false when no battle holds the maze makes Route fail the step. Otherwise the fight
  // is won with the cheat and the maze has 5 s to take clicks again.
  w.Route("MazeScreen", route, [this] {
    if (!ui::Screens().IsVisible("BattleScreen")) return false;
    FightAndContinue(true);
    w.WaitForScreen("MazeScreen", 5000);
    return true;
  });
}

void StoryRun::FightOnUntil(const QString& screen, int maxFights) {
  for (int fights = 0; w.Ok(); ++fights) {
    w.WaitUntil(QStringLiteral("%1 up, or a fight").arg(screen), [&screen] {
      return ui::Screens().TakesInput(screen) || ui::Screens().IsVisible("BattleScreen") ||
             ui::Screens().IsVisible("YOULOSE");
    });
    if (!ui::Screens().IsVisible("BattleScreen")) break;
    // With maxFights 10, ten battles are fought. An eleventh one fails the walk instead of being
    // fought.
    if (fights == maxFights) {
      w.Expect(QStringLiteral("at most %1 fights before %2").arg(maxFights).arg(screen), false);
      return;
    }
    FightAndContinue(true);
  }
  // The wait also ends on the defeat screen, so an unplanned defeat fails here.
  w.ExpectScreen(screen);
}

QString StoryRun::Member(int k) const {
  return qm::Game().Member(k).Name;
}

QString StoryWalkFile(const StoryWalk& walk) {
  return FixturePath(QStringLiteral("story/%1.txt").arg(QString::fromUtf8(walk.name)));
}

WalkResult PlayStoryWalk(const StoryWalk& walk) {
  return PlayStoryWalk(walk, StoryWalkFile(walk));
}

WalkResult PlayStoryWalk(const StoryWalk& walk, const QString& file) {
  return PlayStoryWalk(walk, file, walk.play);
}

WalkResult PlayStoryWalk(const StoryWalk& walk, const QString& file,
                         const std::function<void(StoryRun& run)>& play) {
  WalkResult result;
  int reported = 0;
  const FailureSink outer = SetFailureSink(nullptr);
  // Faults found on the way still go where the caller sends them; they are
  // counted here as well.
  SetFailureSink([&reported, &outer](const std::string& message) {
    ++reported;
    outer ? outer(message) : ReportFailureToTest(message);
  });
  {
    StoryRun run(QString::fromUtf8(walk.name));
    run.world.services.random.ThenSeeded(walk.seed);
    play(run);
    // The lines are copied out here because the run and its transcript are destroyed at the
    // closing brace.
    result.lines = run.transcript.Lines();
    result.ok = run.w.Ok();
  }
  SetFailureSink(outer);
  // A walk passes only if every step was taken and nothing was reported, even through another
  // sink.
  result.ok = result.ok && reported == 0;
  // The comparison runs even after a failure, so the golden message shows where the transcript
  // stopped.
  const GoldenResult golden = CompareWithGolden(result.lines, file);
  if (!golden.same) result.golden = golden.message;
  return result;
}

}  // namespace qmtest
