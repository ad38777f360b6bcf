// Closing in on a creature and biting it, shared by every behaviour that hunts.
#pragma once

#include "game/autopilot/PilotBehaviour.h"

namespace game {

/// One frame of the chase: leads the quarry, flies through it and strikes (StrikeInFront) when it is
/// right in front.
void ChaseAndBite(const PilotSight& sight, const SeenCreature& quarry, PilotMemory& memory,
                  PilotControls& controls);

}  // namespace game
