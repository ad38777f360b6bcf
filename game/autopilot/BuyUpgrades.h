// Between levels: spend the gold in the upgrade window.
#pragma once

#include "game/autopilot/PilotBehaviour.h"

#include <string>

namespace game {

/// Once per visit to the level list, opens the upgrade window and buys what the gold covers, the rows
/// in turn (health, energy, food, water) so that the owl grows evenly; a row the gold does not cover
/// has its buy button off. Then closes the window and leaves the level list to PressScreens.
class BuyUpgrades : public PilotBehaviour {
public:
    bool Act(const PilotSight& sight, PilotMemory& memory, PilotControls& controls) override;

private:
    /// Whether this visit to the menu has been to the shop already.
    bool shopped_ = false;
    /// The next row to try, 0-3.
    size_t row_ = 0;
    double readUntil_ = 0;
};

}  // namespace game
