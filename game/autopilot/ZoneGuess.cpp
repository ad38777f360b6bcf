// ZoneGuess: the measured zone, else the way in.
#include "game/autopilot/ZoneGuess.h"

#include <cmath>

namespace game {
namespace {

/// Share of the measured radius that counts as surely inside.
constexpr float kInsideShare = 0.85f;
/// Before a crossing: degrees either side of the way in, and how far ahead, units.
constexpr float kAheadCone = 45;
constexpr float kAheadReach = 35;
/// An owl inside the zone counts what is this close as inside too, units.
constexpr float kBeside = 8;

}  // namespace

bool LikelyInZone(const PilotSight& sight, const PilotMemory& memory, const engine::Vector3& at) {
    const engine::Vector2 to(at.x - sight.owlPosition.x, at.z - sight.owlPosition.z);
    if (memory.zoneMiddle) {
        const engine::Vector2 fromMiddle(at.x - memory.zoneMiddle->x, at.z - memory.zoneMiddle->z);
        return glm::length(fromMiddle) < memory.zoneRadius * kInsideShare;
    }
    const float distance = glm::length(to);
    if (!sight.arrowHeading && distance < kBeside) return true;
    const float way = sight.arrowHeading ? *sight.arrowHeading : memory.zoneHeading;
    const float off = std::remainder(glm::degrees(std::atan2(to.x, to.y)) - way, 360.0f);
    return std::abs(off) < kAheadCone && distance < kAheadReach;
}

}  // namespace game
