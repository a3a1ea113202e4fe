// The War Blade office and the explosion that ends its chain.
#include "story/office.h"

#include <QString>
#include <initializer_list>
#include <memory>
#include <span>

#include "combat/battle_screen.h"
#include "combat/battle_start.h"
#include "state/game_state.h"
#include "state/screen_names.h"
#include "state/story_codes.h"
#include "story/evil_ending.h"
#include "story/office_rules.h"
#include "story/screen_flow.h"
#include "story/story_screens.h"
#include "story/story_texts.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/pointer.h"
#include "ui/screen_manager.h"
#include "ui/services.h"

namespace qm {

namespace {

using ui::Screens;

// Colours for the two screens: kOfficeRed backs the office and kExplodeGrey backs the explosion.
constexpr std::uint32_t kOfficeRed = ui::kDarkRed;
constexpr std::uint32_t kExplodeGrey = ui::kDarkGrey;

// Label1's text until a scene replaces it. The leading spaces indent the paragraph, as in the
// other story texts.
constexpr const char* kCounterGreeting =
    "     Hello.  Welcome to the Main Office of the War Blade Weapon Shops.  How can I help you?";
// AdvanceOfficeScene compares Button(2)'s caption with this text. It leaves the office while the
// caption still reads so, and moves the story on once a scene or an answer has changed it to
// kContinue.
constexpr const char* kExitCaption = "Exit the Office";
constexpr const char* kContinue = "Continue";
// Shown by AskForTheManager whenever ReznickDeal is not kReznickBargained.
constexpr const char* kManagerAway =
    "I'm sorry.  The manager, Mr. WarBlade, isn't in his office right now.  You'll have to come "
    "back some other time.";

// One message box: its text and its title bar. SayAll shows these in order.
struct Message {
  const char* text;
  const char* title;  // "" for an empty title bar
};

// A message left without text (an unused slot of a scene) says nothing.
void SayAll(std::span<const Message> messages) {
  for (const Message& m : messages) {
    if (m.text) ui::Say(m.text, QString(m.title));
  }
}

// Lets callers pass a braced list of messages. The list lives until the call returns, so the span
// over it stays valid for the whole of SayAll.
void SayAll(std::initializer_list<Message> messages) {
  SayAll(std::span<const Message>(messages.begin(), messages.size()));
}

// ---- The scenes after the office's fights: how the office is dressed, and
// what is said before it shows and before its text appears.

struct OfficeScene {
  // The story event the scene follows. FindScene matches it exactly against the event handed to
  // ReturnToOffice.
  double afterFight;
  // Hides kRewardScreen before anything is said. Only the elite Borcks scene sets it.
  bool hideRewardFirst;
  double storyEvent;  // StoryEvent set before anything is said; 0 keeps it
  // Said before the office is dressed and shown. The after messages are said once it shows, while
  // Dress still keeps the label hidden.
  Message before[2];
  const char* caption;
  // Each null command hides its button in Dress, and each non-null one becomes that button's
  // caption.
  const char* command1;  // nullptr: hidden
  const char* command2;
  const char* command3;
  const char* text;
  Message after[2];
};

// Four scenes. Only the Sedrick scene offers three answers. The elite Borcks scene sets StoryEvent
// to kStoryOfficeApparition first, so its Continue leads on to the explosion.
const OfficeScene kOfficeScenes[] = {
    {kStoryOfficeBorcks,
     false,
     0,
     {},
     "Doomsblade",
     nullptr,
     nullptr,
     kContinue,
     "     \"Zalbor is getting old, isn't he?  Out of all the Light Lancers I've ever encountered, "
     "you must be the weakest looking.\"  She lets out a bored sigh.  \"I was hoping you'd be a "
     "worthy challenge for me to battle, but I can see that you won't be worth the sweat.\"  With "
     "that, she waves her hand in an odd motion, and three Cloakers appear to battle you.",
     {{"After you defeat the Borcks, you look around in confusion.  At that time, the clerk "
       "returns and says, \"Through here, Madame Doomsblade.\"  He then exits through a side door.",
       "Return of the Clerk"},
      {"Doomsblade is a tall woman, wielding an axe.  She is stunningly beautiful, but you "
       "suspect that the axe is not there just to compliment her outfit.  She has a triumphant "
       "look on her face.  You notice something in the shadows behind her.",
       "A Description of Doomsblade"}}},
    {kStoryOfficeCloakers,
     false,
     0,
     {},
     "Doomsblade",
     nullptr,
     nullptr,
     kContinue,
     "     \"Perhaps I was too quick to judge,\" remarks Doomsblade.  \"One more test is in order, "
     "though.  Sir Sedrick, would you please deal with this rabble?\"  A cold, hollow voice "
     "answers from behind her, \"As you wish, M'lady.\"  A huge Death Knight appears to fulfill "
     "her command.",
     {}},
    {kStoryOfficeSedrick,
     false,
     0,
     {},
     "Doomsblade",
     "Never!  The Light Lancers fight only for good.",
     "How much are you willing to pay?",
     "Will YOU join US?",
     "     Doomsblade laughs horribly as you defeat Sir Sedrick.  \"I did misjudge you.  I've "
     "never "
     "seen anybody defeat Sedrick.  I would love to destroy you right now, but my master wishes me "
     "to ask you this question:  Will you join us?\"",
     {}},
    {kStoryOfficeEliteBorcks,
     true,
     kStoryOfficeApparition,
     {{"     You defeat the Borcks, and notice that Reznick's men have defeated the other ones.  "
       "Reznick and Doomsblade continue to attack each other furiously.",
       "Go Reznick!"},
      {"     A burst of light sends Reznick flying across the room.  The squinty-eyed clerk floats "
       "into the room.  His eyes are rolled back into his head, and a disgusting green glow "
       "emanates from him.  He glides into the room and speaks in a voice that is not his own.",
       "Return of the Clerk - Part II."}},
     "The Clerk?",
     nullptr,
     nullptr,
     kContinue,
     "     \"Cease this petty squabbling, my disciple, and enter the portal.\"  The \"clerk\" "
     "snaps "
     "his fingers and a portal, emanating the same sick green glow, opens behind Doomsblade.  She "
     "curses and enters the portal.  The remaining Borcks also retreat.  The ghastly apparition "
     "turns to face you.",
     {}},
};

// A linear search by exact equality. An event with no scene gives nullptr, and ReturnToOffice then
// does nothing.
const OfficeScene* FindScene(double afterFight) {
  for (const OfficeScene& scene : kOfficeScenes) {
    if (scene.afterFight == afterFight) return &scene;
  }
  return nullptr;
}

// A battle starts only when OfficeFightStart yields a start for this code.
void StartOfficeFight(double code) {
  if (auto start = OfficeFightStart(Game(), code)) StartBattle(*start);
}

// ---- The office.

const ui::ControlRow kOfficeRows[] = {
    {.kind = ui::Kind::Label,
     .name = "Label1",
     .twips = {120, 120, 3975, 5295},
     .caption = kCounterGreeting,
     .points = 12,
     .fore = ui::kWhite,
     .flags = ui::kTransparent | ui::kWordWrap},
    {.kind = ui::Kind::Image,
     .name = "Clerk",
     .twips = {4200, 120, 2760, 2745},
     .flags = ui::kBorder},
    {.kind = ui::Kind::Button,
     .name = "Command1",
     .twips = {120, 3120, 6855, 615},
     .caption = "Ask about customer service",
     .points = 13.5},
    {.kind = ui::Kind::Button,
     .name = "Command2",
     .twips = {600, 3960, 5895, 615},
     .caption = "Ask to speak with Mr. WarBlade",
     .points = 13.5},
    {.kind = ui::Kind::Button,
     .name = "Command3",
     .twips = {1080, 4800, 4935, 615},
     .caption = kExitCaption,
     .points = 13.5},
};
// Button(i) indexes this array, so i must be 0, 1 or 2.
constexpr const char* kOfficeButtons[] = {"Command1", "Command2", "Command3"};

class Office : public ui::Screen {
 public:
  Office();
  void OnLoad() override;
  void OnActivate() override;
  void Dress(const OfficeScene& scene);

 private:
  // Looks the button up by name on each call rather than keeping a pointer.
  ui::CommandButton* Button(int i) const { return Find<ui::CommandButton>(kOfficeButtons[i]); }
  void AnswerOffer(const char* text, double storyEvent);
  void Command1Clicked();
  void Command2Clicked();
  void AskForTheManager();
  void AdvanceOfficeScene();
  void Leave();
  void RefusalChain();

  // Label1, kept by the constructor. Dress hides it and ReturnToOffice shows it again once the
  // after messages are said.
  ui::Label* label_;
};

// Command3 goes to AdvanceOfficeScene, which both leaves the office and advances each scene.
Office::Office() : ui::Screen(screen::kOffice) {
  ui::ApplyScreenRow(this, {.name = screen::kOffice,
                            .caption = "The Main Office of the War Blade Weapon Shops",
                            .twips = {7110, 5520},
                            .back = kOfficeRed});

  const ui::Form form = ui::PlaceRows(this, kOfficeRows);
  label_ = form.Get<ui::Label>("Label1");
  form.Get<ui::CommandButton>("Command1")->onClick = [this] { Command1Clicked(); };
  form.Get<ui::CommandButton>("Command2")->onClick = [this] { Command2Clicked(); };
  form.Get<ui::CommandButton>("Command3")->onClick = [this] { AdvanceOfficeScene(); };
}

// Without Reznick's bargain, Command2 asks for "the manager" and not for Mr. WarBlade by name.
void Office::OnLoad() {
  Find<ui::Image>("Clerk")->SetPicture("Clerk");
  if (Game().ReznickDeal != kReznickBargained)
    Button(1)->SetCaption("Ask to speak with the manager");
}

void Office::OnActivate() {
  ui::SetPointer(ui::Pointer::Arrow);
}

// Turns the counter into a scene: Doomsblade's picture, the scene's caption and its buttons. The
// text is set while the label is hidden. For example, the Sedrick scene has three captions, so
// answers is 3 and the focus is dropped. The other scenes show only Command3, so answers is 1 and
// Continue keeps the keyboard.
void Office::Dress(const OfficeScene& scene) {
  label_->SetVisible(false);
  SetCaption(scene.caption);
  Find<ui::Image>("Clerk")->SetPicture("DoomsBlade");
  const char* captions[] = {scene.command1, scene.command2, scene.command3};
  int answers = 0;
  for (int i = 0; i < 3; ++i) {
    Button(i)->SetVisible(captions[i] != nullptr);
    if (captions[i]) Button(i)->SetCaption(captions[i]);
    answers += captions[i] != nullptr;
  }
  label_->SetCaption(scene.text);
  // An offer to answer: none of the answers holds the keyboard.
  if (answers > 1) DropFocus();
}

// Doomsblade's offer answered: the first two buttons go, the third moves on.
void Office::AnswerOffer(const char* text, double storyEvent) {
  // Button(2) now reads Continue, so its next click passes the exit test and reaches the switch on
  // the story event set below.
  Button(2)->SetCaption(kContinue);
  Button(0)->SetVisible(false);
  Button(1)->SetVisible(false);
  label_->SetCaption(text);
  Game().StoryEvent = storyEvent;
}

// Outside Doomsblade's offer this button asks about customer service. During the offer it refuses
// her.
void Office::Command1Clicked() {
  if (Game().StoryEvent != kStoryOfficeSedrick) {
    label_->SetCaption(CustomerServiceAnswer());
    return;
  }
  AnswerOffer(
      "     A slight frown appears on her face.  \"I had feared this would be your answer.  Ah, "
      "well, I guess now it is time for you to die.\"  She raises her axe and makes another "
      "motion.  An elite group of Borcks comes from the back room and surrounds you.",
      kStoryOfficeRefused);
}

// Outside the offer this button asks for the manager. During the offer it accepts the pact.
void Office::Command2Clicked() {
  if (Game().StoryEvent != kStoryOfficeSedrick) {
    AskForTheManager();
    return;
  }
  AnswerOffer(
      "     \"My master, the Defiler, will present you with thousands of gold pieces to reward you "
      "for your acceptance of his offer.  Come with me now, and your destiny shall be "
      "fulfilled.\"",
      kStoryOfficePactAccepted);
}

// Without Reznick's advice the manager is away; after he threw the party
// out (99) too, rather than a button that does nothing.
void Office::AskForTheManager() {
  // Only with Reznick's bargain does the clerk fetch the manager.
  if (Game().ReznickDeal != kReznickBargained) {
    label_->SetCaption(kManagerAway);
    return;
  }
  // The office is hidden and closed before the messages, so the first fight begins with no office
  // on screen.
  Screens().Hide(Name());
  Screens().Close(Name());
  SayAll({{"Following Reznick's advice, you ask to speak to Samuel WarBlade.", ""},
          {"\"I will go tell Mr. WarBlade that you are here to see him,\" says the squinty-eyed "
           "little clerk.  The clerk then disappears into the back room.",
           "That was easy"},
          {"You hear a strange sound, like steel clanking together, coming from the back room.",
           "What's that noise?"}});
  StartOfficeFight(kStoryOfficeBorcks);
}

// One handler for Command3: it leaves while the caption is the exit caption, and otherwise steps
// the story on by StoryEvent.
void Office::AdvanceOfficeScene() {
  // Every step forward hides the office first: a click that comes after
  // (while a fight starts) finds it gone.
  if (!Screens().IsVisible(Name())) return;
  if (Button(2)->Caption() == kExitCaption) {
    Leave();
    return;
  }
  // StoryEvent is a double, so it is truncated to an int to pick a case.
  switch (static_cast<int>(Game().StoryEvent)) {
    case kStoryOfficeBorcks:
    case kStoryOfficeCloakers:
      Screens().Hide(Name());
      // The next fight's code is the current story event plus one.
      StartOfficeFight(Game().StoryEvent + 1);
      return;
    case kStoryOfficeSedrick:
      AnswerOffer(
          "     A smile appears on her face.  It seems as though she is pondering your offer.  "
          "\"You arrogant piece of Ettin fecies.  I am going to destroy you.\"  Doomsblade waves "
          "her axe high, and a unit of elite Borcks surrounds you.",
          kStoryOfficeRefused);
      return;
    // The pact ends the chain: the office is closed before the evil ending plays.
    case kStoryOfficePactAccepted:
      Screens().Hide(Name());
      Screens().Close(Name());
      PlayEvilEnding(EvilEnding::OfficePact);
      return;
    case kStoryOfficeRefused:
      RefusalChain();
      return;
    // The apparition's Continue marks the explosion and hands the screen over to the explosion
    // screen.
    case kStoryOfficeApparition:
      Game().StoryEvent = kStoryOfficeExplosion;
      HandOver(Name(), screen::kExplode);
      return;
    // Any other story event leaves the click without effect.
    default:
      return;
  }
}

// The plain exit: the office is closed and the town is shown again.
void Office::Leave() {
  Screens().Hide(Name());
  Screens().Close(Name());
  Screens().Show(screen::kGenericTown);
}

// After a refusal, six messages set up Reznick's arrival. Then comes the elite Borcks fight, whose
// scene leads to the apparition.
void Office::RefusalChain() {
  Screens().Hide(Name());
  Screens().Close(Name());
  SayAll({{"     You kind of people are pathetic.  I'm glad I have the chance to...", ""},
          {story_text::kOfficeArrow, "Rez!"},
          {story_text::kOfficeArmy, "You and what army?  Oh, THAT army!"},
          {story_text::kOfficeSon, ""},
          {story_text::kOfficeAxe, ""},
          {story_text::kOfficeCharge, "Here we go!"}});
  StartOfficeFight(kStoryOfficeEliteBorcks);
}

// ---- The explosion.

const ui::ControlRow kExplodeRows[] = {
    {.kind = ui::Kind::Image,
     .name = "Image1",
     .twips = {120, 120, 7920, 4170},
     .caption = "Explode_Image1"},
    {.kind = ui::Kind::Label,
     .name = "Label1",
     .twips = {240, 4320, 7815, 1575},
     .caption = story_text::kExplodeFarewell,
     .points = 9.75,
     .fore = ui::kWhite,
     .flags = ui::kTransparent | ui::kWordWrap},
    {.kind = ui::Kind::Button,
     .name = "Command1",
     .twips = {2520, 5880, 3015, 495},
     .caption = kContinue,
     .points = 13.5},
};

class Explode : public ui::Screen {
 public:
  Explode();
  void OnActivate() override { ui::SetPointer(ui::Pointer::Arrow); }

 private:
  void Continue();
};

// A fixed screen: the explosion picture, the farewell text and one Continue button.
Explode::Explode() : ui::Screen(screen::kExplode) {
  ui::ApplyScreenRow(this, {.name = screen::kExplode,
                            .caption = "Ka-BOOM!",
                            .twips = {8175, 6435},
                            .back = kExplodeGrey});

  const ui::Form form = ui::PlaceRows(this, kExplodeRows);
  form.Get<ui::CommandButton>("Command1")->onClick = [this] { Continue(); };
}

// Ignores clicks once the screen is no longer visible. It clears StoryEvent and marks the office
// done for SardonisQuest before handing over to the town. Reznick's thanks and then the farewell
// text run in the closure given to HandOver.
void Explode::Continue() {
  if (!Screens().IsVisible(Name())) return;
  GameState& g = Game();
  g.StoryEvent = kStoryNone;
  g.SardonisQuest = kSardonisOfficeDone;
  HandOver(Name(), screen::kGenericTown, [&g] {
    ui::Say(ReznickThanks(g), ui::kEmptyTitle);
    ui::Say(
        "     \"As you wish,\" Reznick says with a nod and a bow.  \"Why did that clerk explode?\" "
        "you ask Reznick.  \"That was no clerk.  That was Samuel Warblade,\" states Reznick.  "
        "\"His body must have been posessed by Slynndar the Defiler.\"  He and his men leave the "
        "shop.  You hear a voice that says, \"Quickly, my Lancers, return to me.\"  It is time to "
        "report back to Zalbor.",
        ui::kEmptyTitle);
  });
}

}  // namespace

// Order matters here: the reward screen is hidden, the story event is set and the before messages
// are said, then the office is dressed and shown, the after messages are said, and only then does
// the scene's text appear.
void ReturnToOffice(double storyEvent) {
  const OfficeScene* scene = FindScene(storyEvent);
  if (!scene) return;
  if (scene->hideRewardFirst) Screens().Hide(kRewardScreen);
  // A scene storyEvent of 0 keeps the current event.
  if (scene->storyEvent != 0) Game().StoryEvent = scene->storyEvent;
  SayAll(scene->before);
  auto* office = Screens().Get<Office>(screen::kOffice);
  // If the office cannot be had, the before messages have already been said and the event already
  // set.
  if (!office) return;
  office->Dress(*scene);
  Screens().Show(screen::kOffice);
  SayAll(scene->after);
  // Showing the label last keeps the scene's text hidden until every after message has been said.
  if (auto* label = office->Find<ui::Label>("Label1")) label->SetVisible(true);
}

// Each screen name gets a factory that makes a fresh screen of its kind.
void RegisterOfficeScreens() {
  Screens().Register(screen::kOffice, [] { return std::make_unique<Office>(); });
  Screens().Register(screen::kExplode, [] { return std::make_unique<Explode>(); });
}

}  // namespace qm
