#include "world/tavern.h"

#include <array>

#include "state/game_state.h"
#include "state/screen_names.h"
#include "ui/colours.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/pointer.h"
#include "ui/screen_manager.h"
#include "ui/services.h"
#include "ui/shapes.h"

namespace qm {

namespace {

using ui::Screens;

using ui::Kind;

const char* const kMainButtons[] = {"Command1", "Command2", "Command3", "Command4"};
const char* const kDrinkButtons[] = {"Command5", "Command6", "Command7", "Command8"};

// The main buttons' captions for a party and for one adventurer alone.
constexpr const char* kPartyCaptions[] = {
    "We'd like something to drink.", "We'd like a nice roasted Borck.", "We want some information.",
    "Nothing, thank you.  We were just leaving."};
const char* const kAloneCaptions[] = {"I'd like something to drink.",
                                      "I'd like a nice roasted Borck.", "I want some information.",
                                      "Nothing, thank you.  I was just leaving."};

constexpr const char* kWhatCanIGet = "What can I get ya?";

// The main buttons and the drinks' share the rows under the sign; the
// drinks' show when the party asks for a drink.
constexpr ui::ControlRow TavernButton(const char* name, int row, const char* caption,
                                      unsigned flags = 0) {
  return {.kind = Kind::Button,
          .name = name,
          .twips = {240, 3000 + 600 * row, 6870, 495},
          .caption = caption,
          .points = 12,
          .flags = flags};
}

const ui::ControlRow kTavernSign[] = {
    {.kind = Kind::Shape,
     .name = "Shape1",
     .twips = {120, 120, 4335, 1695},
     .back = ui::kBlack,
     .shape = ui::ShapeKind::RoundedRectangle,
     .fill = ui::FillStyle::Solid},
    {.name = "Label2",
     .twips = {240, 180, 4095, 855},
     .caption = " Gullus's Tavern",
     // Drawn at 36 points the sign ran past its panel and lost its last
     // letters ("Gullus's Tav"); at 24 it reads whole at every scale.
     .points = 24,
     .fore = ui::kRed,
     .flags = ui::kTransparent | ui::kItalic},
    // Centred where the design puts it, 60 twips wider on each side so that
    // its first and last letters are not cut off.
    {.name = "Neon",
     .twips = {180, 1140, 4215, 495},
     .caption = "The Best Ale in Dramere",
     .points = 18,
     .fore = ui::kDarkRed,
     .flags = ui::kTransparent | ui::kCentre},
    {.kind = Kind::Image, .name = "GulPic", .twips = {4440, 120, 2760, 2745}},
    {.name = "Label1",
     .twips = {240, 2040, 4095, 615},
     .caption = kWhatCanIGet,
     .points = 13.5,
     .back = ui::kCyan,
     .flags = ui::kBorder | ui::kCentre},
    TavernButton("Command1", 0, kPartyCaptions[0]),
    TavernButton("Command2", 1, kPartyCaptions[1]),
    TavernButton("Command3", 2, kPartyCaptions[2]),
    TavernButton("Command4", 3, kPartyCaptions[3]),
};

}  // namespace

Tavern::Tavern() : ui::Screen(screen::kTavern) {
  ui::ApplyScreenRow(this, {.name = screen::kTavern,
                            .caption = "Gullus's Tavern",
                            .twips = {7350, 5625},
                            .back = ui::kTeal});
  const ui::Form sign = ui::PlaceRows(this, kTavernSign);
  const std::function<void()> mainHandlers[] = {
      [this] { ShowDrinks(true); }, [this] { BorckClicked(); }, [this] { InformationClicked(); },
      [this] { LeaveClicked(); }};
  for (int i = 0; i < 4; ++i) {
    sign.Get<ui::CommandButton>(kMainButtons[i])->onClick = mainHandlers[i];
  }
  // The drinks' captions come from the drinks' table.
  std::array<ui::ControlRow, 5> drinks;
  for (int i = 0; i < 3; ++i) {
    drinks[i] = TavernButton(kDrinkButtons[i], i, kDrinkTable[i].button, ui::kHidden);
  }
  drinks[3] = TavernButton(kDrinkButtons[3], 3, "Nothing, thank you", ui::kHidden);
  drinks[4] = {.kind = Kind::Timer, .name = "Timer1", .interval = 1200};
  const ui::Form form = ui::PlaceRows(this, drinks);
  for (int i = 0; i < 3; ++i) {
    const Drink drink = kDrinkTable[i].drink;
    form.Get<ui::CommandButton>(kDrinkButtons[i])->onClick = [this, drink] { DrinkClicked(drink); };
  }
  form.Get<ui::CommandButton>(kDrinkButtons[3])->onClick = [this] { ShowDrinks(false); };
  form.Get<ui::Timer>("Timer1")->onTick = [this] { FlickerSign(); };
}

void Tavern::OnLoad() {
  Find<ui::Image>("GulPic")->SetPicture("Gullus");
  Game().StoryEvent = 0;  // DrinkCount: a story code left there is no drink
  const bool alone = Game().PartySize < 2;
  for (int i = 0; i < 4; ++i) {
    Find<ui::CommandButton>(kMainButtons[i])
        ->SetCaption(alone ? kAloneCaptions[i] : kPartyCaptions[i]);
  }
}

void Tavern::OnActivate() {
  ui::SetPointer(ui::Pointer::Arrow);
}

void Tavern::FlickerSign() {
  neonBright_ = !neonBright_;
  Find<ui::Label>("Neon")->SetForeColor(neonBright_ ? ui::kRed : ui::kDarkRed);
}

void Tavern::ShowDrinks(bool shown) {
  Find<ui::Label>("Label1")->SetCaption(shown ? "Here's what I've got:" : kWhatCanIGet);
  // The drink menu lies on the main buttons; the covered ones are hidden so
  // the keyboard cannot reach them either.
  for (const char* name : kDrinkButtons) FindControl(name)->SetVisible(shown);
  for (const char* name : kMainButtons) FindControl(name)->SetVisible(!shown);
}

void Tavern::DrinkClicked(Drink drink) {
  if (OrderDrink(Game(), drink) == DrinkOutcome::MenuCloses) {
    ShowDrinks(false);
    return;
  }
  // Passing out, like the Borck and the meeting with Reznick, leaves the
  // drinks in StoryEvent; nothing reads them as a story code until the next
  // story scene sets its own.
  const QString tavern = Name();
  PassOut(Game(), [tavern] { Screens().Close(tavern); });
  Screens().Show(screen::kGenericTown);
}

void Tavern::BorckClicked() {
  ui::MsgBox(BorckOrderText(Find<ui::CommandButton>("Command2")->Caption()), ui::Buttons::Ok,
             ui::Icon::None, QString("Yummy."));
  ui::MsgBox("Gullus laughs and snaps his fingers.", ui::Buttons::Ok, ui::Icon::None, QString(""));
  ui::MsgBox("Two very large bouncers remove you from the tavern.", ui::Buttons::Ok, ui::Icon::None,
             QString(""));
  ToTown();
}

void Tavern::InformationClicked() {
  if (!AskForInformation(Game())) return;
  Screens().Hide(Name());
  Screens().Show(screen::kRez);
  Screens().Close(Name());
}

void Tavern::LeaveClicked() {
  Game().StoryEvent = 0;  // DrinkCount
  ToTown();
}

void Tavern::ToTown() {
  Screens().Hide(Name());
  Screens().Show(screen::kGenericTown);
  Screens().Close(Name());
}

}  // namespace qm
