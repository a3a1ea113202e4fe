// Slynndar's castle rising from the lake, Kintukki the Flying Chicken, the
// last choice before Slynndar, and the good ending's three pages.
#include <QFont>
#include <memory>

#include "combat/battle_start.h"
#include "state/game_state.h"
#include "state/screen_names.h"
#include "state/services.h"
#include "state/story_codes.h"
#include "story/evil_ending.h"
#include "story/slynndar_rules.h"
#include "story/story_screens.h"
#include "story/story_texts.h"
#include "ui/controls.h"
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

constexpr int kRaiseSound = 8;

// A label in the bold italic face.
class ItalicLabel : public ui::Label {
 public:
  using ui::Label::Label;
  void Rescale(double f) override {
    ui::Label::Rescale(f);
    QFont font = this->font();
    font.setItalic(true);
    setFont(font);
  }
};

// A label that shows rich text; its caption stays the plain text.
class RichLabel : public ui::Label {
 public:
  RichLabel(ui::Screen* s, const QString& name, const QRect& twips, const QString& plain,
            const QString& rich)
      : ui::Label(s, name, twips, plain) {
    setTextFormat(Qt::RichText);
    setText(rich);
  }
};

ui::Label* TextLabel(ui::Label* label, double points) {
  label->SetFontSize(points);
  label->SetWordWrap(true);
  return label;
}

ui::CommandButton* Button(ui::Screen* s, const char* name, const QRect& twips,
                          const QString& caption, double points) {
  auto* button = new ui::CommandButton(s, name, twips, caption);
  button->SetFontSize(points);
  return button;
}

// Hides the screen, shows the next one, closes its own.
void HandOver(const char* from, const char* to) {
  ui::Screens().Hide(from);
  ui::Screens().Show(to);
  ui::Screens().Close(from);
}

void Fight(double storyEvent) {
  ui::Screens().Close(kSlynn);
  StartBattle(SlynndarFight(storyEvent));
}

// ---------------------------------------------------------------- Raise

class Raise : public ui::Screen {
 public:
  Raise() : ui::Screen(kRaise) {
    SetCaption("Evil at its Ugliest");
    SetBorder(ui::Border::FixedDialog);
    SetClientSize(7770, 6465);
    CenterInDesign();
    pix_ = new ui::Image(this, "Pix", QRect(240, 0, 7245, 4545));
    pix_->SetBorder(true);
    TextLabel(new ui::Label(this, "Label1", QRect(240, 4560, 7215, 1575), story_text::kCastleRises),
              12);
    continue_ = Button(this, "Command1", QRect(2520, 6075, 2895, 360), "Continue", 13.5);
    continue_->SetVisible(false);
    continue_->onClick = [] {
      ui::Screens().Hide(kRaise);
      TellTheDilemma(Game());
      ui::Screens().Show(screen::kMapScreen);
      ui::Screens().Close(kRaise);
    };
    timer_ = new ui::Timer(this, "Timer1", kRaiseTickMs, false);
    timer_->onTick = [this] { Tick(); };
  }

  void OnLoad() override {
    pix_->SetPicture(CastleFrame(0));
    ui::SetPointer(ui::Pointer::Hourglass);
    frame_ = 0;
  }

  void OnActivate() override {
    // Clicking back into the window must not start the castle or its
    // sound over.
    if (started_) return;
    started_ = true;
    timer_->SetTimerEnabled(true);
    PlaySoundEffect(kRaiseSound);
  }

 private:
  void Tick() {
    const RaiseTick tick = NextRaiseTick(frame_);
    frame_ = tick.frame;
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
  bool started_ = false;
};

// ---------------------------------------------------------------- Kintukki

class Kintukki : public ui::Screen {
 public:
  Kintukki() : ui::Screen(kKintukki) {
    SetCaption("Kintukki the Flying Chicken");
    SetBorder(ui::Border::FixedDialog);
    SetClientSize(9060, 6390);
    CenterInDesign();
    SetBackColor(0x00000080);
    new ui::Image(this, "Image1", QRect(4200, 120, 4770, 5550), "Kintukki_Image1");
    auto* words = new RichLabel(this, "Label1", QRect(120, 120, 3975, 5550), KintukkiPlainText(),
                                KintukkiRichText());
    TextLabel(words, 13.5);
    words->SetForeColor(ui::kWhite);
    words->SetBackColor(0x00800000);
    words->SetBorder(true);
    Button(this, "Command1", QRect(3120, 5760, 2535, 495), "Continue", 13.5)->onClick = [] {
      ui::Screens().Hide(kKintukki);
      Game().ChickenFlight = kChickenFlightDue;
      ui::Screens().Show(screen::kMapScreen);
      ui::Screens().Close(kKintukki);
    };
  }
};

// ---------------------------------------------------------------- Slynn

class Slynn : public ui::Screen {
 public:
  Slynn() : ui::Screen(kSlynn) {
    SetCaption("Oh yeah, well, your mother wears combat boots!");
    SetBorder(ui::Border::FixedDialog);
    SetClientSize(7335, 6120);
    CenterInDesign();
    SetBackColor(0x00008000);
    picture_ = new ui::Image(this, "SlynnPic", QRect(4440, 120, 2655, 2655));
    auto* taunt = TextLabel(
        new ui::Label(this, "Label1", QRect(120, 120, 4215, 3255), story_text::kSlynndarsTaunt),
        9.75);
    taunt->SetForeColor(ui::kWhite);
    taunt->SetTransparent(true);
    auto* choice = TextLabel(new ItalicLabel(this, "Label2", QRect(840, 3360, 5655, 495),
                                             "You only have time to do one thing:"),
                             13.5);
    choice->SetForeColor(ui::kBlack);
    choice->SetBackColor(ui::kRed);
    choice->SetBorder(true);
    choice->SetAlignment(ui::Align::Center);
    const struct {
      const char* name;
      int top;
      const char* caption;
      void (*click)();
    } choices[] = {
        {"Command1", 3960, "Attack Slynndar for his disrespect of the elderly people of Dramere.",
         &Attack},
        {"Command2", 4680, "Smash the Defiling Stone.", &Smash},
        {"Command3", 5400, "Beg for the forgiveness of the great Slynndar the Defiler.", &Beg},
    };
    for (const auto& c : choices) {
      Button(this, c.name, QRect(840, c.top, 5655, 615), c.caption, 9.75)->onClick = c.click;
    }
  }

  void OnLoad() override { picture_->SetPicture(QStringLiteral("Slynndar")); }

 private:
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
  static void Beg() {
    TellBegging();
    PlayEvilEnding(EvilEnding::BegForgiveness);
  }

  ui::Image* picture_;
};

// ---------------------------------------------------------------- the good ending

// A page of the good ending: a text, maybe a picture above it, and a
// Continue to the next page.
struct EndingPage {
  const char* name;
  const char* caption;
  QSize size;
  std::uint32_t back;
  const char* picture;  // nullptr: none
  QRect pictureTwips;
  QRect labelTwips;
  double labelPoints;
  bool labelOnPanel;  // on &H00FFFF80& and bordered; else white, transparent
  const char* text;
  QRect buttonTwips;
  double buttonPoints;
  const char* next;
};

constexpr std::uint32_t kPanel = 0x00FFFF80;

const EndingPage kEndingPages[] = {
    {kNoSlynn,
     "No More Slynndar!",
     {7320, 6120},
     0x00800000,
     nullptr,
     {},
     QRect(240, 360, 6975, 3975),
     18,
     false,
     story_text::kSlynndarFalls,
     QRect(2160, 5400, 2895, 615),
     18,
     kKings},
    {kKings,
     "The Hall of Kings",
     {8055, 6285},
     0x0080FFFF,
     "Kings_Image1",
     QRect(240, 120, 7575, 3975),
     QRect(240, 4200, 7575, 1575),
     9.75,
     true,
     story_text::kHallOfKings,
     QRect(2280, 5880, 3255, 375),
     12,
     kZalRez},
    {kZalRez,
     "A Meeting of the Minds",
     {8070, 6315},
     0x0080FF80,
     "ZalRez_Image1",
     QRect(240, 120, 7575, 3855),
     QRect(240, 4200, 7575, 1335),
     12,
     true,
     "     You see Zalbor talking to Reznick in a secluded corner of the room.  Zalbor winks at "
     "you and then turns back to Reznick.  You hear a familiar \"Do you want to bargain?\" and "
     "see Zalbor nod in approval.  You laugh as you step outside.",
     QRect(2400, 5760, 2895, 495),
     12,
     screen::kTheEnd},
};

class EndingScreen : public ui::Screen {
 public:
  explicit EndingScreen(const EndingPage& page) : ui::Screen(page.name) {
    SetCaption(page.caption);
    SetBorder(ui::Border::FixedDialog);
    SetClientSize(page.size.width(), page.size.height());
    CenterInDesign();
    SetBackColor(page.back);
    if (page.picture) new ui::Image(this, "Image1", page.pictureTwips, page.picture);
    auto* label =
        TextLabel(new ui::Label(this, "Label1", page.labelTwips, page.text), page.labelPoints);
    if (page.labelOnPanel) {
      label->SetBackColor(kPanel);
      label->SetBorder(true);
    } else {
      label->SetForeColor(ui::kWhite);
      label->SetTransparent(true);
    }
    Button(this, "Command1", page.buttonTwips, "Continue", page.buttonPoints)->onClick =
        [from = page.name, to = page.next] { HandOver(from, to); };
  }
};

}  // namespace

void RegisterSlynndarScreens() {
  ui::ScreenManager& screens = ui::Screens();
  screens.Register(kRaise, [] { return std::make_unique<Raise>(); });
  screens.Register(kKintukki, [] { return std::make_unique<Kintukki>(); });
  screens.Register(kSlynn, [] { return std::make_unique<Slynn>(); });
  for (const EndingPage& page : kEndingPages) {
    screens.Register(page.name, [&page] { return std::make_unique<EndingScreen>(page); });
  }
}

}  // namespace qm
