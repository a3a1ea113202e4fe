// Registers the towns' screens with the screen registry.
#include <memory>

#include "state/screen_names.h"
#include "ui/screen_manager.h"
#include "world/inn.h"
#include "world/tavern.h"
#include "world/town_hall.h"
#include "world/town_screens.h"
#include "world/training_hall.h"
#include "world/world_screens.h"

namespace qm {

void RegisterTownScreens() {
  ui::ScreenManager& screens = ui::Screens();
  screens.Register(screen::kGenericTown, [] { return std::make_unique<GenericTown>(); });
  screens.Register(screen::kSaletes, [] { return std::make_unique<Saletes>(); });
  screens.Register(screen::kTheWell, [] { return std::make_unique<TheWell>(); });
  screens.Register(screen::kGuides, [] { return std::make_unique<Guides>(); });
  screens.Register(screen::kLocalInn, [] { return std::make_unique<LocalInn>(); });
  screens.Register(screen::kInnRoom, [] { return std::make_unique<InnRoom>(); });
  screens.Register(screen::kTrainingHall, [] { return std::make_unique<TrainingHall>(); });
  screens.Register(screen::kPhysicalTraining, [] { return std::make_unique<PhysicalTraining>(); });
  screens.Register(screen::kTrainingPicker, [] { return std::make_unique<TrainingPicker>(); });
  screens.Register(screen::kTownHall, [] { return std::make_unique<TownHall>(); });
  screens.Register(screen::kTavern, [] { return std::make_unique<Tavern>(); });
  // The room holds the inn (no paying twice for an open room), the training
  // room holds the hall and the picker the training room (no two pending
  // kinds of training); each closes with the screen it was opened over.
  for (const char* owned : {screen::kInnRoom, screen::kPhysicalTraining, screen::kTrainingPicker}) {
    screens.SetOwnedRule(owned, {true, ui::OnOwnerGone::Close});
  }
}

}  // namespace qm
