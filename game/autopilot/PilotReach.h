// Where the owl's blows land: the boxes in front of and behind it that its probes cover.
#pragma once

#include "game/autopilot/PilotSight.h"

namespace game {

/// Whether the creature is right under the beak, where the bite and the swipe land.
bool InFrontReach(const PilotSight& sight, const SeenCreature& creature);
/// Whether the creature is right behind the owl, where the back attack lands.
bool InBackReach(const PilotSight& sight, const SeenCreature& creature);

}  // namespace game
