// The Borck army after the mines, Kaizar's dialogue and the forging of the
// Vorn weapons: the rules behind the screens BorckArmy, Kaizar and
// ChooseYourWeapon.
#pragma once

#include <QString>
#include <array>
#include <functional>

#include "state/game_state.h"

namespace qm {

// ---- The army at the mine's door.

// The "Good Job" box BorckArmy gives while it loads.
QString GoodJobText(const GameState& g);
// BorckArmy's Label1: the army and what the camp's outcome made of it.
QString BorckArmyText(const GameState& g);

// ---- Kaizar.

// Where the dialogue stands. The screen keeps it with the captions it shows;
// nothing is decided from text read back from a control.
enum class KaizarStep {
  Question,   // the three replies
  Flattered,  // the flattery answered; "Continue " leads to the fight
  Wrath,      // the slaughter answered; "Continue " leads to the fight
  Explained,  // the explanation heard; "Continue" leads to the offer
  Offer,      // accept or refuse
};

// What a click leads to once the screen shows the new view.
enum class KaizarNext { Stay, Pact, Refused, Attack };

struct KaizarView {
  KaizarStep step = KaizarStep::Question;
  QString text;                     // Label1
  std::array<QString, 3> captions;  // Command1 to Command3
  std::array<bool, 3> shown{};      // Command1 to Command3
  bool replyShown = true;           // Label2 "Your reply:"
  double command3Points = 8.25;
};

// The view Kaizar opens with.
KaizarView KaizarOpening();

// A click on reply button 1 to 3: updates the view (and StoryEvent, 1 when
// the offer is made) and tells what follows.
KaizarNext KaizarDialogue(GameState& g, KaizarView& view, int button);

// The pact: three boxes, then MainQuestStage 3 and Guggldyzow. The caller
// hides Kaizar before and shows the town after.
void MakeKaizarPact(GameState& g);
// The refusal's box ("Prejudice = Blindness").
void RefuseKaizar();
// The attack's box.
void AttackKaizar();

// ---- The forging.

struct VornWeapon {
  const char* button;
  const char* caption;
  double code;
};
extern const std::array<VornWeapon, 8> kVornWeapons;

// Moves on to the next member to be asked: true with CurName set, false when
// no one is left. The golem is passed over (he joined last and gets no
// weapon); in a party of six players, all six are asked.
bool NextForgingMember(GameState& g);
// "What kind of weapon would <CurName> like?"
QString ForgingQuestion(const GameState& g);
// Puts the weapon into Item5 of the member asked, over whatever it held.
void ForgeWeapon(GameState& g, double code);
// "weapon" for one weapon forged, "weapons" for more.
QString ForgedWord(int weapons);
// The night at the inn and the morning at Harkus's: the boxes in order,
// MainQuestStage 4 before showShop runs, the last two boxes after it.
void FinishForging(GameState& g, const std::function<void()>& showShop);

}  // namespace qm
