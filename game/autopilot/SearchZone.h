// Getting to the mission zone along the arrow, then sweeping it for whatever the mission wants.
#pragma once

#include "game/autopilot/PilotBehaviour.h"

namespace game {

/// Outside the zone: follows the arrow at cruising height. Inside: flies a ring of points around
/// the middle of the zone, guessed from where and which way the owl came in.
class SearchZone : public PilotBehaviour {
public:
    bool Act(const PilotSight& sight, PilotMemory& memory, PilotControls& controls) override;
};

}  // namespace game
