#include "world/tavern.h"

#include "state/game_state.h"
#include "state/screen_names.h"
#include "ui/colours.h"
#include "ui/controls.h"
#include "ui/pointer.h"
#include "ui/screen_manager.h"
#include "ui/services.h"
#include "ui/shapes.h"

namespace qm {

namespace {

using ui::Screens;

using ui::kCyan;
using ui::kDarkRed;
using ui::kTeal;

const char* const kMainButtons[] = {"Command1", "Command2", "Command3", "Command4"};
const char* const kDrinkButtons[] = {"Command5", "Command6", "Command7", "Command8"};

// The main buttons' captions for a party and for one adventurer alone.
const char* const kPartyCaptions[] = {
    "We'd like something to drink.", "We'd like a nice roasted Borck.", "We want some information.",
    "Nothing, thank you.  We were just leaving."};
const char* const kAloneCaptions[] = {"I'd like something to drink.",
                                      "I'd like a nice roasted Borck.", "I want some information.",
                                      "Nothing, thank you.  I was just leaving."};

constexpr const char* kWhatCanIGet = "What can I get ya?";

QRect ButtonRect(int i) {
  return QRect(240, 3000 + 600 * i, 6870, 495);
}

}  // namespace

Tavern::Tavern() : ui::Screen(screen::kTavern) {
  SetCaption("Gullus's Tavern");
  SetBorder(ui::Border::FixedSingle);
  SetClientSize(7350, 5625);
  CenterInDesign();
  SetBackColor(kTeal);
  auto* panel =
      new ui::Shape(this, "Shape1", QRect(120, 120, 4335, 1695), ui::ShapeKind::RoundedRectangle);
  panel->SetFillStyle(ui::FillStyle::Solid);
  panel->SetFillColor(ui::kBlack);
  auto* title = new ui::Label(this, "Label2", QRect(240, 180, 4095, 855), " Gullus's Tavern");
  title->SetTransparent(true);
  title->SetForeColor(ui::kRed);
  // Drawn at 36 points the sign ran past its panel and lost its last
  // letters ("Gullus's Tav"); at 24 it reads whole at every scale.
  title->SetFontSize(24);
  title->SetFontItalic(true);
  // Centred where the design puts it, 60 twips wider on each side so that
  // its first and last letters are not cut off.
  auto* neon = new ui::Label(this, "Neon", QRect(180, 1140, 4215, 495), "The Best Ale in Dramere");
  neon->SetTransparent(true);
  neon->SetForeColor(kDarkRed);
  neon->SetFontSize(18);
  neon->SetAlignment(ui::Align::Center);
  new ui::Image(this, "GulPic", QRect(4440, 120, 2760, 2745));
  auto* line = new ui::Label(this, "Label1", QRect(240, 2040, 4095, 615), kWhatCanIGet);
  line->SetBackColor(kCyan);
  line->SetBorder(true);
  line->SetFontSize(13.5);
  line->SetAlignment(ui::Align::Center);

  const std::function<void()> mainHandlers[] = {
      [this] { ShowDrinks(true); }, [this] { BorckClicked(); }, [this] { InformationClicked(); },
      [this] { LeaveClicked(); }};
  for (int i = 0; i < 4; ++i) {
    auto* b = new ui::CommandButton(this, kMainButtons[i], ButtonRect(i), kPartyCaptions[i]);
    b->SetFontSize(12);
    b->onClick = mainHandlers[i];
  }
  for (int i = 0; i < 3; ++i) {
    const Drink drink = kDrinkTable[i].drink;
    auto* b = new ui::CommandButton(this, kDrinkButtons[i], ButtonRect(i), kDrinkTable[i].button);
    b->SetFontSize(12);
    b->SetVisible(false);
    b->onClick = [this, drink] { DrinkClicked(drink); };
  }
  auto* none = new ui::CommandButton(this, kDrinkButtons[3], ButtonRect(3), "Nothing, thank you");
  none->SetFontSize(12);
  none->SetVisible(false);
  none->onClick = [this] { ShowDrinks(false); };

  auto* timer = new ui::Timer(this, "Timer1", 1200, true);
  timer->onTick = [this] { FlickerSign(); };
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
  Find<ui::Label>("Neon")->SetForeColor(neonBright_ ? ui::kRed : kDarkRed);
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
