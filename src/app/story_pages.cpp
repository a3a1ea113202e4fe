/*
 * Holds the story's page texts and two screens of two pages each, Intro and Begin. Each
 * constructor places its controls from a row table, fills the labels with the texts and hooks its
 * button to NextPage. The button's caption doubles as the page state: activation shows the first
 * page and its caption, a click on that caption swaps the visible labels and renames the button,
 * and the next click leaves the screen. Intro goes back to the main menu; Begin sets the start
 * town and the break-in flag and opens the town.
 */
#include "app/story_pages.h"

#include "state/game_state.h"
#include "state/screen_names.h"
#include "state/town_numbers.h"
#include "ui/colours.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/pointer.h"
#include "ui/screen_manager.h"

namespace qm {

// The leading spaces indent each page as a paragraph; this text and the lower one share Intro's
// first page, the second text has a page of its own.
const QString kIntroUpperText =
    "       The sun is setting in the east as the shadows descend upon the land of Dramere. "
    "Where once there was peace, every race now raises its sword against its neighbour, and "
    "the whole land has sunk into war.";

// Shown under the upper text in Label2 on Intro's first page.
const QString kIntroLowerText =
    "        It was not always this way. For an age the races of Dramere lived side by side, "
    "trading at each other's markets and keeping to their own lands. Then, out of the "
    "Mountains of Mayhem in the west, came a race that no one had ever seen before. They "
    "called themselves the Borcks. Their skin was a flaming orange, their eyes were as black "
    "as a starless night, and they came down from the mountains hungry for war.";

// The "\n\n" breaks the page into two paragraphs, each indented like the others.
const QString kIntroSecondPageText =
    "       They attacked swiftly with full force. First they fell upon the Minotaurs of the "
    "north, then upon the Gnomes and the Halflings, and then they crossed into the east to "
    "strike at the Dwarves, the humans and the Elves. Each race saw its villages burned and "
    "its people slain, and each race blamed the others. The Elves accused the humans, the "
    "humans accused the Dwarves, and old grudges became new wars. Now the continent is "
    "tearing itself apart while the Borcks grow stronger with every passing day.\n\n"
    "       Tonight, as you stand at the edge of your village, the west wind carries a "
    "sickening stench across the land...";

// Begin's pages; the first text fills the tall Label1, the second the shorter Label2.
const QString kBeginFirstPageText =
    "       You begin your quest in the small farming village of Wenbury, in the eastern half "
    "of the continent. Dramere is split in two. East Dramere is home to the Elves in the "
    "south, the humans in the middle lands and the Dwarves in the north. West Dramere "
    "belongs to the Halflings in the south, the Gnomes in the middle lands and the Minotaurs "
    "in the north.";

// Ends the story just before Begin's last click sets Wenbury as the town.
const QString kBeginSecondPageText =
    "       You stop and consider your options. Wenbury is a quiet place, but if you are to "
    "begin adventuring you will need weapons, and you will need them soon.";

namespace {

using ui::Kind;

// With no border given, the frame has a caption bar, which Place::Inside makes room for.
const ui::ScreenRow kIntroScreen = {
    .name = screen::kIntro,
    .caption = "The Story",
    .twips = {7305, 5520},
    // With its caption bar the frame would run 135 twips past the bottom of
    // the design area: moved up just enough.
    .place = ui::Place::Inside,
    .at = {1095, 1485},
};

// The labels' texts are the pages above.
const ui::ControlRow kIntroControls[] = {
    // The picture fills the client area, no more.
    {.kind = Kind::Image, .name = "Image1", .twips = {0, 0, 7305, 5520}, .caption = "Intro_Image1"},
    {.name = "Label1",
     .twips = {240, 240, 4215, 1695},
     .points = 9.75,
     .fore = ui::kWhite,
     .flags = ui::kTransparent | ui::kWordWrap},
    {.name = "Label2",
     .twips = {240, 1920, 4215, 3375},
     .points = 9.75,
     .fore = ui::kWhite,
     .flags = ui::kTransparent | ui::kWordWrap},
    {.name = "Label3",
     .twips = {240, 240, 4215, 5175},
     .points = 9.75,
     .fore = ui::kWhite,
     .flags = ui::kTransparent | ui::kWordWrap | ui::kHidden},
    {.kind = Kind::Button,
     .name = "Command1",
     .twips = {4560, 4920, 2415, 495},
     .caption = "Next Page",
     .back = ui::kBlack},
};

// A fixed dialog at the same origin as Intro, 1095 by 1485 twips.
const ui::ScreenRow kBeginScreen = {
    .name = screen::kBegin,
    .caption = "Welcome",
    .border = ui::Border::FixedDialog,
    .twips = {7365, 4515},
    .place = ui::Place::At,
    .at = {1095, 1485},
    .back = ui::kLightCyan,
};

// Label2 starts at the same point as Label1 and begins hidden, so the second page takes the first
// page's place.
const ui::ControlRow kBeginControls[] = {
    {.name = "Label1",
     .twips = {840, 120, 5535, 3375},
     .points = 12,
     .flags = ui::kTransparent | ui::kWordWrap},
    {.name = "Label2",
     .twips = {840, 120, 5655, 1935},
     .points = 12,
     .flags = ui::kTransparent | ui::kWordWrap | ui::kHidden},
    {.kind = Kind::Button,
     .name = "Command1",
     .twips = {2520, 3960, 2295, 495},
     .caption = "Continue",
     .points = 13.5},
};

// The page's label, its text given.
ui::Label* PageLabel(const ui::Form& form, const char* name, const QString& text) {
  // The label is returned so the constructor can keep it for switching pages.
  auto* label = form.Get<ui::Label>(name);
  label->SetCaption(text);
  return label;
}

}  // namespace

// ---------------------------------------------------------------- Intro

Intro::Intro() : ui::Screen(kIntroScreen.name) {
  ui::ApplyScreenRow(this, kIntroScreen);
  const ui::Form form = ui::PlaceRows(this, kIntroControls);
  upper_ = PageLabel(form, "Label1", kIntroUpperText);
  lower_ = PageLabel(form, "Label2", kIntroLowerText);
  second_ = PageLabel(form, "Label3", kIntroSecondPageText);
  button_ = form.Get<ui::CommandButton>("Command1");
  // The handler uses this, so it relies on the button being owned by this screen.
  button_->onClick = [this] { NextPage(); };
}

// Each activation goes back to the first page, so coming back to the screen starts the story over;
// the arrow ends any hourglass left from before.
void Intro::OnActivate() {
  ui::SetPointer(ui::Pointer::Arrow);
  ShowFirstPage();
}

// Sets the "Next Page" caption that NextPage tests, which keeps the two in step.
void Intro::ShowFirstPage() {
  upper_->SetVisible(true);
  lower_->SetVisible(true);
  second_->SetVisible(false);
  button_->SetCaption("Next Page");
}

void Intro::NextPage() {
  // The caption is compared as text: changing "Next Page" here without changing ShowFirstPage
  // would send the first click straight to the main menu.
  if (button_->Caption() == "Next Page") {
    upper_->SetVisible(false);
    lower_->SetVisible(false);
    second_->SetVisible(true);
    button_->SetCaption("Return to Main Menu");
    return;
  }
  // The main menu is shown before this screen closes, so something stays open in between.
  ui::Screens().Show(screen::kMainMenu);
  ui::Screens().Close(Name());
}

// ---------------------------------------------------------------- Begin

Begin::Begin() : ui::Screen(kBeginScreen.name) {
  ui::ApplyScreenRow(this, kBeginScreen);
  const ui::Form form = ui::PlaceRows(this, kBeginControls);
  first_ = PageLabel(form, "Label1", kBeginFirstPageText);
  second_ = PageLabel(form, "Label2", kBeginSecondPageText);
  button_ = form.Get<ui::CommandButton>("Command1");
  button_->onClick = [this] { NextPage(); };
}

// Unlike Intro, Begin leaves the pointer as it is.
void Begin::OnActivate() {
  ShowFirstPage();
}

void Begin::ShowFirstPage() {
  first_->SetVisible(true);
  second_->SetVisible(false);
  button_->SetCaption("Continue");
}

void Begin::NextPage() {
  // Paged by caption, like Intro: "Continue" means the first page is showing.
  if (button_->Caption() == "Continue") {
    first_->SetVisible(false);
    second_->SetVisible(true);
    button_->SetCaption("Begin");
    return;
  }
  // Set before the town is shown so the town opens as Wenbury with the break-in armed; these are
  // the same values kQuickStart writes.
  Game().TownNumber = kTownWenbury;
  Game().BreakinArmed = 1;
  ui::Screens().Show(screen::kGenericTown);
  ui::Screens().Close(Name());
}

}  // namespace qm
