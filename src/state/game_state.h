// The one global record of the game. Every screen and rule reads and writes
// its fields directly through qm::Game(). Numbers are doubles (item codes hold
// fractions such as 7.91 and are compared exactly); texts are QStrings. A
// number nobody has set yet is 0, a text nobody has set yet is empty.
//
// The saved part (152 items: 146 numbers and the six member names) is written
// and read by files/saved_game.h; everything else lasts for the run only.
#pragma once

#include <QString>
#include <array>

namespace qm {

// Number of party slots and of pack slots per member.
inline constexpr int kPartySlots = 6;
inline constexpr int kPackSlots = 5;

// One party slot, Member1 to Member6. Every field is saved.
struct PartyMember {
  double Race = 0;   // RaceCode
  double Sex = 0;    // SexCode
  double Class = 0;  // ClassCode
  QString Name;      // empty in a slot that is not in use
  double Strength = 0;
  double Dexterity = 0;
  double Intelligence = 0;
  double Charisma = 0;
  double MaxHP = 0;
  double HP = 0;      // below 1 the member is down
  double Armor = 0;   // item code of the worn armour; 3 is clothing
  double Weapon = 0;  // item code of the weapon in hand; 0 is bare hands
  // The pack: Item[0] is Item1 ... Item[4] is Item5 (item codes, 0 empty).
  std::array<double, kPackSlots> Item{};
  double Trainings = 0;    // times trained, 0 to 5
  double SpecialUses = 0;  // 1 while the special power is ready
  double SpellPoints = 0;
  double MaxSpellPoints = 0;
  double Spare = 0;  // saved and loaded; nothing else uses it

  // Pack slot j, 1-based (Item1 to Item5). A j outside 1 to 5 gives a scratch
  // value that reads 0 and forgets what is written to it.
  double& Pack(int j);
  double Pack(int j) const;

  bool operator==(const PartyMember&) const = default;
};

// The working copy of one member: the member being served in battle, in the
// inventory, on the character sheet, in training, or the character being
// generated. Not saved.
struct CurrentMemberCopy {
  double CurrentMember = 0;  // 1 to 6
  double CurRace = 0;
  double CurSex = 0;
  double CurClass = 0;
  QString CurName;
  double CurStrength = 0;
  double CurDexterity = 0;
  double CurIntelligence = 0;
  double CurCharisma = 0;
  double CurMaxHP = 0;
  double CurHP = 0;
  double CurArmor = 0;
  double CurWeapon = 0;  // also picks the hit sound
  double CurSpecialUses = 0;
  double CurSpellPoints = 0;
  double CurSpare = 0;
  // CurItem[0] is CurItem1 ... CurItem[4] is CurItem5.
  std::array<double, kPackSlots> CurItem{};
  double ViewMaxHP = 0;

  // CurItem1 to CurItem5, 1-based; outside 1 to 5 a scratch value as Pack().
  double& CurPack(int j);
  double CurPack(int j) const;

  bool operator==(const CurrentMemberCopy&) const = default;
};

struct GameState : CurrentMemberCopy {
  // Items, inventory and shops (not saved).
  double ItemInHand = 0;
  std::array<double, kPackSlots> ItemKind{};  // ItemKind1 to ItemKind5
  double LookupItemKind = 0;
  double SelectedSlot = 0;
  double SwapTemp = 0;
  double EquipRefused = 0;
  double UseMode = 0;
  double SellMode = 0;
  double TradeMode = 0;
  double EquipMode = 0;
  double DropMode = 0;
  double EnchantMode = 0;
  double ShopKind = 0;
  double PriceTier = 0;
  double AtEnchantress = 0;

  // Training (not saved).
  double PickedTrainings = 0;
  double TrainStrength = 0;
  double TrainStamina = 0;
  double TrainDexterity = 0;

  // Story working state; only StoryEvent is saved.
  double StoryEvent = 0;
  double GenericEvent = 0;
  double BreakinPending = 0;
  QString RandomMemberName;
  double NameCheatState = 0;

  // Battle (not saved).
  double BattleKind = 0;
  double InCombat = 0;
  double BattleScreenOpen = 0;
  double MonsterHeldRounds = 0;
  double MockBattleLost = 0;
  double PartyFled = 0;
  double GameOver = 0;

  // Cave and maze start (not saved).
  double CaveX = 0;
  double CaveY = 0;
  double CaveFacing = 0;
  double MazeFacing = 0;
  QString MazeFile;

  // The place; only TownNumber is saved.
  double TownNumber = 0;  // the party's place, 1 to 16
  QString TownName;
  QString InnkeeperName;
  QString ScrollKeeperName;
  double TownRace = 0;
  double DebugMode = 0;

  // The monster group of the current battle (not saved).
  QString MonsterGroupName;
  double MonsterCount = 0;
  double MonsterStrength = 0;
  double MonsterDefense = 0;
  double MonsterMaxHP = 0;
  double MonsterSpellPoints = 0;
  double MonsterSpellType = 0;
  double MonstersStanding = 0;
  double MonsterGroupHP = 0;

  // Town jobs and manners (saved).
  double RudenessCount = 0;
  double GrainQuest = 0;
  double OgreQuest = 0;
  double RedMageQuest = 0;
  double HarpQuest = 0;

  // The party and the story flags (saved, except ChickenFlight and
  // BorckCampOutcome: the start-up reset leaves those two alone, and a load
  // sets them back to 0, so they start over with the loaded game).
  double PartySize = 0;  // 0 to 6; slots 1 to PartySize are in use
  double PartyGold = 0;
  double WizardQuest = 0;
  double WellQuest = 0;
  double SardonisQuest = 0;
  double ReznickDeal = 0;
  double MainQuestStage = 0;
  double SaletesVisited = 0;
  double HarpistFreed = 0;
  double SlavesFreed = 0;
  double BreakinArmed = 0;
  double CaveRaining = 0;
  double SpareFlag = 0;  // saved and loaded; nothing else uses it
  double ChickenFlight = 0;
  double BorckCampOutcome = 0;

  // The install folder, without a trailing separator.
  QString GamePath;

  // Party slot k, 1-based (Member1 to Member6). Any other k, including a
  // fraction or the seventh slot, gives a scratch slot that reads as an
  // empty member (all 0, no name) and forgets whatever is written to it, so
  // a bad index never reaches a real slot.
  PartyMember& Member(int k);
  const PartyMember& Member(int k) const;
  PartyMember& Member(double k);
  const PartyMember& Member(double k) const;

  // Convenience for the saved names Member1Item1 ... : pack slot j of member k.
  double& MemberItem(int k, int j) { return Member(k).Pack(j); }

  bool operator==(const GameState&) const = default;

 private:
  std::array<PartyMember, kPartySlots> members_{};
};

// The game's one GameState, alive from start-up to the end of the program.
GameState& Game();

}  // namespace qm
