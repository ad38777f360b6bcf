// The chase: lead, approach speed, the strike.
#include "game/autopilot/PilotChase.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "game/autopilot/PilotReach.h"
#include "game/autopilot/PilotSpells.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

/// The owl's speed at full stick, units per second, to lead a running quarry.
constexpr float kOwlSpeed = 18;

float BearingTo(const engine::Vector3& from, const engine::Vector3& to) {
    return glm::degrees(std::atan2(to.x - from.x, to.z - from.z));
}

}  // namespace

void ChaseAndBite(const PilotSight& sight, const SeenCreature& quarry, PilotMemory& memory,
                  PilotControls& controls) {
    if (memory.quarry.get() != quarry.body.get()) {
        memory.quarry = quarry.body;
        memory.quarryLast = quarry.position;
    }
    const float dt = std::max(engine::Time::deltaTime(), 1e-3f);
    const engine::Vector3 velocity = (quarry.position - memory.quarryLast) / dt;
    memory.quarryLast = quarry.position;

    const float error =
        std::remainder(BearingTo(sight.owlPosition, quarry.position) - sight.owlHeading, 360.0f);
    const float flat = glm::length(
        engine::Vector2(quarry.position.x - sight.owlPosition.x, quarry.position.z - sight.owlPosition.z));
    if (InFrontReach(sight, quarry)) StrikeInFront(sight, quarry, memory, controls);
    const float lead = std::min(quarry.distance / kOwlSpeed, 0.5f);
    const engine::Vector3 aim = quarry.position + velocity * lead + engine::Vector3(0, 0.3f, 0);
    // Straight on at full speed, right through a running animal; off to the side: slow for a tight
    // turn, or turn on the spot close by; right on top of it: back off until it is in front again.
    const bool aside = std::abs(error) > 30;
    const float speed = flat < 1.2f ? -0.6f : aside ? (flat < 6 ? 0.0f : 0.3f) : 1.0f;
    controls.Steer(sight.owlPosition, sight.owlHeading, aim, speed);
}

}  // namespace game
