// The wizard's study: Zalbor3, where the party reports and reads the history
// of the Light Lancers, and Zalbor4, where the wizard asks for its pledge.
#include <memory>
#include <vector>

#include "state/game_state.h"
#include "state/screen_names.h"
#include "state/story_codes.h"
#include "state/town_numbers.h"
#include "story/screen_flow.h"
#include "story/story_screens.h"
#include "story/story_texts.h"
#include "story/wizard_history_rules.h"
#include "ui/colours.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/pointer.h"
#include "ui/screen_manager.h"
#include "ui/services.h"

namespace qm {

namespace {

using ui::Screens;

// The pledge screen's background colour, handed to ApplyScreenRow as its back colour.
constexpr std::uint32_t kPledgeBack = ui::kPaleCyan;

// Both screens show the wizard beside their text.
constexpr ui::ControlRow kZalborPictureRow = {.kind = ui::Kind::Image,
                                              .name = "ZalborPicture",
                                              .twips = {4080, 240, 2760, 2745},
                                              .flags = ui::kBorder};

// Zalbor3's layout. The page label already holds page 0 of the history. The label and Continue
// both start hidden, and OnLoad shows them only after the report's messages have been said.
const ui::ControlRow kSpeaksRows[] = {
    {.kind = ui::Kind::Label,
     .name = "Label1",
     .twips = {120, 120, 3855, 5415},
     .caption = story_text::kHistoryPage0,
     .points = 9.75,
     .flags = ui::kTransparent | ui::kWordWrap | ui::kHidden},
    kZalborPictureRow,
    {.kind = ui::Kind::Button,
     .name = "Command1",
     .twips = {4080, 4920, 2775, 615},
     .caption = "Continue",
     .points = 13.5,
     .flags = ui::kHidden},
};

// The request, the wizard, and the four answers with their captions for a
// party (a party of one gets its own on load).
std::vector<ui::ControlRow> PledgeRows() {
  // The request label and the wizard's picture come first, and the loop below appends the four
  // answer buttons after them.
  std::vector<ui::ControlRow> rows = {
      {.kind = ui::Kind::Label,
       .name = "Label1",
       .twips = {120, 120, 3855, 3375},
       .caption = story_text::kPleaseDestroyHim,
       .points = 12,
       .flags = ui::kTransparent | ui::kWordWrap},
      kZalborPictureRow,
  };
  // Each button sits 600 twips below the last, so i from 0 to 3 gives tops of 3600, 4200, 4800 and
  // 5400. Names and party captions come from kPledgeAnswers in the same order the constructor uses
  // to bind handlers.
  for (int i = 0; i < 4; ++i) {
    rows.push_back({.kind = ui::Kind::Button,
                    .name = kPledgeAnswers[i].button,
                    .twips = {480, 3600 + 600 * i, 6015, 495},
                    .caption = kPledgeAnswers[i].party,
                    .points = 8.25,
                    .flags = ui::kWordWrap});
  }
  return rows;
}

// ---------------------------------------------------------------- Zalbor3

class ZalborSpeaks : public ui::Screen {
 public:
  ZalborSpeaks();
  void OnLoad() override;

 private:
  void AdvanceZalborHistory();
  ui::Label* page_;
  ui::CommandButton* continue_;
};

ZalborSpeaks::ZalborSpeaks() : ui::Screen(screen::kZalbor3) {
  ui::ApplyScreenRow(this,
                     {.name = screen::kZalbor3, .caption = "Zalbor Speaks", .twips = {7035, 5700}});
  const ui::Form form = ui::PlaceRows(this, kSpeaksRows);
  page_ = form.Get<ui::Label>("Label1");
  continue_ = form.Get<ui::CommandButton>("Command1");
  // Continue is the only way through the history. Each click turns one page through the StoryEvent
  // counter kept in the game state.
  continue_->onClick = [this] { AdvanceZalborHistory(); };
}

void ZalborSpeaks::OnLoad() {
  Find<ui::Image>("ZalborPicture")->SetPicture("Zalbor");
  // The report resets StoryEvent before any page is turned. Running it here, ahead of the first
  // Continue click, makes the page count start from that reset.
  GiveZalborReport(Game());
  page_->SetVisible(true);
  continue_->SetVisible(true);
}

void ZalborSpeaks::AdvanceZalborHistory() {
  // AdvanceHistoryPage returns 1 to 4 for a page still to show, or kHistoryPages once the pages
  // run out. For example, a counter at 4 becomes 5, is reset, and 5 comes back, so the screen
  // hands over.
  const int page = AdvanceHistoryPage(Game());
  if (page < kHistoryPages) {
    page_->SetCaption(HistoryPage(page));
    return;
  }
  // The move from this screen to Zalbor4 is given the two closing messages as its callback.
  HandOver(Name(), screen::kZalbor4, [] { TellSargonyExpress(); });
}

// ---------------------------------------------------------------- Zalbor4

class ThePledge : public ui::Screen {
 public:
  ThePledge();
  void OnLoad() override;

 private:
  void Retirement();
  void Insult();
  void ThePrice();
  void AcceptPledge();
};

ThePledge::ThePledge() : ui::Screen(screen::kZalbor4) {
  ui::ApplyScreenRow(this, {.name = screen::kZalbor4,
                            .caption = "The Pledge",
                            .twips = {7035, 5970},
                            .back = kPledgeBack});
  SetNoInitialFocus(true);  // retirement and the insult end the game
  const ui::Form form = ui::PlaceRows(this, PledgeRows());
  // These handlers follow the order of kPledgeAnswers, so index i binds Command1 to Command4 to
  // Retirement, Insult, ThePrice and AcceptPledge. Reordering either array swaps what the answers
  // do.
  const std::function<void()> handlers[] = {[this] { Retirement(); }, [this] { Insult(); },
                                            [this] { ThePrice(); }, [this] { AcceptPledge(); }};
  for (int i = 0; i < 4; ++i) {
    form.Get<ui::CommandButton>(kPledgeAnswers[i].button)->onClick = handlers[i];
  }
}

void ThePledge::OnLoad() {
  Find<ui::Image>("ZalborPicture")->SetPicture("Zalbor");
  // Captions are picked again on every load, so they follow the party size at that moment. A party
  // below 2 gets the singular wording.
  for (const PledgeAnswer& answer : kPledgeAnswers) {
    Find<ui::CommandButton>(answer.button)->SetCaption(AnswerCaption(answer, Game().PartySize));
  }
}

void ThePledge::Retirement() {
  // Inside the hand-over to Regskorn, the party is emptied to size 0 and the pointer becomes an
  // hourglass.
  HandOver(Name(), screen::kRegskorn, [] {
    Retire(Game());
    ui::SetPointer(ui::Pointer::Hourglass);
  });
}

void ThePledge::Insult() {
  HandOver(Name(), screen::kYouLose, [] { InsultZalbor(Game()); });
  // GameOver is set right after the hand-over to the defeat screen is requested.
  Game().GameOver = 1;
}

void ThePledge::ThePrice() {
  AskForTheMillion(Game());
  // Whether the player answered Yes or No, the price button is disabled afterwards, so this screen
  // cannot ask for the million again.
  FindControl("Command3")->SetEnabled(false);
}

void ThePledge::AcceptPledge() {
  // The screen is hidden before the ore, golem and teleport messages, then closed. The town is set
  // to Wenbury before the map screen is shown, and the quest stage is set last. These steps run
  // whether or not Magnus joined.
  Screens().Hide(Name());
  PledgeAndTakeMagnus(Game());
  ui::Say(story_text::kTeleported, ui::kEmptyTitle);
  Screens().Close(Name());
  Game().TownNumber = kTownWenbury;
  Screens().Show(screen::kMapScreen);
  Game().MainQuestStage = kMainQuestPledged;
}

}  // namespace

void RegisterWizardHistoryScreens() {
  // Each factory call builds a fresh screen object, owned through the returned unique_ptr.
  Screens().Register(screen::kZalbor3, [] { return std::make_unique<ZalborSpeaks>(); });
  Screens().Register(screen::kZalbor4, [] { return std::make_unique<ThePledge>(); });
}

}  // namespace qm
