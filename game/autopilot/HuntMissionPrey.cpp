// HuntMissionPrey: the mission's animal, nearest first.
#include "game/autopilot/HuntMissionPrey.h"

#include "game/autopilot/MissionWords.h"
#include "game/autopilot/PilotChase.h"
#include "game/autopilot/ZoneGuess.h"

namespace game {
namespace {

/// A creature this many times its kind's usual size is the giant.
constexpr float kGiantSize = 2;

}  // namespace

bool HuntMissionPrey::Act(const PilotSight& sight, PilotMemory& memory, PilotControls& controls) {
    if (!sight.owlPresent) return false;
    const MissionPrey wanted = PreyOfMission(sight.missionTitle);
    if (wanted.kind == 0) return false;
    const SeenCreature* prey = sight.Nearest([&](const SeenCreature& seen) {
        if (seen.dead || seen.kind != wanted.kind || (wanted.giant && seen.size < kGiantSize)) return false;
        if (wanted.anywhere) return true;
        // A pack member is picked only from inside the zone: others of its kind roam on the way.
        if (wanted.pack)
            return seen.body.get() == memory.quarry.get() ||
                   (!sight.arrowHeading && LikelyInZone(sight, memory, seen.position));
        return LikelyInZone(sight, memory, seen.position);
    });
    if (!prey) return false;
    ChaseAndBite(sight, *prey, memory, controls);
    return true;
}

}  // namespace game
