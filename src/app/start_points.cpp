/*
 * Turns the nine cheat start points into game state from tables of field assignments. Each
 * StartPoint carries up to three FieldValue lists: before is written ahead of building the party,
 * after and then once the party is prepared and Magnus has his own gear. A later write to the same
 * field wins, so preparation can be overridden by after, and after by then. RunStartPoint applies
 * all of this and only then closes the main menu and opens the point's screens.
 */
#include "app/start_points.h"

#include "party/party_preparation.h"
#include "party/premade_characters.h"
#include "state/screen_names.h"
#include "state/services.h"
#include "state/town_numbers.h"
#include "ui/screen_manager.h"
#include "ui/services.h"

namespace qm {

namespace {

using G = GameState;

// The same two values Begin's last page sets, so a quick start lands in Wenbury just as a normal
// new game does.
constexpr FieldValue kQuickStart[] = {{&G::TownNumber, kTownWenbury}, {&G::BreakinArmed, 1}};
constexpr FieldValue kZalborsCave[] = {
    {&G::TownNumber, kTownWenbury},
    {&G::BreakinArmed, 0},
    {&G::CaveX, 2},
    {&G::CaveY, 1},
    {&G::CaveFacing, 1},
    {&G::CaveRaining, 1},
};
constexpr FieldValue kHarkusShop[] = {{&G::TownNumber, kTownSaletes},
                                      {&G::BreakinArmed, 0},
                                      {&G::CaveRaining, 0},
                                      {&G::WizardQuest, 1}};
constexpr FieldValue kWell[] = {
    {&G::TownNumber, kTownSaletes}, {&G::BreakinArmed, 0}, {&G::CaveRaining, 0},
    {&G::WizardQuest, 1},           {&G::WellQuest, 1},
};
// Written before the party is built and prepared; the quest-two town is set only after, through
// kQuestTwo.
constexpr FieldValue kQuestTwoBefore[] = {
    {&G::WizardQuest, 2}, {&G::WellQuest, 2}, {&G::SardonisQuest, 0}};
constexpr FieldValue kQuestTwo[] = {{&G::TownNumber, kTownWenbury}};
constexpr FieldValue kQuestThree[] = {
    {&G::TownNumber, kTownWenbury},
    {&G::BreakinArmed, 1},
    {&G::CaveX, 2},
    {&G::CaveY, 1},
    {&G::CaveFacing, 1},
    {&G::CaveRaining, 0},
    {&G::WizardQuest, 2},
    {&G::SardonisQuest, 2},
    {&G::ReznickDeal, 1},
    {&G::WellQuest, 2},
};
// The three golem points all use kQuestThree as their after list and one of these tables as then,
// so for Guggldyzow, kTownGuggldyzow replaces kQuestThree's kTownWenbury.
constexpr FieldValue kGuggldyzow[] = {
    {&G::PartyGold, 1000}, {&G::MainQuestStage, 1}, {&G::TownNumber, kTownGuggldyzow}};
constexpr FieldValue kHeartOfDramere[] = {
    {&G::PartyGold, 1000}, {&G::MainQuestStage, 1}, {&G::BorckCampOutcome, 1}};
constexpr FieldValue kKintukki[] = {{&G::PartyGold, 1000},
                                    {&G::MainQuestStage, 5},
                                    {&G::ChickenFlight, 1},
                                    {&G::BorckCampOutcome, 1}};

// An empty list for a point that leaves before, after or then unused; SetFields runs over it zero
// times.
constexpr std::span<const FieldValue> kNone;

// Writes each value through its pointer to member in table order, so every targeted field is a
// double of GameState.
void SetFields(GameState& g, std::span<const FieldValue> fields) {
  for (const FieldValue& f : fields) g.*(f.field) = f.value;
}

}  // namespace

// Field order: menu name, caption, party, before, after, then, hidden screen, shown screen, well
// message. Only Harkus's Shop loads a hidden screen (Saletes) and only the Well shows the well
// message first.
const std::array<StartPoint, kStartPointCount> kStartPoints = {{
    {"mnuQuickStart", "&Quick Start", StartParty::Premade, kNone, kQuickStart, kNone, nullptr,
     screen::kGenericTown, false},
    {"mnuZalborsCave", "Start at &Zalbor's Cave", StartParty::Premade, kNone, kZalborsCave, kNone,
     nullptr, screen::kCave, false},
    {"mnuHarkusShop", "Start at &Harkus's Shop", StartParty::Premade, kNone, kHarkusShop, kNone,
     screen::kSaletes, screen::kHarkusWeapons, false},
    {"mnuWell", "Start in the &Well", StartParty::Premade, kNone, kWell, kNone, nullptr,
     screen::kDam, true},
    {"mnuQuestTwo", "Start on Quest &Two", StartParty::Premade, kQuestTwoBefore, kQuestTwo, kNone,
     nullptr, screen::kGenericTown, false},
    {"mnuQuestThree", "Start at Zalbor's Cave - Quest Th&ree", StartParty::Premade, kNone,
     kQuestThree, kNone, nullptr, screen::kCave, false},
    {"mnuGuggldyzow", "Start in Guggldy&zow", StartParty::Golem, kNone, kQuestThree, kGuggldyzow,
     nullptr, screen::kMapScreen, false},
    {"mnuDramere", "Start after the Heart of Dram&ere", StartParty::Golem, kNone, kQuestThree,
     kHeartOfDramere, nullptr, screen::kBorckArmy, false},
    {"mnuKintukki", "Start on &Kintukki", StartParty::Golem, kNone, kQuestThree, kKintukki, nullptr,
     screen::kMapScreen, false},
}};

// Slots count from 1; clears size + 1 up to kPartySlots inclusive, so a size of kPartySlots or
// more clears nothing.
void ClearSlotsAbove(GameState& g, int size) {
  for (int k = size + 1; k <= kPartySlots; ++k) g.Member(k) = PartyMember{};
}

// PartySize is set first: 3 for the golem party, else 2. Slots 1 and 2 always get M Brask and then
// Tobin Carrow.
void BuildStartParty(GameState& g, StartParty party) {
  const bool golem = party == StartParty::Golem;
  g.PartySize = golem ? 3 : 2;
  ClearSlotsAbove(g, static_cast<int>(g.PartySize));
  PutPremadeIntoSlot(g, PremadeId::MBrask, 1);
  PutPremadeIntoSlot(g, PremadeId::TobinCarrow, 2);
  if (golem) PutPremadeIntoSlot(g, PremadeId::Magnus, 3);
}

// Magnus's weapon and armour are copied from his premade after PreparePartyForAdventure, replacing
// whatever it gave slot 3; the after and then lists come last so they override anything
// preparation set.
void ApplyStartPoint(GameState& g, const StartPoint& point) {
  SetFields(g, point.before);
  BuildStartParty(g, point.party);
  PreparePartyForAdventure(g);
  if (point.party == StartParty::Golem) {
    g.Member(3).Weapon = Premade(PremadeId::Magnus).Weapon;
    g.Member(3).Armor = Premade(PremadeId::Magnus).Armor;
  }
  SetFields(g, point.after);
  SetFields(g, point.then);
}

// The state is complete before any screen changes, so ShowWellMessage and the screen being shown
// read the new state; the main menu closes before the hidden screen loads.
void RunStartPoint(const StartPoint& point) {
  ApplyStartPoint(Game(), point);
  ui::Screens().Close(screen::kMainMenu);
  if (point.loadHidden) ui::Screens().Load(point.loadHidden);
  if (point.wellMessage) ShowWellMessage(Game());
  ui::Screens().Show(point.screen);
}

}  // namespace qm
