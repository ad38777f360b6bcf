// UpgradeBox: prices, the purchase checks and the window's refresh.
#include "game/ui/UpgradeBox.h"

#include "engine/core/Object.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/core/GameManager.h"
#include "game/core/Saturating.h"
#include "game/ui/UpgradeItem.h"

#include <algorithm>

namespace game {
namespace {

// Sells stat levels for gold out of the game manager's player record and redraws the rows from it.
// Init pairs each stat with its row and has to run before Show, which loops over those pairs. A
// purchase changes the record, redraws the one row it touched and then checks all rows against the
// gold that is left. On each row SetValue must come before SetAffordable, because the price it
// stores is the one compared with the gold.
constexpr int kTopLevel = 10;
constexpr int32_t kCritLevel = 20;

/// The record field that holds a stat's level, or nullptr for a value outside the four stats.
int32_t* LevelField(GameManager::PlayerData& p, StatType type) {
    switch (type) {
        case StatType::health:
            return &p.PHEALTH;
        case StatType::energy:
            return &p.PENERGY;
        case StatType::hunger:
            return &p.PFOOD;
        case StatType::water:
            return &p.PWATER;
    }
    return nullptr;
}

/// A saved level outside 0-10 counts as the nearest end, as it does for the owl's maxima: prices stay
/// in range and a level past the top cannot be bought further.
int ShownLevel(int level) {
    return std::clamp(level, 0, kTopLevel);
}

// Gives a fraction from 0 to 1 for any level: 3 gives 0.3, and 10 gives exactly 1, the value
// UpgradeItem tests for to hide the buy button.
float Percentage(int level) {
    return static_cast<float>(ShownLevel(level)) / static_cast<float>(kTopLevel);
}

}  // namespace

void UpgradeBox::Awake() {
    Init();
}

void UpgradeBox::Init() {
    // Assigns the whole list, so calling Init again rebuilds the pairs instead of adding to them.
    items = {{StatType::health, health},
             {StatType::energy, energy},
             {StatType::hunger, hunger},
             {StatType::water, o2}};
    Show();
}

void UpgradeBox::Show() {
    if (!object().activeSelf()) object().SetActive(true);
    GameManager* manager = GameManager::Instance.get();
    // The window is already switched on at this point, so without a manager it opens with its old
    // contents.
    if (!manager) return;
    ShowGold();
    for (auto& [type, item] : items) {
        const int level = ShownLevel(GetLevelOfStat(type));
        if (item) item->SetValue(Percentage(level), calk_price(level));
    }
    ShowAffordability();
    if (crit) crit->sprite = manager->playerInfo.PLEVEL > kCritLevel ? crit_unlocked : crit_locked;
}

int32_t UpgradeBox::calk_price(int lvl) {
    if (lvl < 0) return 100;
    // Far beyond any price that fits in 32 bits, and small enough for 64-bit arithmetic.
    const int64_t level = std::min(lvl, 1 << 16);
    // The step between prices grows by 100 each time: levels 0, 1, 2 and 3 give 100, 200, 400 and
    // 700, and level 9, the last that can be bought from, gives 4600.
    return Saturate(100 + 50 * level * (level + 1));
}

int UpgradeBox::GetLevelOfStat(StatType type) const {
    GameManager* manager = GameManager::Instance.get();
    if (!manager) return 0;
    const int32_t* field = LevelField(manager->playerInfo, type);
    return field ? *field : 0;
}

void UpgradeBox::IncreaseType(int type_val) {
    GameManager* manager = GameManager::Instance.get();
    if (!manager) return;
    GameManager::PlayerData& p = manager->playerInfo;
    if (type_val >= 0 && type_val <= 3) {
        const auto type = static_cast<StatType>(type_val);
        // The range test above is what allows this dereference, as LevelField returns nullptr
        // outside the four stats.
        int32_t& field = *LevelField(p, type);
        // Working from the clamped level means a saved -2 is priced as level 0 and becomes 1 when
        // bought, while a saved 12 counts as 10 and is refused.
        const int level = ShownLevel(field);
        const int32_t price = calk_price(level);
        if (level == kTopLevel || p.xpCurrency < price) return;
        // Gold and level both change before the save below, so one save carries both.
        p.xpCurrency -= price;
        field = level + 1;
        if (auto row =
                std::find_if(items.begin(), items.end(), [&](const auto& e) { return e.first == type; });
            row != items.end() && row->second) {
            row->second->SetValue(Percentage(level + 1), calk_price(level + 1));
        }
        ShowGold();
        // Less gold may put other rows out of reach too, so all of them are tested again.
        ShowAffordability();
    }
    // Also reached for a number outside 0-3, which saves the record unchanged.
    manager->SavePlayerData();
}

void UpgradeBox::ShowAffordability() {
    const int32_t coins = GameManager::Instance ? GameManager::Instance->playerInfo.xpCurrency : 0;
    for (auto& [type, item] : items) {
        if (item) item->SetAffordable(coins >= item->price);
    }
}

void UpgradeBox::ShowGold() {
    if (gold && GameManager::Instance)
        gold->text = std::to_string(GameManager::Instance->playerInfo.xpCurrency);
}

void UpgradeBox::Reflect(engine::TypeBuilder<UpgradeBox>& t) {
    t.Field("health", &UpgradeBox::health).Field("energy", &UpgradeBox::energy);
    t.Field("hunger", &UpgradeBox::hunger).Field("o2", &UpgradeBox::o2);
    t.Field("gold", &UpgradeBox::gold).Field("crit", &UpgradeBox::crit);
    t.Field("crit_locked", &UpgradeBox::crit_locked).Field("crit_unlocked", &UpgradeBox::crit_unlocked);
    t.Method("Init", &UpgradeBox::Init).Method("Show", &UpgradeBox::Show);
    t.Method("IncreaseType", &UpgradeBox::IncreaseType);
}

QUEN_REGISTER(UpgradeBox, engine::Behaviour);

}  // namespace game
