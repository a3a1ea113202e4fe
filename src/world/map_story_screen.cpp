// The map's story events: the chicken flight on Timer1, the guided trip and
// the visit to the Red Mage's castle.
#include <utility>

#include "combat/battle_start.h"
#include "state/screen_names.h"
#include "state/services.h"
#include "state/story_codes.h"
#include "ui/controls.h"
#include "ui/pointer.h"
#include "ui/screen_manager.h"
#include "ui/shapes.h"
#include "world/map_screen.h"
#include "world/map_story.h"
#include "world/town_options.h"

namespace qm {

void MapScreen::StartFlight() {
  // Once under way, a new activation does not start it again.
  if (timer1_->TimerEnabled()) return;
  // Busy from here on: no click or key reaches the map, nor any screen but
  // the castle's maze it lands in, until the map closes at the landing.
  flightBlock_ = ui::Screens().Block({screen::kMazeScreen}, this);
  Find<ui::Image>("ChickenMan")->SetVisible(true);
  you_->SetVisible(false);
  for (int k = 0; k < kNeighbourSlots; ++k) {
    Find<ui::Shape>(QStringLiteral("Hilight(%1)").arg(k))->SetVisible(false);
  }
  Game().StoryEvent = 1;
  timer1_->SetTimerEnabled(true);
}

void MapScreen::FlightTick() {
  ui::SetPointer(ui::Pointer::Hourglass);
  const FlightStep tick = AdvanceFlight(Game());
  if (tick.sound) PlaySoundEffect(kChickenSound);
  auto* chicken = Find<ui::Image>("ChickenMan");
  if (!tick.landed) {
    const QRect r = chicken->DesignRect();
    chicken->Move(r.left() + kFlightDx, r.top() + kFlightDy);
    return;
  }
  timer1_->SetTimerEnabled(false);
  ui::SetPointer(ui::Pointer::Arrow);
  // The castle's first level is checked and entered first: with a bad one
  // the flight has not ended.
  if (!EnterCastleLevel()) {
    FlightRefused();
    return;
  }
  ui::MsgBox(LandingText(), ui::Buttons::Ok, ui::Icon::None, QStringLiteral("The Buck Stops Here"));
  ui::MsgBox(FarewellText(Game()), ui::Buttons::Ok, ui::Icon::None,
             QStringLiteral("Gee.  I hope he doesn't get hijacked!"));
  if (!Alive()) return;
  chicken->SetVisible(false);
  FinishFlight(Game());
  ui::Screens().Hide(screen::kMapScreen);
  ui::Screens().Close(screen::kMapScreen);
}

// The castle's level was refused (its box said why). The map is as it was
// before the flight: Kintukki gone back to his start, the party's marker on
// its place and the places around it lit. Lifting the block gives the map
// its input back (no new activation); the flight starts again on the map's
// next one.
void MapScreen::FlightRefused() {
  auto* chicken = Find<ui::Image>("ChickenMan");
  chicken->SetVisible(false);
  chicken->Move(kChickenManRect.left, kChickenManRect.top);
  you_->SetVisible(true);
  ShowNeighbours();
  ui::Screens().Lift(std::exchange(flightBlock_, 0));
}

void MapScreen::GuidedTrip() {
  if (tripRan_ || Busy()) return;
  tripRan_ = true;
  std::unique_ptr<Journey> trip = NewJourney();
  for (int leg = 0; leg < 3; ++leg) {
    trip->Walk(kGuidedTripLegs[leg]);
    const TripMessage m = TripRemark(leg);
    trip->Message(m.text, m.title);
  }
  trip->Fight(FightStart(FightId::BorckTrip, Game()));
  const TripMessage rejoin = TripRemark(3);
  trip->Message(rejoin.text, rejoin.title);
  trip->Walk(kGuidedTripLegs[3]);
  const TripMessage goodbye = TripRemark(4);
  trip->Message(goodbye.text, goodbye.title);
  trip->Then([] {
    ui::Screens().Close(screen::kMapScreen);
    Game().GenericEvent = kSceneBorckCamp;
    ShowScene(screen::kGenericScreen, BorckCampsText(), kBorckCampsTextSize, kBorckCampsCaption);
  });
  Run(std::move(trip));
}

void MapScreen::VisitRedMageCastle() {
  if (Busy()) return;
  const RedMageVisit visit = ChooseRedMageVisit(Game());
  if (visit == RedMageVisit::Nothing) return;
  if (visit == RedMageVisit::Empty) {
    ui::MsgBox(QStringLiteral("You do not want to go there.  It is empty."), ui::Buttons::Ok,
               ui::Icon::None, QString(""));
    return;
  }
  std::unique_ptr<Journey> walk = NewJourney();
  walk->Walk(kRedMageWalkOut);
  walk->Message(RedMageApproachText());
  if (visit == RedMageVisit::Fight) {
    walk->Message(QStringLiteral("You attack the knights."), QStringLiteral("Liars."));
    walk->Then([] {
      ui::Screens().Hide(screen::kMapScreen);
      ui::Screens().Close(screen::kMapScreen);
      StartScriptedFight(FightId::RedKnights);
    });
  } else {
    walk->Message(QStringLiteral("You leave the castle."));
    walk->Walk(kRedMageWalkBack);
  }
  Run(std::move(walk));
}

}  // namespace qm
