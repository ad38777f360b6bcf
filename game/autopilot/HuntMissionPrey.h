// The kill missions: chase and bite the creature the mission line names where its kill counts.
#pragma once

#include "game/autopilot/PilotBehaviour.h"

namespace game {

/// Acts when the mission's animal is in sight where it likely counts (ZoneGuess); getting to the zone
/// and looking around it is SearchZone's work.
class HuntMissionPrey : public PilotBehaviour {
public:
    bool Act(const PilotSight& sight, PilotMemory& memory, PilotControls& controls) override;
};

}  // namespace game
