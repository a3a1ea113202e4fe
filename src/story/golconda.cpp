// Golconda's Keep: the harp room, where Golconda charges the party.
#include <memory>

#include "combat/battle_start.h"
#include "state/screen_names.h"
#include "story/screen_flow.h"
#include "story/story_screens.h"
#include "story/story_texts.h"
#include "ui/colours.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/pointer.h"
#include "ui/screen_manager.h"

namespace qm {

namespace {

using ui::Kind;

// The harp room's three controls, placed by ui::PlaceRows: the picture, Golconda's words in
// 12-point yellow over the window's dark grey, and the Continue button that the constructor wires
// to the fight.
const ui::ControlRow kMeetGolcondaControls[] = {
    {.kind = Kind::Image,
     .name = "Image1",
     .twips = {1320, 120, 4755, 2970},
     .caption = "MeetGolconda_Image1",
     .flags = ui::kBorder},
    {.kind = Kind::Label,
     .name = "Label1",
     .twips = {120, 3120, 7095, 1815},
     .caption = story_text::kMeetGolcondaText,
     .points = 12,
     .fore = ui::kYellow,
     .flags = ui::kTransparent | ui::kWordWrap},
    {.kind = Kind::Button,
     .name = "Command1",
     .twips = {2280, 4920, 2775, 495},
     .caption = "Continue",
     .points = 13.5},
};

class MeetGolconda : public ui::Screen {
 public:
  MeetGolconda() : ui::Screen(screen::kMeetGolconda) {
    // The window row is applied before the controls are placed, and the button is then looked up
    // by the name its row gives, "Command1".
    ui::ApplyScreenRow(this, {.name = screen::kMeetGolconda,
                              .caption = "The Magic Harp!",
                              .border = ui::Border::FixedDialog,
                              .twips = {7395, 5430},
                              .back = ui::kDarkGrey});
    ui::PlaceRows(this, kMeetGolcondaControls);
    Find<ui::CommandButton>("Command1")->onClick = [this] { Fight(); };
  }

 private:
  // Golconda's fight; the harp room is gone before the battle screen loads.
  void Fight() {
    ui::SetPointer(ui::Pointer::Hourglass);
    // Hidden before it is closed, so the room leaves the display first; Name() is this screen's
    // own name, screen::kMeetGolconda.
    ui::Screens().Hide(Name());
    ui::Screens().Close(Name());
    StartScriptedFight(FightId::Golconda);
  }
};

}  // namespace

// Makes the harp room known to the screen manager: its factory builds a new MeetGolconda whenever
// the manager calls it under screen::kMeetGolconda.
void RegisterGolcondaScreens() {
  ui::Screens().Register(screen::kMeetGolconda, [] { return std::make_unique<MeetGolconda>(); });
}

}  // namespace qm
