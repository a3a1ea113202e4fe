// Harkus and the well: the talk with Harkus and the four scenes of the well
// (the tattoo, the dam, the dragon, the dead dragon).
#include <memory>
#include <span>

#include "combat/battle_start.h"
#include "combat/victory.h"
#include "state/game_state.h"
#include "state/screen_names.h"
#include "state/story_codes.h"
#include "story/dungeon_maze.h"
#include "story/harkus_rules.h"
#include "story/story_screens.h"
#include "story/story_texts.h"
#include "ui/colours.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/pointer.h"
#include "ui/screen_manager.h"
#include "ui/services.h"

namespace qm {

namespace {

namespace text = story_text;
using ui::Screens;

using ui::kBorder;
using ui::kCentre;
using ui::Kind;
using ui::kPlain;
using ui::kTransparent;
using ui::kWordWrap;

// Speak, One and Two have no captions here. The constructor fills them from HarkusTalkStart, and
// from then on the talk's whole state is what these three controls show.
const ui::ControlRow kTalkControls[] = {
    {.kind = Kind::Label,
     .name = "Speak",
     .twips = {120, 120, 4095, 3735},
     .points = 12,
     .flags = kTransparent | kWordWrap},
    {.kind = Kind::Image, .name = "Image1", .twips = {4320, 120, 2760, 2745}},
    {.kind = Kind::Button, .name = "One", .twips = {360, 3840, 6855, 855}, .points = 13.5},
    {.kind = Kind::Button, .name = "Two", .twips = {360, 4800, 6855, 855}, .points = 13.5},
};

const ui::ControlRow kTattooControls[] = {
    {.kind = Kind::Image,
     .name = "Image1",
     .twips = {120, 120, 7530, 4335},
     .caption = "Tattoo_Image1"},
    {.kind = Kind::Label,
     .name = "Label1",
     .twips = {360, 4560, 7215, 1575},
     .caption = text::kTattooText,
     .flags = kWordWrap},
    {.kind = Kind::Button,
     .name = "Command1",
     .twips = {2520, 6120, 2535, 375},
     .caption = "Continue",
     .points = 13.5},
};

const ui::ControlRow kDamControls[] = {
    {.kind = Kind::Image,
     .name = "Image1",
     .twips = {120, 120, 8025, 4440},
     .caption = "Dam_Image1"},
    {.kind = Kind::Label,
     .name = "Label1",
     .twips = {360, 4680, 7575, 1335},
     .caption = text::kDamText,
     .flags = kWordWrap},
    {.kind = Kind::Button,
     .name = "Command1",
     .twips = {3000, 5880, 2415, 375},
     .caption = "Continue"},
};

const ui::ControlRow kGocorControls[] = {
    {.kind = Kind::Image,
     .name = "Image1",
     .twips = {120, 120, 7950, 4095},
     .caption = "Gocor_Image1"},
    {.kind = Kind::Label,
     .name = "Label1",
     .twips = {120, 4200, 7950, 1335},
     .caption = text::kGocorText,
     .points = 9.75,
     .fore = ui::kWhite,
     .back = ui::kNavy,
     .flags = kBorder | kWordWrap},
    {.kind = Kind::Label,
     .name = "Label2",
     .twips = {2640, 5527, 2895, 375},
     .caption = "Your Options:",
     .points = 12,
     .fore = ui::kYellow,
     .back = ui::kPurple,
     .flags = kBorder | kCentre},
    {.kind = Kind::Button,
     .name = "Command1",
     .twips = {720, 6000, 3255, 495},
     .caption = "Turn and Run",
     .points = 13.5},
    {.kind = Kind::Button,
     .name = "Command2",
     .twips = {4200, 6000, 3255, 495},
     .caption = "Rush and Attack",
     .points = 13.5},
};

const ui::ControlRow kDeadGocorControls[] = {
    {.kind = Kind::Image,
     .name = "Image1",
     .twips = {360, 120, 7440, 4890},
     .caption = "DeadGocor_Image1"},
    {.kind = Kind::Label,
     .name = "Label1",
     .twips = {360, 5040, 7485, 975},
     .caption = text::kDeadGocorText,
     .points = 9.75,
     .flags = kWordWrap},
    {.kind = Kind::Button,
     .name = "Command1",
     .twips = {2760, 6120, 2895, 375},
     .caption = "Continue",
     .points = 13.5,
     .flags = kPlain},
};

// Every button these screens wire is looked up through this, by the name its row gives.
ui::CommandButton* ButtonOf(const ui::Screen* s, const char* name) {
  return s->Find<ui::CommandButton>(name);
}

// ---------------------------------------------------------------- TalkWithHarkus

class TalkWithHarkus : public ui::Screen {
 public:
  TalkWithHarkus() : ui::Screen(screen::kTalkWithHarkus) {
    ui::ApplyScreenRow(this, {.name = screen::kTalkWithHarkus,
                              .caption = "Chatting with Harkus IronArm",
                              .border = ui::Border::FixedDialog,
                              .twips = {7365, 5820},
                              .back = ui::kPaleGreen});
    ui::PlaceRows(this, kTalkControls);
    // The opening talk is shown before the buttons get their handlers; the captions it sets are
    // the keys that Now later reads back for HarkusDialogueTree.
    Show(HarkusTalkStart());
    ButtonOf(this, "One")->onClick = [this] { Clicked(HarkusButton::One); };
    ButtonOf(this, "Two")->onClick = [this] { Clicked(HarkusButton::Two); };
  }

  // Harkus's picture is set when the screen loads, since the Image1 row names none.
  void OnLoad() override { Find<ui::Image>("Image1")->SetPicture("Harkus"); }

 private:
  // Rebuilds the talk from the controls: the Speak label's words, both buttons' captions and
  // whether each button is enabled.
  HarkusTalk Now() const {
    auto* one = ButtonOf(this, "One");
    auto* two = ButtonOf(this, "Two");
    return {Find<ui::Label>("Speak")->Caption(), one->Caption(), two->Caption(), one->Enabled(),
            two->Enabled()};
  }

  void Show(const HarkusTalk& talk) {
    Find<ui::Label>("Speak")->SetCaption(talk.speak);
    auto* one = ButtonOf(this, "One");
    auto* two = ButtonOf(this, "Two");
    one->SetCaption(talk.one);
    two->SetCaption(talk.two);
    one->SetEnabled(talk.oneEnabled);
    two->SetEnabled(talk.twoEnabled);
  }

  void Clicked(HarkusButton button) {
    // The party size chooses between a lone member's captions and a group's; the turn is shown in
    // full before its outcome is acted on.
    const HarkusTurn turn = HarkusDialogueTree(Now(), button, Game().PartySize);
    Show(turn.talk);
    // The answer that refuses Harkus starts his fight: once it is offered,
    // no answer holds the keyboard.
    if (HarkusRefusalOffered(turn.talk)) DropFocus();
    // At most one of these runs; a Talk outcome leaves the screen open for the next click.
    if (turn.outcome == HarkusOutcome::Mission) IntoTheWell();
    if (turn.outcome == HarkusOutcome::Attack) HarkusAttacks();
  }

  // The party takes the job: Saletes is set up afresh, now with its well.
  void IntoTheWell() {
    // The farewell comes first. The quest flag is set before Saletes is closed and shown again, so
    // the town that comes up already has the quest sent.
    GameState& g = Game();
    ui::Say(WellMissionMessage(g), ui::kEmptyTitle);
    ui::SetPointer(ui::Pointer::Hourglass);
    g.WellQuest = kWellQuestSent;
    // The shop closed itself when the talk began: hiding or closing it again
    // does nothing.
    Screens().Hide(Name());
    Screens().Hide(screen::kHarkusWeapons);
    Screens().Close(screen::kSaletes);
    Screens().Show(screen::kSaletes);
    // This screen and the weapons shop are closed only after the new Saletes is up.
    Screens().Close(Name());
    Screens().Close(screen::kHarkusWeapons);
  }

  // Harkus's words come first, then the fight starts; only after that are the talk, the weapons
  // shop and Saletes closed.
  void HarkusAttacks() {
    ui::Say(text::kHarkusIsMad, QStringLiteral("He's mad."));
    StartScriptedFight(FightId::Harkus);
    Screens().Close(Name());
    Screens().Close(screen::kHarkusWeapons);
    Screens().Close(screen::kSaletes);
  }
};

// ---------------------------------------------------------------- the scenes

// A scene of the well: fixed single border, no control box, centred; its
// back colour the window's own when given as ui::kNoColour.
class WellScene : public ui::Screen {
 protected:
  // Every well scene is built the same way: first the window row with its caption, size and back
  // colour, where ui::kGrey replaces ui::kNoColour (which only DeadGocor passes), then its
  // controls.
  WellScene(const char* name, const char* caption, int widthTw, int heightTw, std::uint32_t back,
            std::span<const ui::ControlRow> controls)
      : ui::Screen(name) {
    ui::ApplyScreenRow(this, {.name = name,
                              .caption = caption,
                              .twips = {widthTw, heightTw},
                              .back = back == ui::kNoColour ? ui::kGrey : back});
    ui::PlaceRows(this, controls);
  }
};

class Tattoo : public WellScene {
 public:
  // The tattoo scene's one button leads on to the first level of the well.
  Tattoo() : WellScene(screen::kTattoo, "Nice Tattoo", 7770, 6585, ui::kDarkGrey, kTattooControls) {
    ButtonOf(this, "Command1")->onClick = [this] { Continue(); };
  }

 private:
  // The first level of the well, facing south. A damaged level file has
  // been reported and nothing changes: the scene stays up.
  void Continue() {
    if (!EnterMazeLevel(QStringLiteral("WELL1.MAP"), kSouth)) return;
    Screens().Close(Name());
  }
};

class Dam : public WellScene {
 public:
  Dam() : WellScene(screen::kDam, "Dam!", 8295, 6345, ui::kPaleCyan, kDamControls) {
    ButtonOf(this, "Command1")->onClick = [this] { Continue(); };
  }

 private:
  // The dam's first wave is a scripted fight, started before the scene closes.
  void Continue() {
    StartScriptedFight(FightId::DamMoblins);
    Screens().Close(Name());
  }
};

class Gocor : public WellScene {
 public:
  Gocor()
      : WellScene(screen::kGocor, "Oh!  It was just a dragon.", 8205, 6585, ui::kDarkGreen,
                  kGocorControls) {
    ButtonOf(this, "Command1")->onClick = [this] { TurnAndRun(); };
    ButtonOf(this, "Command2")->onClick = [this] { RushAndAttack(); };
  }

 private:
  // Running away gives one message and rushing in gives two; both then end in the same showdown.
  void TurnAndRun() {
    ui::Say(text::kTurnAndRun, QStringLiteral("Harkus!"));
    GocorShowdown();
  }

  void RushAndAttack() {
    ui::Say(text::kRushAndAttack, QStringLiteral("Say Goodnight, Baby."));
    ui::Say(text::kHarkusStepsIn, QStringLiteral("Harkus!"));
    GocorShowdown();
  }

  // Both choices end here: the party never fights Gocor.
  void GocorShowdown() {
    ui::Say(text::kGocorIsMad, QStringLiteral("Gocor is Mad"));
    ui::Say(text::kHarkusInAction, QStringLiteral("Harkus in Action"));
    // The dead dragon's scene is shown before this one closes.
    Screens().Show(screen::kDeadGocor);
    Screens().Close(Name());
  }
};

class DeadGocor : public WellScene {
 public:
  DeadGocor()
      : WellScene(screen::kDeadGocor, "Nice Shot, Harkus!", 8190, 6540, ui::kNoColour,
                  kDeadGocorControls) {
    ButtonOf(this, "Command1")->onClick = [this] { Continue(); };
  }

 private:
  // The Dragonpoint comes as a victory's reward, with no fight.
  void Continue() {
    // This scene closes before its messages run.
    Screens().Close(Name());
    ui::Say(text::kLanceRippedOut, ui::kEmptyTitle);
    ui::Say(text::kNiceLance, QStringLiteral("Nice Lance"));
    // The slain-dragon story code and a cleared InCombat are set before ShowRewardScreen, which
    // runs here with no battle before it.
    Game().StoryEvent = kStoryGocorSlain;
    Game().InCombat = 0;
    ui::Say("Harkus presents you with the Dragonpoint.", ui::kEmptyTitle);
    ShowRewardScreen();
  }
};

// Each registered name gets a factory that makes a new T whenever the manager calls it.
template <typename T>
void RegisterScene(const char* name) {
  Screens().Register(name, [] { return std::make_unique<T>(); });
}

}  // namespace

// Registers the talk and the four well scenes, each under its own screen name.
void RegisterHarkusWellScreens() {
  RegisterScene<TalkWithHarkus>(screen::kTalkWithHarkus);
  RegisterScene<Tattoo>(screen::kTattoo);
  RegisterScene<Dam>(screen::kDam);
  RegisterScene<Gocor>(screen::kGocor);
  RegisterScene<DeadGocor>(screen::kDeadGocor);
}

}  // namespace qm
