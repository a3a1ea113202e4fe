// Every item code of the game, once. An item code is a double held in every
// slot and compared for exact equality, so every producer of items (party
// preparation, loot, story gifts, shops, forging, enchanting) takes its codes
// from these constants and never derives one by arithmetic: 4.1 + 0.1 is not
// 4.2, and a float cannot hold 7.91.
//
// The whole part of a code is the item's strength step, the decimals tell like
// items apart. Weapons and armours share the same range; only the catalogue
// (state/item_catalog.h) tells the kind.
#pragma once

namespace qm {

// Slot conventions. They overlap with real codes, so the slot decides the
// meaning: 0 in a weapon slot is "Hands", 3 in an armour slot is "Clothing",
// 0 in a pack slot is an empty slot. Elsewhere 3 is the Short Sword.
inline constexpr double kHands = 0;
inline constexpr double kClothing = 3;
inline constexpr double kEmptySlot = 0;

// Weapons.
inline constexpr double kDagger = 1;
inline constexpr double kClub = 1.1;
inline constexpr double kQuarterStaff = 2;
inline constexpr double kDaggerPlus1 = 2.1;
inline constexpr double kShortSword = 3;
inline constexpr double kNunchucks = 3.1;
inline constexpr double kLongSword = 4;
inline constexpr double kAxe = 4.1;
inline constexpr double kShortSwordPlus1 = 4.2;
inline constexpr double kMace = 5;
inline constexpr double kMagicBow = 5.1;
inline constexpr double kLongSwordPlus1 = 5.2;
inline constexpr double kDragonpoint = 5.6;
inline constexpr double kMorningstar = 6;
inline constexpr double kTwoHandedSword = 6.1;
inline constexpr double kMacePlus1 = 6.2;
inline constexpr double kSwordOfGolconda = 6.6;
inline constexpr double kWarHammer = 7;
inline constexpr double kTobinsMachete = 7.1;
inline constexpr double kPsychoSword = 7.2;
inline constexpr double kTwoHandedSwordPlus1 = 7.3;  // "2-Handed Sword +1"

// The weapons forged from the Vorn ore.
inline constexpr double kVornLongSword = 7.6;
inline constexpr double kVornMace = 7.7;
inline constexpr double kVornDagger = 7.8;
inline constexpr double kVornSpear = 7.9;
inline constexpr double kVornNunchucks = 7.91;
inline constexpr double kVornBattleAxe = 7.92;
inline constexpr double kVornCrossbow = 7.93;
inline constexpr double kVornMorningstar = 7.94;

// Armours.
inline constexpr double kRobe = 4.3;
inline constexpr double kCloak = 4.4;
inline constexpr double kLeather = 5.3;
inline constexpr double kPaddedArmor = 5.4;
inline constexpr double kBandedMail = 5.5;
inline constexpr double kChainMail = 6.3;
inline constexpr double kScaleMail = 6.4;
inline constexpr double kLangsLeather = 6.5;
inline constexpr double kPlateMail = 7.4;
inline constexpr double kCharsChain = 7.5;
inline constexpr double kKnightsMail = 8;
inline constexpr double kPlateOfPower = 8.1;
inline constexpr double kHyperPlate = 9;
inline constexpr double kRoseMail = 9.1;
inline constexpr double kMedallionOfMayhem = 10;
inline constexpr double kJacketOfPower = 10.1;

// Scrolls.
inline constexpr double kGlitterScroll = 90;
inline constexpr double kHealingScroll = 91;
inline constexpr double kStormScroll = 92;
inline constexpr double kMysteryScroll = 93;
inline constexpr double kCharmScroll = 94;
inline constexpr double kHoldScroll = 95;
inline constexpr double kCallScroll = 96;
inline constexpr double kMorphScroll = 97;

}  // namespace qm
