// Every field of GameState by its game name, for tests that fill the whole
// record with distinct values and compare it field by field.
#pragma once

#include <QString>
#include <functional>
#include <initializer_list>
#include <set>
#include <string>
#include <vector>

#include "state/game_state.h"
#include "state/member_copy.h"

namespace qmtest {

struct FieldRef {
  std::string name;
  std::function<double*(qm::GameState&)> number;  // null for a text field
  std::function<QString*(qm::GameState&)> text;   // null for a number field
};

inline std::vector<FieldRef> AllGameStateFields() {
  std::vector<FieldRef> f;
  const auto num = [&f](std::string name, std::function<double*(qm::GameState&)> get) {
    f.push_back({std::move(name), std::move(get), nullptr});
  };
  const auto txt = [&f](std::string name, std::function<QString*(qm::GameState&)> get) {
    f.push_back({std::move(name), nullptr, std::move(get)});
  };
#define QM_NUM(x) num(#x, [](qm::GameState& g) { return &g.x; })
#define QM_TXT(x) txt(#x, [](qm::GameState& g) { return &g.x; })
  QM_NUM(CurrentMember);
  QM_NUM(CurRace);
  QM_NUM(CurSex);
  QM_NUM(CurClass);
  QM_TXT(CurName);
  QM_NUM(CurStrength);
  QM_NUM(CurDexterity);
  QM_NUM(CurIntelligence);
  QM_NUM(CurCharisma);
  QM_NUM(CurMaxHP);
  QM_NUM(CurHP);
  QM_NUM(CurArmor);
  QM_NUM(CurWeapon);
  QM_NUM(CurSpecialUses);
  QM_NUM(CurSpellPoints);
  QM_NUM(CurSpare);
  QM_NUM(ViewMaxHP);
  for (int j = 1; j <= qm::kPackSlots; ++j) {
    num("CurItem" + std::to_string(j), [j](qm::GameState& g) { return &g.CurPack(j); });
    num("ItemKind" + std::to_string(j), [j](qm::GameState& g) { return &g.ItemKind[j - 1]; });
  }
  QM_NUM(ItemInHand);
  QM_NUM(LookupItemKind);
  QM_NUM(SelectedSlot);
  QM_NUM(SwapTemp);
  QM_NUM(EquipRefused);
  QM_NUM(UseMode);
  QM_NUM(SellMode);
  QM_NUM(TradeMode);
  QM_NUM(EquipMode);
  QM_NUM(DropMode);
  QM_NUM(EnchantMode);
  QM_NUM(ShopKind);
  QM_NUM(PriceTier);
  QM_NUM(AtEnchantress);
  QM_NUM(PickedTrainings);
  QM_NUM(TrainStrength);
  QM_NUM(TrainStamina);
  QM_NUM(TrainDexterity);
  QM_NUM(StoryEvent);
  QM_NUM(GenericEvent);
  QM_NUM(BreakinPending);
  QM_TXT(RandomMemberName);
  QM_NUM(NameCheatState);
  QM_NUM(BattleKind);
  QM_NUM(InCombat);
  QM_NUM(BattleScreenOpen);
  QM_NUM(MonsterHeldRounds);
  QM_NUM(MockBattleLost);
  QM_NUM(PartyFled);
  QM_NUM(GameOver);
  QM_NUM(CaveX);
  QM_NUM(CaveY);
  QM_NUM(CaveFacing);
  QM_NUM(MazeFacing);
  QM_TXT(MazeFile);
  QM_NUM(TownNumber);
  QM_TXT(TownName);
  QM_TXT(InnkeeperName);
  QM_TXT(ScrollKeeperName);
  QM_NUM(TownRace);
  QM_NUM(DebugMode);
  QM_TXT(MonsterGroupName);
  QM_NUM(MonsterCount);
  QM_NUM(MonsterStrength);
  QM_NUM(MonsterDefense);
  QM_NUM(MonsterMaxHP);
  QM_NUM(MonsterSpellPoints);
  QM_NUM(MonsterSpellType);
  QM_NUM(MonstersStanding);
  QM_NUM(MonsterGroupHP);
  QM_NUM(RudenessCount);
  QM_NUM(GrainQuest);
  QM_NUM(OgreQuest);
  QM_NUM(RedMageQuest);
  QM_NUM(HarpQuest);
  QM_NUM(PartySize);
  QM_NUM(PartyGold);
  QM_NUM(WizardQuest);
  QM_NUM(WellQuest);
  QM_NUM(SardonisQuest);
  QM_NUM(ReznickDeal);
  QM_NUM(MainQuestStage);
  QM_NUM(SaletesVisited);
  QM_NUM(HarpistFreed);
  QM_NUM(SlavesFreed);
  QM_NUM(BreakinArmed);
  QM_NUM(CaveRaining);
  QM_NUM(SpareFlag);
  QM_NUM(ChickenFlight);
  QM_NUM(BorckCampOutcome);
  QM_TXT(GamePath);
#undef QM_NUM
#undef QM_TXT
  for (int k = 1; k <= qm::kPartySlots; ++k) {
    const std::string m = "Member" + std::to_string(k);
    const auto mnum = [&](const char* field, double qm::PartyMember::*p) {
      num(m + field, [k, p](qm::GameState& g) { return &(g.Member(k).*p); });
    };
    mnum("Race", &qm::PartyMember::Race);
    mnum("Sex", &qm::PartyMember::Sex);
    mnum("Class", &qm::PartyMember::Class);
    txt(m + "Name", [k](qm::GameState& g) { return &g.Member(k).Name; });
    mnum("Strength", &qm::PartyMember::Strength);
    mnum("Dexterity", &qm::PartyMember::Dexterity);
    mnum("Intelligence", &qm::PartyMember::Intelligence);
    mnum("Charisma", &qm::PartyMember::Charisma);
    mnum("MaxHP", &qm::PartyMember::MaxHP);
    mnum("HP", &qm::PartyMember::HP);
    mnum("Armor", &qm::PartyMember::Armor);
    mnum("Weapon", &qm::PartyMember::Weapon);
    for (int j = 1; j <= qm::kPackSlots; ++j) {
      num(m + "Item" + std::to_string(j),
          [k, j](qm::GameState& g) { return &g.Member(k).Pack(j); });
    }
    mnum("Trainings", &qm::PartyMember::Trainings);
    mnum("SpecialUses", &qm::PartyMember::SpecialUses);
    mnum("SpellPoints", &qm::PartyMember::SpellPoints);
    mnum("MaxSpellPoints", &qm::PartyMember::MaxSpellPoints);
    mnum("Spare", &qm::PartyMember::Spare);
  }
  return f;
}

// A value of its own for field i under a given seed: fractions that need
// many digits, so a lossy number format shows.
inline double DistinctNumber(int i, int seed) {
  return (i + 1) * 1.1 + seed * 1000.0 + 0.01;
}
inline QString DistinctText(const std::string& name, int seed) {
  return QString(" %1 %2 ").arg(QString::fromStdString(name)).arg(seed);
}

// Gives every field of g a value of its own.
inline void FillDistinct(qm::GameState& g, int seed) {
  const std::vector<FieldRef> fields = AllGameStateFields();
  for (size_t i = 0; i < fields.size(); ++i) {
    if (fields[i].number) *fields[i].number(g) = DistinctNumber(static_cast<int>(i), seed);
    if (fields[i].text) *fields[i].text(g) = DistinctText(fields[i].name, seed);
  }
}

// A state whose fields all differ and that a saved-game load accepts
// (PartySize 0 to 6, TownNumber 0 to 16).
inline qm::GameState LoadableDistinctState(int seed, double partySize, double townNumber) {
  qm::GameState g;
  FillDistinct(g, seed);
  g.PartySize = partySize;
  g.TownNumber = townNumber;
  return g;
}

// The names of the fields whose values differ between a and b.
inline std::set<std::string> ChangedFields(qm::GameState a, qm::GameState b) {
  std::set<std::string> changed;
  for (const FieldRef& f : AllGameStateFields()) {
    const bool same = f.number ? *f.number(a) == *f.number(b) : *f.text(a) == *f.text(b);
    if (!same) changed.insert(f.name);
  }
  return changed;
}

// Every field of one party slot: "Member3Race", "Member3Item1", ...
inline std::set<std::string> SlotFields(int k) {
  const std::string prefix = "Member" + std::to_string(k);
  std::set<std::string> names;
  for (const FieldRef& f : AllGameStateFields()) {
    if (f.name.rfind(prefix, 0) == 0) names.insert(f.name);
  }
  return names;
}

// The given fields behind a prefix: Fields("Member3", {"Race"}) is {"Member3Race"}.
inline std::set<std::string> Fields(const std::string& prefix,
                                    std::initializer_list<const char*> names) {
  std::set<std::string> out;
  for (const char* name : names) out.insert(prefix + name);
  return out;
}

inline std::set<std::string> Union(std::initializer_list<std::set<std::string>> parts) {
  std::set<std::string> out;
  for (const auto& part : parts) out.insert(part.begin(), part.end());
  return out;
}

// What a character record (a character file, a pre-made character) holds, as
// fields of slot k, and as fields of the working copy (the maximum hit points
// apart: each place says where it puts them).
inline std::set<std::string> RecordSlotFields(int k) {
  return Fields("Member" + std::to_string(k), {"Race", "Sex", "Class", "Name", "Strength",
                                               "Dexterity", "Intelligence", "Charisma", "MaxHP"});
}
inline std::set<std::string> RecordCopyFieldsBesidesMaxHP() {
  return Fields(
      "Cur", {"Race", "Sex", "Class", "Name", "Strength", "Dexterity", "Intelligence", "Charisma"});
}
// Every field of the working copy the slot pair carries, without the record's.
inline std::set<std::string> WorkingCopyFieldsBesidesTheRecord() {
  std::set<std::string> names =
      Fields("Cur", {"HP", "Armor", "Weapon", "SpecialUses", "SpellPoints", "Spare"});
  for (int j = 1; j <= qm::kPackSlots; ++j) names.insert("CurItem" + std::to_string(j));
  return names;
}
// Every field of the working copy that the slot pair carries.
inline std::set<std::string> WorkingCopyFields() {
  return Union({RecordCopyFieldsBesidesMaxHP(), {"CurMaxHP"}, WorkingCopyFieldsBesidesTheRecord()});
}

// Whether the working copy holds slot k whole (as CopyMemberToCurrent leaves it).
inline bool WorkingCopyHoldsSlot(const qm::GameState& g, int k) {
  qm::GameState copied = g;
  qm::CopyMemberToCurrent(copied, k);
  return copied == g;
}

}  // namespace qmtest
