/*
 * Registers every chapter's screens with the screen registry by calling each chapter's function
 * once, in a fixed order.
 */
#include "story/story_screens.h"

namespace qm {

void RegisterStoryScreens() {
  RegisterGenericScreens();
  RegisterCaveScreens();
  RegisterDungeonScreens();
  RegisterWizardTestScreens();
  RegisterHarkusWellScreens();
  RegisterReznickScreens();
  RegisterOfficeScreens();
  RegisterWizardHistoryScreens();
  RegisterBorckScreens();
  RegisterSlynndarScreens();
  RegisterGolcondaScreens();
}

}  // namespace qm
