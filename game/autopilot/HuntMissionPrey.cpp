// HuntMissionPrey: the mission's animal, nearest first.
#include "game/autopilot/HuntMissionPrey.h"

#include "game/autopilot/MissionWords.h"
#include "game/autopilot/PilotChase.h"
#include "game/autopilot/ZoneGuess.h"

namespace game {

bool HuntMissionPrey::Act(const PilotSight& sight, PilotMemory& memory, PilotControls& controls) {
    if (!sight.owlPresent) return false;
    const int32_t kind = GroundPreyOfMission(sight.missionTitle);
    if (kind == 0) return false;
    const SeenCreature* prey = sight.Nearest([&](const SeenCreature& seen) {
        return !seen.dead && seen.kind == kind && LikelyInZone(sight, memory, seen.position);
    });
    if (!prey) return false;
    ChaseAndBite(sight, *prey, memory, controls);
    return true;
}

}  // namespace game
