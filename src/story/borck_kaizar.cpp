// The Borck army at the mine's door, Kaizar the Destroyer and Harkus's forge.
#include <memory>
#include <vector>

#include "combat/battle_start.h"
#include "state/game_state.h"
#include "state/screen_names.h"
#include "story/borck_rules.h"
#include "story/screen_flow.h"
#include "story/story_screens.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/screen_manager.h"
#include "ui/services.h"

namespace qm {

namespace {

using screen::kBorckArmy;
using screen::kChooseYourWeapon;
using screen::kKaizar;

using ui::Kind;

// ---------------------------------------------------------------- BorckArmy

class BorckArmy : public ui::Screen {
 public:
  // Builds a picture, a word-wrapped label filled on each load, and one Continue button that hands
  // the player over to Kaizar.
  BorckArmy() : ui::Screen(kBorckArmy) {
    ui::ApplyScreenRow(this, {.name = kBorckArmy,
                              .caption = "This looks very bad",
                              .border = ui::Border::FixedDialog,
                              .twips = {8190, 6615}});
    static const ui::ControlRow kRows[] = {
        {.kind = Kind::Image,
         .name = "Image1",
         .twips = {240, 0, 7695, 4935},
         .caption = "BorckArmy_Image1"},
        {.kind = Kind::Label,
         .name = "Label1",
         .twips = {240, 4920, 7695, 1095},
         .flags = ui::kTransparent | ui::kWordWrap},
        {.kind = Kind::Button,
         .name = "Command1",
         .twips = {2640, 6000, 2775, 495},
         .caption = "Continue",
         .points = 18},
    };
    const ui::Form form = ui::PlaceRows(this, kRows);
    label_ = form.Get<ui::Label>("Label1");
    // Closing matters because view_ takes KaizarOpening only when a Kaizar object is built.
    form.Get<ui::CommandButton>("Command1")->onClick = [] {
      // Kaizar left hidden by an earlier pact (a game loaded since) starts
      // his dialogue afresh.
      HandOver(kBorckArmy, kKaizar, [] { ui::Screens().Close(kKaizar); });
    };
  }

  void OnLoad() override {
    ui::Say(GoodJobText(Game()), QStringLiteral("Good Job"));
    // The label's ending depends on BorckCampOutcome, through BorckArmyText.
    label_->SetCaption(BorckArmyText(Game()));
  }

 private:
  ui::Label* label_;
};

// ---------------------------------------------------------------- Kaizar

class Kaizar : public ui::Screen {
 public:
  // Each of the three buttons calls Reply with its own number; Present at the end shows the
  // opening dialogue straight away.
  Kaizar() : ui::Screen(kKaizar) {
    ui::ApplyScreenRow(this,
                       {.name = kKaizar, .caption = "Kaizar the Destroyer", .twips = {8205, 6405}});
    SetNoInitialFocus(true);  // most replies end in his fight
    static const ui::ControlRow kRows[] = {
        {.kind = Kind::Label,
         .name = "Label1",
         .twips = {120, 120, 5055, 5655},
         .points = 9.75,
         .flags = ui::kWordWrap},
        {.kind = Kind::Image, .name = "KaizarPic", .twips = {5280, 240, 2655, 2655}},
        {.kind = Kind::Label,
         .name = "Label2",
         .twips = {2760, 4200, 2415, 375},
         .caption = "Your reply:",
         .points = 13.5,
         .back = ui::kCyan,
         .flags = ui::kBorder | ui::kCentre},
        {.kind = Kind::Button,
         .name = "Command1",
         .twips = {720, 4680, 6615, 495},
         .points = 8.25,
         .flags = ui::kWordWrap},
        {.kind = Kind::Button,
         .name = "Command2",
         .twips = {720, 5280, 6615, 495},
         .points = 8.25,
         .flags = ui::kWordWrap},
        {.kind = Kind::Button,
         .name = "Command3",
         .twips = {720, 5880, 6615, 495},
         .points = 8.25,
         .flags = ui::kWordWrap},
    };
    const ui::Form form = ui::PlaceRows(this, kRows);
    text_ = form.Get<ui::Label>("Label1");
    picture_ = form.Get<ui::Image>("KaizarPic");
    reply_ = form.Get<ui::Label>("Label2");
    for (int k = 0; k < 3; ++k) {
      // k from 0 to 2 finds Command1 to Command3 and sends replies 1 to 3.
      buttons_[k] = form.Get<ui::CommandButton>(QStringLiteral("Command%1").arg(k + 1));
      buttons_[k]->onClick = [this, k] { Reply(k + 1); };
    }
    Present();
  }

  // The picture is set by name on every load.
  void OnLoad() override { picture_->SetPicture(QStringLiteral("Borck")); }

 private:
  void Reply(int button) {
    GameState& g = Game();
    // KaizarDialogue rewrites view_ in place and says what comes next. Present runs before the
    // switch, so the screen always reflects the updated view, even when it is hidden next.
    const KaizarNext next = KaizarDialogue(g, view_, button);
    Present();
    switch (next) {
      case KaizarNext::Stay:
        DropFocus();  // new replies: none of them holds the keyboard
        return;
      case KaizarNext::Pact:
        // Hidden before the pact's messages; the screen is not closed, so it stays loaded behind
        // GenericTown.
        ui::Screens().Hide(kKaizar);
        MakeKaizarPact(g);
        ui::Screens().Show(screen::kGenericTown);
        return;  // Kaizar stays loaded, hidden
      case KaizarNext::Refused:
        // On refusal, the prejudice message comes after hiding, and the fight follows.
        ui::Screens().Hide(kKaizar);
        RefuseKaizar();
        Fight();
        return;
      case KaizarNext::Attack:
        // Unlike refusal, the attack message is said while Kaizar is still visible.
        AttackKaizar();
        ui::Screens().Hide(kKaizar);
        Fight();
        return;
    }
  }

  // Closing rather than hiding means the next showing builds a new Kaizar, with its opening
  // dialogue.
  static void Fight() {
    ui::Screens().Close(kKaizar);
    StartScriptedFight(FightId::Kaizar);
  }

  // Shows the dialogue as it stands.
  void Present() {
    text_->SetCaption(view_.text);
    reply_->SetVisible(view_.replyShown);
    for (int k = 0; k < 3; ++k) {
      buttons_[k]->SetCaption(view_.captions[k]);
      buttons_[k]->SetVisible(view_.shown[k]);
    }
    // Only the third button's font follows the view, because OnlyContinue puts its larger Continue
    // caption on that button.
    buttons_[2]->SetFontSize(view_.command3Points);
  }

  // Set once per object, from KaizarOpening.
  KaizarView view_ = KaizarOpening();
  ui::Label* text_;
  ui::Image* picture_;
  ui::Label* reply_;
  ui::CommandButton* buttons_[3];
};

// ---------------------------------------------------------------- ChooseYourWeapon

class ChooseYourWeapon : public ui::Screen {
 public:
  // The weapon buttons are not in the fixed rows; they are built from kVornWeapons.
  ChooseYourWeapon() : ui::Screen(kChooseYourWeapon) {
    ui::ApplyScreenRow(
        this, {.name = kChooseYourWeapon, .caption = "Choose Your Weapon", .twips = {7380, 5565}});
    static const ui::ControlRow kRows[] = {
        {.kind = Kind::Label,
         .name = "Label1",
         .twips = {120, 120, 4095, 1815},
         .caption = "What kind of weapon would like?",
         .points = 18,
         .flags = ui::kWordWrap},
        {.kind = Kind::Image, .name = "EnchantressPicture", .twips = {4320, 120, 2760, 2745}},
    };
    const ui::Form form = ui::PlaceRows(this, kRows);
    question_ = form.Get<ui::Label>("Label1");
    picture_ = form.Get<ui::Image>("EnchantressPicture");
    // The weapon buttons: two columns of four, in the order of the weapons.
    std::vector<ui::ControlRow> buttons;
    for (size_t k = 0; k < kVornWeapons.size(); ++k) {
      // For k = 5, column is 1 and row is 1, giving the button a position of x 3960 and y 3600
      // twips.
      const int column = static_cast<int>(k) / 4;
      const int row = static_cast<int>(k) % 4;
      buttons.push_back(ui::ButtonRow(kVornWeapons[k].button,
                                      {240 + 3720 * column, 3000 + 600 * row, 3255, 495},
                                      kVornWeapons[k].caption));
    }
    const ui::Form weapons = ui::PlaceRows(this, buttons);
    for (const VornWeapon& weapon : kVornWeapons) {
      // The code is captured by value, so each button forges its own weapon and then moves to the
      // next member.
      weapons.Get<ui::CommandButton>(weapon.button)->onClick = [this, code = weapon.code] {
        ForgeWeapon(Game(), code);
        Next();
      };
    }
  }

  void OnLoad() override {
    picture_->SetPicture(QStringLiteral("Harkus"));
    // CurrentMember is reset to 0 so that NextForgingMember begins at member 1.
    Game().CurrentMember = 0;
    Next();
  }

 private:
  void Next() {
    GameState& g = Game();
    // NextForgingMember skips the golem and sets CurName, which the question then uses.
    if (NextForgingMember(g)) {
      question_->SetCaption(ForgingQuestion(g));
      return;
    }
    // Once every member has a weapon, the screen is hidden, FinishForging shows HarkusWeapons
    // through its step, and then this screen is closed.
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
  // Each name maps to a factory that makes a new screen object.
  screens.Register(kBorckArmy, [] { return std::make_unique<BorckArmy>(); });
  screens.Register(kKaizar, [] { return std::make_unique<Kaizar>(); });
  screens.Register(kChooseYourWeapon, [] { return std::make_unique<ChooseYourWeapon>(); });
}

}  // namespace qm
