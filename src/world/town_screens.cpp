/*
 * Builds the town screens from control tables and wires their buttons. The ordinary town is
 * redressed from SetUpTown on load, and again when it comes back for a different place; Saletes is
 * dressed from SetUpSaletes. Most buttons hide the town and show another screen over it, leaving
 * the town loaded. Others play a scene in message boxes, then start a scripted fight or move to
 * another screen. Leaving shows the map and closes the town, and the well and the guide service
 * close themselves when they end.
 */
#include "world/town_screens.h"

#include "combat/battle_start.h"
#include "state/game_state.h"
#include "state/politeness.h"
#include "state/screen_names.h"
#include "ui/colours.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/pointer.h"
#include "ui/screen_manager.h"
#include "ui/services.h"
#include "ui/shapes.h"
#include "ui/wait.h"

namespace qm {

namespace {

using ui::Screens;

using ui::Kind;

constexpr const char* kTownPicture = "GenericTown_Image1";
// Saletes opens on the cursed picture; OnLoad swaps in kTownPicture once the land counts as cured.
constexpr const char* kCursedPicture = "Saletes_Image1";
constexpr const char* kOptionsPicture = "GenericTown_Image2";

// True only when Yes is pressed on a Yes/No box with no icon and an empty title.
bool AskYes(const QString& text) {
  return ui::MsgBox(text, ui::Buttons::YesNo, ui::Icon::None, QString("")) == ui::Answer::Yes;
}

// Defaults to a 2895 by 375 twip, 9.75 point button; the leave buttons pass a taller 435 height.
constexpr ui::ControlRow TownButton(const char* name, int x, int y, const char* caption,
                                    std::uint32_t back, int w = 2895, int h = 375,
                                    unsigned flags = 0) {
  return {.kind = Kind::Button,
          .name = name,
          .twips = {x, y, w, h},
          .caption = caption,
          .points = 9.75,
          .back = back,
          .flags = flags};
}

// Both towns use the same label; only its back colour differs.
constexpr ui::ControlRow WhereLabel(std::uint32_t back) {
  return {.name = "Label1",
          .twips = {1680, 3120, 3855, 375},
          .caption = "Where do you wish to go?",
          .points = 13.5,
          .back = back,
          .flags = ui::kBorder | ui::kCentre};
}

// The picture that opens the town's options window.
constexpr ui::ControlRow kOptionsImageRow = {.kind = Kind::Image,
                                             .name = "Image2",
                                             // 60 twips left of and 45 above the design's
                                             // place, so the town's edges don't cut it off
                                             .twips = {5700, 4995, 1470, 525},
                                             .caption = kOptionsPicture,
                                             .flags = ui::kBorder};

// The window belongs to the town: it holds the town while it is open.
void OpenOptionsFrom(const ui::Form& form, ui::Screen* town, const char* options) {
  // Both towns' tables include kOptionsImageRow, so Get finds "Image2" in each form.
  auto* image = form.Get<ui::Image>("Image2");
  image->setAccessibleName(QStringLiteral("Options"));  // a picture has no caption to read
  // The town's name is captured and the screen is looked up again at click time; it is made the
  // owner of the options window after that window is shown.
  image->onClick = [name = town->Name(), options] {
    Screens().Show(options);
    Screens().SetOwner(options, Screens().Find(name));
  };
}

// The ordinary town sits at a fixed point on a red back. Its "Command1" Sardonis button lies at
// the town hall button's place, 480 by 4080. That button and the POLITE sign start hidden until
// Dress shows them.
const ui::ScreenRow kGenericTownScreen = {
    .name = screen::kGenericTown,
    .twips = {7170, 5520},
    .place = ui::Place::At,
    .at = {1125, 1200},
    .back = ui::kRed,
};

// The inn's and the scroll shop's captions, and the others', come with the
// town on load.
const ui::ControlRow kGenericTownControls[] = {
    {.kind = Kind::Image,
     .name = "Image1",
     .twips = {240, 120, 6690, 2940},
     .caption = kTownPicture,
     .flags = ui::kBorder},
    WhereLabel(ui::kGreen),
    TownButton("WEAPON", 480, 3600, kWeaponShopCaption, ui::kRed),
    TownButton("INN", 3720, 3600, "", ui::kRed),
    TownButton("TOWNHALLBUTTON", 480, 4080, "Town Hall", ui::kRed),
    TownButton("SCROLL", 3720, 4080, "", ui::kRed),
    TownButton("TRAINING", 480, 4560, "Training Hall", ui::kRed),
    TownButton("ENCHANTRESSbutton", 3720, 4560, kEnchantressCaption, ui::kRed),
    TownButton("LEAVE", 2040, 5040, kLeaveTownCaption, ui::kRed, 3015, 435),
    TownButton("Command1", 480, 4080, "Sardonis's Swords", ui::kGrey, 2895, 375, ui::kHidden),
    kOptionsImageRow,
    {.name = "POLITE",
     .twips = {1680, 1680, 1095, 495},
     .caption = " Please Be Polite.",
     .fore = ui::kBlack,
     .back = ui::kOlive,
     // too wide for the sign on one line: it reads on two
     .flags = ui::kBorder | ui::kCentre | ui::kHidden | ui::kWordWrap},
    {.kind = Kind::Shape,
     .name = "POLITE1",
     .twips = {2160, 2160, 135, 615},
     .back = ui::kOlive,
     .flags = ui::kHidden,
     .fill = ui::FillStyle::Solid},
    {.name = "SardonisL",
     .twips = {5565, 1725, 1335, 240},
     .caption = "Sardonis's S",
     .points = 9.75,
     .flags = ui::kHidden},
};

// Saletes starts brown; OnLoad turns the back dark green once the land is cured.
const ui::ScreenRow kSaletesScreen = {
    .name = screen::kSaletes,
    .caption = "Welcome to Saletes",
    .twips = {7170, 5520},
    .place = ui::Place::At,
    .at = {1125, 1230},
    .back = ui::kBrown,
};

// Saletes has no scroll or enchantress button. VisitWell stays hidden until OnLoad sees WellQuest
// at 1, and the INN caption is filled on load.
const ui::ControlRow kSaletesControls[] = {
    {.kind = Kind::Image,
     .name = "Image1",
     .twips = {240, 120, 6690, 2940},
     .caption = kCursedPicture},
    WhereLabel(ui::kOlive),
    TownButton("WEAPON", 480, 3600, "Harkus's Weapons", ui::kBrown),
    TownButton("INN", 3600, 3600, "", ui::kBrown),
    TownButton("TOWNHALLBUTTON", 480, 4080, "Town Hall", ui::kBrown),
    TownButton("TRAINING", 3600, 4080, "Training Hall", ui::kBrown),
    TownButton("VisitWell", 2040, 4560, "Visit the Well", ui::kGrey, 2895, 375, ui::kHidden),
    TownButton("LEAVE", 2040, 5040, "Out of The Town", ui::kBrown, 2895, 435),
    kOptionsImageRow,
};

const ui::ScreenRow kTheWellScreen = {
    .name = screen::kTheWell,
    .caption = "Inside the Well",
    .twips = {7245, 6480},
    // With its caption bar the frame would end 15 twips below the design
    // area: moved up just enough.
    .place = ui::Place::Inside,
    .at = {1140, 405},
    .back = ui::kDarkGrey,
};

// The well screen has only its picture, a farewell text and one Continue button, which leads
// straight into the goblin fight.
const ui::ControlRow kTheWellControls[] = {
    {.kind = Kind::Image,
     .name = "WellPix",
     .twips = {720, 60, 5775, 4920},
     .caption = "TheWell_WellPix"},
    {.name = "Label1",
     .twips = {720, 4980, 5775, 975},
     .caption = "     You look up from inside the well at Harkus IronArm.  \"Goodbye and good "
                "luck!\" he says.  \"You're going to need it.\"",
     .points = 12,
     .flags = ui::kTransparent | ui::kWordWrap},
    {.kind = Kind::Button,
     .name = "Command1",
     .twips = {2160, 6000, 2895, 375},
     .caption = "Continue"},
};

// Find looks the control up by name on the screen; Dress goes through here for each caption and
// visibility change.
ui::CommandButton* ButtonOf(ui::Screen* s, const char* name) {
  return s->Find<ui::CommandButton>(name);
}

// To the world map at the same place, closing the town screen.
void TownToMap(const QString& town) {
  // Unlike OpenFromTown, the town is closed after the map is shown, so it is not left loaded
  // behind the map.
  ui::SetPointer(ui::Pointer::Hourglass);
  Screens().Hide(town);
  Screens().Show(screen::kMapScreen);
  Screens().Close(town);
}

}  // namespace

// Only hides the town. The town keeps its dress and setUpFor_, which OnActivate compares against
// TownNumber when the town is active again.
void OpenFromTown(const QString& town, const QString& screen) {
  ui::SetPointer(ui::Pointer::Hourglass);
  Screens().Hide(town);
  Screens().Show(screen);
}

// ---------------------------------------------------------------- GenericTown

GenericTown::GenericTown() : ui::Screen(kGenericTownScreen.name) {
  // The screen row is applied before the controls are placed. Every name passed to Get below must
  // be in kGenericTownControls.
  ui::ApplyScreenRow(this, kGenericTownScreen);
  const ui::Form form = ui::PlaceRows(this, kGenericTownControls);
  form.Get<ui::CommandButton>("WEAPON")->onClick = [this] { WeaponClicked(); };
  // The inn, the town hall and training open directly. The weapon, scroll, enchantress, leave and
  // Sardonis buttons go through handlers with rules for each place.
  form.Get<ui::CommandButton>("INN")->onClick = [this] { Open(screen::kLocalInn); };
  form.Get<ui::CommandButton>("TOWNHALLBUTTON")->onClick = [this] { Open(screen::kTownHall); };
  form.Get<ui::CommandButton>("SCROLL")->onClick = [this] { ScrollClicked(); };
  form.Get<ui::CommandButton>("TRAINING")->onClick = [this] { Open(screen::kTrainingHall); };
  form.Get<ui::CommandButton>("ENCHANTRESSbutton")->onClick = [this] { EnchantressClicked(); };
  form.Get<ui::CommandButton>("LEAVE")->onClick = [this] { LeaveClicked(); };
  form.Get<ui::CommandButton>("Command1")->onClick = [this] { SardonisClicked(); };
  OpenOptionsFrom(form, this, screen::kOptions);
}

void GenericTown::OnLoad() {
  Dress();
}

void GenericTown::Dress() {
  // SetUpTown writes the place's names into GameState, so it runs before any caption is read.
  // setUpFor_ records the place so OnActivate can tell when the screen returns for another one.
  const TownDress d = SetUpTown(Game());
  setUpFor_ = Game().TownNumber;
  SetCaption(d.caption);
  ButtonOf(this, "INN")->SetCaption(d.inn);
  // An empty d.scroll leaves the button's current caption: the blank one from the table on first
  // load, or the previous place's caption on a redress.
  if (!d.scroll.isEmpty()) ButtonOf(this, "SCROLL")->SetCaption(d.scroll);
  ButtonOf(this, "ENCHANTRESSbutton")->SetCaption(d.enchantress);
  ButtonOf(this, "WEAPON")->SetCaption(d.weapon);
  ButtonOf(this, "LEAVE")->SetCaption(d.leave);
  // Median's shop button lies on the town hall's; the town hall is hidden
  // under it, so neither Tab nor Space can reach it.
  ButtonOf(this, "Command1")->SetVisible(d.sardonis);
  FindControl("SardonisL")->SetVisible(d.sardonis);
  // Only Median's specials set townHall false, which hides the town hall behind the Sardonis
  // button.
  ButtonOf(this, "TOWNHALLBUTTON")->SetVisible(d.townHall);
  FindControl("POLITE")->SetVisible(d.politeSign);
  FindControl("POLITE1")->SetVisible(d.politeSign);
}

void GenericTown::OnActivate() {
  ui::SetPointer(ui::Pointer::Arrow);
  // Left loaded behind the map (the beast's fight), the screen may come back
  // for another place: it is dressed afresh for it.
  if (Game().TownNumber != setUpFor_) Dress();
  // A breakin is started on each activation in Wenbury while BreakinPending is 1; StartBreakin
  // clears the flag, so it starts only once.
  if (Game().TownNumber == kTownWenbury && Game().BreakinPending == 1) StartBreakin();
}

void GenericTown::StartBreakin() {
  // Both flags are cleared before the breakin screen is shown, so a later activation of the town
  // cannot start it a second time.
  Game().BreakinPending = 0;
  Game().BreakinArmed = 0;
  Screens().Show(screen::kBreakinScreen);
  // The town is shut to the player while the party is thrown out of it.
  Screens().SetOwner(screen::kBreakinScreen, this);
}

void GenericTown::Open(const QString& screen) {
  OpenFromTown(Name(), screen);
}

void GenericTown::ScrollClicked() {
  // The same SCROLL button leads to the tavern when the keeper is Gullus, and to the scroll shop
  // otherwise.
  Open(Game().ScrollKeeperName == kTavernKeeper ? screen::kTavern : screen::kScrollShop);
}

void GenericTown::WeaponClicked() {
  // Outside Median the button always opens the War Blade shop. In Median, SardonisQuest 2 refuses
  // entry, and otherwise the player chooses between the main office and the ordinary shop.
  if (Game().TownNumber != kTownMedian) {
    Open(screen::kWarblade);
    return;
  }
  if (Game().SardonisQuest == 2) {
    ui::Say("You decide that it is not a good idea to go back in there.", ui::kEmptyTitle);
    return;
  }
  if (AskYes("Would you like to go to the main office of the War Blade Weapon Shop?")) {
    // The office is opened by hand rather than through Open, so the pointer is not set to the
    // hourglass here.
    Screens().Hide(Name());
    Screens().Show(screen::kOffice);
  } else {
    Open(screen::kWarblade);
  }
}

void GenericTown::EnchantressClicked() {
  // The action is chosen from the caption Dress gave the button, so the place decides it. In
  // Ironbrier the caption is the temple's, which only shows a refusal and keeps the town.
  const QString caption = ButtonOf(this, "ENCHANTRESSbutton")->Caption();
  if (caption == kTempleCaption) {
    ui::Say(
        "The Temple of Targe is only for monks and those who are in desperate need of medical "
        "treatment.  You are neither.",
        "Sorry.");
  } else if (caption == kKintukkiCaption) {
    ui::Say(
        "     You approach the home of Kintukki.  It is a large shack that looks strangely like a "
        "barn.  It is made of red and white boards, has a 'Welcome' mat made of straw, and even "
        "has a grain silo in the back.\r     You knock on the big red door.  \"Come in!\" replies "
        "an odd voice.",
        ui::kEmptyTitle);
    ui::Say(
        "     You enter the large shack.  You are amazed at what you see.  Kintukki looks nothing "
        "like what you would have expected.",
        ui::kEmptyTitle);
    // The town is closed after Kintukki's screen is shown, so it is not left loaded behind it.
    Screens().Hide(Name());
    Screens().Show(screen::kKintukki);
    Screens().Close(Name());
  } else if (caption == kGuidesCaption) {
    // The guide service is shown with the arrow pointer and the town only hidden. NothingClicked
    // later shows the same town screen again.
    ui::SetPointer(ui::Pointer::Hourglass);
    Screens().Hide(Name());
    ui::SetPointer(ui::Pointer::Arrow);
    Screens().Show(screen::kGuides);
  } else {
    Open(screen::kEnchantress);
  }
}

void GenericTown::SardonisClicked() {
  const GameState& g = Game();
  // WizardQuest 99 or below 2 means not open. WizardQuest 2 with SardonisQuest 0 plays the scene,
  // and any positive SardonisQuest means abandoned. Other cases, such as WizardQuest 3 with
  // SardonisQuest 0, do nothing.
  if (g.WizardQuest == 99 || g.WizardQuest < 2) {
    ui::Say("This new shop, Sardonis's Swords, is not open for business yet.", ui::kEmptyTitle);
  } else if (g.WizardQuest == 2 && g.SardonisQuest == 0) {
    SardonisScene();
  } else if (g.SardonisQuest > 0) {
    ui::Say("This shop has been abandoned by Sardonis.", "Sorry, we're closed");
  }
}

void GenericTown::SardonisScene() {
  // The town screen is hidden and closed before the scene plays, on either answer.
  Screens().Hide(Name());
  Screens().Close(Name());
  ui::Say(
      "   Upon entering Sardonis's Swords, you notice that Sardonis has business.  Four burly men "
      "dressed in grubby clothing are standing around Sardonis.  One has him pinned against the "
      "wall.  You notice that the shop has been almost totally destroyed, probably by these "
      "roughnecks.  You can tell that these men did not come here to buy anything.",
      ui::kEmptyTitle);
  // Yes means leaving: the Red Arrow scares the men off and the shop screen opens. No means
  // rushing them, which starts the mercenaries' fight.
  const bool leave = AskYes(
      "You overhear part of their conversation.  \"Who do you think you are?  Building a weapon "
      "shop in the War Blades' capitol is a big mistake.  You're a dead man, Sardonis!\"  One of "
      "the men finally notices your entrance.  \"Leave, neighbor.  This is none of your "
      "business.\"  Do you leave and come back when Sardonis is not so busy?");
  if (leave) {
    ui::Say(
        "  You decide that it would be much better if you left.  Just as you began to back out of "
        "the store, an arrow whizzed past your ear and struck one of the men in the chest.  "
        "\"Oh, no!  The Red Arrow!\" screams one of the other men.  They all flee the store.",
        ui::kEmptyTitle);
    Screens().Show(screen::kSardonisSwords);
  } else {
    ui::Say("  You decide to rush the men, and save the poor shopkeeper.", ui::kEmptyTitle);
    StartScriptedFight(FightId::Mercenaries);
  }
}

void GenericTown::LeaveClicked() {
  const QString town = Name();
  // When ExecutionDue holds, Execute gets two callbacks. One hides the town; the other shows the
  // losing screen and closes the town. The town's name is copied into both because the screen
  // itself is closed inside.
  if (ExecutionDue(Game())) {
    Execute(
        Game(), [town] { Screens().Hide(town); },
        [town] {
          Screens().Show(screen::kYouLose);
          Screens().Close(town);
        });
    return;
  }
  TownToMap(town);
}

// ---------------------------------------------------------------- Saletes

Saletes::Saletes() : ui::Screen(kSaletesScreen.name) {
  ui::ApplyScreenRow(this, kSaletesScreen);
  const ui::Form form = ui::PlaceRows(this, kSaletesControls);
  form.Get<ui::CommandButton>("WEAPON")->onClick = [this] { WeaponClicked(); };
  form.Get<ui::CommandButton>("INN")->onClick = [this] { OpenFromTown(Name(), screen::kLocalInn); };
  form.Get<ui::CommandButton>("TOWNHALLBUTTON")->onClick = [this] {
    OpenFromTown(Name(), screen::kTownHall);
  };
  form.Get<ui::CommandButton>("TRAINING")->onClick = [this] {
    OpenFromTown(Name(), screen::kTrainingHall);
  };
  form.Get<ui::CommandButton>("VisitWell")->onClick = [this] { VisitWellClicked(); };
  form.Get<ui::CommandButton>("LEAVE")->onClick = [this] { LeaveClicked(); };
  // Saletes opens its own options screen, kOptions2, rather than the ordinary town's.
  OpenOptionsFrom(form, this, screen::kOptions2);
}

void Saletes::OnLoad() {
  // Each load writes Saletes' names and race into GameState, over whatever the last town left
  // there.
  const SaletesDress d = SetUpSaletes(Game());
  // When the land is not cured, the cursed picture and brown back from the tables stay.
  if (d.cured) {
    Find<ui::Image>("Image1")->SetPicture(kTownPicture);
    SetBackColor(ui::kDarkGreen);
  }
  // The well button is visible only at WellQuest 1.
  FindControl("VisitWell")->SetVisible(d.wellOpen);
  SetCaption(d.caption);
  ButtonOf(this, "INN")->SetCaption(d.inn);
}

void Saletes::OnActivate() {
  ui::SetPointer(ui::Pointer::Arrow);
}

void Saletes::WeaponClicked() {
  // While WellQuest is 1 the shop is shut, and the weapon screen is not opened.
  if (Game().WellQuest == 1) {
    ui::Say("Harkus's shop appears to be closed.  He must be waiting at the well for you.",
            ui::kEmptyTitle);
    return;
  }
  OpenFromTown(Name(), screen::kHarkusWeapons);
}

void Saletes::VisitWellClicked() {
  ui::Say(
      "You approach the well and see that Harkus is already waiting there for you.  He removes a "
      "key from his pants pocket and unlocks the rusted metal lid on the well.  Dust and a musty "
      "smell fill the air as he flings the cover to the ground.  He then lowers a rope into the "
      "well.  You slowly begin your descent into the murky depths of the dangerous well.",
      ui::kEmptyTitle);
  ui::SetPointer(ui::Pointer::Hourglass);
  Screens().Hide(Name());
  Screens().Show(screen::kTheWell);
  // DoEvents lets pending events run after the well screen is shown and before Saletes is closed.
  ui::DoEvents();
  Screens().Close(Name());
}

void Saletes::LeaveClicked() {
  // No politeness rule in Saletes.
  TownToMap(Name());
}

// ---------------------------------------------------------------- TheWell

TheWell::TheWell() : ui::Screen(kTheWellScreen.name) {
  ui::ApplyScreenRow(this, kTheWellScreen);
  ui::PlaceRows(this, kTheWellControls).Get<ui::CommandButton>("Command1")->onClick = [this] {
    ContinueClicked();
  };
}

void TheWell::OnActivate() {
  ui::SetPointer(ui::Pointer::Arrow);
}

void TheWell::ContinueClicked() {
  ui::Say(
      "Immediatly after reaching the barren floor of the old well, you are attacked by a group of "
      "goblins.",
      ui::kEmptyTitle);
  // The fight is started before the well screen closes itself.
  StartScriptedFight(FightId::WellGoblins);
  Screens().Close(Name());
}

// ---------------------------------------------------------------- Guides

namespace {

const ui::ScreenRow kGuidesScreen = {
    .name = screen::kGuides,
    .caption = "Cancoun's Professional Guide Service, Inc.",
    .twips = {7170, 5565},
    .place = ui::Place::At,
    .at = {1125, 1185},
    .back = ui::kNavy,
};

// Guide buttons share one column, width, height and font; only their y differs.
constexpr ui::ControlRow GuideButton(const char* name, int y, const char* caption) {
  return {.kind = Kind::Button,
          .name = name,
          .twips = {480, y, 6135, 615},
          .caption = caption,
          .points = 13.5};
}

// Image1 has no picture in the table; OnLoad sets the gnome picture.
const ui::ControlRow kGuidesControls[] = {
    {.kind = Kind::Image, .name = "Image1", .twips = {4200, 120, 2655, 2655}, .flags = ui::kBorder},
    {.name = "Label1",
     .twips = {120, 240, 3975, 2535},
     .caption = "     Hello, welcome to Cancoun's Professional Guide Service, Inc.  I am Mr. "
                "Griffin Cancoun, proprietor of this fine establishment.  We have the best "
                "guides in ALL of Dramere.  So, what can I do for you? ",
     .points = 12,
     .fore = ui::kWhite,
     .flags = ui::kTransparent | ui::kWordWrap},
    GuideButton("Command1", 3120, "What are your going rates?"),
    GuideButton("Command2", 3960, "We'd like to hire a guide."),
    GuideButton("Command3", 4800, "Nothing, thank you."),
};

}  // namespace

Guides::Guides() : ui::Screen(kGuidesScreen.name) {
  ui::ApplyScreenRow(this, kGuidesScreen);
  const ui::Form form = ui::PlaceRows(this, kGuidesControls);
  // The rates answer replaces the greeting in the same label.
  form.Get<ui::CommandButton>("Command1")->onClick = [this] {
    Find<ui::Label>("Label1")->SetCaption(
        "     Well, it depends on where you want to go.  Our guides can bring you to many "
        "places.  The Mountains of Mayhem are a popular spot.  It costs 125 gold pieces to go "
        "there.");
  };
  form.Get<ui::CommandButton>("Command2")->onClick = [this] { HireClicked(); };
  form.Get<ui::CommandButton>("Command3")->onClick = [this] { NothingClicked(); };
}

void Guides::OnLoad() {
  Find<ui::Image>("Image1")->SetPicture("GNOMEMALE");
}

void Guides::NothingClicked() {
  ui::Say(
      "Well, have a good day!  Remember, if you need a guide, Cancoun's Professional Guide "
      "Service, Inc. is the place to go.",
      ui::kEmptyTitle);
  // Shows the ordinary town screen by name. That screen was only hidden when the guides were
  // opened, so it is still loaded and keeps its dress.
  Screens().Hide(Name());
  Screens().Show(screen::kGenericTown);
  Screens().Close(Name());
}

void Guides::HireClicked() {
  const GameState& g = Game();
  auto* text = Find<ui::Label>("Label1");
  // Below stage 1, or at stage 1 with BorckCampOutcome not 0, no guide is free. Above stage 1
  // nothing happens, so only stage 1 with outcome 0 goes on to the price check.
  if (g.MainQuestStage < 1 || (g.MainQuestStage == 1 && g.BorckCampOutcome != 0)) {
    text->SetCaption(
        "     I'm sorry.  We don't have any spots open on our schedule for today.  Come back "
        "some other day, and we might be able to help.");
    return;
  }
  if (g.MainQuestStage > 1) return;
  ui::Say("We would like to get a guide.", ui::kEmptyTitle);
  // For example, a party with 100 gold is told the price and keeps its gold; 125 or more goes on
  // to the hire.
  if (g.PartyGold < kGuidePrice) {
    text->SetCaption(
        "     Our guides require a payment of 125 gold pieces.  We will be happy to help you "
        "when you can afford our services.");
    return;
  }
  Hire();
}

void Guides::Hire() {
  GameState& g = Game();
  // Gold is taken before any of the scene is shown.
  g.PartyGold -= kGuidePrice;
  ui::Say("\"Where is it that you need to go?\" asks Cancoun.", ui::kEmptyTitle);
  ui::Say("\"We want a guide to the Mountains of Mayhem,\" says " + g.Member(1).Name + ".",
          ui::kEmptyTitle);
  ui::Say(
      "\"Well, I have a guide that can lead you there.  His name is Gupta Dabanka.  He will be "
      "ready to lead you there in just a few minutes,\" says Cancoun.",
      "Your guide:  Gupta Dabanka");
  Screens().Hide(Name());
  ui::Say(
      "You wait patiently for Gupta Dabanka to lead you to the Mountains of Mayhem.  You manage "
      "to grab a few moments of rest while you are waiting.",
      ui::kEmptyTitle);
  // Restores HP for every slot up to kPartySlots, not just the first PartySize.
  for (int k = 1; k <= kPartySlots; ++k) g.Member(k).HP = g.Member(k).MaxHP;
  // Stage 2 makes HireClicked return silently from now on.
  g.MainQuestStage = 2;
  ui::Say(
      "     Gupta Dabanka finally comes out of the back room.  He is quite tall for a gnome, and "
      "is carrying a huge backpack filled with various camping and exploring essentials.  "
      "\"Lets go!  It's time to head to the Mountains of Mayhem!\" shouts the bubbly, yet "
      "slightly obnoxious gnome.  You follow him out of the town.",
      ui::kEmptyTitle);
  // The map's activation starts the guided trip; it is delivered only after
  // this handler, once the guide service and the town are closed.
  Screens().Show(screen::kMapScreen);
  Screens().Close(Name());
  // Both the guide service and the hidden town behind it are closed, leaving only the map.
  Screens().Close(screen::kGenericTown);
}

}  // namespace qm
