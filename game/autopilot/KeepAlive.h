// Staying alive: heal when hurt, flee an attacker when badly hurt, land to get energy back.
#pragma once

#include "game/autopilot/PilotBehaviour.h"

namespace game {

/// Heals below half health, and once badly hurt keeps away from attackers and rests until the heal
/// has brought it back to half; lands to rest when energy runs out; counts the owl's deaths.
class KeepAlive : public PilotBehaviour {
public:
    bool Act(const PilotSight& sight, PilotMemory& memory, PilotControls& controls) override;

private:
    bool recovering_ = false;
};

}  // namespace game
