// The story played whole as scripted walks: every ending, every scripted
// defeat and the dead ends, each from where a player (or the Cheats menu)
// starts it. The tests run each walk and compare its transcript with
// tests/fixtures/story/<walk>.txt; the story benchmark runs them all in one
// process, timed.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <span>

#include "support/fakes.h"
#include "support/fresh_game.h"
#include "support/transcript.h"
#include "support/walk_steps.h"

namespace qmtest {

// Everything one walk plays in, outside any test fixture: every fake
// service, a clean screen registry with every screen of the game, a fresh
// game state, and a temporary home holding the user's folders, the game
// folder (SAVE, CHARS) and the settings file naming it. All undone when it
// goes.
class WalkWorld {
 public:
  WalkWorld();
  ~WalkWorld();
  WalkWorld(const WalkWorld&) = delete;
  WalkWorld& operator=(const WalkWorld&) = delete;

  bool Ready() const { return home_->Ready(); }
  QString GamePath() const { return home_->GamePath(); }

  TestServices services;

 private:
  std::unique_ptr<GameHome> home_;
};

// One walk being played: its world, its transcript (story detail kept) and
// its steps, with the pieces the walks share.
class StoryRun {
 public:
  explicit StoryRun(const QString& name);

  // The program started: the title, then the main menu.
  void ToTheMainMenu();
  // A line of the transcript with the state a chapter ends in.
  void State(const QString& when);
  // The defeat screen, then out through the exit splash to the program's end.
  void ExpectDefeat();
  // The exit splash and the program's end (an ending without a defeat).
  void ExpectSplashAndEnd();
  // Along the map from place to place by their names (neighbours, each the
  // next's), "Keep Moving" at each place on the way; the last place's
  // arrival is left up. Fights on the road are fought to their end.
  void Travel(std::initializer_list<const char*> places);
  // A fight fought and its reward taken ("Continue").
  void FightAndContinue(bool cheating = false);
  // Through a level of the maze along its route (tests/fixtures/story/
  // routes.txt), the fights on the way fought (with the hidden cheat) and
  // their rewards taken.
  void WalkLevel(const QString& level);
  // Fights fought (with the hidden cheat) and their rewards taken as they
  // come, until the screen is up and takes input.
  void FightOnUntil(const QString& screen, int maxFights = 10);
  // A party member's name, as the walks write it.
  QString Member(int k) const;

  WalkWorld world;
  Transcript transcript;
  Walk w;
};

// The cave's routes: from its entrance in the rain to the wizard's door, and
// from the door (facing east) out of the exit hole.
inline constexpr const char* kEntranceToDoor = "F F F R F L F F R F F L F F L F F F L F R F F";
inline constexpr const char* kDoorToExit = "F L F R F F F R F F R F F L F F R F L F F F F";

// The party's answer to the wizard's question after his history.
inline constexpr const char* kThePledge =
    "Yes, we pledge ourselves to the protection and preservation of Dramere, and to the "
    "destruction of any who seek to harm it.";

// Stretches of the good ending that other walks play too (the walks from its
// saved games, the party of six).

// From the map to Wenbury and into the wizard's cave, in the rain.
void IntoTheCave(StoryRun& r);
// From the cave's entrance to the wizard's door, his report and the four
// pages of his history (his question not yet up).
void ReadTheHistory(StoryRun& r);
// Into the cave again and through the history (both of the above).
void BackToTheHistory(StoryRun& r);
// From Saletes back to the wizard, who makes the party Light Lancers.
void ToTheInduction(StoryRun& r);
// From Guggldyzow back to Harkus, who forges the Vorn weapons.
void ToTheForge(StoryRun& r);
// The same, Harkus given the weapons to forge, one a member in his order.
void ToTheForgeChoosing(StoryRun& r, std::span<const char* const> weapons);
// In Harkus's shop: the member's inventory, the weapon equipped.
void WieldInTheShop(StoryRun& r, const QString& member, const char* weapon);
// Out of the shop and Saletes, the weapons forged.
void OutOfTheForge(StoryRun& r);
// From Carrowsville to Merse, where Kintukki flies the party to Slynndar's
// castle.
void ToTheCastle(StoryRun& r);
// The guide, the Borck camps (spared), the Heart of Dramere and Kaizar's
// pact.
void KaizarsPact(StoryRun& r);
// The castle rises as the party enters Carrowsville.
void TheCastleRises(StoryRun& r);
// Kintukki flies the party to the castle; through its three levels to
// Slynndar.
void ToSlynndar(StoryRun& r);
// Before Slynndar: the Defiling Stone smashed, the last pages, the end.
void SmashTheStone(StoryRun& r);
// From Saletes with Harkus's mission down the well: the goblins at its
// bottom, then the tattoo.
void DownTheWell(StoryRun& r);
// From Wenbury with the pledge made: a guide hired in Guggldyzow, the way
// fought through to the Borck camp.
void ToTheBorckCamp(StoryRun& r);

struct StoryWalk {
  const char* name;  // also its transcript file, tests/fixtures/story/<name>.txt
  quint32 seed;      // the random stream once the scripted numbers run out
  void (*play)(StoryRun& run);
};

std::span<const StoryWalk> StoryWalks();

// The good ending: the first of the walks.
const StoryWalk& GoodEndingWalk();

// The good ending in stretches from one stage of the story to the next,
// played in order. A stretch that ends where a player could save names the
// saved game of that stage (under tests/fixtures/saves/).
struct GoodEndingStretch {
  const char* name;
  void (*play)(StoryRun& run);
  const char* save;  // nullptr: no saved game of this stage
};

std::span<const GoodEndingStretch> GoodEndingStretches();

struct WalkResult {
  bool ok = false;     // every step taken, nothing unexpected reported
  QStringList lines;   // the transcript
  std::string golden;  // why the transcript differs from its file ("" when the same)
};

// Plays the walk whole and compares its transcript with its file (with
// QM_UPDATE_GOLDEN=1 the file is written instead).
WalkResult PlayStoryWalk(const StoryWalk& walk);
// The same against another transcript file.
WalkResult PlayStoryWalk(const StoryWalk& walk, const QString& file);
// The walk's world and random stream, its steps played by play instead.
WalkResult PlayStoryWalk(const StoryWalk& walk, const QString& file,
                         const std::function<void(StoryRun& run)>& play);
QString StoryWalkFile(const StoryWalk& walk);

}  // namespace qmtest
