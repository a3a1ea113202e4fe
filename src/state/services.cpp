/*
 * Clears the saved numeric items through two tables of pointers to members: one for the top-level
 * GameState fields and one applied to each party slot. It also gives each service two forms, one
 * on a passed GameState and one on Game(). The static_assert ties the table sizes to kResetItems,
 * so the tables and that count cannot drift apart without a compile error. GiveItemToParty writes
 * the shared working fields CurrentMember, CurItem, CurName and ItemInHand as it walks the party.
 * DrawStandingMemberName reseeds the random generator on every call.
 */
#include "state/services.h"

#include <cmath>

#include "state/codes.h"
#include "ui/paths.h"
#include "ui/services.h"

namespace qm {

namespace {

// The top-level numeric items of the saved part.
constexpr double GameState::*kResetTopLevel[] = {
    &GameState::TownNumber,  &GameState::StoryEvent,     &GameState::PartySize,
    &GameState::WizardQuest, &GameState::WellQuest,      &GameState::SardonisQuest,
    &GameState::ReznickDeal, &GameState::MainQuestStage, &GameState::SaletesVisited,
    &GameState::HarpQuest,   &GameState::HarpistFreed,   &GameState::SlavesFreed,
    &GameState::SpareFlag,   &GameState::BreakinArmed,   &GameState::CaveRaining,
    &GameState::PartyGold,   &GameState::RudenessCount,  &GameState::GrainQuest,
    &GameState::OgreQuest,   &GameState::RedMageQuest,
};

// The numeric fields of a member slot, pack slots apart.
constexpr double PartyMember::*kResetMemberFields[] = {
    &PartyMember::Race,        &PartyMember::Sex,         &PartyMember::Class,
    &PartyMember::Strength,    &PartyMember::Dexterity,   &PartyMember::Intelligence,
    &PartyMember::Charisma,    &PartyMember::MaxHP,       &PartyMember::HP,
    &PartyMember::Armor,       &PartyMember::Weapon,      &PartyMember::Trainings,
    &PartyMember::SpecialUses, &PartyMember::SpellPoints, &PartyMember::MaxSpellPoints,
    &PartyMember::Spare,
};

// The 20 top-level items, plus the 16 member fields and the pack slots of every party slot, must
// add up to 146.
static_assert(std::size(kResetTopLevel) +
                      kPartySlots * (std::size(kResetMemberFields) + kPackSlots) ==
                  kResetItems,
              "the reset covers the 146 numeric saved items");

}  // namespace

void ResetGameState(GameState& g) {
  for (auto field : kResetTopLevel) g.*field = 0;
  // Walks every slot up to kPartySlots, not just PartySize, so slots beyond the current party are
  // cleared too.
  for (int k = 1; k <= kPartySlots; ++k) {
    PartyMember& m = g.Member(k);
    for (auto field : kResetMemberFields) m.*field = 0;
    // The pack slots are left out of kResetMemberFields and cleared here in one go.
    m.Item.fill(0);
  }
}

void ResetGameState() {
  ResetGameState(Game());
}

void PlaySoundEffect(const GameState& g, int n) {
  const QString file = SoundEffectFile(n, g.CurWeapon);
  // An empty file name from SoundEffectFile means the number has no sound, so nothing is played.
  if (file.isEmpty()) return;
  ui::PlayFile(ui::FindDataFile(g.GamePath, ui::InstalledDataDir(), file));
}

void PlaySoundEffect(int n) {
  PlaySoundEffect(Game(), n);
}

bool GiveItemToParty(GameState& g, double itemCode) {
  for (int k = 1; k <= g.PartySize; ++k) {
    PartyMember& m = g.Member(k);
    // The member's state is copied into the working fields before its pack is searched, so a full
    // member still leaves the copy on that member.
    g.CurrentMember = k;
    g.CurItem = m.Item;
    g.CurName = m.Name;
    g.ItemInHand = itemCode;
    for (int j = 1; j <= kPackSlots; ++j) {
      // The search reads the CurPack copy, not the member's own pack; both are written below so
      // they stay in step.
      if (g.CurPack(j) != 0) continue;
      g.CurPack(j) = g.ItemInHand;
      m.Pack(j) = g.ItemInHand;
      return true;
    }
  }
  // Reached when PartySize is below 1 or every reached pack is full.
  return false;
}

bool GiveItemToParty(double itemCode) {
  return GiveItemToParty(Game(), itemCode);
}

std::optional<QString> DrawStandingMemberName(const GameState& g, float clockDivisor) {
  // The seed comes from the clock divided by clockDivisor, so the draw depends on the moment of
  // the call.
  ui::Randomize(ui::SecondsSinceMidnight() / clockDivisor);
  // With PartySize 4 and Rnd giving 0.6, floor(2.4) is 2 and the member drawn is 3.
  const double k = 1 + std::floor(g.PartySize * ui::Rnd());
  const PartyMember& m = g.Member(k);
  if (m.HP > 0) return m.Name;
  return std::nullopt;
}

void PickRandomMemberName(GameState& g) {
  // Only a standing member's name replaces RandomMemberName.
  if (std::optional<QString> name = DrawStandingMemberName(g, 1.0f)) g.RandomMemberName = *name;
}

void PickRandomMemberName() {
  PickRandomMemberName(Game());
}

}  // namespace qm
