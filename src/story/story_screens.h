// The story's screens: each chapter registers its own with the screen
// registry; RegisterStoryScreens registers them all.
#pragma once

namespace qm {

void RegisterStoryScreens();

// One per chapter, each in its own file.
void RegisterGenericScreens();     // generic_screen.cpp: GenericScreen
void RegisterCaveScreens();        // cave.cpp: Maze
void RegisterDungeonScreens();     // dungeon_maze.cpp: MazeScreen
void RegisterWizardTestScreens();  // opening_screens.cpp: BreakinScreen, TalkToZalbor, Zalbor2
void RegisterHarkusWellScreens();  // harkus_well.cpp: TalkWithHarkus, Tattoo, Dam, Gocor, DeadGocor
void RegisterReznickScreens();     // reznick.cpp: Rez
void RegisterOfficeScreens();      // office.cpp: Office, Explode
void RegisterWizardHistoryScreens();  // wizard_history.cpp: Zalbor3, Zalbor4
void RegisterBorckScreens();          // borck_kaizar.cpp: BorckArmy, Kaizar, ChooseYourWeapon
void RegisterSlynndarScreens();  // slynndar.cpp: Raise, Kintukki, Slynn, NoSlynn, Kings, ZalRez
void RegisterGolcondaScreens();  // golconda.cpp: MeetGolconda

}  // namespace qm
