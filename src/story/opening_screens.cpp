/*
 * Builds the three screens of the story's opening and registers them with the screen manager.
 * BreakinScreen shows the shout and the exile text; for a party of one it reveals four patches
 * laid over words of the shout so that it reads in the singular, and its Continue hands off to the
 * rain scene on the generic screen, with the town as that screen's owner. TalkToZalbor offers five
 * answers as option buttons, two of whose captions run on into clickable labels, and passes the
 * chosen answer to JudgeZalborAnswer, whose judgement keeps the screen up, returns the party to
 * the cave door, or shows the losing screen. Zalbor2 either inducts the party and sends it to the
 * map with Wenbury as its town, or ends the game.
 */
#include "story/opening_screens.h"

#include <QRect>
#include <algorithm>

#include "state/game_state.h"
#include "state/screen_names.h"
#include "state/story_codes.h"
#include "state/town_numbers.h"
#include "story/story_screens.h"
#include "story/story_texts.h"
#include "ui/colours.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/option_button.h"
#include "ui/pointer.h"
#include "ui/screen_manager.h"
#include "ui/services.h"
#include "ui/text_layout.h"
#include "world/town_options.h"

namespace qm {

namespace {

namespace text = story_text;
using ui::Screens;

// Also the fill of every word patch, so that a patch hides the word beneath it.
constexpr std::uint32_t kBreakinBack = ui::kLightCyan;
constexpr std::uint32_t kCaveBack = ui::kYellow;
constexpr std::uint32_t kWizardBack = ui::kGrey;
constexpr std::uint32_t kVoiceBlue = ui::kBlue;
// Point size that ShowScene gets for the rain scene's text.
constexpr double kRainTextSize = 12;

// The scenes' texts lie on the screen's colour and wrap.
constexpr unsigned kText = ui::kTransparent | ui::kWordWrap;

// ---------------------------------------------------------------- the patches

// The shout as drawn: its line breaks after the first "them!", so the wider
// "the one!" laid over that word for a party of one covers no other word.
QString ShownShout() {
  QString shout = text::kBreakinShout;
  // replace changes every match; a shout without the pattern is returned as it stands.
  shout.replace(QStringLiteral("them!  Guards"), QStringLiteral("them!\nGuards"));
  return shout;
}

// Where a stretch of a label's text lies as the label draws it (word wrap at
// its width, in its font), in the coordinates of the label's parent.
QRect StretchInLabel(const ui::Label& label, int at, int length) {
  const QRect room = label.contentsRect();
  const QRect found =
      ui::StretchRect(label.text(), label.font(), room.width(), at, length).toAlignedRect();
  if (found.isEmpty()) return found;
  // StretchRect measures inside the content area, so the label's position in its parent and its
  // content offset are both added.
  return found.translated(label.geometry().topLeft() + room.topLeft());
}

// An opaque patch in the screen's colour laid over a stretch of another
// label's words (its occurrence-th "needle", from `from` for `length`
// characters), at whatever scale the screen is drawn.
class WordPatch : public ui::Label {
 public:
  // under is not owned and must outlive the patch, since every Rescale reads its text and font; at
  // and length index under's text.
  WordPatch(ui::Screen* s, const char* name, const QRect& twips, const QString& caption,
            const ui::Label* under, int at, int length)
      : ui::Label(s, name, twips, caption), under_(under), at_(at), length_(length) {}
  // The base scaling runs first on the design twips; the measured stretch then replaces that
  // geometry, and if the stretch is not found the scaled design rectangle stays.
  void Rescale(double f) override {
    ui::Label::Rescale(f);
    const QRect word = StretchInLabel(*under_, at_, length_);
    if (word.isEmpty()) return;
    // Wide enough for its own word too, as the label measures it.
    const int own = fontMetrics().boundingRect(QRect(), Qt::TextSingleLine, text()).width();
    // For example, "the one!" laid over "them!" is wider than the word, so the patch takes its own
    // width and runs on to the right, into the space that ShownShout's line break leaves clear.
    const int width = std::max(word.width(), own);
    setGeometry(QRect(word.topLeft(), QSize(width, word.height())));
  }

 private:
  const ui::Label* under_;
  // Character index in under's text where the covered stretch begins.
  int at_;
  int length_;
};

// One patch of BreakinScreen: the name and caption of its label, its design place, and which
// stretch of the shout it covers.
struct PatchRow {
  const char* name;
  const char* caption;
  QRect partTwips;  // where the design puts it; the layout decides
  // The stretch begins at the occurrence-th match of needle (counted from 1), moves on from
  // characters, and covers length characters.
  const char* needle;
  int occurrence;
  int from;
  int length;
  // Only HimOrHer is centred, so "him!" or "her!" sits in the middle of the word it covers.
  bool centred;
};

// Worked example: for Label5 the first "They are" plus 2 starts at "ey are", six characters that
// "at's" covers, so the text reads "That's"; Label6 blanks the single letter three past "ones",
// leaving "one".
const PatchRow kPatches[] = {
    {"HimOrHer", "him!", QRect(1800, 1980, 735, 285), "them!", 2, 0, 5, true},
    {"Label4", "the one!", QRect(2520, 1680, 1095, 255), "them!", 1, 0, 5, false},
    {"Label5", "at's", QRect(2985, 1980, 765, 300), "They are", 1, 2, 6, false},
    {"Label6", "", QRect(1035, 2340, 180, 225), "ones", 1, 3, 1, false},
};

// Each search begins one past the previous hit, so with n of 2 and "them!" the second "them!" is
// found; an n of 0 returns -1.
int Occurrence(const QString& text, const QString& needle, int n) {
  qsizetype at = -1;
  for (int k = 0; k < n; ++k) at = text.indexOf(needle, at + 1);
  return static_cast<int>(at);
}

}  // namespace

// ---------------------------------------------------------------- BreakinScreen

BreakinScreen::BreakinScreen() : ui::Screen(screen::kBreakinScreen) {
  ui::ApplyScreenRow(this, {.name = screen::kBreakinScreen,
                            .caption = "Uh Oh!",
                            .twips = {7455, 5835},
                            .back = kBreakinBack});

  // The shout's caption here is replaced right after placement with ShownShout's version.
  static const ui::ControlRow kScene[] = {
      {.kind = ui::Kind::Image,
       .name = "BrokenWindow",
       .twips = {3840, 360, 3135, 2535},
       .caption = "BreakinScreen_BrokenWindow",
       .flags = ui::kBorder},
      {.name = "Label2",
       .twips = {120, 180, 3615, 2655},
       .caption = text::kBreakinShout,
       .points = 12,
       .flags = kText},
      {.name = "Label3",
       .twips = {90, 2925, 3615, 2775},
       .caption = text::kBreakinExile,
       .points = 12,
       .flags = kText},
  };
  auto* shout = ui::PlaceRows(this, kScene).Get<ui::Label>("Label2");
  // The patch offsets below are taken from this text, so it has to be set before they are
  // computed.
  shout->setText(ShownShout());
  for (const PatchRow& row : kPatches) {
    const int at = Occurrence(shout->text(), row.needle, row.occurrence) + row.from;
    auto* patch = new WordPatch(this, row.name, row.partTwips, row.caption, shout, at, row.length);
    // Opaque, in the screen's colour, so the patch hides the word beneath it.
    patch->SetBackColor(kBreakinBack);
    patch->SetFontSize(12);
    if (row.centred) patch->SetAlignment(ui::Align::Center);
    // Hidden until OnLoad finds a party of one.
    patch->SetVisible(false);
  }
  static const ui::ControlRow kContinue[] = {{.kind = ui::Kind::Button,
                                              .name = "Command1",
                                              .twips = {4200, 5040, 2535, 615},
                                              .caption = "Continue",
                                              .points = 18}};
  ui::PlaceRows(this, kContinue).Get<ui::CommandButton>("Command1")->onClick = [this] {
    Continue();
  };
}

void BreakinScreen::OnLoad() {
  // A party of one is shouted at in the singular.
  if (Game().PartySize >= 2) return;
  // A Sex of 1 gives "her!"; any other value keeps the design's "him!".
  if (Game().Member(1).Sex == 1) Find<ui::Label>("HimOrHer")->SetCaption("her!");
  // All four patches show, among them the captionless Label6, whose only job is to blank its
  // letter.
  for (const PatchRow& row : kPatches) FindControl(row.name)->SetVisible(true);
}

void BreakinScreen::Continue() {
  ui::SetPointer(ui::Pointer::Hourglass);
  // The owner is read while this screen is still open, because it is looked up by this screen's
  // name.
  ui::Screen* town = Screens().OwnerOf(Name());
  // Marks the rain scene for the generic screen.
  Game().GenericEvent = kSceneRain;
  ShowScene(screen::kGenericScreen, text::kRainText, kRainTextSize, text::kRainCaption);
  // The town stays shut to the player until the rain closes it.
  Screens().SetOwner(screen::kGenericScreen, town);
  Screens().Close(Name());
}

// ---------------------------------------------------------------- TalkToZalbor

namespace {

// One option button: its name, the answer it stands for when set, its top in twips, and the first
// line of its caption.
struct AnswerOption {
  const char* name;
  ZalborAnswer answer;
  int top;
  const char* caption;
};

// Tested in this order; the first chosen one is the answer.
const AnswerOption kAnswerOptions[] = {
    {"GloryandGold", ZalborAnswer::GloryandGold, 2040, "\"To seek glory and gold.\""},
    {"AidandProtect", ZalborAnswer::AidandProtect, 2280,
     "\"To aid and protect the sick, poor, and weak,"},
    {"PillageandPlunder", ZalborAnswer::PillageandPlunder, 2760,
     "\"To pillage, plunder and kill the weak.\""},
    {"Fate", ZalborAnswer::Fate, 3000, "\"To do as fate dictates.\""},
    {"Psycho", ZalborAnswer::Psycho, 3240, "\"Purpose?  The only true purpose in life is to"},
};

// A label that carries on an option's caption; clicking it chooses the named option, so the whole
// two-line answer acts as one target.
struct SecondLine {
  const char* name;
  QRect twips;
  const char* caption;
  const char* option;
};

const SecondLine kSecondLines[] = {
    {"Label3", QRect(1800, 2520, 5445, 240), "and to make Dramere a better world for all.\"",
     "AidandProtect"},
    {"Label4", QRect(1800, 3480, 5445, 480),
     "wreak havoc upon the world, eat only fast food, and slay small school children! Ha Ha "
     "Ha!!!\"",
     "Psycho"},
};

// Every option shares this left edge, width and height; only the top differs between them.
constexpr int kOptionLeft = 1320;
constexpr int kOptionWidth = 5925;
constexpr int kOptionHeight = 240;
constexpr double kAnswerPoints = 9.75;

}  // namespace

TalkToZalbor::TalkToZalbor() : ui::Screen(screen::kTalkToZalbor) {
  ui::ApplyScreenRow(this, {.name = screen::kTalkToZalbor,
                            .caption = "Inside the Cave",
                            .twips = {7365, 5085},
                            .back = kCaveBack});
  SetNoInitialFocus(true);  // two answers end the game, one sends the party away

  static const ui::ControlRow kVoice[] = {
      {.name = "Label1",
       .twips = {240, 120, 6855, 900},
       .caption = text::kCaveVoiceText,
       .points = 12,
       .flags = kText},
      {.name = "Label2",
       .twips = {240, 1080, 6855, 855},
       .caption = text::kCaveQuestion,
       .points = 12,
       .fore = kVoiceBlue,
       .flags = kText},
  };
  ui::PlaceRows(this, kVoice);
  for (const AnswerOption& o : kAnswerOptions) {
    auto* option = new ui::OptionButton(
        this, o.name, QRect(kOptionLeft, o.top, kOptionWidth, kOptionHeight), o.caption);
    option->SetFontSize(kAnswerPoints);
    option->SetBackColor(kCaveBack);
    option->setBackgroundRole(QPalette::Window);  // a button fills with Button otherwise
  }
  for (const SecondLine& line : kSecondLines) {
    const ui::ControlRow row[] = {{.name = line.name,
                                   .twips = line.twips,
                                   .caption = line.caption,
                                   .points = kAnswerPoints,
                                   .flags = kText}};
    // option points to a string literal held in the static table, so the lambda can keep the
    // pointer after the loop ends.
    const char* option = line.option;
    ui::PlaceRows(this, row).Get<ui::Label>(line.name)->onClick = [this, option] {
      Choose(option);
    };
  }
  // The hidden spot (drawn as nothing, yet it takes clicks) and the answer.
  static const ui::ControlRow kAnswer[] = {
      {.name = "Label5", .twips = {4560, 1440, 135, 135}, .flags = ui::kTransparent},
      {.kind = ui::Kind::Button,
       .name = "Command1",
       .twips = {2160, 4440, 2895, 495},
       .caption = "State Your Answer",
       .points = 13.5},
  };
  const ui::Form answer = ui::PlaceRows(this, kAnswer);
  // The hidden spot chooses the same answer as the second option and shows Milo's message; the
  // answer still has to be stated with the button.
  answer.Get<ui::Label>("Label5")->onClick = [this] {
    Choose("AidandProtect");
    ui::Say(text::kHiddenSpotText, QStringLiteral("Milo's Congrats"));
  };
  answer.Get<ui::CommandButton>("Command1")->onClick = [this] { StateYourAnswer(); };
  // GloryandGold starts chosen, so a first press of the button has an answer to judge.
  Find<ui::OptionButton>("GloryandGold")->SetValue(true);
}

// Every caller in this file passes a name from kAnswerOptions, so Find has a button to return.
void TalkToZalbor::Choose(const char* option) {
  Find<ui::OptionButton>(option)->SetValue(true);
}

// Scanned in table order, so the first set button wins; nullopt when none is set.
std::optional<ZalborAnswer> TalkToZalbor::Chosen() const {
  for (const AnswerOption& o : kAnswerOptions) {
    if (Find<ui::OptionButton>(o.name)->Value()) return o.answer;
  }
  return std::nullopt;
}

void TalkToZalbor::StateYourAnswer() {
  const std::optional<ZalborAnswer> chosen = Chosen();
  // With nothing chosen the button does nothing.
  if (!chosen) return;
  switch (JudgeZalborAnswer(Game(), *chosen)) {
    // Stay leaves the screen up for another answer.
    case Judgement::Stay:
      return;
    case Judgement::Return:
      // The cave closed when the Ugh fight began: it opens afresh at the
      // wizard's door.
      ReturnToTheDoor(Game());
      Screens().Close(Name());
      Screens().Close(screen::kCave);
      Screens().Show(screen::kCave);
      return;
    case Judgement::Defeat:
      Screens().Show(screen::kYouLose);
      Screens().Close(Name());
      return;
  }
}

// ---------------------------------------------------------------- Zalbor2

Zalbor2::Zalbor2() : ui::Screen(screen::kZalbor2) {
  ui::ApplyScreenRow(this, {.name = screen::kZalbor2,
                            .caption = "Inside Zalborius's Cave",
                            .twips = {6690, 5310},
                            .back = kWizardBack});
  SetNoInitialFocus(true);  // the refusal ends the game

  static const ui::ControlRow kRows[] = {
      {.name = "Label1",
       .twips = {120, 120, 3495, 5175},
       .caption = text::kZalborSpeech,
       .points = 9.75,
       .flags = kText},
      {.kind = ui::Kind::Image,
       .name = "ZalborPicture",
       .twips = {3720, 120, 2760, 2745},
       .flags = ui::kBorder},
      {.kind = ui::Kind::Button,
       .name = "Command1",
       .twips = {3720, 3840, 2775, 615},
       .caption = "Yes.  Evil will Perish.",
       .points = 9.75},
      {.kind = ui::Kind::Button,
       .name = "Command2",
       .twips = {3720, 4560, 2775, 615},
       .caption = "No.  It is much too difficult.",
       .points = 9.75},
  };
  const ui::Form form = ui::PlaceRows(this, kRows);
  form.Get<ui::CommandButton>("Command1")->onClick = [this] { Join(); };
  form.Get<ui::CommandButton>("Command2")->onClick = [this] { Refuse(); };
}

void Zalbor2::OnLoad() {
  Find<ui::Image>("ZalborPicture")->SetPicture("Zalbor");
}

void Zalbor2::Join() {
  // Three messages in a row, with a title only on the first.
  ui::Say(text::kInductionFirst, QStringLiteral("Excellent choice"));
  ui::Say(text::kInductionSecond, ui::kEmptyTitle);
  ui::Say(text::kInductionThird, ui::kEmptyTitle);
  // The quest state and the town are set before the map screen is shown.
  Game().WizardQuest = kWizardQuestInducted;
  Game().TownNumber = kTownWenbury;
  Screens().Show(screen::kMapScreen);
  Screens().Close(Name());
}

void Zalbor2::Refuse() {
  ui::Say(text::kRefusalText, QString(text::kRefusalTitle));
  // GameOver is set before the losing screen is shown.
  Game().GameOver = 1;
  Screens().Show(screen::kYouLose);
  Screens().Close(Name());
}

// Each screen is built on demand by the factory registered under its name.
void RegisterWizardTestScreens() {
  ui::ScreenManager& screens = Screens();
  screens.Register(screen::kBreakinScreen, [] { return std::make_unique<BreakinScreen>(); });
  screens.Register(screen::kTalkToZalbor, [] { return std::make_unique<TalkToZalbor>(); });
  screens.Register(screen::kZalbor2, [] { return std::make_unique<Zalbor2>(); });
  // Wenbury takes no input while the party is being thrown out of it.
  screens.SetOwnedRule(screen::kBreakinScreen, {true, ui::OnOwnerGone::Close});
}

}  // namespace qm
