// StaticData: initialisation, its own save format and its two tables.
#include "game/core/StaticData.h"

#include "engine/audio/AudioClips.h"
#include "engine/core/Assets.h"
#include "engine/core/Prefs.h"
#include "game/core/ProgressKeys.h"
#include "game/core/Saturating.h"

#include <algorithm>
#include <filesystem>
#include <set>

namespace game {
namespace {

namespace Keys = ProgressKeys;
using engine::Prefs;

// Entry n - 1 is the price of leaving level n: level 1 costs 200, level 10 costs 1100. Init gives
// each stat its own copy, and GetUpgradePrice uses this table directly when a stat has no row yet.
constexpr std::array<int32_t, 10> kUpgradePrices = {200, 300, 400, 500, 600, 700, 800, 900, 1000, 1100};
constexpr StatType kStats[] = {StatType::health, StatType::energy, StatType::hunger, StatType::water};

struct StatLevelKey {
    StatType stat;
    const char* key;
};
// Load and Save both walk this list, so a stat is read back from the key it was written to. A stat
// missing here would be neither saved nor loaded.
constexpr StatLevelKey kStatLevelKeys[] = {{StatType::health, Keys::HealthLevel},
                                           {StatType::energy, Keys::EnergyLevel},
                                           {StatType::hunger, Keys::HungerLevel},
                                           {StatType::water, Keys::WaterLevel}};

/// Entry `level - 1` of a table; levels outside the table use its nearest end, so saved values
/// beyond the designed range still give a defined price or threshold.
template <size_t N>
int32_t EntryForLevel(const std::array<int32_t, N>& table, int32_t level) {
    // Widened to 64 bits before the subtraction, so even the lowest int32_t level cannot overflow.
    // In a table of ten, level 0 gives -1 and is clamped to index 0; level 12 gives 11 and is
    // clamped to 9.
    const int64_t index =
        std::clamp<int64_t>(static_cast<int64_t>(level) - 1, 0, static_cast<int64_t>(N) - 1);
    return table[static_cast<size_t>(index)];
}

}  // namespace

void StaticData::Init() {
    // A second run would replace the values in memory with the last saved ones. Clear drops the
    // flag, so the next Init does the full work again.
    if (loaded) return;
    StatLevels.clear();
    StatUpgradePrices.clear();
    for (StatType stat : kStats) {
        StatLevels[stat] = 1;
        StatUpgradePrices[stat] = kUpgradePrices;
    }
    InitAudio();
    Load();
    loaded = true;
}

void StaticData::InitAudio() {
    namespace fs = std::filesystem;
    Audio.clear();
    // Collecting stems in a set makes "hoot.wav" and "hoot.ogg" one name, looked up once.
    std::set<std::string> names;
    std::error_code ec;
    // With the error code a missing folder yields no entries instead of an exception, and Audio
    // stays empty.
    for (const auto& entry : fs::directory_iterator(engine::Assets::PathOf("sound"), ec)) {
        const std::string extension = entry.path().extension().string();
        if (entry.is_regular_file(ec) &&
            (extension == ".wav" || extension == ".ogg" || extension == ".flac")) {
            names.insert(entry.path().stem().string());
        }
    }
    for (const std::string& name : names) {
        // Names without a clip are left out, so the pointers stored here are not null.
        if (const engine::AudioClip* clip = engine::AudioClips::Find(name)) Audio[name] = clip;
    }
}

void StaticData::Load() {
    // This one key stands for the whole set: without it the other keys are not read and the
    // defaults are written at once.
    if (!Prefs::HasKey(Keys::GoldCurrent)) {
        LoadDefault();
        return;
    }
    GoldCurrent = Prefs::GetInt(Keys::GoldCurrent, 0);
    GoldTotal = Prefs::GetInt(Keys::GoldTotal, 0);
    PlayerLevel = Prefs::GetInt(Keys::PlayerLevel, 0);
    HigestLevel = Prefs::GetInt(Keys::HigestLevel, 0);
    TutorialCompleted = Prefs::GetInt(Keys::TutorialCompleted, 0) == 1;
    // A missing level key reads as 0, which EntryForLevel prices like level 1.
    for (const StatLevelKey& s : kStatLevelKeys) StatLevels[s.stat] = Prefs::GetInt(s.key, 0);
}

void StaticData::LoadDefault() {
    GoldCurrent = 0;
    GoldTotal = 0;
    PlayerLevel = 1;
    HigestLevel = 1;
    for (StatType stat : kStats) StatLevels[stat] = 1;
    Save();
}

void StaticData::Save() {
    Prefs::SetInt(Keys::GoldCurrent, GoldCurrent);
    Prefs::SetInt(Keys::GoldTotal, GoldTotal);
    Prefs::SetInt(Keys::PlayerLevel, PlayerLevel);
    Prefs::SetInt(Keys::HigestLevel, HigestLevel);
    Prefs::SetInt(Keys::TutorialCompleted, TutorialCompleted ? 1 : 0);
    // The lookup inserts 0 for a stat without an entry, so the levels must be filled, as Init
    // does, before saving.
    for (const StatLevelKey& s : kStatLevelKeys) Prefs::SetInt(s.key, StatLevels[s.stat]);
}

void StaticData::AddGold(int32_t value) {
    GoldTotal = SaturatingAdd(GoldTotal, value);
    GoldCurrent = SaturatingAdd(GoldCurrent, value);
    // At level 1 the threshold is 100: a total of 90 plus 50 gives 140, which leaves 40 and level
    // 2. A total of exactly 100 does not level up. Only GoldTotal pays for the level; GoldCurrent
    // keeps the full amount. From level 29 on the threshold stays 21430.
    const int32_t needed = EntryForLevel(GoldToLevel, PlayerLevel);
    if (GoldTotal > needed) {
        GoldTotal -= needed;
        PlayerLevel = SaturatingAdd(PlayerLevel, 1);
    }
    Save();
}

int32_t StaticData::GetUpgradePrice(StatType type) {
    const auto prices = StatUpgradePrices.find(type);
    const auto level = StatLevels.find(type);
    // Also answers before Init or after Clear: with both maps empty the stat counts as level 1 and
    // costs 200.
    return EntryForLevel(prices != StatUpgradePrices.end() ? prices->second : kUpgradePrices,
                         level != StatLevels.end() ? level->second : 1);
}

void StaticData::Clear() {
    StatLevels.clear();
    StatUpgradePrices.clear();
    GoldTotal = 0;
    GoldCurrent = 1000;
    PlayerLevel = 1;
    HigestLevel = 1;
    TutorialCompleted = false;
    Audio.clear();
    // The preference store is untouched, so a following Init loads whatever was saved there.
    loaded = false;
}

}  // namespace game
