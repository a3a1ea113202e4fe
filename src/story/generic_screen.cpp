#include "story/generic_screen.h"

#include "combat/battle_start.h"
#include "state/game_state.h"
#include "state/screen_names.h"
#include "state/story_codes.h"
#include "story/dungeon_maze.h"
#include "story/facing.h"
#include "story/generic_rules.h"
#include "story/story_screens.h"
#include "story/story_texts.h"
#include "ui/colours.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/pointer.h"
#include "ui/screen_manager.h"
#include "ui/services.h"
#include "world/town_options.h"

namespace qm {

namespace {

namespace text = story_text;
using ui::Screens;

constexpr double kHeartDoorTextSize = 14;

// ---------------------------------------------------------------- the camp

// The camp goes on after each of its fights unless the party lost; nothing
// owns the sequence (the generic screen is gone by then), and it stops when
// the program ends.
void AfterCampFight(void (*next)()) {
  WhenBattleOver(nullptr, [next](bool lost) {
    if (!lost) next();
  });
}

void CampFight(int n) {
  StartScriptedFight(CampFightTable[n]);
}

// The mine's first level, facing north. A damaged level has been reported:
// the party stays before the door to the Heart (the scene shows it again),
// and its Continue tries the level again. True when the party went in.
bool EnterTheMine() {
  if (EnterMazeLevel(text::kHeartLevel, kNorth)) return true;
  Game().GenericEvent = kSceneHeartDoor;
  if (!Screens().IsOpen(screen::kGenericScreen)) {
    ShowScene(screen::kGenericScreen, text::kHeartText, kHeartDoorTextSize, text::kHeartTitle);
  }
  return false;
}

void GoDownIntoTheMine() {
  ui::Say(text::kHeartText, QString(text::kHeartTitle));
  EnterTheMine();
}

void AfterTarmac() {
  if (ui::Ask(text::kCampMercyText, ui::kEmptyTitle)) {
    ui::Say(text::kCampSpareText, QString(text::kCampSpareTitle));
    Game().BorckCampOutcome = kBorckCampSpared;
  } else {
    ui::Say(text::kCampSlaughterText, ui::kEmptyTitle);
    Game().BorckCampOutcome = kBorckCampSlaughtered;
  }
  GoDownIntoTheMine();
}

void MeetTarmac() {
  const bool stop = ui::Ask(text::kTarmacText, QString(text::kTarmacTitle));
  ui::Say(stop ? text::kTarmacTalk : text::kTarmacFightOn, ui::kEmptyTitle);
  ui::Say(text::kTarmacRushes, ui::kEmptyTitle);
  CampFight(3);
  AfterCampFight(AfterTarmac);
}

void MeetTheWitch() {
  ui::Say(text::kCampWitchText, QString(text::kCampWitchTitle));
  CampFight(2);
  AfterCampFight(MeetTarmac);
}

void MeetTheShamans() {
  ui::Say(text::kCampShamansText, ui::kEmptyTitle);
  CampFight(1);
  AfterCampFight(MeetTheWitch);
}

void SneakIntoTheCamp() {
  Screens().Hide(screen::kGenericScreen);
  ui::Say(text::kCampSneakText, QStringLiteral("The Camp"));
  Screens().Close(screen::kGenericScreen);
  CampFight(0);
  AfterCampFight(MeetTheShamans);
}

// ---------------------------------------------------------------- the scenes

void ShelterFromTheRain() {
  ShelterInCave(Game());
  for (const char* name : {screen::kGenericTown, screen::kGenericScreen}) {
    Screens().Hide(name);
    Screens().Close(name);
  }
  Screens().Show(screen::kCave);
}

void KeepFight(int n) {
  StartScriptedFight(KeepFightTable[n]);
}

void KeepGate() {
  KeepFight(0);
}

void KeepAmbush() {
  KeepFight(1);
}

// A scene that always goes on.
template <void (*kPlay)()>
bool GoesOn() {
  kPlay();
  return true;
}

// A scene returns false when it did not go on (the screen stays).
struct SceneRow {
  int scene;
  bool (*play)();
};

const SceneRow kScenes[] = {
    {kSceneRain, GoesOn<ShelterFromTheRain>}, {kSceneKeepGate, GoesOn<KeepGate>},
    {kSceneKeepAmbush, GoesOn<KeepAmbush>},   {kSceneBorckCamp, GoesOn<SneakIntoTheCamp>},
    {kSceneHeartDoor, EnterTheMine},
};

}  // namespace

bool RunGenericEvent() {
  for (const SceneRow& row : kScenes) {
    if (Game().GenericEvent == row.scene) return row.play();
  }
  return true;
}

// ---------------------------------------------------------------- GenericScreen

GenericScreen::GenericScreen() : ui::Screen(screen::kGenericScreen) {
  ui::ApplyScreenRow(this, {.name = screen::kGenericScreen,
                            .caption = " ",
                            .twips = {7455, 5745},
                            .back = ui::kLightCyan});

  static const ui::ControlRow kRows[] = {
      {.name = "GENERICLABEL",
       .twips = {360, 120, 6735, 4575},
       .flags = ui::kTransparent | ui::kWordWrap},
      {.kind = ui::Kind::Button,
       .name = "Command1",
       .twips = {4320, 4920, 2655, 615},
       .caption = "Continue",
       .points = 18},
  };
  ui::PlaceRows(this, kRows).Get<ui::CommandButton>("Command1")->onClick = [this] { Continue(); };
}

void GenericScreen::OnActivate() {
  ui::SetPointer(ui::Pointer::Arrow);
}

void GenericScreen::Continue() {
  ui::SetPointer(ui::Pointer::Hourglass);
  if (!RunGenericEvent()) {
    // Refused (a damaged level, reported): the scene stays and answers again.
    ui::SetPointer(ui::Pointer::Arrow);
    return;
  }
  if (Screens().Find(Name()) == this) Screens().Close(Name());
}

void RegisterGenericScreens() {
  Screens().Register(screen::kGenericScreen, [] { return std::make_unique<GenericScreen>(); });
}

}  // namespace qm
