// SearchZone: the arrow, the crossing that measures the zone, and the sweep around its middle.
#include "game/autopilot/SearchZone.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

/// The sweep's radius, a share of the zone's measured radius.
constexpr float kSweepShare = 0.55f;
/// The sweep's radius at most, units: a wide zone is searched where its middle is.
constexpr float kSweepMost = 40;
/// Bearing step between sweep points, degrees.
constexpr float kSweepStep = 50;
/// A sweep point counts as reached this close, units (flat distance).
constexpr float kReached = 5;

engine::Vector3 Along(float bearing, float length) {
    const float radians = glm::radians(bearing);
    return engine::Vector3(std::sin(radians), 0, std::cos(radians)) * length;
}

float FlatDistance(const engine::Vector3& a, const engine::Vector3& b) {
    return glm::length(engine::Vector2(a.x - b.x, a.z - b.z));
}

}  // namespace

bool SearchZone::Act(const PilotSight& sight, PilotMemory& memory, PilotControls& controls) {
    if (!sight.owlPresent) return false;
    const float cruise = sight.groundHeight + memory.cruiseHeight - sight.owlPosition.y;
    if (sight.arrowHeading) {
        if (memory.zoneEntry) {
            // Out again: a crossing measures the zone; leaving during a sweep means the guess was off.
            if (memory.zoneMiddle) {
                memory.zoneMiddle.reset();
            } else {
                memory.zoneMiddle = (*memory.zoneEntry + sight.owlPosition) * 0.5f;
                memory.zoneRadius = FlatDistance(*memory.zoneEntry, sight.owlPosition) * 0.5f;
            }
            memory.zoneEntry.reset();
        }
        memory.zoneHeading = *sight.arrowHeading;
        controls.Head(sight.owlHeading, *sight.arrowHeading, 1, cruise);
        return true;
    }
    if (!memory.zoneEntry) {
        memory.zoneEntry = sight.owlPosition;
        memory.searchBearing = memory.zoneHeading;
    }
    if (!memory.zoneMiddle) {
        controls.Head(sight.owlHeading, memory.zoneHeading, 1, cruise * 0.5f);
        return true;
    }
    const float sweep = std::min(memory.zoneRadius * kSweepShare, kSweepMost);
    engine::Vector3 goal = *memory.zoneMiddle + Along(memory.searchBearing, sweep);
    if (FlatDistance(goal, sight.owlPosition) < kReached)
        memory.searchBearing = std::fmod(memory.searchBearing + kSweepStep, 360.0f);
    goal.y = sight.owlPosition.y + cruise * 0.5f;
    controls.Steer(sight.owlPosition, sight.owlHeading, goal, 0.7f);
    return true;
}

}  // namespace game
