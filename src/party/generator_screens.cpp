// Registers this group's screens with the screen registry.
#include <memory>

#include "party/character_generator.h"
#include "party/party_screens.h"
#include "ui/screen_manager.h"

namespace qm {

void RegisterGeneratorScreens() {
  ui::Screens().Register(kRaceScreen, [] { return std::make_unique<RaceScreen>(); });
  ui::Screens().Register(kSexScreen, [] { return std::make_unique<SexScreen>(); });
  ui::Screens().Register(kClassScreen, [] { return std::make_unique<ClassScreen>(); });
  ui::Screens().Register(kNameScreen, [] { return std::make_unique<NameScreen>(); });
  ui::Screens().Register(kStatsScreen, [] { return std::make_unique<StatsScreen>(); });
  // Each screen of the chain holds the one it was opened over (the main
  // menu for the first); when that one goes, the chain lives on.
  for (const char* name : {kRaceScreen, kSexScreen, kClassScreen, kNameScreen, kStatsScreen}) {
    ui::Screens().SetOwnedRule(name, {true, ui::OnOwnerGone::PassOn});
  }
}

}  // namespace qm
