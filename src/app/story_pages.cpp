#include "app/story_pages.h"

#include "state/game_state.h"
#include "state/screen_names.h"
#include "ui/colours.h"
#include "ui/controls.h"
#include "ui/pointer.h"
#include "ui/screen_manager.h"

namespace qm {

const QString kIntroUpperText =
    "       The sun is setting in the east as the shadows descend upon the land of Dramere. "
    "Where once there was peace, every race now raises its sword against its neighbour, and "
    "the whole land has sunk into war.";

const QString kIntroLowerText =
    "        It was not always this way. For an age the races of Dramere lived side by side, "
    "trading at each other's markets and keeping to their own lands. Then, out of the "
    "Mountains of Mayhem in the west, came a race that no one had ever seen before. They "
    "called themselves the Borcks. Their skin was a flaming orange, their eyes were as black "
    "as a starless night, and they came down from the mountains hungry for war.";

const QString kIntroSecondPageText =
    "       They attacked swiftly with full force. First they fell upon the Minotaurs of the "
    "north, then upon the Gnomes and the Halflings, and then they crossed into the east to "
    "strike at the Dwarves, the humans and the Elves. Each race saw its villages burned and "
    "its people slain, and each race blamed the others. The Elves accused the humans, the "
    "humans accused the Dwarves, and old grudges became new wars. Now the continent is "
    "tearing itself apart while the Borcks grow stronger with every passing day.\n\n"
    "       Tonight, as you stand at the edge of your village, the west wind carries a "
    "sickening stench across the land...";

const QString kBeginFirstPageText =
    "       You begin your quest in the small farming village of Wenbury, in the eastern half "
    "of the continent. Dramere is split in two. East Dramere is home to the Elves in the "
    "south, the humans in the middle lands and the Dwarves in the north. West Dramere "
    "belongs to the Halflings in the south, the Gnomes in the middle lands and the Minotaurs "
    "in the north.";

const QString kBeginSecondPageText =
    "       You stop and consider your options. Wenbury is a quiet place, but if you are to "
    "begin adventuring you will need weapons, and you will need them soon.";

namespace {

using ui::kBlack;
using ui::kWhite;

ui::Label* PageLabel(ui::Screen* screen, const char* name, const QRect& twips, const QString& text,
                     double points) {
  auto* label = new ui::Label(screen, name, twips, text);
  label->SetFontSize(points);
  label->SetTransparent(true);
  label->SetWordWrap(true);
  return label;
}

}  // namespace

// ---------------------------------------------------------------- Intro

Intro::Intro() : ui::Screen(screen::kIntro) {
  SetCaption("The Story");
  SetBorder(ui::Border::FixedSingle);
  SetClientSize(7305, 5520);
  // With its caption bar the frame would run 135 twips past the bottom of
  // the design area: moved up just enough.
  SetPositionInside(1095, 1485);

  // The picture fills the client area, no more.
  new ui::Image(this, "Image1", QRect(0, 0, 7305, 5520), "Intro_Image1");
  upper_ = PageLabel(this, "Label1", QRect(240, 240, 4215, 1695), kIntroUpperText, 9.75);
  lower_ = PageLabel(this, "Label2", QRect(240, 1920, 4215, 3375), kIntroLowerText, 9.75);
  second_ = PageLabel(this, "Label3", QRect(240, 240, 4215, 5175), kIntroSecondPageText, 9.75);
  for (ui::Label* label : {upper_, lower_, second_}) label->SetForeColor(kWhite);
  second_->SetVisible(false);

  button_ = new ui::CommandButton(this, "Command1", QRect(4560, 4920, 2415, 495), "Next Page");
  button_->SetBackColor(kBlack);
  button_->onClick = [this] { NextPage(); };
}

void Intro::OnActivate() {
  ui::SetPointer(ui::Pointer::Arrow);
  ShowFirstPage();
}

void Intro::ShowFirstPage() {
  upper_->SetVisible(true);
  lower_->SetVisible(true);
  second_->SetVisible(false);
  button_->SetCaption("Next Page");
}

void Intro::NextPage() {
  if (button_->Caption() == "Next Page") {
    upper_->SetVisible(false);
    lower_->SetVisible(false);
    second_->SetVisible(true);
    button_->SetCaption("Return to Main Menu");
    return;
  }
  ui::Screens().Show(screen::kMainMenu);
  ui::Screens().Close(Name());
}

// ---------------------------------------------------------------- Begin

Begin::Begin() : ui::Screen(screen::kBegin) {
  SetCaption("Welcome");
  SetBorder(ui::Border::FixedDialog);
  SetClientSize(7365, 4515);
  SetPosition(1095, 1485);
  SetBackColor(0x00FFFF80);

  first_ = PageLabel(this, "Label1", QRect(840, 120, 5535, 3375), kBeginFirstPageText, 12);
  second_ = PageLabel(this, "Label2", QRect(840, 120, 5655, 1935), kBeginSecondPageText, 12);
  second_->SetVisible(false);

  button_ = new ui::CommandButton(this, "Command1", QRect(2520, 3960, 2295, 495), "Continue");
  button_->SetFontSize(13.5);
  button_->onClick = [this] { NextPage(); };
}

void Begin::OnActivate() {
  ShowFirstPage();
}

void Begin::ShowFirstPage() {
  first_->SetVisible(true);
  second_->SetVisible(false);
  button_->SetCaption("Continue");
}

void Begin::NextPage() {
  if (button_->Caption() == "Continue") {
    first_->SetVisible(false);
    second_->SetVisible(true);
    button_->SetCaption("Begin");
    return;
  }
  Game().TownNumber = 1;
  Game().BreakinArmed = 1;
  ui::Screens().Show(screen::kGenericTown);
  ui::Screens().Close(Name());
}

}  // namespace qm
