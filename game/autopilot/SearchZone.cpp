// SearchZone: the arrow, the zone's guessed middle and the sweep around it.
#include "game/autopilot/SearchZone.h"

#include <cmath>

namespace game {
namespace {

/// How far past the entry the zone's middle is guessed, units.
constexpr float kMiddleDepth = 25;
/// The sweep's radius around the guessed middle, units.
constexpr float kSweepRadius = 18;
/// Bearing step between sweep points, degrees.
constexpr float kSweepStep = 50;
/// A sweep point counts as reached this close, units (flat distance).
constexpr float kReached = 5;

engine::Vector3 Along(float bearing, float length) {
    const float radians = glm::radians(bearing);
    return engine::Vector3(std::sin(radians), 0, std::cos(radians)) * length;
}

}  // namespace

bool SearchZone::Act(const PilotSight& sight, PilotMemory& memory, PilotControls& controls) {
    if (!sight.owlPresent) return false;
    const float cruise = sight.groundHeight + memory.cruiseHeight - sight.owlPosition.y;
    if (sight.arrowHeading) {
        memory.zoneHeading = *sight.arrowHeading;
        memory.zoneEntry.reset();
        controls.Head(sight.owlHeading, *sight.arrowHeading, 1, cruise);
        return true;
    }
    if (!memory.zoneEntry) {
        memory.zoneEntry = sight.owlPosition;
        memory.searchBearing = memory.zoneHeading;
    }
    const engine::Vector3 middle = *memory.zoneEntry + Along(memory.zoneHeading, kMiddleDepth);
    engine::Vector3 goal = middle + Along(memory.searchBearing, kSweepRadius);
    const engine::Vector2 flat(goal.x - sight.owlPosition.x, goal.z - sight.owlPosition.z);
    if (glm::length(flat) < kReached)
        memory.searchBearing = std::fmod(memory.searchBearing + kSweepStep, 360.0f);
    goal.y = sight.owlPosition.y + cruise * 0.5f;
    controls.Steer(sight.owlPosition, sight.owlHeading, goal, 0.7f);
    return true;
}

}  // namespace game
