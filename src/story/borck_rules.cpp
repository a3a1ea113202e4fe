/*
 * Holds the rules behind the Borck scenes, apart from any widgets: texts chosen by
 * BorckCampOutcome, the Kaizar dialogue, and the forging loop. KaizarDialogue takes the button
 * pressed and the view's current step, rewrites the KaizarView in place, and returns a KaizarNext
 * for the screen to act on. MakeKaizarPact, RefuseKaizar and AttackKaizar carry out the dialogue's
 * endings. NextForgingMember advances CurrentMember across the party, skipping the golem.
 * ForgeWeapon stores the chosen code for that member, and FinishForging moves MainQuestStage on.
 */
#include "story/borck_rules.h"

#include <algorithm>

#include "combat/battle_rules.h"
#include "party/premade_characters.h"
#include "state/item_codes.h"
#include "state/story_codes.h"
#include "state/town_numbers.h"
#include "story/story_texts.h"
#include "ui/services.h"

namespace qm {

namespace {

// BorckArmyText appends the text of each row whose outcome equals BorckCampOutcome; any other
// value adds nothing.
struct CampOutcomeText {
  double outcome;
  const char* text;
};

const CampOutcomeText kCampOutcomeTexts[] = {
    {kBorckCampSlaughtered,
     "You deduce that the Borcks must have heard the screams of the women you slaughtered, and "
     "come to avenge their deaths.  You may have made a huge mistake."},
    {kBorckCampSpared,
     "Apparently, the women and children that you left alive went and told their husbands and "
     "fathers, who were somewhere else, about your invasion into their camp.  Magnus adds up your "
     "odds of survival, and finds them to equal \"slim to none.\""},
};

const char* const kFlatteryAnswer =
    "     Save your pathetic, insincere flattery for someone else.  You obviously have no honor "
    "if you believe that flattery will help your cause.  Prepare to die an insincere coward's "
    "death!";

const char* const kWrathAnswer =
    "     You mercilessly killed our women and slaughtered our children.  A crime such as this "
    "cannot go without punishment.  You will suffer the wrath of the mighty Borck armies!";

// kCr separates the paragraphs of Kaizar's answer when the camp was spared.
QString SparedAnswer() {
  return QStringLiteral(
             "     Kaizar first appears angry, but then his face shows signs of sadness.  You have "
             "never seen sadness on the face of a Borck.") +
         story_text::kCr +
         "     \"We have never had any love for your people.  You find us ugly and shun us.  Your "
         "kind seeks to destroy those who are different.  It is in your nature." +
         story_text::kCr + story_text::kKaizarHonorableRace + story_text::kCr +
         "     The Green One enslaves our women, and turns them into the evil witches that you "
         "have encountered.  This camp was one of the three secret camps in which we hide our "
         "women.  " +
         "You saved them from being brought to the Green One to be turned into witches.";
}

QString OfferText() {
  return QStringLiteral(
             "     You see, the large Borck that you killed, Tarmac, was a devoted follower of the "
             "Green One.  He, his guards, and his witches were not here to protect the women, they "
             "were here to bring them to the Green One.") +
         story_text::kCr + story_text::kKaizarEasyToHate;
}

// The two captions differ only by a trailing space; OnlyContinue chooses one according to the
// step.
const QString kContinueToFight = QStringLiteral("Continue ");
const QString kContinueToOffer = QStringLiteral("Continue");
constexpr double kContinuePoints = 18;

// Only Command3 is left, leading on as the step says.
void OnlyContinue(KaizarView& view, KaizarStep step) {
  // For example, Flattered gives "Continue " on the third button only, hides the reply label, and
  // sets the font to 18 points.
  view.step = step;
  view.replyShown = false;
  view.shown = {false, false, true};
  // Only Explained leads on to the offer; Flattered and Wrath lead to the fight.
  view.captions[2] = step == KaizarStep::Explained ? kContinueToOffer : kContinueToFight;
  view.command3Points = kContinuePoints;
}

// Shows only the accept and refuse buttons. kStoryKaizarOffer has the same value as kStoryUgh.
void MakeOffer(GameState& g, KaizarView& view) {
  view.step = KaizarStep::Offer;
  view.text = OfferText();
  view.captions[0] = QStringLiteral("We accept your offer.  Your womenfolk will be set free.");
  view.captions[1] = QStringLiteral("No.  Your kind cannot be trusted.");
  view.shown = {true, true, false};
  g.StoryEvent = kStoryKaizarOffer;
}

void Explain(const GameState& g, KaizarView& view) {
  // A slaughtered camp gets the wrath answer, and the third button then leads to Attack.
  if (g.BorckCampOutcome == kBorckCampSlaughtered) {
    OnlyContinue(view, KaizarStep::Wrath);
    view.text = kWrathAnswer;
    return;
  }
  OnlyContinue(view, KaizarStep::Explained);
  // A spared camp gets Kaizar's sad answer; Explained still moves on to the offer.
  if (g.BorckCampOutcome == kBorckCampSpared) view.text = SparedAnswer();
  // Any other outcome leaves Kaizar's question standing.
}

}  // namespace

QString GoodJobText(const GameState& g) {
  // Member 1's name is always the one used as the speaker.
  return "     As you open the door to leave the Heart of Dramere, you pat yourselves on the back "
         "for a job well done.  You have the ore, now all you have to do is get it forged into "
         "weapons.  " +
         g.Member(1).Name +
         " says, \"I'll treat everyone to a Dwarven Ale when this is all over with.  You know, "
         "this really hasn't been that...\"";
}

QString BorckArmyText(const GameState& g) {
  QString text = "     " + g.Member(1).Name +
                 "'s face suddenly drops.  A huge army of Borcks stands before you.  Thousands of "
                 "Borcks have been patiently waiting for you to ascend from the mines.  ";
  // Each row is checked, so at most the matching outcome's text is added.
  for (const CampOutcomeText& row : kCampOutcomeTexts) {
    if (row.outcome == g.BorckCampOutcome) text += row.text;
  }
  return text;
}

KaizarView KaizarOpening() {
  KaizarView view;
  view.text = story_text::kKaizarGreeting;
  view.captions = {
      QStringLiteral("We are sorry we entered your lands uninvited, oh mighty Kaizar.  You are "
                     "obviously the greatest warrior to ever walk on Dramere."),
      QStringLiteral("It was necessary for us to enter your lands, mighty Kaizar.  An evil demon "
                     "seeks to destroy our world, and many believe that your people are "
                     "involved."),
      QStringLiteral("We have come to rid the world of your evil.  You are followers of Slynndar "
                     "the Defiler, and must be destroyed."),
  };
  view.shown = {true, true, true};
  return view;
}

// With a spared camp, button 2 leads to Explained, then button 3 to Offer, then button 1 to Pact
// or button 2 to Refused. Button 1 first leads to Flattered. Button 3 at any step except Explained
// returns Attack.
KaizarNext KaizarDialogue(GameState& g, KaizarView& view, int button) {
  const bool offer = view.step == KaizarStep::Offer;
  switch (button) {
    case 1:
      if (offer) return KaizarNext::Pact;
      OnlyContinue(view, KaizarStep::Flattered);
      view.text = kFlatteryAnswer;
      return KaizarNext::Stay;
    case 2:
      if (offer) return KaizarNext::Refused;
      Explain(g, view);
      return KaizarNext::Stay;
    case 3:
      if (view.step == KaizarStep::Explained) {
        MakeOffer(g, view);
        return KaizarNext::Stay;
      }
      return KaizarNext::Attack;
    // An unknown button number leaves the view unchanged.
    default:
      return KaizarNext::Stay;
  }
}

void MakeKaizarPact(GameState& g) {
  ui::Say(story_text::kKaizarThanks, ui::kEmptyTitle);
  ui::Say(
      "     You certainly have your work cut out for you.  First you must get your weapons "
      "forged from this Vorn Ore.  With so little time to do so, you realize that you must "
      "bring the ore to the greatest weaponsmith in the land.  Who could you bring it to?  "
      "Second, you must save the Borck women from Slynndar.",
      ui::kEmptyTitle);
  ui::Say("You make your way back to Guggldyzow.", ui::kEmptyTitle);
  // The stage and town are set after the three messages; the screen then shows GenericTown.
  g.MainQuestStage = kMainQuestKaizarPact;
  g.TownNumber = kTownGuggldyzow;
}

void RefuseKaizar() {
  ui::Say(story_text::kKaizarPrejudice, QStringLiteral("Prejudice = Blindness"));
}

void AttackKaizar() {
  ui::Say("You attack the huge Borck.", ui::kEmptyTitle);
}

// The order sets the layout: the first four go down the left column and the last four down the
// right.
const std::array<VornWeapon, 8> kVornWeapons = {{
    {"Command1", "Vorn Long Sword", kVornLongSword},
    {"Command2", "Vorn Mace", kVornMace},
    {"Command3", "Vorn Dagger", kVornDagger},
    {"Command4", "Vorn Spear", kVornSpear},
    {"Command5", "Vorn Nunchucks", kVornNunchucks},
    {"Command6", "Vorn Battle Axe", kVornBattleAxe},
    {"Command7", "Vorn Crossbow", kVornCrossbow},
    {"Command8", "Vorn Morningstar", kVornMorningstar},
}};

bool NextForgingMember(GameState& g) {
  // Capping at kPartySlots keeps CurrentMember within the slots even if PartySize is larger. For
  // example, with PartySize 3 and member 2 the golem, the calls return member 1, then member 3,
  // then false.
  const int last = std::min(static_cast<int>(g.PartySize), kPartySlots);
  while (g.CurrentMember < last) {
    g.CurrentMember += 1;
    if (IsTheGolem(g.Member(g.CurrentMember))) continue;
    g.CurName = g.Member(g.CurrentMember).Name;
    return true;
  }
  return false;
}

QString ForgingQuestion(const GameState& g) {
  return "What kind of weapon would " + g.CurName + " like?";
}

void ForgeWeapon(GameState& g, double code) {
  g.ItemInHand = code;
  // The weapon goes into the last pack slot, replacing whatever was there; ItemInHand also holds
  // the code.
  g.Member(g.CurrentMember).Pack(kPackSlots) = code;
}

QString ForgedWord(int weapons) {
  // A count below 2 from PlayersInParty gives the singular word.
  return weapons < 2 ? QStringLiteral("weapon") : QStringLiteral("weapons");
}

void FinishForging(GameState& g, const std::function<void()>& showShop) {
  const QString word = ForgedWord(PlayersInParty(g));
  ui::Say(
      "     \"Okay,\" says Harkus.  \"I will work all night to get the job done.  Zalborius has "
      "already paid for your stay at the inn tonight, while I finish forging the " +
          word + ".  Rest assured, my work will be second to none.\"",
      QStringLiteral("Harkus will come through"));
  ui::Say(
      "You spend the night at the inn, and catch a few hours rest.  You return to Harkus's "
      "shop early in the morning.",
      ui::kEmptyTitle);
  // The stage is set before showShop runs, so the shop appears with MainQuestStage already at
  // kMainQuestVornForged; an empty step is skipped.
  g.MainQuestStage = kMainQuestVornForged;
  if (showShop) showShop();
  ui::Say("     I have finished forging the " + word +
              ".  I think you will approve.  May the power of good be with you!",
          ui::kEmptyTitle);
  ui::Say(
      "     Magnus gets a strange look on his stone face.  (He appears to be thinking!)  After "
      "a few moments, his eyes light up.  Magnus says, \"Master Zalborius said to bring you to "
      "Carrowsville after you got the weapons made.\"",
      QStringLiteral("Magnus Remembers Something"));
}

}  // namespace qm
