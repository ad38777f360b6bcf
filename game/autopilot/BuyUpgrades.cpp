// BuyUpgrades: the window's rows in turn, then close.
#include "game/autopilot/BuyUpgrades.h"

#include "engine/core/Time.h"

#include <array>

namespace game {
namespace {

constexpr std::array<const char*, 4> kRows{"HealthRow", "EnergyRow", "FoodRow", "WaterRow"};

std::string BuyButton(size_t row) {
    return std::string("Windows/UpgradeWindow/") + kRows[row] + "/BuyButton";
}

}  // namespace

bool BuyUpgrades::Act(const PilotSight& sight, PilotMemory& memory, PilotControls& controls) {
    if (sight.scene != "menu") {
        shopped_ = false;
        return false;
    }
    if (shopped_) return false;
    const double now = engine::Time::unscaledTime();
    if (now < readUntil_) return true;
    readUntil_ = now + memory.readingTime;
    if (!sight.upgradeWindowShown) {
        // The level list's shop button; the modes panel and the rating question come first.
        return controls.Tap("Canvas/Levels/UpgradesButton");
    }
    for (size_t tried = 0; tried < kRows.size(); ++tried) {
        const size_t row = (row_ + tried) % kRows.size();
        if (controls.Tap(BuyButton(row))) {
            row_ = (row + 1) % kRows.size();
            return true;
        }
    }
    shopped_ = true;
    controls.Tap("Windows/UpgradeWindow/CloseButton");
    return true;
}

}  // namespace game
