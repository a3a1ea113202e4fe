// Reznick Firesbane in Gullus's tavern: two questions answered for free,
// the bargain for the third, and the tale that ends in his brew.
#include <QString>
#include <cmath>
#include <memory>

#include "state/game_state.h"
#include "state/screen_names.h"
#include "state/story_codes.h"
#include "story/reznick_rules.h"
#include "story/screen_flow.h"
#include "story/story_screens.h"
#include "story/story_texts.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/geometry.h"
#include "ui/pointer.h"
#include "ui/screen_manager.h"
#include "ui/services.h"
#include "ui/shapes.h"
#include "ui/text_layout.h"

namespace qm {

namespace {

using ui::Screens;

constexpr std::uint32_t kRezPurple = ui::kPurple;
constexpr QRect kLabelRect(120, 120, 4215, 5295);
constexpr double kLabelPoints = 9.75;

// The three questions. Each design caption starts with the blank that
// follows the subject put in front of it on load.
struct Question {
  const char* name;
  const char* designCaption;
};
constexpr Question kQuestions[] = {
    {"Command1", " wish to find the causes of the war that is going on."},
    {"Command2", " want to know about the Borcks."},
    {"Command3", " wish to know where to find the Great Asymphix."},
};

// The picture and the label, under the patch; the buttons above it.
const ui::ControlRow kBelowPatch[] = {
    {.kind = ui::Kind::Image,
     .name = "RezPic",
     .twips = {4440, 120, 2655, 2655},
     .flags = ui::kBorder},
    {.kind = ui::Kind::Label,
     .name = "Label1",
     .twips = kLabelRect,
     .caption = story_text::kReznickGreeting,
     .points = kLabelPoints,
     .fore = ui::kWhite,
     .flags = ui::kTransparent | ui::kWordWrap | ui::kHidden},
};
const ui::ControlRow kRezButtons[] = {
    {.kind = ui::Kind::Button,
     .name = "Command1",
     .twips = {120, 3600, 7095, 495},
     .caption = kQuestions[0].designCaption,
     .points = 12,
     .flags = ui::kHidden},
    {.kind = ui::Kind::Button,
     .name = "Command2",
     .twips = {120, 4200, 7095, 495},
     .caption = kQuestions[1].designCaption,
     .points = 12,
     .flags = ui::kHidden},
    {.kind = ui::Kind::Button,
     .name = "Command3",
     .twips = {120, 4800, 7095, 495},
     .caption = kQuestions[2].designCaption,
     .points = 12,
     .flags = ui::kHidden},
    {.kind = ui::Kind::Button,
     .name = "Command4",
     .twips = {4560, 4920, 2655, 615},
     .caption = "Continue",
     .points = 13.5,
     .flags = ui::kHidden},
};

constexpr const char* kBorcksAnswer =
    "     The Borcks are quite an odd group of barbarians.  They are bright orange, with empty "
    "black eye sockets.  Quite odd looking when compared to beauty such as mine.  They always "
    "seem to be around whenever a truly evil event takes place.";
constexpr const char* kAsymphixAnswer =
    "     The Great Asymphix?  Oh, well the Great Asymphix is, um, well, I have no clue what or "
    "where the Great Asymphix is because it is not even mentioned anywhere else in this game.  "
    "What possessed you to ask me about that?";
constexpr const char* kThrownOut =
    "Reznick's eyes become very downcast and he says, \"Ah, well it is too bad you will not "
    "bargain.  It is okay, you don't look like you have much money anyway.\"  With that he makes "
    "a gesture and two bouncers throw you out of the bar.";
constexpr const char* kDrugged =
    "These are the last words you hear before the room begins to spin and everything goes dark.  "
    "You've been drugged!  You swear that if Reznick's information is wrong, you will return and "
    "destroy him.";

// The last letter of "adventurers" in the greeting.
int PluralLetter() {
  return QString(story_text::kReznickGreeting).indexOf("adventurers") + 10;
}

// A patch in the screen's colour over the last letter of "adventurers", so
// that a party of one reads "the fine adventurer". Placed on that letter's
// ink as the greeting's label lays it out, at every scale.
class PluralPatch : public ui::Shape {
 public:
  PluralPatch(ui::Screen* screen, const ui::Label* greeting)
      : ui::Shape(screen, "Shape1", QRect(2385, 1800, 135, 255)), greeting_(greeting) {
    SetFillStyle(ui::FillStyle::Solid);
    SetFillColor(kRezPurple);
    SetBorderWidth(0);
    SetVisible(false);
  }
  void Rescale(double f) override {
    ui::Shape::Rescale(f);
    const QRect room = greeting_->contentsRect();
    const QRectF letter = ui::CharacterRect(story_text::kReznickGreeting, greeting_->font(),
                                            room.width(), PluralLetter());
    if (letter.isEmpty()) return;
    // A column the letter shares with its neighbour goes to the neighbour.
    const int left = static_cast<int>(std::lround(letter.left()));
    const int right = static_cast<int>(std::ceil(letter.right()));
    const int top = static_cast<int>(std::floor(letter.top()));
    const int bottom = static_cast<int>(std::ceil(letter.bottom()));
    const QPoint origin = greeting_->geometry().topLeft() + room.topLeft();
    setGeometry(QRect(origin.x() + left, origin.y() + top, right - left, bottom - top));
  }

 private:
  const ui::Label* greeting_;
};

class Rez : public ui::Screen {
 public:
  Rez();
  void OnLoad() override;
  void OnActivate() override;

 private:
  void ShowPage(const QString& text);
  void Answer(const char* button, const char* text);
  void Bargain();
  void StrikeBargain();
  void ThrowOut();
  void AdvanceReznickTale();
  void EndTale();

  ui::Label* label_;
  PluralPatch* patch_;
  ui::CommandButton* continue_;
  Once greeted_;
};

Rez::Rez() : ui::Screen(screen::kRez) {
  ui::ApplyScreenRow(this, {.name = screen::kRez,
                            .caption = "Reznick Firesbane",
                            .twips = {7335, 5610},
                            .back = kRezPurple});

  const ui::Form below = ui::PlaceRows(this, kBelowPatch);
  label_ = below.Get<ui::Label>("Label1");
  patch_ = new PluralPatch(this, label_);
  const ui::Form buttons = ui::PlaceRows(this, kRezButtons);
  buttons.Get<ui::CommandButton>("Command1")->onClick = [this] { Bargain(); };
  buttons.Get<ui::CommandButton>("Command2")->onClick = [this] {
    Answer("Command2", kBorcksAnswer);
  };
  buttons.Get<ui::CommandButton>("Command3")->onClick = [this] {
    Answer("Command3", kAsymphixAnswer);
  };
  continue_ = buttons.Get<ui::CommandButton>("Command4");
  continue_->onClick = [this] { AdvanceReznickTale(); };
}

void Rez::OnLoad() {
  Find<ui::Image>("RezPic")->SetPicture("Reznick");
  const QString subject = Game().PartySize == 1 ? "I" : "We";
  for (const Question& q : kQuestions) {
    Find<ui::CommandButton>(q.name)->SetCaption(subject + q.designCaption);
  }
}

// The greeting runs once per opening: coming back to Reznick from another
// screen neither repeats it nor brings back a question taken away.
void Rez::OnActivate() {
  ui::SetPointer(ui::Pointer::Arrow);
  if (!greeted_.First()) return;
  ui::Say(story_text::kReznickLooks, ui::kEmptyTitle);
  label_->SetVisible(true);
  if (Game().PartySize == 1) patch_->SetVisible(true);
  for (const Question& q : kQuestions) FindControl(q.name)->SetVisible(true);
  FindControl("Command1")->Widget()->setFocus();  // for the keyboard
}

// The patch belongs to the greeting's letter: any other text in the label
// shows whole.
void Rez::ShowPage(const QString& text) {
  label_->SetCaption(text);
  patch_->SetVisible(false);
}

void Rez::Answer(const char* button, const char* text) {
  ShowPage(text);
  FindControl(button)->SetEnabled(false);
}

void Rez::Bargain() {
  ShowPage(" ");
  if (AskToBargain(Game()) == BargainOutcome::Struck) {
    StrikeBargain();
  } else {
    ThrowOut();
  }
}

void Rez::StrikeBargain() {
  Game().ReznickDeal = kReznickBargained;
  continue_->SetVisible(true);
  for (const Question& q : kQuestions) FindControl(q.name)->SetVisible(false);
  Game().StoryEvent = 0;
  ShowPage(story_text::kReznickPage0);
  continue_->setFocus();
}

void Rez::ThrowOut() {
  ui::Say(kThrownOut, QString("You should have bargained"));
  Screens().Close(Name());
  Game().ReznickDeal = kReznickRefused;
  Screens().Show(screen::kGenericTown);
}

void Rez::AdvanceReznickTale() {
  Game().StoryEvent += 1;
  const TalePage* page = FindTalePage(Game().StoryEvent);
  if (!page) {
    EndTale();
    return;
  }
  if (page->message) ui::Say(page->message, QString(page->title));
  ShowPage(page->page);
}

void Rez::EndTale() {
  ui::Say(kDrugged, ui::kEmptyTitle);
  Screens().Hide(Name());
  Screens().Close(Name());
  const PaymentTaken taken = ReznickPayment(Game());
  ui::Say(PaymentMessage(taken, Game()), ui::kEmptyTitle);
  Game().StoryEvent = 0;
  Screens().Show(screen::kGenericTown);
}

}  // namespace

void RegisterReznickScreens() {
  Screens().Register(screen::kRez, [] { return std::make_unique<Rez>(); });
}

}  // namespace qm
