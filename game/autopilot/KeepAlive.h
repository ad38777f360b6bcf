// Staying alive: heal when hurt, flee an attacker when badly hurt, land to get energy back.
#pragma once

#include "game/autopilot/PilotBehaviour.h"

namespace game {

class KeepAlive : public PilotBehaviour {
public:
    bool Act(const PilotSight& sight, PilotMemory& memory, PilotControls& controls) override;
};

}  // namespace game
