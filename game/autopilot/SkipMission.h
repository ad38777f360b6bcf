// Levels the pilot cannot play yet: the development build's testers' panel wins them, marked as skipped.
#pragma once

#include "game/autopilot/PilotBehaviour.h"

namespace game {

/// When no behaviour can play the mission (PilotPlaysMission) or it has taken longer
/// than the pilot's patience, opens the testers' panel and presses its win button, so that the
/// campaign goes on to the levels after it. The level is logged as skipped, not won. Release builds
/// have no panel; the pilot then goes on searching.
class SkipMission : public PilotBehaviour {
public:
    bool Act(const PilotSight& sight, PilotMemory& memory, PilotControls& controls) override;
};

}  // namespace game
