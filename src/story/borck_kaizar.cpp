// The Borck army at the mine's door, Kaizar the Destroyer and Harkus's forge.
#include <memory>

#include "combat/battle_start.h"
#include "state/game_state.h"
#include "state/screen_names.h"
#include "story/borck_rules.h"
#include "story/story_screens.h"
#include "ui/controls.h"
#include "ui/screen_manager.h"
#include "ui/services.h"

namespace qm {

namespace {

using screen::kBorckArmy;
using screen::kChooseYourWeapon;
using screen::kKaizar;

// A label with its look: points, colours and border.
struct LabelRow {
  const char* name;
  QRect twips;
  double points;
  const char* caption;
};

struct ButtonRow {
  const char* name;
  QRect twips;
  double points;
  const char* caption;
};

ui::Label* MakeLabel(ui::Screen* s, const LabelRow& row) {
  auto* label = new ui::Label(s, row.name, row.twips, row.caption);
  label->SetFontSize(row.points);
  label->SetWordWrap(true);
  return label;
}

ui::CommandButton* MakeButton(ui::Screen* s, const ButtonRow& row) {
  auto* button = new ui::CommandButton(s, row.name, row.twips, row.caption);
  button->SetFontSize(row.points);
  return button;
}

// ---------------------------------------------------------------- BorckArmy

class BorckArmy : public ui::Screen {
 public:
  BorckArmy() : ui::Screen(kBorckArmy) {
    SetCaption("This looks very bad");
    SetBorder(ui::Border::FixedDialog);
    SetClientSize(8190, 6615);
    CenterInDesign();
    SetBackColor(0x00C0C0C0);
    new ui::Image(this, "Image1", QRect(240, 0, 7695, 4935), "BorckArmy_Image1");
    label_ = MakeLabel(this, {"Label1", QRect(240, 4920, 7695, 1095), 8.25, ""});
    label_->SetTransparent(true);
    MakeButton(this, {"Command1", QRect(2640, 6000, 2775, 495), 18, "Continue"})->onClick = [] {
      ui::Screens().Hide(kBorckArmy);
      // Kaizar left hidden by an earlier pact (a game loaded since) starts
      // his dialogue afresh.
      ui::Screens().Close(kKaizar);
      ui::Screens().Show(kKaizar);
      ui::Screens().Close(kBorckArmy);
    };
  }

  void OnLoad() override {
    ui::Say(GoodJobText(Game()), QStringLiteral("Good Job"));
    label_->SetCaption(BorckArmyText(Game()));
  }

 private:
  ui::Label* label_;
};

// ---------------------------------------------------------------- Kaizar

class Kaizar : public ui::Screen {
 public:
  Kaizar() : ui::Screen(kKaizar) {
    SetCaption("Kaizar the Destroyer");
    SetBorder(ui::Border::FixedSingle);
    SetClientSize(8205, 6405);
    CenterInDesign();
    text_ = MakeLabel(this, {"Label1", QRect(120, 120, 5055, 5655), 9.75, ""});
    picture_ = new ui::Image(this, "KaizarPic", QRect(5280, 240, 2655, 2655));
    reply_ = MakeLabel(this, {"Label2", QRect(2760, 4200, 2415, 375), 13.5, "Your reply:"});
    reply_->SetBackColor(0x00FFFF00);
    reply_->SetBorder(true);
    reply_->SetAlignment(ui::Align::Center);
    const ButtonRow replies[] = {
        {"Command1", QRect(720, 4680, 6615, 495), 8.25, ""},
        {"Command2", QRect(720, 5280, 6615, 495), 8.25, ""},
        {"Command3", QRect(720, 5880, 6615, 495), 8.25, ""},
    };
    for (int k = 0; k < 3; ++k) {
      buttons_[k] = MakeButton(this, replies[k]);
      buttons_[k]->onClick = [this, k] { Reply(k + 1); };
    }
    Present();
  }

  void OnLoad() override { picture_->SetPicture(QStringLiteral("Borck")); }

 private:
  void Reply(int button) {
    GameState& g = Game();
    const KaizarNext next = KaizarDialogue(g, view_, button);
    Present();
    switch (next) {
      case KaizarNext::Stay:
        return;
      case KaizarNext::Pact:
        ui::Screens().Hide(kKaizar);
        MakeKaizarPact(g);
        ui::Screens().Show(screen::kGenericTown);
        return;  // Kaizar stays loaded, hidden
      case KaizarNext::Refused:
        ui::Screens().Hide(kKaizar);
        RefuseKaizar();
        Fight();
        return;
      case KaizarNext::Attack:
        AttackKaizar();
        ui::Screens().Hide(kKaizar);
        Fight();
        return;
    }
  }

  static void Fight() {
    ui::Screens().Close(kKaizar);
    StartBattle(KaizarFight());
  }

  // Shows the dialogue as it stands.
  void Present() {
    text_->SetCaption(view_.text);
    reply_->SetVisible(view_.replyShown);
    for (int k = 0; k < 3; ++k) {
      buttons_[k]->SetCaption(view_.captions[k]);
      buttons_[k]->SetVisible(view_.shown[k]);
    }
    buttons_[2]->SetFontSize(view_.command3Points);
  }

  KaizarView view_ = KaizarOpening();
  ui::Label* text_;
  ui::Image* picture_;
  ui::Label* reply_;
  ui::CommandButton* buttons_[3];
};

// ---------------------------------------------------------------- ChooseYourWeapon

class ChooseYourWeapon : public ui::Screen {
 public:
  ChooseYourWeapon() : ui::Screen(kChooseYourWeapon) {
    SetCaption("Choose Your Weapon");
    SetBorder(ui::Border::FixedSingle);
    SetClientSize(7380, 5565);
    CenterInDesign();
    question_ = MakeLabel(
        this, {"Label1", QRect(120, 120, 4095, 1815), 18, "What kind of weapon would like?"});
    picture_ = new ui::Image(this, "EnchantressPicture", QRect(4320, 120, 2760, 2745));
    const QPoint places[] = {{240, 3000},  {240, 3600},  {240, 4200},  {240, 4800},
                             {3960, 3000}, {3960, 3600}, {3960, 4200}, {3960, 4800}};
    for (size_t k = 0; k < kVornWeapons.size(); ++k) {
      const VornWeapon& weapon = kVornWeapons[k];
      auto* button = MakeButton(
          this, {weapon.button, QRect(places[k], QSize(3255, 495)), 8.25, weapon.caption});
      button->onClick = [this, code = weapon.code] {
        ForgeWeapon(Game(), code);
        Next();
      };
    }
  }

  void OnLoad() override {
    picture_->SetPicture(QStringLiteral("Harkus"));
    Game().CurrentMember = 0;
    Next();
  }

 private:
  void Next() {
    GameState& g = Game();
    if (NextForgingMember(g)) {
      question_->SetCaption(ForgingQuestion(g));
      return;
    }
    ui::Screens().Hide(kChooseYourWeapon);
    FinishForging(g, [] { ui::Screens().Show(screen::kHarkusWeapons); });
    ui::Screens().Close(kChooseYourWeapon);
  }

  ui::Label* question_;
  ui::Image* picture_;
};

}  // namespace

void RegisterBorckScreens() {
  ui::ScreenManager& screens = ui::Screens();
  screens.Register(kBorckArmy, [] { return std::make_unique<BorckArmy>(); });
  screens.Register(kKaizar, [] { return std::make_unique<Kaizar>(); });
  screens.Register(kChooseYourWeapon, [] { return std::make_unique<ChooseYourWeapon>(); });
}

}  // namespace qm
