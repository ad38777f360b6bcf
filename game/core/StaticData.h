// Process-wide static data: the clip table, the tutorial flag, a second progress set and its tables.
#pragma once

#include "game/core/StatType.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>

namespace engine {
struct AudioClip;
}

namespace game {

/// Static fields that live for the whole process. Init runs at the first creation of a game manager
/// and is a no-op afterwards. The progress values here change only through these operations; the
/// HUD, rewards and upgrades work on the game manager's PlayerData instead.
class StaticData {
public:
    StaticData() = delete;

    /// Once per process: tables, the clip table and the saved values.
    static void Init();
    /// Loads every clip of the sound folder into Audio, keyed by clip name.
    static void InitAudio();
    /// Reads the saved values, or the defaults when they were never saved.
    static void Load();
    static void LoadDefault();
    /// Writes the nine keys of this set (not forced to disk).
    static void Save();
    /// Adds gold, levels up at most once per call when the level's threshold is passed, then saves.
    static void AddGold(int32_t value);
    /// Price of raising `type` from its current level.
    static int32_t GetUpgradePrice(StatType type);
    /// Back to the values a fresh process starts with (a new run of the headless runner, tests).
    static void Clear();

    static inline std::map<StatType, int32_t> StatLevels;
    static inline std::map<StatType, std::array<int32_t, 10>> StatUpgradePrices;
    static inline int32_t GoldTotal = 0;
    static inline int32_t GoldCurrent = 1000;
    static inline int32_t PlayerLevel = 1;
    static inline int32_t HigestLevel = 1;
    static inline bool TutorialCompleted = false;
    /// Clips live as long as the process; the pool compares them by address.
    static inline std::map<std::string, const engine::AudioClip*> Audio;
    static inline bool loaded = false;
    /// Gold needed to leave level n, at index n - 1.
    static constexpr std::array<int32_t, 29> GoldToLevel = {
        100,  130,  156,  187,  225,  270,  323,  388,  466,  559,   671,   805,   966,   1159, 1391,
        1669, 2003, 2403, 2884, 3461, 4153, 4984, 7177, 8612, 10335, 12402, 14882, 17858, 21430};
};

}  // namespace game
