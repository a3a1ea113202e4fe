// Registers the towns' screens with the screen registry.
#include <memory>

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
  screens.Register("GenericTown", [] { return std::make_unique<GenericTown>(); });
  screens.Register("Saletes", [] { return std::make_unique<Saletes>(); });
  screens.Register("TheWell", [] { return std::make_unique<TheWell>(); });
  screens.Register("Guides", [] { return std::make_unique<Guides>(); });
  screens.Register("LocalInn", [] { return std::make_unique<LocalInn>(); });
  screens.Register("InnRoom", [] { return std::make_unique<InnRoom>(); });
  screens.Register("TrainingHall", [] { return std::make_unique<TrainingHall>(); });
  screens.Register("PhysicalTraining", [] { return std::make_unique<PhysicalTraining>(); });
  screens.Register("characterlist3", [] { return std::make_unique<TrainingPicker>(); });
  screens.Register("TOWNHALL", [] { return std::make_unique<TownHall>(); });
  screens.Register("Tavern", [] { return std::make_unique<Tavern>(); });
  // The room holds the inn (no paying twice for an open room), the training
  // room holds the hall and the picker the training room (no two pending
  // kinds of training); each closes with the screen it was opened over.
  for (const char* owned : {"InnRoom", "PhysicalTraining", "characterlist3"}) {
    screens.SetOwnedRule(owned, {true, ui::OnOwnerGone::Close});
  }
}

}  // namespace qm
