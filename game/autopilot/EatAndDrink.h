// Keeping food and water up: eat a carcass nearby, fly to water and drink.
#pragma once

#include "game/autopilot/PilotBehaviour.h"

namespace game {

class EatAndDrink : public PilotBehaviour {
public:
    bool Act(const PilotSight& sight, PilotMemory& memory, PilotControls& controls) override;

private:
    /// Eating or drinking until the bar is full enough.
    bool eating_ = false;
    bool drinking_ = false;
};

}  // namespace game
