// Slynndar's castle rising from the lake, Kintukki the Flying Chicken, the
// last choice before Slynndar, and the good ending's three pages.
#include <array>
#include <memory>
#include <vector>

#include "combat/battle_start.h"
#include "state/game_state.h"
#include "state/screen_names.h"
#include "state/services.h"
#include "state/story_codes.h"
#include "story/evil_ending.h"
#include "story/screen_flow.h"
#include "story/slynndar_rules.h"
#include "story/story_screens.h"
#include "story/story_texts.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/pointer.h"
#include "ui/screen_manager.h"
#include "ui/services.h"

namespace qm {

namespace {

using screen::kKings;
using screen::kKintukki;
using screen::kNoSlynn;
using screen::kRaise;
using screen::kSlynn;
using screen::kZalRez;

// The sound number handed to PlaySoundEffect when the castle starts to rise.
constexpr int kRaiseSound = 8;

using ui::Kind;

// Closes the Slynn screen before the scripted fight begins. Only the smashed-stone code picks the
// smashed fight; any other value gets the intact-stone fight.
void Fight(double storyEvent) {
  ui::Screens().Close(kSlynn);
  StartScriptedFight(storyEvent == kStorySlynndarStoneSmashed ? FightId::SlynndarStoneSmashed
                                                              : FightId::SlynndarStoneIntact);
}

// ---------------------------------------------------------------- Raise

class Raise : public ui::Screen {
 public:
  // The controls are built once per opening. Continue starts hidden and the timer disabled, and
  // both wait for OnActivate and the last tick.
  Raise() : ui::Screen(kRaise) {
    ui::ApplyScreenRow(this, {.name = kRaise,
                              .caption = "Evil at its Ugliest",
                              .border = ui::Border::FixedDialog,
                              .twips = {7770, 6465}});
    static const ui::ControlRow kRows[] = {
        {.kind = Kind::Image, .name = "Pix", .twips = {240, 0, 7245, 4545}, .flags = ui::kBorder},
        {.kind = Kind::Label,
         .name = "Label1",
         .twips = {240, 4560, 7215, 1575},
         .caption = story_text::kCastleRises,
         .points = 12,
         .flags = ui::kWordWrap},
        {.kind = Kind::Button,
         .name = "Command1",
         .twips = {2520, 6075, 2895, 360},
         .caption = "Continue",
         .points = 13.5,
         .flags = ui::kHidden},
        {.kind = Kind::Timer, .name = "Timer1", .flags = ui::kDisabled, .interval = kRaiseTickMs},
    };
    const ui::Form form = ui::PlaceRows(this, kRows);
    pix_ = form.Get<ui::Image>("Pix");
    continue_ = form.Get<ui::CommandButton>("Command1");
    // Continue hands over to the map screen, and "The Dilemma" and Zalbor's voice are told while
    // neither screen shows.
    continue_->onClick = [] {
      HandOver(kRaise, screen::kMapScreen, [] { TellTheDilemma(Game()); });
    };
    timer_ = form.Get<ui::Timer>("Timer1");
    // Each timer tick moves the frame counter on through NextRaiseTick.
    timer_->onTick = [this] { Tick(); };
  }

  // Shows frame 0 and sets the hourglass pointer. The pointer goes back to the arrow only when the
  // last frame has stood for a tick.
  void OnLoad() override {
    pix_->SetPicture(CastleFrame(0));
    ui::SetPointer(ui::Pointer::Hourglass);
    frame_ = 0;
  }

  void OnActivate() override {
    // Clicking back into the window must not start the castle or its
    // sound over.
    if (!started_.First()) return;
    // From here the timer fires every kRaiseTickMs, 900 ms.
    timer_->SetTimerEnabled(true);
    PlaySoundEffect(kRaiseSound);
  }

 private:
  // Trace with 12 frames: ticks one to eleven show frames 1 to 11. The twelfth tick finds frame 11
  // and ends the rising, 12 × 900 = 10800 ms after activation.
  void Tick() {
    const RaiseTick tick = NextRaiseTick(frame_);
    frame_ = tick.frame;
    // The frame is not redrawn on the final tick, because frame 11 already shows.
    if (tick.done) {
      continue_->SetVisible(true);
      timer_->SetTimerEnabled(false);
      ui::SetPointer(ui::Pointer::Arrow);
      return;
    }
    pix_->SetPicture(CastleFrame(frame_));
  }

  ui::Image* pix_;
  ui::CommandButton* continue_;
  ui::Timer* timer_;
  int frame_ = 0;
  // Each opening builds a new Raise, so this starts unspent every time.
  Once started_;
};

// ---------------------------------------------------------------- Kintukki

class Kintukki : public ui::Screen {
 public:
  // The label is placed with the plain words, then its text is replaced with the rich version.
  Kintukki() : ui::Screen(kKintukki) {
    ui::ApplyScreenRow(this, {.name = kKintukki,
                              .caption = "Kintukki the Flying Chicken",
                              .border = ui::Border::FixedDialog,
                              .twips = {9060, 6390},
                              .back = ui::kDarkRed});
    // Both are static, so the UTF-8 bytes behind the caption pointer given to PlaceRows live as
    // long as the program.
    static const QString kPlain = KintukkiPlainText();
    static const QByteArray kPlainUtf8 = kPlain.toUtf8();
    // This table is not static like the other screens' tables, because one caption comes from a
    // runtime value.
    const ui::ControlRow rows[] = {
        {.kind = Kind::Image,
         .name = "Image1",
         .twips = {4200, 120, 4770, 5550},
         .caption = "Kintukki_Image1"},
        {.kind = Kind::Label,
         .name = "Label1",
         .twips = {120, 120, 3975, 5550},
         .caption = kPlainUtf8.constData(),
         .points = 13.5,
         .fore = ui::kWhite,
         .back = ui::kNavy,
         .flags = ui::kBorder | ui::kWordWrap},
        {.kind = Kind::Button,
         .name = "Command1",
         .twips = {3120, 5760, 2535, 495},
         .caption = "Continue",
         .points = 13.5},
    };
    const ui::Form form = ui::PlaceRows(this, rows);
    // The seven "buck"s stand yellow, bold and italic inside the words.
    auto* words = form.Get<ui::Label>("Label1");
    // The format is set to rich text directly rather than left to detection, so the span markup is
    // read as markup.
    words->setTextFormat(Qt::RichText);
    words->setText(KintukkiRichText());
    form.Get<ui::CommandButton>("Command1")->onClick = [] {
      // ChickenFlight is set while neither screen shows, so the map screen loads with it already
      // set.
      HandOver(kKintukki, screen::kMapScreen, [] { Game().ChickenFlight = kChickenFlightDue; });
    };
  }
};

// ---------------------------------------------------------------- Slynn

class Slynn : public ui::Screen {
 public:
  // Attack and Smash hide the screen, tell their boxes, then start a fight whose Fight call closes
  // this screen. Beg says its box and hands over to the evil ending.
  Slynn() : ui::Screen(kSlynn) {
    ui::ApplyScreenRow(this, {.name = kSlynn,
                              .caption = "Oh yeah, well, your mother wears combat boots!",
                              .border = ui::Border::FixedDialog,
                              .twips = {7335, 6120},
                              .back = ui::kDarkGreen});
    SetNoInitialFocus(true);  // two fights and an ending
    static const ui::ControlRow kRows[] = {
        {.kind = Kind::Image, .name = "SlynnPic", .twips = {4440, 120, 2655, 2655}},
        {.kind = Kind::Label,
         .name = "Label1",
         .twips = {120, 120, 4215, 3255},
         .caption = story_text::kSlynndarsTaunt,
         .points = 9.75,
         .fore = ui::kWhite,
         .flags = ui::kTransparent | ui::kWordWrap},
        {.kind = Kind::Label,
         .name = "Label2",
         .twips = {840, 3360, 5655, 495},
         .caption = "You only have time to do one thing:",
         .points = 13.5,
         .fore = ui::kBlack,
         .back = ui::kRed,
         .flags = ui::kBorder | ui::kCentre | ui::kItalic},
        {.kind = Kind::Button,
         .name = "Command1",
         .twips = {840, 3960, 5655, 615},
         .caption = "Attack Slynndar for his disrespect of the elderly people of Dramere.",
         .points = 9.75,
         .flags = ui::kWordWrap},
        {.kind = Kind::Button,
         .name = "Command2",
         .twips = {840, 4680, 5655, 615},
         .caption = "Smash the Defiling Stone.",
         .points = 9.75,
         .flags = ui::kWordWrap},
        {.kind = Kind::Button,
         .name = "Command3",
         .twips = {840, 5400, 5655, 615},
         .caption = "Beg for the forgiveness of the great Slynndar the Defiler.",
         .points = 9.75,
         .flags = ui::kWordWrap},
    };
    const ui::Form form = ui::PlaceRows(this, kRows);
    picture_ = form.Get<ui::Image>("SlynnPic");
    // The handlers are static members, so each button holds a plain function and captures nothing.
    form.Get<ui::CommandButton>("Command1")->onClick = &Attack;
    form.Get<ui::CommandButton>("Command2")->onClick = &Smash;
    form.Get<ui::CommandButton>("Command3")->onClick = &Beg;
  }

  // The picture is set on each load, once the controls from the constructor exist.
  void OnLoad() override { picture_->SetPicture(QStringLiteral("Slynndar")); }

 private:
  // The screen stays hidden while the boxes show, and Fight closes it afterwards.
  static void Attack() {
    ui::Screens().Hide(kSlynn);
    TellAttack(Game());
    Fight(kStorySlynndarStoneIntact);
  }
  static void Smash() {
    ui::Screens().Hide(kSlynn);
    TellSmash(Game());
    Fight(kStorySlynndarStoneSmashed);
  }
  // Begging starts no fight. After its own box, PlayEvilEnding tells the rest.
  static void Beg() {
    TellBegging();
    PlayEvilEnding(EvilEnding::BegForgiveness);
  }

  ui::Image* picture_;
};

// ---------------------------------------------------------------- the good ending

// A page of the good ending: its window, its rows, and the page its
// Continue leads to.
struct EndingPage {
  // This is also the screen's key in the registry.
  const char* name;
  const char* caption;
  QSize size;
  std::uint32_t back;
  std::array<ui::ControlRow, 3> rows;  // a row without a name is left out
  // The screen that Continue leads to; the last page leads to the closing screen.
  const char* next;
};

// The border-and-wrap look shared by the labels of the two later pages.
constexpr unsigned kOnPanel = ui::kBorder | ui::kWordWrap;

// The chain is NoSlynn, then Kings, then ZalRez, then the closing screen. NoSlynn fills only two
// of its three rows and leaves the third as {}.
const EndingPage kEndingPages[] = {
    {kNoSlynn,
     "No More Slynndar!",
     {7320, 6120},
     ui::kNavy,
     {{{.kind = Kind::Label,
        .name = "Label1",
        .twips = {240, 360, 6975, 3975},
        .caption = story_text::kSlynndarFalls,
        .points = 18,
        .fore = ui::kWhite,
        .flags = ui::kTransparent | ui::kWordWrap},
       {.kind = Kind::Button,
        .name = "Command1",
        .twips = {2160, 5400, 2895, 615},
        .caption = "Continue",
        .points = 18},
       {}}},
     kKings},
    {kKings,
     "The Hall of Kings",
     {8055, 6285},
     ui::kLightYellow,
     {{{.kind = Kind::Image,
        .name = "Image1",
        .twips = {240, 120, 7575, 3975},
        .caption = "Kings_Image1"},
       {.kind = Kind::Label,
        .name = "Label1",
        .twips = {240, 4200, 7575, 1575},
        .caption = story_text::kHallOfKings,
        .points = 9.75,
        .back = ui::kLightCyan,
        .flags = kOnPanel},
       {.kind = Kind::Button,
        .name = "Command1",
        .twips = {2280, 5880, 3255, 375},
        .caption = "Continue",
        .points = 12}}},
     kZalRez},
    {kZalRez,
     "A Meeting of the Minds",
     {8070, 6315},
     ui::kLightGreen,
     {{{.kind = Kind::Image,
        .name = "Image1",
        .twips = {240, 120, 7575, 3855},
        .caption = "ZalRez_Image1"},
       {.kind = Kind::Label,
        .name = "Label1",
        .twips = {240, 4200, 7575, 1335},
        .caption = "     You see Zalbor talking to Reznick in a secluded corner of the room.  "
                   "Zalbor winks at you and then turns back to Reznick.  You hear a familiar "
                   "\"Do you want to bargain?\" and see Zalbor nod in approval.  You laugh as "
                   "you step outside.",
        .points = 12,
        .back = ui::kLightCyan,
        .flags = kOnPanel},
       {.kind = Kind::Button,
        .name = "Command1",
        .twips = {2400, 5760, 2895, 495},
        .caption = "Continue",
        .points = 12}}},
     screen::kTheEnd},
};

// One class serves all three ending pages, each built from its entry in kEndingPages.
class EndingScreen : public ui::Screen {
 public:
  explicit EndingScreen(const EndingPage& page) : ui::Screen(page.name) {
    ui::ApplyScreenRow(this, {.name = page.name,
                              .caption = page.caption,
                              .border = ui::Border::FixedDialog,
                              .twips = page.size,
                              .back = page.back});
    // The named rows go into a vector, since the count differs between pages: two for NoSlynn,
    // three for the others.
    std::vector<ui::ControlRow> rows;
    for (const ui::ControlRow& row : page.rows) {
      if (*row.name) rows.push_back(row);
    }
    const ui::Form form = ui::PlaceRows(this, rows);
    // The lambda copies the two screen names, not the page. Every page in kEndingPages has a
    // Command1 for it to find.
    form.Get<ui::CommandButton>("Command1")->onClick = [from = page.name, to = page.next] {
      HandOver(from, to);
    };
  }
};

}  // namespace

// Raise, Kintukki and Slynn each register one factory, and each entry in kEndingPages registers
// its own.
void RegisterSlynndarScreens() {
  ui::ScreenManager& screens = ui::Screens();
  screens.Register(kRaise, [] { return std::make_unique<Raise>(); });
  screens.Register(kKintukki, [] { return std::make_unique<Kintukki>(); });
  screens.Register(kSlynn, [] { return std::make_unique<Slynn>(); });
  for (const EndingPage& page : kEndingPages) {
    // The page is captured by reference into the namespace-scope kEndingPages array, so each
    // factory builds the screen for its own page.
    screens.Register(page.name, [&page] { return std::make_unique<EndingScreen>(page); });
  }
}

}  // namespace qm
