// Keeping food and water up: eat a carcass nearby, fly to water and drink.
#pragma once

#include "game/autopilot/PilotBehaviour.h"

namespace game {

/// Below 40 % food it eats a carcass within reach; below 40 % water it flies to the nearest water on
/// the map and drinks, until the bar is nearly full, or gives up for a while when no drink comes.
class EatAndDrink : public PilotBehaviour {
public:
    bool Act(const PilotSight& sight, PilotMemory& memory, PilotControls& controls) override;

private:
    /// Eating or drinking until the bar is full enough.
    bool eating_ = false;
    bool drinking_ = false;
    /// Game seconds spent on the way to the water and at it, and the rest before trying again after
    /// a drink that would not come (the map's water point is not always where the owl can reach it).
    float drinkingFor_ = 0;
    float thirstPause_ = 0;
};

}  // namespace game
