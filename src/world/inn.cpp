/*
 * Builds the inn's two screens from control tables and wires their buttons to the rules in
 * inn_training_rules. On load, LocalInn fills its sign, greeting, slogan and portrait from the
 * town's state. Rent a Room calls RentRoom and shows InnRoom only when the rental succeeds.
 * InnRoom lists a name and a hit-point row for each slot, and allows one rest each time it loads.
 */
#include "world/inn.h"

#include <algorithm>

#include "party/member_pickers.h"
#include "state/game_state.h"
#include "state/screen_names.h"
#include "ui/colours.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/pointer.h"
#include "ui/screen_manager.h"
#include "ui/shapes.h"
#include "world/inn_training_rules.h"

namespace qm {

namespace {

using ui::Kind;

// The inn's and the room's buttons stand in one column at the right.
constexpr ui::ControlRow InnButton(const char* name, int row, const char* caption) {
  // The buttons share a left edge and a size, and each row sits 600 twips lower. For example, row
  // 2 starts at 3000 + 1200 = 4200.
  return {.kind = Kind::Button,
          .name = name,
          .twips = {4485, 3000 + 600 * row, 2760, 495},
          .caption = caption,
          .points = 12};
}

constexpr ui::ControlRow InnText(const char* name, QRect twips, double points, unsigned flags = 0,
                                 std::uint32_t fore = ui::kNoColour, const char* caption = "") {
  // Every text control is transparent and word-wrapped; any extra flags are added to these, not
  // put in their place.
  return {.name = name,
          .twips = twips,
          .caption = caption,
          .points = points,
          .fore = fore,
          .flags = ui::kTransparent | ui::kWordWrap | flags};
}

const ui::ControlRow kInnControls[] = {
    {.kind = Kind::Shape,
     .name = "Shape1",
     .twips = {120, 120, 4200, 1455},
     .back = ui::kOrange,
     .shape = ui::ShapeKind::Oval,
     .fill = ui::FillStyle::Solid},
    InnText("InnSign", {360, 300, 3720, 615}, 24, ui::kCentre),
    InnText("InnLogo", {360, 960, 3720, 375}, 12, ui::kCentre),
    InnText("InnIntro", {240, 1680, 4080, 375}, 12, 0, ui::kWhite),
    InnText("Label2", {240, 2160, 4080, 1455}, 12, 0, ui::kWhite,
            "Welcome to my inn.  I can give you a room to rest in for only 2 gold pieces per "
            "person.  Would you like to rent a room?"),
    {.kind = Kind::Image, .name = "Innkeeppicture", .twips = {4485, 120, 2760, 2745}},
    {.kind = Kind::Button,
     .name = "Command1",
     .twips = {240, 3840, 4080, 735},
     .caption = "Rent a Room",
     .points = 18},
    InnButton("Command2", 0, "Thank the Innkeep"),
    InnButton("Command3", 1, "Inventory"),
    InnButton("Command4", 2, "Exit the Inn"),
};

constexpr ui::ControlRow RoomHeading(const char* name, int left, int width, const char* caption) {
  return {.name = name,
          .twips = {left, 240, width, 375},
          .caption = caption,
          .points = 12,
          .flags = ui::kBorder | ui::kCentre};
}

// A member's row of the room, rows 1 to 6 in their colours; the first shows
// at once, the others on load for the members there are.
constexpr ui::ControlRow RoomSlot(const char* name, int left, int width, int row,
                                  std::uint32_t back, unsigned flags) {
  // Rows are 495 twips tall starting at 615, so row 3 starts at 615 + 990 = 1605. Every row except
  // row 1 starts hidden.
  return {.name = name,
          .twips = {left, 615 + 495 * (row - 1), width, 495},
          .points = 12,
          .back = back,
          .flags = ui::kBorder | flags | (row == 1 ? 0u : unsigned(ui::kHidden))};
}

constexpr ui::ControlRow RoomNameSlot(const char* name, int row, std::uint32_t back) {
  return RoomSlot(name, 240, 2295, row, back, 0);
}

constexpr ui::ControlRow RoomHpSlot(const char* name, int row, std::uint32_t back) {
  return RoomSlot(name, 2535, 1455, row, back, ui::kCentre);
}

const ui::ControlRow kInnRoomControls[] = {
    RoomHeading("Label1", 240, 2295, "Name"),
    RoomHeading("Label2", 2535, 1455, "HP"),
    RoomNameSlot("NameSlot1", 1, ui::kLightCyan),
    RoomHpSlot("STATSLOT1", 1, ui::kLightCyan),
    RoomNameSlot("NameSlot2", 2, ui::kLightGreen),
    RoomHpSlot("STATSLOT2", 2, ui::kLightGreen),
    RoomNameSlot("NameSlot3", 3, ui::kLightYellow),
    RoomHpSlot("STATSLOT3", 3, ui::kLightYellow),
    RoomNameSlot("NameSlot4", 4, ui::kLightRed),
    RoomHpSlot("STATSLOT4", 4, ui::kLightRed),
    RoomNameSlot("NameSlot5", 5, ui::kLightBlue),
    RoomHpSlot("STATSLOT5", 5, ui::kLightBlue),
    RoomNameSlot("NameSlot6", 6, ui::kLightMagenta),
    RoomHpSlot("STATSLOT6", 6, ui::kLightMagenta),
    {.kind = Kind::Image,
     .name = "RoomPicture",
     .twips = {4485, 120, 2760, 2745},
     .caption = "InnRoom_RoomPicture"},
    InnButton("Command3", 0, "Rest"),
    InnButton("Command4", 1, "Inventory"),
    InnButton("Command5", 2, "Leave the Room"),
};

// Builds control names such as "NameSlot3" from a prefix and a slot number.
QString SlotName(const char* prefix, int k) {
  return QString(prefix) + QString::number(k);
}

}  // namespace

// ---------------------------------------------------------------- LocalInn

LocalInn::LocalInn() : ServiceScreen(screen::kLocalInn, ServiceKind::Inn) {
  ui::ApplyScreenRow(this, {.name = screen::kLocalInn,
                            .caption = "The Local Inn",
                            .twips = {7365, 5625},
                            .back = ui::kDarkGreen});
  // The Get lookups go by name, so these names must match the rows in kInnControls.
  const ui::Form form = ui::PlaceRows(this, kInnControls);
  form.Get<ui::CommandButton>("Command1")->onClick = [this] { RentClicked(); };
  form.Get<ui::CommandButton>("Command2")->onClick = [this] {
    Thank("You are quite welcome.  May you continue to be well rested and healthy.");
  };
  form.Get<ui::CommandButton>("Command3")->onClick = [this] { OpenInventory(); };
  form.Get<ui::CommandButton>("Command4")->onClick = [this] {
    // The action handed to Leave clears AtEnchantress.
    Leave(kGoodbyeText, [] { Game().AtEnchantress = 0; });
  };
}

void LocalInn::OnLoad() {
  const GameState& g = Game();
  // The portrait follows TownRace and the slogan follows TownNumber. A code outside their tables
  // gives an empty string.
  Find<ui::Image>("Innkeeppicture")->SetPicture(InnkeeperPortrait(g.TownRace));
  Find<ui::Label>("InnSign")->SetCaption(g.InnkeeperName + "'s Inn");
  Find<ui::Label>("InnIntro")->SetCaption("Hello, I am Inn Master " + g.InnkeeperName + ".");
  Find<ui::Label>("InnLogo")->SetCaption(InnSlogan(g.TownNumber));
}

void LocalInn::RentClicked() {
  // A refused rental leaves the inn open. On success the hourglass pointer shows until InnRoom's
  // OnActivate restores the arrow.
  if (!RentRoom(Game())) return;
  ui::SetPointer(ui::Pointer::Hourglass);
  ui::Screens().Show(screen::kInnRoom);
}

// ---------------------------------------------------------------- InnRoom

InnRoom::InnRoom() : ui::Screen(screen::kInnRoom) {
  ui::ApplyScreenRow(
      this,
      {.name = screen::kInnRoom, .caption = "A Room at the Local Inn", .twips = {7365, 5685}});
  const ui::Form form = ui::PlaceRows(this, kInnRoomControls);
  form.Get<ui::CommandButton>("Command3")->onClick = [this] { RestClicked(); };
  form.Get<ui::CommandButton>("Command4")->onClick = [] {
    ui::Screens().Show(screen::kInventoryPicker);
  };
  // The room closes itself by its own screen name.
  form.Get<ui::CommandButton>("Command5")->onClick = [this] { ui::Screens().Close(Name()); };
}

void InnRoom::OnLoad() {
  // Rest is enabled again on every load, because RestClicked disables it. This allows one rest per
  // rental.
  FindControl("Command3")->SetEnabled(true);
  const double size = Game().PartySize;
  for (int k = 1; k <= kPartySlots; ++k) {
    // Row 1 is always visible. Here rows 2 up to PartySize are shown; a party of 3, for example,
    // shows rows 2 and 3. Names are written for all six slots, used or not.
    if (k >= 2 && size >= k) {
      FindControl(SlotName("NameSlot", k))->SetVisible(true);
      FindControl(SlotName("STATSLOT", k))->SetVisible(true);
    }
    Find<ui::Label>(SlotName("NameSlot", k))->SetCaption(Game().Member(k).Name);
  }
  ShowInnRoomHP();
}

void InnRoom::OnActivate() {
  ui::SetPointer(ui::Pointer::Arrow);
}

// Writes the hit points of every slot, used or not, through HitPointsText.
void InnRoom::ShowInnRoomHP() {
  for (int k = 1; k <= kPartySlots; ++k) {
    const PartyMember& m = Game().Member(k);
    Find<ui::Label>(SlotName("STATSLOT", k))->SetCaption(HitPointsText(m.HP, m.MaxHP));
  }
}

// Restores the party, redraws the hit points, then disables Rest until the room loads again.
void InnRoom::RestClicked() {
  RestParty(Game());
  ShowInnRoomHP();
  FindControl("Command3")->SetEnabled(false);
}

}  // namespace qm
