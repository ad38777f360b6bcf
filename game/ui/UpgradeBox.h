// The stat upgrade window: ten bought levels for each of the owl's four vital stats, paid in gold.
#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Reflect.h"
#include "game/core/StatType.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class UiImage;
class UiText;
}  // namespace engine

namespace game {

class UpgradeItem;

/// Works on the game manager's saved progress (GameManager.Instance->playerInfo): the gold
/// `xpCurrency` and the levels PHEALTH, PENERGY, PFOOD, PWATER. A bought level is saved at once but
/// only raises the owl's maximum when the game scene next loads its progress. Opened by buttons bound
/// to Show; each row's buy button calls IncreaseType with its stat's number.
class UpgradeBox : public engine::Behaviour {
public:
    /// The window's first activation builds it (Init, then Show).
    void Awake() override;

    void Init();
    /// Shows the window and refreshes every row, the gold and the critical-hit indicator.
    void Show();
    /// Price of buying the level after `lvl`: 100 + 50 × lvl × (lvl + 1); 100 below level 0.
    static int32_t calk_price(int lvl);
    /// The saved level of a stat; 0 for a value outside the four stats.
    int GetLevelOfStat(StatType type) const;
    /// Buys one level of stat `type_val` (0 health, 1 energy, 2 hunger, 3 water) if the gold covers it
    /// and the stat is below the top level, then saves the progress.
    void IncreaseType(int type_val);

    static void Reflect(engine::TypeBuilder<UpgradeBox>& t);

    engine::Handle<UpgradeItem> health;
    engine::Handle<UpgradeItem> energy;
    engine::Handle<UpgradeItem> hunger;
    engine::Handle<UpgradeItem> o2;
    /// The player's gold.
    engine::Handle<engine::UiText> gold;
    /// Shows crit_unlocked once the player level is above 20, else crit_locked.
    engine::Handle<engine::UiImage> crit;
    /// Sprite names.
    std::string crit_locked;
    std::string crit_unlocked;

    /// The rows by stat, in the order health, energy, hunger, water; built by Init.
    std::vector<std::pair<StatType, engine::Handle<UpgradeItem>>> items;

private:
    /// Greys out the rows whose next level costs more than the gold.
    void ShowAffordability();
    void ShowGold();
};

}  // namespace game
