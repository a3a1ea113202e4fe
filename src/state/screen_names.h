// Every screen of the game by the name the screen registry knows it by. Code
// that shows, closes or asks about another screen uses these constants.
#pragma once

#include <array>
#include <string_view>

namespace qm::screen {

// The shell and the party (built).
inline constexpr const char* kStartup = "Form1";
inline constexpr const char* kBackdrop = "BACKDROP";
inline constexpr const char* kTitle = "TITLE1";
inline constexpr const char* kGoodNight = "GoodNight";
inline constexpr const char* kIntro = "Intro";
inline constexpr const char* kBegin = "Begin";
inline constexpr const char* kTheEnd = "TheEnd";
inline constexpr const char* kRegskorn = "REGSKORN";
inline constexpr const char* kYouLose = "YOULOSE";
inline constexpr const char* kMainMenu = "MainMenu";
inline constexpr const char* kInventoryPicker = "INVECHAR";
inline constexpr const char* kViewPicker = "VIEWCHAR";
inline constexpr const char* kStatScreen = "StatScreen";
inline constexpr const char* kCharacterSheet = "VIEWIT";
inline constexpr const char* kCharacterChooser = "CHOOSECHAR";
inline constexpr const char* kSavedGameChooser = "CHOOSEGAME";
inline constexpr const char* kOptions = "Options";
inline constexpr const char* kOptions2 = "Options2";

// The character generator's five steps.
inline constexpr const char* kRaceScreen = "CHARGEN1";
inline constexpr const char* kSexScreen = "CHARGEN2";
inline constexpr const char* kClassScreen = "CHARGEN3";
inline constexpr const char* kNameScreen = "CHARGEN4";
inline constexpr const char* kStatsScreen = "CHARGEN5";

// The picture holders: never shown, they keep the pictures by name.
inline constexpr const char* kCharPics = "CharPics";
inline constexpr const char* kMazePics = "MAZEPICS";
inline constexpr const char* kMonPics = "MonPics";

// Combat and magic.
inline constexpr const char* kBattleScreen = "BattleScreen";
inline constexpr const char* kChooseOpponent = "ChooseOpponent";
inline constexpr const char* kSpellMenu = "SpellMenu";
inline constexpr const char* kRewardScreen = "RewardScreen";

// Items and shops.
inline constexpr const char* kInventory = "Inventory";
inline constexpr const char* kTradePicker = "characterlist";
inline constexpr const char* kPurchasePicker = "characterlist2";
inline constexpr const char* kWarblade = "Warblade";
inline constexpr const char* kScrollShop = "ScrollShop";
inline constexpr const char* kEnchantress = "Enchantress";
inline constexpr const char* kHarkusWeapons = "HarkusWeapons";
inline constexpr const char* kSardonisSwords = "SardonisSwords";

// The world.
inline constexpr const char* kMapScreen = "MapScreen";
inline constexpr const char* kTownOptions = "TownOptions";
inline constexpr const char* kGenericTown = "GenericTown";
inline constexpr const char* kSaletes = "Saletes";
inline constexpr const char* kTheWell = "TheWell";
inline constexpr const char* kGuides = "Guides";
inline constexpr const char* kLocalInn = "LocalInn";
inline constexpr const char* kInnRoom = "InnRoom";
inline constexpr const char* kTrainingHall = "TrainingHall";
inline constexpr const char* kPhysicalTraining = "PhysicalTraining";
inline constexpr const char* kTrainingPicker = "characterlist3";
inline constexpr const char* kTownHall = "TOWNHALL";
inline constexpr const char* kTavern = "Tavern";

// The story.
inline constexpr const char* kGenericScreen = "GenericScreen";
inline constexpr const char* kCave = "Maze";
inline constexpr const char* kMazeScreen = "MazeScreen";
inline constexpr const char* kRaise = "Raise";
inline constexpr const char* kOffice = "Office";
inline constexpr const char* kKintukki = "Kintukki";
inline constexpr const char* kBreakinScreen = "BreakinScreen";
inline constexpr const char* kRez = "Rez";
inline constexpr const char* kTalkWithHarkus = "TalkWithHarkus";
inline constexpr const char* kChooseYourWeapon = "ChooseYourWeapon";
inline constexpr const char* kNoSlynn = "NoSlynn";
inline constexpr const char* kSlynn = "Slynn";
inline constexpr const char* kGocor = "Gocor";
inline constexpr const char* kDeadGocor = "DeadGocor";
inline constexpr const char* kMeetGolconda = "MeetGolconda";
inline constexpr const char* kTalkToZalbor = "TalkToZalbor";
inline constexpr const char* kZalbor2 = "Zalbor2";
inline constexpr const char* kZalbor3 = "Zalbor3";
inline constexpr const char* kZalbor4 = "Zalbor4";
inline constexpr const char* kBorckArmy = "BorckArmy";
inline constexpr const char* kDam = "Dam";
inline constexpr const char* kTattoo = "Tattoo";
inline constexpr const char* kKaizar = "Kaizar";
inline constexpr const char* kKings = "Kings";
inline constexpr const char* kZalRez = "ZalRez";
inline constexpr const char* kExplode = "Explode";

// Screens a later part of the game builds. Until then the registry shows a
// plain placeholder for them; showing any other unregistered name is a
// mistake (the tests fail on it). Take a name off when its screen is built.
// Every screen of the game is built now.
inline constexpr std::array<std::string_view, 0> kScreensStillToBuild{};

// Whether a screen of that name is still to be built.
constexpr bool StillToBuild(std::string_view name) {
  for (auto n : kScreensStillToBuild) {
    if (n == name) return true;
  }
  return false;
}

}  // namespace qm::screen
