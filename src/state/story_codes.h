// The story's state by name: the values of StoryEvent, GenericEvent and the
// quest flags. Combat, items and the world read and write these fields too, so
// the names live here, below every subsystem.
#pragma once

namespace qm {

// StoryEvent: the story fight or step under way. Some scenes also count pages
// or frames in it (the wizard's history, Reznick's tale, the tavern's drinks,
// the flight to Slynndar's castle).
inline constexpr int kStoryNone = 0;
inline constexpr int kStoryUgh = 1;          // the Ugh at the cave's door
inline constexpr int kStoryKaizarOffer = 1;  // Kaizar's offer on screen, no fight
inline constexpr int kStoryGateGuards = 2;   // Golconda's Keep: the gate
inline constexpr int kStoryKeepGoblins = 3;  // Golconda's Keep: the ambush
inline constexpr int kStoryGolconda = 4;
inline constexpr int kStoryHarkusOrZalbor = 5;  // Harkus IronArm, then the wizard
inline constexpr int kStoryWellGoblins = 11;
inline constexpr int kStoryDamMoblins = 12;  // the dam's first wave
inline constexpr int kStoryDamEliteGoblins = 13;
inline constexpr int kStoryDamGrandMoblins = 14;
inline constexpr int kStoryDamCommander = 15;
inline constexpr int kStoryGocorSlain = 19;
inline constexpr int kStoryMercenaries = 21;  // Sardonis's shop
inline constexpr int kStoryOfficeBorcks = 22;
inline constexpr int kStoryOfficeCloakers = 23;
inline constexpr int kStoryOfficeSedrick = 24;
inline constexpr int kStoryOfficeRefused = 25;
inline constexpr int kStoryOfficeEliteBorcks = 26;
inline constexpr int kStoryOfficeApparition = 27;
inline constexpr int kStoryOfficeExplosion = 28;
inline constexpr int kStoryKaizar = 96;
inline constexpr int kStoryOgre = 100;
inline constexpr int kStoryRedKnights = 101;
inline constexpr int kStoryRedKnights2 = 102;
inline constexpr int kStoryRedMage = 103;
inline constexpr int kStorySlynndarStoneSmashed = 666;
inline constexpr int kStoryOfficePactAccepted = 666;
inline constexpr int kStorySlynndarStoneIntact = 667;

// GenericEvent: the scene GenericScreen plays when its Continue is pressed.
inline constexpr int kSceneNone = 0;
inline constexpr int kSceneRain = 1;
inline constexpr int kSceneKeepGate = 2;
inline constexpr int kSceneKeepAmbush = 3;
inline constexpr int kSceneBorckCamp = 4;
// The door to the Heart, shown again when the mine's first level was refused.
inline constexpr int kSceneHeartDoor = 5;

// Quest flags.
inline constexpr int kWizardQuestAccepted = 1;
inline constexpr int kWizardQuestInducted = 2;
inline constexpr int kWizardQuestRejected = 99;
inline constexpr int kWellQuestSent = 1;
inline constexpr int kWellQuestCleared = 2;
inline constexpr int kSardonisMet = 1;
inline constexpr int kSardonisOfficeDone = 2;
inline constexpr int kReznickBargained = 1;
inline constexpr int kReznickRefused = 99;
inline constexpr int kMainQuestPledged = 1;
inline constexpr int kMainQuestGuideHired = 2;
inline constexpr int kMainQuestKaizarPact = 3;
inline constexpr int kMainQuestVornForged = 4;
inline constexpr int kMainQuestCastleRisen = 5;
inline constexpr int kChickenFlightDue = 1;
inline constexpr int kChickenFlightFlown = 2;
inline constexpr int kBorckCampSpared = 1;
inline constexpr int kBorckCampSlaughtered = 99;
inline constexpr int kHarpistSetFree = 1;
inline constexpr int kHarpistLeftChained = 99;
inline constexpr int kSlavesSetFree = 1;
inline constexpr int kSlavesLeftCaged = 99;

}  // namespace qm
