// Every key the game keeps in the preference store; the saved-progress format in one place.
#pragma once

namespace game::ProgressKeys {

// The game manager's progress record.
inline constexpr const char* LevelDone = "LevelDone";
inline constexpr const char* LevelCurrent = "LevelCurrent";
inline constexpr const char* LevelEnded = "LevelEnded";
inline constexpr const char* GameMode = "GAMEMODE";
inline constexpr const char* XP = "XP";
inline constexpr const char* PLEVEL = "PLEVEL";
inline constexpr const char* AllyAmount = "allyAmount";
inline constexpr const char* ChildAmount = "childAmount";
inline constexpr const char* MyAlly = "MyAlly";
inline constexpr const char* MyChildren = "MyChildren";
inline constexpr const char* XpCurrency = "xpCurrency";
// 0-based upgrade levels; they set the owl's maxima.
inline constexpr const char* HealthLvl = "healthLvl";
inline constexpr const char* AgilityLvl = "agilityLvl";
inline constexpr const char* FoodLvl = "foodLvl";
inline constexpr const char* WaterLvl = "waterLvl";

// Flags of the level flow.
inline constexpr const char* Tutor = "tutor";
inline constexpr const char* Money = "money";
inline constexpr const char* Lvls = "lvls";

// StaticData's own set; "GoldCurrent" being present means it was saved before.
inline constexpr const char* GoldCurrent = "GoldCurrent";
inline constexpr const char* GoldTotal = "GoldTotal";
inline constexpr const char* PlayerLevel = "PlayerLevel";
inline constexpr const char* HigestLevel = "HigestLevel";
inline constexpr const char* TutorialCompleted = "TutorialCompleted";
// 1-based stat levels, independent of the upgrade levels above.
inline constexpr const char* HealthLevel = "HealthLevel";
inline constexpr const char* EnergyLevel = "EnergyLevel";
inline constexpr const char* HungerLevel = "HungerLevel";
inline constexpr const char* WaterLevel = "WaterLevel";

}  // namespace game::ProgressKeys
