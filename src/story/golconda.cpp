// Golconda's Keep: the harp room, where Golconda charges the party.
#include <memory>

#include "state/screen_names.h"
#include "story/golconda_rules.h"
#include "story/scene_controls.h"
#include "story/story_screens.h"
#include "story/story_texts.h"
#include "ui/pointer.h"
#include "ui/screen_manager.h"

namespace qm {

namespace {

constexpr std::uint32_t kHarpRoomGrey = 0x00808080;
constexpr std::uint32_t kYellow = 0x0000FFFF;

using enum SceneKind;

const SceneControl kMeetGolcondaControls[] = {
    {Picture, "Image1", {1320, 120, 4755, 2970}, "MeetGolconda_Image1", 8.25, kBordered},
    {Text,
     "Label1",
     {120, 3120, 7095, 1815},
     story_text::kMeetGolcondaText,
     12,
     kTransparent,
     kYellow},
    {Button, "Command1", {2280, 4920, 2775, 495}, "Continue", 13.5},
};

class MeetGolconda : public ui::Screen {
 public:
  MeetGolconda() : ui::Screen(screen::kMeetGolconda) {
    SetCaption("The Magic Harp!");
    SetBorder(ui::Border::FixedDialog);
    SetClientSize(7395, 5430);
    CenterInDesign();
    SetBackColor(kHarpRoomGrey);
    PlaceScene(this, kMeetGolcondaControls);
    Find<ui::CommandButton>("Command1")->onClick = [this] { Fight(); };
  }

 private:
  // Golconda's fight; the harp room is gone before the battle screen loads.
  void Fight() {
    if (fought_) return;
    fought_ = true;
    ui::SetPointer(ui::Pointer::Hourglass);
    ui::Screens().Hide(Name());
    ui::Screens().Close(Name());
    StartBattle(GolcondaFight());
  }

  bool fought_ = false;
};

}  // namespace

void RegisterGolcondaScreens() {
  ui::Screens().Register(screen::kMeetGolconda, [] { return std::make_unique<MeetGolconda>(); });
}

}  // namespace qm
