#include "world/inn.h"

#include <algorithm>

#include "party/member_pickers.h"
#include "state/game_state.h"
#include "state/screen_names.h"
#include "ui/colours.h"
#include "ui/controls.h"
#include "ui/pointer.h"
#include "ui/screen_manager.h"
#include "ui/shapes.h"
#include "world/inn_training_rules.h"

namespace qm {

namespace {
using ui::kDarkGreen;
using ui::kOrange;

// The inn's and the room's buttons stand in one column at the right.
ui::CommandButton* RightButton(ui::Screen* s, const char* name, int row, const char* caption) {
  auto* b = new ui::CommandButton(s, name, QRect(4485, 3000 + 600 * row, 2760, 495), caption);
  b->SetFontSize(12);
  return b;
}

ui::Label* InnText(ui::Screen* s, const char* name, const QRect& r, double points,
                   const QString& text = {}) {
  auto* l = new ui::Label(s, name, r, text);
  l->SetTransparent(true);
  l->SetFontSize(points);
  l->SetWordWrap(true);
  return l;
}

QString SlotName(const char* prefix, int k) {
  return QString(prefix) + QString::number(k);
}

// The room's row colours, rows 1 to 6.
constexpr std::uint32_t kRowColours[kPartySlots] = {0x00FFFF80, 0x0080FF80, 0x0080FFFF,
                                                    0x008080FF, 0x00FF8080, 0x00FF80FF};

}  // namespace

// ---------------------------------------------------------------- LocalInn

LocalInn::LocalInn() : ServiceScreen(screen::kLocalInn, ServiceKind::Inn) {
  SetCaption("The Local Inn");
  SetBorder(ui::Border::FixedSingle);
  SetClientSize(7365, 5625);
  CenterInDesign();
  SetBackColor(kDarkGreen);
  auto* sign = new ui::Shape(this, "Shape1", QRect(120, 120, 4200, 1455), ui::ShapeKind::Oval);
  sign->SetFillStyle(ui::FillStyle::Solid);
  sign->SetFillColor(kOrange);
  InnText(this, "InnSign", QRect(360, 300, 3720, 615), 24)->SetAlignment(ui::Align::Center);
  InnText(this, "InnLogo", QRect(360, 960, 3720, 375), 12)->SetAlignment(ui::Align::Center);
  InnText(this, "InnIntro", QRect(240, 1680, 4080, 375), 12)->SetForeColor(ui::kWhite);
  InnText(this, "Label2", QRect(240, 2160, 4080, 1455), 12,
          "Welcome to my inn.  I can give you a room to rest in for only 2 gold pieces per "
          "person.  Would you like to rent a room?")
      ->SetForeColor(ui::kWhite);
  new ui::Image(this, "Innkeeppicture", QRect(4485, 120, 2760, 2745));
  auto* rent = new ui::CommandButton(this, "Command1", QRect(240, 3840, 4080, 735), "Rent a Room");
  rent->SetFontSize(18);
  rent->onClick = [this] { RentClicked(); };
  RightButton(this, "Command2", 0, "Thank the Innkeep")->onClick = [this] {
    Thank("You are quite welcome.  May you continue to be well rested and healthy.");
  };
  RightButton(this, "Command3", 1, "Inventory")->onClick = [this] { OpenInventory(); };
  RightButton(this, "Command4", 2, "Exit the Inn")->onClick = [this] {
    Leave(kGoodbyeText, [] { Game().AtEnchantress = 0; });
  };
}

void LocalInn::OnLoad() {
  const GameState& g = Game();
  Find<ui::Image>("Innkeeppicture")->SetPicture(InnkeeperPortrait(g.TownRace));
  Find<ui::Label>("InnSign")->SetCaption(g.InnkeeperName + "'s Inn");
  Find<ui::Label>("InnIntro")->SetCaption("Hello, I am Inn Master " + g.InnkeeperName + ".");
  Find<ui::Label>("InnLogo")->SetCaption(InnSlogan(g.TownNumber));
}

void LocalInn::RentClicked() {
  if (!RentRoom(Game())) return;
  ui::SetPointer(ui::Pointer::Hourglass);
  ui::Screens().Show(screen::kInnRoom);
}

// ---------------------------------------------------------------- InnRoom

InnRoom::InnRoom() : ui::Screen(screen::kInnRoom) {
  SetCaption("A Room at the Local Inn");
  SetBorder(ui::Border::FixedSingle);
  SetClientSize(7365, 5685);
  CenterInDesign();
  SetBackColor(ui::kGrey);
  auto heading = [this](const char* name, int x, int w, const char* text) {
    auto* l = new ui::Label(this, name, QRect(x, 240, w, 375), text);
    l->SetFontSize(12);
    l->SetAlignment(ui::Align::Center);
    l->SetBorder(true);
  };
  heading("Label1", 240, 2295, "Name");
  heading("Label2", 2535, 1455, "HP");
  for (int k = 1; k <= kPartySlots; ++k) {
    const int top = 615 + 495 * (k - 1);
    auto* name = new ui::Label(this, SlotName("NameSlot", k), QRect(240, top, 2295, 495));
    auto* hp = new ui::Label(this, SlotName("STATSLOT", k), QRect(2535, top, 1455, 495));
    for (ui::Label* l : {name, hp}) {
      l->SetBackColor(kRowColours[k - 1]);
      l->SetBorder(true);
      l->SetFontSize(12);
      l->SetVisible(k == 1);
    }
    hp->SetAlignment(ui::Align::Center);
  }
  new ui::Image(this, "RoomPicture", QRect(4485, 120, 2760, 2745), "InnRoom_RoomPicture");
  RightButton(this, "Command3", 0, "Rest")->onClick = [this] { RestClicked(); };
  RightButton(this, "Command4", 1, "Inventory")->onClick = [] {
    ui::Screens().Show(screen::kInventoryPicker);
  };
  RightButton(this, "Command5", 2, "Leave the Room")->onClick = [this] {
    ui::Screens().Close(Name());
  };
}

void InnRoom::OnLoad() {
  FindControl("Command3")->SetEnabled(true);
  const double size = Game().PartySize;
  for (int k = 1; k <= kPartySlots; ++k) {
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

void InnRoom::ShowInnRoomHP() {
  for (int k = 1; k <= kPartySlots; ++k) {
    const PartyMember& m = Game().Member(k);
    Find<ui::Label>(SlotName("STATSLOT", k))->SetCaption(HitPointsText(m.HP, m.MaxHP));
  }
}

void InnRoom::RestClicked() {
  RestParty(Game());
  ShowInnRoomHP();
  FindControl("Command3")->SetEnabled(false);
}

}  // namespace qm
