// The wizard's study: Zalbor3, where the party reports and reads the history
// of the Light Lancers, and Zalbor4, where the wizard asks for its pledge.
#include <memory>

#include "state/game_state.h"
#include "state/screen_names.h"
#include "state/story_codes.h"
#include "story/story_screens.h"
#include "story/story_texts.h"
#include "story/wizard_history_rules.h"
#include "ui/colours.h"
#include "ui/controls.h"
#include "ui/pointer.h"
#include "ui/screen_manager.h"
#include "ui/services.h"

namespace qm {

namespace {

using ui::Screens;

constexpr std::uint32_t kPledgeBack = 0x00FFFFC0;

ui::Image* ZalborPicture(ui::Screen* screen) {
  auto* picture = new ui::Image(screen, "ZalborPicture", QRect(4080, 240, 2760, 2745));
  picture->SetBorder(true);
  return picture;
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
  SetCaption("Zalbor Speaks");
  SetBorder(ui::Border::FixedSingle);
  SetClientSize(7035, 5700);
  CenterInDesign();
  page_ = new ui::Label(this, "Label1", QRect(120, 120, 3855, 5415), HistoryPage(0));
  page_->SetFontSize(9.75);
  page_->SetTransparent(true);
  page_->SetWordWrap(true);
  page_->SetVisible(false);
  ZalborPicture(this);
  continue_ = new ui::CommandButton(this, "Command1", QRect(4080, 4920, 2775, 615), "Continue");
  continue_->SetFontSize(13.5);
  continue_->SetVisible(false);
  continue_->onClick = [this] { AdvanceZalborHistory(); };
}

void ZalborSpeaks::OnLoad() {
  Find<ui::Image>("ZalborPicture")->SetPicture("Zalbor");
  GiveZalborReport(Game());
  page_->SetVisible(true);
  continue_->SetVisible(true);
}

void ZalborSpeaks::AdvanceZalborHistory() {
  const int page = AdvanceHistoryPage(Game());
  if (page < kHistoryPages) {
    page_->SetCaption(HistoryPage(page));
    return;
  }
  Screens().Hide(Name());
  TellSargonyExpress();
  Screens().Show(screen::kZalbor4);
  Screens().Close(Name());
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
  SetCaption("The Pledge");
  SetBorder(ui::Border::FixedSingle);
  SetClientSize(7035, 5970);
  CenterInDesign();
  SetBackColor(kPledgeBack);
  auto* request =
      new ui::Label(this, "Label1", QRect(120, 120, 3855, 3375), story_text::kPleaseDestroyHim);
  request->SetFontSize(12);
  request->SetTransparent(true);
  request->SetWordWrap(true);
  ZalborPicture(this);
  const std::function<void()> handlers[] = {[this] { Retirement(); }, [this] { Insult(); },
                                            [this] { ThePrice(); }, [this] { AcceptPledge(); }};
  for (int i = 0; i < 4; ++i) {
    const PledgeAnswer& answer = kPledgeAnswers[i];
    auto* b = new ui::CommandButton(this, answer.button, QRect(480, 3600 + 600 * i, 6015, 495),
                                    answer.party);
    b->SetFontSize(8.25);
    b->SetWordWrap(true);
    b->onClick = handlers[i];
  }
}

void ThePledge::OnLoad() {
  Find<ui::Image>("ZalborPicture")->SetPicture("Zalbor");
  for (const PledgeAnswer& answer : kPledgeAnswers) {
    Find<ui::CommandButton>(answer.button)->SetCaption(AnswerCaption(answer, Game().PartySize));
  }
}

void ThePledge::Retirement() {
  Screens().Hide(Name());
  Retire(Game());
  ui::SetPointer(ui::Pointer::Hourglass);
  Screens().Show(screen::kRegskorn);
  Screens().Close(Name());
}

void ThePledge::Insult() {
  Screens().Hide(Name());
  InsultZalbor(Game());
  Screens().Show(screen::kYouLose);
  Screens().Close(Name());
  Game().GameOver = 1;
}

void ThePledge::ThePrice() {
  AskForTheMillion(Game());
  FindControl("Command3")->SetEnabled(false);
}

void ThePledge::AcceptPledge() {
  Screens().Hide(Name());
  if (!PledgeAndTakeMagnus(Game())) {
    ui::EndProgram();
    return;
  }
  ui::Say(story_text::kTeleported, ui::kEmptyTitle);
  Screens().Close(Name());
  Game().TownNumber = 1;
  Screens().Show(screen::kMapScreen);
  Game().MainQuestStage = kMainQuestPledged;
}

}  // namespace

void RegisterWizardHistoryScreens() {
  Screens().Register(screen::kZalbor3, [] { return std::make_unique<ZalborSpeaks>(); });
  Screens().Register(screen::kZalbor4, [] { return std::make_unique<ThePledge>(); });
}

}  // namespace qm
