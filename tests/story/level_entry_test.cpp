// The story's ways into a level met with a damaged level file (one of
// tests/fixtures/levels in the game folder, which the game reads first): the
// box names the file and the fault, the player is left on the scene that led
// there, nothing of the game has changed, and once the file is mended the
// same Continue leads in. The flight's landing is in world/map_story_test,
// the exit doors in dungeon_levels_test.
#include <gtest/gtest.h>

#include <QFile>

#include "state/game_state.h"
#include "state/story_codes.h"
#include "support/golden.h"
#include "support/walks/story_walk.h"
#include "ui/screen.h"
#include "ui/screen_manager.h"

namespace qmtest {
namespace {

using ui::Answer;

// A damaged level put in the game folder, where the game looks first.
void PutDamaged(StoryRun& r, const QString& level, const QString& fixture) {
  const QString path = r.world.GamePath() + "/" + level;
  QFile::remove(path);
  ASSERT_TRUE(QFile::copy(FixturePath("levels/" + fixture), path));
}

// Mended: the game folder's copy gone, the installed level is found.
void Mend(StoryRun& r, const QString& level) {
  ASSERT_TRUE(QFile::remove(r.world.GamePath() + "/" + level));
}

TEST(LevelEntries, TheTattooStaysUpAfterADamagedFirstWellLevelAndLeadsInOnceMended) {
  StoryRun r(QStringLiteral("tattoo"));
  r.world.services.random.ThenSeeded(20261214);
  Walk& w = r.w;
  w.StartFrom(QStringLiteral("well_quest.GAM"));
  DownTheWell(r);
  PutDamaged(r, "WELL1.MAP", "nul_byte.MAP");
  const qm::GameState before = qm::Game();
  w.Click("Continue");
  w.ExpectBox("WELL1.MAP\" cannot be played: line 5 holds \"1<byte 0>\"");
  w.ExpectScreen("Tattoo");
  w.Expect("nothing of the game changed", qm::Game() == before);
  // Pressed again while still damaged: the same box, the same scene.
  w.Click("Continue");
  w.ExpectBox("WELL1.MAP\" cannot be played");
  w.ExpectScreen("Tattoo");
  Mend(r, "WELL1.MAP");
  w.Click("Continue");
  w.ExpectScreen("MazeScreen");
  w.ExpectFlag("MazeFacing", 3);
  w.Expect("the installed first well level", !qm::Game().MazeFile.startsWith(r.world.GamePath()));
  EXPECT_TRUE(w.Ok());
}

TEST(LevelEntries, TheDoorToTheHeartStaysAfterADamagedFirstMineLevelAndLeadsInOnceMended) {
  StoryRun r(QStringLiteral("camp"));
  r.world.services.random.ThenSeeded(20261214);
  Walk& w = r.w;
  w.StartFrom(QStringLiteral("pledged.GAM"));
  ToTheBorckCamp(r);
  PutDamaged(r, "Heart1.MAP", "short_399_numbers.MAP");
  w.Click("Continue");
  w.Answer(Answer::Yes);  // Tarmac's question
  w.Answer(Answer::Yes);  // spare the women and children
  r.FightOnUntil("GenericScreen");
  const auto& boxes = r.world.services.dialogs.Boxes();
  w.Expect("the last box names the file and the fault",
           !boxes.empty() && boxes.back().icon == ui::Icon::Critical &&
               boxes.back().text.contains(
                   "Heart1.MAP\" cannot be played: it holds 399 numbers where a level has 400."));
  // The door to the Heart, its scene up again: the camp's fights are over.
  w.ExpectFlag("GenericEvent", qm::kSceneHeartDoor);
  w.ExpectFlag("BorckCampOutcome", 1);
  const ui::Screen* scene = ui::Screens().Find("GenericScreen");
  w.Expect("the door's words on the scene",
           qm::Game().MazeFile.isEmpty() && scene &&
               scene->Caption() == "Heart?  It looks like a mine to me.");
  const qm::GameState before = qm::Game();
  w.Click("Continue");
  w.ExpectBox("Heart1.MAP\" cannot be played");
  w.ExpectScreen("GenericScreen");
  w.Expect("nothing of the game changed", qm::Game() == before);
  Mend(r, "Heart1.MAP");
  w.Click("Continue");
  w.ExpectScreen("MazeScreen");
  w.ExpectFlag("MazeFacing", 1);
  w.Expect("no fight of the camp again", !ui::Screens().IsOpen("BattleScreen"));
  r.WalkLevel("Heart1.MAP");
  w.ExpectScreen("MazeScreen");
  w.Expect("the second mine level", qm::Game().MazeFile.endsWith("/Heart2.MAP"));
  EXPECT_TRUE(w.Ok());
}

}  // namespace
}  // namespace qmtest
