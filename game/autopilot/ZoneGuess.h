// Whether a place is in the mission zone, as far as the pilot can tell from the arrow and its crossings.
#pragma once

#include "game/autopilot/PilotBehaviour.h"

namespace game {

/// Inside the middle and radius measured by a crossing; before one, ahead of the owl on the way into
/// the zone (the arrow's way, or the way it came in while the arrow is out), or right by an owl
/// that is inside. Kills only count in the zone: prey just outside it is not worth the chase.
bool LikelyInZone(const PilotSight& sight, const PilotMemory& memory, const engine::Vector3& at);

}  // namespace game
