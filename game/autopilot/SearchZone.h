// Getting to the mission zone along the arrow, then sweeping it for whatever the mission wants.
#pragma once

#include "game/autopilot/PilotBehaviour.h"

namespace game {

/// Outside the zone: follows the arrow at cruising height. The arrow points at the zone's middle, so
/// the first time in, the owl flies straight on across it: where it comes out again, half way back is
/// the middle and half the crossing its size. From then on it flies a ring of points around that
/// middle; should the ring take it out of the zone, the guess was wrong and the next way in measures
/// again.
class SearchZone : public PilotBehaviour {
public:
    bool Act(const PilotSight& sight, PilotMemory& memory, PilotControls& controls) override;
};

}  // namespace game
