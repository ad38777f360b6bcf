// HuntMissionPrey: the mission's animal, nearest first.
#include "game/autopilot/HuntMissionPrey.h"

#include "game/autopilot/MissionWords.h"
#include "game/autopilot/PilotChase.h"

namespace game {

bool HuntMissionPrey::Act(const PilotSight& sight, PilotMemory& memory, PilotControls& controls) {
    if (!sight.owlPresent || sight.arrowHeading) return false;
    const int32_t kind = GroundPreyOfMission(sight.missionTitle);
    if (kind == 0) return false;
    const SeenCreature* prey = NearestAlive(sight, kind);
    if (!prey) return false;
    ChaseAndBite(sight, *prey, memory, controls);
    return true;
}

}  // namespace game
