// The rules of the inventory, without a window: the member and working copy
// an open inventory keeps for itself, the armed action, equipping and
// dropping, the write-back at "Exit", and handing an item to a member's pack
// (trades and purchases).
//
// The inventory never works through the shared scratch fields CurrentMember,
// CurWeapon, CurArmor and CurItem1 to CurItem5: battle turns, the victory
// screens and GiveItemToParty use those for their own work while an
// inventory is open. It keeps its own member number and copy instead, and at
// "Exit" writes back only the slots it changed, so an item put meanwhile into
// an empty slot of the member's record (loot, a purchase) stays.
#pragma once

#include <QString>
#include <array>

#include "state/game_state.h"

namespace qm {

// What the inventory changes of a member: weapon, armour and pack.
struct Equipment {
  double weapon = 0;
  double armor = 0;
  std::array<double, kPackSlots> item{};  // item[0] is Item1

  // Pack slot n, 1-based; outside 1 to 5 a scratch value that reads 0.
  double& Pack(int n);
  double Pack(int n) const;
  bool operator==(const Equipment&) const = default;
};

Equipment EquipmentOf(const PartyMember& m);

// The statistics the inventory and its statistics panel show, as they were
// at opening.
struct MemberView {
  QString name;
  double race = 0;
  double sex = 0;
  double cls = 0;
  double strength = 0;
  double dexterity = 0;
  double intelligence = 0;
  double charisma = 0;
  double hp = 0;
  double maxHP = 0;
};

// An open inventory's own member, its working copy and the member's
// equipment as it was at opening.
struct InventoryWork {
  int member = 0;
  MemberView view;
  Equipment copy;
  Equipment opened;
};

// Fills a work record from member k of the party.
InventoryWork OpenInventoryWork(const GameState& g, int k);

// "Exit": writes the weapon, the armour and each pack slot that the copy
// changed since opening into the inventory's member; every other field of
// that member keeps what it holds now.
void WriteBack(GameState& g, const InventoryWork& w);

// The six actions the inventory's buttons arm (InventoryMode).
enum class InventoryAction { None, Use, Sell, Trade, Equip, Drop, Enchant };

// Sets the flag of the action and clears the other five (None clears all).
void ArmAction(GameState& g, InventoryAction action);
InventoryAction ArmedAction(const GameState& g);

// The prompt box of arming an action.
void ShowArmPrompt(InventoryAction action);

// The refusal of an item click on an empty pack slot.
void SayEmptySlot();

// Equip from pack slot n (the slot is set, the class is tested first).
// Clothing never enters the pack; a bare-handed member leaves the slot empty.
void EquipFromPack(GameState& g, InventoryWork& w, int n);

// Drop from pack slot n, the weapon or the armour, after the Yes/No question.
void DropFromPack(InventoryWork& w, int n);
void DropWeapon(InventoryWork& w);
void DropArmor(InventoryWork& w);

// The first empty pack slot (1 to 5) of member k's record, or 0 when full.
int FirstEmptyPackSlot(const GameState& g, int k);

// The refusal of a member whose pack is full.
void SayPackFull();

// Puts code into the first empty pack slot of member k's record; false
// (nothing changes) when that pack is full.
bool PutIntoPack(GameState& g, int k, double code);

// The trade of pack slot n of the copy to member k: the item goes straight
// into k's record and leaves the copy. Never to the inventory's own member,
// never out of an empty slot; a full pack refuses with its message.
enum class TradeResult { kMoved, kPackFull, kNotAllowed };
TradeResult TradeItem(GameState& g, InventoryWork& w, int n, int k);

}  // namespace qm
