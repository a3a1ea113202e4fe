/*
 * Works out what the arrival dialog offers at the current place and what its Enter button does.
 * OfferArrival refreshes TownName and names at most one special option. EnterPlace checks
 * TownNumber and the story fields, shows the place's messages, moves those fields on and returns
 * an Entry naming the screen the caller opens next. CastleGateText, AskAboutCustoms and
 * SetCaveEntrance serve the screens and options that follow.
 */
#include "world/arrival.h"

#include "state/item_codes.h"
#include "state/services.h"
#include "state/story_codes.h"
#include "state/town_numbers.h"
#include "ui/services.h"
#include "world/world_model.h"

namespace qm {

namespace {

// Two separate checks. The slum remark shows while the wizard's quest is unstarted or rejected.
// The cursed-land text shows only on the first visit after the quest is accepted. Either way
// Saletes' own screen follows.
Entry EnterSaletes(GameState& g) {
  if (g.WizardQuest == 0 || g.WizardQuest == kWizardQuestRejected) {
    ui::Say("Wow.  What an awful place.  Why would anyone live in such a slum?",
            "Welcome to Saletes!!!");
  }
  if (g.WizardQuest == kWizardQuestAccepted && g.SaletesVisited == 0) {
    ui::Say(
        "   Upon entering the hamlet of Saletes, it quickly becomes apparent to you that the voice "
        "in the cave was right.  The land is definetly cursed.  It is strange standing on the "
        "border between Saletes and the rest of the world.  Green grass and trees give way to "
        "brown muck and dead plants within a single step.  You all shiver at the thought of the "
        "powerful magic that could do this.",
        "Yuck.  Muck.");
    // Marks the description as seen, so later visits skip it.
    g.SaletesVisited = 1;
  }
  return Entry::Saletes;
}

// GenericEvent is set before returning, so the generic story screen knows to show the gate scene.
// Every HarpQuest value other than 1 gets a refusal, and the dialog stays open.
Entry EnterCastle(GameState& g) {
  if (g.HarpQuest == 1) {
    g.GenericEvent = kSceneKeepGate;
    return Entry::CastleGate;
  }
  if (g.HarpQuest == 2 || g.HarpQuest == 3) {
    ui::Say("The castle has been cleared of all evil.  You don't need to go there.",
            ui::kEmptyTitle);
  } else {
    ui::Say("You should not enter the castle of someone you don't know.", ui::kEmptyTitle);
  }
  return Entry::StayOpen;
}
}  // namespace

ArrivalOffer OfferArrival(GameState& g) {
  ArrivalOffer offer;
  // Only a known place renames; for any other TownNumber the dialog offers the TownName left from
  // before.
  if (FindPlace(g.TownNumber)) g.TownName = PlaceName(g.TownNumber, g.HarpQuest);
  offer.townName = g.TownName;
  // Both checks leave special empty unless they match, so most places offer no special option.
  if (g.TownNumber == kTownWenbury && g.WizardQuest > 0) offer.special = "Enter the Cave";
  if (g.TownNumber == kTownPintaria) offer.special = "Ask About Customs";
  return offer;
}

// The first matching check wins. For example, Carrowsville at any stage other than
// kMainQuestVornForged falls through to the ordinary town.
Entry EnterPlace(GameState& g) {
  if (g.TownNumber == kTownSaletes) return EnterSaletes(g);
  if (g.TownNumber == kCastle) return EnterCastle(g);
  if (g.TownNumber == kTownCarrowsville && g.MainQuestStage == kMainQuestVornForged) {
    ui::Say(
        "     As you enter the town, you hear a loud noise coming from the lake.  You turn and run "
        "toward the lake to see what is making the noise.",
        ui::kEmptyTitle);
    // Moving the stage on makes the lake scene happen once; the next entry reaches the ordinary
    // town.
    g.MainQuestStage = kMainQuestCastleRisen;
    return Entry::LakeRises;
  }
  if (g.TownNumber == kTownAnvilton && g.GrainQuest == 1) {
    // GrainQuest moves past 1 before the scroll is given, so the delivery and the reward happen
    // only once.
    g.GrainQuest = 2;
    ui::Say(
        "     You deliver the grain to the guards outside the city of Anvilton.  \"Thank you very "
        "much,\" says one of the guards.  \"We were in great need of that grain.  Here is the "
        "scroll that we promised.\"",
        ui::kEmptyTitle);
    GiveItemToParty(g, kGlitterScroll);
    return Entry::StayOpen;
  }
  return Entry::Town;
}

QString CastleGateText() {
  return QStringLiteral(
      "When you approach the gate to Golconda's Keep, some guards come out to stop you.  \"In the "
      "name of Golconda, I command you to stop!\" shouts one guard.  You attack the guards.");
}

void AskAboutCustoms() {
  ui::Say("You decide to ask the guard at the gate of the town about the local customs.",
          ui::kEmptyTitle);
  ui::Say(
      "\"The main rule to follow while visiting Pintaria is to always be polite,\" replies the "
      "young Sprite guard.",
      ui::kEmptyTitle);
}

// Puts the party at the cave's fixed starting position and facing; nothing else is changed.
void SetCaveEntrance(GameState& g) {
  g.CaveX = 2;
  g.CaveY = 1;
  g.CaveFacing = 1;
}

}  // namespace qm
